// talvik-icons: draws the icon of every catalogue entry from its own model, into assets/item/, and the salon's picture
// of every hair style into assets/hair/. An icon that was drawn before comes from a cache, so a build in which no
// model changed never starts the renderer.
#include <unistd.h>

#include <CLI/CLI.hpp>
#include <set>

#include "icons/studio.h"
#include "icons/subject.h"
#include "platform/scene/loop.h"
#include "platform/storage/files.h"

namespace talvik::icons {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view catalogue_names[] = {"catalogues/food", "catalogues/items", "catalogues/clothes",
                                                "catalogues/baselayer"};

// Beside the baked art's own cache, which several checkouts may share.
fs::path cache_folder() {
    const char* shared = std::getenv("TALVIK_ART_CACHE");
    return shared ? fs::path{shared} / "icons" : asset_folder().parent_path() / "icon-cache";
}

void store(const fs::path& path, const std::string& bytes) {
    if (read_file(path) != bytes && !write_file(path, bytes)) log_warning("cannot write {}", path.string());
}

// Another build may be keeping the same icon at this moment, so each writes under a name of its own first.
void keep(const fs::path& cached, const std::string& png) {
    const fs::path draft = fmt::format("{}.{}", cached.string(), getpid());
    if (write_file(draft, png)) fs::rename(draft, cached);
}

// As a PNG file.
std::string icon_of(mesh_data subject, std::string_view style) {
    const fs::path cached = cache_folder() / (fingerprint(subject, style) + ".png");
    if (const auto known = read_file(cached)) return *known;
    const std::string png = draw_icon(std::move(subject)).to_png();
    if (logged_warnings().empty()) keep(cached, png);  // a failed picture must not be kept
    return png;
}

// Gives the files in the catalogues' order.
std::vector<fs::path> update_icons(const fs::path& folder, std::string_view style) {
    std::vector<fs::path> files;
    for (const std::string_view name : catalogue_names) {
        const asset<catalogue> entries = load_asset<catalogue>(name);
        if (!entries) continue;
        for (const xml_element* entry : entries->entries()) {
            mesh_data subject = subject_of(*entry);
            if (subject.parts.empty()) continue;
            files.push_back(folder / fmt::format("i{}.png", (*entry)["uid"].text));
            store(files.back(), icon_of(std::move(subject), style));
        }
    }
    return files;
}

// The salon's picture of each hair style, as "hair_" and its id, in one brown so that the shapes compare.
std::vector<fs::path> update_hair_pictures(const fs::path& folder, std::string_view style) {
    constexpr std::string_view shown_colour = "#6a4a3c";
    std::vector<fs::path> files;
    const asset<catalogue> styles = load_asset<catalogue>("catalogues/hair");
    if (!styles) return files;
    for (const xml_element* entry : styles->entries()) {
        mesh_data subject = subject_of(*entry);
        if (subject.parts.empty()) continue;
        for (mesh_part& part : subject.parts) part.material["_Color"] = std::string{shown_colour};
        files.push_back(folder / fmt::format("hair_{}.png", (*entry)["uid"].text));
        store(files.back(), icon_of(std::move(subject), style));
    }
    return files;
}

void remove_others(const fs::path& folder, const std::vector<fs::path>& kept) {
    for (const fs::path& file : std::set<fs::path>{fs::directory_iterator{folder}, {}}) {
        if (!contains(kept, file)) fs::remove(file);
    }
}

void write_sheet(const fs::path& path, const std::vector<fs::path>& files) {
    std::vector<image> pictures;
    for (const fs::path& file : files) pictures.push_back(image::decode(read_file(file).value()));
    store(fs::absolute(path), icon_sheet(pictures).to_png());
}

}  // namespace
}  // namespace talvik::icons

int main(int argc, char** argv) try {
    using namespace talvik;
    std::string sheet;
    std::vector<std::string> style_files;
    CLI::App command_line{"Draws the icons of Talvik's items.", "talvik-icons"};
    command_line.add_option("--sheet", sheet, "Also write one picture of them all");
    command_line.add_option("--style", style_files, "Draw anew when one of these files changes")
        ->check(CLI::ExistingFile);
    CLI11_PARSE(command_line, argc, argv);

    std::string style;
    for (const std::string& file : style_files) style += read_file(file).value();
    const std::filesystem::path folder = asset_folder() / "item";
    create_directories(folder);

    const auto files = icons::update_icons(folder, style);
    icons::remove_others(folder, files);
    // Beside the hair models themselves, which are not to be removed.
    create_directories(asset_folder() / "hair");
    icons::update_hair_pictures(asset_folder() / "hair", style);
    if (!sheet.empty()) icons::write_sheet(sheet, files);
    reset_scene();
    return logged_warnings().empty() ? 0 : 1;
} catch (const std::exception& error) {
    talvik::log_info("talvik-icons: {}", error.what());
    return 1;
}
