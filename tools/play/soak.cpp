// `soak MINUTES [here] [working]`: plays like a cat on the keyboard, and fails if the game breaks. The seed repeats a
// run exactly.
#include <deque>
#include <optional>

#include "activities/cafe_job/cs_cafe.h"
#include "activities/cs_inv_cell.h"
#include "avatar/cs_body.h"
#include "flow/cs_loader.h"
#include "hud/cs_hud.h"
#include "platform/core/log.h"
#include "platform/core/random.h"
#include "platform/physics/collider.h"
#include "platform/render/camera.h"
#include "platform/scene/loop.h"
#include "platform/scene/spawn.h"
#include "platform/ui/ui.h"
#include "play/frames.h"
#include "play/script.h"
#include "state/activity.h"
#include "state/cs_main.h"
#include "world/animals/cs_koi.h"
#include "world/animals/cs_pets.h"
#include "world/animals/cs_sq.h"
#include "world/cs_action.h"
#include "world/cs_npc.h"
#include "world/cs_screen.h"
#include "world/cs_trigger_menu.h"

namespace talvik::play {
namespace {

constexpr float lowest_ground = -12;  // m; below any pool or river bed
constexpr int moves_between_exits = 40;
constexpr size_t moves_reported = 14;
constexpr float stuck_for = 20;      // s that a townsperson may walk without getting anywhere
constexpr float getting_on = 0.5f;   // m that count as getting somewhere
constexpr float counting_late = 3;   // s that an open order's countdown may stand still
constexpr float longest_chase = 40;  // s from a guard's call to the end of her fine; she gives up after 30
// s that a guest spends in the tea room outside talks: the walk in, the menu, an order that lapses after its 300 s at
// most, three bites and the walk out
constexpr float longest_stay = 600;
constexpr float longest_errand = 30;  // s that the waitress takes to a table, or back to her place: a room's width
// s of a day's work at the cafe in which no guest of the job comes or goes: each of them leaves within a stay, and
// the next comes 30 s after, once a table is free
constexpr float longest_lull = 600;
constexpr int fine = 1000;
// The player is trapped once every walk that she set out on in this long was refused, several in a row: a walk that
// finds no way takes half a minute to give up, and hardly one in a hundred is refused where the ways are open.
constexpr float trapped_for = 60;  // s
constexpr int refusals_in_a_row = 3;

constexpr std::string_view tapped_keys[] = {"e",      "e", "e", "e", "space", "space", "tab",
                                            "escape", "q", "a", "d", "left",  "right"};
constexpr std::string_view walking_keys[] = {"w", "w", "a", "s", "d"};
constexpr std::string_view town[] = {"scene_apart", "scene_school", "scene_jinja", "scene_park", "scene_akihabara"};

class soak {
public:
    // `here`: every move stays in the level where the soak begins. `working`: a day's work at the cafe is kept at to
    // its end.
    soak(bool here, bool working) : here_(here), working_(working) {}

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
        day_ = cs_main::player.daycount;
        for (int moves = 1; frame_count() < end; ++moves) {
            if (current_level() == "scene_start" && attempt("start", mode)) ++new_games_;
            // A map, a train or a night may take her elsewhere: she comes straight back.
            if (here_ && current_level() != home && cs_main::gui_state == "none") attempt("level", home);
            make_a_move();
            if (moves % moves_between_exits == 0) leave_screen();
            check_world();
        }
        if (nights_ > 0) fmt::print("soak: {} nights passed\n", nights_);
        if (new_games_ > 0) fmt::print("soak: {} new games after a return to the title\n", new_games_);
        if (chases_ > 0) {
            fmt::print("soak: of {} chases, {} ended in an arrest and one fine, {} with the guard giving up\n", chases_,
                       arrests_, given_up_);
        }
        for (const guest& each : guests_) longest_guest_ = std::max(longest_guest_, each.stayed);
        if (longest_guest_ > 0) {
            fmt::print(
                "soak: in the tea room {} orders were served and {} lapsed; the longest stay of a guest was {:.0f} "
                "s, the waitress's longest way {:.0f} s\n",
                orders_served_, orders_lapsed_, longest_guest_, longest_errand_);
        }
        if (jobs_ > 0) {
            fmt::print(
                "soak: of {} cafe jobs, {} ended with the fifth guest, {} were stopped, {} still ran ({}); at "
                "work she cooked and brought {} orders\n",
                jobs_, jobs_finished_, jobs_stopped_, jobs_ - jobs_finished_ - jobs_stopped_, job_ends_,
                orders_brought_);
        }
    }

