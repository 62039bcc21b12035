#include "platform/render/device/program.h"

#include "platform/core/log.h"
#include "platform/render/device/commands.h"

namespace talvik::gl {
namespace {

constexpr std::string_view version = R"(#version 300 es
precision highp float;
precision highp sampler2DShadow;
)";

constexpr std::pair<const char*, texture_unit> samplers[] = {{"main_picture", texture_unit::main},
                                                             {"second_picture", texture_unit::second},
                                                             {"third_picture", texture_unit::third},
                                                             {"far_shadows", texture_unit::far_shadows},
                                                             {"near_shadows", texture_unit::near_shadows}};

constexpr std::pair<const char*, attribute> attributes[] = {{"in_position", attribute::position},
                                                            {"in_uv", attribute::uv},
                                                            {"in_tint", attribute::tint},
                                                            {"in_normal", attribute::normal}};

void warn_on_failure(GLuint id, GLenum status, auto get_status, auto get_log) {
    GLint succeeded = 0;
    get_status(id, status, &succeeded);
    if (succeeded) return;
    char reason[2048] = {};
    get_log(id, sizeof reason, nullptr, reason);
    log_warning("shader: {}", reason);
}

void attach(GLuint program, GLenum stage, std::string_view prelude, std::string_view body) {
    const std::string source = fmt::format("{}{}{}", version, prelude, body);
    const char* text = source.c_str();
    const GLuint shader = glCreateShader(stage);
    glShaderSource(shader, 1, &text, nullptr);
    glCompileShader(shader);
    warn_on_failure(shader, GL_COMPILE_STATUS, glGetShaderiv, glGetShaderInfoLog);
    glAttachShader(program, shader);
    glDeleteShader(shader);
}

}  // namespace

program::program(std::string_view prelude, std::string_view vertex, std::string_view fragment) {
    attach(id_, GL_VERTEX_SHADER, prelude, vertex);
    attach(id_, GL_FRAGMENT_SHADER, prelude, fragment);
    for (const auto& [input, place] : attributes) glBindAttribLocation(id_, static_cast<GLuint>(place), input);
    glLinkProgram(id_);
    warn_on_failure(id_, GL_LINK_STATUS, glGetProgramiv, glGetProgramInfoLog);
    GLuint shaders[2] = {};
    glGetAttachedShaders(id_, std::size(shaders), nullptr, shaders);
    for (const GLuint shader : shaders) glDetachShader(id_, shader);  // which frees it
    use();
    for (const auto& [sampler, unit] : samplers) glUniform1i(locate(sampler), static_cast<GLint>(unit));
}

void program::use() const {
    glUseProgram(id_);
}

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
