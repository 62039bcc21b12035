#include "activities/cs_cook_spot.h"

#include "activities/recipes.h"
#include "avatar/cs_body.h"
#include "hud/cs_sfx.h"
#include "platform/audio/audio.h"
#include "platform/render/camera.h"
#include "platform/render/particle_emitter.h"
#include "platform/scene/declare.h"
#include "platform/ui/rect.h"
#include "platform/ui/text.h"
#include "platform/ui/ui.h"
#include "state/cs_main.h"
#include "state/interface.h"
#include "world/cs_screen.h"
#include "world/cs_spawn_top.h"
#include "world/markers.h"

namespace talvik {
namespace {

constexpr int steps_per_minute = 60;
constexpr int final_puff = 50;  // particles

}  // namespace

TALVIK_COMPONENT(cs_cook_spot) {
    FIELDS(cook_allow);
}

void cs_cook_spot::on_create() {
    obj_trigger_cook = self().child("trigger_cook");
    obj_cook_top = self().child("obj_spawn_top0");
    obj_cook_timer_text = self().child("obj_ico_timer/obj_ico_text");
    if (const object sign = obj_cook_timer_text.parent()) sign_scale = sign.local_scale().x;
    show_idle();
}

// The sign shrinks as the lens comes near, as the markers do, so that it keeps one size on the screen: at the
// counter's end, seen from a step away, the word filled a corner of the picture. The idle word says what the pot's
// bubble offers to one who comes to it; while the cooker is offered, the use button says so, and the word gives way
// to it: seen from the cooker's end, over the hob at her side, it read larger than the bubble. Nor does it stand on
// her in the picture: one who walked toward the lens past the cooker wore the word on her crown.
void cs_cook_spot::on_frame() {
    const auto view = camera::main();
    const object sign = obj_cook_timer_text.parent();
    if (!view || !sign) return;
    const float away = distance(view->self().position(), sign.position());
    const float size = sign_scale * markers::scale(away, view->field_of_view, false);
    const bool gives_way = cook_allow == 1 && obj_trigger_cook &&
                           (obj_trigger_cook == cs_body::action_trigger || on_her(*view, sign, size));
    sign.set_local_scale(vec3{gives_way ? 0 : size});
}

// Whether the sign, drawn at that scale, meets her figure in the picture.
bool cs_cook_spot::on_her(const camera& view, object sign, float size) {
    const object her = cs_main::obj_player;
    if (!her || !her.active()) return false;
    const vec3 seen = view.world_to_viewport(sign.position());
    if (seen.z <= 0) return false;
    const std::optional<ui_box> figure = markers::picture_box(view, her);
    if (!figure) return false;
    const auto rect = sign.get<ui_rect>();
    const object holder = sign.parent();
    const vec2 across = (rect ? rect->extent() : vec2{0}) * size * (holder ? holder.world_scale().x : 1);  // m
    const float view_height = 2 * seen.z * std::tan(radians(view.field_of_view) / 2);  // m, at its depth
    const vec2 half = across / 2.0f / view_height / vec2{view.aspect(), 1};
    return !ui_box{vec2{seen} - half, vec2{seen} + half}.cut_to(*figure).empty();
}

void cs_cook_spot::f_cook_start(int minutes) {
    if (cook_allow != 1) return;
    if (minutes <= 0) {
        cs_sfx::f_gui_sfx("sfx_knife");
        return f_recipe();
    }
    cook_timer_target = minutes;
    show_cooking(true);
}

void cs_cook_spot::show_cooking(bool cooking) {
    cook_allow = cooking ? 0 : 1;
    cook_timer = 0;
    obj_trigger_cook.set_active(!cooking);
    if (cooking) {
        set_text(obj_cook_timer_text, std::to_string(cook_timer_target));
    } else {
        show_idle();
    }
    if (const auto sizzle = sibling<audio_source>()) cooking ? sizzle->play() : sizzle->stop();
    if (const auto steam = obj_cook_top.get<particle_emitter>()) cooking ? steam->play() : steam->stop();
}

// By its key, so that the word follows a language chosen while the cooker stands in view.
void cs_cook_spot::show_idle() {
    if (const auto label = obj_cook_timer_text.get<ui_text>()) label->key = "cooksign";
}

void cs_cook_spot::on_step() {
    if (cook_allow == 1) return;
    const int steps_left = cook_timer_target * steps_per_minute - ++cook_timer;
    set_text(obj_cook_timer_text, std::to_string(steps_left / steps_per_minute));
    if (steps_left > 0) return;
    show_cooking(false);
    if (const auto bell = sibling<audio_source>()) bell->play_one_shot("sfx/sfx_microwave");
    if (const auto steam = obj_cook_top.get<particle_emitter>()) steam->emit(final_puff);
    f_recipe();
}

// A cooker of the flat stands on a house place and cooks on its rack; the cafe's cooks on the cafe's own slots.
std::span<item_value> cs_cook_spot::slots() const {
    const auto house_spot = self().parent().get<cs_spawn_top>();
    if (!house_spot) return cafe_ledger::cafecook_array;
    if (house_spot->array_id < 0 || house_spot->array_id >= std::ssize(cs_main::storage.racks)) return {};
    return cs_main::storage.racks[house_spot->array_id].items;
}

void cs_cook_spot::f_recipe() {
    const int minutes = std::exchange(cook_timer_target, 0);
    const std::span<item_value> places = slots();
    if (places.empty()) return;
    const cooking_result result = judge_cooking(cs_main::xml_recipes, places, minutes);
    consume_ingredients(places);
    places[rack::dish_place] = result.dish;
    if (const auto plate = self().child("obj_spawn_top9").get<cs_spawn_top>()) plate->f_spawn_top();
    if (result.skill_change != 0)
        ui().show(cs_main::f_skill_effect("cooking", static_cast<float>(result.skill_change)));
}

}  // namespace talvik
