#include "platform/render/device/context.h"

#include <epoxy/egl.h>
#include <epoxy/gl.h>
#include <malloc.h>

#include <atomic>
#include <future>

#include "platform/core/log.h"
#include "platform/storage/assets.h"

namespace talvik::gl {
namespace {

bool window_is_current = false;

// Before any thread starts: each thread that allocates would otherwise be given a heap of its own, which keeps all that
// it once held. Software GL's drawing threads and those that decode pictures then held some 10 MiB more at the peak of
// a walk round the college than one heap shared by all, which reuses what the others gave back.
[[maybe_unused]] const int one_heap = mallopt(M_ARENA_MAX, 1);

std::vector<std::pair<kind, GLuint>>& unused() {
    // Never destroyed, as names in other files' statics die into it at exit.
    static auto& names = *new std::vector<std::pair<kind, GLuint>>;
    return names;
}

bool make_context_without_window() {
    if (!epoxy_has_egl() || !epoxy_has_egl_extension(EGL_NO_DISPLAY, "EGL_MESA_platform_surfaceless")) return false;
    const EGLDisplay display = eglGetPlatformDisplayEXT(EGL_PLATFORM_SURFACELESS_MESA, EGL_DEFAULT_DISPLAY, nullptr);
    if (!eglInitialize(display, nullptr, nullptr) || !eglBindAPI(EGL_OPENGL_ES_API)) return false;
    const EGLint wanted[] = {EGL_CONTEXT_CLIENT_VERSION, 3, EGL_NONE};
    const EGLContext context = eglCreateContext(display, EGL_NO_CONFIG_KHR, EGL_NO_CONTEXT, wanted);
    return context != EGL_NO_CONTEXT && eglMakeCurrent(display, EGL_NO_SURFACE, EGL_NO_SURFACE, context);
}

// Software GL allocates and frees large blocks in every frame; handing them back to the system each time more than
// doubles the cost of a picture.
void keep_freed_memory() {
    mallopt(M_TRIM_THRESHOLD, 1 << 30);
    mallopt(M_TOP_PAD, 64 << 20);
}

std::optional<device_info> start_device() {
    if (!window_is_current && !make_context_without_window()) {
        log_warning("cannot draw: OpenGL ES 3.0 is not available without a window");
        return {};
    }
    const std::string_view renderer = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
    device_info info{.has_window = window_is_current,
                     .software = renderer.starts_with("llvmpipe") || renderer.starts_with("softpipe")};
    glGetIntegerv(GL_MAX_SAMPLES, &info.max_samples);
    glGetIntegerv(GL_MAX_TEXTURE_SIZE, &info.max_texture_size);
    if (info.software) keep_freed_memory();
    glDisable(GL_DITHER);
    glDepthFunc(GL_LEQUAL);
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);  // every shader writes colour times opacity
    return info;
}

}  // namespace

void adopt_window_context() {
    window_is_current = true;
}

const device_info* open_device() {
    static const std::optional<device_info> info = start_device();
    return info ? &*info : nullptr;
}

const device_info& device() {
    return *open_device();
}

name::name(kind made) : kind_(made) {
    switch (made) {
        case kind::buffer: glGenBuffers(1, &id_); break;
        case kind::texture: glGenTextures(1, &id_); break;
        case kind::renderbuffer: glGenRenderbuffers(1, &id_); break;
        case kind::framebuffer: glGenFramebuffers(1, &id_); break;
        case kind::program: id_ = glCreateProgram(); break;
    }
}

name& name::operator=(name other) noexcept {
    std::swap(id_, other.id_);
    std::swap(kind_, other.kind_);
    return *this;
}

name::~name() {
    if (id_ != 0) unused().emplace_back(kind_, id_);
}

void return_freed_memory() {
    malloc_trim(0);
}

namespace {
std::atomic<bool> trim_left_aside = false, trimming_aside = false;
}  // namespace

void return_freed_memory_aside() {
    trim_left_aside = true;
}

void start_trim_left_aside() {
    if (!trim_left_aside || trimming_aside.exchange(true)) return;
    trim_left_aside = false;
    detail::keep_working(std::async(std::launch::async, [] {
        malloc_trim(0);
        trimming_aside = false;
    }));
}

void delete_unused() {
    for (const auto& [dead, id] : std::exchange(unused(), {})) {
        switch (dead) {
            case kind::buffer: glDeleteBuffers(1, &id); break;
            case kind::texture: glDeleteTextures(1, &id); break;
            case kind::renderbuffer: glDeleteRenderbuffers(1, &id); break;
            case kind::framebuffer: glDeleteFramebuffers(1, &id); break;
            case kind::program: glDeleteProgram(id); break;
        }
    }
}

}  // namespace talvik::gl
