// Puts animals into a level: as it loads, by chance one that the player can catch, or in the pet area those that the
// player released there today; and, at once, an animal that the player sells at the keeper's.
#pragma once

#include <string>
#include <string_view>

#include "platform/scene/component.h"

namespace talvik {

class item_value;

class cs_sq_spawn : public component {
public:
    static constexpr int pet_area = 9;
    static constexpr int grey_squirrels = 1;  // an area whose stray is the grey kind
    static constexpr int most_walkers = 3, most_bats = 3;
    static constexpr float bat_apart = 1;  // m between bats at the nest
    // Our models are life-size; a squirrel on the ground a few metres off reads better a little larger than life.
    static constexpr float squirrel_scale = 2.1f, bat_scale = 1.5f;

    // Kind "4" is a bat at the nest, "3" the grey squirrel and any other the red one.
    object f_spawn(std::string_view sq_id, bool obtain);
    // A sold animal goes free at the spawner nearest the place of sale. Gives what was put there.
    static object f_release(const item_value& sold, object spot);

    int map = 0;
    float scatter = 2;  // m round the spawner where a walker is put; a pen keeps it within its fence
    // Of a wood to which the map and the Guide send a player for strays: a visit there finds one among its spawners on
    // any day when strays are about, whatever each spawner's own chance gave.
    bool promised = false;
    std::string pf_sq_walk = "templates/animals/pf_sq_walk";
    std::string pf_sq_walkb = "templates/animals/pf_sq_walkb";
    std::string pf_bat = "templates/animals/pf_bat";
    object bat_nest;
    object obj_escape;

private:
    void on_start() override;
    object spawn_bat(bool obtain);
    std::string_view stray_kind() const;
    void promise_a_stray();

    bool drawn_ = false;  // has had its chance of a stray on this visit
    object stray_;        // what that chance put here
};

}  // namespace talvik
