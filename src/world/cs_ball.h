#pragma once

#include "platform/scene/component.h"

namespace talvik {

// A ball for a game: it comes to rest instead of creeping along for ever, and one that has left the ground it is
// played on, over a fence or through a gap, is brought back to where it began. It also counts the strokes of a racket
// or a bat, so that a game can tell a stroke from a bounce.
class cs_ball : public component {
public:
    static constexpr float resting_speed = 0.05f;  // m/s; slower than this and it stops dead
    static constexpr float lowest = 5;             // m under where it began: it has fallen out of the world

    void f_struck() { ++strokes; }

    float reach = 40;  // m from where it began that it may roll or fly before it is brought back
    int strokes = 0;   // by a racket or a bat, since the level began

private:
    void on_start() override;
    void on_step() override;
    void bring_back();

    vec3 home{};  // m, world
};

}  // namespace talvik
