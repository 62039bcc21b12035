#include "world/cs_screen.h"

#include "platform/render/camera.h"
#include "platform/scene/declare.h"
#include "platform/storage/assets.h"
#include "platform/storage/image.h"
#include "platform/ui/rect.h"
#include "platform/ui/ui.h"
#include "state/cs_main.h"
#include "state/interface.h"
#include "world/cs_npc.h"
#include "world/cs_spawn_top.h"

namespace talvik {
namespace {

constexpr int served_pay = 200;     // for an open order brought to its table during the job
constexpr int lapsed_cost = 200;    // for one that ran out
constexpr float result_shown = 10;  // s that "COMPLETE" or "FAILURE" stays up

void rebuild(object display) {
    if (const auto spot = display.get<cs_spawn_top>()) spot->f_spawn_top();
}

}  // namespace

TALVIK_COMPONENT(cs_screen) {
    FIELDS(order_id, customer_ref, counter);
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
    const object screen = self().child("screen");
    own_scale = screen.local_scale().x;
    const auto rect = screen.get<ui_rect>();
    own_half_height = rect ? rect->size.y * own_scale / 2 : 0;
    own_bottom = screen.local_position().y - own_half_height;
    show("", 0);
}

// Read from across the room, as from the kitchen while cooking: farther off than a table's neighbours it grows with
// the distance, up to a limit, so that its dish and its seconds stay legible. It grows upward from its lower edge,
// which hangs over the head of one who stands at the table: grown about its middle, it would hide the face of the
// waitress who brings the dish.
void cs_screen::on_frame() {
    constexpr float true_size_within = 4;  // m
    constexpr float largest = 2.5f;        // times its own size
    const object screen = self().child("screen");
    const auto view = camera::main();
    if (!view || !screen || own_scale <= 0) return;
    const float away = distance(view->self().position(), screen.position());
    const float grown = std::clamp(away / true_size_within, 1.0f, largest);
    screen.set_local_scale(vec3{own_scale * grown});
    vec3 at = screen.local_position();
    at.y = own_bottom + own_half_height * grown;
    screen.set_local_position(at);
}

void cs_screen::show(std::string text, float opacity) {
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
    show(fmt::format("TIME : {}", counter), 1);
    blanking.stop();
    // One clock to a screen: a second order must not count down twice as fast.
    countdown.stop();
    countdown = start(f_counter_update());
}

routine cs_screen::f_counter_update() {
    while (order_id != "0" && counter > 0) {
        --counter;
        set_text(screen_text, fmt::format("TIME : {}", counter));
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
    show("COMPLETE", 1);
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
    show("FAILURE", 1);
    blanking.stop();
    blanking = start(f_blank_later());
    co_return;
}

routine cs_screen::f_blank_later() {
    co_await seconds(result_shown);
    if (order_id == "0") show("", 0);
}

}  // namespace talvik
