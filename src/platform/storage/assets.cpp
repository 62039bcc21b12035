#include "platform/storage/assets.h"

#include <set>

#include "platform/storage/files.h"

namespace talvik {
namespace {

namespace fs = std::filesystem;

// Only listed files can be opened, so a name from a player's file cannot reach outside the folder.
struct asset_index {
    explicit asset_index(fs::path root) : folder(std::move(root)) {
        std::error_code ignored;
        for (const auto& entry : fs::recursive_directory_iterator{folder, ignored}) {
            if (entry.is_regular_file(ignored)) files.insert(entry.path().lexically_relative(folder).generic_string());
        }
    }

    fs::path folder;
    std::set<std::string, std::less<>> files;
};

fs::path default_folder() {
    std::error_code ignored;
    const fs::path beside = fs::read_symlink("/proc/self/exe", ignored).parent_path();
    return fs::exists(beside / "assets", ignored) ? beside / "assets" : beside.parent_path() / "share/talvik/assets";
}

// Never destroyed: the caches of decoded assets are older, so they go after it at exit, and their decoding threads
// may still be looking files up until then.
asset_index& index() {
    static asset_index& current = *new asset_index{default_folder()};
    return current;
}

}  // namespace

void set_asset_folder(fs::path folder) {
    index() = asset_index{std::move(folder)};
}

const fs::path& asset_folder() {
    return index().folder;
}

bool asset_exists(std::string_view name, std::string_view ending) {
    if (!ending.empty()) return index().files.contains(std::string{name}.append(ending));
    const std::string stem = std::string{name} + '.';
    const auto next = index().files.lower_bound(stem);
    return next != index().files.end() && next->starts_with(stem);
}

std::vector<std::string> list_assets(std::string_view prefix, std::string_view ending) {
    std::vector<std::string> names;
    for (auto file = index().files.lower_bound(prefix); file != index().files.end(); ++file) {
        if (!file->starts_with(prefix)) break;
        if (file->ends_with(ending)) names.push_back(file->substr(0, file->size() - ending.size()));
    }
    return names;
}

std::optional<std::string> read_asset(std::string_view name, std::string_view ending) {
    auto bytes =
        asset_exists(name, ending) ? read_file(asset_folder() / std::string{name}.append(ending)) : std::nullopt;
    if (!bytes) log_warning("missing asset {}{}", name, ending);
    return bytes;
}

namespace {
std::vector<std::future<void>>& going() {
    index();  // made first, so that it outlives the work
    static std::vector<std::future<void>> kept;
    return kept;
}
}  // namespace

void detail::keep_working(std::future<void> work) {
    std::erase_if(going(),
                  [](const auto& each) { return each.wait_for(std::chrono::seconds{0}) == std::future_status::ready; });
    going().push_back(std::move(work));
}

void finish_background_work() {
    for (std::future<void>& work : going()) work.wait();
    going().clear();
}

void asset_name::from_json(const json& source, read_context&) {
    assign(source.as_text());
    if (!empty() && !asset_exists(*this)) detail::refuse_name("asset", *this);
}

}  // namespace talvik
