/*
 * Redraws a finished picture through full-view shader passes: blur and grayscale for one camera's
 * area, and edge smoothing for a whole target. The camera effects copy the canvas, shrink and blur
 * the copy if asked, then draw it back over that area in one last pass. Their targets outlive the
 * call in one shared static, with a flag that records whether the picture needed them. The call
 * that gives them back reads and clears that flag, so it belongs after all cameras of a picture.
 */
#include "platform/render/drawing/screen_effects.h"

#include <deque>
#include <utility>

#include "platform/render/device/commands.h"
#include "platform/render/device/program.h"
#include "platform/render/drawing/covering.h"

namespace talvik {
namespace {

constexpr std::string_view vertex_shader = R"(
out vec2 uv;

void main() {
    vec2 corner = covering_corner();
    uv = corner * 0.5 + 0.5;
    gl_Position = vec4(corner, 0.0, 1.0);
}
)";

// Shared by the three fragment shaders, which read `amount` differently: the blur as a step in
// texture coordinates, the gray as a share in x.
constexpr std::string_view fragment_prelude = R"(
uniform sampler2D main_picture;
uniform vec4 amount;
)";

// A bell curve over nine texels along `amount.xy`, in five filtered samples.
constexpr std::string_view blur_shader = R"(
in vec2 uv;
out vec4 result;

vec4 pair(float texels) {
    return texture(main_picture, uv + amount.xy * texels) + texture(main_picture, uv - amount.xy * texels);
}

void main() {
    result = texture(main_picture, uv) * 0.2270 + pair(1.3846) * 0.3162 + pair(3.2308) * 0.0703;
}
)";

constexpr std::string_view gray_shader = R"(
in vec2 uv;
out vec4 result;

void main() {
    result = texture(main_picture, uv);
    result.rgb = mix(result.rgb, vec3(dot(result.rgb, vec3(0.299, 0.587, 0.114))), amount.x);
}
)";

// Finds which way an edge runs from the brightness at the pixel's corners, and blends along it. All comes from the
// pixel and its eight neighbours, read whole: filtered samples would take software GL three times as long.
constexpr std::string_view edge_shader = R"(
out vec4 result;

float brightness(vec4 sum_of_four) {
    return dot(sum_of_four.rgb, vec3(0.3, 0.55, 0.15) * 0.25);
}

void main() {
    // The columns and rows to either side are kept within the picture once, rather than for each of the nine.
    ivec2 at = ivec2(gl_FragCoord.xy), low = max(at - 1, 0), high = min(at + 1, textureSize(main_picture, 0) - 1);
    vec4 c = texelFetch(main_picture, at, 0);
    vec4 w = texelFetch(main_picture, ivec2(low.x, at.y), 0), e = texelFetch(main_picture, ivec2(high.x, at.y), 0);
    vec4 s = texelFetch(main_picture, ivec2(at.x, low.y), 0), n = texelFetch(main_picture, ivec2(at.x, high.y), 0);
    vec4 sw = texelFetch(main_picture, low, 0), se = texelFetch(main_picture, ivec2(high.x, low.y), 0);
    vec4 nw = texelFetch(main_picture, ivec2(low.x, high.y), 0), ne = texelFetch(main_picture, high, 0);
    float rising = brightness(c + e + n + ne) - brightness(c + w + s + sw);
    float falling = brightness(c + e + s + se) - brightness(c + w + n + nw);
    vec2 along = vec2(rising - falling, -rising - falling);
    vec2 step = along * (0.6 / max(length(along), 0.1)), by = abs(step);  // in texels, under one
    // Two filtered samples, `by` texels ahead along the edge and as far behind it, averaged. The one reads toward the
    // neighbours that the other reads away from, so their sum holds both sides of each row and column whichever way
    // the edge runs, and of the corners only the two on the diagonal that it crosses.
    vec4 corners = (step.x > 0.0) == (step.y > 0.0) ? ne + sw : nw + se;
    result = 0.5 * mix(mix(2.0 * c, e + w, by.x), mix(n + s, corners, by.x), by.y);
}
)";

