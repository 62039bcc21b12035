#include "platform/render/renderer.h"

#include <glm/ext/matrix_clip_space.hpp>

#include "platform/input/input.h"
#include "platform/render/device/commands.h"
#include "platform/render/drawing/camera_pass.h"
#include "platform/render/drawing/daylight.h"
#include "platform/render/drawing/interface_layer.h"
#include "platform/render/drawing/prepared_mesh.h"
#include "platform/render/drawing/screen_effects.h"
#include "platform/render/drawing/sky_dome.h"
#include "platform/render/drawing/surfaces.h"
#include "platform/render/drawing/view.h"
#include "platform/render/texture_data.h"
#include "platform/scene/loop.h"

namespace talvik {
namespace {

constexpr pixel black{0, 0, 0, 255};

// A picture in the making. With anti-aliasing, cameras draw into samples of their own, which `finish` merges.
class canvas {
public:
    void begin(ivec2 size, int samples) {
        size = glm::min(size, gl::device().max_texture_size);
        samples_ = samples > 1 ? std::min(samples, gl::device().max_samples) : 0;
        finished_.require({.size = size, .has_depth = samples_ == 0});
        if (samples_ > 0) sampled_.require({.size = size, .samples = samples_});
        drawn_into().bind();
        glClearColor(0, 0, 0, 1);
        glClear(GL_COLOR_BUFFER_BIT);
    }

    // `viewport` is in fractions of the whole.
    void draw(const scenery& scene, const camera& eye, vec4 viewport, const std::function<void()>& surveyed = {}) {
        const vec2 size{finished_.size()}, corner{viewport};
        const ivec2 low{glm::round(corner * size)}, high{glm::round((corner + vec2{viewport.z, viewport.w}) * size)};
        if (high.x <= low.x || high.y <= low.y) return;
        const view seen{eye, {low, high - low}};
        draw_view(scene, seen, drawn_into(), surveyed);
        apply_screen_effects(seen, drawn_into());
        gl::end_pass(draw_pass::effects);
    }

    const gl::target& finish() {
        if (samples_ > 0) sampled_.copy_to(finished_);
        finished_.bind();
        return finished_;
    }

private:
    const gl::target& drawn_into() const { return samples_ > 0 ? sampled_ : finished_; }

