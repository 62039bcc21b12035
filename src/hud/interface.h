#pragma once

namespace talvik {

// From now on the game below the interface speaks through the speech box, the notices and the interface's sounds.
void install_hud_interface();

}  // namespace talvik
