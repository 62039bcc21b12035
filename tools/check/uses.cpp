// What a player sees and what the use button offers agree: each point of a thing stands at that thing.
#include "check/uses.h"

#include <fmt/format.h>

#include "avatar/character/character.h"
#include "check/check.h"
#include "platform/core/log.h"
#include "platform/physics/collider.h"
#include "platform/physics/queries.h"
#include "platform/scene/loop.h"
#include "platform/scene/spawn.h"
#include "platform/storage/assets.h"
#include "platform/storage/model.h"
#include "state/codes.h"
#include "world/cs_action.h"
#include "world/use_front.h"

namespace talvik::check {
namespace {

constexpr float marker_margin = 0.25f;  // m beyond the thing's outline, as seen from above
constexpr float narrowest = 0.3f;       // m of face; a thing narrower is used from its middle alone

bool has_room(vec3 feet) {
    constexpr float above_floor = 0.07f;  // m; the floor itself is not in the way
    const vec3 middle = feet + world_up * (use_reach::body_radius + above_floor);
    return overlap_sphere(middle, use_reach::body_radius, {player_mask, false}).empty();
}

// Whether the scan would offer the point to one who stands there, facing the thing squarely.
bool offered_at(const use_front& front, object point, vec3 feet) {
    const vec3 eye = feet - front.out * use_reach::eye_ahead;
    return use_reach::touches(feet, point) && use_reach::faces(eye, front.facing_yaw(), point.position());
}

void check_marker(const use_front& front, object point, const fault_report& report) {
    const object marker = point.child("obj_ico");
    if (!marker) return;
    const vec3 at = marker.position();
    const float over_middle = front.origin.y + (front.low.y + front.high.y) / 2;
    if (!front.is_over(at, marker_margin) || at.y < over_middle)
        report(point, fmt::format("shows its marker at ({:.1f}, {:.1f}, {:.1f}), which is not over {}", at.x, at.y,
                                  at.z, front.thing.name()));
}

// Furniture stands in rows along the walls, and one who walks along a kitchen's counters sees each marker from past
// the end of its piece, with the view behind her. A marker that hangs low over its piece's top is seen there against
// the top of the next piece in the row, as a sink's drop was in front of the hob beside it. One that hangs lower than
// its piece's top is seen against its own face.
void check_marker_along_row(const use_front& front, object point, const fault_report& report) {
    constexpr float lens_height = 1.8f;  // m over the floor, of the view behind a player who walks
    constexpr float lens_behind = 3.2f;  // m along the row from her, as she stands before the piece's middle
    const object marker = point.child("obj_ico");
    if (!marker) return;
    const vec3 at = marker.position() - front.middle;
    const float over_top = at.y - front.top;
    if (over_top <= 0 || at.y >= lens_height) return;
    const float x = dot(at, front.along);
    for (const float toward : {-1.0f, 1.0f}) {
        // The lens stands past the end away from `toward`; the line from it through the marker comes down to the
        // top's height this far past the marker, and must clear the next piece, as wide as this one.
        const float from_lens = lens_behind + toward * x;
        const float down_to_top = over_top * from_lens / (lens_height - at.y);
        const float past_next = front.half_width - toward * x + 2 * front.half_width;
        if (down_to_top < past_next)
            return report(point, fmt::format("shows its marker {:.2f} m over the top of {}, so low that seen along a "
                                             "row it stands over the next piece",
                                             over_top, front.thing.name()));
    }
}

void check_front(const use_front& front, object point, const fault_report& report) {
    if (!has_room(front.stand(0)))
        return report(point, fmt::format("cannot be walked up to: something stands "
                                         "before the middle of {}",
                                         front.thing.name()));
    // Before the middle and before each end with the whole body in front of it; and, as one who comes along the
    // front and stops at its end stands in line with its corner, there too.
    const float ends = front.half_width - use_reach::body_radius;
    const float corners = front.half_width;
    for (const float aside : {0.0f, -ends, ends, -corners, corners}) {
        if (aside != 0 && ends < narrowest / 2) continue;
        const vec3 feet = front.stand(aside);
        if (aside != 0 && !has_room(feet)) continue;
        if (!offered_at(front, point, feet))
            report(point, fmt::format("is not offered before {}, {:.1f} m from the middle of its front",
                                      front.thing.name(), aside));
    }
}

// Furniture that the player places: what its model holds is checked standing alone.
void check_furniture() {
    for (const std::string& name : list_assets("items/", model::ending)) {
        const object root = inspect_asset(name);
        std::vector<object> points;
        for (const ref<cs_action>& point : root.get_all_in_children<cs_action>())
            if (is_use_of_a_thing(point->self(), point->action)) points.push_back(point->self());
        if (points.empty()) {
            reset_scene();
            continue;
        }
        for (const ref<component>& part : root.get_all_in_children<component>())
            if (!dynamic_cast<collider*>(&*part)) part->remove();
        run_frame();
        root.set_active(true);
        const fault_report report = [&](object thing, std::string_view fault) {
            log_warning("{}: {} {}", name, thing.name(), fault);
        };
        for (const object point : points) {
            check_use(point, report);
            if (const std::optional<use_front> front = front_of(point)) check_marker_along_row(*front, point, report);
        }
        reset_scene();
    }
}

const rule furniture{"furniture", check_furniture};

}  // namespace

bool is_use_of_a_thing(object point, std::string_view action) {
    // Seats have rules of their own, curtains hang at a window in the wall, and people are talked to where they are.
    if (point.tag() == "tag_bench" || point.parent().tag() == "tag_bench") return false;
    return !is_any(action, "date", "simkiss", "final", "obtain", "swimup", "wslide", "none", "door", "sit", "table",
                   "lunch", "serve", "cafe", "pillow", "curtains", "npc", "npcgirl", "chara");
}

void check_use(object point, const fault_report& report) {
    const std::optional<use_front> front = front_of(point);
    if (!front) return report(point, "does not hang under the thing whose use it offers, which needs a solid box");
    check_marker(*front, point, report);
    check_front(*front, point, report);
}

}  // namespace talvik::check
