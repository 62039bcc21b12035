#pragma once

#include <string_view>

#include "platform/core/json.h"

namespace talvik::play {

// What a script may ask about: all that the game's own queries read (platform/scene/query.h), and these, which only
// scripts need:
//
//     state_hash                  the digest that --stats prints, as text
//     frame_count, step_count     frames and physics steps since the start
//     count(NAME), tagged(TAG)    how many active objects have that name, or that tag
//     was(QUERY)                  what `remember QUERY` noted
//     fog                         {"color", "density", "start", "end"}, as the renderer draws it now
//     @PATH.morph[N]              the weight, 0..100, of a morph of the mesh on that object
//     @PATH.animation[N]          {"state", "tag", "time", "fading"} of a layer of the animator on or below it
//     overlap(PATH,PATH)          the most, in m, that two bodies have stood inside one another at the end of a
//                                 frame since the script first asked it of them
//
// A step of a path may follow any of them: `fog.start`, `@obj_chara.animation[0].time`. All throw `data_error`.
json look_up(std::string_view query);

// At the end of every frame, for `overlap(PATH,PATH)`.
void note_overlaps();

// For `was(QUERY)` and `recall`.
void remember(std::string_view query);
const json& remembered(std::string_view query);

}  // namespace talvik::play
