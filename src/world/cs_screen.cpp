#include "world/cs_screen.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <span>

#include "avatar/cs_body.h"
#include "platform/render/camera.h"
#include "platform/render/mesh_renderer.h"
#include "platform/scene/declare.h"
#include "platform/scene/time.h"
#include "platform/storage/assets.h"
#include "platform/storage/image.h"
#include "platform/ui/rect.h"
#include "platform/ui/ui.h"
#include "state/catalogues.h"
#include "state/cs_main.h"
#include "state/interface.h"
#include "world/cs_npc.h"
#include "world/cs_spawn_top.h"
#include "world/screen_layout.h"

namespace talvik {
namespace {

constexpr int served_pay = 200;     // for an open order brought to its table during the job
constexpr int lapsed_cost = 200;    // for one that ran out
constexpr float result_shown = 10;  // s that "COMPLETE" or "FAILURE" stays up

// In the player's language, as the town's other signs are.
std::string countdown_text(int seconds) {
    return fmt::format("{} : {}", system_text("screentime"), seconds);
}

void rebuild(object display) {
    if (const auto spot = display.get<cs_spawn_top>()) spot->f_spawn_top();
}

}  // namespace

TALVIK_COMPONENT(cs_screen) {
    FIELDS(order_id, customer_ref, counter, tie_height);
    OPERATIONS(f_order_pre, f_order_complete);
}

bool cafe_ledger::job_running() {
    return cs_main::vr == event_game::cafe_job;
}

void cafe_ledger::f_score(int change) {
    cafe_score += change;
    ui().count("pay", cafe_score);
}

void cafe_ledger::f_clear_tables() {
    cafe_array.fill({});
    cafecook_array.fill({});
    npc_active = cafe_orders = cafe_score = 0;
}

void cs_screen::on_create() {
    screen_text = self().find_deep("screen/text");
    screen_img = self().find_deep("screen/img");
    screen_card = self().find_deep("screen/card");
    screen_stem = self().find_deep("screen/stem");
    lamp = table_part("obj_pendant");
    const object screen = self().child("screen");
    own_scale = screen.local_scale().x;
    const auto rect = screen.get<ui_rect>();
    own_half_height = rect ? rect->size.y * own_scale / 2 : 0;
    own_half_width = rect ? rect->size.x * own_scale / 2 : 0;
    own_place = screen.local_position();
    own_bottom = own_place.y - own_half_height;
    show("", 0);
}

void cs_screen::on_enable() {
    live.push_back(this);
}

void cs_screen::on_disable() {
    std::erase(live, this);
}

const loop_hook cs_screen::laying_out{phase::effects, [] {
                                          if (!live.empty()) lay_out();
                                      }};

namespace {

// How the main camera sees the upright cards and the boxes round the room, in a unit as long across as up.
struct lens_view {
    const camera& view;
    vec3 aside;  // level, to the lens's right
    float wide;

