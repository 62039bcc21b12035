// `soak MINUTES`: plays like a cat on the keyboard, and fails if the game breaks. The seed repeats a run exactly.
#include <deque>
#include <optional>

#include "activities/cs_inv_cell.h"
#include "avatar/cs_body.h"
#include "flow/cs_loader.h"
#include "platform/core/log.h"
#include "platform/core/random.h"
#include "platform/physics/collider.h"
#include "platform/scene/loop.h"
#include "platform/scene/spawn.h"
#include "platform/ui/ui.h"
#include "play/script.h"
#include "state/cs_main.h"
#include "world/animals/cs_koi.h"
#include "world/animals/cs_sq.h"
#include "world/cs_action.h"
#include "world/cs_npc.h"
#include "world/cs_screen.h"

namespace talvik::play {
namespace {

constexpr float lowest_ground = -12;  // m; below any pool or river bed
constexpr int moves_between_exits = 40;
constexpr size_t moves_reported = 14;
constexpr float stuck_for = 20;      // s that a townsperson may walk without getting anywhere
constexpr float getting_on = 0.5f;   // m that count as getting somewhere
constexpr float counting_late = 3;   // s that an open order's countdown may stand still
constexpr float longest_chase = 40;  // s from a guard's call to the end of her fine; she gives up after 30
constexpr int fine = 1000;

constexpr std::string_view tapped_keys[] = {"e",      "e", "e", "e", "space", "space", "tab",
                                            "escape", "q", "a", "d", "left",  "right"};
constexpr std::string_view walking_keys[] = {"w", "w", "a", "s", "d"};
constexpr std::string_view town[] = {"scene_apart", "scene_school", "scene_jinja", "scene_park", "scene_akihabara"};

class soak {
public:
    // `here`: every move stays in the level where the soak begins.
    explicit soak(bool here) : here_(here) {}

    void run(int minutes) {
        watched = this;
        // Also when a check fails.
        struct unwatch {
            unwatch() = default;
            unwatch(const unwatch&) = delete;
            unwatch& operator=(const unwatch&) = delete;
            ~unwatch() { watched = nullptr; }
        } const over;
        const int64_t end = frame_count() + int64_t{minutes} * 60 * round_to_int(1 / frame_time);
        const std::string mode = std::to_string(static_cast<int>(cs_main::player.mode));
        // A copy, as the name changes with the level.
        const std::string home{current_level()};  // NOLINT(performance-unnecessary-copy-initialization): as said
        check_chase();                            // one that the script began
        for (int moves = 1; frame_count() < end; ++moves) {
            if (current_level() == "scene_start") attempt("start", mode);
            // A map, a train or a night may take her elsewhere: she comes straight back.
            if (here_ && current_level() != home && cs_main::gui_state == "none") attempt("level", home);
            make_a_move();
            if (moves % moves_between_exits == 0) leave_screen();
            check_world();
        }
        if (chases_ > 0) {
            fmt::print("soak: of {} chases, {} ended in an arrest and one fine, {} with the guard giving up\n", chases_,
                       arrests_, given_up_);
        }
    }

    // An open order on a cafe table counts down every second, so that it ends, served or failed, in its time. Looked
    // at after every frame: a single move may take minutes, in which a table's order is served and the next one there
    // comes to the very count at which the last was seen.
    void watch_orders() {
        std::erase_if(orders_, [](const order& each) { return !each.screen; });
        for_each_live<cs_screen>([&](const cs_screen& screen) {
            const auto seen = std::ranges::find(orders_, &screen, [](const order& each) { return each.screen.get(); });
            const bool open = screen.order_id != "0";
            if (seen == orders_.end())
                return orders_.push_back(
                    {ref<cs_screen>{const_cast<cs_screen*>(&screen)}, open, screen.counter, game_time()});
            // A new order may start at the very count at which the last one ended.
            if (!open || !seen->open || screen.counter != seen->counter) {
                *seen = {seen->screen, open, screen.counter, game_time()};
            } else if (game_time() - seen->since > counting_late && !order_fault_) {
                order_fault_ = fmt::format("the order {} on {} has stood at {} s for {} s", screen.order_id,
                                           screen.self().path(), screen.counter, counting_late);
            }
        });
    }

