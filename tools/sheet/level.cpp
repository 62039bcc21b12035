/*
 * Draws a loaded level from several camera spots into one grid and prints what each view costs. A
 * spot is a line of numbers, given by the caller or worked out around the player, and the same
 * text places the camera and labels both the picture and the printed figures. One camera serves
 * all spots in turn, and the level's other cameras are taken off the screen so that they don't add
 * to the cost.
 */
#include <chrono>
#include <ctime>

#include "platform/core/log.h"
#include "platform/core/text.h"
#include "platform/input/input.h"
#include "platform/render/renderer.h"
#include "platform/scene/loop.h"
#include "platform/scene/spawn.h"
#include "sheet/sheet.h"

namespace talvik::sheet {
namespace {

// Costs are measured at this size whatever the size of the cells, so they can be compared between
// sheets. The grid takes its shape from here too.
constexpr ivec2 measured_size{1280, 720};
constexpr int measured_pictures = 5;

void place(camera& eye, const std::string& numbers) {
    const auto values = from_json<std::vector<float>>(json::parse("[" + numbers + "]"));
    if (values.size() != 5 && values.size() != 6) throw data_error("a camera is x,y,z,pitch,yaw[,field of view]");
    eye.self().set_pose({values[0], values[1], values[2]}, from_euler(values[3], values[4], 0));
    // Without a sixth number the default is put back, or the field of view of the previous spot
    // would carry over.
    eye.field_of_view = values.size() == 6 ? values[5] : camera{}.field_of_view;
}

// Behind the player, looking each of four ways.
std::vector<std::string> cameras_round_player() {
    const object player = find_object("obj_player");
    std::vector<std::string> cameras;
    for (const float turn : {0.0f, 90.0f, 180.0f, 270.0f}) {
        const vec3 angles{5, player.euler().y + turn, 0};
        // The eye backs off 3.3 m along its own view from a point 1.2 m above the player's
        // position, which keeps the player's place in the middle of each view.
        const vec3 spot = player.position() + world_up * 1.2f - from_euler(angles) * world_forward * 3.3f;
        cameras.push_back(fmt::format("{:.1f},{:.1f},{:.1f},{},{:.0f}", spot.x, spot.y, spot.z, angles.x, angles.y));
    }
    return cameras;
}

// The fastest of a few pictures, after one that fills the caches.
void print_cost(const std::string& label) {
    using milliseconds = std::chrono::duration<float, std::milli>;
    input::set_screen_size(measured_size);
    // This first picture is not timed, but the wait after it matters: unfinished work would run
    // into the first measurement.
    draw_figures figures = draw_frame();
    finish_drawing();
    float fastest = INFINITY;
    const std::clock_t processor_began = std::clock();
    for (int picture = 0; picture < measured_pictures; ++picture) {
        const auto began = std::chrono::steady_clock::now();
        figures = draw_frame();
        // Without this wait the time might cover only handing the work over, not the drawing
        // itself.
        finish_drawing();
        fastest = std::min(fastest, milliseconds{std::chrono::steady_clock::now() - began}.count());
    }
    // An average over the timed pictures, while the other time is the fastest of them. It adds up
    // all threads, so it can exceed the time on the clock.
    const auto processor_ms = (std::clock() - processor_began) * 1000 / CLOCKS_PER_SEC / measured_pictures;
    fmt::print("{}: {} triangles, {} draws, {:.0f} ms ({} ms of CPU over all threads)\n", label, figures.triangles,
               figures.draws, fastest, processor_ms);
}

}  // namespace

void draw_level(const std::string& name, const std::vector<std::string>& cameras, const options& chosen) {
    const ref<camera> eye = set_up_view(chosen);
    load_level(name);
    // At least one frame runs even when none are asked for.
    run_frames(1 + chosen.frames);
    for_each_live<camera>([&](camera& other) { other.on_screen = &other == eye.get(); });

    // The spots are worked out while the player is still active, before the figures are hidden.
    const std::vector<std::string> spots = cameras.empty() ? cameras_round_player() : cameras;
    // They are dressed only by a running game.
    for (const char* figure : {"obj_player", "obj_chara"}) find_object(figure).set_active(false);
    grid pictures{chosen, static_cast<int>(spots.size()), vec2{measured_size}.x / measured_size.y};
    for (const std::string& spot : spots) {
        place(*eye, spot);
        print_cost(spot);
        pictures.add(eye->take_picture(pictures.cell_size(), chosen.samples), spot);
    }
    pictures.save();
}

}  // namespace talvik::sheet
