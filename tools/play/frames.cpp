#include "play/frames.h"

#include <malloc.h>
#include <sys/resource.h>

#include <numeric>
#include <ranges>
#include <set>
#include <stdexcept>

#include "avatar/cs_body.h"
#include "hud/cs_hud.h"
#include "platform/core/log.h"
#include "platform/render/renderer.h"
#include "platform/scene/loop.h"
#include "platform/scene/spawn.h"
#include "play/cost.h"
#include "play/parts.h"
#include "play/queries.h"
#include "play/script.h"
#include "state/activity.h"
#include "state/cs_main.h"
#include "world/cs_action.h"

// Present only with the address sanitizer, whose allocator then replaces the C library's.
extern "C" [[gnu::weak]] size_t __sanitizer_get_current_allocated_bytes();

namespace talvik::play {
namespace {

bool drawing = false, measuring = false;
// Whether the figures of --stats are wanted: reading the processor's clocks is a call into the kernel, which twice in
// every frame of a long script is some of its time, and drawn, adding up the driver's threads is more.
bool timing = false;
// In ms, of each frame that did not load a level. Logic is the processor's time, which other programs leave alone.
std::vector<float> logic_times, draw_times;
std::vector<float> draw_work;  // ms of all threads' processor time, which a busy machine disturbs far less
// The same of a picture that only clears the screen and shows it, drawn after each of those: a floor measured beside
// the pictures, and so under the same load. Quick as it is, how busy the machine is at that moment swings its time
// more than the pictures', so its middle counts.
std::vector<float> empty_times, empty_work;
float longest_load = 0;  // ms, with its first picture
// Pictures over the slowest that a player should meet, after a level's first second, by frame: hitches to find.
constexpr float slow_picture = 50;  // ms
constexpr int settling_frames = 60;
int64_t level_loaded_at = 0;  // frame
std::vector<std::pair<int64_t, float>> slow_pictures;
// The same pictures of `draw_times` that came after their level's first second: what a player meets while walking,
// without the first pictures of the title and of each level, which build what they show for the first time.
std::vector<float> settled_times;
// Of the same, their processor time over all threads and what each did, to tell what the slowest did that others did
// not.
struct settled_picture {
    int64_t frame = 0;
    float real = 0, work = 0;
    draw_figures did;
};
std::vector<settled_picture> settled_pictures;
// Shader programs made after a level's first second, by frame: each stops its picture while the driver compiles it.
std::vector<std::pair<int64_t, int>> late_programs;
draw_figures last_figures;
std::vector<unsigned char> sweep;  // written before each frame, when asked for
unsigned char sweep_pass = 0;
int most_triangles = 0;
int most_draws = 0;
// Of the measured pictures, which wait between passes and so are left out of `draw_times`.
constexpr int measured_every = 8;  // frames
int measured = 0;
draw_figures measured_sum;
// Of every picture drawn.
int pictures = 0;
std::array<std::array<double, static_cast<size_t>(drawn_kind::count)>, static_cast<size_t>(draw_pass::count)>
    triangles_sum{};
std::set<std::string_view> entered;  // the activities that have been begun or put to the player, as noted below

bool holds(const auto& list, std::string_view wanted, auto field) {
    return std::ranges::find(list, wanted, field) != std::ranges::end(list);
}

// At the end of a frame: an activity is entered when a screen or the event game of its own is open, or one of its
// confirmations is put to the player; one that has neither, a single action at a point, when the use button shows
// at a point of its kind.
void note_activities() {
    const auto point = cs_body::action_trigger.get<cs_action>();
    const bool use_shown = point && cs_hud::gui_action.active();
    for (const activity& each : activities()) {
        const bool open = holds(each.screens, cs_main::gui_state, std::identity{}) ||
                          (each.event != event_game::none && each.event == cs_main::vr);
        const bool asked =
            cs_hud::gui_req.active() && holds(each.confirmations, cs_main::req_action, &activity::confirmation::key);
        const bool single = each.screens.empty() && each.event == event_game::none && each.confirmations.empty();
        const bool offered = single && use_shown && holds(each.uses, point->action, &activity::use::kind);
        if (open || asked || offered) entered.insert(each.name);
    }
}

float mean(const std::vector<float>& times) {
    return times.empty() ? 0 : static_cast<float>(std::reduce(times.begin(), times.end(), 0.0) / std::ssize(times));
}

float percentile(std::vector<float> times, int share) {
    std::ranges::sort(times);
    return times.empty() ? 0 : times[times.size() * share / 100];
}

int peak_resident_mib() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return static_cast<int>(usage.ru_maxrss / 1024);
}

void draw() {
    const draw_figures figures = last_figures = draw_frame();
    finish_drawing();
    most_triangles = std::max(most_triangles, figures.triangles);
    most_draws = std::max(most_draws, figures.draws);
    ++pictures;
    for (size_t pass = 0; pass < triangles_sum.size(); ++pass) {
        for (size_t kind = 0; kind < triangles_sum[pass].size(); ++kind) {
            triangles_sum[pass][kind] += figures.triangles_of[pass][kind];
        }
    }
    if (!figures.measured) return;
    ++measured;
    for (size_t pass = 0; pass < figures.pass_ms.size(); ++pass) measured_sum.pass_ms[pass] += figures.pass_ms[pass];
    measured_sum.fragments += figures.fragments;
    measured_sum.texture_samples += figures.texture_samples;
    measured_sum.fragments_at_best += figures.fragments_at_best;
    measured_sum.rasterised += figures.rasterised;
    for (size_t kind = 0; kind < figures.rasterised_of.size(); ++kind)
        measured_sum.rasterised_of[kind] += figures.rasterised_of[kind];
    measured_sum.pixels += figures.pixels;
}

void draw_empty() {
    draw_empty_frame();
    finish_drawing();
}

void add_pass_figures(json& figures) {
    json passes;
    for (size_t pass = 0; pass < measured_sum.pass_ms.size(); ++pass) {
        passes[draw_pass_names[pass]] = measured_sum.pass_ms[pass] / static_cast<float>(measured);
    }
    figures["pass_ms_mean"] = passes;
    figures["overdraw"] = static_cast<float>(measured_sum.fragments / std::max(measured_sum.pixels, 1));
    figures["overdraw_at_best"] = static_cast<float>(measured_sum.fragments_at_best / std::max(measured_sum.pixels, 1));
    figures["rasterised"] = static_cast<float>(measured_sum.rasterised / std::max(measured_sum.pixels, 1));
    json kinds;
    for (size_t kind = 0; kind < measured_sum.rasterised_of.size(); ++kind) {
        kinds[drawn_kind_names[kind]] =
            static_cast<float>(measured_sum.rasterised_of[kind] / std::max(measured_sum.pixels, 1));
    }
    figures["rasterised_by_kind"] = kinds;
    figures["samples_per_fragment"] =
        static_cast<float>(measured_sum.texture_samples / std::max(measured_sum.fragments, 1.0));
}

// The mean triangles of each kind in each pass that draws any.
json triangle_figures() {
    json passes = json::record();
    for (size_t pass = 0; pass < triangles_sum.size(); ++pass) {
        json kinds;
        for (size_t kind = 0; kind < triangles_sum[pass].size(); ++kind) {
            if (triangles_sum[pass][kind] > 0)
                kinds[drawn_kind_names[kind]] = static_cast<int>(triangles_sum[pass][kind] / pictures);
        }
        if (!kinds.is_null()) passes[draw_pass_names[pass]] = kinds;
    }
    return passes;
}

// In use, so without what the allocator keeps for later.
int heap_kib() {
    if (__sanitizer_get_current_allocated_bytes)
        return static_cast<int>(__sanitizer_get_current_allocated_bytes() / 1024);
    const struct mallinfo2 heap = mallinfo2();
    return static_cast<int>((heap.uordblks + heap.hblkhd) / 1024);
}

const command printing_memory{"memory", [](arguments&) { fmt::print("{} {}\n", heap_kib(), peak_resident_mib()); }};
const command rehearsing_whole{"rehearse_whole", [](arguments&) { rehearsing_whole_levels = true; }};
const command smoothing{"anti_aliasing", [](arguments& line) { quality.anti_aliasing = line.number(); }};

}  // namespace

