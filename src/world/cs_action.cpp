#include "world/cs_action.h"

#include "avatar/cs_body.h"
#include "avatar/cs_camera.h"
#include "platform/input/input.h"
#include "platform/physics/collider.h"
#include "platform/physics/queries.h"
#include "platform/render/camera.h"
#include "platform/render/mesh_renderer.h"
#include "platform/scene/declare.h"
#include "platform/scene/loop.h"
#include "platform/scene/query.h"
#include "platform/scene/time.h"
#include "state/activity.h"
#include "state/codes.h"
#include "state/cs_main.h"
#include "world/cs_trigger_menu.h"
#include "world/markers.h"
#include "world/use_front.h"

namespace talvik {

TALVIK_COMPONENT(cs_action) {
    FIELDS(action, obtain, message, stamina, obtain_infinite, obj_ico, parent_obj, marker_lit, marker_faint,
           marker_hidden, marker_secondary, marker_opacity);
    SHARED(interact_spot, date_spot);
}

namespace {

constexpr float secondary_size = 0.8f;  // of a bubble's size, beside the offered one
constexpr int look_every = 3;           // frames, in one of which each marker looks for its thing
constexpr int far_turns = 4;            // of those, through which a far marker faded out of the picture rests

// What every marker of a frame reads of the lens and of her, worked out by the first of them: they are tens in a
// street, and nothing that a marker does moves the lens or her, or opens a screen. Forgotten before each frame's
// callbacks.
struct frame_view {
    ref<camera> view;
    camera::projector lens;
    float far_plane = 0, aspect = 1;
    float half_view = 0;   // the tangent of half the vertical field of view
    bool showing = false;  // markers show at all: the input is free, and no talk is framed
    object her;            // the player, if she is there
    std::optional<vec3> her_eyes;
    bool her_active = false;
    vec3 her_feet;
    float her_depth = 0;    // m ahead of the lens
    float her_heading = 0;  // degrees about the vertical
};

frame_view this_frame;
bool frame_known = false;

const loop_hook forgetting{phase::after_steps, [] { frame_known = false; }};

// The frame's view, or none without a camera.
frame_view* view_of_frame() {
    if (frame_known) return this_frame.view ? &this_frame : nullptr;
    frame_known = true;
    frame_view& seen = this_frame;
    seen = {};
    seen.view = camera::main();
    if (!seen.view) return nullptr;
    const camera& view = *seen.view;
    seen.lens = view.projection();
    seen.far_plane = view.far_plane;
    seen.aspect = view.aspect();
    seen.half_view = std::tan(radians(view.field_of_view) / 2);
    seen.showing = input_is_free(cs_main::gui_state) && !cs_camera::in_talk();
    constexpr float her_eyes = 1.45f;  // m over her feet
    seen.her = cs_main::obj_player;
    if (!seen.her) return &seen;
    seen.her_eyes = seen.her.position() + world_up * her_eyes * seen.her.world_scale().y;
    seen.her_active = seen.her.active();
    if (!seen.her_active) return &seen;
    seen.her_feet = seen.her.position();
    seen.her_depth = seen.lens.to_viewport(seen.her_feet).z;
    seen.her_heading = seen.her.euler().y;
    return &seen;
}

// A marker says that its point can be used from where she is. One that a wall parts both from her and from the lens
// is not drawn: it could show only through a wall veiled for her, and its point is out of her reach. One that either
// of them sees is: the counter that she stands at, seen through the veil of its hut, or one beyond the corner of a
// stall that she leans on, in the lens's plain view. What lies within a hand of the bubble does not hide it, as the
// box of a counter reaches up round the bubble over its front.
cs_action::wall_check wall_check_for(const frame_view& seen, vec3 marker) {
    return {marker, seen.lens.lens, seen.her_eyes};
}

constexpr float own_room = 0.5f;  // m short of the marker

// `her_rays` and `lens_rays` are kept from the last check of the same marker.
bool walled_off(const cs_action::wall_check& check, kept_ray& her_rays, kept_ray& lens_rays) {
    const query_filter walls{.layers = only_layers(layer::scenery), .triggers = false, .bodies = false};
    const auto parted = [&](vec3 from, kept_ray& kept) {
        const vec3 way = check.marker - from;
        const float apart = length(way);
        return apart > own_room && ray_hits(from, way / apart, apart - own_room, walls, kept);
    };
    if (check.her_eyes && !parted(*check.her_eyes, her_rays)) return false;
    return parted(check.lens, lens_rays);
}

// Whether a spot of a thing is out of sight from a place: behind a wall, as a marker is, or behind furniture or a
// prop that stands still. A shelf's bubble seen over a sofa that hid the shelf read as the sofa's. What the ray meets
// only within the thing's box is a part of the thing, as the prizes' bed inside a crane game's glass is; a solid that
// is thin either way is taken for one seen past or round, as a railing, a trellis, a fence or a chair's back are; and
// what keeps the lens out of a head hides nothing. People move, and are seen round. `kept` is the ray of the last look
// from there, which is asked again as she and the lens walk on.
bool screened(vec3 from, vec3 spot, const use_front& front, kept_ray& kept) {
    constexpr float seen_past = 0.21f;  // m across, the thinnest way
    constexpr float within = 0.05f;     // m round the thing's box, where its neighbours meet it
    const query_filter solids{
        .layers = only_layers(layer::scenery, layer::seats, layer::props), .triggers = false, .bodies = false};
    const vec3 way = spot - from;
    const float apart = length(way);
    if (apart <= within) return false;
    const vec3 ahead = way / apart;
    const auto hides = [&](const collider& met, float at) {
        if (met.self().layer() == layer::scenery) return at < apart - own_room;
        if (met.query_only) return false;
        const vec3 met_at = from + ahead * at - front.origin;
        const vec3 framed{dot(met_at, front.along), met_at.y, dot(met_at, front.out)};
        if (all(greaterThan(framed, front.low - within)) && all(lessThan(framed, front.high + within))) return false;
        const bounds own = met.local_bounds();
        const vec3 extent = (own.high - own.low) * glm::abs(met.self().world_scale());
        return std::min({extent.x, extent.y, extent.z}) >= seen_past;
    };
    return ray_hits(from, ahead, apart, solids, hides, kept);
}

// Whether a bubble of that size in m could be in the picture: before the lens, within its reach, and in its view with
// room round the edges for the lens to turn on before the picture is taken. Only for those are the wall's casts worth
// making in every frame.
bool could_show(const frame_view& view, vec3 seen, float size) {
    constexpr float turn_room = 0.25f;  // of the view's height and width, on every side
    if (seen.z <= 0 || seen.z > view.far_plane + size) return false;
    const float view_height = 2 * seen.z * view.half_view;  // m, at its depth
    const vec2 reach = vec2{size / view_height} / vec2{view.aspect, 1} + turn_room;
    return seen.x > -reach.x && seen.x < 1 + reach.x && seen.y > -reach.y && seen.y < 1 + reach.y;
}

// The markers whose wall check waits until the state is read. Each is listed once; the list is swept of the dead and
// of those checked since only when it has doubled, as the sweep reads every one of them.
std::vector<ref<cs_action>> unchecked;
size_t unchecked_after_sweep = 0;

// Markers far from her and from the lens, whose bubbles are some pixels across, are judged in one frame of three,
// their turn to look, as far bodies are posed less often; in between they rest, each with the frame of its next turn.
// So do those faded out of the picture, which nothing shows, but each wakes in the frame in which its bubble, as large
// as it could be drawn, could come into view; a far one of those rests through four of its turns. The input taken or
// freed, or a jump of her or the lens that no walk makes, wakes them all at once.
struct rest {
    int64_t until;
    ref<cs_action> marker;
    vec3 at{0};
    float size = 0;  // m across, the largest it could be drawn; none for a far one, which wakes only on its turn
};
std::vector<rest> resting_markers;
struct rested_on {
    vec3 her_feet{0}, lens{0};
    bool showing = false;
};
rested_on rested_view;

void wake_resting() {
    if (resting_markers.empty()) return;
    const frame_view* const view = view_of_frame();
    constexpr float jump = 1;  // m in a frame
    const bool all = !view || !view->her_active || view->showing != rested_view.showing ||
                     distance(view->her_feet, rested_view.her_feet) > jump ||
                     distance(view->lens.lens, rested_view.lens) > jump;
    if (view) rested_view = {view->her_feet, view->lens.lens, view->showing};
    const int64_t now = frame_count();
    std::erase_if(resting_markers, [&](const rest& each) {
        if (!all && each.until > now &&
            !(each.size > 0 && could_show(*view, view->lens.to_viewport(each.at), each.size)))
            return false;
        if (each.marker) each.marker->end_rest();
        return true;
    });
}

const loop_hook waking{phase::after_steps, wake_resting};
const loop_hook forgetting_rests{phase::level_unloaded, [] { resting_markers.clear(); }};

void check_unseen_markers() {
    // Those that rested through the last frame first, as their frame would have listed their walls.
    for (const rest& each : resting_markers) {
        if (each.marker) each.marker->catch_up();
    }
    for (const ref<cs_action>& each : std::exchange(unchecked, {})) {
        if (each) each->check_walls_now();
    }
    unchecked_after_sweep = 0;
}

const state_settler settling{check_unseen_markers};

// A bubble that the lens sees over her, or against her at her side, reads as pinned to her rather than as its thing's:
// seen along the kitchen, the sink's drop over its tap floated at her shoulder or her waist. One before her, beyond
// her from the lens, stands over what she faces.
bool pinned_to_her(frame_view& view, vec3 marker, vec3 seen, float across) {
    constexpr float at_her_side = 1.0f;  // m, level, from her feet
    constexpr float before_her = 45;     // degrees either side of the way she faces
    if (!view.her_active) return false;
    const vec3 from = flattened(marker - view.her_feet);
    const bool beside = length(from) <= at_her_side &&
                        std::abs(delta_angle(view.her_heading, degrees(std::atan2(from.x, from.z)))) >= before_her;
    if (seen.z <= 0 || (seen.z >= view.her_depth && !beside)) return false;
    // Her box is taken afresh for each, as a marker on something that she carries is a part of her figure, and is
    // moved by its frame.
    const std::optional<ui_box> figure = markers::picture_box(*view.view, view.her);
    if (!figure) return false;
    const float half = across / 2 / (2 * seen.z * view.half_view);  // of the height
    const ui_box bubble{vec2{seen} - vec2{half / view.aspect, half}, vec2{seen} + vec2{half / view.aspect, half}};
    return !bubble.cut_to(*figure).empty();
}

// Whether the thing whose use a point offers is in sight below its marker, as a marker must be seen over its thing: in
// the picture, where no wall or furniture parts it from her and from the lens alike, and, for a bubble pinned to her,
// not behind her. Dragged round at the cooker, the pot's bubble floated on the bare wainscot with the cooker below the
// picture's edge but for a corner of its top. The thing is looked for on its box's top and front within a stride either
// way of the marker, nearest it first, so that one in plain view costs a single look. A point of a place, a date spot
// or a seat, has no thing, and its bubble is its own.
// `her_rays` and `lens_rays` are kept from its last look.
bool thing_in_sight(frame_view& view, const use_front* front, vec3 marker, bool pinned, uint8_t& last_seen,
                    kept_ray& her_rays, kept_ray& lens_rays) {
    if (!front) return true;
    std::optional<ui_box> figure =
        pinned && view.her_active ? markers::picture_box(*view.view, view.her) : std::optional<ui_box>{};
    // Her body, without the reach of her arms and hair that her box takes in: the hob beside her waist is in sight.
    constexpr float body_share = 0.6f;  // of her box's width
    if (figure) {
        const float trim = (figure->high.x - figure->low.x) * (1 - body_share) / 2;
        figure->low.x += trim;
        figure->high.x -= trim;
    }
    const float her_depth = figure ? view.her_depth : 0;
    const cs_action::wall_check from = wall_check_for(view, marker);
    const float marker_x = std::clamp(dot(marker - front->origin, front->along), front->low.x, front->high.x);
    // Of the picture's height, at its edges: a sliver of a counter in a corner does not read as what the bubble marks.
    constexpr float least_in = 0.05f;
    const vec2 edge{least_in / view.aspect, least_in};
    const auto seen = [&](vec3 framed) {
        const vec3 at = front->origin + front->along * framed.x + world_up * framed.y + front->out * framed.z;
        const vec3 shown = view.lens.to_viewport(at);
        if (shown.z <= 0 || shown.x < edge.x || shown.x > 1 - edge.x || shown.y < edge.y || shown.y > 1 - edge.y)
            return false;
        if (figure && shown.z > her_depth && figure->contains(vec2{shown})) return false;
        if (from.her_eyes && !screened(*from.her_eyes, at, *front, her_rays)) return true;
        return !screened(from.lens, at, *front, lens_rays);
    };
    constexpr float stride = 0.5f;  // m along the face
    const float across[] = {marker_x, marker_x - stride, marker_x + stride};
    constexpr float inset = 0.1f;  // of the box, off its edges, which its neighbours' meet
    constexpr int faces = 4;
    const auto spot = [&](int index) {
        const float inside = std::clamp(across[index / faces], lerp(front->low.x, front->high.x, inset),
                                        lerp(front->low.x, front->high.x, 1 - inset));
        switch (index % faces) {
            case 0: return vec3{inside, front->high.y, lerp(front->low.z, front->high.z, 1 - inset)};
            case 1: return vec3{inside, lerp(front->low.y, front->high.y, 1 - inset), front->high.z};
            case 2: return vec3{inside, front->high.y, lerp(front->low.z, front->high.z, inset)};
            default: return vec3{inside, lerp(front->low.y, front->high.y, inset), front->high.z};
        }
    };
    // The spot seen last is tried first: as she walks it is mostly seen still, where those nearer the marker may not
    // be.
    constexpr int spots = std::size(across) * faces;
    if (last_seen < spots && seen(spot(last_seen))) return true;
    for (int index = 0; index < spots; ++index) {
        if (index == last_seen || !seen(spot(index))) continue;
        last_seen = static_cast<uint8_t>(index);
        return true;
    }
    return false;
}

// Whether a bubble stands beside the one that the use button stands for, near enough to be taken for it: at the
// flat's entrance the plan's house beside the offered door's pin read as its equal.
bool beside_offered(object point, vec3 marker) {
    constexpr float neighbours_within = 2.0f;  // m between the bubbles
    const object offered = cs_body::action_trigger;
    if (!offered || offered == point) return false;
    const auto use = offered.get<cs_action>();
    if (!use || !use->obj_ico || !use->obj_ico.active() || use->obj_ico.local_scale().x <= 0 || use->marker_hidden)
        return false;
    return distance(use->obj_ico.position(), marker) < neighbours_within;
}

}  // namespace

void cs_action::on_create() {
    if (const object icon = self().child("obj_ico")) obj_ico = icon;
    if (obj_ico) icon_home = obj_ico.local_position();
}

void cs_action::on_frame() {
    constexpr float curtain_speed = 5;  // 1/s
    const bool drawing = std::abs(cweight - cweight_target) > 0.1f;
    if (drawing) {
        cweight = lerp(cweight, cweight_target, frame_time * curtain_speed);
        draw_curtain();
    }
    // Most points have no marker, and once their curtain hangs still their frames do nothing until it is drawn again.
    if (!obj_ico) return rest_in_frames(!drawing);
    if (judge()) rest_if_idle(!drawing);
}

bool cs_action::judge() {
    frame_view* const view = view_of_frame();
    if (!view) return false;
    if (std::exchange(icon_moved, false)) obj_ico.set_local_position(icon_home);
    size_marker(view->lens.lens, view->view->field_of_view, view->showing);
    unchecked_walls.reset();
    const bool shown = obj_ico.local_scale().x > 0;
    if (shown) {
        const vec3 at = obj_ico.position();
        const vec3 seen = view->lens.to_viewport(at);
        // Out of the picture behind the lens, it shows nowhere.
        if (seen.z > 0)
            check_walls(could_show(*view, seen, markers::quad_size * obj_ico.world_scale().x),
                        wall_check_for(*view, at));
    }
    const bool still_shown = obj_ico.local_scale().x > 0;
    // A seat's bubble, tapped by touch, keeps its size.
    marker_secondary = still_shown && beside_offered(self(), obj_ico.position()) && !sibling<cs_trigger_menu>();
    if (marker_secondary) obj_ico.set_local_scale(obj_ico.local_scale() * secondary_size);
    if (!kept_clear.empty() && still_shown) keep_marker_clear();
    const vec3 at = obj_ico.position();
    const vec3 seen = view->lens.to_viewport(at);
    const float across = markers::quad_size * obj_ico.world_scale().x;
    const bool in_view = still_shown && could_show(*view, seen, across);
    // Whether it stands against her and whether its thing is in sight are looked at in one frame of three, each marker
    // in its own, as its bubble takes ten frames to fade; one that comes into view is looked at at once.
    if (in_view && (!std::exchange(looked_in_view, true) || (frame_count() + look_turn) % look_every == 0)) {
        looked_pinned = pinned_to_her(*view, at, seen, across);
        const std::optional<use_front> front = thing_front();
        thing_seen = thing_in_sight(*view, front ? &*front : nullptr, at, looked_pinned, last_spot_seen, her_sight_rays,
                                    lens_sight_rays);
    }
    if (!in_view) looked_in_view = false;
    const bool pinned = still_shown && (in_view ? looked_pinned : pinned_to_her(*view, at, seen, across));
    marker_hidden = still_shown && (!in_view || !thing_seen);
    marker_faint = pinned;
    const bool faded = shade_marker(distance(view->lens.lens, obj_ico.position()));
    obj_ico.look_at(view->lens.lens);
    judged_in = frame_count();
    return faded;
}

// Only a bubble that stands still, settled in its opacity, none that she is offered or that stands beside it, and none
// by touch, whose bubbles are sized for a finger and kept clear of the controls as the lens moves.
void cs_action::rest_if_idle(bool curtain_still) {
    constexpr float far_off = 20;  // m from her and from the lens
    const frame_view& view = this_frame;
    const vec3 at = obj_ico.position();
    const bool stood = std::exchange(judged_at, at) == at;
    if (!curtain_still || !stood || !view.showing || !view.her_active || cs_main::mobile || !kept_clear.empty() ||
        icon_moved || marker_lit || marker_secondary)
        return;
    const bool near = distance(at, view.her_feet) <= far_off || distance(at, view.lens.lens) <= far_off;
    if (near && marker_opacity > 0) return;
    float size = 0;
    int turns = 1;  // of its looks that it rests through
    if (near || marker_opacity == 0) {
        // Sized against what it hangs from, it is drawn as large whatever that is, but for a holder of no size.
        const object holder = obj_ico.parent();
        const float inherited = holder ? std::abs(holder.world_scale().x) : 1;
        size = markers::quad_size * markers::offered_growth * std::max(1.0f, inherited);
        const bool could = could_show(view, view.lens.to_viewport(at), size);
        if (near && could) return;
        // A far one faded out of the picture has nothing to do until the lens turns to it, which wakes it, or until
        // it moves: it stood still, and the room round the picture's edges is metres wide that far off, more than a
        // runner starting from a standstill covers before its later turn.
        if (!near && could) size = 0;
        if (!near && !could) turns = far_turns;
    }
    rest_in_frames(true);
    rested_view = {view.her_feet, view.lens.lens, view.showing};
    if (std::exchange(resting, true)) return;  // listed already
    int64_t until = frame_count() + 1;
    while ((until + look_turn) % look_every != 0) ++until;
    resting_markers.push_back({until + (turns - 1) * look_every, ref<cs_action>{this}, at, size});
}

void cs_action::end_rest() {
    resting = false;
    rest_in_frames(false);
}

void cs_action::catch_up() {
    if (resting && live() && obj_ico && judged_in != frame_count()) judge();
}

std::optional<use_front> cs_action::thing_front() {
    const object holder = self().parent();
    if (!thing_looked_up || holder != thing_looked_in || (used && (!used->box || !used->thing))) {
        thing_looked_up = true;
        thing_looked_in = holder;
        used = used_box_of(self());
    }
    if (!used) return std::nullopt;
    return front_of(self(), *used);
}

// A marker in view is checked now; one out of it waits until the state is read, as nothing in the game can tell
// before then, and each frame that it comes into view checks it afresh.
void cs_action::check_walls(bool in_view, const wall_check& check) {
    if (in_view) {
        if (walled(check)) obj_ico.set_local_scale(vec3{0});
        return;
    }
    unchecked_walls = check;
    if (std::exchange(listed_unchecked, true)) return;
    if (unchecked.size() >= 2 * unchecked_after_sweep + 64) {
        std::erase_if(unchecked, [](const ref<cs_action>& each) {
            if (!each) return true;
            if (each->unchecked_walls) return false;
            each->listed_unchecked = false;
            return true;
        });
        unchecked_after_sweep = unchecked.size();
    }
    unchecked.push_back(ref<cs_action>{this});
}

void cs_action::check_walls_now() {
    listed_unchecked = false;
    const std::optional<wall_check> check = std::exchange(unchecked_walls, std::nullopt);
    if (check && obj_ico.local_scale().x > 0 && walled(*check)) obj_ico.set_local_scale(vec3{0});
}

bool cs_action::walled(const wall_check& check) {
    const uint64_t colliders = static_colliders_version();
    if (last_walls && last_walls->colliders == colliders && last_walls->asked == check) return last_walls->walled;
    last_walls = {check, colliders, walled_off(check, her_rays, lens_rays)};
    return last_walls->walled;
}

void cs_action::size_marker(vec3 lens, float field_of_view, bool showing) {
    // While a screen or the night's card holds the input nothing can be used, and a marker would stand in the picture
    // for nothing, as between the panels of an item screen; in a talk, which the view frames for the two faces, the
    // bubbles of the shops and seats about them stood round and over their heads.
    if (!showing) return obj_ico.set_local_scale(vec3{0});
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

// Drawn faint, it still says that its thing is there, and does not stand out as a part of her; beside the offered
// one, it gives way to it; with its thing out of sight, it goes. It eases there, so that a bubble at the picture's edge
// does not blink as the view sways. Within a step of the lens it fades out, as its size is kept only for a bubble a
// few steps off: seen back toward the room from the terrace, the drawing board's bubble stood 0.7 m before the lens.
bool cs_action::shade_marker(float from_lens) {
    constexpr float faint_opacity = 0.3f;
    constexpr float secondary_opacity = 0.6f;
    constexpr float fade_speed = 6;      // of the whole opacity, per s
    constexpr float gone_within = 0.6f;  // m from the lens
    constexpr float fading_over = 0.6f;  // m farther, where it comes back
    const float shown = marker_hidden ? 0 : marker_faint ? faint_opacity : marker_secondary ? secondary_opacity : 1;
    const float wanted = std::min(shown, std::clamp((from_lens - gone_within) / fading_over, 0.0f, 1.0f));
    if (wanted == marker_opacity) return true;
    const auto mesh = obj_ico.get<mesh_renderer>();
    if (!mesh) return true;
    const float step = frame_time * fade_speed;
    const float was = std::exchange(marker_opacity, std::clamp(wanted, marker_opacity - step, marker_opacity + step));
    material& look = mesh->edit_material(0);
    if (was == 1) plain_blend = look.blend;
    look.blend = marker_opacity < 1 ? blending::alpha : plain_blend;
    look.main.tint.a = marker_opacity;
    mesh->enabled = marker_opacity > 0;
    return marker_opacity == wanted;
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
    rest_in_frames(false);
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
