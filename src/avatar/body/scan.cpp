// Chooses, in each step, the one interaction point that the use button will act on.
#include "avatar/cs_body.h"
#include "avatar/cs_camera.h"
#include "avatar/shortcuts.h"
#include "companion/cs_chara.h"
#include "platform/physics/queries.h"
#include "platform/render/camera.h"
#include "state/cs_main.h"
#include "world/cs_action.h"
#include "world/use_front.h"

namespace talvik {
namespace {

// A point gives way only to a stronger claim, or to a better one of as strong a claim.
enum class claim { none, any_direction, close, faced, pick_up };

// Her claim is only as strong as a faced point's: beside a table or a door, the one the player turns to wins.
int strength(claim kind) {
    return static_cast<int>(kind == claim::close ? claim::faced : kind);
}

// Whether the player can see what the use button stands for: its marker, or the point itself where it has none
// (her head), is in the picture.
bool marker_seen(object point) {
    const auto view = camera::main();
    const auto own = point.get<cs_action>();
    if (!view || !own) return false;
    const bool marked = own->obj_ico && own->obj_ico.active();
    const vec3 at = view->world_to_viewport(marked ? own->obj_ico.position() : point.position());
    return at.z > 0 && at.x >= 0 && at.x <= 1 && at.y >= 0 && at.y <= 1;
}

// Of two points with as strong a claim, as a bed and a cupboard whose volumes meet, E takes the one that the player
// sees, and then the one she faces more squarely; overlap order alone would be arbitrary.
struct rank {
    claim kind = claim::none;
    bool seen = false;
    float off_facing = 0;  // degrees

    bool beats(const rank& other) const {
        if (strength(kind) != strength(other.kind)) return strength(kind) > strength(other.kind);
        if (seen != other.seen) return seen;
        return off_facing < other.off_facing;
    }
};

claim claim_of(object point, const cs_body& body) {
    const posture pose = cs_body::sit_state;
    const float off_facing = std::abs(bearing(body.self(), body.obj_h_dummy.position(), point.position()));
    // A thing already offered stays faced a little farther round, so that her head's sway where she stands at the
    // edge does not take the button away and give it back. Not a person, who is spoken to only while faced.
    const bool kept =
        point == cs_body::action_trigger && point.name() != "obj_h_dummy" && off_facing < use_reach::facing_kept;
    const auto faced = [&] { return off_facing < use_reach::facing_within || kept; };
    if (point.name() == "pf_item_obtain") return pose == posture::free ? claim::pick_up : claim::none;
    if (pose == posture::seated && point.name() == "trigger_pillow") return claim::faced;
    if (point.tag() == "tag_action") {
        if (cs_main::vr == event_game::cafe_job && cs_main::held() && point.name() == "obj_h_dummy") return claim::none;
        const bool able = is_any(pose, posture::free, posture::at_table, posture::on_floor, posture::swimming);
        return able && faced() ? claim::faced : claim::none;
    }
    if (point.tag() == "tag_action_c" && pose != posture::on_swim_ring) {
        const bool side_by_side = pose == posture::seated && cs_chara::sit_state == posture::seated;
        return faced() || (side_by_side && cs_chara::mood == companion_mood::kiss) ? claim::close : claim::none;
    }
    // One that is used from any side is still faced by a player who turns to it, and then holds as well as any other
    // faced point: else the counter beside a drinks machine would take the button from one who faces the machine.
    const bool able = is_any(pose, posture::free, posture::on_floor);
    if (point.tag() != "tag_action360" || !able) return claim::none;
    return faced() ? claim::faced : claim::any_direction;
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
    rank best;
    const vec3 knees = self().position() + world_up * use_reach::height;
    std::vector<object> within = overlap_sphere(knees, use_reach::radius);
    // What is offered stays offered a little farther out: a person's point rides on her head, and her idle sway
    // and turns would otherwise take the button from a player who stands still at the edge of reach.
    if (action_trigger && !contains(within, action_trigger) &&
        contains(overlap_sphere(knees, use_reach::radius + use_reach::reach_kept), action_trigger))
        within.push_back(action_trigger);
    for (const object near : within) {
        if (!volume && near.tag() == "tag_camera") volume = near;
        const rank own{claim_of(near, *this), marker_seen(near),
                       std::abs(bearing(self(), obj_h_dummy.position(), near.position()))};
        if (own.kind == claim::none || (chosen && !own.beats(best))) continue;
        best = own;
        chosen = near;
    }
    const claim strongest = best.kind;
    follow_camera_volume(volume);
    if (chosen || cs_main::gui_state != "obtain") action_trigger = chosen;

    const bool head_turns = strongest == claim::close ||
                            (strongest == claim::faced && !is_any(sit_state, posture::at_table, posture::on_floor));
    if (head_turns && !is_any(sit_state, posture::asleep, posture::on_deck_chair)) {
        look.obj_look_target = chosen;
    } else {
        look.lose_target();
    }
}

}  // namespace talvik
