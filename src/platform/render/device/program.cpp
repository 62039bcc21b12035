/*
 * Builds a shader program from source, or restores it from a binary kept on disk. The constructor
 * names the cache file after the driver and the full source, tries that file, and otherwise
 * compiles and links into the same program object, whose binary it then stores. It leaves the
 * program current, as its sampler units are set as uniforms. Later values go through `set`, which
 * writes to whichever program is current, so `use` has to come first.
 */
#include "platform/render/device/program.h"

#include "platform/core/log.h"
#include "platform/render/device/commands.h"
#include "platform/render/device/program_cache.h"

namespace talvik::gl {
namespace {

// GLSL wants `#version` before anything else, so the text starts right after the opening bracket.
// ES has no default precision for floats in fragment shaders or for shadow samplers, hence the
// other two lines.
constexpr std::string_view version = R"(#version 300 es
precision highp float;
precision highp sampler2DShadow;
)";

// The enum's value is the unit's number, so `far_shadows` is read from unit 3. These are set on
// every construction, also after a load from disk, so they need not be part of the cache name.
constexpr std::pair<const char*, texture_unit> samplers[] = {{"main_picture", texture_unit::main},
                                                             {"second_picture", texture_unit::second},
                                                             {"third_picture", texture_unit::third},
                                                             {"far_shadows", texture_unit::far_shadows},
                                                             {"near_shadows", texture_unit::near_shadows}};

constexpr std::pair<const char*, attribute> attributes[] = {{"in_position", attribute::position},
                                                            {"in_uv", attribute::uv},
                                                            {"in_tint", attribute::tint},
                                                            {"in_normal", attribute::normal}};

// Serves shaders and programs alike, given the matching pair of getters. A log beyond 2047
// characters is cut, which leaves room for the closing zero.
bool warn_on_failure(GLuint id, GLenum status, auto get_status, auto get_log) {
    GLint succeeded = 0;
    get_status(id, status, &succeeded);
    if (succeeded) return true;
    char reason[2048] = {};
    get_log(id, sizeof reason, nullptr, reason);
    log_warning("shader: {}", reason);
    return false;
}

// A failed compile is only warned about here; the link that follows then fails too and is what the
// caller sees.
void attach(GLuint program, GLenum stage, const std::string& source) {
    const char* text = source.c_str();
    const GLuint shader = glCreateShader(stage);
    glShaderSource(shader, 1, &text, nullptr);
    glCompileShader(shader);
    warn_on_failure(shader, GL_COMPILE_STATUS, glGetShaderiv, glGetShaderInfoLog);
    glAttachShader(program, shader);
    // Only marks the shader: it lives on while it is attached, until `compile_and_link` detaches
    // it.
    glDeleteShader(shader);
}

// Asked of OpenGL once, so a context must be current at the first call.
const std::string& driver() {
    static const std::string named = [] {
        std::string all;
        for (const GLenum each : {GL_VENDOR, GL_RENDERER, GL_VERSION}) {
            all += reinterpret_cast<const char*>(glGetString(each));
            all += '\n';
        }
        return all;
    }();
    return named;
}

// The driver says whether it takes the binary, and refuses one of another driver or version.
bool load_binary(GLuint program, const program_binary& binary) {
    // A refusal leaves the program unlinked but usable, so the constructor can still attach
    // shaders to it.
    glProgramBinary(program, binary.format, binary.bytes.data(), static_cast<GLsizei>(binary.bytes.size()));
    GLint linked = 0;
    glGetProgramiv(program, GL_LINK_STATUS, &linked);
    return linked != 0;
}

std::optional<program_binary> binary_of(GLuint program) {
    GLint length = 0;
    glGetProgramiv(program, GL_PROGRAM_BINARY_LENGTH, &length);
    // No length means that there is no binary to keep, and the caller then writes no file.
    if (length <= 0) return {};
    program_binary binary{.bytes = std::string(static_cast<size_t>(length), '\0')};
    GLenum format = 0;
    glGetProgramBinary(program, length, &length, &format, binary.bytes.data());
    // The call stores the number of bytes that it really wrote in `length`, which may be fewer
    // than were reserved.
    binary.bytes.resize(static_cast<size_t>(std::max(length, 0)));
    binary.format = format;
    return binary;
}

bool compile_and_link(GLuint program, const std::string& vertex, const std::string& fragment, bool keep_binary) {
    attach(program, GL_VERTEX_SHADER, vertex);
    attach(program, GL_FRAGMENT_SHADER, fragment);
    // Places and the hint below count only from the next link, so both must come before it.
    for (const auto& [input, place] : attributes) glBindAttribLocation(program, static_cast<GLuint>(place), input);
    if (keep_binary) glProgramParameteri(program, GL_PROGRAM_BINARY_RETRIEVABLE_HINT, GL_TRUE);
    glLinkProgram(program);
    const bool linked = warn_on_failure(program, GL_LINK_STATUS, glGetProgramiv, glGetProgramInfoLog);
    GLuint shaders[2] = {};
    glGetAttachedShaders(program, std::size(shaders), nullptr, shaders);
    for (const GLuint shader : shaders) glDetachShader(program, shader);  // which frees it
    return linked;
}

}  // namespace

program::program(std::string_view prelude, std::string_view vertex, std::string_view fragment) {
    const std::string vertex_source = fmt::format("{}{}{}", version, prelude, vertex);
    const std::string fragment_source = fmt::format("{}{}{}", version, prelude, fragment);
    const bool cached = program_cache_usable();
    // The places of the inputs are kept in the binary, so they are part of what names it.
    std::string whole = fmt::format("{}\n{}", vertex_source, fragment_source);
    for (const auto& [input, place] : attributes) whole += fmt::format("\n{} {}", input, static_cast<int>(place));
    const std::string file = cached ? program_cache_name(driver(), whole) : "";
    if (cached) {
        const std::optional<program_binary> kept = read_cached_program(file);
        // `kept` is empty for a file that is absent or not whole; only one that the driver itself
        // refuses is deleted below.
        from_cache_ = kept && load_binary(id_, *kept);
        if (kept && !from_cache_) forget_cached_program(file);
    }
    if (!from_cache_ && compile_and_link(id_, vertex_source, fragment_source, cached)) {
        if (const std::optional<program_binary> made = cached ? binary_of(id_) : std::nullopt)
            write_cached_program(file, *made);
    }
    use();
    // A sampler that the shaders don't use has location -1, which OpenGL ignores without an error.
    for (const auto& [sampler, unit] : samplers) glUniform1i(locate(sampler), static_cast<GLint>(unit));
}

void program::use() const {
    glUseProgram(id_);
}

// Compares addresses, not text: the same name from another address merely gets a second entry. A
// location of -1 is remembered as well.
int program::locate(const char* uniform) {
    for (const auto& [known, location] : locations_) {
        if (known == uniform) return location;
    }
    return locations_.emplace_back(uniform, glGetUniformLocation(id_, uniform)).second;
}

void program::set(const char* uniform, vec4 value) {
    glUniform4fv(locate(uniform), 1, &value.x);
}

void program::set(const char* uniform, const mat4& value) {
    glUniformMatrix4fv(locate(uniform), 1, GL_FALSE, &value[0].x);
}

}  // namespace talvik::gl
