/*
 * Shows what a tapped item is, either in a small box beside its cell or as a turning model before
 * the overlay camera. f_infobox reads the item and lock from the tapped control and picks one of
 * the two; both take their words from title_of and description_of. The detail view keeps its model
 * and target angles in cs_camera's static fields, so a new one first destroys the model of the
 * last.
 */
#include <fmt/format.h>

#include "activities/cs_gui_inv.h"
#include "activities/cs_inv_cell.h"
#include "activities/cs_shop_btn.h"
#include "activities/recipes.h"
#include "appearance/item_display.h"
#include "avatar/cs_camera.h"
#include "avatar/shortcuts.h"
#include "hud/cs_hud.h"
#include "hud/cs_message.h"
#include "hud/shortcuts.h"
#include "platform/physics/collider.h"
#include "platform/physics/rigid_body.h"
#include "platform/render/camera.h"
#include "platform/render/mesh_renderer.h"
#include "platform/ui/ui.h"
#include "state/catalogues.h"
#include "state/cs_main.h"

namespace talvik {
namespace {

struct tapped_item {
    item_value item = "00000";
    int lock = 0;
};

// Whether this is the item cell of that place in an outfit.
bool is_outfit_cell(object holder, size_t place) {
    const auto cell = holder.get<cs_inv_cell>();
    return cell && !cell->cell_slot.empty() && cell->cell_slot.front() == outfit::codes[place];
}

tapped_item read_tapped(object control) {
    if (const auto cell = control.get<cs_inv_cell>()) return {cell->cell_value, cell->cell_lock};
    // A shop entry has no lock, so the default 0 stands and its description is never hidden behind
    // a score.
    if (const auto entry = control.get<cs_shop_btn>()) return {entry->cell_value};
    return {};
}

std::string title_of(const item_value& item) {
    const xml_element& name = localized(item_entry(item), "name");
    std::string title = name ? cs_main::f_text_fix(name.text) : "?????";
    const category kind = item.category();
    const auto quality = item.number(1);
    if (quality && (item.is_food() || is_any(kind, category::tool, category::charm))) {
        title += " " + colored_text(fmt::format("({}%)", *quality), "#FFF800FF");
    }
    // A pantry item's count is capped at pantry_portions and left out when it is 0. A photo's
    // count is its number in the player's photos, so it is neither capped nor left out.
    const int count = kind == category::pantry ? std::min(item.count(0), cs_main::pantry_portions) : item.count(0);
    if ((kind == category::pantry && count > 0) || kind == category::photo) {
        title += " " + colored_text(fmt::format("[{}/5]", count), "#85FF35FF");
    }
    return title;
}

// Such as "Pumpkin Soup: Cooking Pot, Pumpkin, Milk, Leek, 20 min", on a line of its own.
std::string recipe_line(const item_value& item) {
    const xml_element* recipe = recipe_to_suggest(cs_main::xml_recipes, item.id());
    if (!recipe) return "";
    word_list needs;
    for (const xml_element& line : recipe->children) {
        // Required and optional ingredients go into one list, in the recipe's order, and nothing
        // marks which is which.
        if (is_any(line.name, "req", "opt")) needs.push_back(cs_main::f_item_name(line.text));
    }
    if (const std::string& minutes = (*recipe)["time"].text; minutes != "0") {
        const std::string time = cs_message::f_gui_string("minutes");
        // The marker with a space after it is replaced first, so that a no-break space keeps
        // number and unit on one line: "[[]] min" with 20 gives "20 min". The second pass serves
        // texts that have no space after the marker.
        needs.push_back(replace_all(replace_all(time, "[[]] ", minutes + "\u00a0"), "[[]]", minutes));
    }
    // Japanese leads with a full-width colon and no space.
    const std::string dish =
        replace_all(cs_message::f_gui_string("dishlead"), "[[]]", cs_main::f_item_name((*recipe)["uid"].text));
    return fmt::format("\n{}{}", colored_text(dish, "#FFFC96FF"),
                       fmt::join(needs, cs_message::f_gui_string("listseparator")));
}

std::string description_of(const tapped_item& tapped) {
    constexpr int lowest_score_lock = 3;
    // The lock is looked at before anything else, so neither caption, text nor recipe shows
    // through it. Locks 1 and 2 are states of the cell and not scores, so they leave the
    // description readable.
    if (tapped.lock >= lowest_score_lock) {
        const bool has_marker = cs_message::f_gui_string("scorelock").find("[[]]") != std::string::npos;
        return has_marker ? cs_message::f_gui_string("scorelock", std::to_string(tapped.lock)) : "?????";
    }
    const std::string caption = shown_caption(tapped.item);
    // A caption replaces the catalogue's text altogether, and no recipe follows it. Without one,
    // these two kinds are described like other items.
    if (!caption.empty() && is_any(tapped.item.category(), category::ema, category::photo)) {
        return " " + colored_text(literal_text(cs_main::f_text_fix(caption)), "#FFFC96FF");
    }
    const xml_element& text = localized(item_entry(tapped.item), "text");
    if (!text) return cs_message::f_gui_string("deleteditem");
    return cs_main::f_text_fix(text.text) + recipe_line(tapped.item);
}

void show_box(object cell, const tapped_item& tapped) {
    const object box = cs_hud::gui_infobox;
    set_text(box.child("gui_info_title"), title_of(tapped.item));
    set_text(box.child("gui_info_desc"), description_of(tapped));
    // The picture is copied from the cell and not looked up by item, so a control without a
    // "cell_img" gets a box with its picture hidden.
    const auto picture = cell.child("cell_img").get<ui_image>();
    const std::string icon = picture ? std::string{picture->sprite} : "";
    set_sprite(box.child("gui_info_img"), icon);
    set_opacity(box.child("gui_info_img"), icon.empty() ? 0 : 1);

    // It stays a child of the root, where no list can cut it off or take it along when it is cleared.
    const ui_box around = screen_box(cell);
    const vec2 size = box.get<ui_rect>()->size;
    constexpr float gap = 16;  // canvas units, to the cell and to the screen's edge
    const vec2 low = screen_to_canvas(around.low), high = screen_to_canvas(around.high);
    // Canvas y grows upward, so low.y is the space under the cell; it must hold the box and a gap
    // on either side. A box 200 high needs more than 232: with the cell's lower edge at 300 its
    // center goes to 300 - 16 - 100 = 184. With less room it goes above the cell.
    const bool room_below = low.y > size.y + 2 * gap;
    const vec2 center{(low.x + high.x) / 2, room_below ? low.y - gap - size.y / 2 : high.y + gap + size.y / 2};
    box.set_active(true);
    // Near an edge the box is pushed back until a gap remains, so a box 400 wide never has its
    // center left of 216. The limits hold only while the canvas is larger than the box and two
    // gaps.
    box.get<ui_rect>()->set_canvas_position(glm::clamp(center, size / 2.0f + gap, canvas_size() - size / 2.0f - gap));
}

// Hangs the model before the overlay camera, on a pivot at its middle.
object exhibit(object model, object eye) {
    // The model is only looked at, so its shapes and bodies are switched off before it is moved
    // about.
    for (const auto& shape : model.get_all_in_children<collider>()) shape->enabled = false;
    for (const auto& body : model.get_all_in_children<rigid_body>()) body->enabled = false;
    model.set_layer_deep(layer::preview);
    bounds box;
    for (const auto& renderer : model.get_all_in_children<mesh_renderer>()) box.add(renderer->world_bounds());
    // A model without any renderer has no bounds; its own position then serves as the middle.
    if (box.empty()) box.add(model.position());

