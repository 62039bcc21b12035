#pragma once

#include "state/cs_main.h"
#include "state/interface.h"
#include "support/scene_test.h"

namespace talvik {

// The records at their defaults and the catalogues loaded, as the game begins, with no level and no interface: what
// the rules ask of the interface is kept.
class rules_test : public scene_test {
protected:
    rules_test() {
        install_interface(&asked_);
        cs_main::f_load_xml();
        cs_main::f_girls_clear();
        cs_main::f_build_rbook();
        cs_main::f_racks_clear();
    }
    ~rules_test() override { install_interface(nullptr); }

    // The key of the last line said since the last call; empty for none.
    std::string said() {
        const std::string last = asked_.said.empty() ? "" : asked_.said.back();
        asked_.said.clear();
        return last;
    }

    static inline pstats& player = cs_main::player;
    static inline gstats& her = cs_main::girls[girl_slot::created];
    static inline auto& bag = cs_main::storage.inventory;

private:
    quiet_interface asked_;
};

}  // namespace talvik