    static inline soak* watched = nullptr;  // the soak that is running

private:
    [[noreturn]] void fail(std::string_view fault) const {
        std::string moves;
        for (const std::string& move : history_) moves += "\n    " + move;
        throw data_error(fmt::format("{} (frame {}, {}, \"{}\") after:{}", fault, frame_count(), current_level(),
                                     cs_main::gui_state, moves));
    }

    // A covered button or a blocked way is no fault of the game's.
    void attempt(const std::string& name, std::string_view said, arguments line) try {
        history_.push_back(fmt::format("{} {}  # in \"{}\"", name, said, cs_main::gui_state));
        if (history_.size() > moves_reported) history_.pop_front();
        run_command(name, line);
    } catch (const data_error&) {  // NOLINT(bugprone-empty-catch): a refused move is expected, as said above
    }

    void attempt(const std::string& name, std::string_view text) { attempt(name, text, arguments{text}); }
    void attempt(const std::string& name, object target) { attempt(name, target.path(), arguments{target}); }

    template <class Component>
    object any(auto&& suits) {
        std::vector<object> found;
        for_each_live<Component>([&](const Component& each) {
            if (suits(each.self())) found.push_back(each.self());
        });
        return found.empty() ? object{} : pick(found);
    }

    auto pick(const auto& list) -> std::ranges::range_value_t<decltype(list)> {
        return std::begin(list)[dice_.whole(0, static_cast<int>(std::size(list)))];
    }

    void go_and_use() {
        const bool seat = dice_.whole(0, 4) == 0;
        const object target = seat ? any<box_collider>([](object each) { return each.tag() == "tag_bench"; })
                                   : any<cs_action>([](object) { return true; });
        if (!target || cs_main::gui_state != "none" || cs_body::sit_state != posture::free) return;
        attempt("walk", target);
        attempt("key", seat ? "space" : "e");
    }

    void drag_an_item() {
        const object from = any<cs_inv_cell>([](object cell) { return !cell.get<cs_inv_cell>()->cell_value.empty(); });
        const object to = any<cs_inv_cell>([](object) { return true; });
        if (from && to) attempt("drag", from.path() + " " + to.path());
    }

    void wander() {
        const std::string_view key = pick(walking_keys);
        const bool running = dice_.whole(0, 2) == 0;
        if (running) attempt("down", "left shift");
        attempt("down", key);
        advance(dice_.whole(10, 150));
        attempt("up", key);
        if (running) attempt("up", "left shift");
    }

    void make_a_move() {
        const int roll = dice_.whole(0, 100);
        if (roll < 25) {
            attempt("key", pick(tapped_keys));
        } else if (roll < 55) {
            if (const object button = any<ui_button>([](object) { return true; })) attempt("click", button);
        } else if (roll < 70) {
            drag_an_item();
        } else if (roll < 82) {
            wander();
        } else if (roll < 99) {
            go_and_use();
        } else if (!here_ && cs_main::gui_state == "none" && cs_body::sit_state == posture::free) {
            attempt("level", pick(town));
        }
        advance(dice_.whole(1, 40));
    }

    void leave_screen() {
        constexpr int most_presses = 20;
        for (int press = 0; cs_main::gui_state != "none" && current_level() != "scene_start"; ++press) {
            if (press == most_presses) fail("the screen cannot be left");
            attempt("key", "escape");
            advance(45);
        }
    }

    void check_world() {
        if (const auto warnings = logged_warnings(); !warnings.empty()) fail(warnings.front());
        if (order_fault_) fail(*order_fault_);
        check_walkers();
        check_animals();
        check_chase();
        for (const object body : {cs_main::obj_player, cs_main::obj_chara}) {
            if (!body.active()) continue;
            if (!std::isfinite(length(body.position()))) fail(fmt::format("{} is nowhere", body.name()));
            if (body.position().y < lowest_ground) {
                fail(fmt::format("{} has fallen out of the world at {}", body.name(), to_json(body.position()).dump()));
            }
        }
    }

