// Whether the rain reaches the partner.
#pragma once

namespace talvik {

// The companion without an umbrella, or the pillow, out in the rain.
bool partner_getting_wet();

}  // namespace talvik
