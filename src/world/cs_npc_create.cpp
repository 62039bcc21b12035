#include "world/cs_npc_create.h"

#include "appearance/cs_customize.h"
#include "platform/audio/audio.h"
#include "platform/core/random.h"
#include "platform/scene/declare.h"
#include "platform/scene/spawn.h"
#include "state/cs_main.h"
#include "state/cs_ref.h"
#include "world/cs_action.h"
#include "world/cs_npc.h"
#include "world/sight.h"
#include "world/waypoints.h"

namespace talvik {
namespace {

constexpr float class_begins = 9, class_ends = 11;  // o'clock
constexpr float first_arrival = 8.3f;               // o'clock; the students come in one by one from then
constexpr float all_arrived = 8.8f;                 // o'clock; by then all three are in class
constexpr int most_students = 3;
constexpr float between_arrivals = 25;  // s
constexpr int most_visitors = 3;        // in a stay, one at a time
constexpr float visitor_height = 0.1f;  // of `bscale`: a little shorter than full height
constexpr int drowsy_eyes = 12;         // half-lidded

// By weekday, Monday first; Sunday is the rest day.
constexpr school_kind week_of_classes[] = {school_kind::board_two, school_kind::board_one, school_kind::sports,
                                           school_kind::board_two, school_kind::board_one, school_kind::sports,
                                           school_kind::none};

// Who spends the rest day where, and what she has with her there or wears for it.
struct worn {
    int place;
    std::string_view item;
};
constexpr worn with_a_pencil[] = {{outfit::held, "90004"}};
constexpr worn with_a_pocket_game[] = {{outfit::held, "90000"}};
constexpr worn in_track_clothes[] = {{outfit::skirt, "80004"}, {outfit::shirt, "60003"}};

struct rest_day_seat {
    int map;
    int slot;
    npc_behavior seat;
    bool under_spot;  // else among the level's students
    std::span<const worn> wears;
};

constexpr rest_day_seat rest_day_seats[] = {
    {cs_npc_create::school, 1, npc_behavior::desk, false, with_a_pencil},
    {cs_npc_create::town, 3, npc_behavior::desk, true, with_a_pocket_game},
    {cs_npc_create::park, 2, npc_behavior::deck, true, in_track_clothes},
};

item_value any_of(std::span<const std::string_view> ids) {
    return item_value{std::string{random_pick(ids)}};
}

}  // namespace

TALVIK_COMPONENT(cs_npc_create) {
    FIELDS(map, school_state, school_class, npc_count, wp_class, wp_sports, wp_current, wp_visitor, tmp_npc,
           pf_npc_girl, sunday_spot);
    OPERATIONS(f_school_start, f_school_end, f_npc_create, f_girl_spawn);
}

school_kind cs_npc_create::class_on(int weekday) {
    return week_of_classes[std::clamp(weekday, 1, 7) - 1];
}

void cs_npc_create::on_create() {
    start(f_set_up());
}

routine cs_npc_create::f_set_up() {
    school_class = class_on(cs_main::f_check_weekday());
    const float hour = cs_main::player.timecount;
    switch (map) {
        case school:
            set_up_school();
            start(f_loop_create());
            break;
        case shrine:
            // The morning's first bus has not come yet.
            if (hour < class_begins) {
                find_object("obj_bus").destroy();
                co_return;
            }
            start(f_shrine_visitors());
            break;
        case train: board_the_train(); break;
        case town:
            co_await seconds(1);
            start(f_town_visitors());
            break;
        default: break;
    }
    seat_for_the_rest_day();
}

void cs_npc_create::seat_for_the_rest_day() {
    constexpr int rest_day = 7;
    const rest_day_seat* seat = std::ranges::find(rest_day_seats, map, &rest_day_seat::map);
    if (seat == std::end(rest_day_seats) || !sunday_spot || pf_npc_girl.empty()) return;
    if (cs_main::f_check_weekday() != rest_day || seat->slot == cs_main::player.gfref) return;
    leave_own_place(seat->slot);
    gstats& record = cs_main::girls[static_cast<size_t>(seat->slot)];
    record.equip = record.bequip;
    for (const worn& each : seat->wears) record.equip[each.place] = item_value{std::string{each.item}};

    const object girl = spawn_inactive(pf_npc_girl, seat->under_spot ? sunday_spot : self().child("girls"));
    girl.set_name("npc_girl" + std::to_string(seat->slot));
    girl.set_pose(sunday_spot.position(), sunday_spot.rotation());
    girl.get<cs_ref>()->ref_id = seat->slot;
    const auto npc = girl.get<cs_npc>();
    npc->npc_wp_id = seat->slot;
    npc->behavior = seat->seat;
    npc->navmesh_activate = false;  // she keeps her seat all day
    girl.set_active(true);
    sunday_spot.child("items").set_active(true);
}

void cs_npc_create::set_up_school() {
    const float hour = cs_main::player.timecount;
    wp_current = school_class == school_kind::sports ? wp_sports : wp_class;
    if (school_class == school_kind::board_one) wp_class.child("obj_chalk1").set_active(true);
    if (school_class == school_kind::board_two) wp_class.child("obj_chalk2").set_active(true);
    // No class today, or it is over: she is about the college at her own place.
    if (school_class == school_kind::none || hour >= class_ends) return wp_class.child("npc_teacher").set_active(true);
    bring_lecturer();
    if (hour >= class_begins) f_school_start(false);
    start(f_girls_create());
}

// Two students ride the morning train, each with something to pass the time; the one who is the companion has her
// own hands, and is not among them.
void cs_npc_create::board_the_train() {
    static const std::pair<int, item_value> travellers[] = {{1, item_value{"90010"}}, {3, item_value{"90000"}}};
    for (const auto& [slot, pastime] : travellers) {
        if (slot != cs_main::player.gfref) cs_main::girls[static_cast<size_t>(slot)].equip[outfit::held] = pastime;
    }
    self().child("girls").set_active(true);
}

// Whoever has come to college today is in class when the player arrives.
routine cs_npc_create::f_girls_create() {
    if (cs_main::player.timecount >= all_arrived) cs_main::girls_count = most_students;
    for (int id = 1; id <= cs_main::girls_count; ++id) {
        if (id > 1) co_await seconds(1);
        f_girl_spawn(id, true);
    }
}

void cs_npc_create::f_girl_spawn(int npc_id, bool teleport) {
    const std::vector<object> places = waypoints_of(wp_current);
    if (pf_npc_girl.empty() || npc_id == cs_main::player.gfref || places.empty()) return;
    leave_own_place(npc_id);
    gstats& record = cs_main::girls[static_cast<size_t>(npc_id)];
    record.equip = record.bequip;
    const object girl = spawn_inactive(pf_npc_girl, self().child("girls"));
    // The name that she has at her own place, so that she is one woman wherever she is.
    girl.set_name("npc_girl" + std::to_string(npc_id));
    // One who comes now walks in where the route begins, at the way in, not at its first stop.
    const object place = teleport ? places[std::min<size_t>(npc_id, places.size() - 1)] : wp_current;
    girl.set_pose(place.position(), place.rotation());
    girl.get<cs_ref>()->ref_id = npc_id;
    const auto npc = girl.get<cs_npc>();
    npc->npc_wp_id = npc_id;
    npc->obj_wp = wp_current;
    npc->behavior = npc_behavior::school;
    if (teleport) {
        npc->start_wp = npc_id;
        dress_for_class(record);
    }
    girl.set_active(true);
}

void cs_npc_create::dress_for_class(gstats& record) const {
    static const std::pair<int, item_value> track_kit[] = {{outfit::tights, item_value{"71011"}},
                                                           {outfit::shoes, item_value{"72001"}},
                                                           {outfit::skirt, item_value{"80004"}},
                                                           {outfit::shirt, item_value{"60003"}}};
    if (school_class != school_kind::sports) {
        record.equip[outfit::shoes] = item_value{"72013"};  // indoor shoes
        return;
    }
    for (const auto& [place, item] : track_kit) record.equip[place] = item;
}

void cs_npc_create::bring_lecturer() {
    const object teacher = wp_class.child("npc_teacher");
    const auto lecturer = teacher.get<cs_npc>();
    const object place = wp_current.child("wp_teacher");
    if (!lecturer || !place) return;
    teacher.set_pose(place.position(), place.rotation());
    lecturer->behavior = school_class == school_kind::sports ? npc_behavior::teacher2 : npc_behavior::teacher1;
    teacher.set_active(true);
    if (const auto point = lecturer->obj_h_dummy.get<cs_action>()) point->message = "npcteacher";
}

void cs_npc_create::f_school_start(bool bell) {
    if (map != school || school_state > 0 || school_class == school_kind::none) return;
    wp_current.child("trigger_100m").set_active(true);
    const auto lecturer = wp_class.child("npc_teacher").get<cs_npc>();
    if (const auto point = lecturer ? lecturer->obj_h_dummy.get<cs_action>() : ref<cs_action>{})
        point->message = wp_current == wp_sports ? "npcteacher2" : "npcteacher1";
    school_state = 1;
    if (bell) ring();
}

void cs_npc_create::f_school_end() {
    if (map != school || school_state != 1 || school_class == school_kind::none) return;
    school_state = 2;
    ring();
}

void cs_npc_create::ring() {
    if (const auto bell = self().child("obj_bell").get<audio_source>()) bell->play();
}

// Nobody comes in before the player's eyes: one who is due while her way in is in sight comes a moment after it
// is not, and the next is due a full interval after her.
routine cs_npc_create::f_loop_create() {
    constexpr float look_again = 1;  // s
    float girl_due = between_arrivals, visitor_due = between_arrivals;
    for (;;) {
        const float step = std::min(girl_due, visitor_due);
        co_await seconds(step);
        girl_due -= step;
        visitor_due -= step;
        const float hour = cs_main::player.timecount;
        if (girl_due <= 0) {
            girl_due = between_arrivals;
            const bool arriving = map == school && school_class != school_kind::none && hour > first_arrival &&
                                  hour < class_ends && cs_main::girls_count < most_students;
            // One who is talking at her own place comes to class at the next call.
            const object waiting = own_place_of(cs_main::girls_count + 1);
            const bool talking = waiting && waiting.get<cs_npc>()->sub_behavior == npc_sub_behavior::npctalk;
            if (arriving && !talking && noticed(wp_current.position())) {
                girl_due = look_again;
            } else if (arriving && !talking) {
                f_girl_spawn(++cs_main::girls_count, false);
            }
        }
        if (visitor_due <= 0) {
            visitor_due = between_arrivals;
            const bool visiting_hours = hour > class_ends || map == town;
            if (visiting_hours && !visitor_present() && npc_count < most_visitors) {
                if (noticed(self().child("visitors").position())) {
                    visitor_due = look_again;
                } else {
                    f_npc_create();
                }
            }
        }
    }
}

routine cs_npc_create::f_unseen_arrival() {
    while (noticed(self().child("visitors").position())) co_await seconds(1);
    f_npc_create();
}

routine cs_npc_create::f_town_visitors() {
    co_await f_unseen_arrival();
    co_await f_loop_create();
}

routine cs_npc_create::f_shrine_visitors() {
    constexpr int soonest = 15, latest = 29;  // s before a second visitor
    co_await seconds(1);
    co_await f_unseen_arrival();
    if (random_int(0, 2) == 0) co_return;
    co_await seconds(static_cast<float>(random_int(soonest, latest + 1)));
    co_await f_unseen_arrival();
}

// Out of class hours a named student may keep a place of her own in the level, which she leaves for class.
object cs_npc_create::own_place_of(int npc_id) const {
    for (const object each : self().children()) {
        const auto marker = each.get<cs_ref>();
        if (each.active() && marker && marker->ref_id == npc_id && each.get<cs_npc>()) return each;
    }
    return {};
}

// She is one woman, wherever she is: gone from her place at once, so that her name finds her where she went.
void cs_npc_create::leave_own_place(int npc_id) const {
    const object own_place = own_place_of(npc_id);
    if (!own_place) return;
    own_place.set_active(false);
    own_place.destroy();
}

// Those who walk away are gone; one who stands at a waypoint is still here.
bool cs_npc_create::visitor_present() const {
    return !self().child("visitors").children().empty();
}

std::string_view cs_npc_create::visitor_key() {
    static const std::string school_keys[] = {"npcstudy", "npcschool-gen1", "npcschool-gen2", "npcschool-gen3"};
    static const std::string shrine_keys[] = {"npcjinja-gen1", "npcjinja-gen2", "npcjinja-gen3"};
    if (map == school || map == town) return school_keys[random_int(0, 4)];
    if (map == shrine) return npc_count == 2 ? shrine_keys[2] : shrine_keys[random_int(0, 2)];
    return school_keys[1];
}

void cs_npc_create::f_npc_create() {
    ++npc_count;
    const object arrivals = self().child("visitors");
    tmp_npc = spawn_inactive("templates/npc", arrivals);
    tmp_npc.set_pose(arrivals.position(), arrivals.rotation());
    const auto npc = tmp_npc.get<cs_npc>();
    const auto look = tmp_npc.get<cs_customize>();
    npc->npc_name = std::string{random_pick(name_array)};
    const std::string_view key = visitor_key();
    // Her head marker is hers once she is set up, which her activation does.
    if (const auto point = tmp_npc.find_deep("obj_h_dummy").get<cs_action>()) point->message = key;
    if (key == "npcjinja-gen3") look->eyes_default = drowsy_eyes;
    look->bscale = visitor_height;

    outfit_array& worn = npc->clothes_array;
    worn[outfit::tights] = any_of(tights_array);
    worn[outfit::shoes] = any_of(shoes_array);
    worn[outfit::tail] = any_of(backpack_array);
    worn[outfit::hat] = any_of(hat_array);
    // A rucksack would go through long hair.
    const bool short_hair = random_int(0, 2) == 0;
    if (!short_hair) worn[outfit::tail] = {};
    look->hair = std::string{short_hair ? random_pick(hair_short_array) : random_pick(hair_long_array)};
    look->hcolor = std::string{random_pick(hair_col_array)};

    npc->behavior = npc_behavior::visitor;
    npc->obj_wp = wp_visitor;
    tmp_npc.set_active(true);
}

}  // namespace talvik
