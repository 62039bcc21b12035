#include "platform/scene/handle.h"

#include "platform/scene/type_name.h"

namespace talvik::detail {

// Never freed, so that a handle can still be asked while the program's statics are destroyed.
std::vector<uint32_t>& generations = *new std::vector<uint32_t>;

namespace {

std::vector<uint32_t>& free_slots = *new std::vector<uint32_t>;

}  // namespace

slot claim_slot() {
    if (free_slots.empty()) {
        free_slots.push_back(static_cast<uint32_t>(generations.size()));
        generations.push_back(1);
    }
    const uint32_t index = free_slots.back();
    free_slots.pop_back();
    return {index, generations[index]};
}

void release_slot(slot used) {
    // A slot whose generation has run out is not used again.
    if (++generations[used.index] != UINT32_MAX) free_slots.push_back(used.index);
}

void throw_empty_reference(const std::type_info& pointer_type) {
    throw empty_reference("a call through an empty reference to " + type_name(pointer_type));
}

}  // namespace talvik::detail
