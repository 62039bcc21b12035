// The player's data folder. Files are read and written whole, by a bare name: one with a slash in it is refused.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace talvik {

// Any file at all; for the platform and the tools.
std::optional<std::string> read_file(const std::filesystem::path& path);
// Writes under a temporary name, syncs and renames, so that the old file survives any failure.
[[nodiscard]] bool write_file(const std::filesystem::path& path, std::string_view bytes);

namespace user_files {

// `$XDG_DATA_HOME/talvik` unless set. The folder is made by the first write.
void set_folder(std::filesystem::path folder);
const std::filesystem::path& folder();

bool exists(std::string_view name);
std::optional<std::string> read(std::string_view name);
[[nodiscard]] bool write(std::string_view name, std::string_view bytes);
[[nodiscard]] bool rename(std::string_view name, std::string_view new_name);
// True when the file is gone, whether or not it was there.
bool remove(std::string_view name);

// `TALVIK_DEVICE_ID` when set; else made once and kept in the folder, so that saves survive a reinstalled system.
std::string device_id();

}  // namespace user_files
}  // namespace talvik