    // The tea room, looked at after every frame: a single move may take minutes, in which a table's order is served
    // and the next one there comes to the very count at which the last was seen.
    void watch_tea_room() {
        watch_orders();
        watch_guests();
        watch_waitress();
        watch_job();
    }

    // Nobody who walks a route stands still in mid-walk for long, is out of the world, or is put down at the origin,
    // as a position that was never set would put her. Looked at after every frame: a single move may take minutes, in
    // which a guard pauses at a waypoint and walks on, and one look before and one after would see her stand there
    // all along. One who walks across the origin, as the college's paths do, walked there from the last frame.
    void watch_walkers() {
        constexpr float at_origin = 0.05f;  // m
        constexpr float walked = 0.25f;     // m in a frame, more than a run
        std::erase_if(walkers_, [](const walker& each) { return !each.npc; });
        for_each_live<cs_npc>([&](const cs_npc& npc) {
            const vec3 at = npc.self().position();
            if (!std::isfinite(length(at)) || at.y < lowest_ground)
                note(fmt::format("{} is out of the world at {}", npc.self().path(), to_json(at).dump()));
            auto seen = std::ranges::find(walkers_, &npc, [](const walker& each) { return each.npc.get(); });
            const bool came = seen == walkers_.end() || distance(seen->last, at) > walked;
            if (length(at) < at_origin && came)
                note(fmt::format("{} was put down at the origin, at {}", npc.self().path(), to_json(at).dump()));
            if (seen == walkers_.end()) {
                walkers_.push_back({ref<cs_npc>{const_cast<cs_npc*>(&npc)}, at, game_time(), at});
                return;
            }
            seen->last = at;
            // On her way: walking or turning at a waypoint, or a guard on her circuit or back to it after a fine.
            const bool walking =
                is_any(npc.sub_behavior, npc_sub_behavior::walk, npc_sub_behavior::rotate, npc_sub_behavior::patrol) ||
                (npc.sub_behavior == npc_sub_behavior::cooldown && cs_main::gui_state != "arrest");
            if (!walking || distance(at, seen->at) > getting_on) {
                seen->at = at;
                seen->since = game_time();
            } else if (game_time() - seen->since > stuck_for) {
                note(fmt::format("{} has been stuck at {} for {} s", npc.self().path(), to_json(at).dump(), stuck_for));
            }
        });
    }

    static inline soak* watched = nullptr;  // the soak that is running

private:
    // An open order on a cafe table counts down every second, so that it ends, served or failed, in its time.
    void watch_orders() {
        std::erase_if(orders_, [](const order& each) { return !each.screen; });
        for_each_live<cs_screen>([&](const cs_screen& screen) {
            const auto seen = std::ranges::find(orders_, &screen, [](const order& each) { return each.screen.get(); });
            const bool open = screen.order_id != "0";
            if (seen == orders_.end())
                return orders_.push_back(
                    {ref<cs_screen>{const_cast<cs_screen*>(&screen)}, open, screen.counter, game_time()});
            // Closed at the end of its countdown, it lapsed; before, it was served.
            if (seen->open && !open) ++(seen->counter <= 1 ? orders_lapsed_ : orders_served_);
            // A new order may start at the very count at which the last one ended.
            if (!open || !seen->open || screen.counter != seen->counter) {
                *seen = {seen->screen, open, screen.counter, game_time()};
            } else if (game_time() - seen->since > counting_late) {
                note(fmt::format("the order {} on {} has stood at {} s for {} s", screen.order_id, screen.self().path(),
                                 screen.counter, counting_late));
            }
        });
    }

