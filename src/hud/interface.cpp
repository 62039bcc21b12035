// The interface's answers to what the game below it asks. Each forwards to a service that does nothing while its panel
// is missing, so the one instance can stay installed for the whole run.
#include "state/interface.h"

#include <algorithm>
#include <iterator>

#include "hud/cs_alerter.h"
#include "hud/cs_hud.h"
#include "hud/cs_message.h"
#include "hud/cs_sfx.h"
#include "hud/interface.h"
#include "platform/core/log.h"

namespace talvik {
namespace {

// The interface's own panels that the game below may show or hide. A screen is opened as its activity declares, or
// by the camera once it has framed it.
struct panel_switch {
    std::string_view name;
    void (*show)();
    void (*hide)();
};

const panel_switch panels[] = {
    {"gui_btns", nullptr, [] { cs_hud::gui_btns.set_active(false); }},
    {"gui_money", cs_hud::f_money_activate, nullptr},
    {"gui_toolbar", [] { cs_hud::gui_toolbar.set_active(true); }, cs_hud::f_gui_simple},
    // The bubble of the activity that the player's seat offers, and the survey that a seat may hold.
    {"trigger_menu", cs_hud::f_triggers_activate, cs_hud::f_triggers_reset},
};

// The screens that the camera frames before they show: it asks for them once it stands.
constexpr std::string_view framed_screens[] = {"stats_player", "stats_chara", "stats_pillow", "inv_player",
                                               "inv_chara"};

struct event_counter {
    std::string_view name;
    void (*show)(int amount);
};

const event_counter counters[] = {
    {"charge", cs_hud::f_wgun_update},
    {"hp", cs_hud::f_hp_update},
    {"pay", cs_hud::f_arubaito1_update},
    {"ride", cs_hud::f_ride_end},
};

// A name that no row holds is a fault of the caller, so it is told rather than ignored.
template <typename Row, size_t count>
const Row* row_named(const Row (&rows)[count], std::string_view name) {
    const Row* found = std::ranges::find(rows, name, &Row::name);
    return found != std::end(rows) ? found : nullptr;
}

void warn_unknown(std::string_view request, std::string_view name) {
    log_warning("the interface cannot {} \"{}\"", request, name);
}

class hud_interface final : public game_interface {
public:
    void say(std::string_view key, option_word option) override { cs_message::f_gui_message(key, option); }
    void notify(const notice& raised) override { cs_alerter::f_alert(raised.what, raised.kind, raised.option); }
    void sound(std::string_view id) override { cs_sfx::f_gui_sfx(id); }

    void open(std::string_view name) override {
        if (std::ranges::find(framed_screens, name) != std::end(framed_screens)) return cs_hud::f_screen_framed(name);
        const panel_switch* found = row_named(panels, name);
        if (!found || !found->show) return warn_unknown("open", name);
        found->show();
    }
    void close(std::string_view panel) override {
        const panel_switch* found = row_named(panels, panel);
        if (!found || !found->hide) return warn_unknown("close", panel);
        found->hide();
    }
    bool showing(std::string_view panel) const override {
        if (panel == "gui_mess") return cs_hud::gui_mess.active();
        if (panel == "gui_tr") return cs_hud::gui_tr.active();
        warn_unknown("tell of", panel);
        return false;
    }
    void refresh() override { cs_hud::f_records_shown(); }
    void count(std::string_view counter, int amount) override {
        const event_counter* shown = row_named(counters, counter);
        if (!shown) return warn_unknown("count", counter);
        shown->show(amount);
    }
    void propose(std::string_view title, int stamina, std::string_view trains, std::string_view also_trains) override {
        cs_message::f_event_req(title, stamina, trains, also_trains);
    }
};

hud_interface the_interface;

}  // namespace

void install_hud_interface() {
    install_interface(&the_interface);
}

}  // namespace talvik
