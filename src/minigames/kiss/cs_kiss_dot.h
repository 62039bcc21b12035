#pragma once

#include "platform/scene/component.h"

namespace talvik {

class cs_piano;

// A dot that falls down its lane, toward the button that it is a child of. One that gets past reports to the panel.
// On the piano it is a note, which the partner plays as it reaches the key row, or the player misses below it.
class cs_kiss_dot : public component {
public:
    enum class state { falling, caught, passed };

    void on_create() override;
    void on_frame() override;
    bool within_reach() const;

    state dot_state = state::falling;
    int column = 0;
    int color = 0;    // a `kiss::hue`
    float speed = 1;  // canvas units in a frame
    float pos = 720;  // canvas units above the button

private:
    void fall();
    void fall_as_note(cs_piano& piano);

    float alpha = 0;
};

}  // namespace talvik
