// What the interface asks of the game's flow, which rests on it: the settings file, whether a save still lists a
// photo, and putting the phone's camera away. The flow fills these in from its own files before the game starts; until
// then, and in tests without it, they do nothing.
#pragma once

namespace talvik {

struct game_flow_calls {
    void (*load_settings)() = nullptr;
    void (*save_settings)() = nullptr;
    void (*phone_camera_off)() = nullptr;
    bool (*photo_in_a_save)(int number) = nullptr;
};

inline game_flow_calls game_flow;

inline void load_settings() {
    if (game_flow.load_settings) game_flow.load_settings();
}

inline void save_settings() {
    if (game_flow.save_settings) game_flow.save_settings();
}

inline void phone_camera_off() {
    if (game_flow.phone_camera_off) game_flow.phone_camera_off();
}

// A photo that a save slot lists must stay on disk, whatever the running game does with it.
inline bool photo_in_a_save(int number) {
    return game_flow.photo_in_a_save && game_flow.photo_in_a_save(number);
}

}  // namespace talvik
