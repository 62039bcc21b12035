#pragma once

#include <limits>
#include <memory>
#include <string>
#include <string_view>

#include "platform/core/codec.h"
#include "platform/storage/image.h"

namespace talvik {

struct texture_data;

// Pixels over which a picture that is drawn small is kept at half its size. The interface's and the sky's are made for
// screens of twice the usual height; a character's picture seen from afar, whose mipmaps would never reach its whole
// size, is halved from a smaller size.
constexpr int large_picture = 1 << 19;
constexpr int middling_picture = 1 << 17;
constexpr int never_halved = std::numeric_limits<int>::max();

// A handle to a picture that can be drawn; copies share it. Nothing is decoded or sent to the graphics card until it is
// first drawn, so textures cost nothing in a game that runs without a screen. An empty one draws as plain white.
// In data it is an asset name.
// Pictures that carry words, such as a level's signs, may have a form for each language, `NAME.CODE`; from now on
// those forms are drawn, or the pictures themselves for an empty code.
void set_picture_language(std::string_view code);

class texture {
public:
    texture() = default;
    explicit texture(image picture);
    // Empty for an empty name, and with a warning for a missing picture.
    static texture load(std::string_view name);

    explicit operator bool() const { return data_ != nullptr; }
    bool operator==(const texture&) const = default;

    // Empty unless it is an asset.
    const std::string& name() const;
    ivec2 size() const;

    // These two are for a texture that was made from an image, and change it for every copy of the handle.
    void replace(image picture) const;
    void paste(const image& patch, int left, int top) const;

    json to_json() const { return name(); }
    void from_json(const json& source, read_context& context);

    // For the renderer's own code.
    texture_data* data() const { return data_.get(); }

private:
    std::shared_ptr<texture_data> data_;
};

}  // namespace talvik
