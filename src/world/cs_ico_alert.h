#pragma once

#include <string>
#include <string_view>

#include "platform/scene/component.h"
#include "state/item_value.h"

namespace talvik {

// A small picture that rises over someone's head, faces the camera and fades.
class cs_ico_alert : public component {
public:
    // "heart", "zzz", "bubble", "chuu", or "food" with the item.
    static object show(std::string_view kind, vec3 position, object parent = {}, const item_value& food = {});

    void on_start() override;
    void on_step() override;
    void on_frame() override;

    std::string kind = "none";
    item_value item_id;

private:
    bool widen();
    void fade();
    void hold_size_on_screen();

    int counter = 109;   // steps left
    float width = 0.1f;  // of its full width, while it opens
    vec2 sin_offset{};   // phases of its drift; the first sways it across the view
};

}  // namespace talvik
