/*
 * Finds a font for each character, shapes a line into glyphs and draws single glyphs as pictures.
 * Shaping runs at one fixed size and gives advances and offsets as fractions of the font size, so
 * its result serves every size; the font number and glyph index it returns are what `rasterize`
 * takes. Both use one shared chain of faces and set a face's size before using it, since the other
 * may have changed it. There is no lock, so calls must not overlap.
 */
#include "platform/ui/fonts.h"

#include <fribidi.h>
#include <raqm.h>

#include FT_STROKER_H

#include "platform/storage/assets.h"

namespace talvik {
namespace {

constexpr float fixed_one = 64;     // the font library counts in 64ths of a pixel
constexpr float shaping_size = 64;  // pixels; any size would do, as nothing is hinted
constexpr FT_Int32 unhinted = FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP;

struct font_file {
    const char* name;
    int face_index = 0;
    float weight = 0;  // of the size, added to each side of a stroke so that all fonts look alike
};

constexpr std::array font_files{
    font_file{"Comfortaa-Bold.ttf"},
    font_file{"MTLmr3m.ttf"},
    font_file{"NotoSansArabic-Regular.ttf", 0, 0.008f},
    font_file{"NotoSans-Regular.ttf", 0, 0.008f},
    font_file{"NotoSansCJK-Regular.ttc", 2},  // simplified Chinese
    font_file{"NotoSansSymbols-Regular.ttf"},
    font_file{"NotoSansSymbols2-Regular.ttf"},
};

// Opens each font when a character first needs it.
class font_chain {
public:
    font_chain() { FT_Init_FreeType(&library_); }
    // This also closes the faces opened from the library, so none is closed separately.
    ~font_chain() { FT_Done_FreeType(library_); }

    FT_Library library() const { return library_; }

    // An unset entry has not been tried yet, while a set but null one has failed. A missing file
    // is therefore looked for, and warned of, only once.
    FT_Face face(int font) {
        if (!faces_[font]) faces_[font] = open(font_files[font]);
        return *faces_[font];
    }

    // The reverse of `face`. A face from outside the chain would give the number of fonts, which
    // is not a valid index.
    int font_of(FT_Face wanted) const {
        return static_cast<int>(std::ranges::find(faces_, std::optional{wanted}) - faces_.begin());
    }

    // The first font stands in, with its box for a missing character.
    FT_Face face_for(char32_t character) {
        const int found = font_having(character);
        return face(found < 0 ? 0 : found);
    }

    // -1 when none has it.
    int font_having(char32_t character) {
        // The order of the list is the order of preference. The search opens fonts as it goes, so
        // a character that none has opens them all. Glyph index 0 means that the font lacks the
        // character.
        for (int font = 0; font < std::ssize(font_files); ++font) {
            if (face(font) && FT_Get_Char_Index(face(font), character)) return font;
        }
        return -1;
    }

private:
    FT_Face open(const font_file& file) const {
        FT_Face opened = nullptr;
        if (FT_New_Face(library_, (asset_folder() / "fonts" / file.name).c_str(), file.face_index, &opened)) {
            log_warning("missing font {}", file.name);
        }
        return opened;
    }

