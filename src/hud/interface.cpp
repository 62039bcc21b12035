// The interface's answers to what the game below it asks. Each forwards to a service that does nothing while its panel
// is missing, so the one instance can stay installed for the whole run.
#include "state/interface.h"

#include "hud/cs_alerter.h"
#include "hud/cs_hud.h"
#include "hud/cs_message.h"
#include "hud/cs_sfx.h"
#include "hud/interface.h"

namespace talvik {
namespace {

class hud_interface final : public game_interface {
public:
    void say(std::string_view key, option_word option) override { cs_message::f_gui_message(key, option); }
    void notify(const notice& raised) override { cs_alerter::f_alert(raised.what, raised.kind); }
    void sound(std::string_view id) override { cs_sfx::f_gui_sfx(id); }
    void open(std::string_view screen) override { cs_hud::f_screen_framed(screen); }
    void refresh() override { cs_hud::f_records_shown(); }
};

hud_interface the_interface;

}  // namespace

void install_hud_interface() {
    install_interface(&the_interface);
}

}  // namespace talvik
