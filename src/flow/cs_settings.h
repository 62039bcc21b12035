#pragma once

#include <string>
#include <string_view>

#include "platform/scene/component.h"

namespace talvik {

// How much of the game's texts a language has, as a player reads it, or nothing for one that has them all: a bare
// "100%" beside the language said nothing to a player.
std::string translation_note(std::string_view language);

// The settings panel. Each button steps its setting to the next value, which takes effect at once; the file is written
// when the panel is left.
class cs_settings : public component {
public:
    void f_update_sett();

    void f_set_movement();
    void f_set_ratio();
    void f_set_shadows();
    void f_set_music();
    void f_set_mouse();
    void f_set_scroll();
    void f_set_sensitivity();
    void f_set_aa();
    void f_set_vsync();
    void f_set_fps();

private:
    // To the next of 0 .. count - 1.
    void step(int& setting, int count = 2);
};

}  // namespace talvik
