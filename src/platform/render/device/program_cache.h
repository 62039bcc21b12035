#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace talvik::gl {

// Linked programs kept on disk, in the data folder's `shaders/`, so that a launch after the first skips compiling
// them. Each file is named for the driver and the program's whole source, so a new driver or a changed shader never
// reads an old one; a file that the driver refuses, or that was cut short, is deleted and the program is compiled.
struct program_binary {
    uint32_t format = 0;
    std::string bytes;
};

// Where the driver can hand programs back, which it says once a context is open.
bool program_cache_usable();

// The file's name for a program of this driver and source.
std::string program_cache_name(std::string_view driver, std::string_view source);
// The first read of a launch also deletes the files that no launch has read for a month.
std::optional<program_binary> read_cached_program(std::string_view name);
void write_cached_program(std::string_view name, const program_binary& binary);
void forget_cached_program(std::string_view name);

// The file's bytes, and back; nothing for a file that is not whole.
std::string packed(const program_binary& binary);
std::optional<program_binary> unpacked(std::string_view file);

}  // namespace talvik::gl
