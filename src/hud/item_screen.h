// The item screen is the activities' own panel (activities/cs_gui_inv.h): the interface only shows a view of it and
// puts it away. The screen says how from its own file, so that the interface needs nothing above it.
#pragma once

#include <string_view>

namespace talvik {

struct item_screen_calls {
    void (*appear)(std::string_view kind);
    void (*disappear)();
};

// Until the screen provides these, showing and hiding it do nothing.
void provide_item_screen(item_screen_calls calls);
// Shows the item screen and fills it with the view of that kind.
void show_item_screen(std::string_view kind);
void hide_item_screen();

}  // namespace talvik
