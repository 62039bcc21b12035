#include "activities/cs_cook_btn.h"

#include "activities/cs_cook_spot.h"
#include "activities/recipes.h"
#include "avatar/shortcuts.h"
#include "hud/cs_hud.h"
#include "hud/cs_message.h"
#include "platform/core/random.h"
#include "platform/scene/declare.h"
#include "platform/ui/theme.h"
#include "platform/ui/ui.h"
#include "state/cs_main.h"

namespace talvik {
namespace {

constexpr std::string_view cutting_board = "99803";
constexpr int longest_timer = 120;  // minutes
constexpr int steps_per_repeat = 8;
constexpr int refusal_steps = 10;

void allow_start(object panel, bool allowed) {
    if (const auto button = panel.child("btn_start").get<ui_button>()) button->interactable = allowed;
}

// A refusal stands in the hint's line above the pans rather than in the speech box, which would lie over the timer
// until it was clicked away. It stays until what it asks for is done; an empty refusal brings the hint back.
void show_refusal(object panel, std::string_view refusal) {
    const auto hint = panel.parent().child("help").get<ui_text>();
    if (!hint) return;
    const word_list lines = refusal.empty() ? word_list{} : cs_message::lines_of(refusal);
    hint->key = lines.empty() ? "cookhelp" : "";
    if (!lines.empty()) hint->text = cs_main::f_text_fix(random_pick(lines));
    hint->tint = theme_color(lines.empty() ? "soft_ink" : "accent_dark");
    hint->bold = !lines.empty();
}

}  // namespace

TALVIK_COMPONENT(cs_cook_btn) {
    FIELDS(cook_timer);
    OPERATIONS(f_btn_timer_l, f_btn_timer_r, f_timer_stop, f_btn_start);
}

bool cs_cook_btn::needs_timer() const {
    return cook_array.empty() || cook_array[cookware_place].id() != cutting_board;
}

void cs_cook_btn::f_timer_reset() {
    cook_timer = 0;
    step_timer(0);
    refusal_ = {};
    show_refusal(self(), "");
}

void cs_cook_btn::step_timer(int direction) {
    const int wanted = cook_timer + direction;
    cook_timer = needs_timer() ? std::clamp(wanted, 0, longest_timer) : 0;
    repeat_ = cook_timer == wanted ? direction : 0;
    repeat_steps_ = steps_per_repeat;
    set_text(
        self().child("gui_btn_timer"),
        needs_timer() ? replace_all(cs_message::f_gui_string("minutes"), "[[]]", std::to_string(cook_timer)) : "-");
}

void cs_cook_btn::on_step() {
    if (repeat_ != 0 && --repeat_steps_ == 0) step_timer(repeat_);
    if (counter > 0) {
        --counter;
        if (counter == 0) allow_start(self(), true);
    }
    if (!refusal_.empty() && obstacle() != refusal_) {  // the player has done what it asked
        refusal_ = {};
        show_refusal(self(), "");
    }
}

// The message that says why cooking cannot start, if it cannot.
std::string_view cs_cook_btn::obstacle() const {
    if (cook_array.empty() || !cook_array[cookware_place]) return "cooknoware";
    if (std::ranges::all_of(cook_array.subspan(cookware_place + 1, ingredient_places), &item_value::empty))
        return "cooknofood";
    return cook_timer == 0 && needs_timer() ? "cooknotimer" : "";
}

void cs_cook_btn::f_btn_start() {
    if (counter > 0) return;
    if (const std::string_view refusal = obstacle(); !refusal.empty()) {
        counter = refusal_steps;
        allow_start(self(), false);
        refusal_ = refusal;
        return show_refusal(self(), refusal);
    }
    // At work in the cafe, cooking is the job, not an effort of the player's own.
    if (cs_main::gui_state == "cooking") cs_main::f_stamina_effect(-1);
    cs_hud::f_close_all();
    if (const auto cooker = cook_spot.get<cs_cook_spot>()) cooker->f_cook_start(cook_timer);
    hand_gesture();
}

}  // namespace talvik