void draw_every_frame(bool measured) {
    drawing = true;
    measuring = measured;
}

void keep_figures() {
    timing = true;
}

void sweep_caches_before_frames(int mib) {
    sweep.assign(static_cast<size_t>(mib) << 20U, 0);
}

// Each line of the sweep read and written, so that it passes through the caches (a plain fill of this size is written
// past them), with a value that changes each pass and is read back, so that no write can be left out.
void sweep_caches() {
    if (sweep.empty()) return;
    constexpr size_t cache_line = 64;
    ++sweep_pass;
    for (size_t at = 0; at < sweep.size(); at += cache_line) sweep[at] = static_cast<unsigned char>(sweep[at] + 1);
    if (sweep[sweep.size() / 2] != sweep_pass) throw std::logic_error("the cache sweep was not written");
}

// A frame once the level has settled, apart by name, so that a profiler can count these alone:
// `valgrind --tool=callgrind --collect-atstart=no --toggle-collect='*run_settled_frame*'`.
[[gnu::noinline]] void run_settled_frame() {
    run_frame();
}

void advance(int frames) {
    for (int frame = 0; frame < frames; ++frame) {
        sweep_caches();
        const bool loads_level = level_pending();
        measure_next_picture = measuring && !loads_level && frame_count() % measured_every == measured_every - 1;
        const bool measures = measure_next_picture;
        const bool settled = !loads_level && frame_count() - level_loaded_at >= settling_frames;
        const auto run = settled ? run_settled_frame : run_frame;
        if (!timing) {
            run();
            if (drawing) draw();
            note_activities();
            if (loads_level) level_loaded_at = frame_count();
            continue;
        }
        const cost logic = cost_of(run, false);
        if (timing_frame_parts()) keep_frame_parts(!loads_level, logic.own_thread);
        const cost picture = drawing ? cost_of(draw) : cost{};
        note_activities();
        note_overlaps();
        if (loads_level) {
            longest_load = std::max(longest_load, logic.real + picture.real);
            level_loaded_at = frame_count();
            continue;
        }
        if (drawing && !measures && picture.real > slow_picture && frame_count() - level_loaded_at > settling_frames)
            slow_pictures.emplace_back(frame_count(), picture.real);
        if (drawing && !measures && last_figures.programs_made > 0 && frame_count() - level_loaded_at > settling_frames)
            late_programs.emplace_back(frame_count(), last_figures.programs_made);
        logic_times.push_back(logic.own_thread);
        if (drawing && !measures) {
            draw_times.push_back(picture.real);
            if (frame_count() - level_loaded_at > settling_frames) {
                settled_times.push_back(picture.real);
                settled_pictures.push_back(
                    {frame_count() - level_loaded_at, picture.real, picture.all_threads, last_figures});
            }
            draw_work.push_back(picture.all_threads);
            const cost empty = measuring ? cost_of(draw_empty) : cost{};
            empty_times.push_back(empty.real);
            empty_work.push_back(empty.all_threads);
        }
    }
}

