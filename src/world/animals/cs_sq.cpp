#include "world/animals/cs_sq.h"

#include "avatar/cs_camera.h"
#include "platform/animation/animator.h"
#include "platform/core/random.h"
#include "platform/navigation/nav_agent.h"
#include "platform/navigation/nav_surface.h"
#include "platform/physics/collider.h"
#include "platform/physics/rigid_body.h"
#include "platform/render/camera.h"
#include "platform/scene/declare.h"
#include "platform/ui/pointer.h"
#include "state/cs_main.h"
#include "world/animals/cs_sq_spawn.h"
#include "world/use_front.h"
#include "world/waypoints.h"

namespace talvik {
namespace {

constexpr float walking_above = 0.1f;  // m/s
constexpr float tail_per_speed = 5, tail_most = 6;
constexpr float resting_wag = 0.5f, walking_wag = 1.5f;
constexpr int tail_layer = 1;
constexpr float no_player = 100;      // m
constexpr int flight_ways = 7;        // ways tried, from straight away from her to square across on either side
constexpr float lens_penalty = 2;     // how much a way towards the lens counts against it
constexpr float pen_view_pitch = 30;  // degrees: steep enough to show the ground a metre or two before her

// The level's ground directions of the picture: where the lens looks, and its right.
struct ground_view {
    vec3 lens{0}, ahead{world_forward}, right{world_right};
};

std::optional<ground_view> player_view() {
    const auto lens = camera::main();
    if (!lens) return std::nullopt;
    const vec3 ahead = flattened(lens->self().forward()), right = flattened(lens->self().right());
    if (length(ahead) < 1e-3f || length(right) < 1e-3f) return std::nullopt;
    return ground_view{lens->self().position(), normalized(ahead), normalized(right)};
}

// How far beside the player, at her depth, the line from the lens to a point passes: near enough, her body hides an
// animal there beyond her, and one before her lies across her, its tail over her skirt. Its tail reaches out beside
// it either way, and one a step beyond her, beside her in the picture, had its tail behind her.
bool hidden_by(const ground_view& view, vec3 her, vec3 point, float breadth) {
    constexpr float tail_reach = 0.35f;  // m that its tail reaches out beside it, drawn larger than life
    const float her_depth = dot(her - view.lens, view.ahead), depth = dot(point - view.lens, view.ahead);
    if (her_depth <= 0 || depth <= 0) return false;
    const float beside = dot(point - view.lens, view.right) * her_depth / depth - dot(her - view.lens, view.right);
    const float reach = breadth + tail_reach * her_depth / depth;
    return std::abs(beside) < reach;
}

// Whether the interface covers a point in the picture, as the buttons along its foot do.
bool under_controls(const camera& lens, vec3 point) {
    const vec3 at = lens.world_to_screen(point);
    return at.z > 0 && control_at(vec2{at});
}

// Degrees round from her view's way that a penned animal so near her must lie, to be seen clear of her body.
float aside_to_clear(float apart) {
    constexpr float margin = 1.4f;  // of her breadth
    const float share = std::min(1.0f, margin * cs_sq::her_breadth / std::max(apart, 0.01f));
    return std::clamp(degrees(std::asin(share)), cs_camera::look_toward_aside, 50.0f);
}

}  // namespace

TALVIK_COMPONENT(cs_sq) {
    FIELDS(behavior, walk_counter, sq_spawn, sq_escape);
    OPERATIONS(f_hit);
}

void cs_sq::on_create() {
    agent = sibling<nav_agent>();
    motion = self().get_in_children<animator>();
    if (const object spawner = self().parent()) {
        sq_spawn = spawner;
        if (const auto home = spawner.get<cs_sq_spawn>()) sq_escape = home->obj_escape;
        wp_array = waypoints_of(spawner);
    }
    tail.find(self());
    face.open = self().find_deep("eyes_open");
    face.shut = self().find_deep("eyes_shut");
    if (motion) {
        motion->play("Rig|Tail", tail_layer);
        motion->set_float("sqtail_speed", resting_wag);
    }
    start(wp_array.empty() ? f_check_player() : f_keep_in_view());
}

void cs_sq::on_step() {
    check_caught_up();
    if (--walk_counter <= 0 && still_steps == 0) {
        walk_counter = random_int(shortest_wait, longest_wait + 1);
        wp_array.empty() ? f_random_pos() : f_wp_pos();
    }
    face.step();
    const vec3 velocity = agent ? agent->velocity() : vec3{};
    const float speed = length(vec3{velocity.x, 0, velocity.z});
    tail.tail_x_target = std::clamp(tail_per_speed * speed, 0.0f, tail_most);
    if (!motion) return;
    motion->play(speed > walking_above ? "Rig|Walk" : "Rig|Idle");
    motion->set_float("sqtail_speed", speed > walking_above ? walking_wag : resting_wag);
}

void cs_sq::on_after_animation() {
    tail.bend_after_animation(frame_time);
}

void cs_sq::go_near(vec3 point) {
    if (const auto found = nearest_walkable(point, wander_reach); found && agent) agent->set_destination(*found);
}

void cs_sq::f_random_pos() {
    if (!sq_spawn || behavior != "idle" || random_int(0, 2) != 1) return;
    go_near(sq_spawn.position() + random_in_ball() * wander_reach);
}

// The first waypoint is where the group stands, never a destination; a group of one has nowhere to go.
void cs_sq::f_wp_pos() {
    if (!sq_spawn || behavior != "idle" || random_int(0, 2) != 1 || wp_array.size() < 2) return;
    const vec3 point = wp_array[static_cast<size_t>(random_int(1, static_cast<int>(wp_array.size())))].position();
    if (!spoken_for(point)) go_near(point);
}

// Whether another of its spawner's animals stands at a point or is on its way there: two let go in the pen went to
// the same best-shown place and stood inside one another.
bool cs_sq::spoken_for(vec3 point) const {
    bool taken = false;
    for_each_live<cs_sq>([&](const cs_sq& other) {
        if (taken || &other == this || other.sq_spawn != sq_spawn) return;
        const auto goal = other.agent ? other.agent->destination() : std::nullopt;
        taken = length(flattened(other.self().position() - point)) < keep_apart ||
                (goal && length(flattened(*goal - point)) < keep_apart);
    });
    return taken;
}

// It runs away from the player and across her view: back past her it would run towards the lens, where one who
// chases it cannot see it. Of the ways that the ground allows, its home and the escape point among them, it takes
// the one that leads most across the view and away from her; with nobody near, the farther of those two.
void cs_sq::f_run_pos() {
    if (!sq_spawn) return;
    behavior = "run";
    if (const auto goal = flight_goal(); goal && agent) agent->set_destination(*goal);
    if (agent) agent->speed = flight_speed;
}

std::optional<vec3> cs_sq::flight_goal() const {
    const vec3 here = self().position();
    const bool away = sq_escape && distance(here, sq_escape.position()) > distance(here, sq_spawn.position());
    const vec3 usual = (away ? sq_escape : sq_spawn).position();
    const object player = cs_main::obj_player;
    const auto view = player_view();
    const vec3 from_her = player ? flattened(here - player.position()) : vec3{0};
    if (!view || length(from_her) < 1e-3f)
        return nearest_walkable(usual + random_in_ball() * wander_reach, wander_reach);

    const vec3 her = player.position(), off = normalized(from_her);
    std::vector<vec3> ways{usual};
    if (sq_escape) ways.push_back(sq_spawn.position());
    for (const float reach : {flight_reach, flight_reach / 2}) {
        for (int way = 0; way < flight_ways; ++way) {
            const float turn = -90.0f + 180.0f * static_cast<float>(way) / (flight_ways - 1);
            ways.push_back(here + angle_axis(turn, world_up) * off * reach);
        }
    }
    // It keeps to its own wood: near its home, or near the escape point.
    const auto at_home = [&](vec3 point) {
        return distance(point, sq_spawn.position()) <= home_range ||
               (sq_escape && distance(point, sq_escape.position()) <= wander_reach);
    };
    std::optional<vec3> best;
    float best_score = 0;
    for (const vec3 way : ways) {
        const auto ground = nearest_walkable(way, wander_reach);
        if (!ground) continue;
        const vec3 run = flattened(*ground - here);
        if (length(run) < shortest_flight || distance(*ground, her) <= distance(here, her) || !at_home(*ground))
            continue;
        const vec3 heading = normalized(run);
        const float score = dot(heading, off) + std::abs(dot(heading, view->right)) -
                            lens_penalty * std::max(0.0f, -dot(heading, view->ahead));
        if (best && score <= best_score) continue;
        best = ground;
        best_score = score;
    }
    return best ? best : nearest_walkable(usual + random_in_ball() * wander_reach, wander_reach);
}

// Whether she is near enough to catch it: the reach of its pick-up meets hers round her knees.
bool cs_sq::catch_reaches_her() const {
    const object player = cs_main::obj_player;
    const object point = self().child("trigger_obtain");
    const auto volume = point ? point.get<sphere_collider>() : nullptr;
    if (!player || !volume || !volume->enabled) return false;
    const float reach = use_reach::radius + volume->radius() * point.world_scale().x;
    return distance(point.position(), player.position() + world_up * use_reach::height) < reach;
}

// A fleeing stray that she runs down holds still for a while, and then bolts; it is startled again only once she has
// been out of its reach. A penned one is not for catching.
void cs_sq::check_caught_up() {
    const bool near = wp_array.empty() && catch_reaches_her();
    const bool came_up = near && !in_reach && behavior == "run";
    in_reach = near;
    if (still_steps > 0) {
        if (--still_steps == 0) f_run_pos();
        return;
    }
    if (!came_up) return;
    still_steps = static_cast<int>(std::lround(startled_for / step_time));
    if (agent) agent->clear_destination();
    // Run down at her feet, it may be under the lens or at the picture's foot: the view comes round to show it beyond
    // her, as it does a penned one that she comes up to.
    const auto rig = cs_main::camera_rig();
    const object player = cs_main::obj_player;
    if (!rig || !player || cs_camera::mouse_rb_active) return;
    const vec3 here = self().position();
    rig->f_look_toward(here, pen_view_pitch, aside_to_clear(length(flattened(here - player.position()))));
}

routine cs_sq::f_check_player() {
    for (;;) {
        co_await seconds(1);
        check_player_once();
    }
}

void cs_sq::check_player_once() {
    if (still_steps > 0) return;
    const object player = cs_main::obj_player;
    const float away = player ? distance(self().position(), player.position()) : no_player;
    if (behavior == "idle") {
        if (away < flee_within && sq_escape) f_run_pos();
        return;
    }
    if (behavior != "run") return;
    follow_flight();
    const auto goal = agent ? agent->destination() : std::nullopt;
    const bool arrived = goal && distance(*goal, self().position()) < arrived_within;
    if (away <= safe_beyond && !arrived) return;
    behavior = "idle";
    if (agent) agent->speed = calm_speed;
}

// Out of the picture while it runs, hidden at its edge, or running to a stop outside it, it brings the view round
// behind her towards the end of its flight: the following view swings as she walks sideways after it, and one who
// chases it would lose it. Not while she is turning the view herself, nor once she has turned it away and stands there,
// until she walks again: the view would fight her, brought back round in every second while she looks at something
// else. Nor while she stands at a stall that the view has come round to show: one that fled as she came up to it would
// turn the stall's own side into the picture.
void cs_sq::follow_flight() {
    constexpr float middle = 0.15f;   // m over its feet
    constexpr float lost_beyond = 3;  // m from her: nearer, it is at her feet or about to run into the picture
    const auto lens = camera::main();
    const auto rig = cs_main::camera_rig();
    if (!lens || !rig || cs_camera::mouse_rb_active || rig->dragged_since_walked() || rig->frames_a_front()) return;
    const object player = cs_main::obj_player;
    const vec3 here = self().position();
    if (!player || length(flattened(here - player.position())) < lost_beyond) return;
    // Walking on her way past one that bolts across her way, she is not after it, even where a shrub turns her aside
    // towards it: swung round to it, her keys took her off her way, into the row of gates between them.
    constexpr float walking = 0.5f;  // m/s
    constexpr float after = 0.5f;    // cosine of the angle between her way and it
    const auto body = player.get<rigid_body>();
    const vec3 going = body ? flattened(body->velocity()) : vec3{0};
    const vec3 facing = flattened(player.forward());
    if (length(going) > walking && length(facing) > 1e-3f &&
        dot(normalized(facing), normalized(flattened(here - player.position()))) < after)
        return;
    // At the picture's very edge, or under the buttons along its foot, it is as good as out of it. Where its flight
    // ends, it stands still, and that must lie well inside: the view that shows the ground round her feet shows one
    // that runs across it in the middle of the picture, not at its foot, and it came to a stop at the picture's side,
    // where it walked on out.
    constexpr float edge = 0.05f, stop_edge = 0.1f;  // of the picture
    const auto framed = [&](vec3 point, float margin) {
        const vec3 at = lens->world_to_viewport(point + vec3{0, middle, 0});
        return at.z > 0 && at.x > margin && at.x < 1 - margin && at.y > margin && at.y < 1 - margin &&
               !under_controls(*lens, point + vec3{0, middle, 0});
    };
    const auto goal = agent ? agent->destination() : std::nullopt;
    if (framed(here, edge) && (!goal || framed(*goal, stop_edge))) return;
    rig->f_look_toward(goal ? *goal : here);
}

routine cs_sq::f_keep_in_view() {
    for (;;) {
        co_await seconds(0.5f);
        keep_in_view_once();
    }
}

// The waypoint that her view shows best: inside the picture, clear of her body and of her feet, and the farthest
// beside her there; where the picture shows none, one beside her rather than beyond her. As she comes up to it, the
// view turns to show it beyond her, a little aside, as it does a guard who has seen her: inside the pen the lens looks
// over its fence, past an animal at her feet.
void cs_sq::keep_in_view_once() {
    constexpr float margin = 0.1f;   // of the picture, for its body round its middle; twice that below, for its feet
    constexpr float middle = 0.15f;  // m over its feet
    constexpr float top = 0.5f;      // m over its feet, its ears, drawn larger than life
    const object player = cs_main::obj_player;
    const auto view = player_view();
    const auto lens = camera::main();
    if (!player || !view || !lens || behavior != "idle" || wp_array.size() < 2) return;
    const vec3 her = player.position(), here = self().position();
    const float apart = length(flattened(here - her));
    if (apart > parted_beyond) met = false;
    const auto shown = [&](vec3 point) {
        const vec3 at = lens->world_to_viewport(point + vec3{0, middle, 0});
        const bool framed = at.z > 0 && at.x > margin && at.x < 1 - margin && at.y > 2 * margin && at.y < 1 - margin;
        return framed && length(flattened(point - her)) >= underfoot && !hidden_by(*view, her, point, her_breadth) &&
               !under_controls(*lens, point) && !under_controls(*lens, point + vec3{0, top, 0});
    };
    const auto goal = agent ? agent->destination() : std::nullopt;
    vec3 going = goal ? *goal : here;
    if (!shown(going) || spoken_for(going)) {
        std::optional<vec3> best;
        float best_score = 0;
        bool best_shown = false;
        for (size_t at = 1; at < wp_array.size(); ++at) {
            const vec3 point = wp_array[at].position(), offset = flattened(point - her);
            if (spoken_for(point)) continue;
            const bool in_view = shown(point);
            const float aside = std::abs(dot(offset, view->right));
            const float score = in_view ? aside
                                        : aside + 0.3f * dot(offset, view->ahead) -
                                              (hidden_by(*view, her, point, her_breadth) ? 10.0f : 0.0f);
            if (best && (best_shown > in_view || (best_shown == in_view && score <= best_score))) continue;
            best = point;
            best_score = score;
            best_shown = in_view;
        }
        if (best && distance(*best, going) > arrived_within / 4) {
            go_near(*best);
            going = *best;
        }
    }
    // Beside her, where the picture shows no place in the pen clear of her, the view comes round again.
    if (apart >= meeting_within || (met && shown(going)) || cs_camera::mouse_rb_active) return;
    met = true;
    if (const auto rig = cs_main::camera_rig())
        rig->f_look_toward(going, pen_view_pitch, aside_to_clear(length(flattened(going - her))));
}

void cs_sq::on_contact(const contact& touch) {
    if (touch.other.name() != "obj_wball" || touch.other.doomed() || behavior == "disable") return;
    touch.other.destroy();
    f_hit();
}

void cs_sq::f_hit() {
    cry(self(), "sfx/sfx_sq");
}

}  // namespace talvik
