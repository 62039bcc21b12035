#pragma once

#include <cstdint>
#include <utility>

namespace talvik::gl {

struct device_info {
    bool has_window = false;
    bool software = false;  // the processor draws, so triangles and samples are dear
    int max_samples = 0;
    int max_texture_size = 0;
};

void adopt_window_context();
// Makes a context on first use. Null, after one warning, on a machine that cannot draw.
const device_info* open_device();
// Only after `open_device` has succeeded.
const device_info& device();

enum class kind : uint8_t { buffer, texture, renderbuffer, framebuffer, program };

// Owns an OpenGL object. It may die at any time, also after its context: deletion waits for `delete_unused`.
class name {
public:
    name() = default;
    explicit name(kind made);
    name(name&& other) noexcept : id_(std::exchange(other.id_, 0)), kind_(other.kind_) {}
    name& operator=(name other) noexcept;
    ~name();

    operator unsigned() const { return id_; }

private:
    unsigned id_ = 0;
    kind kind_ = kind::buffer;
};

void delete_unused();
// Freed memory is kept from picture to picture; after a change of level it is worth handing back.
void return_freed_memory();
// The same, on another thread, once this one next waits for the device: trimming walks the whole heap, which took
// the picture that asked for it 0.3 to 5 ms, and up to 12 on a busy machine.
void return_freed_memory_aside();
// Before this thread waits for the device to finish a picture: starts what `return_freed_memory_aside` left, as
// nothing in that wait asks the heap for memory, whose lock the trim holds throughout.
void start_trim_left_aside();

}  // namespace talvik::gl
