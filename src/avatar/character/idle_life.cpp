/*
 * Runs what a character does while idle: looking around, eating, reading and showing icons.
 * `idle_counter` paces it: idle_tick_due counts it down, and whatever begins next loads it with
 * its own length in ticks. Head poses go through `look`, where they last until they are replaced
 * or relaxed, while the eating clips go to the animator's upper layers.
 */
#include "appearance/animation_layers.h"
#include "appearance/cs_clothes.h"
#include "avatar/character/character.h"
#include "avatar/character/meals.h"
#include "platform/animation/animator.h"
#include "platform/audio/audio.h"
#include "platform/core/random.h"
#include "world/cs_ico_alert.h"

namespace talvik {
namespace {

constexpr float over_food = 10;  // degrees of head pitch
constexpr float over_book = 15;

int steps_between_bites() {
    return random_int(200, 220);
}

// Props are sorted by the way they are brought to the mouth, and a name in none of the lists is
// eaten like an orange. Food on a stick fades in on the gestures layer; the others start at once
// on the holds layer.
void play_eating(animator& controller, std::string_view prop) {
    if (is_any(prop, "obj_cola", "obj_pet_open", "obj_icecream", "obj_icecream1", "obj_crepe", "obj_crepe1",
               "obj_kakigoori", "obj_cup_ramen", "obj_cup_ramen02", "obj_mikan", "obj_banana")) {
        return controller.play("metarig|DrinkCup", anim_layer::holds);
    }
    if (is_any(prop, "obj_taiyaki", "obj_onigiri", "obj_pocky", "obj_yakibox", "obj_jar")) {
        return controller.play("metarig|EatTaiyaki", anim_layer::holds);
    }
    if (is_any(prop, "obj_apple_candy", "obj_baked_corn", "obj_frankfurt", "obj_ikayaki", "obj_chocolate_banana",
               "obj_cotton_candy")) {
        return controller.cross_fade_seconds("metarig|EatStick", 0.3f, anim_layer::gestures);
    }
    controller.play("metarig|EatOrange", anim_layer::holds);
}

vec3 scattered_above(object marker, float height) {
    constexpr float scatter = 0.1f;  // m
    return marker.position() + vec3{random_float(-scatter, scatter), height, random_float(-scatter, scatter)};
}

}  // namespace

// At 0 the counter stays there, so this is true in every call until something loads it again.
bool character::idle_tick_due() {
    if (idle_counter > 0) --idle_counter;
    return idle_counter == 0;
}

// Looks and rests take turns. From rest it loads 150 to 250 ticks for a look and returns true;
// when that look is due to end, it loads 300 to 700 for the rest and returns false. With
// `keep_pose` the look is not ended, so the next period counts as looking too.
bool character::next_idle_period(bool keep_pose) {
    const bool looking = look.idle_state != head_pose::none;
    idle_counter = looking ? random_int(300, 700) : random_int(150, 250);
    if (looking && !keep_pose) f_idle_stop();
    return !looking;
}

// `with_head` decides only whether the chest joins in: the head and eyes turn either way.
void character::glance_about(bool with_head) {
    constexpr int widest_pitch = 12, widest_yaw = 15;  // degrees
    look.glance({random_int(-widest_pitch, widest_pitch), random_int(-widest_yaw, widest_yaw), 0}, with_head);
}

routine character::f_idle_stop_delay(float delay) {
    co_await seconds(delay);
    f_idle_stop();
}

// Returns the food as it was before this bite and leaves the bitten one in `held`. With no portion
// left, it empties the hand and returns nothing, and no clip is played.
std::optional<item_value> character::bite_held_food(item_value& held, float pose_time) {
    if (portions_left(held) < 1) {
        held.clear();
        clothes->f_change_hold(held);
        return {};
    }
    const std::string prop = held_name();
    play_eating(*animator_comp, prop);
    // Positive pitch looks down, so these three tip the head back by 10 degrees and the rest bow
    // it by 10.
    look.hold_head(is_any(prop, "obj_pet_open", "obj_icecream1", "obj_banana") ? -over_food : over_food);
    look.chest_rot_target = {};
    idle_counter = steps_between_bites();
    start(f_idle_stop_delay(pose_time));
    return std::exchange(held, after_bite(held));
}

void character::bite_at_table() {
    idle_counter = steps_between_bites();
    f_idle_stop();
    f_hand_eat();
}

void character::f_hand_eat() {
    animator_comp->cross_fade("metarig|HandEat", 0.3f, anim_layer::gestures);
    look.hold_head(over_food);
}

void character::look_down_at_hands() {
    look.hold_head(over_book);
    idle_counter = 230;
}

// The food is taken by value because the sound comes after a wait, when the caller's item may
// already have changed.
routine character::f_food_sfx(item_value food) {
    const category kind = food.category();
    co_await seconds(kind == category::dish ? 0.7f : 0.8f);
    if (kind == category::drink) audio_src->play_one_shot("sfx/sfx_sip");
    if (is_any(kind, category::snack, category::dish)) audio_src->play_one_shot("sfx/sfx_bite");
}

void character::show_food_icon(const item_value& food) {
    cs_ico_alert::show("food", obj_h_dummy.position() + world_up * 0.3f, self(), food.id());
}

// A "chuu" shows in every call. Any other kind gets one chance in 26 calls, when the counter is at
// 5, and even then a random draw decides. Both kinds advance the same counter.
void character::f_ico_spawn(std::string_view kind) {
    constexpr int round = 26, chance_at = 5;  // calls
    ico_spawn_counter = (ico_spawn_counter + 1) % round;
    if (kind == "chuu") {
        cs_ico_alert::show(kind, scattered_above(head_bone, 0.3f) + head_bone.forward() * 0.1f);
    } else if (ico_spawn_counter == chance_at && random_int(0, 2) == 1) {
        cs_ico_alert::show(kind, scattered_above(obj_h_dummy, 0.2f));
    }
}

}  // namespace talvik
