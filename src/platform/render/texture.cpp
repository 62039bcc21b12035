#include "platform/render/texture.h"

#include "platform/render/renderer.h"
#include "platform/render/texture_data.h"
#include "platform/scene/loop.h"
#include "platform/storage/assets.h"

namespace talvik {
namespace {

name_map<texture>& loaded() {
    static name_map<texture> known;
    return known;
}

// The level's own, and those that are no longer on the screen, small ones too: over a tour of the town the clothes,
// patterns and icons of every level would add up. What is still wanted is uploaded again when it is drawn.
void release_pictures() {
    for (const auto& [name, picture] : loaded()) {
        texture_data& data = *picture.data();
        const bool on_screen = pictures_drawn - data.last_drawn <= 1;
        if (name.starts_with("levels/") || !on_screen) {
            data.uploaded = {};
            data.incoming = {};
        }
    }
}

const loop_hook releasing{phase::level_unloaded, release_pictures};

std::string& picture_language() {
    static std::string code;
    return code;
}

std::string shown_form(const std::string& name) {
    if (picture_language().empty()) return name;
    std::string form = name + '.' + picture_language();
    return asset_exists(form, image::ending) ? form : name;
}

}  // namespace

void release_every_picture() {
    for (const auto& [name, picture] : loaded()) {
        picture.data()->uploaded = {};
        picture.data()->incoming = {};
    }
}

void set_picture_language(std::string_view code) {
    if (code == picture_language()) return;
    picture_language() = code;
    for (const auto& [name, picture] : loaded()) {
        texture_data& data = *picture.data();
        std::string shown = shown_form(name);
        if (shown == data.shown) continue;
        data.shown = std::move(shown);
        data.uploaded = {};  // drawn again in its new form, whose size is read from it
        data.resizing = {};
        data.incoming = {};
        data.size = ivec2{0};
        data.plain = -1;
    }
}

void texture_data::mark_stale(int first_row, int end_row) {
    ++changes;
    const bool was_fresh = stale_first_row >= stale_end_row;
    stale_first_row = std::max(0, was_fresh ? first_row : std::min(stale_first_row, first_row));
    stale_end_row = std::min(size.y, was_fresh ? end_row : std::max(stale_end_row, end_row));
}

texture::texture(image picture) : data_(std::make_shared<texture_data>()) {
    replace(std::move(picture));
}

texture texture::load(std::string_view name) {
    if (name.empty()) return {};
    if (const auto known = loaded().find(name); known != loaded().end()) return known->second;
    if (!asset_exists(name, image::ending)) {
        log_warning("there is no picture \"{}\"", name);
        return {};
    }
    texture added;
    added.data_ = std::make_shared<texture_data>();
    added.data_->name = name;
    added.data_->shown = shown_form(added.data_->name);
    return loaded()[std::string{name}] = added;
}

const std::string& texture::name() const {
    static const std::string none;
    return data_ ? data_->name : none;
}

ivec2 texture::size() const {
    if (!data_) return ivec2{1};
    if (data_->size.x == 0 && !data_->name.empty()) {
        // Only the header: decoding a picture to learn its size held the whole of it (25 MiB for the phone's frame).
        const auto bytes = read_asset(data_->shown, image::ending);
        const auto [width, height] = bytes ? image::measure(*bytes) : std::pair{0, 0};
        if (bytes && width == 0) log_warning("{}{}: not a PNG picture", data_->shown, image::ending);
        data_->size = width > 0 ? ivec2{width, height} : ivec2{1};
    }
    return data_->size;
}

void texture::replace(image picture) const {
    if (!data_ || !data_->name.empty()) return;
    data_->picture = std::move(picture);
    data_->size = {data_->picture.width, data_->picture.height};
    data_->mark_stale(0, data_->size.y);
}

void texture::paste(const image& patch, int left, int top) const {
    if (!data_ || !data_->name.empty()) return;
    data_->picture.paste(patch, left, top);
    data_->mark_stale(top, top + patch.height);
}

void texture::from_json(const json& source, read_context&) {
    const std::string name = source.is_null() ? "" : source.as_text();
    if (!name.empty() && !asset_exists(name, image::ending)) detail::refuse_name("picture", name);
    *this = load(name);
}

}  // namespace talvik