    vec2 seen_at(vec3 point) const {
        const vec3 p = view.world_to_viewport(point);
        return vec2{p.x * wide, p.y};
    }
    bool ahead(vec3 point) const { return view.world_to_viewport(point).z > view.near_plane; }
    // What a flat box that faces the lens covers, from its lower edge's middle; empty where any of it is behind.
    ui_box face(vec3 bottom, float half_width, float height) const {
        const vec3 across = aside * half_width;
        const vec3 up{0, height, 0};
        const std::array corners{bottom - across, bottom + across, bottom + up - across, bottom + up + across};
        return covering(corners);
    }
    // What a box in the world covers; empty where any of it is behind.
    ui_box of(const bounds& box) const {
        std::array<vec3, 8> corners;
        for (int corner = 0; corner < 8; ++corner)
            corners[corner] = {corner & 1 ? box.high.x : box.low.x, corner & 2 ? box.high.y : box.low.y,
                               corner & 4 ? box.high.z : box.low.z};
        return covering(corners);
    }
    ui_box covering(std::span<const vec3> corners) const {
        ui_box box{vec2{std::numeric_limits<float>::max()}, vec2{std::numeric_limits<float>::lowest()}};
        for (const vec3 corner : corners) {
            if (!ahead(corner)) return ui_box{};
            box.low = glm::min(box.low, seen_at(corner));
            box.high = glm::max(box.high, seen_at(corner));
        }
        return box;
    }
};

// A lit screen sized for its distance, as the view shows it where its table hangs it.
struct sized {
    cs_screen* screen;
    float away;
    screen_layout::card card;
    vec3 bottom;     // the middle of its lower edge, in the world
    vec2 foot;       // and in the view
    vec2 per_metre;  // how far the card moves in the view for a metre aside and a metre up
};

// Her head and shoulders, as the view shows them; empty without her.
ui_box player_in(const lens_view& seen) {
    constexpr float eyes_to_shoulders = 0.3f;  // m
    constexpr float shoulders_to_top = 0.45f;  // m, to the top of her hair
    constexpr float half_shoulders = 0.25f;    // m
    const object body = cs_main::obj_player;
    const auto her = cs_main::body();
    if (!body || !body.active() || !her || !her->obj_h_dummy) return {};
    return seen.face(her->obj_h_dummy.position() - vec3{0, eyes_to_shoulders, 0}, half_shoulders, shoulders_to_top);
}

// What every screen keeps clear of in the view: the lamps, her head and shoulders, and the buttons and scores over
// the picture, given in screen pixels.
std::vector<ui_box> kept_clear_in(const lens_view& seen, std::span<const bounds> lamps, const ui_box& player,
                                  std::span<const ui_box> controls) {
    const ui_box picture{{0, 0}, {seen.wide, 1}};
    std::vector<ui_box> boxes;
    for (const bounds& lamp : lamps) boxes.push_back(seen.of(lamp));
    boxes.push_back(player);
    std::erase_if(boxes, [&](const ui_box& box) { return box.empty() || box.cut_to(picture).empty(); });
    for (const ui_box& pixels : controls) {
        const vec2 low = seen.view.screen_to_viewport(pixels.low), high = seen.view.screen_to_viewport(pixels.high);
        boxes.push_back({glm::min(low, high) * vec2{seen.wide, 1}, glm::max(low, high) * vec2{seen.wide, 1}});
    }
    return boxes;
}

// Moves the card in the plane that faces the lens. The view is not flat: a move measured at the card's foot is
// corrected twice, where it fell short or over.
void move_by(const sized& card, object screen, vec2 move, const lens_view& seen) {
    const vec3 up{0, 1, 0};
    const vec2 aim = card.foot + move;
    vec3 offset = seen.aside * (move.x / card.per_metre.x) + up * (move.y / card.per_metre.y);
    for (int round = 0; round < 2; ++round) {
        const vec2 missed = aim - seen.seen_at(card.bottom + offset);
        offset += seen.aside * (missed.x / card.per_metre.x) + up * (missed.y / card.per_metre.y);
    }
    screen.set_position(screen.position() + offset);
}

}  // namespace

// Read from across the room, as from the kitchen while cooking: farther off than a table's neighbours it grows with
// the distance, up to a limit, so that its dish and its seconds stay legible. It grows upward from its lower edge,
// which hangs over the head of one who stands at the table: grown about its middle, it would hide the face of the
// waitress who brings the dish. It stops short of the lamp over its table, which would hide its top. Grown so, the
// screens of tables one behind another in the view would cover each other: the farther is moved beside or over the
// nearer, in the plane that faces the lens, and every screen keeps clear of the lamps, which would hide it or crowd
// it, and of the player's head and shoulders. By the lens a screen at its own size would fill a third of the
// picture: it shrinks to a card that still reads. Moved, a card stays by its table, to which its stem points.
void cs_screen::lay_out() {
    constexpr float true_size_within = 4;  // m
    constexpr float largest = 2.5f;        // times its own size
    constexpr float under_lamp = 0.05f;    // m between a grown card's top and its lamp
    constexpr float gap = 0.015f;          // of the view's height, between two screens
    constexpr float tallest = 0.2f;        // of the view's height: as tall as a far screen grown to read
    const auto view = camera::main();
    if (!view) return;
    const object lens = view->self();
    vec3 aside = lens.right();
    aside.y = 0;
    if (length(aside) < 0.01f) return;
    const lens_view seen{*view, normalized(aside), view->aspect()};
    const vec3 up{0, 1, 0};
    const ui_box picture{{0, 0}, {seen.wide, 1}};

    // Each lamp is measured once: a walk through its parts for every mesh that they draw.
    std::vector<bounds> lamps;
    lamps.reserve(live.size());
    for (const cs_screen* each : live) lamps.push_back(each->lamp_bounds());
    std::vector<sized> shown;
    for (size_t index = 0; index < live.size(); ++index) {
        cs_screen* each = live[index];
        const object screen = each->screen();
        if (!screen || each->own_scale <= 0) continue;
        // Placed as the table has it first, to measure from there.
        vec3 at = each->own_place;
        screen.set_local_position(at);
        const float away = distance(lens.position(), screen.position());
        float highest = largest;
        if (const bounds& lamp = lamps[index]; !lamp.empty()) {
            const float room = lamp.low.y - under_lamp - (each->self().position().y + each->own_bottom);
            highest = std::clamp(room / (2 * each->own_half_height), 1.0f, largest);
        }
        float grown = std::clamp(away / true_size_within, 1.0f, highest);
        const auto size_to = [&](float scale) {
            screen.set_local_scale(vec3{each->own_scale * scale});
            at.y = each->own_bottom + each->own_half_height * scale;
            screen.set_local_position(at);
        };
        size_to(grown);
        const vec2 before = each->moved_aside;
        each->moved_aside = vec2{0};
        if (!each->lit) continue;
        const auto bottom_now = [&] { return screen.position() - up * (each->own_half_height * grown); };
        const auto card_now = [&] {
            return seen.face(bottom_now(), each->own_half_width * grown, 2 * each->own_half_height * grown);
        };
        ui_box card = card_now();
        // Out of the picture it needs no room, nor a smaller size: a card far aside of the lens is drawn huge.
        if (card.empty() || card.cut_to(picture).empty()) continue;
        // Its lower edge stays where it hangs; the view is not flat, so the size is measured again after.
        for (int round = 0; round < 2 && card.size().y > tallest; ++round) {
            grown *= tallest / card.size().y;
            size_to(grown);
            card = card_now();
            if (card.empty()) break;
        }
        const vec3 bottom = bottom_now();
        const vec2 foot = seen.seen_at(bottom);
        const vec2 per_metre{seen.seen_at(bottom + seen.aside).x - foot.x, seen.seen_at(bottom + up).y - foot.y};
        if (card.empty() || per_metre.x <= 0 || per_metre.y <= 0) continue;
        // Shrunk, it may have left the picture.
        if (card.cut_to(picture).empty()) continue;
        // Whose it is would be a guess while its table is out of the picture: it waits until the table comes in.
        const vec3 tie = each->self().position() + up * each->tie_height;
        if (!seen.ahead(tie) || !picture.contains(seen.seen_at(tie))) continue;
        const vec2 tie_seen = seen.seen_at(tie);
        shown.push_back({each, away, {card, tie_seen, before}, bottom, foot, per_metre});
    }
    std::ranges::stable_sort(shown, {}, &sized::away);
    // Her head and shoulders stay in sight, and the lamps and the buttons: every screen makes room for them. Her box
    // goes only as far as over whose table a card hangs, which is asked of cards alone.
    const ui_box player = shown.empty() ? ui_box{} : player_in(seen);
    std::vector<screen_layout::card> cards;
    for (const sized& each : shown) cards.push_back(each.card);
    const std::vector<vec2> moves =
        shown.empty() ? std::vector<vec2>{}
                      : screen_layout::apart(kept_clear_in(seen, lamps, player, kept_clear), cards, gap, picture);
    for (size_t i = 0; i < shown.size(); ++i) {
        shown[i].screen->moved_aside = moves[i];
        if (moves[i] != vec2{0}) move_by(shown[i], shown[i].screen->screen(), moves[i], seen);
    }
    // Moved so far aside that it would hang more than two of its heights off its table, it reads as another table's:
    // it waits, as one whose table is out of the picture does, until the view leaves it room nearer.
    constexpr float farthest_off = 2;  // of its height
    const auto astray = [&](const sized& each) {
        const ui_box box = each.card.box.moved(each.screen->moved_aside);
        const vec2 tie = each.card.tie;
        return box.size().y > 0 && distance(glm::clamp(tie, box.low, box.high), tie) > farthest_off * box.size().y;
    };
    for (cs_screen* each : live) {
        const auto card = std::ranges::find(shown, each, &sized::screen);
        const bool in_sight = card != shown.end() && !astray(*card);
        // Seated at her own table, the stem of its screen would run down over her face: there the screen hangs over
        // its table, and that says whose it is.
        const bool over_her =
            in_sight && !player.empty() &&
            screen_layout::stem_across(card->card.box.moved(each->moved_aside), card->card.tie, player);
        each->tie_stem(lens.position(), in_sight && !over_her);
        each->fade(in_sight);
    }
}

void cs_screen::fade(bool in_sight) const {
    constexpr float fade_time = 0.2f;  // s; a card that came at once, as its table comes into the picture, would blink
    const auto group = screen().get<ui_group>();
    if (!group) return;
    // It goes at once: left to fade where its table hangs it, it would stand cut by the picture's edge.
    group->opacity = in_sight ? std::min(1.0f, group->opacity + delta_time() / fade_time) : 0.0f;
}

object cs_screen::screen() const {
    if (!screen_found || screen_found.parent() != self()) screen_found = self().child("screen");
    return screen_found;
}

bounds cs_screen::lamp_bounds() const {
    bounds box;
    if (!lamp) return box;
    if (!lamp_found || component_changes() != lamp_components || arrangement_changes() != lamp_arrangement) {
        lamp_meshes = lamp.get_all_in_children<mesh_renderer>();
        lamp_found = true;
        lamp_components = component_changes();
        lamp_arrangement = arrangement_changes();
    }
    for (const auto& renderer : lamp_meshes) box.add(renderer->world_bounds());
    return box;
}

void cs_screen::tie_stem(vec3 lens, bool seen) const {
    constexpr float corner = 36;    // canvas units: the card's rounded corners, where a stem would hang loose
    constexpr float shortest = 12;  // canvas units; shorter, it only peeks out under the card
    const object screen = this->screen();
    const auto stem = screen_stem.get<ui_rect>();
    const auto rect = screen.get<ui_rect>();
    if (!stem || !rect) return;
    const auto hide = [&] { set_opacity(screen_stem, 0); };
    if (!lit || !seen) return hide();
    // Where the line from the lens to the table's point crosses the card's plane: there the stem ends in the picture.
    const vec3 tie = self().position() + vec3{0, tie_height, 0};
    const vec3 at = screen.position();
    const vec3 facing = screen.forward();
    const float along = dot(tie - lens, facing);
    if (along <= 0) return hide();
    const vec3 crossing = lens + (tie - lens) * (dot(at - lens, facing) / along);
    const float unit = screen.world_scale().x;
    if (unit <= 0) return hide();
    const vec2 tip = vec2{dot(crossing - at, screen.right()), dot(crossing - at, screen.up())} / unit;
    const vec2 half = rect->size / 2.0f - corner;
    const vec2 root = glm::clamp(tip, -half, half);
    const vec2 way = tip - root;
    const ui_box card{-rect->size / 2.0f, rect->size / 2.0f};
    if (card.contains(tip) || length(way) < corner + shortest) return hide();
    // It hangs down from its root, and turns about it to the tip.
    stem->position = root;
    stem->size.y = length(way);
    screen_stem.set_local_euler(vec3{0, 0, glm::degrees(std::atan2(way.x, -way.y))});
    set_opacity(screen_stem, 1);
}

void cs_screen::show(std::string text, float opacity) {
    lit = opacity > 0;
    set_text(screen_text, std::move(text));
    set_opacity(screen_img, opacity);
    set_opacity(screen_card, opacity);
}

void cs_screen::f_order_pre(std::string_view id) {
    order_id = std::string{id};
    // A guest whose order is still open here changes it: what she waits for is what the screen shows.
    if (const auto guest = customer_ref.get<cs_npc>()) guest->request_food = order_id;
    const object display = table_part("obj_spawn_top");
    if (const auto spot = display.get<cs_spawn_top>(); spot && spot->shown()) spot->shown()->clear();
    rebuild(display);
    const std::string icon = item_value{id}.icon();
    set_sprite(screen_img, asset_exists(icon, image::ending) ? std::string_view{icon} : cs_main::spr_no_item);
    counter = order_time;
    show(countdown_text(counter), 1);
    blanking.stop();
    // One clock to a screen: a second order must not count down twice as fast.
    countdown.stop();
    countdown = start(f_counter_update());
}

routine cs_screen::f_counter_update() {
    while (order_id != "0" && counter > 0) {
        --counter;
        set_text(screen_text, countdown_text(counter));
        co_await seconds(1);
        // Served, or ordered anew, while it waited: nothing more to do for this order.
        if (order_id == "0") co_return;
        if (counter == 0) {
            start(f_order_failure());
            co_return;
        }
        if (cafe_ledger::job_running()) continue;
        const object waitress = find_object("obj_npc_waitress");
        const auto her = waitress.get<cs_npc>();
        if (her && her->sub_behavior == npc_sub_behavior::wait)
            her->f_serve_start(order_id, table_part("trigger_2desk"));
    }
}

void cs_screen::f_order_complete() {
    start(f_order_compl());
}

// At work the player is paid for every order that she brings, whoever placed it. One that the waitress brought is
// settled: should the job begin while the guest eats, it owes nothing for her bites.
routine cs_screen::f_order_compl() {
    if (cafe_ledger::job_running() && order_id != "0") cafe_ledger::f_score(served_pay);
    const auto guest = customer_ref.get<cs_npc>();
    if (guest && !cafe_ledger::job_running()) guest->request_food = "0";
    customer_ref = {};
    order_id = "0";
    countdown.stop();
    show(system_text("screencomplete"), 1);
    blanking.stop();
    blanking = start(f_blank_later());
    co_return;
}

routine cs_screen::f_order_failure() {
    const auto guest = customer_ref.get<cs_npc>();
    if (guest) {
        // Asked before she gets up, which takes her off the job's tally.
        const bool owed = guest->of_the_job();
        guest->f_bench_up();
        // One of the room's own guests ordered before the player began: she goes without a word, at no cost.
        if (owed) {
            guest->f_say("npcleave");
            cafe_ledger::f_score(-lapsed_cost);
        }
    }
    customer_ref = {};
    order_id = "0";
    show(system_text("screenfailure"), 1);
    blanking.stop();
    blanking = start(f_blank_later());
    co_return;
}

routine cs_screen::f_blank_later() {
    co_await seconds(result_shown);
    if (order_id == "0") show("", 0);
}

}  // namespace talvik
