// An activity is a screen or a game that takes over the player's input for a while: the bag, a shop, a talk, the
// kiss, a match. Each declares itself once, beside its own code, and the interface asks the declarations how a point
// opens it, what a confirmation starts, how the close-all ends it and what back does. So no table of the interface
// names an activity, and a new one is a folder of its own:
//
//     TALVIK_ACTIVITY(kiss) {
//         activity.screens = {"kiss"};
//         activity.panels = {{"panels/gui_kiss", activity::panel::layer::screens, &cs_gui_kiss::gui_kiss}};
//         activity.close = close_kiss;   // once the close-all has hidden the panels and set the state to "none"
//     }
//
// The declarations live here, below everything that declares one, so that a body can also ask whether the player may
// walk. Each screen, event code, point kind and confirmation key belongs to one activity.
#pragma once

#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "platform/scene/object.h"
#include "state/codes.h"

namespace talvik {

class cs_action;

struct activity {
    using step = void (*)();
    // What the use button does at an interaction point of this kind. Most points need a player who stands free;
    // those `anytime` work in any posture and during an event game.
    struct use {
        std::string_view kind;
        void (*run)(cs_action& point);
        bool anytime = false;
    };
    // What OK does on a confirmation with this key.
    struct confirmation {
        std::string_view key;
        step act;
    };
    // What a seat's bubble of this `action` offers (world/cs_trigger_menu.h) while the player sits in `only_in`:
    // `refuse` gives the message key that says why not, or nothing, and `request` is the confirmation it asks.
    struct offer {
        std::string_view action;
        std::optional<posture> only_in;  // in any other the bubble stays silent
        std::string_view (*refuse)();
        std::string_view request, title, trains, also_trains;
        std::string_view opens = {};  // an activity begun at once, with no proposal and no request
    };
    // One figure at the top's middle or, for a game whose markers stand ahead of the player there, in the top right
    // corner; or one for each side.
    enum class scores { none, counter, corner, two_sides };
    // A panel of its own, made from its template when the interface starts, and hidden with every other screen.
    struct panel {
        enum class layer { screens, boxes };  // among the item screens, or among the boxes that ask and tell
        std::string_view template_name;
        layer among = layer::screens;
        object* handle = nullptr;  // given the panel once it is made
    };

    std::string_view name;
    std::vector<std::string_view> screens;  // the values of `cs_main::gui_state` that are this activity
    event_game event = event_game::none;    // the event game that runs while `cs_main::vr` holds it
    bool owns_input = true;                 // false: the player may still walk, and use what is in reach
    step open = nullptr;                    // how code that does not know it opens it, by its name
    step close = nullptr;                   // how the close-all ends it
    step back = nullptr;                    // what back does, when it is not the close-all
    step escape = nullptr;                  // what Escape does, when it leaves more than back does
    bool back_keeps_preview = false;        // back closes this screen, not the 3-D preview over it
    scores score_display = scores::none;    // of an event game
    std::vector<panel> panels;
    std::vector<use> uses;
    std::vector<confirmation> confirmations;
    std::vector<offer> offers;
};

std::span<const activity> activities();
// Null for a state or code that no activity declares.
const activity* activity_of_screen(std::string_view state);
const activity* activity_of_event(event_game game);
const activity::use* use_of(std::string_view kind);
const activity::confirmation* confirmation_of(std::string_view key);
const activity::offer* offer_of(std::string_view action);
// Opens the activity of that name, if it declares how. Gives whether it did.
bool open_activity(std::string_view name);
// The player walks, and the use button works: nothing, a line of speech or an event game has the input.
bool input_is_free(std::string_view state);

class activity_declarer {
public:
    activity_declarer(std::string_view name, void (*declare)(activity&));
};

}  // namespace talvik

#define TALVIK_ACTIVITY(name)                                                                     \
    namespace {                                                                                   \
    struct name##_activity {                                                                      \
        static void declare(::talvik::activity& activity);                                        \
    };                                                                                            \
    const ::talvik::activity_declarer name##_activity_declared{#name, &name##_activity::declare}; \
    }                                                                                             \
    void name##_activity::declare([[maybe_unused]] ::talvik::activity& activity)
