// Raising, lowering and refilling the hand tools.
#include "appearance/animation_layers.h"
#include "appearance/cs_clothes.h"
#include "avatar/character/measures.h"
#include "avatar/cs_body.h"
#include "avatar/cs_camera.h"
#include "platform/animation/animator.h"
#include "platform/audio/audio.h"
#include "platform/core/random.h"
#include "platform/render/particle_emitter.h"
#include "platform/scene/spawn.h"
#include "state/cs_main.h"
#include "state/interface.h"
#include "state/needs.h"

namespace talvik {
namespace {

constexpr std::string_view anim_ctrl = "controllers/body";
// For a raised tool whose table entry names no controller.
constexpr std::string_view anim_ctrl1 = "controllers/tool";
constexpr int full_charge = 100;

const needs_table::tool* held_tool() {
    return tool_of(cs_main::held());
}

// A new controller starts from its first states, which would snap a stride: the layers up to `last_kept` run on.
void switch_controller(animator& body, std::string_view name, int last_kept) {
    std::vector<std::pair<std::string, float>> kept;
    for (int layer = 0; layer <= last_kept; ++layer) kept.emplace_back(body.state(layer), body.normalized_time(layer));
    body.set_controller(name);
    for (int layer = 0; layer <= last_kept; ++layer) body.play(kept[layer].first, layer, kept[layer].second);
}

}  // namespace

// An unknown spelling gives none, for which use_tool does nothing.
int tool_mode::named(std::string_view name) {
    constexpr std::pair<std::string_view, int> spellings[] = {
        {"water_gun", water_gun}, {"racket", racket}, {"broom", broom}, {"watering_can", watering_can}, {"wand", wand}};
    const auto found = std::ranges::find(spellings, name, &std::pair<std::string_view, int>::first);
    return found == std::end(spellings) ? none : found->second;
}

// Raising and each use start the cooldown, so a tool can't be lowered by this in mid-swing, nor
// within 0.3 s of being raised.
void cs_body::f_wgun_switch() {
    if (!action_cooldown.running()) tool_raised() ? f_wgun_reset() : f_wgun_activate();
}

void cs_body::f_wgun_activate() {
    const needs_table::tool* tool = held_tool();
    if (!tool || action_cooldown.running() || sit_state != posture::free || wgun != tool_mode::lowered) return;
    action_cooldown.start(0.3f);
    in_tool_stance = true;
    // Remembered so that leave_tool_stance can tell whether the same prop is still in the hand.
    raised_prop = clothes->obj_hold;
    wgun = tool_mode::named(tool->mode);
    set_capsule(spread_radius);
    switch_controller(*animator_comp, tool->controller.empty() ? anim_ctrl1 : tool->controller, anim_layer::body);
    animator_comp->cross_fade_seconds(tool->stance, 0.2f, anim_layer::tools);

    if (tool->holds_water) ui().open("gui_money");
    if (const auto rig = cs_main::camera_rig()) rig->f_wgun_lock(is_any(wgun, tool_mode::water_gun, tool_mode::wand));
    if (const object tip = tool_part("vfx_wand")) {
        const vec3 position = tip.position() + (self().up() + self().forward()) * 0.1f;
        obj_wand_magic = spawn("templates/effects/obj_wand_magic", position, self().rotation(), self());
    }
}

// Also ends a refill, as f_wgun_charge_loop goes on only while wgun is refilling.
void cs_body::f_wgun_reset() {
    wgun = tool_mode::lowered;
    leave_tool_stance();
}

void cs_body::leave_tool_stance() {
    // Clearing the flag as it is read makes a repeated call harmless: the controller and capsule
    // are reset once for each raising.
    if (!std::exchange(in_tool_stance, false)) return;
    // Stopped first, so that a swing waiting for its contact doesn't strike after the tool is
    // down.
    tool_use.stop();
    obj_wand_magic.destroy();
    f_capsule_reset();
    switch_controller(*animator_comp, anim_ctrl, anim_layer::right_hand);
    if (const auto rig = cs_main::camera_rig()) rig->f_wgun_reset();
    // A prop swapped or put away meanwhile is left as it is.
    if (raised_prop && raised_prop == clothes->obj_hold) clothes->f_change_hold(cs_main::held());  // back to its grip
}

object cs_body::tool_part(std::string_view path) const {
    return clothes->obj_hold.child(path);
}

// With a tool raised, this call only lowers it, and filling takes another call.
void cs_body::f_wgun_charge() {
    if (tool_raised()) return f_wgun_switch();
    if (wgun == tool_mode::refilling) return;
    ui().open("gui_money");
    f_hand();
    // Set before the loop starts, which would otherwise find may_go_on false and end without
    // adding water.
    wgun = tool_mode::refilling;
    start(f_wgun_charge_loop());
}

routine cs_body::f_wgun_charge_loop() {
    const object tool = clothes->obj_hold;
    const object filler = tool_part("gun/charge");
    // Asked again before each unit, so that changing the prop, leaving the water or opening a
    // screen stops the filling within 0.1 s. From 40, a fill to 100 takes 60 rounds, about 6 s.
    const auto may_go_on = [&] {
        return wgun == tool_mode::refilling && clothes->obj_hold == tool && held_tool() && held_tool()->holds_water &&
               action_trigger.name() == "trigger_water" && is_any(cs_main::gui_state, "none", "nogui") &&
               cs_main::held().quality(0) < full_charge;
    };
    const auto gurgle = filler.get<audio_source>();
    if (gurgle) gurgle->play();
    while (may_go_on()) {
        cs_main::held() = cs_main::held().with(cs_main::held().quality(0) + 1);
        ui().count("charge", cs_main::held().quality());
        if (const auto drops = filler.get<particle_emitter>()) drops->emit(random_int(1, 3));
        co_await seconds(0.1f);
    }
    if (gurgle) gurgle->stop();
    // If something else has set wgun during the wait, that mode stands.
    if (wgun == tool_mode::refilling) wgun = tool_mode::lowered;
}

}  // namespace talvik
