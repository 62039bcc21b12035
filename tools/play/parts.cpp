/*
 * Charges the processor's cycles to whichever named part of a frame is running. Parts follow one
 * another and never nest, as each new one closes the one before. Counts gather per frame, and the
 * frame's end either adds them to the totals or drops them. The figures come from those totals
 * alone.
 */
#include "play/parts.h"

#include <x86intrin.h>

#include <map>

#include "platform/core/frame_parts.h"

namespace talvik::play {
namespace {

bool timing = false;
std::string current;
uint64_t began = 0;
std::map<std::string, uint64_t, std::less<>> this_frame, kept_cycles, calls_this_frame, kept_calls;
int64_t kept_frames = 0;
double kept_ms = 0;

void close_part(uint64_t now) {
    if (!current.empty()) {
        auto found = this_frame.find(current);
        if (found == this_frame.end()) found = this_frame.emplace(current, 0).first;
        found->second += now - began;
    }
}

void part_begins(std::string_view part, std::string_view of) {
    const uint64_t now = __rdtsc();
    close_part(now);
    current.assign(part);
    if (!of.empty()) current.append(": ").append(of);
    // Read again, so that the map lookup and the naming above are charged to no part.
    began = __rdtsc();
}

void calls_made(std::string_view part, std::string_view of, size_t calls) {
    std::string name{part};
    name.append(": ").append(of);
    calls_this_frame[name] += calls;
    // Counted a second time under the bare name, so a sum over all entries would double the calls.
    calls_this_frame[std::string{part}] += calls;
}

}  // namespace

void time_frame_parts() {
    timing = true;
    frame_part_listener = part_begins;
    frame_calls_listener = calls_made;
}

bool timing_frame_parts() {
    return timing;
}

void keep_frame_parts(bool kept, float logic_ms) {
    close_part(__rdtsc());
    // Without a name, the time until the next part begins is charged to nothing.
    current.clear();
    if (kept) {
        for (const auto& [part, cycles] : this_frame) kept_cycles[part] += cycles;
        for (const auto& [part, calls] : calls_this_frame) kept_calls[part] += calls;
        ++kept_frames;
        kept_ms += logic_ms;
    }
    // Zeroed, not erased, so later frames find their entries in place.
    for (auto& [part, cycles] : this_frame) cycles = 0;
    for (auto& [part, calls] : calls_this_frame) calls = 0;
}

json frame_call_figures() {
    json figures = json::record();
    const double frames = static_cast<double>(std::max<int64_t>(kept_frames, 1));
    for (const auto& [part, calls] : kept_calls) {
        if (calls > 0) figures[part] = static_cast<float>(static_cast<double>(calls) / frames);
    }
    return figures;
}

json frame_part_figures() {
    uint64_t all = 0;
    for (const auto& [part, cycles] : kept_cycles) all += cycles;
    std::vector<std::pair<uint64_t, std::string>> ranked;
    for (const auto& [part, cycles] : kept_cycles) ranked.emplace_back(cycles, part);
    std::ranges::sort(ranked, std::greater{});
    json figures = json::record();
    // With 30 ms kept over 10 frames and 3,000,000 cycles in all, a part with 1,000,000 gets 10
    // ms, or 1 ms a frame.
    const double ms_per_cycle = all > 0 ? kept_ms / static_cast<double>(all) : 0;
    for (const auto& [cycles, part] : ranked) {
        const double ms =
            static_cast<double>(cycles) * ms_per_cycle / static_cast<double>(std::max<int64_t>(kept_frames, 1));
        if (ms >= 0.0005) figures[part] = static_cast<float>(ms);
    }
    return figures;
}

}  // namespace talvik::play
