// Whatever a level offers can be walked to from where the player arrives, and has the room that it needs.
#include <algorithm>

#include "avatar/character/seat_plans.h"
#include "check/check.h"
#include "hud/cs_action.h"
#include "platform/core/log.h"
#include "platform/navigation/nav_surface.h"
#include "platform/physics/collider.h"
#include "platform/physics/queries.h"
#include "platform/physics/rigid_body.h"
#include "platform/scene/loop.h"
#include "platform/scene/spawn.h"
#include "state/codes.h"

namespace talvik::check {
namespace {

constexpr float scan_height = 0.5f;   // m above the feet, where a body feels for points and seats
constexpr float scan_radius = 0.45f;  // m
constexpr float seat_radius = 0.55f;  // m
constexpr float tolerance = 0.15f;    // m; one cell of the walkable mesh
constexpr float screen_room = 3.5f;   // m
constexpr float rain_height = 45;     // m
constexpr float ladder_drop = 1.5f;   // m
constexpr float exit_radius = 0.4f;   // m
constexpr int water_layer = 4;
constexpr vec3 kiss_room{1.5f, 0.1f, 1.5f};

bool is_seat(object thing) {
    return thing.tag() == "tag_bench" || is_any(thing.name(), "trigger_table", "trigger_2table", "trigger_2desk");
}

// One level with nothing but its shapes alive, so that no rule of the game runs.
class survey {
public:
    explicit survey(const std::string& name) : name_(name), root_(inspect_asset(name)) {
        start_ = root_.find_deep("obj_player").position();
        // Ladders are reached from the water.
        for (const ref<cs_action>& point : root_.get_all_in_children<cs_action>()) {
            if (point->action == "swimup") point->self().set_active(false);
            points_.push_back({point->self(), point->action});
        }
        for (const ref<component>& part : root_.get_all_in_children<component>()) {
            if (dynamic_cast<nav_surface*>(&*part) || dynamic_cast<collider*>(&*part)) continue;
            if (!dynamic_cast<rigid_body*>(&*part)) part->remove();
        }
        run_frame();
        root_.set_active(true);
    }

    void check() const {
        if (!root_.get_in_children<nav_surface>()) return;
        if (!nearest_walkable(start_, tolerance)) return report(root_.find_deep("obj_player"), "has no floor");
        check_walls();
        for (const action_point& point : points_)
            if (point.action == "swimup") check_ladder(point.thing);
        check_below(root_);
    }

private:
    struct action_point {
        object thing;
        std::string action;
    };

    void check_below(object thing) const {
        // What moves is wherever play takes it.
        if (!thing.active() || thing.get<rigid_body>()) return;
        if (is_seat(thing)) check_seat(thing);
        if (is_seat(thing) || is_any(thing.tag(), "tag_action", "tag_action360")) check_reach(thing);
        if (is_any(thing.name(), "trigger_cspot", "trigger_nspot", "return_spot") && !can_walk_to(thing.position()))
            report(thing, "is not on the walkable mesh");
        if (is_any(thing.name(), "trigger_date", "trigger_final")) check_kiss_room(thing);
        if (const auto point = std::ranges::find(points_, thing, &action_point::thing); point != points_.end())
            check_point(*point);
        if (const auto solid = thing.get<collider>(); solid && solid->live() && !solid->is_trigger())
            check_solid(*solid);
        if (thing.layer() == water_layer) check_water(thing);
        for (const object child : thing.children_view()) check_below(child);
    }

    // Every way out ends at an invisible wall.
    void check_walls() const {
        const query_filter walls{1u << layer::ignored_by_casts, false};
        int open = 0;
        for (int yaw = 0; yaw < 360; ++yaw)
            open += !raycast(start_ + world_up, from_euler({0, yaw, 0}) * world_forward, 500, walls);
        if (open > 0) report(root_, "has a gap in its invisible walls");
    }

    void check_ladder(object landing) const {
        if (std::abs(landing.position().y - landing.child("trigger_spot").position().y - ladder_drop) > tolerance)
            report(landing, "needs its foot 1.5 m under the edge");
    }

    void check_water(object water) const {
        const auto volume = water.get<collider>();
        if (volume && std::abs(volume->world_bounds().high.y - water.position().y) > 2 * tolerance)
            report(water, "needs its origin at the surface");
    }

