#include <unistd.h>

#include <cstdint>
#include <memory>
#include <thread>

#include <gtest/gtest.h>

#include "platform/render/device/context.h"

namespace talvik {
namespace {

#if defined(__has_feature)
constexpr bool sanitized = __has_feature(address_sanitizer) || __has_feature(thread_sanitizer);
#else
constexpr bool sanitized = false;
#endif

// A thread that decodes a picture, or one of software GL's drawing threads, allocates from the heap that the game's
// own thread uses, and not from one of its own that would keep all that it once held. The main heap lies below the
// end of the data segment; a heap of a thread's own is mapped far above it.
TEST(heaps, threads_allocate_from_the_one_heap) {
    if (sanitized) GTEST_SKIP() << "the sanitizer has heaps of its own";
    gl::open_device();  // whether or not there is a device, the heap is chosen before any thread starts
    uintptr_t in_thread = 0;
    std::thread([&] {
        const auto block = std::make_unique<char[]>(4096);
        in_thread = reinterpret_cast<uintptr_t>(block.get());
    }).join();
    EXPECT_LT(in_thread, reinterpret_cast<uintptr_t>(sbrk(0)));
}

}  // namespace
}  // namespace talvik
