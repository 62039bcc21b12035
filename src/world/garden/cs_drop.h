#pragma once

#include <string>

#include "platform/physics/listener.h"
#include "platform/scene/component.h"
#include "platform/scene/routine.h"

namespace talvik {

// A find that may or may not turn up on a visit, decided once, when the level is made. A "drop" hangs unseen and held
// in a tree, and after a few seconds it may show and fall; a "shell" shows at most one of its children, on the shore.
// None turns up once the player has made the day's special finds. A drop's pick-up stays off until it shows, so that
// nobody picks up fruit that is not there; then its bubble floats upright over it however it rolled.
class cs_drop : public component, public physics_listener {
public:
    static constexpr int earliest = 5, latest = 30;  // s before a drop may fall; the latest is excluded

    std::string kind = "drop";  // or "shell"
    int chance = 3;             // a drop shows up once in so many visits

    void f_shell();
    routine f_drop();

private:
    void on_create() override;
    void on_contact(const contact& touch) override;
    void on_after_animation() override;
    static bool finds_left();
    void show_and_fall();

    bool falling = false;
    object marker;          // the pick-up's bubble, if it has one
    float marker_lift = 0;  // m over the drop's middle
};

}  // namespace talvik
