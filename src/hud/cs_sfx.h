#pragma once

#include <string>
#include <string_view>

#include "platform/scene/component.h"

namespace talvik {

class audio_source;

// Interface sounds and event music. A sound that has a place in the world is played by its owner, on a source of its
// own, as "sfx/sfx_door" and so on. Every operation does nothing while there is no service.
class cs_sfx : public component {
public:
    static inline object gui_sfx_ref;

    // "sfx_click"
    static void f_gui_sfx(std::string_view id);
    // "bgm_kiss". Stops the level's music; nothing when music is switched off.
    static void f_gui_bgm(std::string_view id);
    static void f_bgm_stop();
    static void f_bgm_pitch(float pitch);
    static void f_bgm_volume(float volume);
    // Lets the level's music play again, if it is wanted.
    static void f_resume_bgm();

    void on_enable() override;

    ref<audio_source> sfx_src;
    ref<audio_source> bgm_src;
};

}  // namespace talvik
