/*
 * Edits the text of a sibling `ui_text` with the keyboard. One shared reference names the field
 * that has the keyboard, so focusing another ends the edit in the first. Each frame the focused
 * field takes the keystrokes: `type_in` decodes the text to whole characters, lets `press_key` and
 * `insert` change them and the caret, and stores the result only if it differs. The caret is a
 * count of characters, which also serves as an index into the caret positions that the text's
 * layout gives.
 */
#include "platform/ui/input_field.h"

#include "platform/input/input.h"
#include "platform/scene/declare.h"
#include "platform/ui/image.h"
#include "platform/ui/painter.h"
#include "platform/ui/text_block.h"

namespace talvik {
namespace {

constexpr float blink_period = 1;  // s
constexpr float caret_width = 3;

ref<ui_input_field> typing_in;

// In the field's own space.
std::vector<vec2> caret_points(const ui_text& label, const ui_box& box) {
    std::vector<vec2> points = label.block(box.size()).carets;
    // The layout's carets are measured from the top left corner of the text's inner box.
    for (vec2& point : points) point += label.inner_box(box).at({0, 1});
    return points;
}

bool pressed_outside(object field) {
    // A press on a child of the field counts as inside.
    return std::ranges::any_of(input::pointers(), [&](const input::pointer& pointer) {
        return pointer.pressed && !control_at(pointer.position).is_within(field);
    });
}

}  // namespace

const std::string& ui_input_field::text() const {
    return sibling<ui_text>()->text;
}

void ui_input_field::set_text(std::string_view text) {
    sibling<ui_text>()->text = max_length > 0 ? text_cut(text, 0, max_length) : text;
    // Counted from the stored text, which may have been cut shorter than the argument.
    caret_ = text_length(this->text());
}

bool ui_input_field::focused() const {
    return typing_in.get() == this;
}

void ui_input_field::focus() {
    if (focused() || !live()) return;
    // Before taking over, because `end_edit` turns text entry off, and it has to be on at the end.
    if (typing_in) typing_in->end_edit();
    typing_in = this;
    caret_ = text_length(text());
    moved_at_ = game_time();
    input::set_text_entry(true);
}

void ui_input_field::end_edit() {
    if (!focused()) return;
    // Cleared before the binding is called, so a handler that ends the edit again, or disables the
    // field, returns at once.
    typing_in = {};
    input::set_text_entry(false);
    on_end_edit();
}

void ui_input_field::on_create() {
    sibling<ui_text>()->rich = false;
}

void ui_input_field::on_disable() {
    end_edit();
}

void ui_input_field::on_frame() {
    if (focused() && pressed_outside(self())) end_edit();
    for (const input::keystroke& stroke : input::typed()) {
        // Asked for each keystroke, since one may end the edit: what follows a return in the same
        // frame is not typed.
        if (focused()) type_in(stroke.text, stroke.key);
    }
    placeholder.set_active(text().empty() && !focused());
}

void ui_input_field::on_pointer_down(const pointer_event& event) {
    // This puts the caret at the end of the text; the search below then moves it to the click.
    focus();
    const placement placed = place(self());
    const vec2 point = placed.transform.undo(screen_to_canvas(event.position));
    const std::vector<vec2> carets = caret_points(*sibling<ui_text>(), placed.box);
    // The line counts before the place in it.
    const auto away = [&](vec2 caret) { return std::pair{std::abs(caret.y - point.y), std::abs(caret.x - point.x)}; };
    caret_ = static_cast<int>(std::ranges::min_element(carets, {}, away) - carets.begin());
    moved_at_ = game_time();
}

void ui_input_field::type_in(std::string_view typed, std::string_view key) {
    const bool enters = key == "return" || key == "keypad enter";
    if (key == "escape" || key == "tab" || (enters && !multiline)) return end_edit();
    std::u32string characters = decode_utf8(text());
    // The text may have been shortened through the `ui_text` since the last key, and erasing or
    // inserting past its end would throw.
    caret_ = std::min(caret_, static_cast<int>(characters.size()));
    moved_at_ = game_time();
    press_key(key, characters);
    insert(enters ? "\n" : typed, characters);
    std::string edited = encode_utf8(characters);
    // Moving the caret alone is no change, so it does not call the binding.
    if (edited == text()) return;
    sibling<ui_text>()->text = std::move(edited);
    on_change();
}

void ui_input_field::press_key(std::string_view key, std::u32string& characters) {
    const int length = static_cast<int>(characters.size());
    // With the caret at 2 in "abc" this removes the b and leaves the caret at 1.
    if (key == "backspace" && caret_ > 0) characters.erase(--caret_, 1);
    if (key == "delete") characters.erase(caret_, 1);
    if (key == "left") caret_ = std::max(caret_ - 1, 0);
    if (key == "right") caret_ = std::min(caret_ + 1, length);
    if (key == "home") caret_ = 0;
    if (key == "end") caret_ = length;
}

void ui_input_field::insert(std::string_view typed, std::u32string& characters) {
    for (const char32_t character : decode_utf8(typed)) {
        // Characters over the limit are dropped one by one: with a limit of 5 and 4 present,
        // typing "xyz" adds only the x.
        if (max_length > 0 && std::ssize(characters) >= max_length) return;
        if (character >= U' ' || (multiline && character == U'\n')) characters.insert(caret_++, 1, character);
    }
}

void ui_input_field::paint(ui_painter& painter, const ui_box& box) const {
    if (!focused()) return;
    const brush accent{.tint = theme_color("accent")};
    const auto face = sibling<ui_image>();
    if (face && face->outline > 0) painter.ring(box, face->radius, face->outline, accent);
    // Shown in the first half of each period, so the caret is visible right after a key or a
    // click.
    if (repeat(game_time() - moved_at_, blink_period) > blink_period / 2) return;
    const ui_text& label = *sibling<ui_text>();
    const std::vector<vec2> carets = caret_points(label, box);
    const vec2 half{caret_width / 2, label.block(box.size()).size * 0.55f};
    // The painter limits the radius to half the width, which rounds the caret's ends.
    painter.shape(ui_box{-half, half}.moved(carets[std::min<size_t>(caret_, carets.size() - 1)]), caret_width, accent);
}

TALVIK_COMPONENT(ui_input_field) {
    FIELDS(max_length, multiline, placeholder, on_change, on_end_edit, blocks_pointer);
}

}  // namespace talvik
