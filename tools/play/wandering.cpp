// `wander SECONDS`: the player roams the level and tries its seats, and the companion must never get stuck.
#include "avatar/cs_body.h"
#include "companion/cs_behavior.h"
#include "companion/cs_chara.h"
#include "companion/seat_plans.h"
#include "platform/core/log.h"
#include "platform/core/random.h"
#include "platform/navigation/nav_surface.h"
#include "play/script.h"
#include "state/cs_main.h"

namespace talvik::play {
namespace {

constexpr float patience = 20;      // s without progress
constexpr float headway = 0.5f;     // m that count as progress
constexpr float stroll = 30;        // m, at most, to the next place
constexpr float seat_share = 0.4f;  // of the places

// Sends the key through the same command that a script uses, so the run plays by ordinary input.
void press(std::string_view key) {
    run_command("key", arguments{key});
}

// Tells whether standing still counts against her. Walking to a bench or spot, or climbing out of
// the water, always counts. If she is seated or on the floor, it counts only while she follows and
// the player is already up. Other postures count unless she is asleep or swimming. On her feet,
// she must be following and farther away than her own follow distance.
bool has_somewhere_to_go() {
    using enum posture;
    const posture own = cs_chara::sit_state;
    const companion_behavior behavior = cs_chara::behavior;
    if (is_any(behavior, companion_behavior::walktobench, companion_behavior::walktospot, companion_behavior::swimup,
               companion_behavior::beachup))
        return true;
    if (rests_on_seat(own) || own == on_floor)
        return behavior == companion_behavior::follow && cs_body::sit_state == free;
    if (own != free) return !is_any(own, asleep, swimming);
    const float away = distance(cs_main::obj_chara.position(), cs_main::obj_player.position());
    return behavior == companion_behavior::follow && away > cs_main::obj_chara.get<cs_behavior>()->follow_dist;
}

// Runs with the game's steps, so it keeps measuring while `wander` waits inside `advance`.
// `wander` reads `failure` to end its loop and `longest` for its closing report.
class progress_watch : public component {
public:
    void on_step() override {
        const vec3 now = cs_main::obj_chara.position();
        stalled += step_time;
        // `place` is where she last made headway, not where she was a step ago. Shuffling 0.3 m
        // back and forth therefore still adds up to a stall, while slow progress resets the clock
        // once it passes 0.5 m.
        if (!has_somewhere_to_go() || distance(now, place) > headway) std::tie(stalled, place) = std::pair{0, now};
        longest = std::max(longest, stalled);
        // Only the first failure is kept, so the message describes the moment when patience ran
        // out.
        if (stalled < patience || !failure.empty()) return;
        failure = fmt::format("she is stuck at {} in posture {}, behaviour \"{}\"; the player is at {}",
                              to_json(now).dump(), static_cast<int>(cs_chara::sit_state), name_of(cs_chara::behavior),
                              to_json(cs_main::obj_player.position()).dump());
    }

    vec3 place;
    float stalled = 0, longest = 0;  // s
    std::string failure;
};

// Gives the end of a path from the player, not the raw point. Empty means that there is no footing
// within the search range or no path to it.
std::optional<vec3> reachable_near(vec3 point) {
    const std::optional<vec3> footing = nearest_walkable(point, 2);
    const std::vector<vec3> way = footing ? find_path(cs_main::obj_player.position(), *footing) : std::vector<vec3>{};
    return way.empty() ? std::nullopt : std::optional{way.back()};
}

// That the player herself may be held up, by a locked door for one, is no fault of the companion's.
bool stroll_to(object goal, vec3 point) try {
    const std::optional<vec3> place = reachable_near(point);
    if (!place) return false;
    // The goal has to be moved first, since the walk command is given only its name.
    goal.set_position(*place);
    run_command("walk", arguments{goal.name()});
    return true;
} catch (const data_error&) {
    return false;
}

// Presses again after each wait while she is still down, but five times at most, so a seat that
// won't release her cannot hold up the run for good.
void get_up() {
    constexpr int tries = 5;
    for (int i = 0; i < tries && (rests_on_seat(cs_body::sit_state) || cs_body::sit_state == posture::on_floor); ++i) {
        press("space");
        advance(180);
    }
}

void wander(arguments& line) {
    const float end = game_time() + static_cast<float>(line.number());
    if (!cs_main::companion_present()) throw data_error("there is no companion");
    // One object serves as the target of every walk and also carries the watch, so both last for
    // the whole run.
    const object goal = object::create("wander_goal");
    const ref<progress_watch> watch = goal.add<progress_watch>();
    random_stream whims{static_cast<uint64_t>(random_int(1, 1 << 30))};
    int places = 0, shared_seats = 0;
    while (game_time() < end && watch->failure.empty()) {
        const std::vector<object> seats = find_all_tagged("tag_bench");
        const bool sits = !seats.empty() && whims.fraction() < seat_share;
        const object seat = sits ? seats[whims.whole(0, static_cast<int>(seats.size()))] : object{};
        // Each axis is drawn separately, so a corner of the square lies about 42 m away. The
        // height stays the player's until `reachable_near` finds footing.
        const vec3 anywhere =
            cs_main::obj_player.position() + vec3{whims.fraction(-1, 1), 0, whims.fraction(-1, 1)} * stroll;
        // For a seat the target is half a metre in front of it. When no place is found, time must
        // still pass, or a player with nowhere to go would keep this loop from ending.
        if (!stroll_to(goal, sits ? seat.position() + seat.forward() * 0.5f : anywhere)) {
            advance();
            continue;
        }
        ++places;
        if (sits) press("space");
        // Seats get five times the wait: a draw of 10 gives 250 on a seat and 50 elsewhere.
        advance(whims.whole(1, 60) * (sits ? 25 : 5));
        // Has to be counted before `get_up`, which ends the player's sitting.
        if (cs_body::bench_spot && rests_on_seat(cs_chara::sit_state)) ++shared_seats;
        if (cs_main::gui_state == "message") press("tab");
        get_up();
    }
    goal.destroy();
    if (!watch->failure.empty()) throw data_error(watch->failure);
    log_info("wandered to {} places and sat together {} times; her longest stall was {:.1f} s", places, shared_seats,
             watch->longest);
}

const command wandering{"wander", wander};

}  // namespace
}  // namespace talvik::play
