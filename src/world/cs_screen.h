#pragma once

#include <array>
#include <string>
#include <vector>

#include "platform/scene/component.h"
#include "platform/scene/loop.h"
#include "platform/ui/rect.h"
#include "state/item_value.h"

namespace talvik {

class mesh_renderer;

// What the tea room keeps between its tables, its kitchen, its guests and the job, class-wide so that the guests, the
// display spots, the cooking screen and the job read one ledger.
struct cafe_ledger {
    static constexpr int tables = 6;
    static constexpr int cook_places = 20;

    static inline std::array<item_value, tables> cafe_array;           // the dish on each table
    static inline std::array<item_value, cook_places> cafecook_array;  // the kitchen's cook slots
    static inline int npc_active = 0;   // guests of the job in the room, not yet up from their table
    static inline int cafe_orders = 0;  // guests of the job who have left their table, or never found one
    static inline int cafe_score = 0;   // pay earned in this job

    static bool job_running();
    // Changes the job's pay and shows it.
    static void f_score(int change);
    static void f_clear_tables();
};

// The screen on a cafe table: what was ordered there, and the seconds left to bring it. Its siblings under the table
// are the seat "trigger_2desk" and the display spot "obj_spawn_top". Outside the job, it sends the waitress with the
// order while she is free.
class cs_screen : public component {
public:
    static constexpr int order_time = 300;  // s from an order to its failure
    // Screen pixels of the buttons and scores over the picture, which the screens are drawn clear of.
    static inline std::vector<ui_box> kept_clear;

    // A new order of the dish `id`. The caller then sets `customer_ref`.
    void f_order_pre(std::string_view id);
    // The dish was put down here.
    void f_order_complete();

    std::string order_id = "0";  // "0": no open order
    object customer_ref;         // a guest, or the player
    int counter = 180;           // s left
    float tie_height = 0.9f;     // m over the table's floor: where on its table the screen's stem points

private:
    void on_create() override;
    void on_enable() override;
    void on_disable() override;
    // Sizes every screen for the distance, then moves those that would cover one nearer the lens, her, a lamp or the
    // picture's edge aside, each tied to its table by its stem.
    static void lay_out();
    // Points the stem from the card, where it now hangs, to its table as the lens sees it; none while it is dark, out
    // of the picture, or hangs over its table.
    void tie_stem(vec3 lens, bool seen) const;
    // Fades the card in while its table is in the picture, and hides it while it is not.
    void fade(bool in_sight) const;
    routine f_counter_update();
    routine f_order_compl();
    routine f_order_failure();
    // The text and the picture, after a finished order has been shown long enough.
    routine f_blank_later();
    void show(std::string text, float opacity);
    object table_part(std::string_view name) const { return self().parent().child(name); }
    // Its canvas, found by its name once and again only once it is gone or has left it: the layout asks for it three
    // times a frame.
    object screen() const;
    // Where the meshes of its lamp lie, from those found once and again only once an object or a component anywhere
    // has come, gone or moved among its parents.
    bounds lamp_bounds() const;

    object screen_text, screen_img, screen_card, screen_stem;
    object lamp;                          // the table's own, which the layout keeps every screen clear of
    float own_scale = 0;                  // of the screen's canvas, as the table was made
    float own_half_height = 0;            // m, at that scale
    vec3 own_place{0};                    // as the table was made
    float own_bottom = 0;                 // m over the table's floor: its lower edge
    float own_half_width = 0;             // m, at that scale
    bool lit = false;                     // showing an order or its end
    vec2 moved_aside{0};                  // where the layout put it in the last frame, in the view's units
    running_routine countdown, blanking;  // one of each at a time
    mutable object screen_found;
    mutable std::vector<ref<mesh_renderer>> lamp_meshes;
    mutable uint64_t lamp_components = 0, lamp_arrangement = 0;  // the changes that they were found after
    mutable bool lamp_found = false;

    static inline std::vector<cs_screen*> live;
    // Once the lens has taken its place for the picture, and every order of the frame is in: the frame's last hook,
    // rather than a callback of every screen and a routine started anew in every frame.
    static const loop_hook laying_out;
};

}  // namespace talvik
