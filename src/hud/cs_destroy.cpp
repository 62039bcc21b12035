#include "platform/scene/declare.h"

namespace talvik {

// Removes a short-lived effect some time after it has started.
class cs_destroy : public component {
public:
    void on_start() override { start(expire()); }

    int delay = 1;  // s

private:
    routine expire() {
        co_await seconds(static_cast<float>(delay));
        self().destroy();
    }
};

TALVIK_COMPONENT(cs_destroy) {
    FIELDS(delay);
}

}  // namespace talvik