    gl::target sampled_, finished_;
    int samples_ = 0;
};

std::vector<const camera*> cameras_on_screen() {
    std::vector<const camera*> cameras;
    for_each_live<camera>([&](const camera& eye) {
        if (eye.on_screen) cameras.push_back(&eye);
    });
    std::ranges::stable_sort(cameras, {},
                             [](const camera* eye) { return std::pair{eye->order, eye->clear == backdrop::overlay}; });
    return cameras;
}

// Into the window's own picture where there is one of the same size: filtered into a target of its own, the picture
// was then copied whole into the window's.
const gl::target& smoothed(const gl::target& jagged, bool into_window) {
    static gl::target smooth, window;
    if (into_window && gl::device().has_window && jagged.size() == input::screen_size()) {
        window = gl::target::window(jagged.size());
        smooth_edges(jagged, window);
        return window;
    }
    smooth.require({.size = jagged.size(), .has_depth = false});
    smooth_edges(jagged, smooth);
    return smooth;
}

// Otherwise the old level's pictures and shapes would be deleted only by the new level's first picture, and both
// levels would be held at once. The driver frees what is deleted only once it has finished drawing with it.
bool made_a_picture = false;

const loop_hook letting_go_of_the_old_level{phase::level_released, [] {
                                                if (!made_a_picture) return;  // nothing was made to draw
                                                gl::delete_unused();
                                                finish_drawing();
                                                gl::return_freed_memory();
                                            }};

// Whether no camera on screen would see what stands in a box, nor its shadow, which reaches from the box away from
// the sun down to the height of its foot, or farther below a sun that is lower than 10 degrees.
std::function<bool(const bounds&)> out_of_sight_of(const std::vector<const camera*>& cameras) {
    std::vector<frustum> seen;
    const vec2 size{input::screen_size()};
    for (const camera* eye : cameras) {
        const vec2 corner{eye->viewport};
        const ivec2 low{glm::round(corner * size)},
            high{glm::round((corner + vec2{eye->viewport.z, eye->viewport.w}) * size)};
        if (high.x > low.x && high.y > low.y) seen.emplace_back(view{*eye, {low, high - low}}.to_clip);
    }
    const vec3 to_sun = scene_daylight().to_sun;
    return [seen = std::move(seen), to_sun](const bounds& box) {
        constexpr float pose_reach = 0.5f;  // m past the box at rest: a limb, a swinging skirt
        bounds reach{box.low - pose_reach, box.high + pose_reach};
        if (to_sun.y > 0) {
            constexpr float lowest_sun = 0.17f;
            const vec3 down_to_foot = -to_sun / std::max(to_sun.y, lowest_sun) * reach.size().y;
            reach.add(reach.low + down_to_foot);
            reach.add(reach.high + down_to_foot);
        }
        return std::ranges::none_of(seen, [&](const frustum& volume) { return volume.touches(reach); });
    };
}

// `before_drawing` is called once, before the first draw is sent. A photo cuts every mesh at once, and is read back
// rather than drawn into the window.
const gl::target& draw_screen(const std::function<void()>& before_drawing = {}, bool photo = false) {
    static canvas screen;
    std::function<void()> pending = before_drawing;
    const auto call_pending = [&] {
        if (const auto call = std::exchange(pending, {})) call();
    };
    gl::delete_unused();
    gl::figures = {.measured = std::exchange(measure_next_picture, false)};
    gl::end_pass(std::nullopt);
    const vec2 size{input::screen_size()};
    mat4 to_clip = glm::ortho(0.0f, size.x, 0.0f, size.y);
    to_clip[2][2] = 0;
    const std::vector<overlay_batch> interface = screen_batches(input::screen_size());
    lay_in_interface(interface, to_clip, input::screen_size());
    gl::end_pass(draw_pass::interface);
    const scenery scene =
        survey_scenery(photo ? std::function<bool(const bounds&)>{} : out_of_sight_of(cameras_on_screen()));
    // In software, samples would more than double the time of a picture.
    const bool filter_edges = gl::device().software && quality.anti_aliasing > 1;
    screen.begin(input::screen_size(), filter_edges ? 0 : quality.anti_aliasing);
    for (const camera* eye : cameras_on_screen()) screen.draw(scene, *eye, eye->viewport, call_pending);
    call_pending();  // no camera was on screen
    give_back_unused_screen_effects();
    const gl::target& finished = filter_edges ? smoothed(screen.finish(), !photo) : screen.finish();
    gl::end_pass(draw_pass::edge_filter);

    draw_interface(interface, to_clip, finished);
    gl::end_pass(draw_pass::interface);
    made_a_picture = true;
    gl::figures.pixels = input::screen_size().x * input::screen_size().y;
    if (scene.is_new) gl::return_freed_memory();
    ++pictures_drawn;
    return finished;
}

}  // namespace

void draw_into_window() {
    gl::adopt_window_context();
}

void prepare_level_ahead(std::string_view name) {
    const auto level = decode_asset<json_file>(fmt::format("levels/{}", name));
    const json* objects = level ? level->root.find("objects") : nullptr;
    if (!objects || !objects->is_list()) return;
    for (const json& description : objects->items()) {
        const json* base = description.find("template");
        if (base && base->is_text() && asset_exists(base->as_text(), model::ending))
            prepare_ahead(base->as_text(), cutting_meshes_ahead);
    }
}

void decode_first_pictures_ahead(std::vector<std::string> names) {
    std::ranges::copy(day_sky_pictures(), std::back_inserter(names));
    std::erase_if(names, [](const std::string& name) { return !asset_exists(name, image::ending); });
    preload_assets<image>(names);
}

namespace {

const loop_hook letting_go_of_undrawn_first_pictures{phase::level_unloaded, [] {
                                                         static bool let_go = false;
                                                         if (pictures_drawn == 0 || std::exchange(let_go, true)) return;
                                                         forget_assets<image>("");
                                                     }};

}  // namespace

draw_figures draw_frame(const std::function<void()>& surveyed) {
    if (!gl::open_device()) {
        if (surveyed) surveyed();
        return {};
    }
    // A first launch would otherwise stop for a second or more before its first picture, and again wherever a new
    // kind of surface comes into view.
    pace_program_making(true);
    const gl::target& finished = draw_screen(surveyed);
    if (gl::device().has_window) finished.copy_to_window();
    return gl::figures;
}

void wait_for_sent_picture() {
    if (!gl::open_device()) return;
    gl::start_trim_left_aside();
    if (gl::device().software) glFinish();
}

image capture_screen() {
    pace_program_making(false);  // the picture as it should be
    if (!gl::open_device()) return {input::screen_size().x, input::screen_size().y, black};
    const bool at_once = gl::resize_pictures_at_once(true);
    image shown = draw_screen({}, true).read();
    gl::resize_pictures_at_once(at_once);
    return shown;
}

void draw_empty_frame() {
    static gl::target screen;
    if (!gl::open_device()) return;
    screen.require({.size = glm::min(input::screen_size(), gl::device().max_texture_size), .has_depth = false});
    screen.bind();
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    if (gl::device().has_window) screen.copy_to_window();
}

void finish_drawing() {
    if (!gl::open_device()) return;
    gl::start_trim_left_aside();
    glFinish();
}

namespace {

// In software, samples cost a photo four times the memory of the screen's picture, and the screen's filter gives the
// same edges.
image picture_of(const camera& eye, ivec2 size, int samples) {
    const scenery scene = survey_scenery();
    const bool filter_edges = gl::device().software && samples > 1;
    canvas picture;
    picture.begin(size, filter_edges ? 0 : samples);
    picture.draw(scene, eye, {0, 0, 1, 1});
    if (!filter_edges) return picture.finish().read();
    gl::target smooth;
    smooth.require({.size = picture.finish().size(), .has_depth = false});
    smooth_edges(picture.finish(), smooth);
    return smooth.read();
}

}  // namespace

image camera::take_picture(ivec2 size, int samples) const {
    size = glm::max(size, 1);
    if (!gl::open_device()) return {size.x, size.y, black};
    gl::delete_unused();
    gl::figures.measured = false;  // only whole screens are measured
    image taken = picture_of(*this, size, samples);
    made_a_picture = true;
    // A game without a screen takes a picture now and then, for a save or a photo; what it uploaded for that would
    // otherwise stay, and pile up over the levels, as nothing is seen to leave the screen. Its targets go with it.
    if (pictures_drawn == 0) {
        release_every_picture();
        gl::delete_unused();
        finish_drawing();
        gl::return_freed_memory();
    }
    return taken;
}

}  // namespace talvik