    FT_Library library_ = nullptr;
    std::array<std::optional<FT_Face>, font_files.size()> faces_;
};

font_chain& fonts() {
    static font_chain chain;
    return chain;
}

}  // namespace

std::string_view font_for(char32_t character) {
    const int found = fonts().font_having(character);
    return found < 0 ? "" : font_files[found].name;
}

namespace {

// Rounds to the nearest 64th: 0.3 pixels are 19.2, so 19.
FT_Pos to_fixed(float pixels) {
    return round_to_int(pixels * fixed_one);
}

void set_size(FT_Face face, float pixels) {
    // A zero width follows the height, and a zero resolution means 72 dots an inch, where a point
    // is a pixel.
    FT_Set_Char_Size(face, 0, to_fixed(pixels), 0, 0);
}

// Marks and invisible controls must be shaped with the letter before them.
bool clings(char32_t character) {
    const FriBidiCharType type = fribidi_get_bidi_type(character);
    return type == FRIBIDI_TYPE_NSM || type == FRIBIDI_TYPE_BN;
}

void choose_fonts(raqm_t* shaper, std::u32string_view line) {
    FT_Face face = nullptr;
    for (size_t i = 0; i < line.size(); ++i) {
        // A mark keeps the face of the letter before it, even if that font lacks the mark, since a
        // change of font would split the run and part the two. At the start of a line it has no
        // letter to follow and gets its own font.
        const FT_Face wanted = face && clings(line[i]) ? face : fonts().face_for(line[i]);
        // `face` starts as null, so the first character sets the size too, whatever `rasterize`
        // left there.
        if (std::exchange(face, wanted) != wanted) set_size(face, shaping_size);
        raqm_set_freetype_face_range(shaper, face, i, 1);
    }
}

// With round corners.
void thicken(FT_Glyph& glyph, float pixels) {
    FT_Stroker stroker = nullptr;
    FT_Stroker_New(fonts().library(), &stroker);
    FT_Stroker_Set(stroker, to_fixed(pixels), FT_STROKER_LINECAP_ROUND, FT_STROKER_LINEJOIN_ROUND, 0);
    // Swaps the glyph for its outer border and frees the old one; on an error the glyph stays as
    // it was.
    FT_Glyph_StrokeBorder(&glyph, stroker, false, true);
    FT_Stroker_Done(stroker);
}

glyph_picture to_picture(const FT_BitmapGlyphRec& drawn) {
    const FT_Bitmap& bitmap = drawn.bitmap;
    image coverage{static_cast<int>(bitmap.width), static_cast<int>(bitmap.rows)};
    for (int y = 0; y < coverage.height; ++y) {
        for (int x = 0; x < coverage.width; ++x)
            coverage.at(x, y) = {255, 255, 255, bitmap.buffer[y * bitmap.pitch + x]};
    }
    return {std::move(coverage), {drawn.left, drawn.top}};
}

}  // namespace

// The first letter outside isolates decides, so that a name set into a sentence leaves its direction alone.
bool is_right_to_left(std::u32string_view text) {
    int isolates = 0;
    for (const char32_t character : text) {
        const FriBidiCharType type = fribidi_get_bidi_type(character);
        if (type == FRIBIDI_TYPE_PDI) {
            // A closing mark without an opening one must not take the count below zero, or a later
            // isolate would count as outside.
            isolates = std::max(isolates - 1, 0);
        } else if (FRIBIDI_IS_ISOLATE(type)) {
            ++isolates;
        } else if (isolates == 0 && FRIBIDI_IS_LETTER(type)) {
            return FRIBIDI_IS_RTL(type);
        }
    }
    return false;
}

std::vector<shaped_glyph> shape(std::u32string_view line, bool right_to_left) {
    // Without the first font there would be nothing to stand in for a missing character, and
    // `choose_fonts` would size a null face.
    if (line.empty() || !fonts().face(0)) return {};
    const std::unique_ptr<raqm_t, decltype(&raqm_destroy)> shaper{raqm_create(), raqm_destroy};
    const std::vector<uint32_t> characters{line.begin(), line.end()};
    raqm_set_text(shaper.get(), characters.data(), characters.size());
    raqm_set_par_direction(shaper.get(), right_to_left ? RAQM_DIRECTION_RTL : RAQM_DIRECTION_LTR);
    raqm_set_freetype_load_flags(shaper.get(), unhinted);
    choose_fonts(shaper.get(), line);
    if (!raqm_layout(shaper.get())) return {};

    size_t count = 0;
    const raqm_glyph_t* glyphs = raqm_get_glyphs(shaper.get(), &count);
    // The shaper counts in 64ths of a pixel at 64 pixels, so 4096 make one font size: an advance
    // of 2048 becomes 0.5.
    constexpr float unit = 1 / (shaping_size * fixed_one);
    std::vector<shaped_glyph> shaped;
    for (const raqm_glyph_t& glyph : std::span{glyphs, count}) {
        // Glyphs come in the order they are drawn, left to right, also for right-to-left text. The
        // cluster leads back to the character in `line`.
        shaped.push_back({{fonts().font_of(glyph.ftface), glyph.index},
                          static_cast<int>(glyph.cluster),
                          static_cast<float>(glyph.x_advance) * unit,
                          vec2{ivec2{glyph.x_offset, glyph.y_offset}} * unit});
    }
    return shaped;
}

glyph_picture rasterize(font_glyph glyph, float size, float thickening, float shift) {
    const FT_Face face = fonts().face(glyph.font);
    set_size(face, size);
    FT_Glyph drawn = nullptr;
    // Both calls return zero on success. The glyph is copied out because the face's own slot is
    // overwritten by the next load.
    if (FT_Load_Glyph(face, glyph.index, unhinted) || FT_Get_Glyph(face->glyph, &drawn)) return {};
    // At size 50 a weight of 0.008 adds 0.4 pixels to each side, 26 in 64ths. The test uses the
    // rounded value, so a thickening that rounds to nothing skips the stroker.
    thickening += font_files[glyph.font].weight * size;
    if (to_fixed(thickening) > 0) thicken(drawn, thickening);
    FT_Vector origin{to_fixed(shift), 0};
    // On success the bitmap replaces the outline, which is freed; on failure `drawn` is still the
    // outline. Either way one glyph is left to free, after its pixels have been copied.
    const bool failed = FT_Glyph_To_Bitmap(&drawn, FT_RENDER_MODE_NORMAL, &origin, true);
    glyph_picture picture = failed ? glyph_picture{} : to_picture(*reinterpret_cast<FT_BitmapGlyph>(drawn));
    FT_Done_Glyph(drawn);
    return picture;
}

}  // namespace talvik
