#include "activities/cafe_job/cs_cafe.h"

#include <numeric>

#include "appearance/cs_customize.h"
#include "avatar/cs_body.h"
#include "avatar/cs_camera.h"
#include "avatar/loose_props.h"
#include "avatar/shortcuts.h"
#include "companion/cs_chara.h"
#include "hud/cs_hud.h"
#include "hud/cs_message.h"
#include "platform/core/random.h"
#include "platform/physics/collider.h"
#include "platform/physics/layers.h"
#include "platform/physics/rigid_body.h"
#include "platform/scene/declare.h"
#include "platform/scene/spawn.h"
#include "state/cs_main.h"
#include "state/interface.h"
#include "world/cs_action.h"
#include "world/cs_door.h"
#include "world/cs_npc.h"
#include "world/cs_npc_create.h"
#include "world/sight.h"
#include "world/waypoints.h"

namespace talvik {
namespace {

constexpr float guest_interval = 30;   // s between two guests of the job
constexpr int job_guests_at_once = 3;  // in the room while the player works it alone
constexpr float first_walk_in = 6;     // s after the room opens, on an ordinary day
// s between two guests on an ordinary day: a guest stays about a minute, so one at the job's pace would keep the room
// all but empty. At this pace it fills, one guest walking in at a time.
constexpr float walk_in_interval = 6;
constexpr float unseen_retry = 1;  // s until a guest whom the player would see come tries again
constexpr std::array<std::string_view, 4> cookware{"99801", "99802", "99803", "99804"};
constexpr std::string_view pay_notice = "90003";

}  // namespace

TALVIK_COMPONENT(cs_cafe) {
    FIELDS(cafe_storage, cafe_door, npc_waitress, pf_npc, block_kitchen, wp_customer, return_spot, table_list,
           npc_count, cafe_inventory, remember_inventory);
    SHARED(npc_active, cafe_orders, cafe_score, cafe_array, cafecook_array);
}

bool cs_cafe::keeps_out_of_job_bag(bool from_worn, bool to_worn, bool worn_slot_filled) {
    if (!job_running()) return false;
    // Worn into the bag, or swapped out of its place by what comes from the bag.
    return (from_worn && !to_worn) || (!from_worn && to_worn && worn_slot_filled);
}

void cs_cafe::on_create() {
    f_cafe_clear();
    cafe_storage.set_active(false);
    if (cs_main::player.limits[daily::cafe_job] > 0) self().find_deep("trigger_arubaito").set_active(false);
    start(f_guest_loop());
}

// A guest who gets up as the fifth ends the job, as does a guest who never found a table.
void cs_cafe::on_frame() {
    if (job_running() && bag_swapped && cafe_orders >= guests_per_job) f_event_end();
    open_door_for_player();
}

// The glazed door slides open for every guest who walks up to it, but held a player who walked into it by keys until
// the next guest came, or she found its handle: it opens for her as it does for them.
void cs_cafe::open_door_for_player() const {
    // m from the middle of the shut door: it is open by the time she reaches its glass, at her walk
    constexpr float reach = 1.5f;
    constexpr float toward = 50;  // degrees either side of the way she walks: not for one passing along the street
    const auto door = cafe_door.get<cs_door>();
    const auto body = cs_main::body();
    if (!door || !body || door->door_state != cs_door::state::closed || !door->opens_freely()) return;
    if (cs_body::sit_state != posture::free || !body->stick_deflected()) return;
    const vec3 to_door = flattened(cafe_door.position() - body->self().position());
    const vec3 ahead = flattened(body->self().forward());
    if (length(to_door) > reach || length(to_door) == 0 || length(ahead) == 0) return;
    if (dot(normalize(to_door), normalize(ahead)) < std::cos(radians(toward))) return;
    if (!door->has_voice()) play_on_player("sfx/sfx_door");
    door->f_door();
}

// A level that unloads in the middle of the job must not take the player's bag with it.
void cs_cafe::on_destroy() {
    if (!bag_swapped) return;
    give_bag_back();
    if (!job_running()) return;
    cs_main::vr = event_game::none;
    cs_hud::f_vr_disable();
}

void cs_cafe::give_bag_back() {
    if (!std::exchange(bag_swapped, false)) return;
    cs_main::storage.inventory = remember_inventory;
    remember_inventory.fill({});
}

void cs_cafe::f_cafe_clear() {
    cafe_inventory.fill({});
    std::ranges::copy(cookware, cafe_inventory.begin());
    f_clear_tables();
    npc_count = 0;
    std::iota(table_list.begin(), table_list.end(), 0);
    f_array_shuffle(table_list);
}

void cs_cafe::f_array_shuffle(std::span<int> order) {
    for (int n = static_cast<int>(order.size()) - 1; n > 0; --n) std::swap(order[n], order[random_int(0, n)]);
}

void cs_cafe::f_event_start() {
    // The room's own guests eat on from their plates while the player takes over.
    const std::array<item_value, tables> on_tables = cafe_array;
    f_cafe_clear();
    cafe_array = on_tables;
    // Guests walk through chairs on their way in and out.
    ignore_layer_pair(layer::townspeople, layer::seats);
    if (cs_main::player.limits[daily::cafe_job] > 0) {
        return cs_message::f_gui_req("eventlock", cs_message::request::notice);
    }
    cs_hud::f_date_prepare();
    // The player walks, cooks and serves as she pleases: no screen holds the input.
    cs_main::vr = event_game::cafe_job;
    cs_hud::f_vr_activate();
    ui().count("pay", cafe_score);
    cs_message::f_gui_announce("getready", cs_message::banner::sliding);
    block_kitchen.set_active(false);
    cafe_storage.set_active(true);
    npc_waitress.set_active(false);
    remember_inventory = cs_main::storage.inventory;
    cs_main::storage.inventory = cafe_inventory;
    bag_swapped = true;
    if (cs_main::companion_present()) {
        cs_chara::behavior = companion_behavior::wait;
        cs_chara::walk_spot = self().find_deep("obj_cafe_sofa/trigger_bench/trigger_cspot");
        if (cs_chara::walk_spot) cs_chara::behavior = companion_behavior::walktospot;
    }
    start(f_npc_loop());
}

routine cs_cafe::f_npc_loop() {
    while (job_running()) {
        if (npc_active < job_guests_at_once && npc_count < guests_per_job) {
            // With every table held, by guests who came before the job or by the player, she comes once one is free;
            // seen in the street, a moment later.
            const std::optional<int> table = next_job_table();
            if (!table || !make_guest(*table)) {
                co_await seconds(unseen_retry);
                continue;
            }
            ++npc_count;
            ++npc_active;
        }
        co_await seconds(guest_interval);
    }
}

// The day's draw gives the next guest her table; when somebody holds it, the first free one in the draw's order after
// it, which then takes her place in the draw.
std::optional<int> cs_cafe::next_job_table() {
    const auto next = static_cast<size_t>(npc_count);
    for (size_t later = next; later < table_list.size(); ++later) {
        if (table_taken(table_list[later])) continue;
        std::swap(table_list[next], table_list[later]);
        return table_list[next];
    }
    // The table of one of the job's earlier guests, who has left it. The held one goes in its place, to be offered
    // again once it is free.
    for (size_t earlier = 0; earlier < next; ++earlier) {
        if (table_taken(table_list[earlier])) continue;
        std::swap(table_list[next], table_list[earlier]);
        return table_list[next];
    }
    return std::nullopt;
}

// The room opens empty, and guests walk in one at a time, each to a table that nobody has, until every table has its
// guest. One whom the player would see come tries again a moment later.
routine cs_cafe::f_guest_loop() {
    co_await seconds(first_walk_in);
    for (;;) {
        if (!job_running() && guests_at_tables() < tables) {
            std::vector<int> free;
            for (int table = 0; table < tables; ++table) {
                if (!table_taken(table) && !kept_for_player(table)) free.push_back(table);
            }
            while (!free.empty() && !make_guest(random_pick(free)) && !job_running()) co_await seconds(unseen_retry);
        }
        co_await seconds(walk_in_interval);
    }
}

int cs_cafe::guests_at_tables() const {
    int present = 0;
    for (const object each : self().children_view()) {
        const auto guest = each.get<cs_npc>();
        if (guest && guest->behavior == npc_behavior::customer && guest->next_wp < guest->first_way_out()) ++present;
    }
    return present;
}

bool cs_cafe::table_taken(int table) const {
    for (const object each : self().children_view()) {
        const auto guest = each.get<cs_npc>();
        // One on her way out has left her table.
        const bool here = guest && guest->behavior == npc_behavior::customer && guest->npc_wp_id == table;
        if (here && guest->next_wp < guest->first_way_out()) return true;
    }
    const object seat = find_object(fmt::format("table{}", table)).child("trigger_2desk");
    return seat && cs_body::bench_spot == seat;
}

// A player who stands at a free table's chair, which the use button offers her, is about to sit there: in a busy room
// the next guest would otherwise walk in and take it from under her. One who only stands near it, as by the door
// beside the first table, keeps nothing.
bool cs_cafe::kept_for_player(int table) const {
    const object seat = find_object(fmt::format("table{}", table)).child("trigger_2desk");
    return seat && cs_body::action_trigger == seat;
}

// Out in the street beside the door, where nobody sees her appear. A player who watches that spot sees her come up
// the street from the station instead, and in at the door; `false` only while somebody would see her at either.
std::optional<cs_cafe::pose> cs_cafe::arrival() const {
    if (!wp_customer) return std::nullopt;
    if (!in_sight(wp_customer.position())) return pose{wp_customer.position(), wp_customer.rotation()};
    const std::vector<object> route = waypoints_of(wp_customer);
    if (route.empty()) return std::nullopt;
    const vec3 station = route.back().position();
    if (in_sight(station)) return std::nullopt;
    return pose{station, look_rotation(flattened(wp_customer.position() - station))};
}

bool cs_cafe::make_guest(int table) {
    const std::optional<pose> from = arrival();
    if (!from) return false;
    const std::optional<size_t> look_of = free_look();
    if (!look_of) return false;
    const object guest = spawn_inactive(pf_npc[*look_of], self());
    guest.set_name("npc_customer");
    wearers[*look_of] = guest;
    guest.set_pose(from->position, from->rotation);
    const auto npc = guest.get<cs_npc>();
    const auto look = guest.get<cs_customize>();
    if (!npc || !look) {
        guest.destroy();
        return false;
    }
    npc->npc_wp_id = table;
    npc->behavior = npc_behavior::customer;
    npc->job_guest = job_running();
    npc->obj_wp = wp_customer;
    npc->npc_name = std::string{random_pick(cs_npc_create::name_array)};
    if (const auto talk = guest.child("obj_h_dummy").get<cs_action>()) talk->message = "npcguest";
    constexpr float heights[] = {0, 0.05f, 0.1f};  // how much shorter
    look->bscale = random_pick(heights);
    outfit_array& worn = npc->clothes_array;
    worn[outfit::tights] = item_value{random_pick(cs_npc_create::tights_array)};
    worn[outfit::shoes] = item_value{random_pick(cs_npc_create::shoes_array)};
    worn[outfit::tail].clear();
    worn[outfit::hat].clear();
    worn[outfit::held].clear();
    const bool short_hair = random_int(0, 2) == 0;
    look->hair = std::string{short_hair ? random_pick(cs_npc_create::hair_short_array)
                                        : random_pick(cs_npc_create::hair_long_array)};
    look->hcolor = std::string{random_pick(cs_npc_create::hair_col_array)};
    guest.set_active(true);
    return true;
}

std::optional<size_t> cs_cafe::free_look() {
    if (pf_npc.empty()) return {};
    wearers.resize(pf_npc.size());
    std::vector<size_t> free;
    // A guest who has gone is an empty handle.
    for (size_t look = 0; look < wearers.size(); ++look) {
        if (!wearers[look]) free.push_back(look);
    }
    if (free.empty()) return static_cast<size_t>(random_int(0, static_cast<int>(pf_npc.size())));
    return random_pick(free);
}

void cs_cafe::f_event_end() {
    cs_main::player.limits[daily::cafe_job] = 1;
    cs_main::vr = event_game::none;
    cs_hud::f_close_all();
    cs_hud::f_vr_disable();
    cs_message::f_gui_announce("victory", cs_message::banner::sliding);
    const int pay = std::clamp(cafe_score, 0, highest_pay);
    if (pay > 0) {
        cs_main::f_money_update(pay);
        ui().notify({std::string{pay_notice}, "paid", std::to_string(pay)});
    }
    block_kitchen.set_active(true);
    cafe_storage.set_active(false);
    // Closed after the day's work; a door already shut stays so, without a sound.
    const auto door = cafe_door.get<cs_door>();
    if (door && is_any(door->door_state, cs_door::state::open, cs_door::state::opening))
        door->door_state = cs_door::state::closing;
    npc_waitress.set_active(true);
    if (const auto waitress = npc_waitress.get<cs_npc>()) waitress->f_serve_return();
    give_bag_back();
    if (const object point = self().find_deep("trigger_arubaito")) back_at_board(point);
    if (const auto point = std::exchange(cs_action::date_spot, {}).get<cs_action>()) point->f_activate();
    partner_back();
    cs_chara::behavior = companion_behavior::follow;
}

// At the board she turns to the room, where her partner waits, and the view comes round behind her: left as it was,
// it would look into the board's corner from close by.
void cs_cafe::back_at_board(object point) const {
    cs_main::obj_player.set_position(point.position());
    const vec3 to_room = flattened((return_spot ? return_spot.position() : self().position()) - point.position());
    if (length(to_room) > 0) cs_main::obj_player.set_rotation(look_rotation(to_room));
    if (const auto rig = cs_main::camera_rig()) rig->f_cam_start();
}

// Whoever kept the player company waits by the staff board: the companion, or the pillow that was put down somewhere
// in the room. A pillow still in her arms, or lost, is simply hers again.
void cs_cafe::partner_back() const {
    if (cs_main::player.gfref == girl_slot::none) return;
    if (cs_main::player.gfref != girl_slot::pillow) {
        if (return_spot && cs_main::companion_present()) cs_main::companion()->f_spot_warp(return_spot);
        return;
    }
    // Restoring a pillow in her arms would take away the one she holds.
    if (cs_main::f_check_pillow() == cs_main::pillow_state::carried) return;
    const object pillow = find_object("pf_pillow");
    if (!pillow) {
        if (const auto player = cs_main::body()) player->f_pillow_restore();
        return;
    }
    if (!return_spot) return;
    constexpr float lift = 0.4f;  // m over the spot, that it falls clear of the floor
    pillow.set_parent({});
    pillow.set_pose(return_spot.position() + return_spot.up() * lift, return_spot.rotation());
    loosen_pillow(pillow);
}

}  // namespace talvik
