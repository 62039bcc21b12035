#include "avatar/cs_body.h"
#include "companion/cs_chara.h"
#include "hud/actions.h"
#include "hud/cs_hud.h"
#include "hud/keys.h"
#include "platform/input/input.h"
#include "platform/navigation/nav_agent.h"
#include "platform/physics/layers.h"
#include "platform/render/renderer.h"
#include "platform/render/texture.h"
#include "platform/ui/ui.h"
#include "state/activity.h"
#include "state/cs_main.h"
#include "world/cs_action.h"
#include "world/cs_screen.h"

namespace talvik {
namespace {

bool moves_freely(posture stance) {
    return is_any(stance, posture::free, posture::crawling, posture::swimming);
}

bool keeps_own_place(posture stance) {
    return moves_freely(stance) || stance == posture::on_floor;
}

// How far the companion stands inside the player, as a script or a kiss may leave them: made solid then, physics would
// shove the player out of the way. 0 where they are apart, or a storey apart.
float overlap(object player, object companion) {
    const float touching = body_reach(player, 0) + body_reach(companion, 0);
    const vec3 apart = player.position() - companion.position();
    constexpr float storey = 1.5f;  // m
    return std::abs(apart.y) < storey ? std::max(0.0f, touching - length(flattened(apart))) : 0;
}

// Left standing in the player once nothing places them, she steps back out of her, as nobody but the player moves
// her: straight back from her, at a step's pace.
void step_out_of(object player, object companion, float depth) {
    constexpr float pace = 0.6f;  // m/s
    const vec3 away = flattened(companion.position() - player.position());
    const vec3 way = normalized(length(away) > 1e-3f ? away : -flattened(companion.forward()));
    companion.set_position(companion.position() + way * std::min(depth, pace * frame_time));
}

// A body passes through seats, and through the other body, while a script rather than physics places it, and until
// the two have come apart after that.
void update_collisions() {
    const auto player = cs_main::body();
    const auto companion = cs_main::companion();
    const bool player_idle = player && player->target_pos_counter < 1;
    const bool companion_idle = companion && companion->target_pos_counter < 1;
    if (player) ignore_layer_pair(layer::player, layer::seats, !(player_idle && moves_freely(cs_body::sit_state)));
    if (!companion) return;
    ignore_layer_pair(layer::companion, layer::seats, !(companion_idle && moves_freely(cs_chara::sit_state)));
    if (!player) return;

    const posture hers = cs_chara::sit_state;
    const bool staged = is_any(cs_chara::behavior, companion_behavior::ufo, companion_behavior::fw) ||
                        is_any(cs_main::gui_state, "kiss", "afterkiss", "phone_selfie");
    const bool player_solid = player_idle && keeps_own_place(cs_body::sit_state);
    const bool companion_solid =
        companion_idle && (keeps_own_place(hers) || is_any(hers, posture::hiding, posture::scripted));
    const bool passing = layer_pair_ignored(layer::player, layer::companion);
    const float depth = passing ? overlap(player->self(), companion->self()) : 0;
    const bool apart_by_rights = !staged && player_solid && companion_solid;
    if (apart_by_rights && depth > 0 && moves_freely(hers) && cs_chara::behavior != companion_behavior::hide)
        step_out_of(player->self(), companion->self(), depth);
    ignore_layer_pair(layer::player, layer::companion, !apart_by_rights || depth > 0);
}

// The markers in the world are drawn clear of the stick and the buttons that a finger presses, which would hide them,
// and of an event game's score, which stands over the picture's top corner where the bubbles of shelves and stores
// rise.
void keep_markers_clear(object controls) {
    std::vector<ui_box>& boxes = cs_action::kept_clear;
    boxes.clear();
    if (cs_hud::gui_vr.active()) {
        for (const object plate : {cs_hud::gui_vr.child("gui_hp/gui_img"), cs_hud::gui_vr.child("gui_tennis/gui_img"),
                                   cs_hud::gui_vr.child("gui_tennis/gui_img1")}) {
            if (!plate.active()) continue;
            // with the tab that names it, over its top edge
            const ui_box own = screen_box(plate), name = screen_box(plate.child("gui_name"));
            boxes.push_back(name.empty() ? own : ui_box{glm::min(own.low, name.low), glm::max(own.high, name.high)});
        }
    }
    if (!controls || !controls.active()) return;
    for (const object group : {controls, cs_hud::gui_toolbar, cs_hud::gui_tl}) {
        for (const object control : group.children()) {
            if (control.active() && group.active()) boxes.push_back(screen_box(control));
        }
    }
    if (cs_hud::gui_action.active()) boxes.push_back(screen_box(cs_hud::gui_action));
}

// The tea room's order screens keep clear of every button over the picture, with a mouse too, and of an event game's
// score: under one, an order could not be read.
void keep_order_screens_clear(object controls) {
    std::vector<ui_box>& boxes = cs_screen::kept_clear;
    boxes = cs_action::kept_clear;
    if (controls && controls.active()) return;
    for (const object group : {cs_hud::gui_toolbar, cs_hud::gui_tl}) {
        for (const object control : group.children()) {
            if (control.active() && group.active()) boxes.push_back(screen_box(control));
        }
    }
    if (cs_hud::gui_action.active()) boxes.push_back(screen_box(cs_hud::gui_action));
}

// The use button follows the point in reach in every frame: a picture shows several frames' worth of play, and a
// button refreshed more rarely could show for a point left behind, or be missing for the one that E would use.
// A child found by its name once, and again only once it is gone or has left its parent: the use button, refreshed
// in every frame, would otherwise search its children by name three times.
struct kept_child {
    std::string_view name;
    object parent, found;

