#include "minigames/hide_and_seek/cs_hideseek.h"

#include "appearance/cs_customize.h"
#include "avatar/cs_body.h"
#include "avatar/putting_down.h"
#include "companion/cs_behavior.h"
#include "companion/cs_chara.h"
#include "hud/cs_hud.h"
#include "hud/cs_message.h"
#include "minigames/tennis/partner.h"
#include "platform/animation/animator.h"
#include "platform/core/random.h"
#include "platform/navigation/nav_agent.h"
#include "platform/physics/rigid_body.h"
#include "platform/scene/declare.h"
#include "state/cs_main.h"
#include "state/interface.h"
#include "world/cs_action.h"

namespace talvik {

TALVIK_COMPONENT(cs_hideseek) {
    FIELDS(hs_counter, obj_player, obj_chara, hs_step);
}

namespace {

constexpr int covered_eyes = 300;    // physics steps in which the counting player does not move
constexpr float pillow_lift = 0.4f;  // m above a hiding spot, for the pillow's middle
constexpr float pillow_back = 1.1f;  // m above the return spot
constexpr int line_read = 3;         // s of counting after which her opening line leaves the screen

bool running() {
    return cs_main::vr == event_game::hide_and_seek;
}

bool with_pillow() {
    return cs_main::player.gfref == girl_slot::pillow;
}

object pillow() {
    return with_pillow() ? find_object("pf_pillow") : object{};
}

ref<cs_action> pick_up_point(object pillow) {
    return pillow.child("pf_item_obtain").get<cs_action>();
}

// While she hides, using her is finding her; afterwards it is talking again.
void set_her_use(object companion, std::string_view use) {
    const auto body = companion.get<cs_chara>();
    if (!body || !body->obj_h_dummy) return;
    if (const auto point = body->obj_h_dummy.get<cs_action>()) point->action = use;
}

quat yaw_of(object spot) {
    return from_euler(0, spot.euler().y, 0);
}

// The speech box would hide the lower screen for the whole count and into the search.
void put_opening_line_away() {
    const auto box = cs_message::box();
    if (box && cs_message::message == "hsstart" && cs_message::obj_ref.active()) box->f_message_confirm();
}

void reset_expression() {
    if (const auto body = cs_main::body(); body && body->appearance) body->appearance->f_reset_emotion(0);
}

}  // namespace

int cs_hideseek::spots_drawn_from() const {
    int n = 2;
    for (const char* name : {"trigger_cspot2", "trigger_cspot3", "trigger_cspot4", "trigger_cspot5"}) {
        if (self().child(name)) ++n;
    }
    return n;
}

object cs_hideseek::hiding_spot(int draw) const {
    const object first = self().child("trigger_cspot1");
    if (draw < 2 || draw > 5) return first;
    const object spot = self().child(fmt::format("trigger_cspot{}", draw));
    return spot ? spot : first;
}

void cs_hideseek::f_event_start() {
    cs_hud::f_date_prepare();
    cs_main::vr = event_game::hide_and_seek;
    cs_main::gui_state = "nogui";
    cs_hud::f_vr_activate();

    obj_player = cs_main::obj_player;
    if (const auto body = cs_main::body()) {
        if (body->appearance) body->appearance->f_emotion("hide");
        body->target_pos = vec3{0};
        body->target_pos_counter = covered_eyes;
    }
    obj_chara = cs_main::obj_chara;

    const object spot = hiding_spot(random_int(1, spots_drawn_from()));
    if (spot && with_pillow()) hide_pillow(spot);
    if (spot && cs_main::companion_present()) hide_companion(spot);
    cs_message::f_gui_message("hsstart");

    hs_counter = count_from;
    hs_step = 0;
    show_count();
    // A clock of a game ended within its last second would still be waiting, and would tick twice in this one.
    stop_all_routines();
    start(f_action());
}

void cs_hideseek::hide_pillow(object spot) {
    const object partner = pillow();
    if (!partner) return;
    hand_pillow_to_game(partner);
    partner.set_parent({});
    partner.set_pose(spot.position() + spot.up() * pillow_lift, spot.rotation());
    if (const auto body = partner.get<rigid_body>()) body->set_kinematic(true);
    if (const auto point = pick_up_point(partner)) point->action = "hspillow";
}

void cs_hideseek::hide_companion(object spot) {
    const auto her = obj_chara.get<cs_chara>();
    if (!her) return;
    her->f_rb_reset();
    if (const auto agent = obj_chara.get<nav_agent>()) agent->enabled = false;
    obj_chara.set_pose(spot.position(), spot.rotation());
    her->f_enable_kinematic();
    if (her->animator_comp) her->animator_comp->play("metarig|CrouchIdle", 0);
    cs_chara::sit_state = posture::hiding;
    cs_chara::behavior = companion_behavior::hide;
    set_her_use(obj_chara, "hsfound");
}

// Ten seconds of counting aloud, then the search; the panel shows the last second as 1, and that is the end.
routine cs_hideseek::f_action() {
    while (running() && hs_counter > 0) {
        co_await seconds(1);
        if (!running() || hs_counter <= 0) co_return;
        --hs_counter;
        show_count();
        if (hs_step == 0) {
            if (const auto body = cs_main::body(); body && body->appearance) body->appearance->f_talk(5);
            if (hs_counter <= count_from - line_read) put_opening_line_away();
            if (hs_counter > 1) continue;
            reset_expression();
            face_the_hiding_places();
            hs_step = 1;
            hs_counter = search_time;
            continue;
        }
        if (hs_counter <= 1) f_hideseek_fail();
    }
}

// She counted facing the board; the search begins turned round to where the hiding places lie, seen from behind her.
void cs_hideseek::face_the_hiding_places() const {
    const object player = cs_main::obj_player;
    if (!player || cs_body::sit_state != posture::free) return;
    vec3 middle{0};
    int places = 0;
    for (int draw = 1; draw < spots_drawn_from(); ++draw) {  // as the draw, whose top is left out
        middle += hiding_spot(draw).position();
        ++places;
    }
    const vec3 way = middle / static_cast<float>(places) - player.position();
    if (length(vec2{way.x, way.z}) < 0.5f) return;
    take_stance(player.position(), from_euler(0, degrees(std::atan2(way.x, way.z)), 0));
}

void cs_hideseek::show_count() {
    const std::string name = hs_step == 0 ? "..." : cs_main::partner().name;
    cs_hud::f_hs_update(std::to_string(hs_counter), name);
}

void cs_hideseek::f_hideseek_win() {
    if (!running()) return;
    cs_main::gui_state = "none";
    cs_main::vr = event_game::none;
    if (const object partner = pillow()) {
        if (const auto point = pick_up_point(partner)) point->action = "obtain";
    }
    if (const auto her = obj_chara.get<cs_chara>(); her && cs_main::has_companion()) {
        her->f_disable_kinematic();
        if (her->animator_comp) her->animator_comp->play("metarig|CrouchUp", 0);
        if (const auto behaviour = obj_chara.get<cs_behavior>()) behaviour->f_navmesh_enable();
        set_her_use(obj_chara, "chara");
    }
    end_game();
    ui().show(cs_main::f_intimacy_effect(found_intimacy));
    cs_message::f_gui_announce("victory", cs_message::banner::sliding);
    cs_message::f_gui_message("hswin");
}

void cs_hideseek::f_hideseek_fail() {
    cs_main::gui_state = "none";
    cs_main::vr = event_game::none;
    if (obj_player) {
        obj_player.set_pose(self().position(), yaw_of(self()));
        reset_expression();
    }
    const object back = self().child("trigger_cspot");
    if (const object partner = pillow(); partner && back) {
        partner.set_position(back.position() + back.up() * pillow_back);
        if (const auto body = partner.get<rigid_body>()) body->set_kinematic(false);
        if (const auto point = pick_up_point(partner)) point->action = "obtain";
    }
    // Without a return spot she comes out where she hid, rather than stay hidden.
    if (const auto her = obj_chara.get<cs_chara>(); her && cs_main::has_companion()) {
        her->f_disable_kinematic();
        if (her->animator_comp) her->animator_comp->play("metarig|AAAIdle", 0);
        if (back) {
            her->f_spot_warp(back);
            obj_chara.set_rotation(yaw_of(back));
        } else if (const auto behaviour = obj_chara.get<cs_behavior>()) {
            behaviour->f_navmesh_enable();
        }
        set_her_use(obj_chara, "chara");
    }
    end_game();
    ui().show(cs_main::f_intimacy_effect(lost_intimacy));
    cs_message::f_gui_announce("victory", cs_message::banner::sliding);
    cs_message::f_gui_message("hsfail");
}

// The HUD comes back first, so that the end's banner and message stay up over it.
void cs_hideseek::end_game() {
    cs_chara::sit_state = posture::free;
    cs_chara::behavior = companion_behavior::follow;
    cs_hud::f_restore_all();
    cs_hud::f_vr_disable();
    reset_expression();
    if (const auto point = std::exchange(cs_action::date_spot, {}).get<cs_action>()) point->f_activate();
    if (const auto point = self().get<cs_action>()) point->f_activate();
}

}  // namespace talvik
