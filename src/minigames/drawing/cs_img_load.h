#pragma once

#include "platform/scene/component.h"

namespace talvik {

// The picture on a level's easel: the last drawing kept, from the moment the level starts and after each new one.
class cs_img_load : public component {
public:
    void f_load();
    // The easel keeps what it shows until the level is left.
    void f_delete();

private:
    void on_start() override;
};

}  // namespace talvik
