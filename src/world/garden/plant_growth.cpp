/*
 * Turns a plant's slot text into growth stages and back, repairing what it reads: "94312/092/100"
 * gives the stages "022", and a bare "94312" is written back as "94312/000/100".
 */
#include "world/garden/plant_growth.h"

#include <algorithm>

namespace talvik {
namespace {

char read_stage(char digit) {
    if (digit < '0' || digit > '9') return plant_growth::none;
    return std::min(digit, static_cast<char>(plant_growth::ripe));
}

}  // namespace

plant_growth plant_growth::read(const item_value& slot) {
    plant_growth plant;
    plant.id = slot.id();
    const std::string digits = slot.field(1).value_or("");
    // Digits past the third are dropped; with fewer than three, the default "000" stays.
    if (digits.size() >= spots)
        std::transform(digits.begin(), digits.begin() + spots, plant.stages.begin(), read_stage);
    plant.count = slot.number(2).value_or(fresh_count);
    return plant;
}

item_value plant_growth::value() const {
    return item_value{id + "/" + stages + "/" + std::to_string(count)};
}

void plant_growth::grow() {
    // The cap keeps a ripe spot at '2' instead of stepping to '3'.
    for (char& stage : stages) stage = std::min(static_cast<char>(stage + 1), static_cast<char>(ripe));
}

void plant_growth::set(int spot, stage now) {
    if (spot >= 0 && spot < spots) stages[spot] = now;
}

}  // namespace talvik