    void check_point(const action_point& point) const {
        const object thing = point.thing;
        if (thing.position() == vec3{}) report(thing, "stands at the origin, which means no target");
        if (!thing.get<box_collider>()) report(thing, "needs a box collider");
        // Taking a pick-up removes its parent.
        const auto beside = [&](const action_point& other) { return other.thing.is_within(thing.parent()); };
        if (point.action == "obtain" && std::ranges::count_if(points_, beside) > 1)
            report(thing, "needs a parent of its own");
        if (is_any(point.action, "shop", "sell", "gachapon", "recycle", "wardrobe", "house", "fridge", "cooking",
                   "emastand"))
            check_screen_room(thing);
    }

    void check_solid(const collider& solid) const {
        const object thing = solid.self();
        if (thing.layer() == layer::ignored_by_casts) return;
        if (!is_any(thing.layer(), layer::scenery, 1, layer::seats))
            report(thing, "is on a layer that is not walked on");
        if (solid.world_bounds().high.y > rain_height) report(thing, "is above where the rain starts");
    }

    // An item screen draws the camera back from somebody who stands at the point.
    void check_screen_room(object point) const {
        for (int stand = 0; stand < 360; stand += 45) {
            const vec3 guess = point.position() + from_euler({0, stand, 0}) * world_forward * 0.8f;
            const std::optional<vec3> feet = nearest_walkable(guess, 1.5f);
            for (int yaw = 0; feet && yaw < 360; yaw += 30)
                if (!raycast(*feet + world_up * 1.25f, from_euler({0, yaw, 0}) * world_forward, screen_room, {}))
                    return;
        }
        report(point, "needs 3.5 m free in some direction");
    }

    void check_seat(object seat) const {
        if (seat.position() == vec3{}) report(seat, "stands at the origin, which means no target");
        for (const object other : overlap_sphere(seat.position() + world_up * scan_height, seat_radius))
            if (other != seat && is_seat(other)) report(seat, "is too close to another seat");

        const seat_plan* plan = plan_for(seat);
        if (!plan || plan->kind == seat_kind::bed) return;  // the player does not lie down
        const vec3 place = plan->place_on(seat, 0);
        if (!std::ranges::count(overlap_sphere(place + world_up * scan_height, seat_radius), seat))
            report(seat, "does not reach its sitter");
        const vec3 exit = place + seat.rotation() * plan->exit + world_up * (exit_radius + 2 * tolerance);
        if (!overlap_sphere(exit, exit_radius, {.triggers = false, .bodies = false}).empty())
            report(seat, "needs room at its exit");
    }

    void check_reach(object thing) const {
        const ref<collider> volume = thing.get<collider>();
        if (!volume) return report(thing, "has no collider");
        if (!volume->live()) return;
        for (const float distance : {0.4f, 0.8f, 1.2f}) {
            for (int yaw = 0; yaw < 360; yaw += 30) {
                const vec3 guess = thing.position() + from_euler({0, yaw, 0}) * world_forward * distance;
                const std::optional<vec3> place = nearest_walkable(guess, scan_height);
                if (place && touches(*place, thing) && can_walk_to(*place)) return;
            }
        }
        report(thing, "cannot be reached");
    }

    void check_kiss_room(object spot) const {
        if (!overlap_box(spot.position() + world_up * 0.2f, kiss_room, {}, {.triggers = false, .bodies = false})
                 .empty())
            report(spot, "needs 3 x 3 m of free floor");
    }

    static bool touches(vec3 feet, object thing) {
        const std::vector<object> near = overlap_sphere(feet + world_up * scan_height, scan_radius);
        return std::ranges::find(near, thing) != near.end();
    }

    bool can_walk_to(vec3 place) const {
        const std::vector<vec3> way = find_path(start_, place);
        return !way.empty() && distance(way.back(), place) < tolerance;
    }

    void report(object thing, std::string_view fault) const {
        const vec3 at = thing.position();
        log_warning("{}: {} at ({:.1f}, {:.1f}, {:.1f}) {}", name_, thing.name(), at.x, at.y, at.z, fault);
    }

    std::string name_;
    object root_;
    vec3 start_;
    std::vector<action_point> points_;
};

void check_levels() {
    for (const std::string& name : list_assets("levels/", json_file::ending)) {
        survey{name}.check();
        reset_scene();
    }
}

const rule levels{"levels", check_levels};

}  // namespace
}  // namespace talvik::check
