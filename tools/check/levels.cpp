// Whatever a level offers can be walked to from where the player arrives, and has the room that it needs.
#include <algorithm>

#include "avatar/character/character.h"
#include "avatar/character/seat_plans.h"
#include "check/check.h"
#include "check/uses.h"
#include "platform/core/log.h"
#include "platform/core/text.h"
#include "platform/navigation/nav_surface.h"
#include "platform/physics/collider.h"
#include "platform/physics/queries.h"
#include "platform/physics/rigid_body.h"
#include "platform/scene/loop.h"
#include "platform/scene/spawn.h"
#include "platform/storage/assets.h"
#include "state/codes.h"
#include "world/cs_action.h"
#include "world/cs_npc.h"
#include "world/use_front.h"
#include "world/waypoints.h"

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
constexpr float level_tolerance = 0.003f;  // m; the most by which two faces may differ in height and still kiss
constexpr float standing_reach = 1.5f;     // m each way from her: the standing kiss's 3 x 3 m
constexpr float sitting_reach = 0.7f;      // m each way from one who sits on the floor: 1.4 x 1.4 m
constexpr float sitting_apart = 0.755f;    // m between the two who kiss sitting on the floor
constexpr float ray_spacing = 0.25f;       // m between the rays that feel a floor
constexpr float probe_height = 0.5f;       // m above the feet, where the game feels for a flat floor

bool is_seat(object thing) {
    return thing.tag() == "tag_bench" || is_any(thing.name(), "trigger_table", "trigger_2table", "trigger_2desk");
}

// One level with nothing but its shapes alive, so that no rule of the game runs.
class survey {
public:
    explicit survey(const std::string& name) : name_(name), root_(inspect_asset(name)), sources_(read_sources(name)) {
        start_ = root_.find_deep("obj_player").position();
        // Ladders are reached from the water.
        for (const ref<cs_action>& point : root_.get_all_in_children<cs_action>()) {
            if (point->action == "swimup") point->self().set_active(false);
            points_.push_back({point->self(), point->action});
        }
        for (const ref<cs_npc>& npc : root_.get_all_in_children<cs_npc>())
            walkers_.push_back({npc->self(), npc->behavior, npc->obj_wp, std::max({npc->start_wp, npc->npc_wp_id, 1})});
        for (const ref<component>& part : root_.get_all_in_children<component>()) {
            if (dynamic_cast<nav_surface*>(&*part) || dynamic_cast<collider*>(&*part)) continue;
            if (!dynamic_cast<rigid_body*>(&*part)) part->remove();
        }
        run_frame();
        root_.set_active(true);
    }

    void check() const {
        if (!root_.get_in_children<nav_surface>()) return check_uses();
        if (!nearest_walkable(start_, tolerance)) return report(root_.find_deep("obj_player"), "has no floor");
        check_walls();
        for (const action_point& point : points_)
            if (point.action == "swimup") check_ladder(point.thing);
        check_below(root_);
        for (const walker& each : walkers_) check_walker(each);
    }

private:
    struct action_point {
        object thing;
        std::string action;
    };

    struct walker {
        object body;
        npc_behavior behavior;
        object route;
        int last_needed;  // the highest waypoint that she is sent to by number
    };

    // Each waypoint says what is done there, on floor that the player can reach too; the last one leads out.
    void check_route(object route) const {
        const std::vector<object> points = waypoints_of(route);
        // A resting place alone is the route of one who only ever comes back to it, as a waitress does.
        if (points.size() == 1 && points.front().name() == "wp_rest") {
            if (!can_walk_to(points.front().position())) report(points.front(), "is not on the walkable mesh");
            return;
        }
        if (const object spot = route.child("arrest_spot")) return check_circuit(points, spot);
        if (points.size() < 2) return report(route, "needs a waypoint to visit and a way out");
        for (const object point : points) {
            const std::string& name = point.name();
            const stop_act act = act_at(name);
            if (act == stop_act::stay) report(point, "names nothing to do, and would stand there for good");
            if (act == stop_act::shop && bought_at(name).empty()) report(point, "is no shop");
            if (act == stop_act::clothes && change_at(name) == change::none)
                report(point, "names no change of clothes");
            if (!can_walk_to(point.position())) report(point, "is not on the walkable mesh");
        }
        if (!is_any(act_at(points.back().name()), stop_act::leave, stop_act::rewind))
            report(route, "does not end at a way out");
    }

    // Animals wander between these for good, and leave by no way out.
    void check_wandering(object spawner) const {
        const std::vector<object> points = waypoints_of(spawner);
        if (points.size() < 2) report(spawner, "needs a waypoint to stand at and one to wander to");
        for (const object point : points)
            if (!can_walk_to(point.position())) report(point, "is not on the walkable mesh");
    }

