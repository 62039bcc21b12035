// Whether the two of them are fit for an activity of some cost, as any place that offers one asks first.
#pragma once

#include <string_view>

namespace talvik {

// The message key that refuses an activity of this cost; empty when the two are fit for it. An activity that
// `feeds_them` is never refused for hunger.
std::string_view effort_refusal(int stamina, bool feeds_them = false);

}  // namespace talvik
