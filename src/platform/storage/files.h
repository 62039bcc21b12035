// The player's data folder. Files are read and written whole, by a bare name: one with a slash in it is refused.
#pragma once

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace talvik {

// Why the last write failed, so that the player can be told what to mend.
enum class write_failure { none, disk_full, folder_unwritable, other };

// Files larger than this are refused like broken ones, so that a damaged or planted file cannot exhaust memory.
inline constexpr size_t largest_read = size_t{64} << 20;  // bytes

// Any file at all; for the platform and the tools. Nothing for one over `cap` or not a regular file.
std::optional<std::string> read_file(const std::filesystem::path& path, size_t cap = largest_read);
// Writes under a new temporary name beside it, syncs and renames, so that the old file survives any failure.
[[nodiscard]] bool write_file(const std::filesystem::path& path, std::string_view bytes);
// The reason of the last `write_file` that failed, in this thread.
write_failure last_write_failure();

namespace user_files {

// `$XDG_DATA_HOME/talvik` unless set. The folder is made by the first write.
void set_folder(std::filesystem::path folder);
const std::filesystem::path& folder();

bool exists(std::string_view name);
std::optional<std::string> read(std::string_view name, size_t cap = largest_read);
[[nodiscard]] bool write(std::string_view name, std::string_view bytes);
[[nodiscard]] bool rename(std::string_view name, std::string_view new_name);
// True when the file is gone, whether or not it was there.
bool remove(std::string_view name);

// `TALVIK_DEVICE_ID` when set; else made once and kept in the folder, so that saves survive a reinstalled system.
// Empty when the kept one cannot be read (unreadable, empty, not a file), or is missing and may not be made: the
// caller forbids that while files enciphered with the old one exist, since a new one would lock them for good.
std::string device_id(bool may_make = true);

// Makes the folder and holds it for this process, so that two games never write over each other's files.
enum class folder_claim {
    held,
    read_only,  // held, but nothing can be written there
    taken,      // by another running game
    unusable    // cannot be made or opened
};
folder_claim claim_folder();

}  // namespace user_files
}  // namespace talvik
