#pragma once

#include "platform/render/texture.h"
#include "platform/scene/component.h"
#include "platform/scene/routine.h"
#include "platform/storage/image.h"

namespace talvik {

class cs_flappy_char;

// The little game on the companion's computer, which plays itself while she sits at the desk: a round flier sinks,
// hops when it gets low, and must pass the gaps between bamboo stalks that scroll in from the right. A copy marked
// `phone` runs on anywhere, silently. The game is drawn pixel by pixel into a small picture, so that nothing of it
// shows outside the screen it is on. Positions are in the game's units, y up.
class cs_flappy_game : public component {
public:
    static constexpr float column_half_width = 20;
    static constexpr float gap_half_height = 55;
    static constexpr float ground_top = -80;
    static constexpr float flier_radius = 12;

    void f_initialize();
    void f_game_start();
    void f_game_action();
    void f_game_over();
    void f_game_score();
    routine f_autoplay();

    bool gameactive = false;
    bool gameover = true;
    float scroll_speed = 2;  // times the base speeds below
    int score = 0;
    object game_over;   // shown over a finished round
    object text_score;  // "Score: 3"
    object character;   // carries cs_flappy_char
    vec2 ground1{0, 0}, ground2{640, 0};
    vec2 clouds1{-100, 130}, clouds2{220, 110};
    // Each pair of stalks is the middle of its gap; its gate scores once a pass.
    vec2 col_row1{240, 0}, col_row2{580, 0};
    bool gate1 = true, gate2 = true;
    bool phone = false;

private:
    void on_enable() override;
    void on_frame() override;
    void scroll(float seconds);
    void meet_columns();
    bool seen() const;
    void draw();
    void show_score();

    image screen_;
    texture shown_;
};

// The flier: its height follows a downward pull and whatever is left of its last hop.
class cs_flappy_char : public component {
public:
    static constexpr float hop = 25;
    static constexpr float lowest = -61.5f, highest = 78;

    void f_action() { jump = hop; }
    // One frame of flight.
    void fly(float seconds);

    object pf_game;
    float velocity = 0;  // its height
    float gravity = -7;
    float jump = 0;  // what is left of the hop

private:
    void on_frame() override;
};

}  // namespace talvik