// The settled pictures whose work was over 1.3 times their middle, the slowest first, each with what it did that a
// picture seldom does.
json hitch_figures() {
    std::vector<float> work;
    for (const settled_picture& each : settled_pictures) work.push_back(each.work);
    const float middle = percentile(work, 50);
    std::vector<settled_picture> slow;
    std::ranges::copy_if(settled_pictures, std::back_inserter(slow),
                         [&](const settled_picture& each) { return each.work > 1.3f * middle; });
    std::ranges::sort(slow, std::ranges::greater{}, &settled_picture::work);
    json list = json::list();
    constexpr size_t most_listed = 12;
    for (const settled_picture& each : slow | std::views::take(most_listed)) {
        json one;
        one["frame"] = static_cast<int>(each.frame);  // since the level loaded
        one["ms"] = each.real;
        one["work_ms"] = each.work;
        one["triangles"] = each.did.triangles;
        const std::pair<const char*, int64_t> events[] = {{"programs_made", each.did.programs_made},
                                                          {"uploaded_pixels", each.did.uploaded_pixels},
                                                          {"pictures_first_drawn", each.did.pictures_first_drawn},
                                                          {"far_shadow_texels", each.did.far_shadow_texels},
                                                          {"meshes_prepared", each.did.meshes_prepared},
                                                          {"interface_redrawn", each.did.interface_redrawn}};
        for (const auto& [name, count] : events) {
            if (count > 0) one[name] = count;
        }
        list.items().push_back(one);
    }
    json figures;
    figures["work_ms_p50"] = middle;
    figures["work_ms_p99"] = percentile(work, 99);
    figures["work_ms_max"] = work.empty() ? 0 : std::ranges::max(work);
    figures["over"] = static_cast<int>(slow.size());
    figures["slowest"] = list;
    return figures;
}

