// The interface's answers to what the game below it asks. Each forwards to a service that does nothing while its panel
// is missing, so the one instance can stay installed for the whole run.
#include "state/interface.h"

#include <algorithm>
#include <iterator>

#include "flow/cs_gui_btns.h"
#include "hud/cs_alerter.h"
#include "hud/cs_hud.h"
#include "hud/cs_message.h"
#include "hud/cs_sfx.h"
#include "hud/interface.h"
#include "platform/core/log.h"

namespace talvik {
namespace {

template <typename Action>
struct named {
    std::string_view name;
    Action run;
};

using screen_action = named<void (*)()>;
using counter_action = named<void (*)(int)>;

const screen_action openers[] = {
    {"gui_btns",
     [] {
         if (const auto host = cs_hud::gui_btns.get<cs_gui_btns>()) host->f_activate("gui_btns");
     }},
    {"gui_money", cs_hud::f_money_activate},
    {"gui_toolbar", [] { cs_hud::gui_toolbar.set_active(true); }},
    {"hair_player", cs_hud::f_hairstyle_player},
    {"trigger_menu", cs_hud::f_triggers_activate},
};

const screen_action closers[] = {
    {"gui_btns", [] { cs_hud::gui_btns.set_active(false); }},
    {"gui_toolbar", cs_hud::f_gui_simple},
    {"trigger_menu", cs_hud::f_triggers_reset},
};

const counter_action counters[] = {
    {"charge", cs_hud::f_wgun_update},
    {"hp", cs_hud::f_hp_update},
    {"ride", cs_hud::f_ride_end},
};

// A name that no row holds is a fault of the caller, so it is told rather than ignored.
template <typename Row, size_t count>
const Row* row_named(const Row (&rows)[count], std::string_view name, std::string_view request) {
    const Row* found = std::ranges::find(rows, name, &Row::name);
    if (found != std::end(rows)) return found;
    log_warning("the interface cannot {} \"{}\"", request, name);
    return nullptr;
}

class hud_interface final : public game_interface {
public:
    void say(std::string_view key, option_word option) override { cs_message::f_gui_message(key, option); }
    void notify(const notice& raised) override { cs_alerter::f_alert(raised.what, raised.kind); }
    void sound(std::string_view id) override { cs_sfx::f_gui_sfx(id); }

    void open(std::string_view screen) override {
        if (const auto* row = row_named(openers, screen, "open")) row->run();
    }
    void close(std::string_view screen) override {
        if (const auto* row = row_named(closers, screen, "close")) row->run();
    }
    bool showing(std::string_view panel) const override {
        if (panel == "gui_mess") return cs_hud::gui_mess.active();
        log_warning("the interface has no panel \"{}\"", panel);
        return false;
    }
    void count(std::string_view counter, int amount) override {
        if (const auto* row = row_named(counters, counter, "count")) row->run(amount);
    }
    void propose(std::string_view activity, int stamina, std::string_view trains,
                 std::string_view also_trains) override {
        cs_message::f_event_req(activity, stamina, trains, also_trains);
    }
};

hud_interface the_interface;

}  // namespace

void install_hud_interface() {
    install_interface(&the_interface);
}

}  // namespace talvik
