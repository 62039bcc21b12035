#include "platform/render/device/program_cache.h"

#include <epoxy/gl.h>
#include <fmt/format.h>

#include <algorithm>
#include <chrono>
#include <fstream>
#include <system_error>

#include <unistd.h>

#include "platform/storage/files.h"

namespace talvik::gl {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view folder_name = "shaders";
constexpr std::string_view marker = "TLVKPRG1";  // and a new one whenever the layout below changes

// FNV-1a: the same on every launch and every build, which std::hash need not be.
uint64_t digest(std::string_view bytes, uint64_t hash = 14695981039346656037ull) {
    for (const char each : bytes) hash = (hash ^ static_cast<unsigned char>(each)) * 1099511628211ull;
    return hash;
}

template <typename number>
void append(std::string& out, number value) {
    out.append(reinterpret_cast<const char*>(&value), sizeof value);
}

template <typename number>
number take(std::string_view& in) {
    number value{};
    std::copy_n(in.begin(), sizeof value, reinterpret_cast<char*>(&value));
    in.remove_prefix(sizeof value);
    return value;
}

fs::path path_of(std::string_view name) {
    return user_files::folder() / folder_name / name;
}

}  // namespace

bool program_cache_usable() {
    static const bool driver_allows = [] {
        GLint formats = 0;
        glGetIntegerv(GL_NUM_PROGRAM_BINARY_FORMATS, &formats);
        return formats > 0;
    }();
    return driver_allows && !user_files::folder().empty();
}

std::string program_cache_name(std::string_view driver, std::string_view source) {
    // Two halves from different seeds, so that two programs would have to clash in both.
    return fmt::format("{:016x}{:016x}.bin", digest(source, digest(driver)), digest(driver, digest(source)));
}

std::string packed(const program_binary& binary) {
    std::string file{marker};
    append(file, binary.format);
    append(file, static_cast<uint64_t>(binary.bytes.size()));
    append(file, digest(binary.bytes, digest(file)));
    return file + binary.bytes;
}

std::optional<program_binary> unpacked(std::string_view file) {
    constexpr size_t header = marker.size() + sizeof(uint32_t) + 2 * sizeof(uint64_t);
    if (file.size() < header || !file.starts_with(marker)) return {};
    const uint64_t of_header = digest(file.substr(0, header - sizeof(uint64_t)));
    file.remove_prefix(marker.size());
    program_binary binary{.format = take<uint32_t>(file)};
    const auto size = take<uint64_t>(file);
    const auto expected = take<uint64_t>(file);
    if (size != file.size() || digest(file, of_header) != expected) return {};
    binary.bytes = file;
    return binary;
}

// Programs of an older game or driver would otherwise pile up, as nothing reads them again.
void forget_unused_programs() {
    constexpr auto kept_unused = std::chrono::days{30};
    std::error_code ignored;
    const auto oldest = fs::file_time_type::clock::now() - kept_unused;
    for (const auto& each : fs::directory_iterator{user_files::folder() / folder_name, ignored}) {
        if (each.last_write_time(ignored) < oldest) fs::remove(each.path(), ignored);
    }
}

std::optional<program_binary> read_cached_program(std::string_view name) {
    static fs::path swept;  // once a launch, or a change of folder
    if (swept != user_files::folder()) forget_unused_programs();
    swept = user_files::folder();
    const fs::path path = path_of(name);
    const std::optional<std::string> file = read_file(path);
    if (!file) return {};
    std::error_code ignored;
    fs::last_write_time(path, fs::file_time_type::clock::now(), ignored);  // used, so kept
    return unpacked(*file);
}

// Not synced: a cache may be lost with a crash, and a file cut short is refused when read. Written under another
// name and renamed, so that two launches at once never read half a file.
void write_cached_program(std::string_view name, const program_binary& binary) {
    std::error_code ignored;
    const fs::path path = path_of(name);
    fs::create_directories(path.parent_path(), ignored);
    fs::path temporary = path;
    temporary += fmt::format(".{}.new", ::getpid());
    {
        std::ofstream out{temporary, std::ios::binary | std::ios::trunc};
        const std::string bytes = packed(binary);
        out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        if (!out) return fs::remove(temporary, ignored), void();
    }
    fs::rename(temporary, path, ignored);
    if (ignored) fs::remove(temporary, ignored);
}

void forget_cached_program(std::string_view name) {
    std::error_code ignored;
    fs::remove(path_of(name), ignored);
}

}  // namespace talvik::gl
