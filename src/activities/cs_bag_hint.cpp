#include <algorithm>

#include "platform/scene/declare.h"
#include "platform/ui/text.h"
#include "state/cs_main.h"

namespace talvik {

// The bag's line of help. A caught animal in the bag is worn on the head, which nothing else says, so while one is
// there the line tells how; once it is worn or sold the line goes back to clothes and food.
class cs_bag_hint : public component {
public:
    void on_frame() override {
        const bool animal = std::ranges::any_of(
            cs_main::storage.inventory, [](const item_value& item) { return item.category() == category::animal; });
        const auto line = self().get<ui_text>();
        const char* key = animal ? "animalhelp" : "outfithelp";
        if (line && line->key != key) line->key = key;
    }
};

TALVIK_COMPONENT(cs_bag_hint) {}

}  // namespace talvik
