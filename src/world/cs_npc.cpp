/*
 * Builds a townsperson and carries her through her meetings with the player. f_initialize
 * assembles her, takes over her record if she has one, dresses her, puts her in her place and
 * starts the routines that her behavior calls for. A talk is bracketed by f_npc_disable, which
 * saves her sub_behavior, and f_npc_restore, which puts it back and sends a walker on. f_npc_chara
 * instead switches her off and hands her place and height offsets to the companion's body. A hit
 * draws a spoken line, or a chase from a guard on her circuit.
 */
#include "world/cs_npc.h"

#include "appearance/cs_customize.h"
#include "appearance/wearer.h"
#include "avatar/character/measures.h"
#include "companion/cs_behavior.h"
#include "companion/cs_chara.h"
#include "platform/animation/animator.h"
#include "platform/core/random.h"
#include "platform/navigation/nav_agent.h"
#include "platform/scene/declare.h"
#include "state/cs_main.h"
#include "state/cs_ref.h"
#include "state/interface.h"
#include "world/cs_action.h"

namespace talvik {
namespace {

constexpr float eye_share = 120;  // degrees

// A seat that is kept all day. Offsets are metres along her own axes.
struct fixed_seat {
    npc_behavior behavior;
    posture pose;
    std::string_view clip;
    vec3 offset;
    vec3 offset_if_short;  // for each unit of `bscale`
    float exit;            // m ahead, where there is room to stand
};

// She is moved by offset + offset_if_short * bscale: at a bscale of 0.3, a desk puts her 0.15 m up
// and 0.2 - 0.1 = 0.1 m forward. A negative exit lies behind her.
constexpr fixed_seat fixed_seats[] = {
    {npc_behavior::sit, posture::seated, "metarig|SitBenchIdle", {}, {0, 0.5f, 0}, 0.5f},
    {npc_behavior::desk, posture::at_table, "metarig|SitCafeIdle", {0, 0, 0.2f}, {0, 0.5f, -1 / 3.0f}, -1},
    {npc_behavior::deck, posture::on_deck_chair, "metarig|SitDeckIdle", {}, {0, 1 / 3.0f, 0}, 2},
    {npc_behavior::swimring, posture::on_swim_ring, "metarig|SwimringIdle", {}, {0, 1 / 2.8f, 0}, 0},
};

const fixed_seat* seat_for(npc_behavior behavior) {
    const fixed_seat* found = std::ranges::find(fixed_seats, behavior, &fixed_seat::behavior);
    return found != std::end(fixed_seats) ? found : nullptr;
}

bool is_partner(object body) {
    const auto marker = body.get<cs_ref>();
    return marker && marker->ref_id == cs_main::player.gfref;
}

}  // namespace

TALVIK_COMPONENT(cs_npc) {
    FIELDS(behavior, sub_behavior, npc_name, clothes_array, sight_dist, sit_state, obj_wp, next_wp, start_wp, npc_wp_id,
           navmesh_activate);
    OPERATIONS(f_chase_cancel);
}

void cs_npc::on_create() {
    f_initialize();
}

void cs_npc::f_initialize() {
    // With an animator she counts as built, so a further call changes nothing.
    if (animator_comp) return;
    // The created companion has a stand-in only on the title screen.
    if (is_partner(self()) && cs_main::player.gfref != girl_slot::created) return self().set_active(false);

    assemble({}, eye_share);
    const gstats* record = cs_ref::record_of(self());
    if (record) adopt(*record);
    // Without a record of her own, she wears one of the town's faces, picked by her name.
    if (!record && appearance->face.empty()) appearance->face = townsperson_face(npc_name);
    // After adopt, which would bring the tail back with the record's clothes. Only her own copy
    // loses it.
    if (seat_for(behavior)) clothes_array[outfit::tail].clear();
    dress_body(self());
    adopt_proportions();
    take_place();
    if (behavior == npc_behavior::waitress) set_up_waitress();
    // Read after take_place, which may have raised or lowered her.
    rem_y = self().position().y;
    if (walks()) start_route();
    if (behavior == npc_behavior::patrol) start_guard();
    start(f_check_player());
    start(look.f_saccade());
}

void cs_npc::adopt(const gstats& record) {
    npc_name = record.name;
    clothes_array = record.equip;
    appearance->emotion_default = record.emotion;
    obj_h_dummy.get<cs_action>()->message = record.message;
}

void cs_npc::take_place() {
    const fixed_seat* seat = seat_for(behavior);
    if (seat) {
        sit_state = seat->pose;
        self().move(self().rotation() * (seat->offset + seat->offset_if_short * bscale));
        animator_comp->play(seat->clip, 0, random_float());
    }
    // Needs the sit_state set above, and works out the shoes_offset by which a standing figure is
    // lifted below.
    f_fix_height();
    if (stands_fixed() || behavior == npc_behavior::stand) {
        self().move(world_up * shoes_offset);
        animator_comp->play("metarig|AAAIdle", 0, random_float());  // or a crowd would breathe as one
    }
    if (stands_fixed()) stand_fixed();
    if (drowsy()) rest_face("sleep");
}

// Needed again after a talk, because f_npc_disable undoes the kinematic state of anyone who is not
// seated.
void cs_npc::stand_fixed() {
    if (navmesh_comp) navmesh_comp->enabled = false;
    f_enable_kinematic();
    rest_face("crossarms");
}

void cs_npc::rest_face(std::string_view expression) {
    appearance->emotion_default = expression;
    appearance->f_emotion(expression);
}

// Only a bench or a table counts as a seat here: a bscale of 0.2 then gives a scale_offset of 0.1,
// and shoes add nothing. In the other poses scale_offset is 0, and shoes add `sole`.
void cs_npc::f_fix_height() {
    const bool on_seat = is_any(sit_state, posture::seated, posture::at_table);
    scale_offset = on_seat ? bscale / 2 : 0;
    shoes_offset = on_seat || clothes_array[outfit::shoes].empty() ? 0 : sole;
    if (navmesh_comp) navmesh_comp->base_offset = shoes_offset + scale_offset;
    place_capsule();
}

void cs_npc::f_npc_disable() {
    // Saved only on the way into a talk: a second call would otherwise store npctalk itself, and
    // she would never get back to what she was doing.
    if (sub_behavior != npc_sub_behavior::npctalk)
        sub_behavior_rem = std::exchange(sub_behavior, npc_sub_behavior::npctalk);
    if (strolling()) drop_plan();
    if (navmesh_comp) navmesh_comp->enabled = false;
    if (sit_state == posture::free) f_disable_kinematic();
}

routine cs_npc::f_npc_restore() {
    // The caller owns this routine, and may outlive her.
    const ref<cs_npc> her = this;
    co_await seconds(0.1f);
    // Within that tenth of a second her own marker may have become the open one again, or
    // something else may have given her a new state. Either way there is nothing to restore.
    if (!her || sub_behavior != npc_sub_behavior::npctalk || cs_action::interact_spot == obj_h_dummy) co_return;
    sub_behavior = sub_behavior_rem;
    f_enable_kinematic();
    if (stands_fixed()) stand_fixed();
    // A pause that the talk outlasted is over.
    if (behavior == npc_behavior::patrol && sub_behavior == npc_sub_behavior::wait)
        sub_behavior = npc_sub_behavior::patrol;
    if (!walks()) co_return;
    // Whatever the hours asked of her meanwhile comes first.
    if (homeward) {
        start(f_returnwp(0));
    } else {
        f_visitor_nextwp(false);
    }
}

void cs_npc::f_npc_chara() {
    const object body = cs_main::obj_chara;
    const auto companion = body.get<cs_chara>();
    if (!is_partner(self()) || !self().active() || !companion) return;
    self().set_active(false);

    gstats& record = cs_main::partner();
    record.equip[outfit::held].clear();
    record.food = static_cast<float>(random_int(30, 50));
    record.drink = static_cast<float>(random_int(40, 55));

    const fixed_seat* seat = seat_for(behavior);
    body.get<nav_agent>()->enabled = false;
    // From a bench the companion appears 0.5 m ahead, from a desk 1 m behind, and without a seat
    // on the very spot. She is placed while still inactive, so she is never active at her old
    // place.
    body.set_pose(self().position() + self().forward() * (seat ? seat->exit : 0), self().rotation());
    body.set_active(true);
    companion->shoes_offset = shoes_offset;
    companion->scale_offset = scale_offset;
    companion->f_initialize_reset();
    body.get<cs_behavior>()->f_navmesh_enable_delay();
}

void cs_npc::on_contact(const contact& touch) {
    if (touch.other.name() != "obj_wball") return;
    touch.other.destroy();
    f_hit();
}

void cs_npc::f_hit() {
    if (cs_main::vr != event_game::none) return;
    if (behavior == npc_behavior::patrol) {
        // In any other state, such as a chase under way, a guard ignores the hit.
        if (is_any(sub_behavior, npc_sub_behavior::patrol, npc_sub_behavior::wait)) f_chase_begin();
        return;
    }
    // Set for this one line and cleared at once, so that a later line is not put down to her.
    npc_spot = obj_h_dummy;
    ui().say("npcwgun");
    npc_spot = {};
}

}  // namespace talvik
