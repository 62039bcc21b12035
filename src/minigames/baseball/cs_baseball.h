#pragma once

#include "platform/scene/component.h"
#include "platform/scene/routine.h"

namespace talvik {

// Batting practice on the diamond whose home plate carries it: ten pitches from 25 m, thrown by the companion or, when
// the hug pillow is the partner, by a pitching machine beside it. A pitch is a hit when the bat strikes it within its
// window, else a strike; the tenth pitch's outcome ends the game.
class cs_baseball : public component {
public:
    static constexpr int pitches = 10;
    static constexpr int window_steps = 300;     // physics steps that a pitch may be hit in: 6 s, the machine's cycle
    static constexpr int good_hits = 8;          // of the ten, for her to call it a good game
    static constexpr float pitch_distance = 25;  // m from home plate to where the partner stands

    void f_event_start();
    // A pitch has left the hand or the machine. A pitch still open is a strike: it had its chance.
    void f_ball();
    // The bat struck the ball. Only the first stroke at a pitch counts.
    void f_hit();
    // The window ran out.
    void f_miss();
    void f_event_end();
    // Ends the game without any effect, finished or broken off. It always frees the interaction point and the event
    // code, so that a partner who has gone missing cannot keep every other event locked.
    void f_clear();
    routine f_pitch_machine();

    object fence_block;    // keeps batted balls in the field while the game runs
    object pitch_machine;  // with its sound; out only for the pillow
    object obj_ball;
    int balls_miss = 0, balls_hit = 0, balls_total = 0;
    object obj_chara;          // the companion who pitches, or none
    int baseball_counter = 0;  // steps left of the open pitch's window; 0 when none is open

private:
    void on_step() override;
    void notice_pitch_and_stroke();
    void strike();
    bool finished();
    void hand_new_ball() const;

    bool ball_was_out = false;  // the ball was showing at the last step
    int strokes_seen = 0;       // of the ball, at the last step
};

}  // namespace talvik
