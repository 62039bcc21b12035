#pragma once

#include <set>
#include <span>
#include <string>
#include <vector>

#include "platform/storage/xml.h"

namespace talvik {

// The longest that cooking a dish may take, in seconds of play, for an order to be served within its time: the
// rest of the order's time goes to fetching, carrying and the walk.
inline constexpr float serving_allowance = 90;  // s

// What keeps a dish of the menu `menu` (recipe uids) from being cooked in the cafe kitchen within an order's time,
// one line for each: an ingredient or a piece of cookware that `stocked` lacks, a recipe that the catalogue
// lacks, a time too long. None when every dish can be cooked.
std::vector<std::string> kitchen_faults(const catalogue& recipes, std::span<const std::string> menu,
                                        const std::set<std::string, std::less<>>& stocked);

}  // namespace talvik
