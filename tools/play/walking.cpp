// Commands that bring the player to an object.
#include <ranges>

#include "avatar/character/cs_walk.h"
#include "avatar/character/seat_plans.h"
#include "avatar/character/seats.h"
#include "avatar/cs_body.h"
#include "avatar/cs_camera.h"
#include "hud/cs_hud.h"
#include "hud/cs_message.h"
#include "platform/core/log.h"
#include "platform/core/text.h"
#include "platform/input/input.h"
#include "platform/navigation/nav_obstacle.h"
#include "platform/navigation/nav_surface.h"
#include "platform/physics/collider.h"
#include "platform/physics/queries.h"
#include "platform/ui/rect.h"
#include "play/script.h"
#include "state/activity.h"
#include "state/cs_main.h"
#include "world/cs_action.h"
#include "world/use_front.h"

namespace talvik::play {
namespace {

constexpr float arrived = 0.3f;      // m
constexpr float corner_cut = 0.35f;  // m from a corner at which she heads for the next
constexpr float worth_running = 5;   // m
constexpr int patience = 120;        // frames without getting anywhere

// Holds the movement keys that come nearest to a direction; on a touch screen, a finger on the on-screen stick
// where those keys would push it.
class movement_keys {
public:
    ~movement_keys() { release(); }

    // `on_the_spot` turns her where she stands, where the way of steering allows it.
    void head(vec3 direction, bool run, bool on_the_spot = false) {
        constexpr float octant = 0.383f;  // the sine of 22.5 degrees
        const bool turning = cs_main::sett.scheme == 0;
        const object reference = turning ? cs_main::obj_player : cs_main::camera_rig()->self();
        const vec3 way = angle_axis(-reference.euler().y, world_up) * normalized(flattened(direction));
        const float aside = turning ? 0.15f : octant;
        const bool ahead = way.z > (turning ? 0.85f : octant) && !(turning && on_the_spot);
        const bool back = !turning && way.z < -octant;
        const bool right = way.x > aside || (turning && way.z < 0 && way.x >= 0);
        const bool left = way.x < -aside || (turning && way.z < 0 && way.x < 0);
        if (input::touch_mode()) return steer({static_cast<float>(right) - left, static_cast<float>(ahead) - back});
        hold("w", ahead);
        hold("s", back);
        hold("d", right);
        hold("a", left);
        hold("left shift", run);
    }

    void release() {
        while (!held_.empty()) hold(*held_.begin(), false);
        steer({});
    }

private:
    void hold(std::string name, bool down) {
        if (down ? held_.insert(name).second : held_.erase(name) > 0) input::post(input::key_event{name, down});
    }

    // Touches the stick that way, slides there while the way changes, and lifts for none.
    void steer(vec2 way) {
        constexpr int finger = 0;
        constexpr float out_to = 0.4f;  // of the stick's width from its middle: past the knob's reach, so a full push
        if (way == vec2{}) {
            if (finger_) input::post(input::button_event{finger, *finger_, false});
            finger_.reset();
            return;
        }
        const object stick = find_object("stick");
        if (!stick) throw data_error("there is no on-screen stick");
        const ui_box box = screen_box(stick);
        const vec2 place = box.center() + normalized(way) * box.size().x * out_to;
        if (!finger_) input::post(input::button_event{finger, place, true});
        if (finger_ && *finger_ != place) input::post(input::motion_event{finger, place, place - *finger_});
        finger_ = place;
    }

    std::set<std::string> held_;
    std::optional<vec2> finger_;
};

ref<cs_body> player() {
    if (!cs_main::body()) throw data_error("there is no player");
    return cs_main::body();
}

vec3 offset_to(vec3 point) {
    return flattened(point - cs_main::obj_player.position());
}

// Offered only by the part of its front that she is turned to, a thing counts once that has held a moment: where she
// first comes within it, a step's slide or a passer-by takes the button away again.
bool within_reach(object target) {
    constexpr int held_for = 30;  // frames
    static int by_front = 0;
    const bool seat = target.tag() == "tag_bench";
    const bool offered = !seat && cs_body::action_trigger.is_within(target);
    by_front = offered && player()->offered_by_front ? by_front + 1 : 0;
    if (offered && (!player()->offered_by_front || by_front > held_for)) return true;
    return (seat || !target.get<cs_action>()) && player()->f_check_bench(false) == target;
}

vec3 next_waypoint(vec3 goal) {
    if (cs_body::sit_state != posture::free) return goal;  // the mesh knows nothing of swimming
    for (const vec3 corner : find_path(cs_main::obj_player.position(), goal)) {
        if (length(offset_to(corner)) > corner_cut) return corner;
    }
    return goal;
}

// A door in the way is opened, as anybody would.
bool open_door_ahead() {
    const object door = cs_body::action_trigger.parent();
    if (door.name() != "obj_door") return false;
    input::post(input::key_event{"e", true});
    advance(2);
    input::post(input::key_event{"e", false});
    advance(patience / 3);
    return true;
}

// The mesh allows gaps that are too narrow for the player. Once she has stuck in one, it is cut out for this walk.
class known_gaps {
public:
    known_gaps() = default;
    known_gaps(const known_gaps&) = delete;
    known_gaps& operator=(const known_gaps&) = delete;
    ~known_gaps() {
        holder_.destroy();
        cut -= own_;
    }

