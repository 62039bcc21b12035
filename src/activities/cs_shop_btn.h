#pragma once

#include "platform/scene/component.h"
#include "state/item_value.h"

namespace talvik {

// One thing on sale: its picture, name and price, and the button that buys it.
class cs_shop_btn : public component {
public:
    // Buys it, or says why not.
    static void f_buy(const item_value& item);
    void f_set_sprite(const item_value& item);
    void f_btn();
    void f_gacha_btn();
    void f_item_info();

    item_value cell_value;
    int cell_price = 0;

private:
    void on_frame() override;
};

// A button that was pressed shows grey for a moment; one that is grey already is left alone.
routine flash_grey(object button);

}  // namespace talvik
