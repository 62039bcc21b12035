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
    // Shows a screen by its name, once the camera has framed it: "stats_player", "stats_chara", "stats_pillow",
    // "inv_player" or "inv_chara".
    virtual void open(std::string_view screen) = 0;
    // What the interface shows of the records in place, such as the held thing's buttons and the needs on an open
    // panel, may have changed.
    virtual void refresh() = 0;

    // A refusal's message, or else each notice and line in turn. Gives whether the rule was done.
    bool show(const outcome& result);
};

// Remembers what it was asked, for tests.
class quiet_interface final : public game_interface {
public:
    void say(std::string_view key, option_word) override { said.emplace_back(key); }
    void notify(const notice& raised) override { notices.push_back(raised); }
    void sound(std::string_view id) override { sounds.emplace_back(id); }
    void open(std::string_view screen) override { opened.emplace_back(screen); }
    void refresh() override { ++refreshed; }

    std::vector<std::string> said, sounds, opened;
    int refreshed = 0;
    std::vector<notice> notices;
};

// The one that is installed, or a quiet one.
game_interface& ui();
// Null puts back the quiet one.
void install_interface(game_interface* installed);

}  // namespace talvik
