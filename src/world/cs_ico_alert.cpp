#include "world/cs_ico_alert.h"

#include "platform/core/random.h"
#include "platform/render/billboard.h"
#include "platform/render/camera.h"
#include "platform/scene/declare.h"
#include "platform/scene/spawn.h"

namespace talvik {
namespace {

struct icon_kind {
    std::string_view name;
    float sway;  // m/s at most, sideways
    float rise;  // m/s
};

constexpr icon_kind drifting_kinds[] = {
    {"heart", 0.5f, 0.125f}, {"zzz", 0.25f, 0.125f}, {"bubble", 0.25f, 0.25f}, {"chuu", 0.25f, 0.025f}};
constexpr icon_kind plain_kind{"", 0.5f, 0.25f};
constexpr float food_rise = 0.5f;  // m/s
constexpr int fade_steps = 50;
// Of the picture's height, the most that an icon covers: over a sleeper on a bench beside the lens, her "zzz" drifted
// up into the view and filled half of it.
constexpr float tallest_share = 0.14f;

const icon_kind& kind_named(std::string_view name) {
    const icon_kind* found = std::ranges::find(drifting_kinds, name, &icon_kind::name);
    return found != std::end(drifting_kinds) ? *found : plain_kind;
}

}  // namespace

TALVIK_COMPONENT(cs_ico_alert) {
    FIELDS(kind, item_id);
}

object cs_ico_alert::show(std::string_view kind, vec3 position, object parent, const item_value& food) {
    const object icon = spawn("templates/pf_ico_alert", position, {}, parent);
    if (const auto alert = icon.get<cs_ico_alert>()) {
        alert->kind = kind;
        alert->item_id = food;
    }
    return icon;
}

void cs_ico_alert::on_start() {
    if (kind == "food" && asset_exists(item_id.icon())) {
        const object picture = self().child("alert_img");
        picture.get<billboard>()->picture = texture::load(item_id.icon());
        picture.set_active(true);
    }
    if (&kind_named(kind) != &plain_kind) {
        sibling<billboard>()->picture = texture::load("effects/ico_" + kind);
        sin_offset = {random_float(0, 5), random_float(0, 5)};
    }
    sibling<billboard>()->tint.a = 1;
    hold_size_on_screen();
}

void cs_ico_alert::on_step() {
    if (counter-- <= 0) self().destroy();
}

void cs_ico_alert::on_frame() {
    const bool widening = widen();
    if (kind == "food") {
        if (!widening) {
            self().move(world_up * food_rise * frame_time);
            fade();
        }
        return hold_size_on_screen();
    }
    // It sways across the picture, not to and from the lens: drifting at it, the sleep over the bats' roost swelled
    // across the view of one who stood before them.
    const icon_kind& motion = kind_named(kind);
    const float sway = std::sin(game_time() + sin_offset.x) * motion.sway;
    const auto lens = camera::main();
    const vec3 across = lens ? flattened(lens->self().right()) : vec3{0};
    const vec3 aside = length(across) > 1e-3f ? normalized(across) : world_right;
    self().move((aside * sway + world_up * motion.rise) * frame_time);
    if (counter < fade_steps) fade();
    hold_size_on_screen();
}

// False once it has its full width.
bool cs_ico_alert::widen() {
    constexpr float speed = 5;  // widths a second
    const bool widening = width < 1;
    width = move_towards(width, 1, speed * frame_time);
    return widening;
}

// Shrinks it as it comes nearer the lens than where it covers `tallest_share` of the picture's height, so that it
// stays an icon over a head and never becomes a wall of colour across the view.
void cs_ico_alert::hold_size_on_screen() {
    float shrink = 1;
    const auto lens = camera::main();
    const auto picture = sibling<billboard>();
    if (lens && picture && picture->size.y > 0) {
        const float ahead = dot(self().position() - lens->self().position(), lens->self().forward());
        const float view_height = 2 * std::max(ahead, lens->near_plane) * std::tan(radians(lens->field_of_view) / 2);
        const float inherited = self().parent() ? self().parent().world_scale().y : 1;
        shrink = std::min(1.0f, tallest_share * view_height / (picture->size.y * std::max(inherited, 1e-3f)));
    }
    self().set_local_scale(vec3{width, 1, 1} * shrink);
}

void cs_ico_alert::fade() {
    for (const auto& picture : self().get_all_in_children<billboard>()) {
        picture->tint.a = move_towards(picture->tint.a, 0, frame_time);
    }
}

}  // namespace talvik
