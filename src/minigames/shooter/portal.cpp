/*
 * Runs a portal through one game: raised with full hit points, worn down by water balls and magic,
 * then fading out after its prize has dropped. Both kinds of hit go through f_hit, which starts
 * the fall at zero. The arena goes by the hit points, so a fallen portal sends out no more enemies
 * even while it is still fading.
 */
#include "minigames/shooter/cs_wg.h"
#include "platform/audio/audio.h"
#include "platform/physics/rigid_body.h"
#include "platform/render/particle_emitter.h"
#include "platform/scene/declare.h"
#include "platform/scene/spawn.h"
#include "platform/ui/ui.h"

namespace talvik {
namespace {

void play_effects(object below) {
    for (const auto& effect : below.get_all_in_children<particle_emitter>()) effect->play();
}

void loop_effects(object below, bool loop) {
    for (const auto& effect : below.get_all_in_children<particle_emitter>()) {
        effect->loop = loop;
        if (loop) effect->play();
    }
}

}  // namespace

TALVIK_COMPONENT(cs_teleport) {
    FIELDS(hp_max, hp, obj_ico, obj_ico_text, ps_hit, pf_prize);
    OPERATIONS(f_enable, f_disappear, f_hit);
}

void cs_teleport::on_create() {
    reset();
}

void cs_teleport::reset() {
    audio_src = sibling<audio_source>();
    hp = hp_max;
    if (!obj_ico) obj_ico = self().child("obj_ico");
    // Searched for beneath obj_ico, so that one has to be found first.
    if (!obj_ico_text) obj_ico_text = obj_ico.child("obj_ico_text");
    show_hp();
}

void cs_teleport::show_hp() {
    set_text(obj_ico_text, std::to_string(hp));
}

// A portal that fell in the last few seconds of a game is still fading when the next begins: its switching off must
// not come after it has been raised again, or a living portal would vanish and the game could not be won.
void cs_teleport::f_enable() {
    stop_all_routines();
    self().set_active(true);
    reset();
    obj_ico.set_active(true);
    loop_effects(self().child("ps_teleport"), true);
}

void cs_teleport::on_frame() {
    const vec3 middle = self().position() + self().up() * middle_height;
    // However many particles touch in one frame, they cost a single hit point together.
    if (hp > 0 && magic_touches(middle, magic_reach)) f_hit();
}

void cs_teleport::on_trigger_enter(object other) {
    // A fallen portal leaves the ball alone instead of using it up.
    if (hp <= 0 || other.name() != "obj_wball" || other.doomed()) return;
    other.destroy();
    f_hit();
}

void cs_teleport::f_hit() {
    // Keeps a further hit during the fade from dropping a second prize.
    if (hp <= 0) return;
    hp = std::max(0, hp - 1);
    show_hp();
    if (audio_src) audio_src->play();
    play_effects(ps_hit);
    if (hp == 0) f_disappear();
}

void cs_teleport::f_disappear() {
    // The prize hangs beside the portal, not under it, so it stays when the portal is switched
    // off.
    const object prizes = self().parent().child("prizes");
    const object prize = spawn(pf_prize, self().position() + self().up() * prize_rise, self().rotation(), prizes);
    if (const auto body = prize.get<rigid_body>()) {
        body->add_impulse(self().up() * prize_impulse);
        body->add_angular_impulse(self().up() * prize_spin);
    }
    obj_ico.set_active(false);
    // Looping ends without a restart, and the portal stays active for fade_time so that its
    // effects can run out.
    loop_effects(self().child("ps_teleport"), false);
    start(f_disable());
}

routine cs_teleport::f_disable() {
    co_await seconds(fade_time);
    self().set_active(false);
}

}  // namespace talvik
