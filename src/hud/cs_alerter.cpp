#include "hud/cs_alerter.h"

#include "hud/cs_hud.h"
#include "hud/cs_sfx.h"
#include "hud/pops.h"
#include "platform/scene/declare.h"
#include "platform/scene/spawn.h"
#include "platform/ui/text.h"
#include "platform/ui/ui.h"
#include "state/catalogues.h"
#include "state/cs_main.h"
#include "state/journey.h"

namespace talvik {
namespace {

constexpr std::string_view pf_item_alert = "panels/pf_item_alert";

// A notice's life: it slides in while it fades in, stands, and slides on while it fades out.
class cs_item_alert : public component {
public:
    static constexpr int slide_steps = 10;

    void on_step() override {
        constexpr float speed = 30;  // canvas units a step
        if (counter >= counter_target) return self().destroy();
        const bool entering = counter < slide_steps;
        if (entering || counter > counter_target - slide_steps) {
            sibling<ui_group>()->opacity += (entering ? 1.0f : -1.0f) / slide_steps;
            sibling<ui_rect>()->position.y += value < 0 ? -speed : speed;
        }
        ++counter;
    }

    // It slides on from where it stands, rather than vanishing.
    void finish() { counter = std::max(counter, counter_target - slide_steps); }

    int value = 1;             // a loss comes down, and anything else goes up
    int counter_target = 100;  // steps

private:
    int counter = 0;
};

// One that was left on a cell whose screen has closed would never end by itself.
void drop_stranded_notice() {
    if (!cs_alerter::obj_item_alert.active()) std::exchange(cs_alerter::obj_item_alert, {}).destroy();
}

void show_icon(object notice, const std::string& picture) {
    if (asset_exists(picture)) set_sprite(notice.child("gui_img"), picture);
}

// Through the night the middle of the screen is the sleepers' faces, so a notice then stands under the day's card,
// and comes in with it.
struct notice_place {
    object parent;
    vec2 rest{0};  // canvas units from the parent's middle
    float scale = 1;
};

notice_place place_for_notice(std::string_view kind) {
    // Canvas units: half the card, a gap and half the badge down, and the disc and badge centred under the card.
    constexpr vec2 under_card{110, -250};
    constexpr float card_scale = 0.8f;  // as small as the notices of the day
    // On the run the player and the guard behind her fill the middle of the screen, and the guard's call its foot: a
    // notice then stands in the top corner, where it is still read at a glance and hides neither.
    constexpr vec2 top_corner{900, 640};  // in the notices' own units, which the alerter scales
    const object card = journey::load_kind == journey::load::day ? cs_hud::gui_ref.find_deep("gui_daycount") : object{};
    if (card) return {card, under_card, card_scale};
    if (cs_main::chase_agent) return {cs_alerter::obj_ref, top_corner};
    // A day's pay comes with the banner that ends the work, which holds the top of the screen: in the middle it stood
    // over the room and the player at once. It stands at the left edge, just under the ribbon, which like the notices
    // is placed from the middle of the screen whatever its shape.
    constexpr vec2 left_edge{-1020, 206};  // in the notices' own units
    if (kind == "paid") return {cs_alerter::obj_ref, left_edge};
    // The rent paid belongs to the map, which the bill goes back to: in the middle it stood over a place's name, and
    // it went on into the next level. It takes the corner where the bill's button stood, which paying hides, and the
    // map ends it when it closes.
    constexpr vec2 bill_corner{-634, 334};  // from the map's middle
    if (cs_main::gui_state == "rent" || cs_hud::gui_map.active()) return {cs_hud::gui_map, bill_corner, card_scale};
    return {cs_alerter::obj_ref};
}

object open_notice(float x, int value, int steps, std::string_view kind = {}) {
    constexpr float start_y = 300;  // canvas units from where it comes to rest
    const notice_place place = place_for_notice(kind);
    const object notice = cs_alerter::obj_item_alert = spawn(pf_item_alert, place.parent);
    set_anchored_position(notice, place.rest + vec2{x, value < 0 ? start_y : -start_y});
    notice.set_local_scale(vec3{place.scale});
    notice.get<ui_group>()->opacity = 0;
    notice.add<cs_item_alert>([&](cs_item_alert& life) {
        life.value = value;
        life.counter_target = steps;
    });
    return notice;
}

std::string_view sound_of(const item_value& item) {
    if (item.category() == category::animal) return "sfx_sq";
    if (item.id() == "90900") return "sfx_camera";
    if (is_any(item.id(), "90101", "90003")) return "sfx_cash";
    return cs_main::vr == event_game::tennis ? "sfx_beep3" : "sfx_prize";
}

object show_item(const item_value& item, std::string_view sound, std::string_view kind = {}) {
    const object notice = open_notice(0, 1, 100, kind);
    show_icon(notice, item.icon());
    cs_sfx::f_gui_sfx(sound);
    return notice;
}

// The disc of what was bought, with its name and what it cost under it, and the till's sound.
void show_purchase(const item_value& item, int price) {
    const object notice = show_item(item, "sfx_cash");
    const object caption = notice.child("gui_caption");
    set_text(caption, fmt::format("{}  {}", literal_text(cs_main::f_item_name(item)),
                                  colored_text(money_text(-price), "accent_dark")));
    caption.set_active(true);
}

// The money's disc, with what a day's work paid under it: the disc alone would not say how much.
void show_pay(const item_value& money, int pay) {
    const object notice = show_item(money, "sfx_cash", "paid");
    const object caption = notice.child("gui_caption");
    set_text(caption, colored_text("+" + money_text(pay), "accent_dark"));
    caption.set_active(true);
}

// The disc holds the amount, and the badge moves out beside it.
void show_amount(int amount, std::string_view kind) {
    const object notice = open_notice(-144, amount, 200);
    const object label = notice.child("gui_text");
    set_text(label, std::to_string(std::abs(int64_t{amount})));
    set_tint(label, *color::parse(amount > 0 ? "yellow" : "white"));
    label.set_active(true);
    notice.child("gui_loss").set_active(amount < 0);
    const auto badge = notice.child("gui_img").get<ui_rect>();
    badge->position = {80, 0};
    badge->size = vec2{224};
    show_icon(notice, fmt::format("ui/badges/{}", kind));
    if (amount > 0) cs_sfx::f_gui_sfx("sfx_prize");
}

routine f_alrt(std::string what, std::string kind, std::string option) {
    const auto amount = parse_int(what);
    const bool of_item = is_any(kind, "item", "bought", "paid");
    if (!of_item && !amount) co_return;
    for (drop_stranded_notice(); cs_alerter::obj_item_alert; drop_stranded_notice()) co_await seconds(1);
    if (kind == "bought") {
        show_purchase(what, parse_int(option).value_or(0));
    } else if (kind == "paid") {
        show_pay(what, parse_int(option).value_or(0));
    } else if (of_item) {
        show_item(what, sound_of(what));
    } else {
        show_amount(*amount, kind);
    }
}

object open_pop(const item_value& item, object cell) {
    const object pop = spawn(pf_item_alert, cell);
    set_opacity(pop, 0);
    pop.child("gui_bubble").set_active(false);
    show_icon(pop, item.icon());
    return pop;
}

}  // namespace

TALVIK_COMPONENT(cs_alerter) {}

void cs_alerter::on_create() {
    obj_ref = self();
}

void cs_alerter::f_alert(std::string_view what, std::string_view kind, std::string_view option) {
    if (obj_ref) start_routine(obj_ref, f_alrt(std::string{what}, std::string{kind}, std::string{option}));
}

void cs_alerter::f_end_notice() {
    if (const auto notice = obj_item_alert.get<cs_item_alert>()) notice->finish();
}

void cs_alerter::f_scale(const item_value& item, object cell) {
    obj_item_alert.destroy();
    obj_item_alert = open_pop(item, cell);
    obj_item_alert.add<cs_anim_delete>();
}

void cs_alerter::f_disappear(const item_value& item, object cell) {
    cs_sfx::f_gui_sfx("sfx_prize");
    open_pop(item, cell).add<cs_anim_scale>();
}

}  // namespace talvik
