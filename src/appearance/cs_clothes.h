#pragma once

#include <optional>
#include <string>

#include "appearance/body_rig.h"
#include "state/item_value.h"

namespace talvik {

class cs_customize;

// Dresses one body from its outfit, and puts things in its hand. Each frame it lets a skirt fall against
// legs that are not upright, and lowers what is held high for a talk; all else it does only when called. A caller that
// changes one place writes the outfit first, since some setters look at their neighbours; no setter writes it.
//
// Whatever the outfit holds, the body shows a top and a bottom, or a dress.
class cs_clothes : public component {
public:
    // ---- The whole outfit, and what is painted on the body: cs_clothes.cpp

    void f_initialize();
    void f_clothes_update();
    // The T-shirt and shorts are the same for everybody, whatever the item.
    void f_change_chest(const item_value& item);
    void f_change_shorts(const item_value& item);
    void f_change_tights(const item_value& item);

    // ---- What moves with the body's bones: garments.cpp

    void f_change_shirt(const item_value& item);
    void f_change_skirt(const item_value& item);
    void f_change_shoes(const item_value& item);

    // ---- What hangs on one bone: attachments.cpp

    void f_change_hat(const item_value& item);
    void f_change_acc(const item_value& item);
    void f_change_tail(const item_value& item);
    void f_change_wrist_l(const item_value& item);
    void f_change_wrist_r(const item_value& item);
    // For lying down and sitting: a tall hat is hidden, and the back item is taken off. The outfit keeps both.
    void f_hide_hat();
    void f_restore_hat();
    void f_hide_tail();
    void f_restore_tail();

    // ---- The right hand: holding.cpp

    void f_change_hold(const item_value& item);
    // Brings back the outfit's own held item, if the hand is empty or has something that an activity lent it.
    void f_restore_hold();

    const body_rig& rig() const { return rig_; }
    // The body has come near enough in the picture for the drape of a skirt to show.
    void in_sight_again() { rest_in_frames(false); }

    // Where a held model lies in the hand, and the arm's state that holds it so.
    struct hand_place {
        std::string state;
        int layer = 0;
        std::optional<float> time;  // normalised, in a strip of poses
        vec3 position;              // m, in the hand's axes
        quat rotation;
    };

    int clothes_layer = layer::townspeople;  // of all that is worn and held
    bool wrist_visible = true;               // false under long sleeves
    object obj_shirt, obj_skirt, obj_shoes;
    object obj_hat, obj_hat2;            // a hat, or a pair of ornaments at the temples
    object obj_acc, obj_hat3, obj_hat4;  // an accessory, or a pair of ornaments on the hair's ties
    object obj_tail, obj_wrist_l, obj_wrist_r;
    std::string hold_id;  // of the item that `obj_hold` shows
    object obj_hold;      // named after its model: "pf_wgun"

private:
    void on_after_animation() override;
    void on_destroy() override;

    void tuck_in_tights();
    object wear_garment(const item_value& item);
    void refresh_skirt_sway();
    object hang(const item_value& item, object on, vec3 offset = {}, vec3 angles = {});
    void f_change_hat2(const item_value& item);
    void f_omamori();
    void fit_hair_to_hat();
    object wear_on_wrist(const item_value& item, const body_rig::side& side);
    void refresh_wrists();
    void empty_hand();
    void f_idle_reset();
    // A thing held high, such as a sign on its pole, would stand before the face in a talk: it is lowered for as long
    // as the body is in one, and raised again after.
    void keep_face_clear();
    std::optional<hand_place> lowered_place() const;
    void tip_back(float lowered) const;

    body_rig rig_;
    hand_place raised_place_;                  // of what is held, as it was taken in hand
    std::optional<hand_place> lowered_place_;  // found when a talk first lowers it
    bool lowerable_ = false;                   // its grip has a lowered place
    bool lowering_ = false;                    // on the way to the lowered place, or there
    float lowered_ = 0;                        // 0 raised, 1 lowered
    ref<cs_customize> look_;                   // kept, rather than sought among the components in every frame
    ref<mesh_renderer> skirt_cloth_;           // of the skirt or the dress; none with trousers
    float drape_ = 0;                          // 0 hanging free, 1 lying against the legs
    bool drape_unseen_ = false;                // left as it was while she was too far off to see
    category shirt_worn_ = category::none;     // as seen, which is not always what the outfit says
    category skirt_worn_ = category::none;
};

}  // namespace talvik
