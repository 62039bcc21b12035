#pragma once

#include "platform/storage/model.h"

namespace talvik::icons {

// The subject (see subject.h) on a clear ground, with a rim that lets a pale item show on a pale card.
image draw_icon(mesh_data subject);

// All the icons side by side, on the colour of a card.
image icon_sheet(const std::vector<image>& icons);

}  // namespace talvik::icons
