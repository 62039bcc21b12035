// A guest of the cafe: to her table, the menu, her order, the dish bite by bite, and out again. And the waitress, who
// brings every order that nobody at work in the kitchen brings.
#include "appearance/cs_clothes.h"
#include "appearance/cs_customize.h"
#include "avatar/character/seat_plans.h"
#include "avatar/character/seats.h"
#include "avatar/cs_body.h"
#include "platform/audio/audio.h"
#include "platform/core/random.h"
#include "platform/navigation/nav_agent.h"
#include "platform/navigation/nav_surface.h"
#include "state/cs_main.h"
#include "state/interface.h"
#include "world/cs_action.h"
#include "world/cs_npc.h"
#include "world/cs_screen.h"
#include "world/cs_spawn_top.h"
#include "world/sight.h"
#include "world/waypoints.h"

namespace talvik {
namespace {

constexpr float walking_speed = 1.5f;    // m/s
constexpr float serving_reach = 0.1f;    // m from her place beside a table, or her resting place
constexpr float seat_search = 1;         // m round that place, for the walkable point
constexpr float own_table_reach = 1.2f;  // m from a guest's waypoint to her table's seat, which stands 0.9 m off
constexpr int wrong_dish_cost = 200;
constexpr int pay_per_quality = 6;   // for each bite, per point of the dish's quality
constexpr int portions_at_most = 3;  // of a dish that says none
constexpr float chair_retry = 2;     // s that a guest kept from her chair waits before she tries again
constexpr int chair_tries = 10;      // before she gives up and leaves
const item_value menu{"90007"};

cs_spawn_top* display_of(object seat) {
    return seat ? seat.parent().child("obj_spawn_top").get<cs_spawn_top>().get() : nullptr;
}

cs_screen* screen_of(object seat) {
    return seat ? seat.parent().child("obj_screen").get<cs_screen>().get() : nullptr;
}

}  // namespace

void cs_npc::f_say(std::string_view key) {
    npc_spot = obj_h_dummy;
    ui().say(key);
    npc_spot = {};
}

object cs_npc::own_chair() const {
    return find_object(fmt::format("table{}", npc_wp_id)).child("trigger_2desk");
}

bool cs_npc::own_chair_free() const {
    const object seat = own_chair();
    return seat && seat != cs_body::bench_spot && seat_is_free(seat, self());
}

bool cs_npc::player_stands_at(vec3 spot) {
    constexpr float within = 0.6f;  // m from her feet
    const object player = cs_main::obj_player;
    return player && is_any(cs_body::sit_state, posture::free, posture::crawling) &&
           std::abs(player.position().y - spot.y) < 1 && length(flattened(player.position() - spot)) < within;
}

std::optional<vec3> cs_npc::far_side_of(object seat) const {
    const seat_plan* plan = plan_for(seat);
    if (!plan || !(is_desk(seat) || kind_of(seat) == seat_kind::table_for_two)) return std::nullopt;
    const vec3 beside = seat.position() - seat.right() * plan->exit.x;
    const auto spot = nearest_walkable(beside, seat_search / 3);
    if (!spot || player_stands_at(*spot)) return std::nullopt;
    return spot;
}

routine cs_npc::f_customer_stopwp() {
    drop_plan();
    f_enable_kinematic();
    sub_behavior = npc_sub_behavior::wait;
    if (waypoint().name().find("wp_return") != std::string_view::npos) {
        // Out in the street beside the door she is gone, unless somebody sees her go: then she walks on down the
        // street, and the last way out takes her in any case.
        const bool last = next_wp + 1 >= static_cast<int>(wp_array.size());
        if (last || !in_sight(self().position())) co_return self().destroy();
        ++next_wp;
        co_return f_visitor_nextwp(false);
    }
    co_await seconds(1);
    // Come round to the far side of her chair, she sits down from there.
    if (std::exchange(from_far_side, false) && own_chair_free()) co_return sit_down_at(own_chair(), true);
    // The player stands where she would step up to her chair, and nobody walks her out of the way: she goes round
    // to its other side, or else waits for the player to step aside, as for anybody in her way.
    const bool player_in_way = own_chair_free() && player_stands_at(waypoint().position());
    if (const auto far = player_in_way ? far_side_of(own_chair()) : std::nullopt) {
        from_far_side = true;
        sub_behavior = npc_sub_behavior::walk;
        navmesh_dest = *far;
        f_navmesh_enable();
        co_return follow_plan(
            {walk_step::go_exactly(*far, walking_speed, serving_reach), walk_step::face(own_chair().rotation())});
    }
    // Only at her own table, beside whose chair her waypoint stands: one that she comes upon when her way is blocked
    // is another guest's.
    const object seat = player_in_way ? object{} : desk_in_reach();
    // A table is laid for two, so the player at it does not fill its chair; but it is hers while she sits there.
    const bool players = seat && seat == cs_body::bench_spot;
    if (seat && !players && distance(seat.position(), waypoint().position()) <= own_table_reach)
        co_return f_bench_down();
    // Short of a chair that nobody has: somebody stands in her way. She waits and walks up again, for a while.
    if (!seat && own_chair_free() && blocked_tries++ < chair_tries) {
        co_await seconds(chair_retry);
        co_return f_visitor_nextwp(false);
    }
    // Somebody has her table: she leaves unserved, and the job counts her as gone, or it would never end.
    leave_table();
    start(f_returnwp(0));
}

routine cs_npc::f_cafe_order() {
    look_down_at_hands();
    clothes->f_change_hold(menu);
    co_await seconds(static_cast<float>(random_int(5, 10)));
    clothes->f_change_hold({});
    f_idle_stop();
    sub_behavior = npc_sub_behavior::order;
    if (cs_main::recipescafe.empty()) co_return;
    const std::string dish = random_pick(cs_main::recipescafe).substr(0, 5);
    cs_screen* screen = screen_of(target_bench);
    if (!screen) co_return;
    audio_src->play_one_shot("sfx/sfx_cash");
    screen->f_order_pre(dish);
    screen->customer_ref = self();
    request_food = dish;
}

bool cs_npc::eat_at_table() {
    if (behavior != npc_behavior::customer || sit_state != posture::at_table || held_name() != "none") return false;
    cs_spawn_top* display = display_of(target_bench);
    item_value* dish = display ? display->shown() : nullptr;
    if (!dish) return false;
    if (!*dish) {
        const cs_screen* screen = screen_of(target_bench);
        if (screen && screen->order_id == "0" && sub_behavior == npc_sub_behavior::order) f_bench_up();
        return false;
    }
    const int quality = dish->quality(100);
    const int portions = dish->count(portions_at_most);
    if (portions < 1) {
        dish->clear();
        display->f_spawn_top();
        f_bench_up();
        return false;
    }
    const bool ordered = request_food != "0";
    if (ordered && cafe_ledger::job_running() && dish->id() != request_food) {
        request_food = "0";
        f_bench_up();
        f_say("npcorderfail");
        cafe_ledger::f_score(-wrong_dish_cost);
        return false;
    }
    if (ordered && cafe_ledger::job_running()) cafe_ledger::f_score(quality * pay_per_quality);
    display->self().find_deep("obj_spawned/pf_item_obtain").set_active(false);
    const item_value bitten = *dish;
    *dish = item_value{fmt::format("{}/{}/{}", dish->id(), quality, portions - 1)};
    idle_counter = random_int(200, 220);
    f_idle_stop();
    f_hand_eat();
    start(f_food_sfx(bitten));
    return true;
}

// The bubble over a table says that the player may sit there: not while a guest has it.
void cs_npc::show_seat_marker(bool shown) const {
    if (const auto seat = target_bench.get<cs_action>(); seat && seat->obj_ico) seat->obj_ico.set_active(shown);
}

bool cs_npc::of_the_job() const {
    return job_guest && cafe_ledger::job_running();
}

void cs_npc::leave_table() {
    request_food = "0";
    if (!std::exchange(job_guest, false) || !cafe_ledger::job_running()) return;
    ++cafe_ledger::cafe_orders;
    --cafe_ledger::npc_active;
}

std::string cs_npc::open_order() const {
    const cs_screen* screen = behavior == npc_behavior::customer ? screen_of(target_bench) : nullptr;
    return screen && screen->customer_ref == self() ? screen->order_id : "0";
}

void cs_npc::set_up_waitress() {
    wp_array = waypoints_of(obj_wp);
    f_serve_stop();
}

void cs_npc::f_serve_start(const std::string& id, object bench) {
    serve_food = id;
    serve_bench = bench;
    sub_behavior = npc_sub_behavior::serve;
    yaw_before_talk.reset();  // she comes back along her way, facing as her place does
    appearance->f_emotion("std");
    clothes->f_change_hold(item_value{id});
    const vec3 beside = bench.position() + bench.forward() * 0.5f - bench.right();
    const vec3 place = nearest_walkable(beside, seat_search).value_or(beside);
    follow_plan({walk_step::go_exactly(place, walking_speed, serving_reach)});
}

void cs_npc::waitress_frame() {
    if (sub_behavior == npc_sub_behavior::wait) return face_while_waiting();
    if (sub_behavior == npc_sub_behavior::serve) {
        if (serve_food == "0") {
            clothes->f_change_hold({});
            return f_serve_return();
        }
        if (stroll() == walk_news::done) start(f_serve_food());
        return;
    }
    if (sub_behavior == npc_sub_behavior::returning && stroll() == walk_news::done) f_serve_stop();
}

// Waiting at her place, which her body holds still, she turns on the spot to a player who talks with her, and back
// to the way she faced once the talk is over: so the waitress does, and whoever else keeps her place on her feet.
void cs_npc::face_while_waiting() {
    constexpr float turn_speed = 240;  // degrees a second
    const float yaw = self().euler().y;
    float wanted = 0;
    if (in_talk()) {
        if (!yaw_before_talk) yaw_before_talk = yaw;
        const vec3 way = cs_main::obj_player.position() - self().position();
        wanted = degrees(std::atan2(way.x, way.z));
    } else if (yaw_before_talk) {
        wanted = *yaw_before_talk;
    } else {
        return;
    }
    const float most = turn_speed * frame_time;
    const float turn = delta_angle(yaw, wanted);
    if (std::abs(turn) <= most && !in_talk()) yaw_before_talk.reset();
    if (std::abs(turn) > 0.01f) self().turn({0, std::clamp(turn, -most, most), 0});
}

routine cs_npc::f_serve_food() {
    drop_plan();
    sub_behavior = npc_sub_behavior::disable;
    cs_spawn_top* display = display_of(serve_bench);
    if (serve_food != "0" && display && display->shown()) {
        *display->shown() = item_value{serve_food};
        display->f_spawn_top();
        audio_src->play_one_shot("sfx/sfx_knock");
        serve_food = "0";
        if (cs_screen* screen = screen_of(serve_bench)) screen->f_order_complete();
    }
    clothes->f_change_hold({});
    co_await seconds(1);
    f_serve_return();
}

void cs_npc::f_serve_return() {
    appearance->f_emotion("std");
    sub_behavior = npc_sub_behavior::returning;
    if (wp_array.empty()) return f_serve_stop();
    // To the floor nearest her place: one set nearer a counter than the floor reaches could never be reached.
    const object rest = wp_array.front();
    const vec3 place = nearest_walkable(rest.position(), seat_search).value_or(rest.position());
    follow_plan({walk_step::go_exactly(place, walking_speed, serving_reach), walk_step::face(rest.rotation())});
}

void cs_npc::f_serve_stop() {
    sub_behavior = npc_sub_behavior::disable;
    drop_plan();
    if (clothes_array[outfit::held].empty()) rest_face("crossarms");
    f_enable_kinematic();
    f_fix_height();
    sub_behavior = npc_sub_behavior::wait;
}

}  // namespace talvik
