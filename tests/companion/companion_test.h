/*
 * Builds a small running scene and keeps handles to the companion's components. Tests steer her
 * through these and through static state such as `cs_chara::behavior`, then let time pass by
 * running frames. `run_until` is the common way to wait, and `reaches` uses it to wait for a
 * posture.
 */
#pragma once

#include "appearance/cs_clothes.h"
#include "avatar/cs_body.h"
#include "companion/cs_behavior.h"
#include "companion/cs_chara.h"
#include "platform/navigation/nav_agent.h"
#include "support/hud_test.h"

namespace talvik {

// The player and the companion, two metres apart on a bare floor of 80 x 80 m.
class companion_test : public hud_test {
protected:
    companion_test() {
        cs_main::gui_state = "none";
        // One metre thick and centred at -0.5, so its top is at y = 0.
        make(R"({"name": "floor", "position": [0, -0.5, 0], "box_collider": {"size": [80, 1, 80]}})");
        make(R"({"nav_surface": {"cell_size": 0.3}})");
        spawn("templates/obj_player", {3, 0, 3});
        her_body = spawn("templates/obj_chara", {5, 0, 3});
        body = her_body.get<cs_chara>();
        will = her_body.get<cs_behavior>();
        clothes = her_body.get<cs_clothes>();
        run_frames(40);
    }

    static object make(std::string_view description) { return spawn_described(json::parse(description)); }

    // False when `done` still does not hold after that many seconds.
    static bool run_until(auto done, float most) {
        // The condition is tested before the first frame and again after the last, so one met just
        // at the end still counts.
        for (const float end = game_time() + most; !done() && game_time() < end;) run_frame();
        return done();
    }

    static bool reaches(posture pose, float most = 5) {
        return run_until([&] { return cs_chara::sit_state == pose; }, most);
    }

    void stand_her_at(vec3 position) {
        // Otherwise the agent could go on steering her. It is not switched on again here.
        her_body.get<nav_agent>()->enabled = false;
        her_body.set_position(position);
    }

    // Just behind her.
    object make_seat(std::string_view name, object parent = {}) {
        const object seat = make(R"({"tag": "tag_bench", "layer": 9,
                                     "box_collider": {"center": [0, 0.4, 0], "is_trigger": true}})");
        seat.set_name(name);
        seat.set_position(flattened(her_body.position()) - world_forward * 0.5f);
        seat.set_parent(parent);
        return seat;
    }

    object her_body;
    ref<cs_chara> body;
    ref<cs_behavior> will;
    ref<cs_clothes> clothes;
};

}  // namespace talvik
