#pragma once

#include "state/cs_main.h"
#include "support/scene_test.h"

namespace talvik {

// The records of a new story game, without a level or an interface.
class flow_test : public scene_test {
protected:
    flow_test() {
        cs_main::sett = {};
        cs_main::f_load_xml();
        cs_main::f_newgame_reset();
    }

    static std::string all_records() {
        return to_json(cs_main::player).dump() + to_json(cs_main::storage).dump() + to_json(cs_main::girls).dump();
    }

    pstats& player = cs_main::player;
    decltype(cs_main::girls)& girls = cs_main::girls;
};

}  // namespace talvik