    // Every guest leaves in her time, whether her order was served or lapsed, or never placed. A talk holds her, and
    // its time does not count.
    void watch_guests() {
        std::erase_if(guests_, [&](const guest& each) {
            if (!each.npc) longest_guest_ = std::max(longest_guest_, each.stayed);
            return !each.npc;
        });
        for_each_live<cs_npc>([&](const cs_npc& npc) {
            if (npc.behavior != npc_behavior::customer) return;
            auto seen = std::ranges::find(guests_, &npc, [](const guest& each) { return each.npc.get(); });
            if (seen == guests_.end()) {
                guests_.push_back({ref<cs_npc>{const_cast<cs_npc*>(&npc)}, game_time(), 0});
                return;
            }
            if (npc.sub_behavior != npc_sub_behavior::npctalk) seen->stayed += game_time() - seen->seen;
            seen->seen = game_time();
            if (seen->stayed > longest_stay) {
                note(fmt::format("{}, a guest at table {}, has not left in {} s ({}, {})", npc.self().path(),
                                 npc.npc_wp_id, longest_stay, to_json(npc.sub_behavior).dump(),
                                 to_json(npc.sit_state).dump()));
            }
        });
    }

    // The waitress reaches the table that she was sent to, and her place again after. While the soak's own walk has
    // cut gaps out of the floor, her spot may lie in one: that time does not count.
    void watch_waitress() {
        const cs_npc* waitress = nullptr;
        for_each_live<cs_npc>([&](const cs_npc& npc) {
            if (npc.behavior == npc_behavior::waitress && npc.self().active()) waitress = &npc;
        });
        const bool on_her_way =
            waitress && is_any(waitress->sub_behavior, npc_sub_behavior::serve, npc_sub_behavior::returning);
        if (!on_her_way) return errand_.reset();
        if (!errand_ || errand_->way != waitress->sub_behavior) errand_ = errand{waitress->sub_behavior, game_time()};
        if (!walk_cuts_gaps()) errand_->taken += game_time() - errand_->seen;
        errand_->seen = game_time();
        longest_errand_ = std::max(longest_errand_, errand_->taken);
        if (errand_->taken > longest_errand) {
            const std::string way = waitress->sub_behavior == npc_sub_behavior::serve
                                        ? "to " + std::string{waitress->serve_bench.parent().name()}
                                        : std::string{"back"};
            note(fmt::format("{} has been on her way {} for {} s, at {}", waitress->self().path(), way, longest_errand,
                             to_json(waitress->self().position()).dump()));
        }
    }

    // A day's work at the cafe goes on, one guest after another, until the fifth has left her table.
    void watch_job() {
        const auto cafe = find_component<cs_cafe>();
        if (!cafe_ledger::job_running() || !cafe) {
            // Ended by the fifth guest, or else stopped: by the phone, or by leaving the level.
            if (job_) {
                const bool finished = cafe_ledger::cafe_orders >= cs_cafe::guests_per_job;
                ++(finished ? jobs_finished_ : jobs_stopped_);
                job_ends_ += fmt::format("{}{} after {:.0f} s with {} of {} gone", job_ends_.empty() ? "" : "; ",
                                         finished ? "ended" : "stopped", game_time() - job_->began,
                                         cafe_ledger::cafe_orders, cs_cafe::guests_per_job);
            }
            return job_.reset();
        }
        const std::array tally{cafe->npc_count, cafe_ledger::npc_active, cafe_ledger::cafe_orders};
        if (!job_) {
            job_ = job{tally, game_time(), game_time()};
            ++jobs_;
        }
        if (tally != job_->tally) {
            job_->tally = tally;
            job_->since = game_time();
        } else if (game_time() - job_->since > longest_lull) {
            note(fmt::format("the cafe job has gone {} s with no guest coming or going, {} of {} gone", longest_lull,
                             cafe_ledger::cafe_orders, cs_cafe::guests_per_job));
        }
    }

    // A failure thrown inside a frame would be taken for a refused move: the first is told at the end of the move.
    void note(std::string fault) {
        if (!fault_) fault_ = std::move(fault);
    }

    [[noreturn]] void fail(std::string_view fault) const {
        std::string moves;
        for (const std::string& move : history_) moves += "\n    " + move;
        throw data_error(fmt::format("{} (frame {}, {}, \"{}\") after:{}", fault, frame_count(), current_level(),
                                     cs_main::gui_state, moves));
    }

    // A covered button or a blocked way is no fault of the game's.
    bool attempt(const std::string& name, std::string_view said, arguments line) try {
        history_.push_back(fmt::format("{} {}  # in \"{}\"", name, said, cs_main::gui_state));
        if (history_.size() > moves_reported) history_.pop_front();
        run_command(name, line);
        return true;
    } catch (const data_error&) {  // a refused move is expected, as said above
        return false;
    }

