/*
 * Turns button presses on the creation screen into changes of the model on show. A look setter
 * passes its button's number through `choose`, which moves the row's marker, stores the number for
 * the side whose stand the camera frames, and hands back that side's model; a table then
 * translates the number into a style, colour or size. Restoring a side replays its stored numbers
 * through the same setters, so the camera has to frame that side's stand beforehand. The markers
 * are shared by both sides, and `on_frame` only eases them towards the targets that the setters
 * left.
 */
#include "appearance/cs_gui_create.h"

#include "appearance/cs_customize.h"
#include "appearance/item_model.h"
#include "appearance/wearer.h"
#include "avatar/cs_body.h"
#include "avatar/cs_camera.h"
#include "platform/physics/rigid_body.h"
#include "platform/render/particle_emitter.h"
#include "platform/scene/declare.h"
#include "platform/ui/rect.h"
#include "state/catalogues.h"
#include "state/cs_main.h"
#include "world/cs_npc.h"

namespace talvik {
namespace {

using namespace morph;

// Keys must equal the numbers that the buttons pass. Three choices lie 192 units apart, the rows
// of five 144 and the rows of six 128. The value is the shortening, so 238 gives 0.05, half of the
// most allowed.
const std::map<int, float> proportions{{46, 0}, {238, 0.05f}, {430, 0.1f}};
const std::map<int, std::string_view> hair_styles{
    {46, "long"}, {190, "short"}, {334, "2tail"}, {478, "braid"}, {622, "ponytail"}};
const std::map<int, std::string_view> hair_colors{{46, "brown"},   {174, "black"}, {302, "pink"},
                                                  {430, "yellow"}, {558, "red"},   {686, "blue"}};
// Each button of the eyes' row gives a face of its own, with the eyes that suit it.
struct face_choice {
    int eyes;
    std::string_view face;
};
const std::map<int, face_choice> faces{{46, {plain_eyes, "oval"}},
                                       {190, {keen_eyes, "angular"}},
                                       {334, {gentle_eyes, "soft"}},
                                       {478, {lidded_eyes, "long"}},
                                       {622, {round_eyes, "bright"}}};
const std::map<int, std::string_view> eye_colors{{46, "blue"},   {174, "aqua"}, {302, "brown"},
                                                 {430, "green"}, {558, "gray"}, {686, "red"}};
// Two columns at -96 and 96, with rows 276 units apart going down.
const std::map<std::string_view, vec2> cover_places{
    {"90201", {-96, 0}}, {"90202", {96, 0}}, {"90203", {-96, -276}}, {"90204", {96, -276}}, {"90205", {-96, -552}}};

constexpr float kind_marker_x = 96;        // canvas units; the pillow's is on the other side
constexpr float gliding = 8 * frame_time;  // share of the way that a marker covers in one frame

object framed_stand() {
    return cs_main::camera_rig()->camera_target;
}

void sparkle(object stand) {
    for (const auto& emitter : stand.child("ps_hexagon").get_all_in_children<particle_emitter>()) emitter->play();
}

// Covers a share of the way that is left, so the marker starts fast and slows as it arrives.
// Without `y` it keeps its height.
void glide(object marker, float x, std::optional<float> y = {}) {
    const auto rect = marker.get<ui_rect>();
    if (rect) rect->position = lerp(rect->position, vec2{x, y.value_or(rect->position.y)}, gliding);
}

// A round marker rolls along its row.
void roll(object marker) {
    // Half a degree for each unit: at 46 the turn is 23 - 46 = -23 degrees, and at 174, the next
    // colour, 87 - 46 = 41.
    if (const auto rect = marker.get<ui_rect>()) marker.set_local_euler({0, 0, rect->position.x * 0.5f - 46});
}

}  // namespace

TALVIK_COMPONENT(cs_gui_create) {
    FIELDS(gui_active_body, gui_active_hair, gui_active_hcolor, gui_active_eyes, gui_active_ecolor, gui_active_chara,
           gui_active_pillow);
    OPERATIONS(f_active_body, f_active_hair, f_active_hcolor, f_active_eyes, f_active_ecolor, f_active_pillow,
               f_active_chara);
}

cs_gui_create::choices* cs_gui_create::framed_choices() {
    if (!framed_stand()) return nullptr;
    if (framed_stand() == obj_base) return &active_array;
    return framed_stand() == obj_base1 ? &active_array1 : nullptr;
}

// The marker moves even if neither stand is framed, but then nothing is remembered and the empty
// result tells the setter to stop. The number is stored before a table is consulted, so one
// without an entry is still marked and remembered, while the look stays as it was.
ref<cs_customize> cs_gui_create::choose(row chosen, int id) {
    marked_[chosen] = id;
    choices* remembered = framed_choices();
    if (!remembered) return {};
    (*remembered)[chosen] = id;
    return (remembered == &active_array ? obj_player : npc_girl).get<cs_customize>();
}

void cs_gui_create::f_active_body(int id) {
    const auto look = choose(body, id);
    if (!look) return;
    // The framed model may be the player or the companion, so each kind of body is looked for and
    // the one found is put into its idle.
    if (const auto player = look->sibling<cs_body>()) player->f_idle_begin("free");
    if (const auto companion = look->sibling<cs_npc>()) companion->f_idle_begin("free");
    if (proportions.contains(id)) look->f_body_scale(proportions.at(id));
    sparkle(framed_stand());
}

void cs_gui_create::f_active_hair(int id) {
    const auto look = choose(hair, id);
    if (!look) return;
    if (hair_styles.contains(id)) look->f_hair_type(hair_styles.at(id));
    // Applies the remembered colour to the style just chosen. The pointer can't be null here, as
    // `choose` gives a model only for a framed stand.
    f_active_hcolor((*framed_choices())[hair_color]);
}

void cs_gui_create::f_active_hcolor(int id) {
    if (const auto look = choose(hair_color, id); look && hair_colors.contains(id))
        look->f_hair_color(hair_colors.at(id));
}

void cs_gui_create::f_active_eyes(int id) {
    const auto look = choose(eyes, id);
    if (!look || !faces.contains(id)) return;
    look->f_eyes_type(faces.at(id).eyes);
    look->f_face_type(faces.at(id).face);
}

void cs_gui_create::f_active_ecolor(int id) {
    if (const auto look = choose(eye_color, id); look && eye_colors.contains(id)) look->f_eye_color(eye_colors.at(id));
}

void cs_gui_create::f_active_pillow(std::string_view id) {
    const item_value cover = id;
    // A cover without a picture in the catalogue is turned down before anything changes.
    if (!item_entry(cover)["tex"]) return;
    paint_item_model(obj_base1.child("npc_pillow"), cover);
    sparkle(obj_base1);
    cs_main::player.pillow = cover;
    // A cover that has no place in the grid is still painted and stored; the marker just stays
    // where it was.
    if (cover_places.contains(cover.text())) active_pillow_target = cover_places.at(cover.text());
}

// Any number other than the companion's mode selects the pillow. The models are switched before
// the choices are replayed, and `mode` and `gfref` change as a pair, so that they name the same
// partner.
void cs_gui_create::f_active_chara(int id) {
    const bool pillow = static_cast<game_mode>(id) != game_mode::free_companion;
    sparkle(obj_base1);
    self().find_deep("create_girl").set_active(!pillow);
    self().find_deep("create_pillow").set_active(pillow);
    npc_girl.set_active(!pillow);
    obj_base1.child("npc_pillow").set_active(pillow);
    if (!pillow) show_companion();
    f_array_restore(pillow ? pillow_cover : companion_side);
    cs_main::player.mode = pillow ? game_mode::free_pillow : game_mode::free_companion;
    cs_main::player.gfref = pillow ? girl_slot::pillow : girl_slot::created;
    active_chara_target = pillow ? -kind_marker_x : kind_marker_x;
}

void cs_gui_create::show_companion() {
    cs_main::f_chara_build();
    dress_body(npc_girl);
    if (const auto physical = npc_girl.get<rigid_body>()) {
        // Kinematic, so that forces don't push her off the place set below.
        physical->set_kinematic(true);
        physical->interpolate = false;
    }
    const auto figure = npc_girl.get<cs_npc>();
    if (!figure) return;
    figure->f_fix_height();
    const vec3 place = npc_girl.position();
    // Only the height changes: the stand's own plus the offset for her shoes.
    npc_girl.set_position({place.x, obj_base1.position().y + figure->shoes_offset, place.z});
}

// Resets only what is remembered; models and markers follow once `f_array_restore` replays it. The
// companion's numbers stand for full height, a braid, black hair, the soft face and blue eyes.
void cs_gui_create::f_array_reset() {
    cs_main::player.pillow = first_pillow;
    active_array = first_player;
    active_array1 = first_companion;
}

void cs_gui_create::f_array_restore(int id) {
    if (id == pillow_cover) f_active_pillow(cs_main::player.pillow.text());
    if (id != player_side && id != companion_side) return;
    // A copy, because the setters below write into the framed side's array as they go.
    const choices remembered = id == player_side ? active_array : active_array1;
    f_active_body(remembered[body]);
    f_active_hair(remembered[hair]);
    f_active_hcolor(remembered[hair_color]);
    f_active_eyes(remembered[eyes]);
    f_active_ecolor(remembered[eye_color]);
}

void cs_gui_create::on_frame() {
    // Must keep the order of `row`, since the same index picks the marker and its target.
    const object markers[] = {gui_active_body, gui_active_hair, gui_active_hcolor, gui_active_eyes, gui_active_ecolor};
    for (int each = 0; each < row_count; ++each) glide(markers[each], static_cast<float>(marked_[each]));
    glide(gui_active_chara, active_chara_target);
    glide(gui_active_pillow, active_pillow_target.x, active_pillow_target.y);
    roll(gui_active_hcolor);
    roll(gui_active_ecolor);
}

}  // namespace talvik
