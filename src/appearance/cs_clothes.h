#pragma once

#include "platform/scene/component.h"
#include "state/item_value.h"

namespace talvik {

// Dresses one body, and puts things in its hand.
class cs_clothes : public component {
public:
    void f_initialize();
    void f_clothes_update();
    void f_change_chest(const item_value& item);
    void f_change_shorts(const item_value& item);
    void f_change_tights(const item_value& item);
    void f_change_shoes(const item_value& item);
    void f_change_skirt(const item_value& item);
    void f_change_shirt(const item_value& item);
    void f_change_tail(const item_value& item);
    void f_change_hat(const item_value& item);
    void f_change_hold(const item_value& item);
    void f_change_wrist_l(const item_value& item);
    void f_change_wrist_r(const item_value& item);
    void f_change_acc(const item_value& item);
    void f_restore_hold();
    void f_hide_hat();
    void f_restore_hat();
    void f_hide_tail();
    void f_restore_tail();

    object obj_hold;
};

}  // namespace talvik