    bool attempt(const std::string& name, std::string_view text) { return attempt(name, text, arguments{text}); }
    bool attempt(const std::string& name, object target) { return attempt(name, target.path(), arguments{target}); }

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

    // A point whose kind belongs to an activity that has yet to be entered.
    static bool untried(const cs_action& point) {
        return point.self().active() && std::ranges::any_of(activities(), [&](const activity& each) {
                   return !was_entered(each.name) &&
                          std::ranges::find(each.uses, point.action, &activity::use::kind) != each.uses.end();
               });
    }

    // Of the kinds of point that she has yet to try, one at random, and then one point of it: a kind with many
    // points, as the doors, would otherwise crowd out one that has a single point.
    object untried_point() {
        std::vector<std::string_view> kinds;
        for_each_live<cs_action>([&](const cs_action& point) {
            if (untried(point) && std::ranges::find(kinds, point.action) == kinds.end()) kinds.push_back(point.action);
        });
        if (kinds.empty()) return {};
        const std::string_view kind = pick(kinds);
        return any<cs_action>([&](object each) {
            const auto point = each.get<cs_action>();
            return point->action == kind && untried(*point);
        });
    }

    void go_and_use() {
        const bool seat = dice_.whole(0, 4) == 0;
        // Half the time she goes to what she has yet to try, as a curious player does: chosen by chance alone, a point
        // far off, as the trophy case across the college's hall, was hardly ever reached in an hour.
        const bool curious = !seat && dice_.whole(0, 2) == 0;
        object target = seat      ? any<box_collider>([](object each) { return each.tag() == "tag_bench"; })
                        : curious ? untried_point()
                                  : object{};
        if (!seat && !target) target = any<cs_action>([](object) { return true; });
        if (!target || cs_main::gui_state != "none" || cs_body::sit_state != posture::free) return;
        walked(attempt("walk", target));
        attempt("key", seat ? "space" : "e");
    }

