// The numbers that the rules compare, by name. Their values are fixed: save files and level data hold them.
#pragma once

#include <array>
#include <string_view>

namespace talvik {

enum class game_mode { free_companion = 0, free_pillow = 1, story = 2 };

// Places in `cs_main::girls`.
namespace girl_slot {
enum : int { none = 0, first_named = 1, last_named = 6, pillow = 8, created = 9, count = 10 };
}

// Places in an outfit.
namespace outfit {
enum : int { chest, shorts, tights, shoes, skirt, shirt, tail, hat, held, wrist_left, wrist_right, charm, count };

// How item cells address each place.
inline constexpr std::array<std::string_view, count> codes{"110", "100", "700", "720", "800", "600",
                                                           "810", "500", "900", "550", "551", "903"};
}  // namespace outfit

// Places in `pstats::skills` and `gstats::skillreq`.
namespace skill {
enum : int { science, arts, sports, social, cooking, fashion, count };

inline constexpr std::array<std::string_view, count> names{"science", "arts", "sports", "social", "cooking", "fashion"};
}  // namespace skill

// Places in `pstats::limits`, which every night sets to zero.
namespace daily {
enum : int { special_pickups, leaf_job, cafe_job, animals_released, survey_taken };
}

// What a charm acts on. `cs_main::f_check_luck` gives the number for good luck and its negative for bad.
namespace luck {
enum : int { none, social, prices, cooking, sports, science };
}

// Racks with a fixed owner; any other belongs to the house place of the same number.
namespace rack {
enum : int { wardrobe = 0, bed = 1, dining_table = 2 };

inline constexpr int dish_place = 9;  // where a cooker's rack holds the finished dish
}  // namespace rack

// The first three digits of an item's id.
enum class category {
    none = 0,
    base_shorts = 100,
    base_top = 110,
    drink = 300,
    snack = 310,
    ingredient = 320,
    vegetable = 321,
    pantry = 322,
    dish = 330,
    hat = 500,
    tall_hat = 510,
    head_accessory = 520,
    wrist_item = 550,
    armband = 551,
    shirt = 600,
    jacket = 601,
    dress = 610,
    plain_dress = 620,
    tights = 700,
    socks = 710,
    shoes = 720,
    boots = 721,
    skirt = 800,
    long_skirt = 801,
    trousers = 802,
    tail = 810,
    back_item = 811,
    held = 900,
    ticket = 901,
    pillow = 902,
    charm = 903,
    day_charm = 904,
    ema = 905,
    swim_float = 906,
    tool = 907,
    face_item = 908,
    photo = 909,
    animal = 910,
    pillow_cover = 912,
    capsule = 920,
    ornament = 930,
    toy = 931,
    large_ornament = 940,
    curtain = 941,
    table = 942,
    furniture = 943,
    wide_furniture = 944,
    bedding = 945,
    wall_hanging = 946,
    cushion = 947,
    cookware = 998,
};

// The event game that is running.
enum class event_game { none, shooter, tennis, hide_and_seek, leaf_job, cafe_job, race, baseball };

// What a body is doing. The player, the companion and the townspeople share these.
enum class posture {
    free = 0,
    seated = 1,
    leaving_seat = 2,
    entering_seat = 5,
    at_table = 6,
    leaving_table = 7,
    entering_table = 8,
    riding = 9,
    on_floor = 11,
    leaving_floor = 12,
    at_bonfire = 13,
    walking_to_floor = 14,
    entering_floor = 15,
    catching = 21,
    hiding = 22,
    in_train = 23,
    crawling = 30,
    entering_crawl = 32,
    leaving_crawl = 35,
    swimming = 50,
    swimming_to_ladder = 51,
    climbing_out = 52,
    on_deck_chair = 53,
    entering_water_seat = 54,
    on_swim_ring = 55,
    leaving_water_seat = 56,
    on_dolphin = 57,
    asleep = 58,
    leaving_bed = 59,
    scripted = 99,
};

enum class camera_mode {
    follow = 0,
    item_screen = 1,
    look_at = 2,
    room = 3,
    close = 4,
    kiss = 5,
    title = 6,
    talk = 7,
    details = 8,
    spot = 9,
    water_slide = 10,
    stats = 11,
    coaster = 12,
    unframed = 13,
    ending = 14,
};

// Layers of objects.
namespace layer {
enum : int {
    scenery = 0,
    ignored_by_casts = 2,
    player = 8,
    seats = 9,
    props = 10,
    companion = 11,  // and the pillow
    townspeople = 12,
    petals = 13,
    blocker = 14,
    other_blocker = 15,
    preview = 16,
    wheels = 17,
    see_through = 18,  // the camera may look through these
    shots = 19,
};
}

// `is_any(cs_body::sit_state, posture::free, posture::on_floor)`, `is_any(gui_state, "none", "nogui")`
constexpr bool is_any(const auto& value, const auto&... options) {
    return ((value == options) || ...);
}

}  // namespace talvik
