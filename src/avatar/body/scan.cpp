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
// A thing faced only by a part of its front gives way to one whose point she faces.
enum class claim { none, any_direction, part_faced, close, faced, pick_up };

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

// Degrees between the way she faces and the nearest part of the front of the thing whose use the point offers; none
// for a point without a thing, or for one who stands behind the thing's middle.
std::optional<float> off_facing_front(object point, const cs_body& body, vec3 eye) {
    const std::optional<use_front> front = front_of(point);
    if (!front) return {};
    const vec3 from = eye - front->origin;
    if (dot(from, front->out) < (front->low.z + front->high.z) / 2) return {};
    const float aside = std::clamp(dot(from, front->along), front->low.x, front->high.x);
    const vec3 nearest = front->origin + front->along * aside + front->out * front->high.z;
    return std::abs(bearing(body.self(), eye, nearest));
}

struct claimed {
    claim kind = claim::none;
    float off_facing = 0;  // degrees, to what she faces of it
};

claimed claim_of(object point, const cs_body& body) {
    const posture pose = cs_body::sit_state;
    const vec3 eye = body.obj_h_dummy.position();
    const float off_facing = std::abs(bearing(body.self(), eye, point.position()));
    // A thing already offered stays faced a little farther round, so that her head's sway where she stands at the
    // edge does not take the button away and give it back. Not a person, who is spoken to only while faced.
    const bool offered = point == cs_body::action_trigger && point.name() != "obj_h_dummy";
    const auto within = [&](float off) {
        return off < use_reach::facing_within || (offered && off < use_reach::facing_kept);
    };
    const auto faced = [&] { return within(off_facing); };
    // Held at the end of a wide counter by a post, she turns to the end of its display, far round from its point.
    const auto by_front = [&](claim otherwise) -> claimed {
        const std::optional<float> off = off_facing_front(point, body, eye);
        if (off && *off < use_reach::front_within) return {claim::part_faced, *off};
        return {otherwise, off_facing};
    };
    if (point.name() == "pf_item_obtain") return {pose == posture::free ? claim::pick_up : claim::none, off_facing};
    if (pose == posture::seated && point.name() == "trigger_pillow") return {claim::faced, off_facing};
    if (point.tag() == "tag_action") {
        if (cs_main::vr == event_game::cafe_job && cs_main::held() && point.name() == "obj_h_dummy") return {};
        const bool able = is_any(pose, posture::free, posture::at_table, posture::on_floor, posture::swimming);
        if (!able) return {};
        return faced() ? claimed{claim::faced, off_facing} : by_front(claim::none);
    }
    if (point.tag() == "tag_action_c" && pose != posture::on_swim_ring) {
        const bool side_by_side = pose == posture::seated && cs_chara::sit_state == posture::seated;
        const bool close = faced() || (side_by_side && cs_chara::mood == companion_mood::kiss);
        return {close ? claim::close : claim::none, off_facing};
    }
    // One that is used from any side is still faced by a player who turns to it, and then holds as well as any other
    // faced point: else the counter beside a drinks machine would take the button from one who faces the machine.
    const bool able = is_any(pose, posture::free, posture::on_floor);
    if (point.tag() != "tag_action360" || !able) return {};
    return faced() ? claimed{claim::faced, off_facing} : by_front(claim::any_direction);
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
        const claimed found = claim_of(near, *this);
        const rank own{found.kind, marker_seen(near), found.off_facing};
        if (own.kind == claim::none || (chosen && !own.beats(best))) continue;
        best = own;
        chosen = near;
    }
    const claim strongest = best.kind;
    follow_camera_volume(volume);
    if (chosen || cs_main::gui_state != "obtain") action_trigger = chosen;

    const bool head_turns = strongest == claim::close || (is_any(strongest, claim::faced, claim::part_faced) &&
                                                          !is_any(sit_state, posture::at_table, posture::on_floor));
    if (head_turns && !is_any(sit_state, posture::asleep, posture::on_deck_chair)) {
        look.obj_look_target = chosen;
    } else {
        look.lose_target();
    }
}

}  // namespace talvik
