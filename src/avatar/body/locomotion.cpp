#include "avatar/cs_body.h"
#include "avatar/cs_camera.h"
#include "platform/input/input.h"
#include "platform/physics/collider.h"
#include "platform/physics/queries.h"
#include "platform/physics/rigid_body.h"
#include "state/cs_main.h"
#include "world/use_front.h"

namespace talvik {
namespace {

constexpr float push = 350;       // N at a `run_speed` of 1
constexpr float paddle = -200;    // N: a ring is paddled backwards
constexpr float moving_drag = 5;  // 1/s
constexpr float wading = 0.3f;    // m of water that slows a run
constexpr float aground = 0.05f;  // m of water in which a ring is stuck

float stick_axis(std::string_view name) {
    constexpr float dead_zone = 0.01f;
    const float value = input::axis(name);
    return std::abs(value) < dead_zone ? 0 : value;
}

float speed_factor(posture pose, bool sprinting, float sea_level) {
    switch (pose) {
        case posture::free: return !sprinting ? 0.9f : sea_level > wading ? 1.3f : 2.9f;
        case posture::crawling: return 0.5f;
        case posture::swimming: return sprinting ? 1.5f : 0.6f;
        case posture::on_swim_ring: return sea_level < aground ? 0 : 0.2f;
        default: return 0.9f;
    }
}

float agility(posture pose) {
    if (pose == posture::on_swim_ring) return 0.1f;
    return is_any(pose, posture::crawling, posture::swimming) ? 0.5f : 1;
}

float camera_yaw() {
    const auto rig = cs_main::camera_rig();
    return rig ? rig->self().euler().y : 0;
}

// What she steers round. Not loose props, which she pushes about, nor people, whom she walks up to, to talk, and who
// are round enough to slide off by themselves.
constexpr layer_mask in_her_way = player_mask & all_layers_but(layer::props, layer::townspeople);

bool racing() {
    return cs_main::vr == event_game::race;
}

// Whether a way that she would be steered along, off what she has walked into, leads round behind the face of the
// thin thing that she is offered, though she is pushed along its face: pressed against a map board's post, a push a
// little aslant of its face slid her along the post's end and round to the board's back, where it is not used, and one
// square on its end sent her that way too, the post standing nearer its back than its face. One who walks past its
// end toward its back goes on round it; so may one who comes round the end of a deep one, as a display beside a shop's
// pier, to the pier.
bool behind_offered(const cast_hit& hit, vec3 ahead, vec3 way) {
    constexpr float thin = 0.3f;      // m deep, as a board on its posts
    constexpr float behind = 0.5f;    // of the way that leads back from the face, from which it leads round behind it
    constexpr float along_face = 20;  // degrees toward its back that a push along its face may be aimed
    if (!cs_body::action_trigger || cs_body::action_trigger.tag() != "tag_action") return false;
    const std::optional<use_front> front = front_of(cs_body::action_trigger);
    return front && hit.target == front->thing && front->high.z - front->low.z <= thin &&
           dot(normalize(flattened(ahead)), front->out) >= -std::sin(radians(along_face)) &&
           dot(normalize(flattened(way)), front->out) < -behind;
}

}  // namespace

void cs_body::read_stick() {
    key_rotate = stick_axis("Horizontal");
    key_forward = stick_axis("Vertical");
    const bool run_asked = input::axis("Fire3") != 0 || cs_main::toggle_run;
    sprinting = run_asked && (std::abs(key_forward) == 1 || std::abs(key_rotate) == 1);
    if (stick_deflected()) run_speed = speed_factor(sit_state, sprinting, sea_level);
}

bool cs_body::stick_moves_body() const {
    return is_any(sit_state, posture::free, posture::crawling, posture::swimming, posture::on_swim_ring) &&
           target_pos_counter < 1 && (at_play() || cs_main::gui_state == "inv_player");
}

ref<rigid_body> cs_body::steered_body() const {
    const auto ring = sit_state == posture::on_swim_ring ? self().parent().parent().get<rigid_body>() : nullptr;
    return ring ? ring : rb_comp;
}

void cs_body::push_body(bool permitted) {
    if (cs_main::gui_state == "title") return;
    if (racing() && run_force > 0) return sprint();
    if (!permitted) return;
    // At the plate the bat stays on the pitch while the view looks past her shoulder.
    const bool batting = cs_main::vr == event_game::baseball;
    const bool aiming = is_any(wgun, tool_mode::water_gun, tool_mode::racket, tool_mode::wand) && !batting;
    if (aiming && at_play() && cs_camera::camera_lock == camera_mode::follow) return strafe();
    cs_main::sett.scheme == 0 || !at_play() ? steer_by_turning() : steer_by_direction();
}

void cs_body::f_run() {
    run_wake = 10;
    run_force = std::clamp(run_force + 0.07f, 0.0f, 3.0f);
}

void cs_body::sprint() {
    if (run_wake > 0) --run_wake;
    if (run_wake == 0) run_force = std::max(0.0f, run_force - 0.05f);
    rb_comp->add_force(self().forward() * push * run_force * 2.25f / (bscale + 1));
}

// With the water gun the body stands a little to the left of its aim.
void cs_body::strafe() {
    constexpr float aimed_within = 3;  // degrees
    const bool gun = wgun == tool_mode::water_gun;
    const vec3 stick = clamp_length({key_rotate, 0, key_forward}, 1);
    const vec3 ahead = angle_axis(gun ? 20 : 0, world_up) * self().forward();
    const vec3 aside = angle_axis(camera_yaw(), world_up) * world_right;
    rb_comp->add_force((ahead * stick.z + aside * stick.x) * push * run_speed / (bscale + 1));

    const float error = delta_angle(camera_yaw(), self().euler().y + (gun ? 15 : 0));
    if (std::abs(error) <= aimed_within) return;
    // At rest the spin is damped hard, and needs the stronger hand.
    rb_comp->add_torque(world_up * -1.25f * (stick_deflected() ? 1.0f : 7.0f) * error / (2 * bscale + 1));
}

void cs_body::steer_by_turning() {
    constexpr float torque = 40;  // N m
    const auto body = steered_body();
    if (std::abs(key_rotate) > 0.3f)
        body->add_torque(self().up() * torque * agility(sit_state) * key_rotate / (2 * bscale + 1));
    if (key_forward <= 0 || !at_play()) return;
    const float force = sit_state == posture::on_swim_ring ? paddle : push;
    body->add_force(around_obstacles(self().forward()) * force * key_forward * run_speed / (bscale + 1));
}

void cs_body::steer_by_direction() {
    constexpr float on_course = 2, sharp = 50, hardest = 65;  // degrees
    if (!stick_deflected()) return;
    const bool on_ring = sit_state == posture::on_swim_ring;
    const vec3 move = angle_axis(camera_yaw(), world_up) * clamp_length({key_rotate, 0, key_forward}, 1);
    const float turn = signed_angle(flattened(on_ring ? -self().forward() : self().forward()), move, world_up);
    const auto body = steered_body();
    if (std::abs(turn) > on_course) {
        const float torque = (std::min(std::abs(turn), hardest) + 1) * agility(sit_state);
        body->add_torque(self().up() * std::copysign(torque, turn) / (bscale + 1));
    }
    const float speed = std::abs(turn) > sharp ? run_speed / 1.5f : run_speed;
    // A push that mostly turns her is a turn on the spot: it does not carry her round what she faces.
    const vec3 steered = std::abs(turn) > sharp ? move : around_obstacles(move);
    body->add_force((on_ring ? self().forward() * paddle * length(move) : steered * push) * speed / (bscale + 1));
}

// Pushed into a pillar or a counter's corner, a frictionless capsule stops dead or creeps round it; so a push that
// meets something turns along its surface, and one that meets it squarely turns toward the nearer side that is free
// within a step or two, and keeps its strength. Head on to a wall nothing is free, and she stands.
vec3 cs_body::around_obstacles(vec3 move) const {
    constexpr float probe_height = 0.55f;  // m above her feet: over a step, under a counter's top
    // m ahead that must be free. Only what she is about to touch counts: looking farther, she would swerve from the
    // ways that she is steered along.
    constexpr float reach = 0.08f;
    constexpr float inset = 0.03f;    // m that the probe is thinner than she is, to start clear of a wall beside her
    constexpr float walkable = 0.6f;  // the least upward share of a slope's normal that she walks up
    constexpr float square = 0.25f;   // of the push left along the surface, below which she meets it squarely
    // m aside that she looks for a way past: round a corner that she nearly clears, but not along a machine that she
    // walks up to
    constexpr float widest_step = 0.5f;
    constexpr float step_aside = 0.1f;  // m between the places that she tries
    const vec3 ahead = flattened(move);
    if (!is_any(sit_state, posture::free, posture::crawling) || length(ahead) < 1e-4f) return move;
    const float scale = self().world_scale().y;
    const vec3 middle = self().position() + world_up * probe_height * scale;
    const float radius = (sibling<capsule_collider>()->radius() - inset) * scale;
    const auto hit_from = [&](vec3 from, vec3 way, float length) {
        const auto hit = sweep_sphere(from, radius, normalize(way), length, {in_her_way, false});
        return hit && hit->normal.y < walkable ? hit : std::nullopt;
    };
    const auto hit = hit_from(middle, ahead, reach);
    if (!hit) return move;
    const float strength = length(ahead);
    const vec3 along = flattened(ahead - hit->normal * dot(ahead, hit->normal));
    // What she is offered holds her at it: she stays pressed against it, as one does who walks up to it.
    const vec3 held = flattened(hit->normal * dot(ahead, hit->normal)) + world_up * move.y;
    if (length(along) > square * strength)
        return behind_offered(*hit, ahead, along) ? held : normalize(along) * strength + world_up * move.y;

    const vec3 right = normalize(cross(world_up, ahead));
    const float first = dot(hit->point - middle, right) > 0 ? -1.0f : 1.0f;  // away from where it meets her
    for (float aside = step_aside; aside <= widest_step + 1e-3f; aside += step_aside) {
        for (const float side : {first, -first}) {
            const vec3 way = right * side;
            if (hit_from(middle, way, aside) || hit_from(middle + way * aside, ahead, reach)) continue;
            if (behind_offered(*hit, ahead, way)) return held;
            return normalize(way + ahead / strength) * strength + world_up * move.y;
        }
    }
    return move;
}

void cs_body::hold_back() {
    if (std::abs(key_rotate) < 0.5f && key_forward == 0 && target_pos_counter == 0) {
        const vec3 spin = rb_comp->angular_velocity();
        rb_comp->set_angular_velocity(length(spin) < 0.01f ? vec3{} : spin / 5.0f);
    }
    const bool moving = racing() || stick_deflected() || target_pos_counter > 0 || sit_state == posture::swimming;
    moving ? keep_moving(moving_drag) : stand_firm(moving_drag);
    // Standing still on her feet she holds her ground against the companion's body: shoved into her by a walker on
    // her way to a desk or a table, the companion stops against her rather than sliding her off the spot that she
    // chose. Everything else meets her as ever, and walking she shoulders the companion aside as before.
    rb_comp->set_firm_against(!moving && sit_state == posture::free ? only_layers(layer::companion) : 0);
}

gait cs_body::choose_gait() const {
    if (racing()) return run_force > 0.5f ? gait::run : run_force > 0.1f ? gait::walk : gait::idle;
    if (rests_legs(sit_state)) return gait::idle;
    if (sit_state == posture::on_swim_ring && (sea_level < aground || !stick_deflected())) return gait::idle;

    const auto body = steered_body();
    if (length(flattened(body->velocity())) > 0.1f) {
        return sprinting && is_any(sit_state, posture::free, posture::swimming) ? gait::run : gait::walk;
    }
    return length(body->angular_velocity()) < (tool_raised() ? 0.3f : 0.05f) ? gait::idle : gait::rotate;
}

}  // namespace talvik
