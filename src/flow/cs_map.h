#pragma once

#include <string_view>

#include "flow/cs_loader.h"

namespace talvik {

// The key of the name that the map gives the level.
std::string_view map_name_key(std::string_view level);

// The town map, from which the player travels. Every place is always open.
class cs_map : public component {
public:
    void on_enable() override;
    // A notice that stands on the map goes with it.
    void on_disable() override;

    void f_map_home() { travel(level_name::home, obj_btn_home); }
    void f_map_school() { travel(level_name::college, obj_btn_school); }
    void f_map_jinja() { travel(level_name::shrine, obj_btn_jinja); }
    void f_map_park() { travel(level_name::park, obj_btn_park); }
    void f_map_akihabara() { travel(level_name::district, obj_btn_akihabara); }

    object obj_btn_home, obj_btn_school, obj_btn_jinja, obj_btn_park, obj_btn_akihabara;

private:
    static void travel(std::string_view level, object button);
};

}  // namespace talvik
