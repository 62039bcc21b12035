#include "play/frames.h"

#include <malloc.h>
#include <sys/resource.h>

#include <numeric>

#include "platform/core/log.h"
#include "platform/render/renderer.h"
#include "platform/scene/loop.h"
#include "platform/scene/spawn.h"
#include "play/cost.h"
#include "play/queries.h"
#include "play/script.h"

// Present only with the address sanitizer, whose allocator then replaces the C library's.
extern "C" [[gnu::weak]] size_t __sanitizer_get_current_allocated_bytes();

namespace talvik::play {
namespace {

bool drawing = false;
// In ms, of each frame that did not load a level. Logic is the processor's time, which other programs leave alone.
std::vector<float> logic_times, draw_times;
float longest_load = 0;  // ms, with its first picture
int most_triangles = 0;
int most_draws = 0;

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

// In use, so without what the allocator keeps for later.
int heap_kib() {
    if (__sanitizer_get_current_allocated_bytes)
        return static_cast<int>(__sanitizer_get_current_allocated_bytes() / 1024);
    const struct mallinfo2 heap = mallinfo2();
    return static_cast<int>((heap.uordblks + heap.hblkhd) / 1024);
}

const command printing_memory{"memory", [](arguments&) { fmt::print("{} {}\n", heap_kib(), peak_resident_mib()); }};
const command smoothing{"anti_aliasing", [](arguments& line) { quality.anti_aliasing = line.number(); }};

}  // namespace

void draw_every_frame() {
    drawing = true;
}

void advance(int frames) {
    for (int frame = 0; frame < frames; ++frame) {
        const bool loads_level = level_pending();
        const cost logic = cost_of(run_frame), picture = drawing ? cost_of(draw) : cost{};
        if (loads_level) {
            longest_load = std::max(longest_load, logic.real + picture.real);
            continue;
        }
        logic_times.push_back(logic.own_thread);
        draw_times.push_back(picture.real);
    }
}

json run_statistics() {
    json figures;
    figures["frames"] = frame_count();
    figures["logic_ms_mean"] = mean(logic_times);
    figures["logic_ms_p99"] = percentile_99(logic_times);
    figures["draw_ms_mean"] = mean(draw_times);
    figures["draw_ms_max"] = draw_times.empty() ? 0 : std::ranges::max(draw_times);
    figures["triangles_max"] = most_triangles;
    figures["draws_max"] = most_draws;
    figures["load_ms_max"] = longest_load;
    figures["peak_rss_mib"] = peak_resident_mib();
    figures["warnings"] = static_cast<int>(logged_warnings().size());
    figures["state_hash"] = look_up("state_hash");
    return figures;
}

}  // namespace talvik::play
