// Chooses, in each step, the one interaction point that the use button will act on.
#include "avatar/cs_body.h"
#include "avatar/cs_camera.h"
#include "companion/cs_chara.h"
#include "platform/physics/queries.h"
#include "state/cs_main.h"
#include "state/shortcuts.h"

namespace talvik {
namespace {

constexpr float reach = 0.45f;       // m, round the knees
constexpr float facing_within = 50;  // degrees

// A point gives way only to a stronger claim, or to a later one of its own kind; but of faced points the first stays.
enum class claim { none, any_direction, close, faced, pick_up };

claim claim_of(object point, const cs_body& body) {
    const posture pose = cs_body::sit_state;
    const auto faced = [&] {
        return std::abs(bearing(body.self(), body.obj_h_dummy.position(), point.position())) < facing_within;
    };
    if (point.name() == "pf_item_obtain") return pose == posture::free ? claim::pick_up : claim::none;
    if (pose == posture::seated && point.name() == "trigger_pillow") return claim::faced;
    if (point.tag() == "tag_action") {
        if (cs_main::vr == event_game::cafe_job && cs_main::held() && point.name() == "obj_h_dummy") return claim::none;
        const bool able = is_any(pose, posture::free, posture::at_table, posture::on_floor, posture::swimming);
        return able && faced() ? claim::faced : claim::none;
    }
    if (point.tag() == "tag_action_c" && pose != posture::on_swim_ring) {
        const bool side_by_side = pose == posture::seated && cs_chara::sit_state == posture::seated;
        return faced() || (side_by_side && cs_chara::mood == "kiss") ? claim::close : claim::none;
    }
    const bool able = is_any(pose, posture::free, posture::on_floor);
    return point.tag() == "tag_action360" && able ? claim::any_direction : claim::none;
}

void follow_camera_volume(object volume) {
    const auto rig = cs_main::camera_rig();
    if (!rig) return;
    const bool in_room = cs_camera::camera_lock == camera_mode::room;
    if (!volume && in_room) frame_camera(camera_mode::follow);
    if (volume && (in_room ? rig->cam3_rem != volume : cs_camera::camera_lock == camera_mode::follow)) {
        frame_camera(camera_mode::room, volume);
    }
}

}  // namespace

void cs_body::scan_surroundings() {
    object chosen, volume;
    claim strongest = claim::none;
    for (const object near : overlap_sphere(self().position() + world_up * 0.5f, reach)) {
        if (!volume && near.tag() == "tag_camera") volume = near;
        const claim own = claim_of(near, *this);
        if (own == claim::none || own < strongest || (own == strongest && own == claim::faced)) continue;
        strongest = own;
        chosen = near;
    }
    follow_camera_volume(volume);
    if (chosen || cs_main::gui_state != "obtain") cs_main::action_trigger = chosen;

    const bool head_turns = strongest == claim::close ||
                            (strongest == claim::faced && !is_any(sit_state, posture::at_table, posture::on_floor));
    if (head_turns && !is_any(sit_state, posture::asleep, posture::on_deck_chair)) {
        look.obj_look_target = chosen;
    } else {
        look.lose_target();
    }
}

}  // namespace talvik
