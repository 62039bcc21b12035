#include "platform/input/input.h"
#include "platform/scene/declare.h"

namespace talvik {

// The name of a key beside its button. It hides itself when there is no keyboard.
class cs_key_hint : public component {
public:
    void on_start() override { self().set_active(!input::touch_mode()); }
};

TALVIK_COMPONENT(cs_key_hint) {}

}  // namespace talvik
