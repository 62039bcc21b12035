/*
 * Applies one bite to its eater, then shows one reaction at most: the judged result, or a wince at
 * an awful taste.
 */
#include "companion/bites.h"
#include "avatar/cs_body.h"

#include "appearance/cs_customize.h"
#include "state/food.h"
#include "state/interface.h"

namespace talvik {
namespace {

void wince() {
    const auto face = cs_main::obj_chara.get<cs_customize>();
    if (!face) return;
    face->f_emotion("shock");
    face->f_reset_emotion(600);
}

}  // namespace

void take_bite(const item_value& food, cs_main::eater target) {
    const outcome result = cs_main::f_food_effect(food, target, cs_body::bench_spot.name() == "trigger_2desk");
    // The refresh follows the effect, so the interface shows the state after the bite.
    ui().refresh();
    if (cs_main::f_food_judged(food, target)) return void(ui().show(result));
    if (tastes_awful(food)) wince();
}

}  // namespace talvik
