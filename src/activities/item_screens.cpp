// The item screens that points open: shops, racks, the fridge, the cooker, tables, the wardrobe, the house and the
// salon.
#include "activities/cs_cook_btn.h"
#include "activities/cs_cook_spot.h"
#include "activities/cs_gui_inv.h"
#include "activities/cs_inv_cell.h"
#include "activities/cs_shop_btn.h"
#include "appearance/cs_clothes.h"
#include "appearance/cs_customize.h"
#include "avatar/cs_body.h"
#include "avatar/cs_camera.h"
#include "avatar/loose_props.h"
#include "avatar/shortcuts.h"
#include "companion/cs_behavior.h"
#include "companion/cs_chara.h"
#include "hud/actions.h"
#include "hud/cs_alerter.h"
#include "hud/cs_hud.h"
#include "hud/cs_message.h"
#include "hud/cs_sfx.h"
#include "hud/shortcuts.h"
#include "platform/physics/collider.h"
#include "platform/ui/ui.h"
#include "state/activity.h"
#include "state/cs_main.h"
#include "state/interface.h"
#include "world/animals/cs_sq_spawn.h"
#include "world/cs_action.h"
#include "world/cs_door.h"
#include "world/cs_spawn_top.h"

namespace talvik {
namespace {

void open_screen(cs_action& point) {
    cs_action::interact_spot = point.self();
    cs_main::gui_state = point.action == "sellsq" ? "sell" : point.action;
    if (cs_camera::camera_lock == camera_mode::follow) frame_camera(camera_mode::look_at, cs_main::obj_player);
    show_item_screen(point.action);
}

void open_shop(cs_action& point) {
    frame_camera(camera_mode::look_at, cs_main::obj_player);
    open_screen(point);
}

// The house place of the furniture that the point belongs to, which is also the number of its rack.
int place_of(const cs_action& point) {
    const auto display = point.self().get_in_parents<cs_spawn_top>();
    return display ? display->array_id : 0;
}

void open_rack(cs_action& point) {
    cs_main::rack_id = place_of(point);
    open_screen(point);
}

// E at a cooker whose dish is done takes the dish, as the plate's own point would: squarely before the cooker its own
// point is offered, not the plate beside it.
void take_dish(object cooker) {
    for (const auto& display : cooker.get_all_in_children<cs_spawn_top>()) {
        if (display->array_id != rack::dish_place) continue;
        const auto dish = display->self().find_deep("obj_spawned/pf_item_obtain").get<cs_action>();
        const activity::use* use = dish ? use_of(dish->action) : nullptr;
        if (use && dish->self().active()) return use->run(*dish);
    }
    cs_message::f_gui_message("cookremove");
}

// A cooker of the flat, on its rack, or the cafe kitchen's, on the cafe's slots.
void open_cooker(cs_action& point) {
    cs_main::rack_id = place_of(point);
    cs_action::interact_spot = point.self();
    const auto cooker = point.self().get_in_parents<cs_cook_spot>();
    // The house's last place has no rack, and only an edited save puts a cooker there.
    const std::span<item_value> items = cooker ? cooker->slots() : std::span<item_value>{};
    if (items.empty()) return cs_message::f_gui_message("cantdo");
    if (items[rack::dish_place]) return take_dish(cooker->self());
    if (cooker->cook_allow != 1) return;
    if (const auto button = cs_hud::gui_inv.get_in_children<cs_cook_btn>()) {
        button->cook_spot = point.self().parent();
        button->cook_array = items;
    }
    // A cooker with a view of its own is seen from there: from behind her a counter may stand between.
    if (point.self().parent().child("cam_pos")) frame_camera(camera_mode::spot, point.self().parent());
    open_screen(point);
}

void open_table(cs_action& point) {
    const auto display = point.self().parent().child("obj_spawn_top").get<cs_spawn_top>();
    if (point.action == "lunch" && display) cs_main::rack_id = display->array_id;
    cs_action::interact_spot = cs_body::bench_spot = point.self();
    if (!put_pillow_down()) open_screen(point);
}

void open_wardrobe(cs_action& point) {
    cs_main::rack_id = rack::wardrobe;
    hand_gesture();
    if (const auto door = point.self().get_in_parents<cs_door>()) door->f_door();
    cs_sfx::f_gui_sfx("sfx_door");
    open_screen(point);
}

void open_bed(cs_action& point) {
    cs_main::rack_id = rack::bed;
    open_screen(point);
}

// The partner moves out of the way first, as any furniture may be about to go.
void open_house(cs_action& point) {
    using enum cs_main::pillow_state;
    const object aside = point.self().child("return_spot");
    if (aside && is_any(cs_main::f_check_pillow(), put_down, put_down_hands_full)) {
        const object pillow = find_object("pf_pillow");
        pillow.set_parent({});
        pillow.set_pose(aside.position() + aside.up() * 0.4f, aside.rotation());
        loosen_pillow(pillow);
    }
    if (aside && cs_main::companion_present() && cs_chara::sit_state != posture::asleep) {
        cs_main::companion()->f_spot_warp(aside);
    }
    open_screen(point);
}

// Beside a salon chair, where the other one waits, turned to the one in it: a step to its side along the chair's own
// axes, as its mirror stands less than 2 m before it and a waiter put past that was shut out behind the wall.
vec3 waiting_place(object chair, object waiter) {
    const object seat = chair.parent();
    const vec3 spot = seat.position() + seat.rotation() * vec3{1, 0, 0.4f};
    return {spot.x, waiter.position().y, spot.z};
}

quat facing_chair(object chair, vec3 from) {
    return look_rotation(flattened(chair.parent().position() - from));
}

// The chair in the salon's view: its bubbles would float over the head whose hair is being done, so they are hidden
// until the browser closes, and then come back where their points can be used.
object served_chair;

void serve_chair(object chair) {
    served_chair = chair;
    for (const auto& point : chair.get_all_in_children<cs_action>()) point->obj_ico.set_active(false);
}

void release_chair() {
    for (const auto& point : std::exchange(served_chair, {}).get_all_in_children<cs_action>()) {
        const auto volume = point->self().get<box_collider>();
        point->obj_ico.set_active(volume && volume->enabled);
    }
}

void open_her_salon(cs_action& point) {
    constexpr float earshot = 10;  // m
    const object player = cs_main::obj_player;
    if (cs_main::player.gfref != girl_slot::created || !cs_main::obj_chara)
        return cs_message::f_gui_message("noaction");
    if (distance(player.position(), cs_main::obj_chara.position()) > earshot)
        return cs_message::f_gui_message("notnow");
    cs_main::gui_state = "hair_chara";
    frame_camera(camera_mode::look_at, point.self());
    const vec3 waiting = waiting_place(point.self(), player);
    player.set_pose(waiting, facing_chair(point.self(), waiting));
    cs_chara::walk_spot = point.self();
    cs_chara::behavior = companion_behavior::walktospot;
    serve_chair(point.self().parent());
    show_item_screen("hair_chara");
}

void sit_in_salon(cs_action&) {
    if (cs_body::sit_state == posture::free) cs_main::body()->f_sit();
    if (cs_body::sit_state == posture::seated) cs_hud::f_hairstyle_player();
}

void undo_salon(object customer) {
    if (const auto look = customer.get<cs_customize>()) look->f_body_rebuild();
    if (const auto clothes = customer.get<cs_clothes>()) clothes->f_clothes_update();
    reset_camera_height();
}

void close_own_salon() {
    undo_salon(cs_main::obj_player);
    release_chair();
}

void close_her_salon() {
    undo_salon(cs_main::companion_present() ? cs_main::obj_chara : object{});
    release_chair();
    if (is_any(cs_chara::behavior, companion_behavior::wait, companion_behavior::walktospot)) {
        cs_chara::behavior = companion_behavior::follow;
    }
}

void close_wardrobe() {
    if (!cs_action::interact_spot) return;
    hand_gesture();
    const auto door = cs_action::interact_spot.parent().get<cs_door>();
    if (!door || !is_any(door->door_state, cs_door::state::opening, cs_door::state::open)) return;
    door->door_state = cs_door::state::closing;
    cs_sfx::f_gui_sfx("sfx_door");
}

// With a full bag the item waits in the cell.
void close_sale() {
    item_value& unsold = cs_main::sell_array[0];
    if (!unsold) return;
    cs_action::interact_spot = {};
    cs_gui_inv::f_find_empty(unsold) >= 0 ? unsold.clear() : cs_message::f_gui_message("invfull");
}

void close_house() {
    cs_action::interact_spot = {};
    const auto routine_at_home = cs_main::obj_chara.get<cs_behavior>();
    if (cs_main::has_companion() && routine_at_home) routine_at_home->f_check_apartment();
}

}  // namespace

TALVIK_ACTIVITY(shops) {
    activity.screens = {"shop", "gachapon", "gachapon1"};
    activity.uses = {{"shop", open_shop}, {"gachapon", open_shop}, {"gachapon1", open_shop}};
}

void cs_gui_inv::f_sell() {
    const auto cell = cs_hud::gui_inv.find_deep("parent_right/pf_sell_cell").get<cs_inv_cell>();
    // A copy, as the sale empties the cell. NOLINTNEXTLINE(performance-unnecessary-copy-initialization)
    const item_value sold = cs_main::sell_array[0];
    if (!sold || !cell) return;
    const outcome result = cs_main::f_sell();
    const object freed = cs_sq_spawn::f_release(sold, cs_action::interact_spot);
    cell->cell_value.clear();
    cell->f_set_sprite({});
    cs_alerter::f_scale(sold, cell->self());
    hand_gesture();
    cs_hud::f_sell_price_show();
    ui().show(result);
    // Else the animal is simply gone from the bag, and nothing says that it can be visited in the pen.
    if (freed) cs_message::f_gui_message("sqfree");
    cs_hud::refresh_money();
    start_routine(cs_hud::gui_ref, flash_grey(cs_hud::gui_sell.find_deep("gui_sell_btn")));
}

TALVIK_ACTIVITY(selling) {
    activity.screens = {"sell"};
    activity.close = close_sale;
    activity.uses = {{"sell", open_screen}, {"sellsq", open_screen}};
}

TALVIK_ACTIVITY(storage) {
    activity.screens = {"recycle", "emastand", "racka", "rackb", "rackc", "sink", "fridge", "bed"};
    activity.uses = {{"recycle", open_screen}, {"emastand", open_screen}, {"racka", open_rack},  {"rackb", open_rack},
                     {"rackc", open_rack},     {"sink", open_rack},       {"fridge", open_rack}, {"bed", open_bed}};
}

TALVIK_ACTIVITY(cooking) {
    activity.screens = {"cooking", "cafecook"};
    activity.uses = {{"cooking", open_cooker}, {"cafecook", open_cooker}};
}

TALVIK_ACTIVITY(tables) {
    activity.screens = {"table", "lunch"};
    activity.uses = {{"table", open_table}, {"lunch", open_table}};
}

TALVIK_ACTIVITY(wardrobe) {
    activity.screens = {"wardrobe"};
    activity.close = close_wardrobe;
    activity.uses = {{"wardrobe", open_wardrobe}};
}

// The partner moves out of the way before any furniture goes.
TALVIK_ACTIVITY(house) {
    activity.screens = {"house"};
    activity.close = close_house;
    activity.uses = {{"house", open_house}};
}

TALVIK_ACTIVITY(own_salon) {
    activity.screens = {"hair_player"};
    activity.open = cs_hud::f_hairstyle_player;
    activity.close = close_own_salon;
    activity.uses = {{"hair_player", sit_in_salon}};
}

TALVIK_ACTIVITY(her_salon) {
    activity.screens = {"hair_chara"};
    activity.close = close_her_salon;
    activity.uses = {{"hair_chara", open_her_salon}};
}

void cs_hud::f_hairstyle_player() {
    const object chair = cs_body::bench_spot.child("trigger_hair");
    if (!chair || !cs_body::bench_spot.child("phair_start")) return;
    cs_main::gui_state = "hair_player";
    frame_camera(camera_mode::look_at, chair);
    serve_chair(cs_body::bench_spot);
    if (cs_main::companion_present()) {
        const vec3 waiting = waiting_place(chair, cs_main::obj_chara);
        // On her feet, as the player waits by the other chair.
        stand_companion_aside(waiting, facing_chair(chair, waiting));
    }
    show_item_screen("hair_player");
}

}  // namespace talvik
