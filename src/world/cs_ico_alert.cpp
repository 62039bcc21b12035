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
    self().set_local_scale({0.1f, 1, 1});
}

void cs_ico_alert::on_step() {
    if (counter-- <= 0) self().destroy();
}

void cs_ico_alert::on_frame() {
    const bool widening = widen();
    if (kind == "food") {
        if (widening) return;
        self().move(world_up * food_rise * frame_time);
        return fade();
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
}

// False once it has its full width.
bool cs_ico_alert::widen() {
    constexpr float speed = 5;  // widths a second
    const float width = self().local_scale().x;
    self().set_local_scale({move_towards(width, 1, speed * frame_time), 1, 1});
    return width < 1;
}

void cs_ico_alert::fade() {
    for (const auto& picture : self().get_all_in_children<billboard>()) {
        picture->tint.a = move_towards(picture->tint.a, 0, frame_time);
    }
}

}  // namespace talvik
