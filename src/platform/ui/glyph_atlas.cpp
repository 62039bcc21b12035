#include "platform/ui/glyph_atlas.h"

#include <map>

namespace talvik {
namespace {

// The interface's words seldom fill more than a small page, which is kept twice over, as the picture and in software
// GL; a glyph too large for one gets a large page.
constexpr int small_page = 512, large_page = 1024;        // pixels
constexpr int most_pixels = 6 * large_page * large_page;  // of pages; resizing a window leaves sizes that nothing uses
constexpr int spacing = 3;                                // pixels, so that filtering never reaches a neighbour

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
        if (picture.coverage.empty() || std::max(size.x, size.y) > large_page - 2 * spacing) return {};
        const ivec2 corner = make_room(size);
        page_.paste(picture.coverage, corner.x, corner.y);
        // With one clear pixel all round, for soft edges when it is scaled.
        const auto box_below = [&](ivec2 top_left) {
            return ui_box{top_left - ivec2{0, size.y}, top_left + ivec2{size.x, 0}}.grown(1);
        };
        const ui_box on_page = box_below({corner.x, page_size_ - corner.y});
        const auto side = static_cast<float>(page_size_);
        return {page_, {on_page.low / side, on_page.high / side}, box_below(picture.top_left)};
    }

    ivec2 make_room(ivec2 size) {
        const bool fits = std::max(size.x, size.y) + 2 * spacing <= page_size_;
        if (next_.x + size.x + spacing > page_size_) next_ = {spacing, row_end_};
        if (!page_ || !fits || next_.y + size.y + spacing > page_size_) {
            begin_page(std::max(size.x, size.y) + 2 * spacing <= small_page ? small_page : large_page);
        }
        row_end_ = std::max(row_end_, next_.y + size.y + spacing);
        return std::exchange(next_, next_ + ivec2{size.x + spacing, 0});
    }

    void begin_page(int size) {
        if (pixels_made_ + size * size > most_pixels) {
            glyphs_.clear();
            pixels_made_ = 0;
        }
        pixels_made_ += size * size;
        page_size_ = size;
        page_ = texture{image{size, size, {255, 255, 255, 0}}};
        next_ = ivec2{spacing};
        row_end_ = spacing;
    }

    std::map<glyph_request, atlas_glyph> glyphs_;
    texture page_;
    int page_size_ = 0;
    int pixels_made_ = 0;
    ivec2 next_;
    int row_end_ = 0;
};

}  // namespace

atlas_glyph find_glyph(const glyph_request& request) {
    static glyph_atlas atlas;
    return atlas.find(request);
}

}  // namespace talvik
