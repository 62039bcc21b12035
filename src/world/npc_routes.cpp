// Walking a route from waypoint to waypoint, what a townsperson does at each, and the hours that send her home.
#include <limits>
#include <unordered_set>

#include "appearance/cs_clothes.h"
#include "avatar/character/cs_walk.h"
#include "avatar/character/seats.h"
#include "platform/animation/animator.h"
#include "platform/audio/audio.h"
#include "platform/core/random.h"
#include "platform/navigation/nav_agent.h"
#include "platform/navigation/nav_obstacle.h"
#include "platform/navigation/nav_surface.h"
#include "platform/physics/queries.h"
#include "platform/render/particle_emitter.h"
#include "state/cs_main.h"
#include "state/cs_ref.h"
#include "world/cs_action.h"
#include "world/cs_door.h"
#include "world/cs_npc.h"
#include "world/props/bell.h"
#include "world/sight.h"
#include "world/waypoints.h"

namespace talvik {
namespace {

constexpr float there_within = 0.3f;               // m: she is at a waypoint already, and the agent brakes this far off
constexpr float passed_within = 1.5f;              // m: near enough for a waypoint to count as reached
constexpr float dest_reach = 5;                    // m round a waypoint, where its walkable point is sought
constexpr float walking_speed = 1.5f;              // m/s
constexpr float running_speed = 5;                 // m/s
constexpr float action_time = 5;                   // s that she stays after what she does at a waypoint
constexpr float first_class = 9, last_class = 11;  // o'clock
constexpr int most_dawdle = 4;                     // s that a pupil may linger before going home
constexpr float door_reach = 0.95f;                // m round her knees

const item_value camera{"90002"};
const item_value indoor_shoes{"72013"};
// Track clothes: socks, trainers, running shorts and shirt, by their places.
constexpr std::pair<int, std::string_view> sports_kit[] = {
    {outfit::tights, "71011"}, {outfit::shoes, "72001"}, {outfit::skirt, "80004"}, {outfit::shirt, "60003"}};

bool on_sports_ground(const std::vector<object>& waypoints) {
    return std::ranges::any_of(waypoints, [](object each) { return act_at(each.name()) == stop_act::start; });
}

}  // namespace

void cs_npc::on_frame() {
    sound_steps();
    guard_height();
    if (behavior == npc_behavior::waitress) return waitress_frame();
    // One who keeps her place on her feet, which her body holds still, turns on the spot to a player who talks with
    // her, as the waitress does; a student, whom the talk lets go of, turns by her feet (`turn_to_player`).
    if (behavior == npc_behavior::stand && sit_state == posture::free && rb_comp->kinematic()) face_while_waiting();
    if (behavior == npc_behavior::patrol) {
        if (is_any(sub_behavior, npc_sub_behavior::patrol, npc_sub_behavior::cooldown)) f_patrol_nextwp();
        if (sub_behavior == npc_sub_behavior::chase) chase_step();
        return;
    }
    if (!walks() || !is_any(sub_behavior, npc_sub_behavior::walk, npc_sub_behavior::rotate)) return;
    switch (stroll()) {
        case walk_news::turning: sub_behavior = npc_sub_behavior::rotate; break;
        case walk_news::done: stop_at_waypoint(); break;
        case walk_news::lost: f_visitor_nextwp(false); break;
        case walk_news::none: break;
    }
}

void cs_npc::sound_steps() {
    if (behavior == npc_behavior::sit) return;
    if (!legs_) legs_ = sibling<cs_walk>();
    const cs_walk* legs = legs_.get();
    const gait pace = sub_behavior == npc_sub_behavior::wait || !legs ? gait::idle : legs->walk_state;
    sound_footsteps(pace, sit_state, !clothes_array[outfit::shoes].empty());
}

void cs_npc::start_route() {
    wp_array = waypoints_of(obj_wp);
    switch (behavior) {
        case npc_behavior::visitor:
            f_array_shuffle(wp_array);
            next_wp = 0;
            break;
        case npc_behavior::school:
            start(f_open_door());
            next_wp = std::max(start_wp, 0);
            break;
        case npc_behavior::customer:
            start(f_open_door());  // she comes in at the tea room's door, and goes out by it
            next_wp = npc_wp_id;
            break;
        default: next_wp = 1; break;
    }
    if (navmesh_activate) f_navmesh_enable();
    f_visitor_nextwp(false);
}

int cs_npc::first_way_out() const {
    for (int index = 0; index < static_cast<int>(wp_array.size()); ++index) {
        if (wp_array[index].name().find("wp_return") != std::string_view::npos) return index;
    }
    return static_cast<int>(wp_array.size()) - 1;
}

void cs_npc::f_array_shuffle(std::vector<object>& waypoints) {
    // The last one stays last: it is the way out.
    for (int i = static_cast<int>(waypoints.size()) - 2; i > 0; --i)
        std::swap(waypoints[i], waypoints[random_int(0, i)]);
}

void cs_npc::f_assignwp(object new_wp) {
    obj_wp = new_wp;
    wp_array = waypoints_of(new_wp);
    next_wp = 0;
}

object cs_npc::waypoint() const {
    if (wp_array.empty()) return {};
    return wp_array[std::clamp(next_wp, 0, static_cast<int>(wp_array.size()) - 1)];
}

void cs_npc::f_visitor_nextwp(bool run) {
    if (!self().active() || sub_behavior == npc_sub_behavior::npctalk || sit_state != posture::free) return;
    if (wp_array.empty()) return;
    const int last = static_cast<int>(wp_array.size()) - 1;
    if (next_wp > last) next_wp = behavior == npc_behavior::route ? 0 : last;
    next_wp = std::max(next_wp, 0);

    const object target = waypoint();
    if (distance(self().position(), target.position()) <= there_within) {
        // Already there: she only turns the way it faces.
        sub_behavior = npc_sub_behavior::rotate;
        return follow_plan({walk_step::face(target.rotation())});
    }
    sub_behavior = npc_sub_behavior::walk;
    navmesh_dest = place_at(target);
    const float speed = run ? running_speed : walking_speed;
    follow_plan({walk_step::go(navmesh_dest, speed, there_within), walk_step::face(target.rotation())});
}

// Two who stop at one waypoint stand side by side, not in one another.
vec3 cs_npc::place_at(object target) const {
    constexpr float room = 0.8f;   // m between the feet of two who stand
    constexpr float aside = 0.9f;  // m from the waypoint
    constexpr float snap = 0.3f;   // m
    const auto near = [&](vec3 a, vec3 b) { return length(flattened(a - b)) < room; };
    // Whoever stands there, or is on her way there.
    const auto taken = [&](vec3 spot) {
        return std::ranges::any_of(character::present(), [&](const ref<character>& other) {
            if (other.get() == this) return false;
            const auto* walker = dynamic_cast<const cs_npc*>(other.get());
            return near(other->self().position(), spot) ||
                   (walker && walker->walks() && near(walker->navmesh_dest, spot));
        });
    };
    const vec3 anchor = target.position();
    // A guest's table waypoint is before her own chair, which she can sit on only from there: she never stands aside.
    const bool own_table = behavior == npc_behavior::customer && next_wp < first_way_out();
    if (!own_table && taken(anchor)) {
        for (int turn = 90; turn < 450; turn += 45) {
            const vec3 beside = anchor + from_euler(0, to_euler(target.rotation()).y + turn, 0) * world_forward * aside;
            const std::optional<vec3> spot = nearest_walkable(beside, snap);
            if (spot && !taken(*spot)) return *spot;
        }
    }
    // A waypoint off the mesh is still where she heads: the agent takes her as near as it can.
    return nearest_walkable(anchor, dest_reach).value_or(anchor);
}

void cs_npc::stop_at_waypoint() {
    if (stop_routine.running()) {
        sub_behavior = npc_sub_behavior::wait;
        return;
    }
    stop_routine = start(behavior == npc_behavior::customer ? f_customer_stopwp() : f_visitor_stopwp());
}

void cs_npc::settle_state(npc_sub_behavior state) {
    (sub_behavior == npc_sub_behavior::npctalk ? sub_behavior_rem : sub_behavior) = state;
}

routine cs_npc::f_visitor_stopwp() {
    drop_plan();
    f_enable_kinematic();
    settle_state(npc_sub_behavior::wait);
    const std::string name{waypoint().name()};
    const stop_act act = act_at(name);
    // A pupil kept from her desk does not stand there a moment against whoever keeps her from it.
    if (act == stop_act::study && behavior == npc_behavior::school && (plan.gave_up || !desk_in_reach())) {
        co_await f_seek_desk();
        co_return;
    }
    co_await seconds(1);
    // What she does at a waypoint that she never reached is left undone.
    if (plan.gave_up) co_return advance(false);
    switch (act) {
        case stop_act::photo: start(f_take_photo()); break;
        case stop_act::basin:
            f_hand();
            audio_src->play_one_shot("sfx/sfx_swim1");
            break;
        case stop_act::pray: co_await f_pray(); break;
        case stop_act::shop: start(f_npc_shop(name)); break;
        case stop_act::clothes: start(f_npc_clothes(name)); break;
        case stop_act::roam:
            if (random_int(0, 2) == 0) co_await seconds(static_cast<float>(random_int(1, 5)));
            next_wp = random_int(1, static_cast<int>(wp_array.size()));
            co_return f_visitor_nextwp(false);
        case stop_act::study: co_return f_npc_study();
        case stop_act::rewind: next_wp = 1; co_return f_visitor_nextwp(false);
        case stop_act::leave:
            // Nobody vanishes before the player's eyes, nor in a talk: she waits at the way out till neither holds.
            while (noticed(self().position()) || sub_behavior == npc_sub_behavior::npctalk) co_await seconds(1);
            co_return self().destroy();
        case stop_act::stay: co_return;
        case stop_act::start:
        case stop_act::pause: break;
    }
    co_await seconds(action_time);
    const bool own_place =
        act == stop_act::clothes && next_wp == 0 && behavior == npc_behavior::school && npc_wp_id != 0;
    if (!own_place) co_return advance(act == stop_act::start);
    next_wp = npc_wp_id;
    f_visitor_nextwp(false);
}

void cs_npc::advance(bool run) {
    // A leg given up where somebody stood in the way counts as walked: heading for that waypoint again, she would
    // wait against whoever still stands there.
    if (std::exchange(plan.gave_up, false) || distance(self().position(), waypoint().position()) < passed_within)
        ++next_wp;
    f_visitor_nextwp(run);
}

routine cs_npc::f_take_photo() {
    constexpr float aim_time = 1, after_time = 1;  // s
    if (sit_state != posture::free || held_name() != "none") co_return;
    clothes->f_change_hold(camera);
    co_await seconds(aim_time);
    if (const auto flash = clothes->obj_hold.find_deep("ps_light").get<particle_emitter>()) flash->emit(1);
    audio_src->play_one_shot("sfx/sfx_camera");
    co_await seconds(after_time);
    clothes->f_change_hold({});
}

routine cs_npc::f_pray() {
    constexpr float before_prayer = 1;  // s, for the bell
    const object bell = find_object("obj_suzu");
    if (!bell) co_return;
    f_hand();
    if (const auto rope = bell.get<cs_rope>()) rope->f_rope_start();
    co_await seconds(before_prayer);
    if (sit_state == posture::free && held_name() == "none") animator_comp->play("metarig|Pray", 0);
}

routine cs_npc::f_npc_shop(std::string wp_name) {
    f_hand();
    co_await seconds(1);
    audio_src->play_one_shot("sfx/sfx_cash");
    const std::string bought = bought_at(wp_name);
    if (bought.empty()) co_return;
    clothes_array[outfit::held] = item_value{bought};
    clothes->f_restore_hold();
}

// Her record dresses a named student, so that she keeps what she changed into.
routine cs_npc::f_npc_clothes(std::string wp_name) {
    if (!cs_ref::record_of(self())) co_return;
    f_hand();
    co_await seconds(1);
    gstats* record = cs_ref::record_of(self());
    if (!record) co_return;
    audio_src->play_one_shot("sfx/sfx_impact");
    switch (change_at(wp_name)) {
        case change::indoor_shoes:
            record->equip[outfit::shoes] = indoor_shoes;
            clothes->f_change_shoes(indoor_shoes);
            break;
        case change::own_shoes:
            record->equip[outfit::shoes] = record->bequip[outfit::shoes];
            clothes->f_change_shoes(record->equip[outfit::shoes]);
            break;
        case change::sports:
            clothes_array = record->equip;
            for (const auto& [place, item] : sports_kit) record->equip[place] = item_value{item};
            clothes->f_clothes_update();
            break;
        case change::none: break;
    }
}

void cs_npc::f_npc_study() {
    if (!desk_in_reach()) return advance(false);
    sub_behavior = npc_sub_behavior::disable;
    f_bench_down();
}

// She came only so near her desk, held off by somebody standing in her way, whom nobody walks aside: she goes to
// the nearest free desk that she can get to without passing her, one that no other pupil has as her own; with none,
// she steps back from the one in her way and waits for her to move, and then goes to her own again. The hour that ends
// the class sends her home, whatever she waits for.
routine cs_npc::f_seek_desk() {
    constexpr float step_back = 0.4f;        // m
    constexpr float let_by = 0.3f;           // m that the one in her way must move
    constexpr float longest_wait = 10;       // s before she tries her own desk again all the same
    constexpr float standing_in_way = 1.2f;  // m between the two: farther off, the player is not what kept her
    constexpr int bake_frames = 2;           // for the mesh to be planned round where the player stands
    constexpr int turn_frames = 45;
    constexpr float turn_speed = 300;  // degrees/s
    const bool gave_up = std::exchange(plan.gave_up, false);
    const object player = cs_main::obj_player;
    const vec3 here = self().position();
    const bool in_way = player && length(flattened(player.position() - here)) < standing_in_way;
    // The ways to the other desks are planned round her, as the way to this one was.
    if (const auto obstacle = in_way ? player.get<nav_obstacle>() : ref<nav_obstacle>{}) {
        obstacle->keep_clear();
        for (int frame = 0; frame < bake_frames; ++frame) co_await next_frame();
    }
    if (const int other = free_desk_in_reach(next_wp); other >= 0) {
        next_wp = other;
        co_return f_visitor_nextwp(false);
    }
    // Kept from it by nobody, as when another has sat down there, she walks on as before.
    if (!in_way) {
        plan.gave_up = gave_up;
        co_return advance(false);
    }
    const vec3 held_at = player.position();
    const vec3 away = normalized(flattened(here - held_at));
    const std::optional<vec3> back = nearest_walkable(here + away * step_back, step_back / 2);
    if (back && f_navmesh_enable()) {
        f_disable_kinematic();
        navmesh_comp->speed = walking_speed;
        navmesh_comp->stopping_distance = 0;
        navmesh_comp->set_destination(*back);
        for (float waited = 0; waited < 1 && length(flattened(self().position() - *back)) > 0.05f;
             waited += frame_time) {
            co_await next_frame();
            if (sub_behavior == npc_sub_behavior::npctalk) co_return;  // the talk's end sends her on
        }
        navmesh_comp->enabled = false;
        f_enable_kinematic();
    }
    // Turned back to her, as one who waits to be let by.
    for (int frame = 0; frame < turn_frames; ++frame) {
        const vec3 toward = flattened(player.position() - self().position());
        if (length(toward) < 1e-3f) break;
        self().set_rotation(rotate_towards(self().rotation(), look_rotation(toward), turn_speed * frame_time));
        co_await next_frame();
        if (sub_behavior == npc_sub_behavior::npctalk) co_return;
    }
    for (float waited = 0; waited < longest_wait && player && length(flattened(player.position() - held_at)) < let_by;
         waited += 0.5f) {
        co_await seconds(0.5f);
        if (sub_behavior == npc_sub_behavior::npctalk) co_return;
    }
    f_visitor_nextwp(false);
}

// The nearest free desk of the route's, other than `own`, that she can walk to without coming up against the player
// where she stands; -1 for none.
int cs_npc::free_desk_in_reach(int own) const {
    constexpr float arrives_within = 0.3f;  // m of the desk's waypoint that the way must end
    const object player = cs_main::obj_player;
    const float touching =
        body_reach(self(), navmesh_comp ? navmesh_comp->radius : 0.4f) + (player ? body_reach(player, 0.4f) : 0.0f);
    const vec3 from = self().position();
    const auto passes_player = [&](const std::vector<vec3>& corners) {
        if (!player) return false;
        const vec3 at = flattened(player.position());
        vec3 start = flattened(from);
        for (const vec3 corner : corners) {
            const vec3 end = flattened(corner), leg = end - start;
            const float along = std::clamp(dot(at - start, leg) / std::max(dot(leg, leg), 1e-8f), 0.0f, 1.0f);
            if (length(at - (start + leg * along)) < touching) return true;
            start = end;
        }
        return false;
    };
    const auto someone_has = [&](int index) {
        return std::ranges::any_of(character::present(), [&](const ref<character>& other) {
            const auto* pupil = dynamic_cast<const cs_npc*>(other.get());
            return pupil && pupil != this && pupil->behavior == npc_behavior::school &&
                   (pupil->npc_wp_id == index || (pupil->walks() && pupil->next_wp == index));
        });
    };
    int best = -1;
    float shortest = std::numeric_limits<float>::max();
    for (int index = 0; index < static_cast<int>(wp_array.size()); ++index) {
        const object desk = wp_array[static_cast<size_t>(index)];
        if (index == own || act_at(desk.name()) != stop_act::study || someone_has(index)) continue;
        const object seat = seat_in_reach(desk.position());
        if (!is_desk(seat) || !seat_is_free(seat, self())) continue;
        const std::vector<vec3> way = find_path(from, desk.position());
        if (way.empty() || length(flattened(way.back() - desk.position())) > arrives_within || passes_player(way))
            continue;
        float walked = 0;
        vec3 last = from;
        for (const vec3 corner : way) walked += length(flattened(corner - std::exchange(last, corner)));
        if (walked < shortest) {
            shortest = walked;
            best = index;
        }
    }
    return best;
}

routine cs_npc::f_returnwp(int delay) {
    homeward = true;
    if (delay > 0) co_await seconds(static_cast<float>(delay));
    // A talk, or a chair she is still sliding onto or off, keeps her; whichever ends sends her on.
    if (sub_behavior == npc_sub_behavior::npctalk) co_return;
    if (is_any(sit_state, posture::entering_table, posture::leaving_table)) co_return;
    stop_routine.stop();
    const int count = static_cast<int>(wp_array.size());
    if (is_any(behavior, npc_behavior::school, npc_behavior::visitor)) next_wp = std::max(count - 2, 0);
    if (behavior == npc_behavior::customer) next_wp = first_way_out();
    if (sit_state != posture::free) co_return f_bench_up();
    homeward = false;
    sub_behavior = npc_sub_behavior::walk;
    f_visitor_nextwp(false);
}

// Once a second.
void cs_npc::keep_hours() {
    if (sub_behavior == npc_sub_behavior::npctalk) return;
    const float hour = cs_main::player.timecount;
    if (is_any(behavior, npc_behavior::teacher1, npc_behavior::teacher2)) {
        if (hour > first_class && hour < last_class)
            obj_h_dummy.get<cs_action>()->message = behavior == npc_behavior::teacher1 ? "npcteacher1" : "npcteacher2";
        if (hour >= last_class) become_guard();
        return;
    }
    if (behavior != npc_behavior::school || hour < last_class || !self().parent()) return;
    behavior = npc_behavior::visitor;
    settle_state(npc_sub_behavior::wait);
    const object sports_exit = find_object("wp_sports_exit");
    if (sports_exit && on_sports_ground(wp_array)) {
        f_assignwp(sports_exit);
        return f_visitor_nextwp(false);
    }
    start(f_returnwp(random_int(0, most_dawdle + 1)));
}

routine cs_npc::f_open_door() {
    for (;;) {
        co_await seconds(1);
        if (sub_behavior == npc_sub_behavior::walk) open_doors_near();
    }
}

void cs_npc::open_doors_near() {
    std::unordered_set<const cs_door*> opened;
    for (const object near : overlap_sphere(self().position() + world_up * 0.5f, door_reach)) {
        const auto door = near.get<cs_door>() ? near.get<cs_door>() : near.parent().get<cs_door>();
        if (!door || !door->opens_freely() || !opened.insert(door.get()).second) continue;
        const bool closed = door->door_state == cs_door::state::closed;
        if (!closed && door->door_state != cs_door::state::closing) continue;
        if (!door->has_voice()) audio_src->play_one_shot("sfx/sfx_door");
        if (closed) {
            door->f_door();
        } else {
            door->door_state = cs_door::state::opening;
        }
    }
}

}  // namespace talvik
