/*
 * Furnishes a new store: ten places of the house get an item id, and all else that it holds starts
 * at its default.
 */
#include "state/records.h"

namespace talvik {

cstored::cstored() {
    constexpr std::pair<size_t, const char*> furniture[] = {{2, "94201"},  {4, "94407"},  {6, "94406"},  {8, "94606"},
                                                            {9, "94322"},  {11, "94304"}, {14, "94608"}, {27, "94324"},
                                                            {28, "94405"}, {30, "94403"}};
    for (const auto& [place, id] : furniture) house[place] = id;
}

}  // namespace talvik
