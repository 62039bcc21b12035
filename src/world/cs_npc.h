#pragma once

#include <string>
#include <string_view>

#include "avatar/character/character.h"
#include "platform/core/codec.h"
#include "platform/physics/listener.h"
#include "state/records.h"

namespace talvik {

// How a townsperson spends the day: `teacher0` stands with folded arms, `sit` is on a bench, and `desk`, `deck` and
// `swimring` are on those. `disable` leaves her just as she was put.
enum class npc_behavior { disable, stand, teacher0, sit, desk, deck, swimring };
TALVIK_ENUM(npc_behavior, disable, stand, teacher0, sit, desk, deck, swimring);

// What she is about meanwhile: in a talk, or a sleeper's dozing and waking in turn.
enum class npc_sub_behavior { wait, npctalk, sleep, sleepy };
TALVIK_ENUM(npc_sub_behavior, wait, npctalk, sleep, sleepy);

// Somebody who lives in a level: a townsperson, or with a `cs_ref` one of the named students. She keeps her place,
// looks about, snacks or dozes, and answers the player. Whoever makes one sets her fields before activating her.
class cs_npc : public character, public physics_listener {
public:
    static inline object npc_spot;  // the head marker of whoever speaks the next line

    // ---- Her place, and meeting the player: cs_npc.cpp

    void on_create() override;
    void on_contact(const contact& touch) override;
    void f_initialize();
    void f_fix_height();
    // A talk begins, and ends. In between she may turn on the spot.
    void f_npc_disable();
    routine f_npc_restore();
    // She has agreed to come along, and the companion's body takes her place.
    void f_npc_chara();
    void f_hit();

    // ---- Looking about, eating and dozing: npc_idling.cpp

    void on_step() override;
    void on_after_animation() override;
    // "sleep" or "free".
    void f_idle_begin(std::string_view dir);
    void f_idle_stop();

    npc_behavior behavior = npc_behavior::disable;
    npc_sub_behavior sub_behavior = npc_sub_behavior::wait;
    std::string npc_name = "noname";
    outfit_array clothes_array{"11008", "10007", "0", "72006", "80001", "60002", "0", "0", "90009", "0", "0", "0"};
    float sight_dist = 5;  // m within which she looks at the player
    posture sit_state = posture::free;

private:
    posture& pose() override { return sit_state; }
    void adopt(const gstats& record);
    void take_place();
    void rest_face(std::string_view expression);

    bool drowsy() const { return sit_state == posture::on_deck_chair || sub_behavior == npc_sub_behavior::sleep; }
    routine f_check_player();
    void snack();
    void wake_up();
    void doze_off();
    void turn_to_player();

    npc_sub_behavior sub_behavior_rem = npc_sub_behavior::wait;  // what a talk interrupted
};

}  // namespace talvik
