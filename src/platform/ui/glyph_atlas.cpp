#include "platform/ui/glyph_atlas.h"

#include <map>

namespace talvik {
namespace {

constexpr int page_size = 1024;  // pixels
constexpr int most_pages = 6;    // resizing a window leaves behind sizes that nothing uses
constexpr int spacing = 3;       // pixels, so that filtering never reaches a neighbour

// Fills a page row by row, and then begins another.
class glyph_atlas {
public:
    atlas_glyph find(const glyph_request& request) {
        if (const auto known = glyphs_.find(request); known != glyphs_.end()) return known->second;
        const atlas_glyph added = add(rasterize(request.glyph, static_cast<float>(request.size) / 4,
                                                static_cast<float>(request.thickening) / 8,
                                                static_cast<float>(request.phase) / glyph_phases));
        return glyphs_[request] = added;
    }

private:
    atlas_glyph add(const glyph_picture& picture) {
        const ivec2 size{picture.coverage.width, picture.coverage.height};
        if (picture.coverage.empty() || std::max(size.x, size.y) > page_size - 2 * spacing) return {};
        const ivec2 corner = make_room(size);
        page_.paste(picture.coverage, corner.x, corner.y);
        // With one clear pixel all round, for soft edges when it is scaled.
        const auto box_below = [&](ivec2 top_left) {
            return ui_box{top_left - ivec2{0, size.y}, top_left + ivec2{size.x, 0}}.grown(1);
        };
        const ui_box on_page = box_below({corner.x, page_size - corner.y});
        return {page_, {on_page.low / float{page_size}, on_page.high / float{page_size}}, box_below(picture.top_left)};
    }

    ivec2 make_room(ivec2 size) {
        if (next_.x + size.x + spacing > page_size) next_ = {spacing, row_end_};
        if (!page_ || next_.y + size.y + spacing > page_size) begin_page();
        row_end_ = std::max(row_end_, next_.y + size.y + spacing);
        return std::exchange(next_, next_ + ivec2{size.x + spacing, 0});
    }

    void begin_page() {
        if (pages_++ % most_pages == 0) glyphs_.clear();
        page_ = texture{image{page_size, page_size, {255, 255, 255, 0}}};
        next_ = ivec2{spacing};
        row_end_ = spacing;
    }

    std::map<glyph_request, atlas_glyph> glyphs_;
    texture page_;
    int pages_ = 0;
    ivec2 next_;
    int row_end_ = 0;
};

}  // namespace

atlas_glyph find_glyph(const glyph_request& request) {
    static glyph_atlas atlas;
    return atlas.find(request);
}

}  // namespace talvik