    object of(object owner) {
        if (owner != parent || !found || found.parent() != owner) {
            parent = owner;
            found = owner.child(name);
        }
        return found;
    }
};

void refresh_use_button() {
    static kept_child use_picture{"gui_img"}, use_key{"key_hint"}, hand_key{"key_hint"};
    const std::string& state = cs_main::gui_state;
    const auto point = cs_body::action_trigger.get<cs_action>();
    const bool can_use = point ? offered_now(*point) : cs_body::action_trigger && is_any(state, "none", "nogui");
    const bool at_companion = point && point->action == "chara";
    if (can_use) set_sprite(use_picture.of(cs_hud::gui_action), at_companion ? "ui/icons/heart" : "ui/icons/hand");
    cs_hud::gui_action.set_active(can_use);
    // E takes the point in reach, or moves a talk on, before it raises or lowers what is in hand: the hand's button
    // names the key only where E comes to it.
    const bool e_reaches_hand = !can_use && is_any(state, "none", "nogui") && !input::touch_mode();
    if (const object key = hand_key.of(cs_hud::gui_drop_btn)) key.set_active(e_reaches_hand);
    // Where E takes the seat's menu, Enter takes the button.
    constexpr vec2 wide_hint{96, 36}, narrow_hint{48, 36};  // canvas units
    const bool by_enter = cs_hud::seat_menu_takes_e();
    if (const object key = use_key.of(cs_hud::gui_action)) {
        key.set_active(can_use && !input::touch_mode());
        set_text(key, by_enter ? "Enter" : "E");
        key.get<ui_rect>()->size = by_enter ? wide_hint : narrow_hint;
    }
}

void refresh_buttons() {
    const std::string& state = cs_main::gui_state;
    const object controls = cs_main::mobile ? cs_hud::touch_controls.child("btns_main") : object{};
    if (cs_main::mobile) controls.set_active(input_is_free(state));
    keep_markers_clear(controls);
    keep_order_screens_clear(controls);
    if (cs_main::mobile) {
        // It shows what a press will do, whether it, the wheel or a pinch brought the view where it is.
        set_sprite(cs_hud::touch_controls.child("btns_main/btn_zoom/gui_img"),
                   view_zoomed_in() ? "ui/icons/zoom_out" : "ui/icons/zoom_in");
    }

    set_sprite(cs_hud::gui_tl.child("gui_tl_ico/gui_img"), state == "none" ? "ui/icons/bag" : "ui/icons/close");
    // A racket, bat or water gun in hand is raised and lowered by this button rather than put down, and it says so.
    const bool tool_in_hand = cs_main::held().category() == category::tool;
    set_sprite(cs_hud::gui_drop_btn.child("gui_img"), !tool_in_hand            ? "ui/icons/drop"
                                                      : cs_body::tool_raised() ? "ui/icons/down"
                                                                               : "ui/icons/up");
    cs_hud::gui_tl.child("gui_tl_cogwheel").set_active(state == "none");
}

bool anything_pressed() {
    return input::any_key_pressed() || input::button_pressed(0) || input::button_pressed(1);
}

}  // namespace

void cs_hud::on_frame() {
    constexpr int frames_between_refreshes = 6;
    if (cs_main::sett.fps == 1) sample_frame_rate();
    if (!cs_main::obj_player) f_find_player();
    // The town's signs are in the language of the words, however it was chosen.
    set_picture_language(cs_main::sett.lang == "en" ? "" : cs_main::sett.lang);
    update_collisions();
    // E acts on what is in reach now, and the picture shows what is in reach after the keys. In most frames no key
    // goes down, and the keys change nothing that the button shows.
    refresh_use_button();
    if (!is_any(cs_main::gui_state, "title", "disable")) read_game_keys();
    if (input::any_key_pressed()) refresh_use_button();
    refresh_sit_button();
    refresh_money();
    refresh_crosshair();
    update_spr_counter = (update_spr_counter + 1) % frames_between_refreshes;
    if (update_spr_counter == 0) refresh_buttons();
    if (anything_pressed()) gui_infobox.set_active(false);
}

// A raised water gun shoots at the view's middle, a message showing or not; lowered, or behind a screen, there is
// nothing to aim.
void cs_hud::refresh_crosshair() {
    if (!gui_crosshair) return;
    const bool aiming = cs_body::wgun == tool_mode::water_gun && cs_main::obj_player &&
                        is_any(cs_main::gui_state, "none", "nogui", "message");
    if (gui_crosshair.active() != aiming) gui_crosshair.set_active(aiming);
}

// Once a second while she walks, and again as soon as she comes to rest: searched only once a second, it still offered
// the floor to one who had come to rest beside a desk's chair, which Space would have sat her on.
void cs_hud::refresh_sit_button() {
    constexpr int frames_between_searches = 60;
    constexpr float still = 0.001f;  // m moved in a frame within which she stands at rest
    constexpr float moved = 0.01f;   // m from where the last search stood beyond which it is out of date
    const auto searcher = cs_main::body();
    if (!searcher) return;
    const vec3 feet = cs_main::obj_player.position();
    const bool came_to_rest = distance(feet, last_feet) < still && distance(feet, searched_at) > moved;
    last_feet = feet;
    if (--check_bench_counter > 0 && !came_to_rest) return;
    check_bench_counter = frames_between_searches;
    searched_at = feet;
    set_sprite(gui_sit_btn.child("gui_img"), searcher->seat_to_sit_on() ? "ui/icons/sit" : "ui/icons/sit_floor");
}

// Game time never slows down, so this counts the pictures drawn against the real clock.
void cs_hud::sample_frame_rate() {
    constexpr std::chrono::duration<float> sample_time{0.5f};
    const auto now = std::chrono::steady_clock::now();
    const std::chrono::duration<float> elapsed = now - sample_began;
    if (elapsed < sample_time) return;
    frame_rate = static_cast<float>(pictures_drawn - pictures_before) / elapsed.count();
    pictures_before = pictures_drawn;
    sample_began = now;
}

routine cs_hud::f_fps_update() {
    for (;;) {
        if (cs_main::sett.fps == 1)
            set_text(gui_fps.child("gui_text"), fmt::format("FPS: {}", round_to_int(frame_rate)));
        co_await seconds(1);
    }
}

void cs_hud::f_toggle_fps() {
    gui_fps.set_active(cs_main::sett.fps == 1);
}

}  // namespace talvik
