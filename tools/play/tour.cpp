// `tour PLACES [FOLDER]`: what a picture costs, from the player's camera, all over the level.
#include <thread>

#include "avatar/cs_camera.h"
#include "platform/core/log.h"
#include "platform/core/random.h"
#include "platform/navigation/nav_surface.h"
#include "platform/render/renderer.h"
#include "platform/scene/spawn.h"
#include "platform/storage/files.h"
#include "play/cost.h"
#include "play/script.h"
#include "state/cs_main.h"

namespace talvik::play {
namespace {

constexpr int headings = 4, heading_step = 360 / headings;  // degrees between them
constexpr size_t suspects = 8;  // the slowest views, which are drawn again to tell them from a busy moment
constexpr int pictures_of_suspect = 5;

struct framing {
    float pitch;     // degrees
    float distance;  // m
};
// As the camera starts, and as far out as it goes.
constexpr framing framings[] = {{5, 3.3f}, {12, 15}};

struct stop {
    vec3 feet;
    float heading = 0;  // degrees
    framing seen_from;
    cost picture;
    draw_figures figures;
};

// Each as far as can be from those before it.
std::vector<vec3> spread_places(int count) {
    constexpr int tries = 2000;
    constexpr vec3 reach{90, 6, 90};  // m
    const vec3 start = cs_main::obj_player.position();
    random_stream random;
    std::vector<vec3> reachable, places{start};
    for (int i = 0; i < tries; ++i) {
        const vec3 offset{random.fraction(-1, 1), random.fraction(-1, 1), random.fraction(-1, 1)};
        const std::vector<vec3> way = find_path(start, start + offset * reach * random.fraction());
        if (!way.empty()) reachable.push_back(way.back());
    }
    const auto loneliness = [&](vec3 point) {
        float nearest = INFINITY;
        for (const vec3 place : places) nearest = std::min(nearest, distance(place, point));
        return nearest;
    };
    while (!reachable.empty() && std::ssize(places) < count)
        places.push_back(std::ranges::max(reachable, {}, loneliness));
    return places;
}

// With the companion beside her.
void go_to(const stop& there) {
    constexpr int frames_to_settle = 30;  // for the camera to get clear of walls
    const quat facing = from_euler(0, there.heading, 0);
    cs_main::obj_player.set_pose(there.feet, facing);
    const std::optional<vec3> beside = nearest_walkable(there.feet + facing * vec3{0.8f, 0, 0.5f}, 1);
    if (beside && cs_main::companion_present()) cs_main::obj_chara.set_position(*beside);
    cs_camera& rig = *cs_main::camera_rig();
    rig.f_cam_start();
    rig.camera_y_current = rig.camera_y_target = there.seen_from.pitch;
    rig.camera_dist_current = rig.camera_dist_target = rig.camera_dist_remember = there.seen_from.distance;
    advance(frames_to_settle);
}

// The fastest of so many pictures, after one that fills the caches.
void measure(stop& there, int pictures) {
    const auto draw = [&] {
        there.figures = draw_frame();
        finish_drawing();
    };
    go_to(there);
    draw();
    there.picture = cost_of(draw);
    for (int i = 1; i < pictures; ++i) there.picture = std::ranges::min(there.picture, cost_of(draw), {}, &cost::real);
}

json summary(std::span<const stop> stops) {
    cost sum;
    int triangles = 0, draws = 0;
    for (const stop& each : stops) {
        sum = {sum.real + each.picture.real, sum.own_thread + each.picture.own_thread,
               sum.all_threads + each.picture.all_threads};
        triangles += each.figures.triangles;
        draws += each.figures.draws;
    }
    const auto count = static_cast<int>(stops.size());
    json figures;
    figures["ms"] = round_to_int(sum.real / count);
    figures["main_thread_ms"] = round_to_int(sum.own_thread / count);
    figures["all_threads_ms"] = round_to_int(sum.all_threads / count);
    figures["triangles"] = triangles / count;
    figures["draws"] = draws / count;
    return figures;
}

void tour(arguments& line) {
    if (!cs_main::body()) throw data_error("there is no player");
    std::vector<stop> stops;
    for (const vec3 feet : spread_places(line.number())) {
        // Staggered, so that no direction is left out everywhere.
        const auto first_heading = static_cast<float>(stops.size() * 7 % heading_step);
        for (int turn = 0; turn < headings; ++turn) {
            for (const framing& each : framings) stops.push_back({feet, first_heading + turn * heading_step, each});
        }
    }
    // With a folder, what the player sees at each place: near at its first heading, and far the opposite way.
    const std::string folder = line.empty() ? "" : line.word();
    constexpr size_t views_at_place = headings * std::size(framings);
    constexpr size_t near_ahead = 0, far_behind = views_at_place / 2 + 1;
    // A photo cuts every mesh in the level at once, as an undrawn run cuts none ahead, so that none is cut behind the
    // pictures that are timed.
    capture_screen();
    for (size_t i = 0; i < stops.size(); ++i) {
        measure(stops[i], 1);
        const size_t view = i % views_at_place;
        if (folder.empty() || (view != near_ahead && view != far_behind)) continue;
        const std::string file = fmt::format("{}/{:02}.png", folder, i / views_at_place * 2 + (view == far_behind));
        if (!write_file(file, capture_screen().to_png())) throw data_error(fmt::format("cannot write {}", file));
    }
    json figures;
    figures["views"] = static_cast<int>(stops.size());
    figures["mean"] = summary(stops);

    // By the processor's time, which other programs disturb least.
    const auto work = [](const stop& each) {
        return each.picture.own_thread +
               each.picture.all_threads / static_cast<float>(std::thread::hardware_concurrency());
    };
    std::ranges::sort(stops, std::greater{}, work);
    stops.resize(std::min(stops.size(), suspects));
    for (stop& each : stops) measure(each, pictures_of_suspect);
    const stop worst = std::ranges::max(stops, {}, [](const stop& each) { return each.picture.real; });
    figures["worst"] = summary({&worst, 1});
    go_to(worst);
    const object lens = cs_main::camera_rig()->self();
    figures["worst"]["camera"] = fmt::format("{:.1f},{:.1f},{:.1f},{:.0f},{:.0f}", lens.position().x, lens.position().y,
                                             lens.position().z, lens.euler().x, lens.euler().y);
    fmt::print("{}\n", figures.dump());
}

const command touring{"tour", tour};

}  // namespace
}  // namespace talvik::play
