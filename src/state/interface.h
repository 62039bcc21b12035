// What the game below the interface may ask of it, without knowing its screens. The interface installs itself when it
// starts; until then, and in tests of the rules that raise no interface, every request is kept in `quiet_interface`.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "state/outcome.h"

namespace talvik {

class game_interface {
public:
    using option_word = std::optional<std::string_view>;

    virtual ~game_interface() = default;
    // One of the key's lines, in the speech box.
    virtual void say(std::string_view key, option_word option = {}) = 0;
    virtual void notify(const notice& raised) = 0;
    // An interface sound, such as "sfx_click".
    virtual void sound(std::string_view id) = 0;
    // Shows one of the interface's panels by its name: "gui_money", "gui_toolbar" or "trigger_menu" (the bubble of
    // the activity that the player's seat offers); or a screen that the camera has just framed: "stats_player",
    // "stats_chara", "stats_pillow", "inv_player" or "inv_chara".
    virtual void open(std::string_view name) = 0;
    // Hides one of its panels: "gui_toolbar", "trigger_menu" or "gui_btns" (which a ride opens as its activity, by
    // `open_activity`).
    virtual void close(std::string_view panel) = 0;
    // Whether the panel of that name is showing: "gui_mess" (the speech box) or "gui_tr" (the choices of a talk).
    virtual bool showing(std::string_view panel) const = 0;
    // What the interface shows of the records in place, such as the held thing's buttons and the needs on an open
    // panel, may have changed.
    virtual void refresh() = 0;
    // A count of the running event game, for its panel: "charge" (% of the water gun), "hp" (a change of the
    // player's hit points) or "ride" (the score with which a ride ends).
    virtual void count(std::string_view counter, int amount) = 0;
    // Offers an activity for confirmation: its name, its cost in stamina and the skills that it trains (empty ones
    // left out). The OK carries out `cs_main::req_action`.
    virtual void propose(std::string_view activity, int stamina, std::string_view trains = {},
                         std::string_view also_trains = {}) = 0;

    // A refusal's message, or else each notice and line in turn. Gives whether the rule was done.
    bool show(const outcome& result);
};

// Remembers what it was asked, for tests.
class quiet_interface final : public game_interface {
public:
    void say(std::string_view key, option_word) override { said.emplace_back(key); }
    void notify(const notice& raised) override { notices.push_back(raised); }
    void sound(std::string_view id) override { sounds.emplace_back(id); }
    void open(std::string_view name) override { opened.emplace_back(name); }
    void close(std::string_view panel) override { closed.emplace_back(panel); }
    bool showing(std::string_view) const override { return false; }
    void refresh() override { ++refreshed; }
    void count(std::string_view counter, int) override { counted.emplace_back(counter); }
    void propose(std::string_view activity, int, std::string_view, std::string_view) override {
        proposed.emplace_back(activity);
    }

    std::vector<std::string> said, sounds, opened, closed, counted, proposed;
    int refreshed = 0;
    std::vector<notice> notices;
};

// The one that is installed, or a quiet one.
game_interface& ui();
// Null puts back the quiet one.
void install_interface(game_interface* installed);

}  // namespace talvik