    // No squirrel, bat or koi is lost out of the world.
    void check_animals() {
        const auto check = [&](const component& animal) {
            const vec3 at = animal.self().position();
            if (!animal.self().active()) return;
            if (!std::isfinite(length(at)) || at.y < lowest_ground)
                fail(fmt::format("{} is out of the world at {}", animal.self().path(), to_json(at).dump()));
        };
        for_each_live<cs_sq>(check);
        for_each_live<cs_koi>(check);
    }

    // Every chase ends, in an arrest and a single fine, or with the guard giving up and no fine.
    void check_chase() {
        if (!chase_) {
            if (const auto guard = cs_main::chase_agent.get<cs_npc>()) {
                chase_ = chase{guard, game_time(), cs_main::player.money};
                ++chases_;
            }
            return;
        }
        const ref<cs_npc>& guard = chase_->guard;
        if (!guard) return chase_.reset();  // the level was left, which ends a chase by the rules
        chase_->arrested = chase_->arrested || cs_main::gui_state == "arrest";
        const bool on = cs_main::chase_agent == guard->self() || guard->sub_behavior == npc_sub_behavior::disable;
        if (on) {
            if (game_time() - chase_->since > longest_chase)
                fail(fmt::format("{}'s chase has not ended in {} s", guard->self().name(), longest_chase));
            return;
        }
        const int fined = chase_->money - cs_main::player.money;
        if (fined != (chase_->arrested ? fine : 0))
            fail(fmt::format("{}'s chase cost {} ¥, {}", guard->self().name(), fined,
                             chase_->arrested ? "after an arrest" : "without an arrest"));
        ++(chase_->arrested ? arrests_ : given_up_);
        chase_.reset();
    }

    // Nobody who walks a route stands still in mid-walk for long, at the origin or out of the world.
    void check_walkers() {
        std::erase_if(walkers_, [](const walker& each) { return !each.npc; });
        for_each_live<cs_npc>([&](const cs_npc& npc) {
            const vec3 at = npc.self().position();
            if (!std::isfinite(length(at)) || at.y < lowest_ground || length(at) < 0.05f)
                fail(fmt::format("{} is out of the world at {}", npc.self().path(), to_json(at).dump()));
            const auto seen = std::ranges::find(walkers_, &npc, [](const walker& each) { return each.npc.get(); });
            const bool walking = npc.sub_behavior == npc_sub_behavior::walk;
            if (seen == walkers_.end())
                return walkers_.push_back({ref<cs_npc>{const_cast<cs_npc*>(&npc)}, at, game_time()});
            if (!walking || distance(at, seen->at) > getting_on) {
                seen->at = at;
                seen->since = game_time();
            } else if (game_time() - seen->since > stuck_for) {
                fail(fmt::format("{} has been stuck at {} for {} s", npc.self().path(), to_json(at).dump(), stuck_for));
            }
        });
    }

    struct order {
        ref<cs_screen> screen;
        bool open;    // when last seen
        int counter;  // s, when last seen counting or closed
        float since;  // s of game time
    };

    struct walker {
        ref<cs_npc> npc;
        vec3 at;      // where she was when last seen getting on, or not walking
        float since;  // s of game time
    };

    struct chase {
        ref<cs_npc> guard;
        float since;  // s of game time
        int money;    // before any fine
        bool arrested = false;
    };

    bool here_;
    std::vector<walker> walkers_;
    std::vector<order> orders_;
    std::optional<std::string> order_fault_;  // the first, told at the end of the move in which it was seen
    std::optional<chase> chase_;
    int chases_ = 0, arrests_ = 0, given_up_ = 0;
    random_stream dice_{static_cast<uint64_t>(random_int(0, INT32_MAX))};
    std::deque<std::string> history_;
};

// A failure thrown inside a frame would be taken for a refused move, so the watch only notes it.
const loop_hook watching{phase::effects, [] {
                             if (soak::watched) soak::watched->watch_orders();
                         }};

const command soaking{"soak", [](arguments& line) {
                          const int minutes = line.number();
                          soak{line.take("here")}.run(minutes);
                      }};

}  // namespace
}  // namespace talvik::play
