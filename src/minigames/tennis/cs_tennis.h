#pragma once

#include <string_view>

#include "platform/scene/component.h"
#include "platform/scene/routine.h"

namespace talvik {

// A tennis match on the court whose net carries it. The court runs along world Z, and the partner plays from the far
// half, at greater Z. Each side scores the time that the ball spends in the other's half, once the first stroke has
// put it in play; the match ends after 90 s of live ball. The net's children are the game's parts (the ball among
// them), shown only while a match runs.
class cs_tennis : public component {
public:
    static constexpr float match_length = 90;  // s of live ball
    static constexpr float tick = 0.1f;        // s; the scores' step
    static constexpr float half_court = 10;    // m from the net to where the ball waits and the partner stands

    // What the end of a match says and changes, from the two scores in seconds.
    struct verdict {
        std::string_view message;
        int intimacy, sports;
        bool names_winner;  // the line names who won
    };
    static verdict f_verdict(float player, float partner, bool likes_sports);

    void f_event_start();
    routine f_action();
    void f_event_end();
    // Ends the match without any effect, finished or broken off. It always frees the interaction point and the event
    // code, so that a partner who has gone missing cannot keep every other event locked.
    void f_clear();

    vec3 ball_start_pos{};  // m, world: on the player's half, where the ball waits for the first stroke
    float timer_match = 0, timer_player = 0, timer_chara = 0;  // s
    object obj_tennis_ball;

private:
    void on_create() override;
    void score_tick();
    void show_parts(bool shown) const;
    void park_ball() const;
};

}  // namespace talvik