    // A guard's circuit goes round for good; she and the player stand at its arrest spot for a fine.
    void check_circuit(const std::vector<object>& points, object spot) const {
        for (const object point : points)
            if (!can_walk_to(point.position())) report(point, "is not on the walkable mesh");
        if (!can_walk_to(spot.position())) report(spot, "is not on the walkable mesh");
        const vec3 player_place = spot.position() + spot.rotation() * world_forward * 1.5f;
        if (!can_walk_to(player_place)) report(spot, "has no floor for the player in front of it");
    }

    void check_walker(const walker& each) const {
        if (!is_any(each.behavior, npc_behavior::visitor, npc_behavior::school, npc_behavior::route)) return;
        if (!each.route) return report(each.body, "walks without a route");
        if (static_cast<int>(waypoints_of(each.route).size()) <= each.last_needed)
            report(each.body, "has a route too short for where she is sent");
    }

    void check_below(object thing) const {
        // What moves is wherever play takes it.
        if (!thing.active() || thing.get<rigid_body>()) return;
        if (is_seat(thing)) check_seat(thing);
        if (is_seat(thing) || is_any(thing.tag(), "tag_action", "tag_action360")) check_reach(thing);
        if (is_any(thing.name(), "trigger_cspot", "trigger_nspot", "return_spot") && !can_walk_to(thing.position()))
            report(thing, "is not on the walkable mesh");
        if (is_any(thing.name(), "trigger_date", "trigger_final")) check_kiss_spot(thing);
        if (thing.name() == "trigger_simkiss") check_practice_spot(thing);
        if (thing.name() == "trigger_cspot" && thing.parent().name() == "trigger_table") check_floor_seat(thing);
        if (thing.name() == "obj_tennis_net") check_court(thing);
        if (const auto point = std::ranges::find(points_, thing, &action_point::thing); point != points_.end())
            check_point(*point);
        if (const auto solid = thing.get<collider>(); solid && solid->live() && !solid->is_trigger())
            check_solid(*solid);
        if (thing.layer() == water_layer) check_water(thing);
        if (thing.child("all_wp")) thing.name() == "obj_sq_spawn" ? check_wandering(thing) : check_route(thing);
        for (const object child : thing.children_view()) check_below(child);
    }

    // A level without a walking mesh, as the train's carriage, still shows its points over their things.
    void check_uses() const {
        for (const action_point& point : points_)
            if (point.thing.active() && is_use_of_a_thing(point.thing, point.action))
                check_use(point.thing, [this](object place, std::string_view fault) { report(place, fault); });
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
        if (const auto box = thing.get<box_collider>(); !box)
            report(thing, "needs a box collider");
        else if (!box->is_trigger())
            report(thing, "needs its box collider to be a trigger: the use button searches triggers alone");
        // Taking a pick-up removes its parent.
        const auto beside = [&](const action_point& other) { return other.thing.is_within(thing.parent()); };
        if (point.action == "obtain" && std::ranges::count_if(points_, beside) > 1)
            report(thing, "needs a parent of its own");
        if (is_use_of_a_thing(thing, point.action))
            check_use(thing, [this](object place, std::string_view fault) { report(place, fault); });
        if (is_any(point.action, "shop", "sell", "gachapon", "recycle", "wardrobe", "house", "fridge", "cooking",
                   "emastand"))
            check_screen_room(thing);
    }

    void check_solid(const collider& solid) const {
        const object thing = solid.self();
        if (thing.layer() == layer::ignored_by_casts) return;
        // A blocker that no path is laid round only stops those who stray, such as guests kept out of a kitchen.
        const auto surface = root_.get_in_children<nav_surface>();
        if (surface && thing.layer() == layer::other_blocker && contains(surface->ignored_layers, thing.layer()))
            return;
        if (!is_any(thing.layer(), layer::scenery, 1, layer::seats))
            report(thing, "is on a layer that is not walked on");
        if (solid.world_bounds().high.y > rain_height) report(thing, "is above where the rain starts");
    }

