#include "platform/storage/files.h"

#include <fcntl.h>
#include <fmt/core.h>
#include <unistd.h>

#include <fstream>
#include <random>

#include "platform/core/text.h"

namespace talvik {
namespace {

namespace fs = std::filesystem;

fs::path default_folder() {
    if (const char* data = std::getenv("XDG_DATA_HOME"); data && *data) return fs::path{data} / "talvik";
    const char* home = std::getenv("HOME");
    return fs::path{home ? home : "."} / ".local/share/talvik";
}

fs::path& current_folder() {
    static fs::path folder = default_folder();
    return folder;
}

bool is_bare(std::string_view name) {
    return !name.empty() && name != "." && name != ".." && !contains(name, '/') && !contains(name, '\0');
}

bool write_and_sync(const fs::path& path, std::string_view bytes) {
    const int file = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
    if (file < 0) return false;
    while (!bytes.empty()) {
        const ssize_t written = ::write(file, bytes.data(), bytes.size());
        if (written < 0 && errno == EINTR) continue;
        if (written <= 0) break;
        bytes.remove_prefix(written);
    }
    const bool synced = bytes.empty() && ::fsync(file) == 0;
    return ::close(file) == 0 && synced;
}

// Makes a rename survive a power cut.
void sync_folder(const fs::path& folder) {
    const int handle = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (handle < 0) return;
    ::fsync(handle);
    ::close(handle);
}

}  // namespace

std::optional<std::string> read_file(const fs::path& path) {
    std::error_code error;
    const auto size = fs::file_size(path, error);
    if (error) return std::nullopt;
    std::string bytes(size, '\0');
    if (!std::ifstream{path, std::ios::binary}.read(bytes.data(), std::ssize(bytes))) return std::nullopt;
    return bytes;
}

bool write_file(const fs::path& path, std::string_view bytes) {
    std::error_code ignored;
    fs::create_directories(path.parent_path(), ignored);
    const fs::path temporary = fs::path{path} += ".tmp";
    if (!write_and_sync(temporary, bytes) || ::rename(temporary.c_str(), path.c_str()) != 0) {
        ::unlink(temporary.c_str());
        return false;
    }
    sync_folder(path.parent_path());
    return true;
}

namespace user_files {

void set_folder(fs::path folder) {
    current_folder() = std::move(folder);
}

const fs::path& folder() {
    return current_folder();
}

bool exists(std::string_view name) {
    std::error_code ignored;
    return is_bare(name) && fs::is_regular_file(folder() / name, ignored);
}

std::optional<std::string> read(std::string_view name) {
    return is_bare(name) ? read_file(folder() / name) : std::nullopt;
}

bool write(std::string_view name, std::string_view bytes) {
    return is_bare(name) && write_file(folder() / name, bytes);
}

bool rename(std::string_view name, std::string_view new_name) {
    return is_bare(name) && is_bare(new_name) &&
           ::rename((folder() / name).c_str(), (folder() / new_name).c_str()) == 0;
}

bool remove(std::string_view name) {
    return is_bare(name) && (::unlink((folder() / name).c_str()) == 0 || errno == ENOENT);
}

std::string device_id() {
    constexpr std::string_view file = "device-id";
    if (const char* given = std::getenv("TALVIK_DEVICE_ID"); given && *given) return given;
    if (const auto kept = read(file); kept && !trim(*kept).empty()) return std::string{trim(*kept)};
    std::random_device entropy;
    const std::string fresh = fmt::format("{:08x}{:08x}{:08x}{:08x}", entropy(), entropy(), entropy(), entropy());
    // An identifier that could not be kept would lock for good whatever is saved under it.
    return !exists(file) && write(file, fresh + "\n") ? fresh : "unknown-device";
}

}  // namespace user_files
}  // namespace talvik
