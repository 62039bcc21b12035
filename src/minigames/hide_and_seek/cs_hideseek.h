#pragma once

#include "platform/scene/component.h"
#include "platform/scene/routine.h"

namespace talvik {

// Hide and seek, on its point "trigger_hs": the player covers her eyes and counts while the partner, the companion or
// the pillow, hides at one of the point's hiding spots ("trigger_cspot1" to "trigger_cspot5"); then she has a minute
// and a half to find her. Finding her is using her: the companion's head marker and the pillow's pick-up point stand
// for the game while it runs. The return spot "trigger_cspot" is where the partner comes back to when time runs out.
class cs_hideseek : public component {
public:
    static constexpr int count_from = 10;     // the count before the search, shown from 10 down to 1
    static constexpr int search_time = 90;    // s, shown from 89 down to 1
    static constexpr int found_intimacy = 5;  // points
    static constexpr int lost_intimacy = -1;  // points, for a time-out or giving up

    // The hiding spot for a draw `k` in 1..n-1, n being 2 and the number of spots from the second on: the second to
    // the fifth for 2..5, else the first. A missing one is the first, too.
    object hiding_spot(int draw) const;
    int spots_drawn_from() const;

    void f_event_start();
    routine f_action();
    void f_hideseek_win();
    // Time out, or the game given up.
    void f_hideseek_fail();

    int hs_counter = 0;  // what the event panel shows
    object obj_player;
    object obj_chara;  // she, when she is the partner
    int hs_step = 0;   // 0 the player counts, 1 she searches

private:
    void hide_pillow(object spot);
    void hide_companion(object spot);
    // Whatever became of the partner, the game ends and its point is offered again.
    void end_game();
    void show_count();
    void face_the_hiding_places() const;
};

}  // namespace talvik
