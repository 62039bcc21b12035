#pragma once

#include "platform/render/drawing/draw_list.h"

namespace talvik {

// `depth` lays down only the depth of veiled solids, so that their colour pass shows each one's nearest surface alone.
enum class surface_pass { color, outline, caster, depth };

// The stencil of a picture: where the camera's subject is drawn, which no veil covers, and what the veils use there.
// A veiled draw's stencil is set by the one who draws it; every other draw's by the draw itself.
inline constexpr int subject_mark = 0x80;

// What the light of a picture asks of its shaders.
struct surface_lighting {
    bool shadows = false;
    int lamps = 0;  // places for them, used or not, since each count is a shader of its own
    // Instead of its colour, each fragment adds 1 to red and the number of texture samples that it takes to green.
    bool counting = false;
    bool every_fragment = false;  // counts also what the depth test would hide
};

// Whether the shader programs for refinements that a draw lacks (soft shadows, the shadows of what moves, lamps and
// wind) wait for their share of the time, or are made at once. Until one is made, its draws go without it. Returns
// what was.
bool pace_program_making(bool paced);

// Gives back the programs that the level has not drawn with, once it has rehearsed all that it draws: those that the
// level before it drew with are otherwise kept until it is left in turn, some megabytes in software GL.
void forget_programs_of_earlier_levels();

// Whether the program that would draw it in that pass has been made.
bool program_made(const draw_key& key, surface_pass pass, surface_lighting lighting);

// Into the bound target, with the bound view uniforms.
void draw_surfaces(const draw_list& list, std::span<const draw_call> calls, surface_pass pass,
                   surface_lighting lighting = {});

}  // namespace talvik
