#include "world/cs_npc_create.h"

#include "appearance/cs_customize.h"
#include "platform/audio/audio.h"
#include "platform/core/random.h"
#include "platform/scene/declare.h"
#include "platform/scene/spawn.h"
#include "state/cs_main.h"
#include "world/cs_action.h"
#include "world/cs_npc.h"

namespace talvik {
namespace {

constexpr float class_begins = 9, class_ends = 11;  // o'clock
constexpr float between_arrivals = 25;              // s
constexpr int most_visitors = 3;                    // in a stay, one at a time
constexpr float visitor_height = 0.1f;              // of `bscale`: a little shorter than full height
constexpr int drowsy_eyes = 12;                     // half-lidded

// By weekday, Monday first; Sunday is the rest day.
constexpr school_kind week_of_classes[] = {school_kind::board_two, school_kind::board_one, school_kind::sports,
                                           school_kind::board_two, school_kind::board_one, school_kind::sports,
                                           school_kind::none};

item_value any_of(std::span<const std::string_view> ids) {
    return item_value{std::string{random_pick(ids)}};
}

}  // namespace

TALVIK_COMPONENT(cs_npc_create) {
    FIELDS(map, school_state, school_class, npc_count, wp_class, wp_sports, wp_current, wp_visitor, tmp_npc);
    OPERATIONS(f_school_start, f_school_end, f_npc_create);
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
        case town:
            co_await seconds(1);
            f_npc_create();
            start(f_loop_create());
            break;
        default: break;
    }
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

routine cs_npc_create::f_loop_create() {
    for (;;) {
        co_await seconds(between_arrivals);
        const bool visiting_hours = cs_main::player.timecount > class_ends || map == town;
        if (visiting_hours && !visitor_present() && npc_count < most_visitors) f_npc_create();
    }
}

routine cs_npc_create::f_shrine_visitors() {
    constexpr int soonest = 15, latest = 29;  // s before a second visitor
    co_await seconds(1);
    f_npc_create();
    if (random_int(0, 2) == 0) co_return;
    co_await seconds(static_cast<float>(random_int(soonest, latest + 1)));
    f_npc_create();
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
