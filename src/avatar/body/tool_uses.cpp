// What the raised tools do. Lowering a tool ends the use that is under way.
#include <optional>

#include "appearance/animation_layers.h"
#include "avatar/cs_body.h"
#include "avatar/cs_camera.h"
#include "companion/cs_chara.h"
#include "platform/animation/animator.h"
#include "platform/audio/audio.h"
#include "platform/core/random.h"
#include "platform/physics/queries.h"
#include "platform/physics/rigid_body.h"
#include "platform/render/particle_emitter.h"
#include "platform/scene/spawn.h"
#include "state/cs_main.h"
#include "state/interface.h"
#include "state/needs.h"
#include "world/animals/cs_sq.h"
#include "world/cs_ball.h"
#include "world/cs_npc.h"

namespace talvik {
namespace {

constexpr layer_mask strikable =
    all_layers_but(layer::player, layer::petals, layer::blocker, layer::other_blocker, layer::shots);

void emit(object nozzle, int count) {
    if (const auto drops = nozzle.get<particle_emitter>()) drops->emit(count);
}

void play_effects(object holder) {
    for (const auto& emitter : holder.get_all_in_children<particle_emitter>()) emitter->play();
}

float swing_reach() {
    return cs_main::vr == event_game::baseball ? 2.5f : cs_main::vr == event_game::tennis ? 1.5f : 0.6f;
}

void return_ball(rigid_body& ball, object player, vec3 direction) {
    ball.set_kinematic(false);
    ball.set_velocity({});
    ball.self().set_position(player.position() + player.up() + player.forward());
    ball.add_impulse(direction * (cs_main::vr == event_game::baseball ? 30.0f : 20.0f));
    if (const auto game_ball = ball.sibling<cs_ball>()) game_ball->f_struck();
}

void shove(rigid_body& body, vec3 direction) {
    const vec3 impulse = direction * 5.0f * body.mass();
    body.add_impulse(impulse);
    body.add_angular_impulse(impulse);
    if (const auto companion = body.sibling<cs_chara>()) companion->f_hit();
    if (const auto stranger = body.sibling<cs_npc>()) stranger->f_hit();
}

}  // namespace

void cs_body::use_tool() {
    if (action_cooldown.running()) return;
    switch (wgun) {
        case tool_mode::water_gun: f_wgun_use(); break;
        case tool_mode::racket:
        case tool_mode::wand: tool_use = start(f_tennis_use()); break;
        case tool_mode::broom: tool_use = start(f_broom_use()); break;
        case tool_mode::watering_can: tool_use = start(f_wcan_use()); break;
        default: break;
    }
}

void cs_body::begin_use(std::string_view clip, float duration) {
    action_cooldown.start(duration);
    animator_comp->play("metarig|RHandNone", anim_layer::right_hand);
    animator_comp->play(clip, anim_layer::tools, 0);
}

bool cs_body::spend_water(int amount) {
    const int charge = cs_main::held().quality(0);
    if (charge > 0) cs_main::held() = cs_main::held().with(std::max(0, charge - amount));
    ui().count("charge", cs_main::held().quality(0));
    if (charge <= 0) ui().say("wgunempty");
    return charge > 0;
}

object cs_body::launch_water_ball(float impulse) {
    constexpr float lifetime = 1.5f;  // s
    const object nozzle = tool_part("gun/shoot");
    if (!nozzle) return {};
    const object ball = spawn("templates/obj_wball", nozzle.position(), nozzle.rotation());
    ball.get<rigid_body>()->add_impulse(ball.forward() * impulse);
    ball.destroy_after(lifetime);
    return ball;
}

namespace {

constexpr float farthest_aim = 40;  // m, about as far as a ball flies
constexpr layer_mask aimed_at = all_layers_but(layer::ignored_by_casts, layer::player, layer::petals, layer::blocker,
                                               layer::other_blocker, layer::shots);

// What lies in the middle of the picture, beyond the gun, if anything: the view looks past her shoulder, so the gun's
// own line would cross the view's and miss what the player aims at.
std::optional<vec3> view_aim(object lens, vec3 nozzle) {
    const vec3 ahead = lens.forward();
    const vec3 start = lens.position() + ahead * std::max(dot(nozzle - lens.position(), ahead), 0.0f);
    const auto hit = raycast(start, ahead, farthest_aim, {.layers = aimed_at, .triggers = false});
    if (hit) return hit->point;
    return std::nullopt;
}

// The low way up at which a ball of that speed falls onto `to`; beyond its reach, the farthest throw.
vec3 lob(vec3 from, vec3 to, float speed) {
    const vec3 way = to - from;
    const vec3 flat{way.x, 0, way.z};
    const float across = length(flat), g = -gravity.y, v2 = speed * speed;
    if (across < 0.01f) return normalize(way);
    const float room = v2 * v2 - g * (g * across * across + 2 * way.y * v2);
    const float rise = room < 0 ? 1 : (v2 - std::sqrt(room)) / (g * across);
    return normalize(flat / across + world_up * rise);
}

}  // namespace

void cs_body::f_wgun_use() {
    constexpr float aim_aside = 9;  // degrees right of the body, where there is no view to aim by
    begin_use("metarig|UseGun", 0.1f);
    if (!spend_water(1)) return;
    const object nozzle = tool_part("gun/shoot");
    nozzle.set_euler({tool_part("gun/charge").euler().x, self().euler().y + aim_aside, 0});
    audio_src->play_one_shot("sfx/sfx_wgun");
    const object ball = launch_water_ball(150);
    if (const auto rig = cs_main::camera_rig(); ball && rig) {
        const auto flight = ball.get<rigid_body>();
        const float speed = length(flight->velocity());
        // With nothing solid in the middle, as a portal's ring, it flies along the view's line towards the distance.
        const object lens = rig->self();
        const auto target = view_aim(lens, ball.position());
        const vec3 way = target ? lob(ball.position(), *target, speed)
                                : normalize(lens.position() + lens.forward() * farthest_aim - ball.position());
        ball.set_rotation(look_rotation(way));
        flight->set_velocity(way * speed);
        nozzle.set_rotation(ball.rotation());  // the spray goes with the ball
    }
    emit(nozzle, random_int(15, 25));
}

// Each swung tool has a swing of its own, whose contact comes at the strike.
routine cs_body::f_tennis_use() {
    const needs_table::tool* tool = tool_of(cs_main::held());
    begin_use(tool ? tool->swing : "metarig|UseTennis", 0.7f);
    co_await seconds(0.3f);
    if (wgun == tool_mode::wand) f_wand_use();
    audio_src->play_one_shot("sfx/sfx_tennis1");
    strike();
}

void cs_body::strike() {
    constexpr int most_hits = 2;
    constexpr float lightest = 0.9f;  // kg
    const vec3 center = self().position() + (self().forward() + self().up()) * 0.5f;
    const vec3 direction = angle_axis(-25, self().right()) * self().forward();
    int hits = 0;
    for (const object struck : overlap_sphere(center, swing_reach(), {strikable, false})) {
        // A squirrel only squeaks; it is too small to be knocked about.
        if (const auto squirrel = struck.get<cs_sq>()) {
            squirrel->f_hit();
            continue;
        }
        const auto body = struck.get<rigid_body>();
        const bool is_ball = is_any(struck.name(), "pf_tennis_ball", "pf_baseball_ball");
        if (!body || (!is_ball && body->mass() <= lightest)) continue;
        is_ball ? return_ball(*body, self(), direction) : shove(*body, direction);
        if (++hits == most_hits) break;
    }
    if (hits > 0) audio_src->play_one_shot("sfx/sfx_tennis");
}

void cs_body::f_wand_use() {
    constexpr float steepest = 30;  // degrees
    const needs_table::tool* wand = tool_of(cs_main::held());
    if (!wand || cs_main::player.equip[outfit::charm].id() != wand->charm || !obj_wand_magic) return;
    obj_wand_magic.set_local_euler({std::clamp(cs_main::camera_rig()->camera_y_wgun, -steepest, steepest), 0, 0});
    play_effects(obj_wand_magic);
    audio_src->play_one_shot("sfx/sfx_magic");
}

routine cs_body::f_broom_use() {
    begin_use("metarig|UseBroom", 0.6f);
    co_await seconds(0.1f);
    audio_src->play_one_shot("sfx/sfx_broom");
    play_effects(tool_part("ps_dust"));
    const auto petals =
        overlap_sphere(self().position() + self().forward() * 0.5f, 0.75f, {only_layers(layer::petals)});
    if (!petals.empty()) petals.front().destroy();
}

routine cs_body::f_wcan_use() {
    constexpr int splashes = 10;
    ui().open("gui_money");
    begin_use("metarig|UseWCan", 1.1f);
    if (!spend_water(5)) co_return;
    for (int i = 1; i <= splashes; ++i) {
        emit(tool_part("gun/shoot"), random_int(2, 5));
        if (i < splashes) co_await seconds(0.1f);
    }
    launch_water_ball(10);
}

}  // namespace talvik
