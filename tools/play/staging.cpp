// Commands that skip ahead to a new game or another level. They return when play can begin.
#include "flow/cs_gui_title.h"
#include "flow/cs_loader.h"
#include "hud/cs_hud.h"
#include "platform/core/log.h"
#include "platform/scene/declare.h"
#include "platform/scene/spawn.h"
#include "platform/ui/ui.h"
#include "play/script.h"
#include "state/cs_main.h"

namespace talvik::play {
namespace {

constexpr int longest_load = 900;  // frames; enough for a night that is under way

void await_loader() {
    if (advance_until([] { return cs_loader::load_kind == cs_loader::load::idle; }, longest_load)) return;
    throw data_error(fmt::format("the loader is still busy with {}", current_level()));
}

void go_to(std::string_view level) {
    if (!asset_exists(fmt::format("levels/{}", level))) throw data_error(fmt::format("there is no level {}", level));
    await_loader();
    cs_loader::request_level(level);
    await_loader();
}

// Through the title's own steps, with the first look on offer.
void start(arguments& line) {
    const int mode = line.number();
    if (mode < 0 || mode > 2) throw data_error("the modes are 0, 1 and 2");
    await_loader();
    if (current_level() != level_name::title) go_to(level_name::title);
    const auto title = cs_hud::gui_title.get<cs_gui_title>();
    if (!title) throw data_error("there is no title screen");
    title->f_title_menu();
    title->f_mode(mode);
    title->f_title_create();
    title->gui_create.get_in_children<ui_input_field>()->set_text("Eska");
    title->gui_create_chara.get_in_children<ui_input_field>()->set_text("Maren");
    advance(2);
    title->f_title_chara();
    advance(2);
    if (cs_main::player.mode != game_mode::story) title->f_title_final();
    await_loader();
}

void call(arguments& line) {
    scene_context context;
    context.origin = cs_hud::gui_ref;
    binding operation;
    operation.from_json(json{line.word()}, context);
    operation();
}

const command calling{"call", call};
const command starting{"start", start};
const command changing_level{"level", [](arguments& line) { go_to(line.word()); }};

}  // namespace
}  // namespace talvik::play
