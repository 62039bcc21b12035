#pragma once

#include <string>

#include "platform/storage/model.h"
#include "platform/storage/xml.h"

namespace talvik::icons {

// What a catalogue entry's icon shows: its model as one still mesh in the entry's pictures, turned as it is to be
// seen from +Z, and fitted into a square from -1 to 1. Without parts when the model is missing.
mesh_data subject_of(const xml_element& entry);

// Equal for subjects that look the same; `style` stands for the way that they are drawn.
std::string fingerprint(const mesh_data& subject, std::string_view style);

}  // namespace talvik::icons
