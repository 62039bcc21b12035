// Commands that skip ahead to a new game or another level. They return when play can begin.
#include "flow/cs_gui_title.h"
#include "flow/cs_loader.h"
#include "hud/cs_hud.h"
#include "platform/core/log.h"
#include "platform/scene/declare.h"
#include "platform/scene/loop.h"
#include "platform/scene/query.h"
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

std::vector<json> json_arguments(arguments& line) {
    std::vector<json> values;
    while (!line.empty()) values.push_back(line.value());
    return values;
}

// "CLASS.OPERATION [ARGUMENT...]" goes where a button's would; "@PATH CLASS.OPERATION [ARGUMENT...]" to the component
// of that class on that object.
void call(arguments& line) {
    const std::string first = line.word();
    if (!first.starts_with('@')) {
        scene_context context;
        context.origin = cs_hud::gui_ref;
        binding operation;
        std::vector<json> words{json{first}};
        std::ranges::move(json_arguments(line), std::back_inserter(words));
        operation.from_json(json::list(std::move(words)), context);
        return operation();
    }
    const object target = find_anywhere(first.substr(1));
    if (!target) detail::refuse_name("object", first.substr(1));
    const std::string name = line.word();
    const declaration* owner = find_declaration(name.substr(0, name.find('.')));
    const std::string operation = name.substr(name.find('.') + 1);
    if (!owner || !owner->operations.contains(operation)) detail::refuse_name("operation", name);
    const auto held =
        std::ranges::find_if(target.components(), [&](component* each) { return &each->type() == owner->type; });
    if (held == target.components().end())
        throw data_error(fmt::format("{} has no {}", target.path(), owner->type->name));
    scene_context context;
    context.origin = target;
    const std::vector<json> values = json_arguments(line);
    const auto run = owner->operations.at(operation)(values, context);
    guarded(target, [&] { run(**held); });
}

const command calling{"call", call};
const command starting{"start", start};
const command changing_level{"level", [](arguments& line) { go_to(line.word()); }};

}  // namespace
}  // namespace talvik::play