constexpr int blurred_height = 180;  // pixels, so that the blur looks the same on every screen

// Draws into whatever target is bound, so the caller binds it first, and it must not be the one
// that owns `source`.
void filter(gl::program& shader, const gl::target& source, vec4 amount) {
    shader.use();
    shader.set("amount", amount);
    gl::bind_drawn_texture(gl::texture_unit::main, source.texture());
    glDisable(GL_DEPTH_TEST);
    gl::draw_full_view();
}

// Kept while a camera blurs or grays the screen, and given back once a picture has none: the copy alone is as large
// as the screen's picture, and software GL holds it in the game's own memory.
struct effect_targets {
    gl::target copy;
    // A deque, since `blurred` holds a pointer to one element while it appends the next; a vector
    // could move them.
    std::deque<gl::target> halves;
    gl::target small, across;
    bool used = false;
};

effect_targets& targets() {
    static effect_targets kept;
    return kept;
}

const gl::target& blurred(const gl::target& sharp) {
    static gl::program blur{fragment_prelude, covering_vertex_shader(vertex_shader), blur_shader};
    auto& [copy, halves, small, across, used] = targets();
    const gl::target* source = &sharp;
    // Halves until one more copy, by two at most, reaches the blurred height, so that filtering
    // need not skip texels. From 1920x1080 it makes 960x540 and 480x270, then stops, as 270 is not
    // above 360.
    for (size_t step = 0; source->size().y > 2 * blurred_height; ++step) {
        if (step == halves.size()) halves.emplace_back();
        halves[step].require({.size = (source->size() + 1) / 2, .has_depth = false});
        std::exchange(source, &halves[step])->copy_to(halves[step]);
    }
    // Keeps the picture's proportions: 1920x1080 gives 320x180. The clamp keeps a very narrow
    // picture at least one texel wide.
    const ivec2 size{std::clamp(blurred_height * sharp.size().x / sharp.size().y, 1, 1024), blurred_height};
    for (gl::target* each : {&small, &across}) each->require({.size = size, .has_depth = false});
    source->copy_to(small);
    // The curve is applied along x into `across`, then along y back into `small`, because a pass
    // cannot read the target that it draws into.
    across.bind();
    filter(blur, small, {1 / vec2{size}.x, 0, 0, 0});
    small.bind();
    filter(blur, across, {0, 1 / vec2{size}.y, 0, 0});
    return small;
}

}  // namespace

void apply_screen_effects(const view& seen, const gl::target& canvas) {
    if (!seen.eye.blur && !seen.eye.grayscale) return;
    static gl::program gray{fragment_prelude, covering_vertex_shader(vertex_shader), gray_shader};
    gl::target& copy = targets().copy;
    targets().used = true;
    copy.require({.size = canvas.size(), .has_depth = false});
    canvas.copy_to(copy);
    const gl::target& source = seen.eye.blur ? blurred(copy) : copy;
    canvas.bind();
    // Set only after the copies and the blur, which a scissor would clip. The pass still spans the
    // whole canvas, so each pixel in the area reads its own place in `source`.
    glEnable(GL_SCISSOR_TEST);
    glScissor(seen.area.x, seen.area.y, seen.area.z, seen.area.w);
    // At 0 the gray shader passes colors through unchanged, and so serves to draw a blur without
    // grayscale.
    filter(gray, source, vec4{seen.eye.grayscale ? 1.0f : 0.0f});
}

void give_back_unused_screen_effects() {
    // The flag is cleared on each call, so the targets survive a picture that used them and go
    // after the first that did not.
    if (!std::exchange(targets().used, false)) targets() = {};
}

// The shader reads texels at the pixel's own coordinates, without scaling, so both targets should
// be of one size, and they must be distinct.
void smooth_edges(const gl::target& jagged, const gl::target& smooth) {
    static gl::program edges{fragment_prelude, covering_vertex_shader(vertex_shader), edge_shader};
    smooth.bind();
    filter(edges, jagged, {1.0f / vec2{jagged.size()}, 0, 0});
}

}  // namespace talvik
