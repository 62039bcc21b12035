/*
 * Reads and writes whole files, and keeps the player's own in one folder. A write goes to a
 * temporary file, which is synced and then renamed over the target, so a reader meets either the
 * old content or the new. The functions that take a name check it first and then work on the path
 * below the current folder, which all of them share. The reason of a failed write is kept per
 * thread, to be asked for after the call. Claim the folder before writing to it: the claim also
 * clears out leftover temporary files, which could otherwise belong to a write still under way.
 */
#include "platform/storage/files.h"

#include <fcntl.h>
#include <fmt/core.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <random>

#include "platform/core/text.h"

namespace talvik {
namespace {

namespace fs = std::filesystem;

thread_local write_failure last_failure = write_failure::none;

fs::path default_folder() {
    // A variable that is set but empty counts as unset.
    if (const char* data = std::getenv("XDG_DATA_HOME"); data && *data) return fs::path{data} / "talvik";
    const char* home = std::getenv("HOME");
    return fs::path{home ? home : "."} / ".local/share/talvik";
}

fs::path& current_folder() {
    // The environment is read once, at the first use; later changes to it do not move the folder.
    static fs::path folder = default_folder();
    return folder;
}

bool is_bare(std::string_view name) {
    // A zero byte would end the path early in the system calls, so that another file than the
    // named one would be opened.
    return !name.empty() && name != "." && name != ".." && !contains(name, '/') && !contains(name, '\0');
}

write_failure failure_of(int error) {
    switch (error) {
        case ENOSPC:
        case EDQUOT:
        case EFBIG: return write_failure::disk_full;
        case EROFS:
        case EACCES:
        case EPERM:
        case ENOENT:
        case ENOTDIR: return write_failure::folder_unwritable;
        default: return write_failure::other;
    }
}

// Returns false whatever the error, so that a failing call can note its reason and give its result
// in one expression.
bool fail(int error) {
    last_failure = failure_of(error);
    return false;
}

// A name of its own for each write, made only if nothing is there, and never through a link: a planted link or a
// second game on the same folder cannot make this write land anywhere else.
int create_temporary(const fs::path& path, std::string& name) {
    std::random_device entropy;
    for (int attempt = 0; attempt < 16; ++attempt) {
        name = fmt::format("{}.{:08x}.tmp", path.string(), entropy());
        const int file = ::open(name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
        if (file >= 0 || errno != EEXIST) return file;
    }
    return -1;
}

bool write_all(int file, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t written = ::write(file, bytes.data(), bytes.size());
        if (written < 0 && errno == EINTR) continue;
        if (written < 0) return fail(errno);
        // Nothing written and no error would repeat without end, so it is treated as a full disk.
        if (written == 0) return fail(ENOSPC);
        bytes.remove_prefix(written);
    }
    return ::fsync(file) == 0 || fail(errno);
}

bool write_and_sync(const fs::path& path, std::string_view bytes, std::string& temporary) {
    const int file = create_temporary(path, temporary);
    if (file < 0) return fail(errno);
    const bool written = write_all(file, bytes);
    // The close stands first so that it happens after a failed write too. It can report an error
    // of its own, and then the write does not count as done.
    return (::close(file) == 0 || fail(errno)) && written;
}

// What a game that was killed mid-write left behind. Only the game that holds the folder may call this, since no
// other can be writing then.
void remove_abandoned_temporaries() {
    // 13 characters: a dot, eight hexadecimal digits and ".tmp". In "save.0a1b2c3d.tmp", of 17,
    // the dot is looked for at 17 - 13 = 4. A name made of the tag alone is left, since no file
    // name stands before it.
    constexpr size_t tag_size = std::string_view{".01234567.tmp"}.size();
    std::error_code ignored;
    for (const auto& entry : fs::directory_iterator{current_folder(), ignored}) {
        const std::string name = entry.path().filename().string();
        const bool ours = name.size() > tag_size && name.ends_with(".tmp") && name[name.size() - tag_size] == '.' &&
                          std::all_of(name.end() - tag_size + 1, name.end() - 4, ::isxdigit);
        if (ours && entry.is_regular_file(ignored)) fs::remove(entry.path(), ignored);
    }
}

// Makes a rename survive a power cut.
void sync_folder(const fs::path& folder) {
    const int handle = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (handle < 0) return;
    ::fsync(handle);
    ::close(handle);
}

}  // namespace

std::optional<std::string> read_file(const fs::path& path, size_t cap) {
    // Without O_NONBLOCK, opening a named pipe would wait for a writer. The kind and size are then
    // asked of the open file rather than of the path, so they belong to what is read.
    const int file = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (file < 0) return std::nullopt;
    struct stat status{};
    std::optional<std::string> bytes;
    if (::fstat(file, &status) == 0 && S_ISREG(status.st_mode) && static_cast<size_t>(status.st_size) <= cap) {
        bytes.emplace(static_cast<size_t>(status.st_size), '\0');
        size_t done = 0;
        // One read may give less than asked for, so it goes on to the size taken at the start.
        // What is appended meanwhile is not read.
        while (done < bytes->size()) {
            const ssize_t got = ::read(file, bytes->data() + done, bytes->size() - done);
            if (got < 0 && errno == EINTR) continue;
            if (got <= 0) break;
            done += got;
        }
        if (done != bytes->size()) bytes.reset();  // it shrank, or the disk failed
    }
    ::close(file);
    return bytes;
}

bool write_file(const fs::path& path, std::string_view bytes) {
    last_failure = write_failure::none;
    std::error_code ignored;
    fs::create_directories(path.parent_path(), ignored);
    std::string temporary;
    // `fail` gives false, so `!fail(errno)` is true: a failed rename notes its reason and enters
    // the branch. The sync must come before the rename, or a power cut could leave the new name on
    // a file without its content.
    if (!write_and_sync(path, bytes, temporary) || (::rename(temporary.c_str(), path.c_str()) != 0 && !fail(errno))) {
        if (!temporary.empty()) ::unlink(temporary.c_str());
        return false;
    }
    sync_folder(path.parent_path());
    return true;
}

write_failure last_write_failure() {
    return last_failure;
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

std::optional<std::string> read(std::string_view name, size_t cap) {
    return is_bare(name) ? read_file(folder() / name, cap) : std::nullopt;
}

bool write(std::string_view name, std::string_view bytes) {
    // Such a name never reaches the disk, and the reason reads as `other`.
    if (!is_bare(name)) return fail(EINVAL);
    return write_file(folder() / name, bytes);
}

bool rename(std::string_view name, std::string_view new_name) {
    // A file that already has the new name is replaced.
    return is_bare(name) && is_bare(new_name) &&
           ::rename((folder() / name).c_str(), (folder() / new_name).c_str()) == 0;
}

bool remove(std::string_view name) {
    return is_bare(name) && (::unlink((folder() / name).c_str()) == 0 || errno == ENOENT);
}

std::string device_id(bool may_make) {
    constexpr std::string_view file = "device-id";
    constexpr size_t longest = 256;  // bytes; far more than an identifier needs
    last_failure = write_failure::none;
    if (const char* given = std::getenv("TALVIK_DEVICE_ID"); given && *given) return given;
    std::error_code ignored;
    // The link itself is looked at, not its target, so a dangling link counts as a kept
    // identifier. It then cannot be read and gives an empty answer, rather than a new identifier.
    if (fs::symlink_status(folder() / file, ignored).type() != fs::file_type::not_found) {
        const auto kept = read(file, longest);
        return kept ? std::string{trim(*kept)} : "";
    }
    if (!may_make) return "";
    std::random_device entropy;
    const std::string fresh = fmt::format("{:08x}{:08x}{:08x}{:08x}", entropy(), entropy(), entropy(), entropy());
    // An identifier that could not be kept would lock for good whatever is saved under it.
    return write(file, fresh + "\n") ? fresh : "";
}

folder_claim claim_folder() {
    static int held = -1;
    // The lock belongs to the folder that was current when it was taken, so set the folder before
    // the first claim.
    if (held >= 0) return folder_claim::held;
    std::error_code ignored;
    fs::create_directories(folder(), ignored);
    const int handle = ::open(folder().c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (handle < 0) return folder_claim::unusable;
    if (::flock(handle, LOCK_EX | LOCK_NB) != 0) {
        ::close(handle);
        return errno == EWOULDBLOCK ? folder_claim::taken : folder_claim::unusable;
    }
    // Set before the clearing, which needs the lock, and left open on purpose: closing the handle
    // would give the lock up.
    held = handle;  // for the rest of the run: the lock goes with the process
    remove_abandoned_temporaries();
    return ::access(folder().c_str(), W_OK) == 0 ? folder_claim::held : folder_claim::read_only;
}

}  // namespace user_files
}  // namespace talvik