    // An item screen draws the camera back from somebody who stands at the point.
    // Round where the player stands to use it: before its thing's front, or, for a point of a place, round the point.
    void check_screen_room(object point) const {
        const std::optional<use_front> front = front_of(point);
        const vec3 user = front ? front->stand(0) : point.position();
        for (int stand = 0; stand < 360; stand += 45) {
            const vec3 guess = user + from_euler({0, stand, 0}) * world_forward * 0.8f;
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
        // A point's origin may stand deep in a wide thing, so that either end of its front faces it.
        for (const float distance : {0.4f, 0.8f, 1.2f, 1.6f, 2.0f}) {
            for (int yaw = 0; yaw < 360; yaw += 30) {
                const vec3 guess = thing.position() + from_euler({0, yaw, 0}) * world_forward * distance;
                const std::optional<vec3> place = nearest_walkable(guess, scan_height);
                if (place && touches(*place, thing) && can_walk_to(*place)) return;
            }
        }
        report(thing, "cannot be reached");
    }

    // Every kiss after a date begins where she stands; a romantic one sits them both down on the floor, face to face.
    void check_kiss_spot(object spot) const {
        const object her = spot.child("trigger_cspot") ? spot.child("trigger_cspot") : spot;
        const std::optional<vec3> feet = flat_floor(spot, her.position(), standing_reach, all_floors, "3 x 3 m");
        if (!feet) return;
        if (!floor_is_free(*feet, standing_reach, 0.1f, 0.3f)) report(spot, "needs 3 x 3 m of free floor");
        for (const vec3 seat : {*feet, *feet + her.forward() * sitting_apart}) {
            if (!floor_is_free(seat, sitting_reach, 0.1f, 0.5f))
                report(spot, "needs 1.4 x 1.4 m of free floor to sit on");
        }
    }

    // Who practises alone needs the same room, but no partner on the same level.
    void check_practice_spot(object spot) const {
        if (!floor_is_free(spot.position(), standing_reach, 0.1f, 0.3f)) report(spot, "needs 3 x 3 m of free floor");
    }

    // Whether nothing but people stands between so many metres above the floor and so many, in a square of so many
    // metres each way.
    static bool floor_is_free(vec3 feet, float reach, float low, float high) {
        const query_filter furniture{player_mask & all_layers_but(layer::townspeople), false, false};
        const vec3 middle = feet + world_up * ((low + high) / 2);
        return overlap_box(middle, {reach, (high - low) / 2, reach}, {}, furniture).empty();
    }

    // She sits on the floor at a low table, which stands over part of that floor.
    void check_floor_seat(object spot) const {
        flat_floor(spot, spot.position(), sitting_reach, bare_floors, "1.4 x 1.4 m");
    }

    // The games on a court are played towards and away from its net.
    void check_court(object net) const {
        constexpr float square = 0.999f;  // cosine of the largest error, about 2.5 degrees
        if (std::abs(dot(net.forward(), world_forward)) < square)
            report(net, "must stand across world Z, for a court runs along it");
    }

    // Where the floor is under a square of so many metres each way round `centre`; nothing if it is not all at one
    // height, which is reported for `thing`.
    std::optional<vec3> flat_floor(object thing, vec3 centre, float reach, const query_filter& floors,
                                   std::string_view size) const {
        const auto floor_at = [&](float x, float z) -> std::optional<float> {
            const auto hit = raycast({x, centre.y + probe_height, z}, -world_up, 2 * probe_height + 1, floors);
            return hit ? std::optional{hit->point.y} : std::nullopt;
        };
        const std::optional<float> middle = floor_at(centre.x, centre.z);
        if (!middle) return report(thing, "has no floor"), std::nullopt;
        const int steps = round_to_int(2 * reach / ray_spacing);
        for (int row = 0; row <= steps; ++row) {
            for (int column = 0; column <= steps; ++column) {
                const float x = centre.x - reach + column * ray_spacing, z = centre.z - reach + row * ray_spacing;
                const std::optional<float> height = floor_at(x, z);
                if (height && std::abs(*height - *middle) <= level_tolerance) continue;
                const std::string found =
                    height ? fmt::format("a step of {:.0f} mm", (*height - *middle) * 1000) : std::string{"no floor"};
                report(thing, fmt::format("needs {} of flat floor, but has {} at ({:.2f}, {:.2f})", size, found, x, z));
                return std::nullopt;
            }
        }
        return vec3{centre.x, *middle, centre.z};
    }

    // Whatever the body stands on, or only the floor under the furniture.
    static constexpr query_filter all_floors{player_mask, false};
    static constexpr query_filter bare_floors{only_layers(layer::scenery, 1), false};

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
        const std::string place = source_of(thing);
        log_warning("{}{}: {} at ({:.1f}, {:.1f}, {:.1f}) {}", place.empty() ? "" : place + ": ", name_, thing.name(),
                    at.x, at.y, at.z, fault);
    }

    // The line that set it down, from what the bake noted: "name x y z file:line" for each object.
    std::string source_of(object thing) const {
        constexpr float same_place = 0.02f;  // m
        for (const source_line& line : sources_) {
            if (line.name == thing.name() && distance(line.place, thing.position()) < same_place) return line.where;
        }
        return {};
    }

    struct source_line {
        std::string name;
        vec3 place;
        std::string where;
    };

    static std::vector<source_line> read_sources(const std::string& level) {
        std::vector<source_line> lines;
        const std::string file = level + "/sources";
        if (!asset_exists(file, ".txt")) return lines;
        for (const std::string& text : split(read_asset(file, ".txt").value_or(""), '\n')) {
            const std::vector<std::string> words = split(text, ' ');
            if (words.size() != 5) continue;
            const vec3 place{std::stof(words[1]), std::stof(words[2]), std::stof(words[3])};
            lines.push_back({words[0], place, words[4]});
        }
        return lines;
    }

    std::string name_;
    object root_;
    vec3 start_;
    std::vector<action_point> points_;
    std::vector<walker> walkers_;
    std::vector<source_line> sources_;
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
