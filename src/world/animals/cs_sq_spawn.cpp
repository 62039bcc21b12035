#include "world/animals/cs_sq_spawn.h"

#include <vector>

#include "platform/core/random.h"
#include "platform/navigation/nav_agent.h"
#include "platform/navigation/nav_surface.h"
#include "platform/scene/declare.h"
#include "platform/scene/spawn.h"
#include "state/codes.h"
#include "state/cs_main.h"
#include "state/item_value.h"
#include "world/animals/animal_face.h"
#include "world/animals/cs_pets.h"

namespace talvik {
namespace {

constexpr float sample_reach = 50;  // m
constexpr float own_ground = 0.5f;  // m above or below the spawner
constexpr int daily_strays = 4;     // special finds in a day after which no stray turns up
constexpr std::string_view bat_kind = "4", grey_kind = "3", red_kind = "1";

int& released_today() {
    return cs_main::player.limits[daily::animals_released];
}

// The last digit of an animal's item id is its kind: 91004 is a bat.
std::string kind_of(const item_value& animal) {
    const std::string id = animal.id();
    return id.size() > 4 ? id.substr(4, 1) : std::string{};
}

}  // namespace

TALVIK_COMPONENT(cs_sq_spawn) {
    FIELDS(map, scatter, promised, pf_sq_walk, pf_sq_walkb, pf_bat, bat_nest, obj_escape);
}

// On the first frame rather than at creation, so that the level's walking mesh is there to stand on.
void cs_sq_spawn::on_start() {
    if (map == pet_area) {
        // Each as it was let go: a grey squirrel comes back grey, and a bat hangs at the nest.
        const std::string& kinds = cs_main::player.released;
        for (int shown = 0; shown < std::min(released_today(), most_walkers); ++shown) {
            const auto at = static_cast<std::size_t>(shown);
            const bool known = at < kinds.size() && is_any(kinds[at], bat_kind[0], grey_kind[0]);
            f_spawn(known ? std::string_view{&kinds[at], 1} : red_kind, false);
        }
        return;
    }
    if (cs_main::player.limits[daily::special_pickups] > daily_strays) return;
    drawn_ = true;
    if (random_int(0, 3) == 1) stray_ = f_spawn(stray_kind(), true);
    promise_a_stray();
}

std::string_view cs_sq_spawn::stray_kind() const {
    return map == grey_squirrels ? grey_kind : red_kind;
}

// One in three at each spawner leaves a fair share of visits with none at all, and a player sent to the wood to catch
// one calls that broken: on a day when strays are about, the last promised spawner of the level to draw puts one at a
// promised spawner of those that drew nothing, if none of them has.
void cs_sq_spawn::promise_a_stray() {
    if (!promised) return;
    std::vector<cs_sq_spawn*> wood;
    bool waiting = false, found = false;
    for_each_live<cs_sq_spawn>([&](cs_sq_spawn& spawner) {
        if (spawner.map == pet_area || !spawner.promised) return;
        waiting = waiting || !spawner.drawn_;
        found = found || spawner.stray_;
        wood.push_back(&spawner);
    });
    if (waiting || found || wood.empty()) return;
    // From one drawn at random, on to the next where a spawner has no ground to put it on.
    const auto first = static_cast<std::size_t>(random_int(0, static_cast<int>(wood.size())));
    for (std::size_t tried = 0; tried < wood.size() && !found; ++tried) {
        cs_sq_spawn& chosen = *wood[(first + tried) % wood.size()];
        chosen.stray_ = chosen.f_spawn(chosen.stray_kind(), true);
        found = static_cast<bool>(chosen.stray_);
    }
}

object cs_sq_spawn::f_spawn(std::string_view sq_id, bool obtain) {
    if (std::ssize(self().get_all_in_children<nav_agent>()) >= most_walkers) return {};
    if (sq_id == bat_kind) return spawn_bat(obtain);
    // Round it on its own ground: a point drawn in a ball round it found the top of the food stall's roof, where a
    // stray sat out of everyone's reach.
    const vec3 offset = random_in_ball() * scatter;
    const auto ground = nearest_walkable(self().position() + vec3{offset.x, 0, offset.z}, sample_reach);
    if (!ground || std::abs(ground->y - self().position().y) > own_ground) return {};
    const object animal = spawn(sq_id == grey_kind ? pf_sq_walkb : pf_sq_walk, *ground, self().rotation(), self());
    animal.set_local_scale(vec3{squirrel_scale});
    if (!obtain) animal.child("trigger_obtain").destroy();
    return animal;
}

// Bats hang in a row along the nest's right.
object cs_sq_spawn::spawn_bat(bool obtain) {
    const int hanging = static_cast<int>(std::ssize(self().get_all_in_children<cs_bat_simple>()));
    if (!bat_nest || hanging >= most_bats) return {};
    const vec3 place = bat_nest.position() + bat_nest.right() * (bat_apart * static_cast<float>(hanging));
    const object bat = spawn(pf_bat, place, bat_nest.rotation(), self());
    bat.set_local_scale(vec3{bat_scale});
    if (!obtain) bat.child("trigger_obtain").destroy();
    return bat;
}

// A released animal is not for catching again, or one squirrel could be sold for ever.
object cs_sq_spawn::f_release(const item_value& sold, object spot) {
    if (sold.category() != category::animal) return {};
    ref<cs_sq_spawn> nearest;
    float nearest_distance = 0;
    for_each_live<cs_sq_spawn>([&](cs_sq_spawn& spawner) {
        const float away = spot ? distance(spot.position(), spawner.self().position()) : 0;
        if (nearest && away >= nearest_distance) return;
        nearest = ref<cs_sq_spawn>{&spawner, spawner.handle_slot()};
        nearest_distance = away;
    });
    if (!nearest) return {};
    ++released_today();
    std::string& kinds = cs_main::player.released;
    if (std::ssize(kinds) < most_walkers) kinds += kind_of(sold);  // the pen shows no more
    return nearest->f_spawn(kind_of(sold), false);
}

}  // namespace talvik
