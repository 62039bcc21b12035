/*
 * Puts the model of one stored item on a spot and fits it to the kind of place. A spot names its
 * slot by store, index and rack, and nothing of the item is kept here, so each call to f_spawn_top
 * reads the slot again and replaces the model. The model is first made and stood on the spot;
 * house, table and pick-up extras are then added according to the store's name. House furniture
 * carries spots of its own, which are given their rack and filled in the same pass.
 */
#include "world/cs_spawn_top.h"

#include "appearance/item_display.h"
#include "appearance/item_model.h"
#include "platform/physics/collider.h"
#include "platform/physics/rigid_body.h"
#include "platform/render/mesh_renderer.h"
#include "platform/scene/declare.h"
#include "platform/scene/spawn.h"
#include "state/catalogues.h"
#include "state/cs_main.h"
#include "world/cs_action.h"
#include "world/cs_screen.h"
#include "world/garden/cs_fruit_spawn.h"

namespace talvik {
namespace {

constexpr std::string_view plain_box = "collect/obj_box_small";
constexpr float largest_on_shelf = 0.255f;  // m from the middle to a corner; anything larger is shown boxed
constexpr float across_table = 0.42f;       // m to the partner's plate
constexpr float cushion_lean = 15;          // degrees
constexpr vec3 on_wall{0, 1.7f, -0.45f};    // m from a house spot
constexpr vec3 photo_on_wall{0, 1.6f, -0.449f};
constexpr float photo_enlargement = 5;

// The box is in the mesh's own units, before any scaling of the object. Without a mesh it is
// empty, so such a model passes the size limit and is not lifted.
bounds drawn_bounds(object model) {
    const auto mesh = model.get_in_children<mesh_renderer>();
    return mesh && mesh->mesh() ? mesh->mesh()->box : bounds{{}, {}};
}

bool is_furnishing(const item_value& item) {
    return item.listed_in(cs_main::house_allow) || item.listed_in(cs_main::shelf_disallow);
}

// The spot's parent holds one of two kinds of table, so the second name is tried when the first is
// not found.
object table_icon(object spot) {
    const object low = spot.parent().child("trigger_table/obj_ico");
    return low ? low : spot.parent().child("trigger_2table/obj_ico");
}

// The span views the store itself, so a change made through it is kept. An unknown name or a rack
// out of range gives an empty span. Rack 0 is refused here, and it is also the default of
// `rack_id`: a shelf's spot stays bare until its furniture's house spot has given it a number.
std::span<item_value> array_named(std::string_view name, int rack_id) {
    auto& storage = cs_main::storage;
    if (name == "table_array") return storage.racks[rack::dining_table].items;
    if (name == "ema_array") return storage.ema;
    if (name == "lunch_array") return cs_main::lunch_array;
    if (name == "house_array") return storage.house;
    if (name == "cafe_array") return cafe_ledger::cafe_array;
    if (name == "cafecook_array") return cafe_ledger::cafecook_array;
    const bool in_rack =
        is_any(name, "rack_array", "cook_array") && rack_id >= 1 && rack_id < std::ssize(storage.racks);
    return in_rack ? storage.racks[rack_id].items : std::span<item_value>{};
}

}  // namespace

TALVIK_COMPONENT(cs_spawn_top) {
    FIELDS(array_ref, array_id, rack_id);
    OPERATIONS(f_daily_update);
}

item_value* cs_spawn_top::shown() const {
    const std::span<item_value> items = array_named(array_ref, rack_id);
    return array_id >= 0 && array_id < std::ssize(items) ? &items[array_id] : nullptr;
}

void cs_spawn_top::f_daily_update() {
    if (const auto plant = self().child("obj_spawned").get<cs_fruit_spawn>()) plant->f_grow();
}

void cs_spawn_top::f_spawn_top() {
    object old = self().child("obj_spawned");
    // Renamed at once, or a search for "obj_spawned" later in this frame could still find the old
    // model beside the new one.
    old.set_name("obj_removed");  // it lasts until the frame's end
    discard(old);
    const item_value item = shown() ? *shown() : item_value{};
    // Done before the return below, so that a table just emptied gets its icon back.
    if (array_ref == "table_array") table_icon(self()).set_active(!item);
    if (!item_entry(item)) return;

    const object model = make_model(item);
    model.set_name("obj_spawned");
    stand_on_spot(model, item);
    if (array_ref == "house_array") furnish(model, item);
    if (is_any(array_ref, "table_array", "lunch_array") || ordered_by_player()) serve(model, item);
    if (is_any(array_ref, "cook_array", "cafe_array", "cafecook_array")) offer(model, item);
}

object cs_spawn_top::make_model(const item_value& item) const {
    object model;
    if (is_furnishing(item) || item.listed_in(cs_main::zoom_allow)) {
        model = spawn_item_display(item, self().position(), self().rotation(), self());
    }
    // Half the box's diagonal is compared: a cube of 0.3 m has 0.52 / 2 = 0.26 m and is boxed, one
    // of 0.28 m has 0.242 m and is shown. Furnishings are exempt.
    if (!is_furnishing(item) && length(drawn_bounds(model).size()) / 2 > largest_on_shelf) {
        model.set_name("obj_removed");
        discard(model);
    }
    // Also the way of an item in none of the lists, for which no model was made.
    if (!model) return spawn(plain_box, self());
    model.child("scale").set_active(false);
    if (item.listed_in(cs_main::house_allow)) return model;
    // A ball on a shelf stays on the shelf.
    for (const auto& body : model.get_all_in_children<rigid_body>()) body->enabled = false;
    // Runs before `serve` and `offer` attach their objects, which therefore keep their own
    // colliders.
    for (const auto& shape : model.get_all_in_children<collider>()) shape->enabled = false;
    return model;
}

// Hand props have their origin at the grip, so they are lifted to rest on their lowest point.
void cs_spawn_top::stand_on_spot(object model, const item_value& item) const {
    if (item.category() == category::cushion) model.set_local_euler({cushion_lean, 0, 0});
    if (array_ref == "ema_array" || is_any(item.category(), category::curtain, category::bedding)) return;
    // With a lowest point of -0.1 and a scale of 2, the model rises by 0.2.
    model.move({0, -drawn_bounds(model).low.y * model.world_scale().y, 0});
}

void cs_spawn_top::furnish(object model, const item_value& item) const {
    if (const auto curtain = model.child("trigger_action").get<cs_action>();
        curtain && item.category() == category::curtain) {
        curtain->f_curtains_start(item.quality(0));
    }
    if (const auto plant = model.get<cs_fruit_spawn>()) plant->f_spawn();
    // Replaces the position from `stand_on_spot`, so this has to come after it.
    if (item.category() == category::wall_hanging) model.set_local_position(on_wall);
    if (item.category() == category::photo) {
        model.set_local_position(photo_on_wall);
        model.set_local_scale(vec3{photo_enlargement});
    }
    // A wide piece stands across this place and the next.
    for (const object neighbour : self().parent().children_view()) {
        const auto next = neighbour.get<cs_spawn_top>();
        if (item.category() != category::wide_furniture || !next || next->array_id != array_id + 1) continue;
        // Half the way to the next spot: with 1.2 m between them, the piece moves 0.6 m to its
        // right.
        model.move(model.right() * length(vec2{self().to_local(neighbour.position())}) / 2.0f);
    }
    for (const object part : model.children()) {
        const auto shelf = part.get<cs_spawn_top>();
        if (!shelf) continue;
        // The furniture on house spot 3 shows rack 3. Its spots already ran once on creation,
        // without this number, and so have to be filled again.
        shelf->rack_id = array_id;
        shelf->f_spawn_top();
    }
}

// At a cafe table, only what the player ordered comes with a plate for her partner: a guest eats alone.
bool cs_spawn_top::ordered_by_player() const {
    if (array_ref != "cafe_array") return false;
    const auto screen = self().parent().child("obj_screen").get<cs_screen>();
    // The customer is tested first, since two null references would compare equal.
    return screen && screen->customer_ref && screen->customer_ref == cs_main::obj_player;
}

void cs_spawn_top::serve(object model, const item_value& item) const {
    if (item.category() != category::dish) {
        // Half of 0.42 m puts anything but a dish midway between the two plates.
        if (array_ref == "table_array") model.move(self().forward() * across_table / 2.0f);
        return;
    }
    if (cs_main::player.gfref == girl_slot::none) return;
    // A child of the first plate, so both go when the spot is next refreshed.
    spawn_item_display(item, model.position() + self().forward() * across_table, self().rotation(), model);
}

void cs_spawn_top::offer(object model, const item_value& item) const {
    if (!is_any(item.category(), category::drink, category::snack, category::dish)) return;
    // Hangs on the model too, so that the offer disappears together with the item it gives.
    const auto point = spawn(cs_main::pf_item_obtain, self().position(), self().rotation(), model).get<cs_action>();
    if (!point) return;
    point->action = "obtain";
    point->obtain = item;
}

}  // namespace talvik