    void add(vec3 place) {
        const object gap = object::create("narrow_gap", holder_);
        gap.set_position(place);
        gap.add<nav_obstacle>()->carve = true;
        ++own_;
        ++cut;
    }

    static inline int cut = 0;  // of every walk under way

private:
    object holder_ = object::create("known_gaps");
    int own_ = 0;
};

// Whether she uses it by coming up against it, so that only its being offered tells that she is there: a thing that
// offers nothing, as an animal in its pen does, is walked to as near as she gets, like a point inside something.
bool used_by_touch(object target) {
    const bool seat = target.tag() == "tag_bench" || kind_of(target) != seat_kind::unknown;
    return target.get<collider>() && (seat || target.get_in_children<cs_action>());
}

// Until the thing is offered, or, for a goal beside it, until she is there; with `all_the_way`, until she is there.
void walk_to(object target, vec3 goal, bool all_the_way = false) {
    movement_keys keys;
    known_gaps gaps;
    vec3 last_place = player()->self().position();
    int attempts = 0, run_until = 0;
    int offered_at = -2 * patience;  // the last frame in which a part of its front offered it
    // One who walks on is followed where she goes, as a player keeps after her.
    const bool follows = !all_the_way && goal == target.position() && target.get<cs_walk>();
    for (int frame = 1; all_the_way || !within_reach(target); ++frame) {
        if (follows) goal = target.position();
        if (cs_body::action_trigger.is_within(target)) offered_at = frame;
        const float left = length(offset_to(goal));
        if (left < (all_the_way ? arrived / 2 : arrived) &&
            (all_the_way || !target.get<collider>() || goal != target.position()))
            break;
        const vec3 way = offset_to(next_waypoint(goal));
        keys.head(way, frame < run_until || (left > worth_running && length(way) > 2));
        advance();
        if (frame % patience != 0) continue;

        const vec3 place = cs_main::obj_player.position();
        if (distance(place, std::exchange(last_place, place)) > arrived && frame < 100 * patience) continue;
        if (left < 1.5f && !used_by_touch(target)) break;  // it is inside something, or behind a fence
        // As near as she gets, where a part of its front offered it while she stood: not where it once did on the
        // way, as one who walks off is offered in passing.
        if (frame - offered_at <= patience) break;
        if (!open_door_ahead()) run_until = frame + patience / 4;  // a run gets over a kerb
        if (++attempts % 3 == 0) gaps.add(place + normalized(way) * 0.5f);
        if (attempts <= 9) continue;
        throw data_error(fmt::format("stuck at {}, {:.1f} m from {}", to_json(place).dump(), left, target.path()));
    }
    keys.release();
    // One who walks on is spoken to the moment she is caught up with, as a player presses at once: a pause behind
    // her lets her walk out of reach again, among the others about her.
    if (follows && within_reach(target)) return;
    advance(patience / 6);
}

// The middle of its volume: a point at a wall reaches out from it into the room.
vec3 middle_of(object target) {
    const auto volume = target.get<collider>();
    return volume ? volume->world_bounds().center() : target.position();
}

void turn_to(object target) {
    movement_keys keys;
    for (int frame = 0; frame < patience / 8; ++frame, advance()) keys.head(offset_to(target.position()), false);
}

// Until she faces it squarely, turning where she stands as a player does; a short while at most. Steered by
// direction, each push carries her a step on while it turns her, so, as a player does, she stops once the thing is
// offered: pushing on would walk her along its front and round its corner.
void face(vec3 place, object target = {}) {
    constexpr float square = 10;  // degrees
    constexpr int settling = 10;  // frames
    movement_keys keys;
    for (int frame = 0; frame < patience / 2; ++frame, advance()) {
        const vec3 way = offset_to(place);
        const float off = delta_angle(cs_main::obj_player.euler().y, degrees(std::atan2(way.x, way.z)));
        if (std::abs(off) < square) return;
        if (target && cs_main::sett.scheme != 0 && within_reach(target)) {
            // She slides on a little once the keys are let go: it must still be offered where she comes to rest.
            keys.release();
            advance(settling);
            if (within_reach(target)) return;
        }
        keys.head(way, false, true);
    }
}

bool has_room(vec3 feet) {
    return overlap_sphere(feet + world_up * 0.49f, 0.42f, {player_mask, false}).empty();
}

// Floor that can be walked to, from which she would touch the thing's volume: the fewer other points she would
// touch there, the sooner.
std::vector<vec3> places_beside(object target) {
    constexpr float knees = 0.5f, reach = 0.45f;  // m; where the body feels for points
    const vec3 start = cs_main::obj_player.position(), middle = middle_of(target);
    std::vector<std::pair<int, vec3>> found;
    for (const float radius : {0.6f, 0.9f, 1.2f, 1.5f}) {
        for (int turn = 0; turn < 360; turn += 30) {
            const vec3 above = vec3{middle.x, target.position().y + 0.3f, middle.z} +
                               angle_axis(static_cast<float>(turn), world_up) * vec3{0, 0, radius};
            const auto floor = raycast(above, -world_up, 3, {player_mask, false});
            if (!floor || !has_room(floor->point)) continue;
            const std::vector<object> near = overlap_sphere(floor->point + world_up * knees, reach);
            if (!contains(near, target)) continue;
            const std::vector<vec3> way = find_path(start, floor->point);
            if (way.empty() || distance(way.back(), floor->point) > arrived) continue;
            const auto other_point = [&](object thing) { return thing != target && thing.get<cs_action>(); };
            found.emplace_back(static_cast<int>(std::ranges::count_if(near, other_point)), floor->point);
        }
    }
    std::ranges::stable_sort(found, {}, &std::pair<int, vec3>::first);
    std::vector<vec3> places;
    for (const auto& [others, place] : found) places.push_back(place);
    return places;
}

// Where a player stands to use a thing, and a place in it that she turns to: before the middle of the front of a
// counter, a cooker or a board, or at a seat's way in. None for what has no front, as a date spot or a bed.
struct approach {
    vec3 feet, faced;
};

std::optional<approach> way_in(object target) {
    // A table is a seat too, whose way in is on the side where the player sits.
    if (const seat_plan* plan = plan_for(target)) {
        if (plan->kind == seat_kind::bed) return std::nullopt;
        const vec3 place = plan->place_on(target, 0);
        return approach{place + target.rotation() * plan->exit, place};
    }
    // One sits on the floor at a low table, where its spot says.
    if (const object spot = target.child("trigger_spot")) return approach{spot.position(), target.position()};
    const std::optional<use_front> front = target.get<cs_action>() ? front_of(target) : std::nullopt;
    if (!front) return std::nullopt;
    return approach{front->stand(0), front->middle - front->out};
}

// All the way there, or to where something stops her: whether she got there is for the caller to see.
void walk_as_far_as_she_can(object target, vec3 goal) {
    try {
        walk_to(target, goal, true);
    } catch (const data_error& stopped) {
        log_info("{}: {}", target.path(), stopped.what());
    }
}

// As a player would: to the front, then facing the thing. Whatever was offered on the way does not count.
void walk_up_front(object target, const approach& way) {
    // From a little way out, so that her last steps bring her up to it facing it: steered by direction, a turn
    // where she stands carries her a step along the front.
    constexpr float run_up = 0.6f;  // m
    const vec3 out = flattened(way.feet - way.faced);
    // Where something stands there, she comes up from where it stops her.
    if (length(out) > 0) walk_as_far_as_she_can(target, way.feet + normalized(out) * run_up);
    // Where a chair or a neighbour leaves her a hand's breadth short, she is used from there, as a player would:
    // whether it is offered there is for the caller to see.
    walk_as_far_as_she_can(target, way.feet);
    face(way.faced, target);
    advance(patience / 6);
}

// Her last steps can carry her past the thing, or leave her facing along it: then she turns to it again.
void walk_up_to(object target) {
    constexpr int most_approaches = 4;
    // Where the way to a thing's point ends beside or behind it, as at a map board whose point is set back behind the
    // board, she comes round to its front, as a player does: a thing is not used from its side.
    const std::optional<approach> front = target.tag() == "tag_action" ? way_in(target) : std::nullopt;
    try {
        walk_to(target, target.position());
    } catch (const data_error&) {
        // The way to the thing itself may end on the far side of its wall.
        if (!front) walk_to(target, middle_of(target));
    }
    if (front && !within_reach(target)) walk_up_front(target, *front);
    for (int approach = 1; approach < most_approaches && used_by_touch(target) && !within_reach(target); ++approach) {
        turn_to(target);
        walk_to(target, target.position());
    }
    if (!used_by_touch(target)) return;
    // Something else in front of it may be offered first, as a bed under a window is: then she tries its sides.
    constexpr int most_sides = 6;
    const std::vector<vec3> sides = places_beside(target);
    for (const vec3 beside : sides | std::views::take(most_sides)) {
        if (within_reach(target)) return;
        walk_to(target, beside);
        turn_to(target);
    }
}

// Tries ever wider rings round the object, its front first, for a place from which it can be used.
void place(arguments& line) {
    const object target = line.target(), body = player()->self();
    const auto stand_at = [&](vec3 feet) {
        const vec3 way = flattened(target.position() - feet);
        body.set_pose(feet, look_rotation(length(way) > 0.01f ? way : flattened(target.forward())));
        cs_main::camera_rig()->f_cam_start();
        advance(3);
    };
    if (!target.get_in_children<collider>()) return stand_at(target.position());

    std::optional<vec3> first_free;
    for (const float radius : {0.7f, 0.45f, 1.0f, 1.3f, 1.7f}) {
        for (const float turn : {0, 45, -45, 90, -90, 135, -135, 180}) {
            const vec3 above =
                target.position() + angle_axis(target.euler().y + turn, world_up) * vec3{0, 0.3f, radius};
            const auto floor = raycast(above, -world_up, 3, {player_mask, false});
            if (!floor || !has_room(floor->point)) continue;
            stand_at(floor->point);
            if (within_reach(target)) return;
            first_free = first_free.value_or(floor->point);
        }
    }
    if (!first_free) throw data_error(fmt::format("there is no room round {}", target.path()));
    stand_at(*first_free);
}

// What stands still and is used on foot: ladders are reached from the water, and what moves has its own scenario.
void collect_fixtures(object thing, std::vector<object>& found) {
    if (!thing.active() || thing.get<rigid_body>()) return;
    const auto point = thing.get<cs_action>();
    if (point && point->action == "swimup") return;
    const auto volume = thing.get<collider>();
    if (volume && volume->live() && is_any(thing.tag(), "tag_bench", "tag_action", "tag_action360"))
        found.push_back(thing);
    if (thing.tag() == "tag_bench") return;
    for (const object child : thing.children_view()) collect_fixtures(child, found);
}

// A player on a touch screen taps the seat button, which must show and be free to tap; with keys, Space.
void press_sit() {
    if (input::touch_mode()) return run_command("click", arguments{"gui_sit_btn"});
    run_command("key", arguments{"space"});
}

void sit_and_rise() {
    press_sit();
    if (!advance_until([] { return cs_body::sit_state != posture::free; }, patience)) throw data_error("cannot sit");
    advance(2 * patience);
    // A seat that opens a screen, as the salon's chair does, is left as a player leaves it: the screen first.
    if (cs_main::gui_state != "none") {
        run_command("key", arguments{"escape"});
        advance(patience / 2);
    }
    press_sit();
    if (!advance_until([] { return cs_body::sit_state == posture::free; }, 5 * patience))
        throw data_error("cannot rise");
    advance(patience / 2);
}

// What the player is offered shows as the use button.
void expect_use_button() {
    const object button = find_object("gui_ml");
    if (!button || !button.active()) throw data_error("is offered, but the use button does not show");
}

void visit(object fixture) {
    // A seat that somebody has, such as a guest's chair at a cafe table, is left to her, also when she sits down
    // there while the player comes up to it.
    const auto taken = [&] {
        return plan_for(fixture) && fixture.tag() != "tag_bench" && !player()->f_check_occupied(fixture);
    };
    if (taken()) return;
    const std::optional<approach> front = way_in(fixture);
    if (front) {
        walk_up_front(fixture, *front);
        if (taken()) return;
        if (!within_reach(fixture)) {
            const float short_of = length(offset_to(front->feet));
            throw data_error(
                fmt::format("is not offered before its front, {:.1f} m from where one stands to use it", short_of));
        }
    } else {
        walk_up_to(fixture);
        if (!within_reach(fixture)) throw data_error("is not offered");
    }
    if (fixture.tag() != "tag_bench") expect_use_button();
    // Only the companion lies on a bed, and some seats have a sitter.
    if (fixture.tag() != "tag_bench" || fixture.name() == "trigger_bed" || !player()->f_check_occupied(fixture)) return;
    sit_and_rise();
    // The seat's own points are felt only from the front, where she now stands.
    constexpr float turning_room = 1.4f;  // m
    for (const object child : fixture.children_view()) {
        if (!child.active() || !child.get<cs_action>()) continue;
        // By touch she walks up to each as a player does with the stick, from where she rose.
        if (input::touch_mode()) {
            walk_up_to(child);
            if (!within_reach(child)) throw data_error(fmt::format("does not offer {} by touch", child.name()));
            expect_use_button();
            continue;
        }
        // Risen, she stands at the seat's way in with her back to it: turning round on the keys carries her a step
        // on, past the point, so she first steps out to where that turn brings her up to it.
        const vec3 out = flattened(cs_main::obj_player.position() - child.position());
        // A wall behind the way in leaves less room: she turns from where it stops her.
        if (length(out) < turning_room)
            walk_as_far_as_she_can(child, child.position() + normalized(out) * turning_room);
        movement_keys keys;
        for (int frame = 0; !within_reach(child) && frame <= 2 * patience; ++frame, advance())
            keys.head(offset_to(child.position()), false);
        keys.release();
        if (within_reach(child)) continue;
        // Where her own seat stands between her and its point, she goes round it as a player would.
        try {
            walk_to(child, child.position());
        } catch (const data_error&) {
            throw data_error("does not offer its point");
        }
    }
}

// Always on to the nearest, as the crow flies.
void visit_all(arguments&) {
    std::vector<object> left;
    for (const object root : root_objects()) collect_fixtures(root, left);
    if (left.empty()) throw data_error("there is nothing to visit");
    fmt::print("{{\"visits\": {}}}\n", left.size());
    while (!left.empty()) {
        const object next =
            *std::ranges::min_element(left, {}, [](object thing) { return length(offset_to(thing.position())); });
        std::erase(left, next);
        try {
            visit(next);
        } catch (const data_error& fault) {
            log_warning("{} at {}: {}", next.path(), to_json(next.position()).dump(), fault.what());
        }
    }
}

// The sweep: every thing with a front, walked up to before its middle and each end, squarely and turned aside; and
// every seat at its way in. Each must be offered there, and E must open what its point is for.
namespace sweep {

constexpr float turned_aside = 30;  // degrees from square, either way
constexpr float narrowest = 0.3f;   // m of face; a thing narrower is walked up to at its middle alone
constexpr int opening = 120;        // frames that E may take to open its screen
constexpr int offered_within = 45;  // frames, past the hold that `within_reach` asks of a front
constexpr float close_before = use_reach::body_radius + use_reach::radius;  // m out from a front, as the scan's
constexpr float run_up = 0.6f;     // m out from where she stops, for her last steps
constexpr float step_back = 0.2f;  // m farther out than against the thing

// What came of each approach. Only faults fail the sweep: the companion or a passer-by may stand where she is faced
// more squarely than the thing, which the scan rightly prefers, and so may the next thing, turned aside toward it; a
// use may be refused by the game's own rule, with a line that says why; and something may stop her where she cannot
// reach the thing at all, as a chair holds her off a table.
struct tally {
    int things = 0, approaches = 0, failed = 0, refused = 0, people = 0, next_thing = 0, unreached = 0;
};

enum class came_of { used, refused, person, next_thing, unreached, fault };

// Points of people, and what is picked up or ridden, have no front to walk up to; tables are sat at, as seats are,
// and a seat's own points are felt from where she rises.
bool is_fixed_thing(object point) {
    const auto own = point.get<cs_action>();
    if (!own || !is_any(point.tag(), "tag_action", "tag_action360") || point.name() == "obj_h_dummy") return false;
    if (point.parent().tag() == "tag_bench") return false;
    return !is_any(own->action, "npc", "npcgirl", "chara", "obtain", "swimup", "wslide", "none", "sit", "table",
                   "lunch", "serve", "cafe", "date", "simkiss", "final", "pillow");
}

const activity* owner_of(std::string_view kind) {
    for (const activity& each : activities())
        if (std::ranges::find(each.uses, kind, &activity::use::kind) != each.uses.end()) return &each;
    return nullptr;
}

// Whether that activity's screen or event game is open now, or its confirmation is put to the player.
bool is_open(const activity& each) {
    if (std::ranges::find(each.screens, cs_main::gui_state) != each.screens.end()) return true;
    if (each.event != event_game::none && each.event == cs_main::vr) return true;
    return cs_hud::gui_req.active() && std::ranges::find(each.confirmations, cs_main::req_action,
                                                         &activity::confirmation::key) != each.confirmations.end();
}

void press_use() {
    if (input::touch_mode()) return run_command("click", arguments{"gui_ml"});
    input::post(input::key_event{"e", true});
    advance(2);
    input::post(input::key_event{"e", false});
}

void close_what_opened() {
    const auto closed = [] { return cs_main::gui_state == "none" && !cs_hud::gui_req.active(); };
    if (closed()) return;
    run_command("key", arguments{"escape"});
    if (advance_until(closed, opening)) return;
    run_command("call", arguments{"cs_hud.f_close_all"});
    if (!advance_until(closed, opening)) throw data_error(fmt::format("cannot leave \"{}\"", cs_main::gui_state));
}

struct result {
    came_of kind = came_of::used;
    std::string said;
};

// What E did at the point offered.
result use(object point) {
    const auto own = point.get<cs_action>();
    const activity* owner = owner_of(own->action);
    if (!owner) return {came_of::fault, fmt::format("its kind \"{}\" belongs to no activity", own->action)};
    cs_message::message.clear();
    press_use();
    result came;
    if (!owner->screens.empty() || !owner->confirmations.empty() || owner->event != event_game::none) {
        if (!advance_until([&] { return is_open(*owner); }, opening)) {
            const auto instead = std::ranges::find_if(activities(), is_open);
            const bool refused = cs_main::gui_state == "message" && !cs_message::message.empty();
            came = {refused ? came_of::refused : came_of::fault,
                    fmt::format("E opened {} rather than {} (\"{}\", message \"{}\")",
                                instead != activities().end() ? instead->name : "nothing", owner->name,
                                cs_main::gui_state, cs_message::message)};
        }
    }
    close_what_opened();
    // The on-screen controls come back a moment after the screen goes.
    if (input::touch_mode() && !advance_until([] { return find_object("stick").active(); }, opening) &&
        came.kind != came_of::fault)
        came = {came_of::fault, "the on-screen stick did not come back"};
    return came;
}

// Turns her on the spot by so many degrees from square to the front, as a thumb or a tap of a key leaves her.
void turn_from_square(float yaw) {
    cs_main::obj_player.set_rotation(from_euler({0, yaw, 0}));
    advance(patience / 6);
}

bool offered(object target) {
    return advance_until([&] { return within_reach(target); }, offered_within);
}

// The companion, or a townsperson's head.
bool is_person(object point) {
    return point && (point.tag() == "tag_action_c" || point.name() == "obj_h_dummy");
}

// Whether her feet are where the thing's front could be reached: close before it, and no farther past an end than
// her reach.
bool within_front(const use_front& front) {
    const vec3 from = cs_main::obj_player.position() - front.origin;
    const float out = dot(from, front.out) - front.high.z, x = dot(from, front.along);
    return out <= close_before && std::max(front.low.x - x, x - front.high.x) <= use_reach::radius;
}

// How far past the nearer end of the front her feet are, in m: 0 or less within its width.
float past_end_of(const use_front& front) {
    const float x = dot(cs_main::obj_player.position() - front.origin, front.along);
    return std::max(front.low.x - x, x - front.high.x);
}

// Whether, turned aside, she is turned toward the side of the front where that other thing stands.
bool turned_toward(const use_front& front, object other) {
    if (!other || other.tag() != "tag_action") return false;
    const std::optional<use_front> its = front_of(other);
    const vec3 facing = cs_main::obj_player.forward();
    const vec3 to = (its ? its->middle : other.position()) - cs_main::obj_player.position();
    return (dot(facing, front.along) > 0) == (dot(to, front.along) > 0);
}

// Walked up before `aside` m along the front from its middle, squarely and turned either way.
std::vector<result> approach_front(object point, const use_front& front, float aside, float back) {
    constexpr float short_of_place = 0.25f;  // m
    std::vector<result> came;
    const vec3 feet = front.stand(aside) + front.out * back;
    // Her last steps bring her up to it squarely; turning on the keys there would carry her round a corner.
    walk_as_far_as_she_can(point, feet + front.out * run_up);
    walk_as_far_as_she_can(point, feet);
    advance(patience / 6);
    const float short_of = length(offset_to(feet));
    // In line with a corner, turned outward, she looks past the thing, which is not then meant.
    const bool at_corner = std::abs(aside) >= front.half_width;
    for (const float turn : {0.0f, -turned_aside, turned_aside}) {
        const float yaw = radians(front.facing_yaw() + turn);
        if (at_corner && turn != 0 && dot(vec3{std::sin(yaw), 0, std::cos(yaw)}, front.along) * aside > 0) continue;
        const auto said = [&](std::string_view what) {
            return fmt::format("{:+.2f} m along, {:.1f} m back, turned {:+.0f}, {:.2f} m from the place {}: {}", aside,
                               back, turn, short_of, to_json(feet).dump(), what);
        };
        if (short_of > short_of_place && !within_front(front)) {
            came.push_back({came_of::unreached, said(fmt::format("stopped out of reach at {}",
                                                                 to_json(cs_main::obj_player.position()).dump()))});
            continue;
        }
        turn_from_square(front.facing_yaw() + turn);
        if (!offered(point)) {
            const object instead = cs_body::action_trigger;
            // Stopped a hand past the end of its front, in line with its corner, she stands beside it, and what she
            // was offered on her way there keeps the button.
            const bool beside = at_corner && past_end_of(front) > 0;
            const came_of kind = is_person(instead) ? came_of::person
                                 : (turn != 0 || beside) && instead && (beside || turned_toward(front, instead))
                                     ? came_of::next_thing
                                     : came_of::fault;
            came.push_back(
                {kind, said(fmt::format("at {} not offered, but {}", to_json(cs_main::obj_player.position()).dump(),
                                        instead ? instead.path() : "nothing"))});
            continue;
        }
        const object button = find_object("gui_ml");
        if (!button || !button.active()) {
            came.push_back({came_of::fault, said("offered, but the use button does not show")});
            continue;
        }
        result used = use(point);
        if (used.kind != came_of::used) used.said = said(used.said);
        came.push_back(std::move(used));
    }
    return came;
}

bool is_seat_point(object point) {
    const auto own = point.get<cs_action>();
    return point.active() && own && own->action == "sit";
}

bool has_sit_point(object seat) {
    return std::ranges::any_of(seat.children_view(), is_seat_point);
}

// Tapped, the use button sits her down; then she rises as a player does.
result sit_by_hand() {
    const object offered = cs_body::action_trigger;
    press_use();
    if (!advance_until([] { return cs_body::sit_state != posture::free; }, opening)) {
        result came{is_person(cs_body::action_trigger) ? came_of::person : came_of::fault,
                    fmt::format("the use button offered {}{} and did not sit her down (\"{}\", message \"{}\")",
                                offered.parent().path(),
                                player()->f_check_occupied(offered.parent()) ? "" : ", which somebody has",
                                cs_main::gui_state, cs_message::message)};
        close_what_opened();
        return came;
    }
    advance(2 * patience);
    if (cs_main::gui_state != "none") close_what_opened();
    press_sit();
    if (!advance_until([] { return cs_body::sit_state == posture::free; }, 5 * patience))
        return {came_of::fault, "she cannot rise again"};
    advance(patience / 2);
    return {};
}

// Come at a seat aslant from before each corner of its front, walking at it as a thumb on the stick brings her, she
// stops the moment Space would sit her there, which may be short of its points' own volumes; there, as she stopped or
// turned to it, its use button must show and sit her.
std::vector<result> approach_seat_corners(object seat, const approach& way) {
    constexpr float start_out = 1.5f;  // m from the corner, aslant
    const auto volume = seat.get<box_collider>();
    const vec3 outward = flattened(way.feet - way.faced);
    // A desk's chair is come to from the aisle at its side: at its front is the desk.
    if (!volume || is_desk(seat) || !has_sit_point(seat) || length(outward) < 0.01f) return {};
    const vec3 out = normalized(outward), along = normalized(cross(world_up, out));
    float low = INFINITY, high = -INFINITY, front = -INFINITY;
    const bounds local = volume->local_bounds();
    for (int corner = 0; corner < 8; ++corner) {
        const vec3 at{corner & 1 ? local.high.x : local.low.x, corner & 2 ? local.high.y : local.low.y,
                      corner & 4 ? local.high.z : local.low.z};
        const vec3 from = vec3{seat.world_matrix() * vec4{at, 1}} - way.faced;
        low = std::min(low, dot(from, along));
        high = std::max(high, dot(from, along));
        front = std::max(front, dot(from, out));
    }
    std::vector<result> came;
    for (const float end : {low, high}) {
        const vec3 corner = way.faced + along * end + out * front;
        const vec3 start = corner + normalized(along * (end == low ? -1.0f : 1.0f) + out) * start_out;
        const auto said = [&](std::string_view what) {
            return fmt::format("come at its corner {} aslant from {}: {}", to_json(corner).dump(),
                               to_json(start).dump(), what);
        };
        // Her companion's word, as she asks for something on the way, is read and clicked away, as a player would.
        run_command("dismiss", arguments{""});
        walk_as_far_as_she_can(seat, start);
        try {
            walk_to(seat, seat.position());
        } catch (const data_error& stopped) {
            came.push_back({came_of::unreached, said(stopped.what())});
            continue;
        }
        // Somebody sits there, and Space, too, says so.
        if (player()->f_check_bench(false) == seat && !player()->f_check_occupied(seat)) {
            came.push_back({came_of::person, said("somebody has it")});
            continue;
        }
        if (player()->f_check_bench(false) != seat) {
            came.push_back({came_of::unreached, said(fmt::format("stopped out of Space's reach at {}",
                                                                 to_json(cs_main::obj_player.position()).dump()))});
            continue;
        }
        // Of seats side by side, as in a train, that of the point which she faces more squarely may be offered.
        const auto hand = [] { return is_seat_point(cs_body::action_trigger) && find_object("gui_ml").active(); };
        if (!advance_until(hand, offered_within)) {
            const vec3 to = offset_to(seat.position());
            turn_from_square(degrees(std::atan2(to.x, to.z)));
        }
        if (!advance_until(hand, offered_within)) {
            const object instead = cs_body::action_trigger;
            came.push_back(
                {is_person(instead) ? came_of::person : came_of::fault,
                 said(fmt::format("Space would sit her at {}, but the use button offers {}{}",
                                  to_json(cs_main::obj_player.position()).dump(), instead ? instead.path() : "nothing",
                                  is_seat_point(instead) ? ", and does not show" : ""))});
            continue;
        }
        run_command("dismiss", arguments{""});
        result sat = sit_by_hand();
        if (sat.kind != came_of::used) sat.said = said(sat.said);
        came.push_back(std::move(sat));
    }
    return came;
}

std::vector<result> approach_seat(object seat, const approach& way) {
    std::vector<result> came;
    walk_up_front(seat, way);
    const vec3 in = flattened(way.faced - way.feet);
    const float square = length(in) > 0.01f ? degrees(std::atan2(in.x, in.z)) : cs_main::obj_player.euler().y;
    for (const float turn : {0.0f, -turned_aside, turned_aside}) {
        turn_from_square(square + turn);
        if (offered(seat)) {
            came.push_back({});
            continue;
        }
        const object instead = cs_body::action_trigger;
        came.push_back({is_person(instead) ? came_of::person : came_of::fault,
                        fmt::format("at its way in, turned {:+.0f}: not offered, but {}", turn,
                                    instead ? instead.path() : "nothing")});
    }
    std::ranges::move(approach_seat_corners(seat, way), std::back_inserter(came));
    return came;
}

// Whether a place lies before the front of another thing, within its width: in line with a corner where two
// counters meet, she stands before both, and either may be meant.
bool before_another(vec3 feet, object point, const std::vector<object>& things) {
    constexpr float seam = 0.05f;  // m
    return std::ranges::any_of(things, [&](object other) {
        const std::optional<use_front> front = other != point && is_fixed_thing(other) ? front_of(other) : std::nullopt;
        if (!front) return false;
        const vec3 from = feet - front->origin;
        const float out = dot(from, front->out) - front->high.z, x = dot(from, front->along);
        return out >= -seam && out <= close_before && x >= front->low.x - seam && x <= front->high.x + seam;
    });
}

// The places before a thing's front that she walks up to: its middle; before each end with the whole body in front
// of it; and in line with each corner, where one who comes along the front and stops at its end stands, unless the
// next thing's front goes on there.
std::vector<float> places_along(object point, const use_front& front, const std::vector<object>& things) {
    const float ends = front.half_width - use_reach::body_radius;
    std::vector<float> asides{0};
    if (ends < narrowest / 2) return asides;
    for (const float aside : {-ends, ends, -front.half_width, front.half_width}) {
        const vec3 feet = front.stand(aside);
        const bool corner = std::abs(aside) == front.half_width;
        if (has_room(feet) && !(corner && before_another(feet, point, things))) asides.push_back(aside);
    }
    return asides;
}

void sweep_level(arguments&) {
    std::vector<object> things;
    for (const object root : root_objects()) collect_fixtures(root, things);
    std::erase_if(things, [](object thing) {
        if (thing.tag() == "tag_bench" || plan_for(thing)) return !way_in(thing);
        return !is_fixed_thing(thing) || !front_of(thing);
    });
    if (things.empty()) throw data_error("there is nothing to sweep");
    std::vector<object> left = things;
    tally counted;
    const auto taken = [](object seat) {
        return plan_for(seat) && seat.tag() != "tag_bench" && !player()->f_check_occupied(seat);
    };
    while (!left.empty()) {
        const object next =
            *std::ranges::min_element(left, {}, [](object thing) { return length(offset_to(thing.position())); });
        std::erase(left, next);
        // A seat that somebody has is left to her, also when she sits down there while the player comes up to it.
        if (taken(next)) continue;
        std::vector<result> came;
        try {
            if (const std::optional<use_front> front = is_fixed_thing(next) ? front_of(next) : std::nullopt) {
                for (const float aside : places_along(next, *front, things)) {
                    std::ranges::move(approach_front(next, *front, aside, 0), std::back_inserter(came));
                    // A step back, where the keys steering by a view from the room's corner may leave her.
                    if (std::abs(aside) < front->half_width)
                        std::ranges::move(approach_front(next, *front, aside, step_back), std::back_inserter(came));
                }
            } else {
                came = approach_seat(next, *way_in(next));
                if (taken(next)) continue;
            }
        } catch (const data_error& stopped) {
            came.push_back({came_of::fault, stopped.what()});
        }
        ++counted.things;
        counted.approaches += static_cast<int>(came.size());
        const auto count = [&](came_of kind) {
            return static_cast<int>(std::ranges::count(came, kind, &result::kind));
        };
        counted.failed += count(came_of::fault);
        counted.refused += count(came_of::refused);
        counted.people += count(came_of::person);
        counted.next_thing += count(came_of::next_thing);
        counted.unreached += count(came_of::unreached);
        const std::optional<use_front> front = is_fixed_thing(next) ? front_of(next) : std::nullopt;
        fmt::print("{{\"swept\": \"{}\", \"front\": {}, \"half_width\": {:.2f}, \"approaches\": {}, \"failed\": {}}}\n",
                   next.path(), to_json(front ? front->middle : next.position()).dump(), front ? front->half_width : 0,
                   came.size(), count(came_of::fault));
        for (const result& each : came) {
            if (each.kind == came_of::fault)
                log_warning("{} at {}: {}", next.path(), to_json(next.position()).dump(), each.said);
            else if (each.kind != came_of::used)
                fmt::print("note: {}: {}\n", next.path(), each.said);
        }
    }
    fmt::print(
        "{{\"sweep\": {{\"things\": {}, \"approaches\": {}, \"failed\": {}, \"refused\": {}, \"people\": {}, "
        "\"next_thing\": {}, \"unreached\": {}}}}}\n",
        counted.things, counted.approaches, counted.failed, counted.refused, counted.people, counted.next_thing,
        counted.unreached);
}

}  // namespace sweep

const command walking{"walk", [](arguments& line) { walk_up_to(line.target()); }};
const command visiting{"visit", visit_all};
const command placing{"place", place};
const command sweeping{"sweep", sweep::sweep_level};

}  // namespace

bool walk_cuts_gaps() {
    return known_gaps::cut > 0;
}
}  // namespace talvik::play
