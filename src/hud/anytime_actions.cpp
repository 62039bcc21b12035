#include "avatar/cs_body.h"
#include "companion/cs_chara.h"
#include "hud/actions.h"
#include "hud/cs_hud.h"
#include "hud/cs_message.h"
#include "minigames/cs_gui_kiss.h"
#include "platform/audio/audio.h"
#include "state/cs_main.h"
#include "state/shortcuts.h"
#include "world/cs_npc.h"
#include "world/cs_spawn_top.h"

namespace talvik {
namespace {

void climb_out(cs_action& point) {
    cs_main::body()->target_bench = point.self();
    cs_main::body()->f_swim_up_pre();
}

void read_message(cs_action& point) {
    cs_message::f_gui_message(point.message);
}

void talk_to_townsperson(cs_action& point) {
    cs_main::interact_spot = point.self();
    read_message(point);
}

// A player who is alone, and not in the middle of a game, may ask her out.
void talk_to_student(cs_action& point) {
    if (cs_main::player.gfref == girl_slot::none && cs_main::gui_state == "none") {
        if (const auto npc = point.parent_obj.get<cs_npc>()) npc->f_npc_disable();
        cs_hud::f_gui_tr(cs_hud::talk_with::acquaintance);
    }
    talk_to_townsperson(point);
}

void draw_water(cs_action&) {
    if (!cs_main::held().listed_in(cs_main::water_tools)) return cs_message::f_gui_message("watersource");
    cs_main::body()->f_wgun_charge();
}

void draw_curtains(cs_action& point) {
    constexpr int closed = 100;
    hand_gesture();
    const auto display = point.self().get_in_parents<cs_spawn_top>();
    if (!display) return;
    item_value& curtains = cs_main::storage.house.at(static_cast<size_t>(display->array_id));
    const int closure = curtains.quality(0) >= closed ? 0 : closed;
    point.f_curtains(closure);
    curtains = curtains.with(closure);
}

void switch_music(cs_action& point) {
    hand_gesture();
    cs_main::bgm = cs_main::bgm == 1 ? 0 : 1;
    if (const auto radio = point.self().parent().get<audio_source>()) cs_main::bgm == 1 ? radio->play() : radio->stop();
}

void kiss_pillow(cs_action&) {
    if (cs_body::sit_state == posture::free && cs_hud::f_player_space("kiss")) {
        return cs_message::f_gui_message("poslock");
    }
    if (cs_chara::mood != "kiss" || cs_main::gui_state == "nogui") return;
    cs_gui_kiss::kiss_mode = cs_gui_kiss::mode::pillow;
    cs_hud::f_gui_kiss();
}

constexpr action_kind kinds[] = {
    {"swimup", climb_out},        {"npc", talk_to_townsperson},
    {"npcgirl", talk_to_student}, {"water", draw_water},
    {"message", read_message},    {"curtains", draw_curtains},
    {"music", switch_music},      {"chara", [](cs_action&) { cs_hud::f_chara_action(); }},
    {"pillow", kiss_pillow},
};

}  // namespace

std::span<const action_kind> anytime_actions() {
    return kinds;
}

}  // namespace talvik