    // Seated, a player taps the bubbles that she sees over her seat: a random click hardly ever meets one, and the
    // activities that only a bubble offers, as the piano's practice, would never be entered.
    bool tap_a_bubble() {
        const auto view = camera::main();
        if (!view || cs_body::sit_state == posture::free) return false;
        std::vector<vec2> shown;
        for_each_live<cs_trigger_menu>([&](const cs_trigger_menu& menu) {
            if (!menu.self().active()) return;
            const vec3 at = view->world_to_viewport(menu.self().position());
            constexpr float margin = 0.02f;  // of the screen, as one half off its edge is no fair tap
            if (at.z > 0 && at.x > margin && at.x < 1 - margin && at.y > margin && at.y < 1 - margin)
                shown.push_back(vec2{at});
        });
        if (shown.empty()) return false;
        const vec2 at = pick(shown);
        attempt("click", fmt::format("[{:.3f}, {:.3f}]", at.x, at.y));
        return true;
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
        // At work she says no to every question, as one would stop the job or quit the game. Staying here, she does not
        // quit: a new game would begin elsewhere, on its first morning, and with a home of its own.
        const bool at_work = working_ && cafe_ledger::job_running();
        // The box may stand over another screen, as over the phone.
        if (cs_hud::gui_req.active() && (at_work || (here_ && cs_main::req_action == "quitreq")))
            attempt("click", "gui_req_cancel");
        // Nor does she take the map away from work: leaving the level ends the job.
        if (at_work && cs_main::gui_state == "map") {
            attempt("key", "escape");
            return;
        }
        // At work in the cafe she now and then cooks and brings a guest's order, at times the wrong dish, as random
        // keys would hardly ever do: from the street, as a screen left open (a shop, the bag) holds her where she
        // stands, and every walk of the errand would stop short there.
        if (cafe_ledger::job_running() && cs_main::gui_state == "none" && dice_.whole(0, 20) == 0) {
            if (attempt("serve_order", dice_.whole(0, 4) == 0 ? "wrong" : "")) ++orders_brought_;
            return;
        }
        const int roll = dice_.whole(0, 100);
        if (roll < 25) {
            attempt("key", pick(tapped_keys));
        } else if (roll < 45) {
            if (const object button = any<ui_button>([](object) { return true; })) attempt("click", button);
        } else if (roll < 55) {
            // Into the world: a seat's bubble where one shows, or else a pet tapped, a shot of the water gun, or
            // nothing at all.
            if (!tap_a_bubble())
                attempt("click",
                        fmt::format("[{:.2f}, {:.2f}]", dice_.fraction(0.1f, 0.9f), dice_.fraction(0.1f, 0.9f)));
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

    // Where every walk is refused, on and on, she cannot get out: random keys would keep her there for the rest of the
    // soak, and a player would have to quit.
    void walked(bool got_there) {
        if (got_there) return refused_.reset();
        if (!refused_ || refused_->level != current_level())
            refused_ = refusals{std::string{current_level()}, game_time()};
        ++refused_->count;
        if (refused_->count >= refusals_in_a_row && game_time() - refused_->since > trapped_for) {
            fail(fmt::format("the player is trapped at {}: every walk for {} s was refused, {} in a row",
                             to_json(cs_main::obj_player.position()).dump(), trapped_for, refused_->count));
        }
    }

    void check_world() {
        // A new game begins on its first day again.
        nights_ += std::max(cs_main::player.daycount - std::exchange(day_, cs_main::player.daycount), 0);
        if (const auto warnings = logged_warnings(); !warnings.empty()) fail(warnings.front());
        if (fault_) fail(*fault_);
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

    // No squirrel, bat, koi or pet is lost out of the world.
    void check_animals() {
        const auto check = [&](const component& animal) {
            const vec3 at = animal.self().position();
            if (!animal.self().active()) return;
            if (!std::isfinite(length(at)) || at.y < lowest_ground)
                fail(fmt::format("{} is out of the world at {}", animal.self().path(), to_json(at).dump()));
        };
        for_each_live<cs_sq>(check);
        for_each_live<cs_koi>(check);
        for_each_live<cs_sq_simple>(check);
        for_each_live<cs_bat_simple>(check);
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

    struct order {
        ref<cs_screen> screen;
        bool open;    // when last seen
        int counter;  // s, when last seen counting or closed
        float since;  // s of game time
    };

    struct guest {
        ref<cs_npc> npc;
        float seen;    // s of game time, when last seen
        float stayed;  // s, outside talks
    };

    struct errand {
        npc_sub_behavior way;  // to a table, or back
        float seen;            // s of game time, when last seen
        float taken = 0;       // s on the way, while the floor was whole
    };

    struct job {
        std::array<int, 3> tally;  // guests of the job made, in the room, and gone
        float since;               // s of game time, since the tally last changed
        float began;               // s of game time
    };

    struct walker {
        ref<cs_npc> npc;
        vec3 at;      // where she was when last seen getting on, or not walking
        float since;  // s of game time
        vec3 last;    // where she was in the last frame
    };

    // Walks refused one after another, in a level.
    struct refusals {
        std::string level;
        float since;  // s of game time
        int count = 0;
    };

    struct chase {
        ref<cs_npc> guard;
        float since;  // s of game time
        int money;    // before any fine
        bool arrested = false;
    };

    bool here_, working_;
    std::vector<walker> walkers_;
    std::vector<order> orders_;
    std::vector<guest> guests_;
    std::optional<errand> errand_;  // of the waitress, on her way
    std::optional<job> job_;
    std::optional<std::string> fault_;  // the first seen in a frame, told at the end of the move
    int orders_served_ = 0, orders_lapsed_ = 0;
    float longest_guest_ = 0, longest_errand_ = 0;  // s
    int jobs_ = 0, jobs_finished_ = 0, jobs_stopped_ = 0, orders_brought_ = 0;
    std::string job_ends_;  // how each ended
    std::optional<chase> chase_;
    std::optional<refusals> refused_;
    int chases_ = 0, arrests_ = 0, given_up_ = 0;
    int day_ = 0, nights_ = 0, new_games_ = 0;
    random_stream dice_{static_cast<uint64_t>(random_int(0, INT32_MAX))};
    std::deque<std::string> history_;
};

// A failure thrown inside a frame would be taken for a refused move, so the watches only note it.
const loop_hook watching{phase::effects, [] {
                             if (!soak::watched) return;
                             soak::watched->watch_tea_room();
                             soak::watched->watch_walkers();
                         }};

const command soaking{"soak", [](arguments& line) {
                          const int minutes = line.number();
                          const bool here = line.take("here");
                          soak{here, line.take("working")}.run(minutes);
                      }};

}  // namespace
}  // namespace talvik::play
