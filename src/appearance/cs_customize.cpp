/*
 * Builds a body's looks from its stored record: hair, face, eyes, colours and height. A rebuild
 * copies the look from the player, a girl's record or the component's own fields, then passes each
 * part to a setter, which updates the component and the model. The faces' data is read once and
 * shared by all bodies. f_initialize has to come first, since the setters use the rig and the
 * unshortened scale that it keeps.
 */
#include "appearance/cs_customize.h"

#include <optional>

#include "appearance/cs_clothes.h"
#include "appearance/cs_hair.h"
#include "appearance/item_model.h"
#include "appearance/wearer.h"
#include "platform/animation/animator.h"
#include "platform/render/mesh_renderer.h"
#include "platform/scene/declare.h"
#include "platform/scene/spawn.h"
#include "platform/storage/assets.h"
#include "state/cs_main.h"

namespace talvik {
namespace {

constexpr vec3 hair_on_head{0, 0.09f, 0.045f};  // m
// In the order of the hair mesh's material slots.
constexpr std::string_view hair_materials[] = {"materials/mat_hair", "materials/mat_hair_top"};
constexpr float most_shortening = 0.5f;  // an edited save must not turn a body inside out

struct named_color {
    std::string_view name, html;
};

// The first of each table is also the colour of a name that it lacks.
constexpr named_color hair_colors[] = {
    {"", "#6a6a6a"},       {"yellow", "#ba974e"}, {"black", "#303030"}, {"brown", "#4c3131"},    {"purple", "#524081"},
    {"pink", "#964774"},   {"violet", "#5a3865"}, {"aqua", "#306e69"},  {"white", "#97a1ab"},    {"green", "#284727"},
    {"orange", "#ae7447"}, {"lgreen", "#74923b"}, {"blue", "#3e5d8e"},  {"darkblue", "#2e3b67"}, {"magenta", "#803159"},
    {"red", "#79293b"},    {"sand", "#9a9278"},
};
constexpr named_color eye_colors[] = {
    {"gray", "#9f9f9f"}, {"aqua", "#32c1c1"},   {"blue", "#829eee"},  {"brown", "#b35a5a"},  {"green", "#8ec12f"},
    {"red", "#e25480"},  {"yellow", "#f1bb24"}, {"amber", "#e0983c"}, {"violet", "#a07ee6"},
};

struct baked_faces {
    std::vector<json::member> shaped;      // each face with the morph that shapes it; its pictures go by its name
    std::vector<std::string> townspeople;  // the faces that those without a record of their own wear
    std::vector<std::pair<std::string, own_eyes>> eyes;  // a face's own open eyes, and the shape they stand for
    std::vector<std::pair<std::string, color>> skin;     // each face's skin; "" is the plain face's
};

// Read at the first call and kept for the program's life, so references and views into it stay
// valid. A missing or malformed file gives empty lists, which leaves everybody the plain face.
const baked_faces& baked() {
    static const baked_faces faces = [] {
        const auto file = load_asset<json_file>("cast/faces");
        baked_faces found;
        if (!file || !file->root.is_record()) return found;
        for (const json::member& each : file->root.members()) {
            // Faces are told from the other entries by kind: a whole number is a face's morph,
            // while "eyes" and "skin" are records and "townspeople" is a list.
            if (each.value.is(json::kind::whole)) found.shaped.push_back(each);
        }
        const json* eyes = file->root.find("eyes");
        for (const json::member& each : eyes && eyes->is_record() ? eyes->members() : std::vector<json::member>{}) {
            const auto pair = each.value.is_list() ? each.value.items() : std::vector<json>{};
            // Anything but exactly two whole numbers is passed over, and that face then has no
            // eyes of its own.
            if (pair.size() == 2 && pair[0].is(json::kind::whole) && pair[1].is(json::kind::whole)) {
                found.eyes.emplace_back(each.key, own_eyes{pair[0].as_int(), pair[1].as_int()});
            }
        }
        const json* skin = file->root.find("skin");
        for (const json::member& each : skin && skin->is_record() ? skin->members() : std::vector<json::member>{}) {
            // A tone that cannot be read is left out, so skin_of falls back to the plain face's.
            const auto tone = each.value.is_text() ? color::parse(each.value.as_text()) : std::nullopt;
            if (tone) found.skin.emplace_back(each.key, *tone);
        }
        const json* town = file->root.find("townspeople");
        for (const json& name : town && town->is_list() ? town->items() : std::vector<json>{}) {
            if (name.is_text()) found.townspeople.push_back(name.as_text());
        }
        return found;
    }();
    return faces;
}

const std::vector<json::member>& known_faces() {
    return baked().shaped;
}

// Her face's skin, else the plain face's; nothing if the faces give none, which leaves the body's own.
std::optional<color> skin_of(std::string_view face) {
    const auto& tones = baked().skin;
    for (const std::string_view name : {face, std::string_view{}}) {
        const auto found = std::ranges::find(tones, name, &std::pair<std::string, color>::first);
        if (found != tones.end()) return found->second;
    }
    return std::nullopt;
}

// The parsed colour is used unchecked, so each html in the tables must be readable and no table
// may be empty. An unknown hair colour, for example, gives the first entry, "#6a6a6a".
color look_up(std::span<const named_color> table, std::string_view name) {
    const auto found = std::ranges::find(table, name, &named_color::name);
    return *color::parse((found == table.end() ? table.front() : *found).html);
}

// Holds copies of the strings, because the setters write the very fields that a look may have come
// from.
struct stored_look {
    std::string hair, hcolor;
    int eyes;
    std::string face, ecolor;
    int mouth;
    std::string emotion;
    float bscale;
};

// The player's and the girls' records win over the component's fields. A change made only through
// a setter therefore lasts, for them, until the next rebuild.
stored_look look_of(const cs_customize& own) {
    const auto copy = [](const auto& record) {
        return stored_look{record.hair,   record.hcolor, record.eyes,    record.face,
                           record.ecolor, record.mouth,  record.emotion, record.bscale};
    };
    if (is_player(own.self())) return copy(cs_main::player);
    if (const gstats* girl = girl_record_of(own.self())) return copy(*girl);
    return {own.hair,      own.hcolor,        own.eyes_default,    own.face,
            own.eye_color, own.mouth_default, own.emotion_default, own.bscale};
}

}  // namespace

// A hash of the name, not the random source, so that she looks the same on every visit and in every run.
std::string_view townsperson_face(std::string_view name) {
    // The choice depends on the list's length and order, so adding or moving a face changes who
    // wears which. With four faces, an empty name keeps the starting hash, 2166136261, whose
    // remainder is 1, and gets the second.
    const std::vector<std::string>& faces = baked().townspeople;
    if (faces.empty()) return {};
    uint32_t hash = 2166136261u;  // 32-bit FNV-1a
    // The cast makes bytes above 127 hash alike whether or not the platform's char is signed. The
    // multiplication is meant to wrap at 32 bits.
    for (const char each : name) hash = (hash ^ static_cast<unsigned char>(each)) * 16777619u;
    return faces[hash % faces.size()];
}

TALVIK_COMPONENT(cs_customize) {
    FIELDS(hair, hcolor, eye_color, eyes_default, face, mouth_default, bscale, emotion_default, emotion_state,
           pose_shape, obj_hair);
    type.order(-10);  // before the gaze and the sway, which build on the corrected pose
}

void cs_customize::f_initialize() {
    // A zero scale marks a body not yet initialized. Without this test, a second call would take
    // an already shortened body for the full size, and each rebuild would shrink it further.
    if (default_scale != vec3{}) return;
    default_scale = self().local_scale();
    rig_ = body_rig{self()};
    // A few pixels across from where a body is no longer near, and turned by nothing after animation.
    if (rig_.motion) {
        rig_.motion->set_fine_parts(
            {"fingers.01.L", "fingers.01.R", "index.01.L", "index.01.R", "thumb.01.L", "thumb.01.R", "toe.L", "toe.R"});
    }
}

// Order matters here: the hair must exist before it can be tinted, and the eyes' shape must be
// known before the face, which may put its own eyes in place of that shape.
void cs_customize::f_body_rebuild() {
    f_initialize();
    const stored_look look = look_of(*this);
    f_hair_type(look.hair);
    f_hair_color(look.hcolor);
    f_eyes_type(look.eyes);
    f_face_type(look.face);
    f_eye_color(look.ecolor);
    f_body_scale(look.bscale);
    mouth_default = look.mouth;
    f_emotion(look.emotion);
}

// The colour follows the style, because f_hair_type sets the new materials' pictures but not their
// tint.
void cs_customize::f_hair_rebuild() {
    const stored_look look = look_of(*this);
    f_hair_type(look.hair);
    f_hair_color(look.hcolor);
    // Ornaments went with the old hair.
    if (const auto clothes = sibling<cs_clothes>()) clothes->f_change_acc(outfit_of(self())[outfit::charm]);
}

void cs_customize::f_hair_type(std::string_view id) {
    // An unknown style keeps the hair that is there, but never leaves a head bare.
    if (!cs_main::xml_hair.find(id) && obj_hair) return;
    // Only a bare head gets here with an unknown style, and it is given "medium", which the
    // catalogue must therefore have.
    const xml_element& style = cs_main::xml_hair.find(cs_main::xml_hair.find(id) ? id : "medium");
    const object grown = rig_.head ? spawn(style["file"].text, rig_.head) : object{};
    // The old hair is discarded only after the new has spawned, so a model that fails to load
    // leaves both the hair and its recorded style as they were.
    if (!grown) return;
    hair = style["uid"].text;
    discard(obj_hair);
    obj_hair = grown;
    obj_hair.set_local_pose(hair_on_head, {});
    if (const auto clothes = sibling<cs_clothes>()) obj_hair.set_layer_deep(clothes->clothes_layer);
    if (const auto mesh = obj_hair.get_in_children<mesh_renderer>()) {
        for (int slot = 0; slot < std::ssize(hair_materials); ++slot) {
            mesh->set_material(slot, material::load(hair_materials[slot]));
            mesh->edit_material(slot).main.picture = texture::load(style["tex"].text);
        }
    }
    obj_hair.add<cs_hair>([this](cs_hair& sway) { sway.parent_body = self(); });
}

// The name is kept as given even if the table lacks it; only the tint falls back.
void cs_customize::f_hair_color(std::string_view name) {
    hcolor = name;
    const auto mesh = obj_hair.get_in_children<mesh_renderer>();
    for (int slot = 0; mesh && slot < std::ssize(hair_materials); ++slot) {
        mesh->edit_material(slot).main.tint = look_up(hair_colors, hcolor);
    }
}

// The closed eyes' morph stays at full weight, and one open shape on top of it opens them. The
// other shapes are therefore cleared first, or two would add up.
void cs_customize::f_eyes_type(int shape) {
    for (const int open :
         {morph::keen_eyes, morph::round_eyes, morph::gentle_eyes, morph::plain_eyes, morph::lidded_eyes}) {
        rig_.set_morph(open, 0);
    }
    // Morph 0 is the closed eyes' own, so here it can stand for "no eyes of her own". Clearing it
    // would take away the weight that the open shapes count on.
    if (face_eyes_.morph != 0) rig_.set_morph(face_eyes_.morph, 0);
    eyes_default = shape;
    show_face(own_eyes_shown(), mouth_shape);
}

// A face's own eyes replace just one of the common shapes. If they stand for shape 2, a body whose
// default is 2 shows them, and one whose default is 3 keeps 3.
int cs_customize::own_eyes_shown() const {
    return face_eyes_.morph != 0 && eyes_default == face_eyes_.instead_of ? face_eyes_.morph : eyes_default;
}

// An unknown face becomes "", the plain one, which has no morph in the list and so sets all the
// others to 0.
void cs_customize::f_face_type(std::string_view id) {
    const auto& faces = known_faces();
    face = std::ranges::find(faces, id, &json::member::key) != faces.end() ? id : "";
    // Her own eyes go with her face: if the old face's were open, hers open in their place.
    const bool own_shown = eyes_shape == own_eyes_shown();
    const auto& eyes = baked().eyes;
    const auto found = std::ranges::find(eyes, face, &std::pair<std::string, own_eyes>::first);
    if (face_eyes_.morph != 0) rig_.set_morph(face_eyes_.morph, 0);
    face_eyes_ = found == eyes.end() || face.empty() ? own_eyes{} : found->second;
    if (own_shown) show_face(own_eyes_shown(), mouth_shape);
    if (!rig_.mesh) return;
    // Each face needs a morph of its own: if two shared one, the later in the list would set it
    // back to 0.
    for (const json::member& each : faces) rig_.set_morph(each.value.as_int(), each.key == face ? morph::full : 0);
    const std::string picture = face.empty() ? "cast/tex_face" : fmt::format("cast/tex_face_{}", face);
    rig_.mesh->edit_material(body_material::face).main.picture = texture::load(picture);
    if (const auto tone = skin_of(face)) {
        for (const int part : {body_material::skin, body_material::legs, body_material::face}) {
            rig_.mesh->edit_material(part).main.tint = *tone;
        }
    }
    paint_expression();
}

void cs_customize::f_eye_color(std::string_view name) {
    eye_color = name;
    if (rig_.mesh) rig_.mesh->edit_material(body_material::eyes).second.tint = look_up(eye_colors, eye_color);
}

// One amount, a share of the height, comes off every axis. At a default scale of 1, a shortening
// of 0.1 gives 0.9, and 0.8 is cut to 0.5. It is taken from the default scale each time, so
// repeated calls do not add up.
void cs_customize::f_body_scale(float shortening) {
    bscale = std::clamp(shortening, 0.0f, most_shortening);
    self().set_local_scale(default_scale - bscale * default_scale.y);
}

// The clothes are sought until found and then kept. A body without any counts as empty-handed.
bool cs_customize::hand_empty() const {
    if (!clothes_) clothes_ = sibling<cs_clothes>();
    return !clothes_ || !clothes_->obj_hold;
}

}  // namespace talvik
