#include "appearance/body_motion.h"
#include "companion/cs_chara.h"
#include "platform/animation/animator.h"
#include "platform/core/random.h"
#include "platform/input/input.h"
#include "platform/physics/collider.h"
#include "platform/physics/rigid_body.h"
#include "platform/render/billboard.h"
#include "platform/render/camera.h"
#include "platform/scene/declare.h"
#include "state/codes.h"
#include "state/cs_main.h"
#include "state/interface.h"
#include "world/animals/cs_pets.h"
#include "world/cs_ico_alert.h"

namespace talvik {
namespace {

constexpr float icon_scatter = 0.1f, icon_above = 0.1f;  // m
constexpr float slowest_wag = 0.01f;                     // m/s; slower is standing
constexpr float tail_most = 6;
constexpr int tail_layer = 1;
constexpr float resting_wag = 0.5f;

vec3 icon_place(object animal) {
    return animal.position() +
           vec3{random_float(-icon_scatter, icon_scatter), icon_above, random_float(-icon_scatter, icon_scatter)};
}

constexpr float icon_size = 0.6f;  // of a person's, over an animal a tenth of her height

// A heart or sleep over the animal, a little to one side.
void show_icon(std::string_view kind, object animal) {
    const object icon = cs_ico_alert::show(kind, icon_place(animal));
    if (const auto picture = icon.get<billboard>()) picture->size *= icon_size;
}

}  // namespace

TALVIK_COMPONENT(cs_sq_simple) {
    FIELDS(jump_cooldown, parent_name, start_y, target_y, sq_cute);
    OPERATIONS(f_jump);
}

TALVIK_COMPONENT(cs_bat_simple) {
    FIELDS(jump_cooldown, parent_name, is_sleeping, is_moving, move_speed);
    OPERATIONS(f_jump, f_drop);
}

void make_pet(object model) {
    const auto moving = [&](std::string_view controller) {
        model.add<animator>([&](animator& motion) { motion.set_controller(controller); });
    };
    if (model.name() == "pf_sq") {
        moving("controllers/animals/squirrel");
        model.add<cs_sq_simple>();
    } else if (model.name() == "pf_bat") {
        moving("controllers/animals/bat");
        model.add<cs_bat_simple>();
    }
}

void cs_pet::on_create() {
    if (const object parent = self().parent()) {
        if (const auto carrier = parent.get_in_parents<rigid_body>()) parent_body = carrier->self();
    }
    motion = self().get_in_children<animator>();
    own_shape = sibling<collider>();
    face.open = self().find_deep("eyes_open");
    face.shut = self().find_deep("eyes_shut");
}

bool cs_pet::tapped() const {
    if (jump_cooldown != 0 || !own_shape || !own_shape->live() || !input::world_pressed()) return false;
    const auto eye = camera::main();
    if (!eye) return false;
    const object player = cs_main::obj_player;
    const float behind = player ? distance(eye->self().position(), player.position()) : 0;
    return own_shape->distance_along(eye->screen_ray(input::primary().position), behind + tap_reach).has_value();
}

// On a date only the one on her head may hop, and never while the phone's camera is zoomed in.
bool cs_pet::may_hop() {
    const object parent = self().parent();
    if (!parent) return false;
    parent_name = parent.name();
    if (cs_main::gui_state == "phone_zoom") return false;
    return cs_main::gui_state != "date" || parent_name == "head";
}

void cs_pet::show_heart() const {
    show_icon("heart", self());
}

void cs_sq_simple::on_create() {
    cs_pet::on_create();
    tail.find(self());
    sq_cute = self().find_deep("eyes_happy");
    start_y = target_y = self().local_position().y;
}

void cs_sq_simple::on_enable() {
    if (!motion) return;
    motion->play("Rig|Tail", tail_layer);
    motion->set_float("sqtail_speed", resting_wag);
}

void cs_sq_simple::on_frame() {
    if (parent_body) {
        const body_motion carried{parent_body};
        tail.tail_x_target = carried.forward_speed < slowest_wag ? 0 : std::min(carried.forward_speed, tail_most);
        tail.tail_z_target = carried.turn_rate;
    }
    if (tapped()) f_jump();
}

void cs_sq_simple::f_jump() {
    if (!may_hop()) return;
    jump_cooldown = hop_steps;
    target_y = start_y + hop_height;
    cry(self(), "sfx/sfx_sq");
    face.restart(sq_cute);
    show_heart();
    if (self().root() != cs_main::obj_chara || !cs_main::obj_chara) return;
    const bool cross = is_any(cs_chara::mood, companion_mood::angry, companion_mood::hungry);
    ui().say(cross ? "sqangry" : "sqblush");
}

void cs_sq_simple::on_step() {
    // Steps left of the hop when one on a head falls back; elsewhere it stays up until the hop ends.
    constexpr int coming_down = 24;
    face.step();
    if (jump_cooldown <= 0) return;
    --jump_cooldown;
    if (parent_name == "head" && jump_cooldown <= coming_down) target_y = start_y;
    vec3 place = self().local_position();
    place.y = jump_cooldown <= 1 ? start_y : lerp(place.y, target_y, step_time * hop_ease);
    self().set_local_position(place);
}

// During a hop the tail flicks up and then down.
void cs_sq_simple::on_after_animation() {
    constexpr int flick_from = 26, drop_from = 6;
    constexpr float flick = 6, drop = -5;
    if (jump_cooldown >= flick_from) {
        tail.tail_x_target = flick;
    } else if (jump_cooldown >= drop_from) {
        tail.tail_x_target = drop;
    } else if (!parent_body) {
        tail.tail_x_target = 0;
    }
    tail.bend_after_animation(frame_time);
    if (std::abs(tail.tail_x_current) < slowest_wag) tail.tail_x_current = 0;
}

void cs_bat_simple::on_create() {
    cs_pet::on_create();
    if (!is_sleeping) return;
    face.show(face.shut);
    if (motion) motion->play("Sleep");
}

void cs_bat_simple::on_frame() {
    if (is_sleeping) return;
    if (parent_body) move_speed = body_motion{parent_body}.forward_speed;
    if (tapped()) f_jump();
}

void cs_bat_simple::on_step() {
    if (is_sleeping) {
        f_ico_spawn();
    } else if (motion && move_speed > flapping_above && !is_moving) {
        is_moving = true;
        motion->set_trigger("idle_move");
    } else if (motion && move_speed < flapping_above && is_moving) {
        is_moving = false;
        motion->set_trigger("move_idle");
    }
    face.step(is_sleeping);
    if (jump_cooldown > 0) --jump_cooldown;
}

void cs_bat_simple::f_ico_spawn() {
    constexpr int shown_at = 4;
    const int now = std::exchange(ico_spawn_counter, ico_spawn_counter + 1 < zzz_cycle ? ico_spawn_counter + 1 : 0);
    if (now == shown_at && random_int(0, 2) == 1) show_icon("zzz", self());
}

void cs_bat_simple::f_jump() {
    if (is_sleeping || !may_hop()) return;
    jump_cooldown = hop_steps;
    if (motion) motion->play("rig_bat|Attack");
    cry(self(), "sfx/sfx_bat");
    show_heart();
}

void cs_bat_simple::on_contact(const contact& touch) {
    if (!is_sleeping || touch.other.name() != "obj_wball" || touch.other.doomed()) return;
    touch.other.destroy();
    f_drop();
}

// Once knocked down it lies small in the grass, often at her feet where her back hides it, so the bubble of its catch
// stands upright over it however it tumbled.
void cs_bat_simple::on_after_animation() {
    constexpr float bubble_over = 0.7f;  // m
    if (is_sleeping) return;
    const object bubble = self().find_deep("trigger_obtain/obj_ico");
    if (bubble) bubble.set_position(self().position() + world_up * bubble_over);
}

// Knocked off its perch it tumbles to the ground, awake for good, where it can be picked up.
void cs_bat_simple::f_drop() {
    constexpr float spin = 0.0015f;  // N m s about its up and forward axes
    constexpr float push = 0.06f;    // N s straight down
    if (!is_sleeping) return;
    is_sleeping = false;
    cry(self(), "sfx/sfx_bat");
    face.show(face.open);
    if (motion) motion->set_trigger("wake");
    if (const object catching = self().child("trigger_obtain")) catching.set_active(true);
    const auto body = sibling<rigid_body>();
    if (!body) return;
    body->set_kinematic(false);
    body->add_angular_impulse(self().up() * -spin + self().forward() * spin);
    body->add_impulse({0, -push, 0});
}

}  // namespace talvik
