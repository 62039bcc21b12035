#include "platform/render/drawing/camera_pass.h"

#include <chrono>
#include <set>

#include "platform/render/device/commands.h"
#include "platform/render/drawing/batches.h"
#include "platform/render/drawing/shadows.h"
#include "platform/render/drawing/sky_dome.h"
#include "platform/render/drawing/surfaces.h"
#include "platform/render/lights.h"

namespace talvik {
namespace {

// A camera that leaves out the default layer shows something apart from the world, such as a portrait.
daylight light_for(const view& seen) {
    const bool shows_world = seen.eye.clear != backdrop::overlay && (seen.eye.layer_mask & 1) != 0;
    return shows_world ? scene_daylight() : studio_light(seen.rotation);
}

void clear_area(const view& seen) {
    glViewport(seen.area.x, seen.area.y, seen.area.z, seen.area.w);
    glScissor(seen.area.x, seen.area.y, seen.area.z, seen.area.w);
    glEnable(GL_SCISSOR_TEST);
    glDepthMask(true);
    glStencilMask(0xff);
    const color back = seen.eye.background;
    glClearColor(back.r * back.a, back.g * back.a, back.b * back.a, back.a);
    glClear(GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT |
            (seen.eye.clear == backdrop::overlay ? 0 : GL_COLOR_BUFFER_BIT));
}

// Meshes and batches together, from far to near. Water comes first, as ripples and splashes lie on it.
void draw_see_through(const draw_list& list, std::vector<draw_call> calls, const view& seen, const daylight& light,
                      surface_lighting lighting) {
    for (draw_call& call : calls) {
        if (call.key.surface->shader == shading::water) call.distance = INFINITY;
    }
    std::ranges::stable_sort(calls, std::greater{}, &draw_call::distance);
    std::vector<overlay_batch> batches =
        world_batches({seen.position, seen.rotation, seen.eye.layer_mask, glm::min(light.shade + light.sun, 1.0f)});
    const auto away = [&](const overlay_batch& batch) {
        return batch.on_top ? -1 : distance(batch.anchor, seen.position);
    };
    std::ranges::stable_sort(batches, std::greater{}, away);

    auto undrawn = batches.begin();
    for (const draw_call& call : calls) {
        const auto nearer =
            std::find_if(undrawn, batches.end(), [&](auto& batch) { return away(batch) <= call.distance; });
        draw_batches({std::exchange(undrawn, nearer), nearer}, seen.to_clip, true);
        draw_surfaces(list, {&call, 1}, surface_pass::color, lighting);
    }
    draw_batches({undrawn, batches.end()}, seen.to_clip, true);
}

// Veiled solids come last, over all that they let through: their depth first, then their colour where it is nearest,
// and never over the camera's subject. The body of a veil lets most of what is behind it through and its rim little,
// so that it reads as a ghost of the thing: even out to its edges, it read as a pane of tinted glass. The rim is told
// by the stencil: it counts how many of four copies of the veils, shifted by the rim's width up, down and to either
// side, cover each pixel of them, and one that they do not all cover lies within that width of an edge.
void draw_veiled(const draw_list& list, std::span<const draw_call> calls, const view& seen, surface_lighting lighting) {
    if (calls.empty()) return;
    constexpr int veil_mark = 0x40, counted = 0x07, covered = veil_mark | 4;
    const int rim = std::max(1, static_cast<int>(std::lround(seen.area.w / 240.0)));  // pixels
    glEnable(GL_STENCIL_TEST);
    glColorMask(false, false, false, false);
    glStencilMask(veil_mark);
    glStencilFunc(GL_NOTEQUAL, subject_mark | veil_mark, subject_mark);
    glStencilOp(GL_KEEP, GL_KEEP, GL_REPLACE);
    draw_surfaces(list, calls, surface_pass::depth);
    // Each copy counts only what all before it covered, so that a copy that covers a pixel twice counts it once. The
    // picture's own edge is no edge of the thing.
    glStencilMask(counted);
    glStencilOp(GL_KEEP, GL_KEEP, GL_INCR);
    const glm::ivec4 area = seen.area;
    constexpr std::array<ivec2, 4> shifts{{{1, 0}, {-1, 0}, {0, 1}, {0, -1}}};
    surface_lighting everywhere = lighting;
    everywhere.every_fragment = true;
    for (int copy = 0; copy < 4; ++copy) {
        glEnable(GL_STENCIL_TEST);
        glStencilFunc(GL_EQUAL, veil_mark | copy, veil_mark | counted);
        const ivec2 by = shifts[copy] * rim;
        glViewport(area.x + by.x, area.y + by.y, area.z, area.w);
        draw_surfaces(list, calls, surface_pass::depth, everywhere);
    }
    glViewport(area.x, area.y, area.z, area.w);
    glClearStencil(4);
    for (const glm::ivec4 strip :
         {glm::ivec4{area.x, area.y, rim, area.w}, glm::ivec4{area.x + area.z - rim, area.y, rim, area.w},
          glm::ivec4{area.x, area.y, area.z, rim}, glm::ivec4{area.x, area.y + area.w - rim, area.z, rim}}) {
        glScissor(strip.x, strip.y, strip.z, strip.w);
        glClear(GL_STENCIL_BUFFER_BIT);
    }
    glScissor(area.x, area.y, area.z, area.w);
    glClearStencil(0);
    glColorMask(true, true, true, true);
    glStencilMask(0);
    glStencilOp(GL_KEEP, GL_KEEP, GL_KEEP);
    // Mixed evenly with what lies behind, so that the room shows through it and the thing still reads; by a constant
    // opacity rather than a shader of its own, so that what is faded for the first time compiles nothing.
    constexpr float body = 0.2f, edge = 0.85f;
    glBlendFunc(GL_CONSTANT_ALPHA, GL_ONE_MINUS_CONSTANT_ALPHA);
    for (const auto& [opacity, test] : {std::pair{body, GL_EQUAL}, std::pair{edge, GL_GREATER}}) {
        glEnable(GL_STENCIL_TEST);
        glStencilFunc(test, covered, subject_mark | veil_mark | counted);
        glBlendColor(0, 0, 0, opacity);
        draw_surfaces(list, calls, surface_pass::color, lighting);
    }
    glStencilMask(0xff);
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
}

// Shaders are compiled and pictures uploaded when first drawn, which is better done behind the loading screen and in
// the level's first second than when the player walks up to a thing. Until the driver has cached the shaders that is
// slow, and what does not fit in the time waits until it is needed. The first world that the game shows, its title, is
// not rehearsed: there is no loading screen yet, and the player waits for it. (The level that boots the game holds no
// meshes.)
struct rehearsal {
    std::set<draw_key> done;  // compared, never followed: a thing may have gone since
    std::chrono::steady_clock::time_point began;
    bool going = false;
};

constexpr std::chrono::milliseconds rehearsal_lasts{1000};
constexpr std::chrono::milliseconds first_rehearsal{250};  // behind the loading screen
constexpr std::chrono::milliseconds later_rehearsal{12};   // of each picture after it

void rehearse(const draw_list& list, std::span<const draw_call> calls, surface_lighting lighting, rehearsal& state,
              std::chrono::milliseconds allowed) {
    const auto deadline = rehearsal_clock() + allowed;
    const bool paced = pace_program_making(false);  // nobody waits for a loading screen
    for (const draw_call& call : calls) {
        if (!rehearsing_whole_levels && rehearsal_clock() > deadline) break;
        state.done.insert(call.key);
        // A refinement is rehearsed once for each program, not for every material that may come to need it.
        if (call.key.soft_shadows && program_made(call.key, surface_pass::color, lighting)) continue;
        draw_surfaces(list, {&call, 1}, surface_pass::color, lighting);
        if (call.key.surface->outline > 0) draw_surfaces(list, {&call, 1}, surface_pass::outline);
    }
    pace_program_making(paced);
}

// Draws the camera's surfaces again, each fragment adding to a count, and books what they add up to: once as the
// picture shades them; once with the solids' depth laid down first, which shades each pixel's nearest solid alone, as
// the best order of the solids would, so that the first count tells how much any order could still save; and then
// with the depth test off, for all that is rasterised, one kind of thing at a time to find what lies hidden behind
// others.
// The canvas's depth serves the counts, as each view clears its own before it draws: a depth of the screen's size
// otherwise stays with the game for the counts alone.
void count_fragments(const draw_list& list, const camera_draws& draws, const view& seen, surface_lighting lighting,
                     const gl::target& canvas) {
    static gl::target counts;
    const ivec2 size{seen.area.z, seen.area.w};
    counts.require({.size = size, .has_depth = false});
    if (!counts.borrow_depth(canvas)) counts.require({.size = size});
    counts.bind();
    glBlendFunc(GL_ONE, GL_ONE);
    lighting.counting = true;
    const bool paced = pace_program_making(false);
    std::vector<glm::u8vec4> counted(static_cast<size_t>(seen.area.z) * seen.area.w);
    std::vector<draw_call> solid, outlined, see_through, faded;
    const auto count = [&](const camera_draws& drawn, auto&& add, bool depth_first = false) {
        glClearColor(0, 0, 0, 0);
        glDepthMask(true);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        if (depth_first) {
            glColorMask(false, false, false, false);
            draw_surfaces(list, drawn.solid, surface_pass::color, lighting);
            glColorMask(true, true, true, true);
        }
        draw_surfaces(list, drawn.solid, surface_pass::color, lighting);
        draw_surfaces(list, drawn.outlined, surface_pass::outline, lighting);
        draw_surfaces(list, drawn.see_through, surface_pass::color, lighting);
        draw_surfaces(list, drawn.faded, surface_pass::depth, lighting);
        draw_surfaces(list, drawn.faded, surface_pass::color, lighting);
        glReadPixels(0, 0, seen.area.z, seen.area.w, GL_RGBA, GL_UNSIGNED_BYTE, counted.data());
        for (const glm::u8vec4 each : counted) add(each);
    };
    count(draws, [](glm::u8vec4 each) {
        gl::figures.fragments += each.r;
        gl::figures.texture_samples += each.g;
    });
    count(draws, [](glm::u8vec4 each) { gl::figures.fragments_at_best += each.r; }, true);
    lighting.every_fragment = true;
    for (size_t kind = 0; kind < static_cast<size_t>(drawn_kind::count); ++kind) {
        const auto of_kind = [&](const std::vector<draw_call>& calls) {
            std::vector<draw_call> kept;
            std::ranges::copy_if(calls, std::back_inserter(kept),
                                 [&](const draw_call& call) { return static_cast<size_t>(call.kind) == kind; });
            return kept;
        };
        camera_draws alike;
        alike.solid = of_kind(draws.solid);
        alike.outlined = of_kind(draws.outlined);
        alike.see_through = of_kind(draws.see_through);
        alike.faded = of_kind(draws.faded);
        count(alike, [&](glm::u8vec4 each) {
            gl::figures.rasterised += each.r;
            gl::figures.rasterised_of[kind] += each.r;
        });
    }
    glEnable(GL_DEPTH_TEST);
    pace_program_making(paced);
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
}

}  // namespace

void draw_view(const scenery& scene, const view& seen, const gl::target& canvas,
               const std::function<void()>& surveyed) {
    static draw_list list;
    static sun_shadows shadows;
    const daylight light = light_for(seen);
    view_uniforms uniforms = uniforms_for(seen, light);
    const surface_lighting lighting{.shadows = light.shadows, .lamps = lamps_drawn()};

    list.begin(scene);
    light_reach reach{.lamps = lamp_boxes(uniforms)};
    if (light.shadows) reach.moving_shadows = shadows.choose_casters(scene, seen, light.to_sun);
    camera_draws draws = list.add_visible(seen, reach);
    if (light.shadows) shadows.plan(seen, light.to_sun, list);
    static bool shown_world = false;
    static rehearsal rehearsing;
    const auto now = rehearsal_clock();
    if (scene.is_new) {
        rehearsing = {.began = now,
                      .going = light.has_sky && !scene.renderers.empty() && std::exchange(shown_world, true)};
    }
    const bool was_going = rehearsing.going;
    rehearsing.going = rehearsing.going && (rehearsing_whole_levels || now - rehearsing.began < rehearsal_lasts);
    if (was_going && !rehearsing.going) forget_programs_of_earlier_levels();
    std::vector<draw_call> rehearsals;
    if (rehearsing.going) rehearsals = list.add_rehearsals(draws, rehearsing.done);
    list.upload();
    gl::end_pass(draw_pass::survey);
    if (surveyed) surveyed();
    if (light.shadows) shadows.draw(list, uniforms);
    gl::end_pass(draw_pass::shadows);

    canvas.bind();
    clear_area(seen);
    bind_uniforms(uniforms);
    draw_surfaces(list, draws.solid, surface_pass::color, lighting);
    gl::end_pass(draw_pass::solid);
    draw_surfaces(list, draws.outlined, surface_pass::outline);
    gl::end_pass(draw_pass::outlines);
    if (seen.eye.clear == backdrop::sky && light.has_sky) draw_sky(seen, light);
    gl::end_pass(draw_pass::sky);
    draw_see_through(list, draws.see_through, seen, light, lighting);
    draw_veiled(list, draws.faded, seen, lighting);
    rehearse(list, rehearsals, lighting, rehearsing, scene.is_new ? first_rehearsal : later_rehearsal);
    gl::end_pass(draw_pass::see_through);
    if (!gl::figures.measured) return;
    count_fragments(list, draws, seen, lighting, canvas);
    canvas.bind();
    gl::end_pass(std::nullopt);
}

}  // namespace talvik
