// Leaving the level that is being played.
#pragma once

#include <string_view>

namespace talvik {

// Locks input and asks the loader for that level.
void leave_for(std::string_view level);
// After the confession, the story ends at the shrine.
void begin_last_day();

}  // namespace talvik
