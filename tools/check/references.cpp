// Every item id, message key and system key that the code, the roster or an object names is in its catalogue.
#include "check/check.h"
#include "check/sources.h"
#include "hud/cs_message.h"
#include "platform/scene/loop.h"
#include "platform/scene/spawn.h"
#include "platform/storage/model.h"
#include "platform/ui/text.h"
#include "state/catalogues.h"
#include "state/cs_main.h"
#include "world/cs_action.h"
#include "world/cs_npc.h"
#include "world/cs_npc_create.h"

namespace talvik::check {
namespace {

// Keys that the code puts together, or that pass through a variable.
constexpr std::string_view indirect_messages[] = {
    "angrytalk",  "commandertalk", "datebad",   "datedecline", "datedecline1", "dategood", "dinneraverage",
    "dinnergood", "nyantalk",      "overdrink", "overeat",     "raintalk",     "randtalk", "reqdrink",
    "reqfood",    "reqicecream",   "toohungry", "tootired",    "confession8"};
// search_code sees only keys written out in a call, so a key built from parts or passed in a
// variable goes unchecked until it is listed here or above.
constexpr std::string_view indirect_texts[] = {"arubaito",    "baseball", "bedreq",  "dating",   "eventstopreq",
                                               "hideandseek", "mygf",     "skipreq", "status",   "t-intimacy",
                                               "t-money",     "tennis",   "vrgame",  "scorewin", "scorelose"};

// An empty item passes, so a point that gives nothing or an unused slot needs no special case in
// the callers.
void require_item(const std::string& place, const item_value& item) {
    if (item && !item_entry(item)) log_warning("{}: no catalogue has the item {}", place, item.id());
}

// An entry that exists but has no "text" counts as missing too.
void require_message(const std::string& place, std::string_view key) {
    if (!cs_main::xml_message.find(key)["text"]) log_warning("{}: there is no message \"{}\"", place, key);
}

void require_text(const std::string& place, std::string_view key) {
    if (!cs_main::xml_system.find(key)["text"]) log_warning("{}: there is no system text \"{}\"", place, key);
}

// So that each reads in the script of the language around it.
void require_name(const std::string& place, std::string_view name) {
    if (!cs_main::xml_names.find(name)) log_warning("{}: texts/names.xml lacks the name \"{}\"", place, name);
}

void check_code() {
    // Any five digits after a quote that do not start with 0 are taken for an item id if a quote
    // or a slash follows: both "31021" and "31021/2" give 31021.
    search_code(R"re("([1-9][0-9]{4})["/])re", require_item);
    // The key must be a whole literal: its closing quote has to be followed by a comma or a
    // bracket. say("datebad") yields datebad, while say("date" + mood) matches nothing, which is
    // why such keys are listed by hand.
    search_code(R"re(\b(?:f_gui_message|refused?|say|break_off|disappoint)\((?:result, )?"([^"]+)"[,)])re",
                require_message);
    search_code(R"re(\b(?:f_gui_string|f_gui_req|f_gui_announce)\("([^"]+)"[,)])re", require_text);
    search_code(R"re(\bask\("([^"]+)"\))re", require_text);
    for (const std::string_view key : indirect_messages) require_message("src", key);
    for (const std::string_view key : indirect_texts) require_text("src", key);
    // Skill names share the "t-" prefix with the roster's topics, so a skill called tennis would
    // need the text "t-tennis".
    for (const std::string_view name : skill::names) require_text("src", fmt::format("t-{}", name));
    for (const std::string_view name : cs_npc_create::name_array) require_name("src", name);
    search_code(R"re(\bunnamed_companion = "([^"]+)")re", require_name);
    if (cs_main::xml_system.find("weekday").all("text").size() != 7) log_warning("\"weekday\" needs seven texts");
    if (cs_message::lines_of("dateinvite").size() != 2) log_warning("\"dateinvite\" needs exactly two lines");
}

void check_roster() {
    const std::string place = "catalogues/roster.json";
    int number = girl_slot::first_named;
    for (const gstats& her : from_json<std::vector<gstats>>(load_asset<json_file>("catalogues/roster")->root)) {
        require_text(place, her.name);
        require_message(place, her.message);
        // Confessions are numbered by place in the roster: the first row takes the number
        // first_named, the next one more. Reordering or inserting rows therefore shifts which
        // message belongs to whom.
        require_message(place, fmt::format("confession{}", number++));
        for (const item_value& worn : her.bequip) require_item(place, worn);
        for (const std::string& food : her.favfood) require_item(place, food);
        for (const std::string& flavour : her.likes) require_text(place, flavour);
        for (const std::string& trait : her.topics) {
            // A trait beginning with "no" is not looked up: tennis needs the text "t-tennis",
            // notennis needs none.
            if (!trait.starts_with("no")) require_text(place, "t-" + trait);
        }
    }
}

void check_asset(const std::string& name) {
    const object root = inspect_asset(name);
    for (const auto& point : root.get_all_in_children<cs_action>()) {
        require_item(name, point->obtain);
        if (!point->message.empty()) require_message(name, point->message);
    }
    for (const auto& person : root.get_all_in_children<cs_npc>()) {
        // "noname" is the one value of npc_name that needs no entry among the names.
        if (person->npc_name != "noname") require_name(name, person->npc_name);
    }
    for (const auto& label : root.get_all_in_children<ui_text>()) {
        if (!label->key.empty()) require_text(name, label->key);
    }
    // Comes last, since root and the components found under it belong to the scene being reset.
    reset_scene();
}

void check_references() {
    // Must come first: the require functions look their keys up in the catalogues of cs_main.
    cs_main::f_load_xml();
    check_code();
    check_roster();
    for (const std::string_view folder : {"templates/", "panels/", "levels/"}) {
        std::ranges::for_each(list_assets(folder, json_file::ending), check_asset);
    }
    std::ranges::for_each(list_assets("items/", model::ending), check_asset);
}

const rule references{"references", check_references};

}  // namespace
}  // namespace talvik::check
