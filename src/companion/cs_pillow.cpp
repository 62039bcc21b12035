/*
 * Runs the pillow's share in the kiss window on the fixed step, and poses its two bones after the
 * animation. The mood goes into `cs_chara::mood`, the same field that the companion uses, and
 * `mode` decides whether the pillow bends with a carrier or keeps its shape.
 */
#include "companion/cs_pillow.h"

#include "appearance/cs_clothes.h"
#include "avatar/cs_body.h"
#include "companion/cs_chara.h"
#include "companion/kiss_window.h"
#include "platform/core/random.h"
#include "platform/scene/declare.h"
#include "state/cs_main.h"
#include "world/cs_ico_alert.h"

namespace talvik {
namespace {

constexpr int mood_period = 6;   // steps
constexpr int heart_period = 6;  // updates
constexpr float straight = -90;  // degrees of the lower half
constexpr float least_bend = -95;

}  // namespace

TALVIK_COMPONENT(cs_pillow) {
    FIELDS(mode, spot);
}

void cs_pillow::on_create() {
    pbone = self().child("prig/pbone.002");
    hbone = self().child("prig/pbone.001/pbone.003");
    trigger_pillow = self().child("trigger_pillow");
}

// The bones are posed anew only while it is carried, so without this the last bend would stay
// after it is put down. `mode` is left to the caller.
void cs_pillow::f_reset() {
    pbone.set_local_euler({straight, 0, 0});
    hbone.set_local_euler({});
    spot = {};
}

// The same model also turns in an item's preview and lies on shelves. Only one in somebody's hands, or put down from
// them, is the partner.
void cs_pillow::on_step() {
    if (cs_main::player.gfref != girl_slot::pillow || (carried() && !self().is_within(cs_main::obj_player))) return;
    // Counts 5, 4, 3, 2, 1, 0 and wraps to 5, so the mood is updated on one step in six.
    mood_counter = (mood_counter + mood_period - 1) % mood_period;
    if (cs_main::kiss_counter == 1) trigger_pillow.set_active(false);
    kiss_window::count_down(self());
    if (mood_counter == 0 && !kiss_window::scene_sets_mood()) update_mood();
}

void cs_pillow::update_mood() {
    kiss_window::open_if_earned();
    const bool waiting = kiss_window::is_open();
    cs_chara::mood = waiting ? companion_mood::kiss : companion_mood::std;
    // A placed pillow still waits and shows hearts, but its trigger stays off.
    trigger_pillow.set_active(waiting && carried());
    if (waiting) spawn_heart();
}

void cs_pillow::spawn_heart() {
    constexpr float scatter = 0.1f, height = 0.35f;  // m
    ico_spawn_counter = (ico_spawn_counter + 1) % heart_period;
    // A chance comes on one waiting update in six, which is one step in 36, and the draw may still
    // skip it.
    if (ico_spawn_counter != heart_period - 1 || random_int(0, 2) == 0) return;
    const vec3 offset{random_float(-scatter, scatter), height, random_float(-scatter, scatter)};
    cs_ico_alert::show("heart", pbone.position() + offset);
}

void cs_pillow::on_after_animation() {
    const auto carrier = self().get_in_parents<cs_clothes>();
    if (!carried() || !carrier) return;
    // The signed difference turns an angle such as 350 degrees into -10, so the two legs compare
    // correctly.
    const auto lift = [](const body_rig::side& leg) { return delta_angle(0, leg.skirt.front().euler().x); };
    // The higher leg decides: a lift of 30 gives -110, while a lift of 10 gives -90 and is held at
    // -95.
    float bend = std::min(-80 - std::max(lift(carrier->rig().left), lift(carrier->rig().right)), least_bend);

    if (const float lean = cs_body::kiss_angle; lean > 0) {
        const bool standing = cs_body::sit_state == posture::free;
        hbone.set_local_euler({standing ? lean : lean / 1.1f, 0, 0});
        // Added after the limit, so a seated lean of 22 puts the head at 20 and brings -95 up to
        // -62.
        if (!standing) bend += lean * 1.5f;
    }
    pbone.set_local_euler({bend, 0, 0});
}

}  // namespace talvik
