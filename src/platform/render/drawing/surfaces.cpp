#include "platform/render/drawing/surfaces.h"

#include <chrono>

#include "platform/render/device/commands.h"
#include "platform/render/device/program.h"
#include "platform/render/drawing/noise.h"
#include "platform/render/drawing/surface_shaders.h"
#include "platform/render/drawing/view_uniforms.h"
#include "platform/render/texture_data.h"
#include "platform/scene/loop.h"
#include "platform/storage/assets.h"

namespace talvik {
namespace {

struct surface_program {
    surface_program(std::string_view prelude, int level)
        : shader{prelude, surface_vertex_shader, surface_fragment_shader}, last_level{level} {}

    gl::program shader;
    int last_level;  // in `levels_left`, when it last drew
};

std::unordered_map<uint64_t, surface_program> programs;
int levels_left = 0;

// A program costs software GL about a megabyte, and a level draws with fewer than half of those that a day in town
// needs. One that drew nothing in the level just left is made again, from the kept binary, when next wanted.
const loop_hook forgetting_programs{
    phase::level_unloaded, [] {
        ++levels_left;
        std::erase_if(programs, [](const auto& each) { return each.second.last_level < levels_left - 1; });
    }};

// A small picture of one opaque colour samples as that colour everywhere, so a surface with no other layer takes it
// in its tint and each of its fragments is spared a sample: the plain white of many garments is one.
constexpr int largest_plain = 16;  // pixels, such as a 3 x 4 stand-in; larger pictures are not read to find out

bool is_plain(const texture& picture) {
    texture_data& data = *picture.data();
    if (data.plain < 0) {
        data.plain = 0;
        const ivec2 size = picture.size();
        if (data.name.empty() || size.x * size.y > largest_plain) return false;
        const asset<image> decoded = decode_asset<image>(data.shown);
        if (!decoded || decoded->pixels.empty()) return false;
        const pixel first = decoded->pixels.front();
        if (first.a != 255 || std::ranges::any_of(decoded->pixels, [&](pixel each) { return each != first; })) {
            return false;
        }
        data.plain = 1;
        data.plain_colour = vec3{first.r, first.g, first.b} / 255.0f;
    }
    return data.plain == 1;
}

bool main_is_tint(const material& surface) {
    return surface.main.picture && !surface.second.picture && !surface.third.picture &&
           surface.shader != shading::water && is_plain(surface.main.picture);
}

int layer_count(const material& surface) {
    if (surface.shader == shading::water) return surface.main.picture ? 1 : 0;
    if (main_is_tint(surface)) return 0;
    return surface.third.picture ? 3 : surface.second.picture ? 2 : surface.main.picture ? 1 : 0;
}

// What only lays down depth reads its pictures only to cut out, whose opacity may come from any layer. Without them,
// one program serves all its kinds, and the shadows of far buildings upload no pictures that the camera never shows.
int layers_read(const material& surface, surface_pass pass) {
    const bool casts = pass == surface_pass::caster || pass == surface_pass::depth;
    return casts && surface.blend != blending::cutout ? 0 : layer_count(surface);
}

using switch_list = std::array<std::pair<const char*, int>, 12>;

switch_list switches_for(const draw_key& key, surface_pass pass, surface_lighting lighting) {
    const material& surface = *key.surface;
    const bool shaded = pass == surface_pass::color && surface.shader != shading::unlit;
    const bool toon = shaded && surface.shader == shading::toon;
    const int shadow_samples = !gl::device().software ? 4 : key.soft_shadows ? 2 : 1;
    return {{
        {"LAYERS", layers_read(surface, pass)},
        {"TOON", toon},
        {"WATER", shaded && !toon},
        {"OUTLINE", pass == surface_pass::outline},
        {"CASTER", pass == surface_pass::caster || pass == surface_pass::depth},
        {"CHARACTER", toon && key.character},
        {"SHADOWS", shaded && lighting.shadows ? shadow_samples : 0},
        {"MOVING_SHADOWS", shaded && lighting.shadows && key.moving_shadows},
        {"LAMPS", toon && key.lamps > 0 ? lighting.lamps : 0},
        {"CUTOUT", surface.blend == blending::cutout},
        {"BLENDED", surface.see_through()},
        {"COUNTING", lighting.counting},
    }};
}

// Soft shadows, the shadows of what moves and lamps only refine a picture, which can do without them for a moment.
switch_list without_refinements(switch_list all) {
    for (auto& [name, value] : all) {
        const std::string_view which = name;
        if (which == "SHADOWS") value = std::min(value, 1);
        if (which == "MOVING_SHADOWS" || which == "LAMPS") value = 0;
    }
    return all;
}

int switch_value(const switch_list& switches, std::string_view name) {
    return std::ranges::find(switches, name, [](const auto& each) { return std::string_view{each.first}; })->second;
}

// What the fragment shader reads from pictures, as the switches choose it.
int texture_samples(const switch_list& switches) {
    const int shadows = switch_value(switches, "SHADOWS");
    const int moving = !switch_value(switches, "MOVING_SHADOWS") ? 0 : shadows < 4 ? 1 : 2;
    return switch_value(switches, "LAYERS") + shadows + moving + 2 * switch_value(switches, "WATER");
}

// A count needs only what decides which fragments are written: where the vertices go, and what cuts out. Every other
// switch would make a twin of each program for nothing, some half a megabyte each; the samples come as a uniform.
switch_list for_counting(switch_list all) {
    const bool cuts_out = switch_value(all, "CUTOUT") != 0;
    for (auto& [name, value] : all) {
        const std::string_view which = name;
        const bool decides =
            which == "OUTLINE" || which == "CUTOUT" || which == "COUNTING" || (which == "LAYERS" && cuts_out);
        if (!decides) value = 0;
    }
    return all;
}

uint64_t number_of(const switch_list& switches) {
    uint64_t number = 0;
    for (const auto& [name, value] : switches) number = number << 4 | value;
    return number;
}

// Making a program and its first variants takes software GL up to a tenth of a second when the driver's cache is
// empty. A draw's program is made at once if the draw cannot do without it; a refined one only in its share of the
// time, so that a first launch shows its title at once and a kind of surface seen for the first time stops nothing.
constexpr float refining_share = 0.25f;
constexpr float most_saved_up = 50;  // ms of making

struct program_making {
    bool paced = false;
    float allowance = 0;  // ms; spent by making, earned as time passes
    std::chrono::steady_clock::time_point last;
};

program_making making;

float milliseconds_since(std::chrono::steady_clock::time_point then) {
    return std::chrono::duration<float, std::milli>(std::chrono::steady_clock::now() - then).count();
}

struct chosen_program {
    gl::program& shader;
    bool is_new;
};

chosen_program program_for(const draw_key& key, surface_pass pass, surface_lighting lighting) {
    const switch_list all = switches_for(key, pass, lighting);
    const switch_list wanted = lighting.counting ? for_counting(all) : all;
    const switch_list plain = without_refinements(wanted);
    const bool in_time = !making.paced || making.allowance > 0;
    const switch_list& chosen = in_time || programs.contains(number_of(wanted)) ? wanted : plain;
    if (const auto known = programs.find(number_of(chosen)); known != programs.end()) {
        known->second.last_level = levels_left;
        return {known->second.shader, false};
    }
    std::string prelude{view_block};
    for (const auto& [name, value] : chosen) prelude += fmt::format("#define {} {}\n", name, value);
    ++gl::figures.programs_made;
    return {programs.try_emplace(number_of(chosen), prelude, levels_left).first->second.shader, true};
}

void bind_vertices(unsigned buffer) {
    glBindBuffer(GL_ARRAY_BUFFER, buffer);
    gl::point_attribute(gl::attribute::position, 3, sizeof(mesh_vertex), offsetof(mesh_vertex, position));
    gl::point_attribute(gl::attribute::uv, 2, sizeof(mesh_vertex), offsetof(mesh_vertex, uv));
    gl::point_attribute(gl::attribute::tint, 4, sizeof(mesh_vertex), offsetof(mesh_vertex, tint));
    gl::point_attribute(gl::attribute::normal, 4, sizeof(mesh_vertex), offsetof(mesh_vertex, normal));
}

void bind_material(gl::program& shader, const material& surface, surface_pass pass, bool distant) {
    struct slot {
        material_layer material::* layer;
        gl::texture_unit unit;
        const char* tint;
        const char* placing;
    };
    static constexpr slot slots[] = {{&material::main, gl::texture_unit::main, "main_tint", "main_placing"},
                                     {&material::second, gl::texture_unit::second, "second_tint", "second_placing"},
                                     {&material::third, gl::texture_unit::third, "third_tint", "third_placing"}};
    const int layers = layers_read(surface, pass);
    for (int index = 0; index < std::max(layers, 1); ++index) {
        const material_layer& layer = surface.*slots[index].layer;
        const bool absent = index > 0 && !layer.picture;
        const vec3 picture_colour = index == 0 && main_is_tint(surface) ? layer.picture.data()->plain_colour : vec3{1};
        shader.set(slots[index].tint, vec4{layer.tint.rgb() * layer.gain * picture_colour, absent ? 0 : layer.tint.a});
        if (layers == 0) break;
        shader.set(slots[index].placing, vec4{layer.tiling, layer.offset.x, -layer.offset.y});
        gl::bind_texture(slots[index].unit, layer.picture, gl::wrap::repeat, distant ? middling_picture : never_halved);
    }
    if (surface.shader == shading::water) gl::bind_texture(gl::texture_unit::second, smooth_noise(), gl::wrap::repeat);
    // Light passes through leaves, so both their faces take the same.
    const bool own_back = surface.two_sided && surface.wind == 0 && pass == surface_pass::color;
    shader.set("back_side", vec4{own_back ? -1.0f : 1.0f});
    // Shadows stay still, as the far map keeps what it drew.
    const float sway = pass == surface_pass::caster ? 0 : surface.wind;
    shader.set("traits", vec4{surface.outline, surface.emission, sway, surface.blend != blending::add});
}

void set_state(const draw_key& key, surface_pass pass) {
    const bool shown = pass == surface_pass::color || pass == surface_pass::depth;
    const bool both_faces = pass == surface_pass::caster || (shown && key.surface->two_sided);
    gl::set_enabled(GL_CULL_FACE, !both_faces);
    glCullFace(pass == surface_pass::outline ? GL_FRONT : GL_BACK);
    glFrontFace(key.mirrored ? GL_CCW : GL_CW);
    const bool veiled = key.faded && pass == surface_pass::color;
    gl::set_enabled(GL_BLEND, key.surface->see_through() || veiled);
    glDepthMask(!key.surface->see_through() && !veiled);
    // She marks her pixels in the stencil, and a veil leaves them alone: one who passes between the lens and her, laid
    // over her, read as walking through her.
    if (key.subject && !key.surface->see_through() && (pass == surface_pass::color || pass == surface_pass::outline)) {
        glEnable(GL_STENCIL_TEST);
        glStencilMask(subject_mark);
        glStencilFunc(GL_ALWAYS, subject_mark, subject_mark);
        glStencilOp(GL_KEEP, GL_KEEP, GL_REPLACE);
    } else if (!key.faded) {
        glDisable(GL_STENCIL_TEST);
    }
}

}  // namespace

void draw_surfaces(const draw_list& list, std::span<const draw_call> calls, surface_pass pass,
                   surface_lighting lighting) {
    list.bind_indices();
    gl::set_enabled(GL_DEPTH_TEST, !lighting.every_fragment);
    for (const draw_call& call : calls) {
        const auto started = std::chrono::steady_clock::now();
        const auto [shader, is_new] = program_for(call.key, pass, lighting);
        shader.use();
        bind_material(shader, *call.key.surface, pass, call.key.distant);
        shader.set("to_world", call.key.matrix ? *call.key.matrix : mat4{1});
        // One program serves any count of lamps, as a program for each would be made while walking.
        shader.set("lamps_reaching", vec4{static_cast<float>(call.key.lamps)});
        if (lighting.counting) {
            shader.set("samples_taken",
                       vec4{static_cast<float>(texture_samples(switches_for(call.key, pass, lighting)))});
        }
        bind_vertices(call.key.vertices);
        set_state(call.key, pass);
        if (lighting.counting) glEnable(GL_BLEND);
        gl::draw_indexed(call.first_index, call.index_count);
        // The driver builds a program's variants when it first draws with them.
        if (is_new && making.paced) making.allowance -= milliseconds_since(started);
    }
    glDisable(GL_STENCIL_TEST);
}

void forget_programs_of_earlier_levels() {
    std::erase_if(programs, [](const auto& each) { return each.second.last_level < levels_left; });
}

bool program_made(const draw_key& key, surface_pass pass, surface_lighting lighting) {
    return programs.contains(number_of(switches_for(key, pass, lighting)));
}

bool pace_program_making(bool paced) {
    const auto now = std::chrono::steady_clock::now();
    if (paced && making.paced) {
        making.allowance = std::min(making.allowance + refining_share * milliseconds_since(making.last), most_saved_up);
    }
    making.last = now;
    return std::exchange(making.paced, paced);
}

}  // namespace talvik
