#include "play/frames.h"

#include <sys/resource.h>

#include <chrono>
#include <numeric>

#include "platform/core/log.h"
#include "platform/render/renderer.h"
#include "platform/scene/loop.h"
#include "platform/scene/query.h"
#include "platform/scene/spawn.h"
#include "play/script.h"

namespace talvik::play {
namespace {

bool drawing = false;
std::vector<float> logic_times;  // ms, of each frame that did not load a level
std::vector<float> draw_times;   // ms
int most_triangles = 0;
int most_draws = 0;

float milliseconds_for(auto&& work) {
    const auto began = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<float, std::milli>{std::chrono::steady_clock::now() - began}.count();
}

float mean(const std::vector<float>& times) {
    return times.empty() ? 0 : static_cast<float>(std::reduce(times.begin(), times.end(), 0.0) / std::ssize(times));
}

float percentile_99(std::vector<float> times) {
    std::ranges::sort(times);
    return times.empty() ? 0 : times[times.size() * 99 / 100];
}

int peak_resident_mib() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return static_cast<int>(usage.ru_maxrss / 1024);
}

void draw() {
    const draw_figures figures = draw_frame();
    finish_drawing();
    most_triangles = std::max(most_triangles, figures.triangles);
    most_draws = std::max(most_draws, figures.draws);
}

}  // namespace

void draw_every_frame() {
    drawing = true;
}

void advance(int frames) {
    for (int frame = 0; frame < frames; ++frame) {
        const bool loads_level = level_pending();
        const float took = milliseconds_for(run_frame);
        if (!loads_level) logic_times.push_back(took);
        if (drawing) draw_times.push_back(milliseconds_for(draw));
    }
}

json run_statistics() {
    json figures;
    figures["frames"] = frame_count();
    figures["logic_ms_mean"] = mean(logic_times);
    figures["logic_ms_p99"] = percentile_99(logic_times);
    figures["draw_ms_mean"] = mean(draw_times);
    figures["triangles_max"] = most_triangles;
    figures["draws_max"] = most_draws;
    figures["load_ms_max"] = longest_level_load();
    figures["peak_rss_mib"] = peak_resident_mib();
    figures["warnings"] = static_cast<int>(logged_warnings().size());
    figures["state_hash"] = fmt::format("{:016x}", state_hash());
    return figures;
}

}  // namespace talvik::play