bool was_entered(std::string_view activity) {
    return entered.contains(activity);
}

json activities_entered() {
    std::vector<json> opened, never;
    for (const activity& each : activities())
        (entered.contains(each.name) ? opened : never).emplace_back(std::string{each.name});
    json both;
    both["entered"] = json::list(std::move(opened));
    both["never"] = json::list(std::move(never));
    return both;
}

json run_statistics() {
    json figures;
    figures["frames"] = frame_count();
    figures["logic_ms_mean"] = mean(logic_times);
    figures["logic_ms_p99"] = percentile(logic_times, 99);
    if (timing_frame_parts()) figures["logic_parts_ms"] = frame_part_figures();
    if (timing_frame_parts()) figures["logic_calls"] = frame_call_figures();
    figures["draw_ms_mean"] = mean(draw_times);
    figures["draw_work_ms_mean"] = mean(draw_work);
    figures["draw_ms_p50"] = percentile(draw_times, 50);
    figures["draw_ms_p99"] = percentile(draw_times, 99);
    figures["draw_ms_max"] = draw_times.empty() ? 0 : std::ranges::max(draw_times);
    figures["settled_ms_p50"] = percentile(settled_times, 50);
    figures["settled_ms_p99"] = percentile(settled_times, 99);
    figures["settled_ms_max"] = settled_times.empty() ? 0 : std::ranges::max(settled_times);
    json slow = json::list();
    for (const auto& [frame, ms] : slow_pictures) slow.items().push_back(json::list({static_cast<int>(frame), ms}));
    figures["slow_pictures"] = slow;
    json late = json::list();
    for (const auto& [frame, made] : late_programs) late.items().push_back(json::list({static_cast<int>(frame), made}));
    figures["late_programs"] = late;
    if (!settled_pictures.empty()) figures["settled_work"] = hitch_figures();
    if (measured > 0) add_pass_figures(figures);
    if (pictures > 0) figures["pass_triangles_mean"] = triangle_figures();
    figures["peak_rss_mib"] = peak_resident_mib();
    if (measuring && !empty_work.empty()) {
        const float empty = percentile(empty_times, 50), empty_of_all = percentile(empty_work, 50);
        figures["empty_ms_p50"] = empty;
        figures["draw_multiple"] = mean(draw_times) / std::max(empty, 1e-3f);
        figures["empty_work_ms_p50"] = empty_of_all;
        figures["work_multiple"] = mean(draw_work) / std::max(empty_of_all, 1e-3f);
    }
    figures["triangles_max"] = most_triangles;
    figures["draws_max"] = most_draws;
    figures["load_ms_max"] = longest_load;
    figures["warnings"] = static_cast<int>(logged_warnings().size());
    figures["state_hash"] = look_up("state_hash");
    return figures;
}

}  // namespace talvik::play
