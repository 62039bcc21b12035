#include "world/cs_action.h"

#include "avatar/cs_body.h"
#include "avatar/cs_camera.h"
#include "platform/input/input.h"
#include "platform/physics/collider.h"
#include "platform/physics/queries.h"
#include "platform/render/camera.h"
#include "platform/render/mesh_renderer.h"
#include "platform/scene/declare.h"
#include "state/activity.h"
#include "state/codes.h"
#include "state/cs_main.h"
#include "world/cs_trigger_menu.h"
#include "world/markers.h"

namespace talvik {

TALVIK_COMPONENT(cs_action) {
    FIELDS(action, obtain, message, stamina, obtain_infinite, obj_ico, parent_obj, marker_lit);
    SHARED(interact_spot, date_spot);
}

namespace {

// A marker says that its point can be used from where she is. One that a wall parts both from her and from the lens
// is not drawn: it could show only through a wall veiled for her, and its point is out of her reach. One that either
// of them sees is: the counter that she stands at, seen through the veil of its hut, or one beyond the corner of a
// stall that she leans on, in the lens's plain view. What lies within a hand of the bubble does not hide it, as the
// box of a counter reaches up round the bubble over its front.
bool walled_off(const camera& view, vec3 marker) {
    constexpr float her_eyes = 1.45f;                         // m over her feet
    constexpr float own_room = 0.5f;                          // m short of the marker
    if (view.world_to_viewport(marker).z <= 0) return false;  // out of the picture, it shows nowhere
    const query_filter walls{.layers = only_layers(layer::scenery), .triggers = false, .bodies = false};
    const auto parted = [&](vec3 from) {
        const vec3 way = marker - from;
        const float apart = length(way);
        return apart > own_room && ray_hits(from, way / apart, apart - own_room, walls);
    };
    const object her = cs_main::obj_player;
    if (her && !parted(her.position() + world_up * her_eyes * her.world_scale().y)) return false;
    return parted(view.self().position());
}

}  // namespace

void cs_action::on_create() {
    if (const object icon = self().child("obj_ico")) obj_ico = icon;
    if (obj_ico) icon_home = obj_ico.local_position();
}

void cs_action::on_frame() {
    constexpr float curtain_speed = 5;  // 1/s
    if (std::abs(cweight - cweight_target) > 0.1f) {
        cweight = lerp(cweight, cweight_target, frame_time * curtain_speed);
        draw_curtain();
    }
    const auto view = obj_ico ? camera::main() : nullptr;
    if (!view) return;
    if (std::exchange(icon_moved, false)) obj_ico.set_local_position(icon_home);
    size_marker(view->self().position(), view->field_of_view);
    if (obj_ico.local_scale().x > 0 && walled_off(*view, obj_ico.position())) obj_ico.set_local_scale(vec3{0});
    if (!kept_clear.empty() && obj_ico.local_scale().x > 0) keep_marker_clear();
    obj_ico.look_at(view->self().position());
}

void cs_action::size_marker(vec3 lens, float field_of_view) {
    // While a screen or the night's card holds the input nothing can be used, and a marker would stand in the picture
    // for nothing, as between the panels of an item screen; in a talk, which the view frames for the two faces, the
    // bubbles of the shops and seats about them stood round and over their heads.
    if (!input_is_free(cs_main::gui_state) || cs_camera::in_talk()) return obj_ico.set_local_scale(vec3{0});
    // A seat's bubble is tapped by touch, so it is drawn a fingertip wide.
    const bool tapped = cs_main::mobile && sibling<cs_trigger_menu>();
    const bool offered = self() == cs_body::action_trigger;
    light_marker(offered);
    const float away = distance(lens, obj_ico.position());
    // A point on a thing drawn larger than life, as a squirrel is, would swell its bubble with it.
    const object holder = obj_ico.parent();
    const float inherited = holder ? holder.world_scale().x : 1;
    const float size = markers::scale(away, field_of_view, tapped) * (offered ? markers::offered_growth : 1);
    obj_ico.set_local_scale(vec3{inherited > 0 ? size / inherited : size});
}

// The bubble of the point that E would use is lit, coral as the use button is, so that among the bubbles of a crowded
// wall the one that the button stands for is plain; the others stay white.
void cs_action::light_marker(bool offered) {
    if (offered == marker_lit) return;
    const auto mesh = obj_ico.get<mesh_renderer>();
    if (!mesh) return;
    if (!plain_picture) {
        plain_picture = mesh->material_at(0).main.picture;
        const std::string_view plain = plain_picture.name();
        const std::string_view suffix = "_picture";
        if (!plain.ends_with(suffix)) return;
        lit_picture = texture::load(std::string(plain.substr(0, plain.size() - suffix.size())) + "_lit");
    }
    if (!lit_picture) return;
    marker_lit = offered;
    mesh->edit_material(0).main.picture = offered ? lit_picture : plain_picture;
}

void cs_action::keep_marker_clear() {
    const camera& view = *camera::main();
    const vec3 seen = view.world_to_screen(obj_ico.position());
    if (seen.z <= 0) return;
    const vec2 screen{input::screen_size()};
    const float radius = markers::radius_on_screen(obj_ico.world_scale().x, seen.z, view.field_of_view, screen.y);
    const vec2 at{seen};
    const vec2 shown = markers::clear_of(at, radius, kept_clear, screen);
    if (shown == at) return;
    obj_ico.set_position(view.viewport_to_world({view.screen_to_viewport(shown), seen.z}));
    icon_moved = true;
}

void cs_action::f_activate() {
    set_usable(true);
}

void cs_action::f_deactivate() {
    set_usable(false);
}

bool cs_action::usable() const {
    const auto volume = sibling<box_collider>();
    return volume && volume->enabled;
}

void cs_action::place_marker(vec3 at) {
    obj_ico.set_position(at);
    icon_home = obj_ico.local_position();
    icon_moved = false;
}

void cs_action::set_usable(bool usable) {
    const auto volume = sibling<box_collider>();
    if (!volume) return;
    volume->enabled = usable;
    obj_ico.set_active(usable);
}

void cs_action::f_destroy() {
    if (!obtain_infinite) self().parent().destroy();
}

void cs_action::f_curtains(int closure) {
    cweight_target = static_cast<float>(std::clamp(closure, 0, 100));
}

void cs_action::f_curtains_start(int closure) {
    f_curtains(closure);
    cweight = cweight_target;
    draw_curtain();
}

void cs_action::draw_curtain() {
    if (const auto cloth = self().parent().get<mesh_renderer>()) cloth->set_morph_weight(0, cweight);
}

}  // namespace talvik
