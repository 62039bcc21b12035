#pragma once

#include <string>

#include "platform/physics/listener.h"
#include "platform/scene/component.h"

namespace talvik {

// The 100 m race on the college track. It sits on the interaction point at the start line, which the lecturer's
// sports class switches on; the player runs by pressing the two run buttons in turn, against a clock that starts
// with the start, and the time earns or costs sports points and may raise the day's grade.
class cs_100m : public component {
public:
    // Points of the "sports" skill for a race of `time` seconds: the whole seconds left of 12, within -10..10.
    static int sports_points(float time);

    void f_event_start();
    routine f_action();
    void f_event_end();
    // Ends the race, run or cancelled, without any effect.
    static void f_clear();

    static inline object gui_result;  // the card of the time and what it earned, made when the interface starts

    float counter = 0;  // s, kept at one decimal
    object obj_player;  // the runner, found at the start

private:
    // A runner keeps to her lane: whoever she brushes past on the way does not push her into the next one, where the
    // clubs' hurdles stand.
    void on_step() override;
    // The sports points and the grade, signed, as they were earned.
    routine f_show_result(std::string sports, std::string grade);
};

// The line at the far end of the straight: the race ends when the player's body crosses it.
class cs_100m_finish : public component, public physics_listener {
public:
    void on_trigger_enter(object other) override;
};

// The two run buttons, and their keys "a" and "d", which are theirs only while the race has the screen; at any other
// time the same keys walk.
class cs_run_btns : public component {
public:
    static inline object gui_run;  // the panel, made when the interface starts

    void on_frame() override;
    void f_btn_a();
    void f_btn_d();

    object btn_a, btn_d;  // the buttons' pictures, which flash when pressed

private:
    void press(object picture);
    routine f_btn_reset(object picture);
};

}  // namespace talvik
