#include "world/garden/cs_fruit_spawn.h"

#include "platform/audio/audio.h"
#include "platform/core/color.h"
#include "platform/render/mesh_renderer.h"
#include "platform/scene/declare.h"
#include "platform/scene/spawn.h"
#include "state/cs_main.h"
#include "world/cs_action.h"
#include "world/cs_spawn_top.h"

namespace talvik {

TALVIK_COMPONENT(cs_fruit_spawn) {
    FIELDS(pf_fruit, color1, color2, spawn0, spawn1, spawn2, item_obtain, house_id, item_id, item_quality, item_count);
    OPERATIONS(f_grow, f_spawn);
}

TALVIK_COMPONENT(cs_fruit) {
    FIELDS(fruit_id, house_id);
}

namespace {

item_value* house_slot(int house_id) {
    auto& house = cs_main::storage.house;
    return house_id >= 0 && house_id < std::ssize(house) ? &house[house_id] : nullptr;
}

// A colour that does not parse leaves the fruit as it is modelled.
void tint(object fruit, std::string_view html) {
    const auto renderer = fruit.get_in_children<mesh_renderer>();
    const auto parsed = color::parse(html);
    if (renderer && parsed) renderer->edit_material().main.tint = *parsed;
}

}  // namespace

void cs_fruit_spawn::f_activate() {
    const auto display = self().parent().get<cs_spawn_top>();
    if (!display) return;
    house_id = display->array_id;
    const item_value* slot = house_slot(house_id);
    const plant_growth plant = plant_growth::read(slot ? *slot : item_value{});
    item_id = slot ? slot->text() : "0";
    item_quality = plant.stages;
    item_count = plant.count;
}

void cs_fruit_spawn::f_grow() {
    f_activate();
    item_value* slot = house_slot(house_id);
    if (!slot) return;  // standing on no house spot, it has no slot to grow in
    plant_growth plant = plant_growth::read(*slot);
    if (!pf_fruit.empty()) plant.grow();
    *slot = plant.value();
    item_id = slot->text();
    f_spawn();
}

void cs_fruit_spawn::f_spawn() {
    f_activate();
    if (pf_fruit.empty() || item_quality == "000") return;
    const plant_growth plant = plant_growth::read(item_id);
    for (int index = 0; index < plant_growth::spots; ++index) {
        if (plant.at(index) != plant_growth::none && spot(index)) show(index, plant.at(index));
    }
    mark_ripe();
}

// A bubble on each ripe fruit ran together with the next into a blot; each E still picks one fruit, the one faced.
// The one bubble stands just over the ripe fruit left: over the crown's middle it stood off to the crown's far side,
// away from the fruit that it told of.
void cs_fruit_spawn::mark_ripe(object leaving) {
    constexpr float over_fruit = 0.2f;  // m over the highest of them
    cs_action* marking = nullptr;
    vec3 sum{0};
    float top = 0;
    int ripe = 0;
    for (int index = 0; index < plant_growth::spots; ++index) {
        const object fruit = spot(index).child(spawned_name);
        const object point = fruit.child("pf_item_obtain");
        const auto action = point.get<cs_action>();
        if (!action || !action->obj_ico) continue;
        const bool left = point.active() && point != leaving && !fruit.doomed();
        action->obj_ico.set_active(left && !marking);
        if (!left) continue;
        if (!marking) marking = action.get();
        const vec3 at = fruit.position();
        top = ripe == 0 ? at.y : std::max(top, at.y);
        sum += at;
        ++ripe;
    }
    if (!marking) return;
    const vec3 middle = sum / static_cast<float>(ripe);
    marking->place_marker(vec3{middle.x, top + over_fruit, middle.z});
}

object cs_fruit_spawn::spot(int index) const {
    return std::array{spawn0, spawn1, spawn2}[index];
}

void cs_fruit_spawn::show(int index, plant_growth::stage stage) {
    const object place = spot(index);
    object fruit = place.child(spawned_name);
    if (!fruit) {
        fruit = spawn(pf_fruit, place.position(), place.rotation(), place);
        fruit.set_name(spawned_name);
    }
    fruit.set_local_scale(vec3{1});
    tint(fruit, stage == plant_growth::ripe ? color2 : color1);

    item_obtain = fruit.child("pf_item_obtain");
    if (stage != plant_growth::ripe) return item_obtain.set_active(false);
    if (item_obtain.get<cs_fruit>()) return;
    item_obtain.set_active(true);
    item_obtain.add<cs_fruit>([&](cs_fruit& picked) {
        picked.fruit_id = index;
        picked.house_id = house_id;
    });
}

void cs_fruit::f_fruit_update(std::string_view new_value) {
    item_value* slot = house_slot(house_id);
    if (!slot || new_value.size() != 1) return;
    plant_growth plant = plant_growth::read(*slot);
    plant.set(fruit_id, static_cast<plant_growth::stage>(new_value[0]));
    *slot = plant.value();
    // The leaves rustle on the plant, as the fruit itself goes at once.
    const auto plant_model = self().get_in_parents<cs_fruit_spawn>();
    if (!plant_model) return;
    if (const auto rustle = plant_model->self().get<audio_source>()) rustle->play();
    if (new_value == "0") plant_model->mark_ripe(self());
}

}  // namespace talvik