    const object pivot = object::create("pivot");
    // The pivot is placed before the model is hung on it, so later moves and turns of the pivot
    // carry the model around its middle, wherever its own origin lies.
    pivot.set_pose(box.center(), model.rotation());
    model.set_parent(pivot);
    // The distance grows with the model's half diagonal, so large and small things both fit the
    // view: a half diagonal of 0.5 puts the middle 1.8 * 0.5 + 0.6 = 1.5 ahead of the eye.
    pivot.set_position(eye.position() + eye.forward() * (1.8f * length(box.size() / 2.0f) + 0.6f));
    pivot.set_parent(overlay_camera());
    overlay_camera().set_active(true);
    return pivot;
}

void show_details(const tapped_item& tapped) {
    constexpr float out_of_sight = -2048;  // canvas units
    cs_camera::action_details.destroy();
    cs_hud::gui_money.set_active(false);
    frame_camera(camera_mode::details);

    const object eye = camera::main()->self();
    const vec3 view = eye.euler();
    const object model = spawn_item_display(tapped.item, eye.position(), from_euler(0, view.y, view.z));
    // Scaled before exhibit measures it, as the distance to the eye comes from those bounds.
    if (tapped.item.category() == category::photo) model.set_local_scale(model.local_scale() * 3.0f);
    cs_camera::action_details = exhibit(model, eye);
    // The model starts with the eye's yaw, and its target lies half a turn on: a view at 30
    // degrees gives 210.
    cs_camera::details_x_target = view.y + 180;
    cs_camera::details_y_target = view.x;

    set_anchored_y(cs_hud::gui_inv, out_of_sight);
    // The gallery of keepsakes gives the screen to the one looked at.
    if (cs_main::gui_state == "achievements") cs_hud::gui_title.find_deep("gui_achievements").set_active(false);
    set_text(cs_hud::gui_details.child("gui_title/gui_text"), title_of(tapped.item));
    set_text(cs_hud::gui_details.child("gui_desc/gui_text"), description_of(tapped));
    cs_hud::gui_details.set_active(true);
}

}  // namespace

void cs_gui_inv::f_infobox(object cell) {
    const tapped_item tapped = read_tapped(cell);
    const bool is_partner = tapped.item.category() == category::pillow && cs_main::player.gfref == girl_slot::pillow;
    // The pillow partner in the held place opens cs_hud's f_cinv_btn instead of any description.
    // The same pillow in another cell is described as usual.
    if (is_partner && is_outfit_cell(cell, outfit::held)) return cs_hud::f_cinv_btn();
    // Being listed for the close view is not enough: an item without a text in the catalogue falls
    // back to the box, as does everything in the shop.
    const bool has_preview = tapped.item.listed_in(cs_main::zoom_allow) && localized(item_entry(tapped.item), "text");
    has_preview&& cs_main::gui_state != "shop" ? show_details(tapped) : show_box(cell, tapped);
}

}  // namespace talvik
