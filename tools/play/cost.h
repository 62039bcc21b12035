#pragma once

#include <ctime>

namespace talvik::play {

// What some work took, in milliseconds. On a busy machine only the processor's times can be compared.
struct cost {
    float real = 0;
    float own_thread = 0;
    float all_threads = 0;
};

inline double milliseconds_on(clockid_t clock) {
    timespec now{};
    clock_gettime(clock, &now);
    return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) / 1e6;
}

// The time of all threads is read only where asked for: it is a call into the kernel that adds up every thread, which
// in every frame of a long script costs more than some of what it measures.
cost cost_of(auto&& work, bool of_all_threads = true) {
    const auto stopwatch = [](clockid_t clock) {
        return [clock, began = milliseconds_on(clock)] { return static_cast<float>(milliseconds_on(clock) - began); };
    };
    const auto all_threads = stopwatch(of_all_threads ? CLOCK_PROCESS_CPUTIME_ID : CLOCK_MONOTONIC),
               own_thread = stopwatch(CLOCK_THREAD_CPUTIME_ID), real = stopwatch(CLOCK_MONOTONIC);
    work();
    return {real(), own_thread(), of_all_threads ? all_threads() : 0};
}

}  // namespace talvik::play
