#include "appearance/cs_clothes.h"
#include "avatar/character/character.h"
#include "avatar/cs_body.h"
#include "avatar/cs_camera.h"
#include "companion/cs_chara.h"
#include "platform/animation/animator.h"
#include "platform/input/input.h"
#include "platform/navigation/nav_agent.h"
#include "platform/physics/rigid_body.h"
#include "platform/render/camera.h"
#include "platform/render/mesh_renderer.h"
#include "state/cs_main.h"
#include "state/interface.h"
#include "world/cs_action.h"
#include "world/cs_npc.h"
#include "world/garden/cs_fruit_spawn.h"
#include "world/markers.h"

namespace talvik {
namespace {

float head_height(object marker, object body) {
    return marker.position().y - body.position().y;
}

bool with_pillow() {
    return cs_main::player.gfref == girl_slot::pillow;
}

// At the crane game she watches from the side.
void stand_companion_by(object spot) {
    if (!cs_main::companion_present() || cs_chara::behavior != companion_behavior::follow) return;
    const object companion = cs_main::obj_chara;
    companion.get<nav_agent>()->enabled = false;
    companion.set_pose(spot.position() - spot.forward() * 2.2f + spot.right() * 1.2f,
                       spot.rotation() * from_euler(0, -35, 0));
    companion.get_in_children<animator>()->play("metarig|AAAIdle");
    cs_chara::sit_state = posture::free;
    cs_chara::behavior = companion_behavior::ufo;
}

// Whether the use button offers a talk with one who sits low before her, as on the floor at a low table, and not on a
// chair: her head lies under the view's lower edge, and straight before her, her back hides the other.
bool offers_talk_low(vec3 view_point) {
    constexpr float within = 1.6f;  // m between them, along the floor
    constexpr float low = 0.45f;    // m the other's eyes lie under the view point
    const object offered = cs_body::action_trigger;
    if (!offered) return false;
    const vec3 apart = offered.position() - view_point;
    if (-apart.y < low || length(vec2{apart.x, apart.z}) > within) return false;
    const auto heads = character::present();
    return std::ranges::any_of(heads, [&](const ref<character>& person) { return person->obj_h_dummy == offered; });
}

// m from the point to the upright segment from `low` up to `high`.
float from_upright(vec3 point, vec3 low, float high) {
    const float over = std::max({0.0f, low.y - point.y, point.y - high});
    return length(vec3{point.x - low.x, over, point.z - low.z});
}

// Whether the sight line from the lens to `to` passes within `reach` of one's body, from her feet up to `top` m over
// her head marker.
bool crosses(vec3 lens, vec3 to, const character& person, float reach, float top) {
    constexpr int samples = 24;
    const vec3 feet = person.self().position();
    const float high = person.obj_h_dummy.position().y + top;
    for (int step = 0; step <= samples; ++step) {
        const vec3 point = lerp(lens, to, static_cast<float>(step) / samples);
        if (from_upright(point, feet, high) < reach) return true;
    }
    return false;
}

// m under the two faces that the view point of a talk eases to, so that both faces stand above the talk's panel.
constexpr float under_faces = 0.3f;

// Whether, from the lens, a bubble over a point stands before the face: nearer the lens and, in the picture, over it
// or touching it. Markers are hidden while her line shows, but the view holds through the choices that follow, when
// they come back: at the grocer's, the butcher's bubble hung on the way to the companion's face. A bubble keeps one
// size on the screen within a few steps of the lens, so the two are compared by the angles that they span.
bool bubble_before(vec3 lens, vec3 face) {
    constexpr float face_half = 0.15f;  // m round her eyes, hair included
    const vec3 to_face = face - lens;
    const float face_away = length(to_face);
    if (face_away <= 0) return false;
    const float face_spans = std::atan(face_half / face_away);
    bool before = false;
    for_each_live<cs_action>([&](const cs_action& point) {
        if (before || !point.obj_ico || !point.obj_ico.active()) return;
        const vec3 to_bubble = point.obj_ico.position() - lens;
        const float away = length(to_bubble);
        if (away <= 0 || away >= face_away) return;
        const float half = markers::quad_size * markers::scale(away, cs_camera::usual_field_of_view, false) / 2;
        const float apart = std::acos(std::clamp(dot(to_bubble / away, to_face / face_away), -1.0f, 1.0f));
        before = apart < face_spans + std::atan(half / away);
    });
    return before;
}

// How the player shows from a lens that looks along `looking` with a field of view of `field` degrees: the share of
// the picture that the box round her outline covers, an upright cylinder from her feet to her crown, and the share of
// that box past the picture's sides and top. Her legs under its foot are the usual cut of a view past her shoulder.
struct outline_shown {
    float share = 0;
    float cut = 0;
};

outline_shown outline_in_picture(vec3 lens, const quat& looking, float field, object body, object face) {
    constexpr float radius = 0.22f;      // m round her middle: her shoulders, arms and hair
    constexpr float over_crown = 0.15f;  // m over her head marker
    constexpr float nearest = 0.1f;      // m ahead of the lens, nearer than which she fills the picture
    constexpr float wide_screen = 16.0f / 9;
    constexpr float far_out = 2;  // pictures past an edge, beyond which the box is cut, as one beside the lens is
    const vec3 feet = body.position();
    const vec3 toward = normalized(flattened(feet - lens));
    const vec3 across = cross(world_up, toward);
    const float slope = std::tan(radians(field / 2));
    const quat into_view = glm::inverse(looking);
    vec2 low{INFINITY}, high{-INFINITY};
    for (const float height : {0.0f, face.position().y + over_crown - feet.y}) {
        for (const vec3 rim : {across, -across, toward, -toward}) {
            const vec3 local = into_view * (feet + world_up * height + rim * radius - lens);
            if (local.z < nearest) return {1, 1};
            const vec2 at = vec2{local.x / (slope * wide_screen), local.y / slope} / (2 * local.z) + 0.5f;
            low = glm::min(low, at);
            high = glm::max(high, at);
        }
    }
    low = glm::clamp(vec2{low.x, std::max(low.y, 0.0f)}, -far_out, 1 + far_out);
    high = glm::clamp(high, -far_out, 1 + far_out);
    const vec2 size = high - low;
    if (size.x <= 0 || size.y <= 0) return {};
    const vec2 inside = glm::max(vec2{0}, glm::min(high, vec2{1}) - glm::max(low, vec2{0}));
    const float shown = inside.x * inside.y;
    return {shown, 1 - (shown / (size.x * size.y))};
}

}  // namespace

object cs_camera::marker() {
    if (!cam_inv_target) cam_inv_target = object::create("cam_inv_target");
    return cam_inv_target;
}

void cs_camera::drop_marker() {
    std::exchange(cam_inv_target, {}).destroy();
}

// Whether the use button offers a find that lies at her feet, as a fallen coconut, a shell or a bat knocked down into
// the grass, or the fruit of a potted plant: from straight behind her, her own back hides it and its bubble. A dish on
// a counter is left to the counter's own view.
bool cs_camera::offers_find_low() {
    constexpr float within = 1.6f;  // m between her and the find, along the floor
    constexpr float low = 0.5f;     // m over her feet, under which the find's middle lies
    const object offered = cs_body::action_trigger;
    const auto point = offered ? offered.get<cs_action>() : ref<cs_action>{};
    if (!point || point->action != "obtain" || !offered.parent()) return false;
    const vec3 apart = offered.parent().position() - cs_main::obj_player.position();
    const bool on_a_plant = static_cast<bool>(offered.get<cs_fruit>());
    return (apart.y < low || on_a_plant) && length(vec2{apart.x, apart.z}) <= within;
}

// How much taller the player is than whoever is spoken to.
float cs_camera::height_difference(object spot) const {
    constexpr float most = 0.2f;  // m
    const float own = head_height(cs_main::body()->obj_h_dummy, cs_main::obj_player);
    float other = own;
    if (const auto stranger = spot.get<cs_npc>()) other = head_height(stranger->obj_h_dummy, spot);
    if (const auto companion = cs_main::companion();
        companion && !with_pillow() && is_any(cs_main::gui_state, "date", "final")) {
        other = head_height(companion->obj_h_dummy, companion->self());
    }
    return std::clamp(own - other, -most, most);
}

void cs_camera::f_zoom_spot(object spot) {
    const bool at_crane = cs_main::gui_state == "ufo";
    const bool standing = cs_body::sit_state == posture::free;
    const float taller = height_difference(spot);
    // At the crane game it looks down into the case through its front glass: the claw under the roof's edge, the
    // whole floor with the chute at its front, and no more of the roof than a strip for the screen's title.
    constexpr float crane_height = 1.19f, crane_pitch = 16, crane_distance = 2.66f;  // m, degrees, m
    const float people_height = !with_pillow() ? default_height - 0.15f - taller
                                : standing     ? 1.3f
                                               : default_height - 0.1f;
    const float height = at_crane ? crane_height : people_height;
    const float yaw = spot.euler().y + (cs_main::gui_state == "dateinvite" ? 180 : 0);
    camera_lock = camera_mode::talk;
    aim_at(spot, height, {at_crane ? crane_pitch : 50 * taller + 5, yaw, at_crane ? crane_distance : 1});

    if (at_crane) stand_companion_by(spot);
    if (standing && (at_crane || cs_main::gui_state == "date")) {
        cs_main::obj_player.set_pose(spot.position() - spot.forward() * (at_crane ? 1.5f : 0.9f), spot.rotation());
    }
    f_player_hide();
}

void cs_camera::f_zoom_simple(object spot) {
    camera_lock = camera_mode::spot;
    aim_at(spot, 0, {0, spot.euler().y, 1});
    self().set_position(spot.position() - spot.forward());
    self().look_at(spot.position());
    f_player_hide();
}

void cs_camera::f_phone_zoom(std::string_view mode) {
    const auto body = cs_main::body();
    const bool selfie = mode == "selfie";
    camera_target = body->head_bone;
    current_height = target_height = selfie ? 0.05f : 0;
    camera_dist_current = camera_dist_target = selfie ? 1 : 0;
    camera_angled = selfie ? side_offset::selfie : side_offset::none;
    if (!selfie) return f_player_hide();

    body->f_idle_stop();
    marker().set_position(self().position());
    camera_x_target = body->self().euler().y - 180;
    camera_y_target = std::clamp(camera_y_target, -15.0f, 20.0f);
    f_player_unhide();
    body->clothes->f_restore_hold();
    if (const object pillow = body->clothes->obj_hold; pillow.name() == "pf_pillow") {
        pillow.move(pillow.right() * 0.12f + pillow.forward() * 0.01f);
        pillow.turn({0, -15, -10});
    }
}

// The two look into the lens once it has come to rest.
void cs_camera::follow_selfie() {
    if (cs_main::gui_state != "phone_selfie" || !cam_inv_target) return;
    if (selfie_cooldown > 0) --selfie_cooldown;
    if (std::abs(delta_angle(camera_x_current, camera_x_target)) < 0.25f) {
        cam_inv_target.set_position(self().position());
    } else {
        selfie_cooldown = 15;
    }
}

// While she is offered a talk with one who sits low beside her, or a find at her feet, the lens looks down over her
// shoulder far enough to show it.
void cs_camera::look_down_at_seated() {
    constexpr float down_to_her = 25;  // degrees
    if (camera_target != cs_main::obj_player || !(offers_talk_low(player_pos) || offers_find_low())) return;
    camera_y_target = std::max(camera_y_target, down_to_her);
}

// Once she has stood a moment before one who sits low, offered a talk, or before a find at her feet, the view swings
// aside, once for each: a drag may turn it back, and it never swings while she walks, as the keys steer by it.
bool cs_camera::swings_past_to_seated() {
    constexpr float settled = 0.4f;  // s that the talk has been offered while she stood
    const object offered = cs_body::action_trigger;
    if (!offered) swung_past = {};
    if (!offered || offered == swung_past || offered_for < settled || camera_target != cs_main::obj_player)
        return false;
    if (!(offers_talk_low(player_pos) || offers_find_low())) return false;
    swung_past = offered;
    return true;
}

// A call that sends her running, as the park guard's, ends the talk: the keys steer by the view that she had before.
bool cs_camera::in_talk() {
    return ui().showing("gui_mess") && cs_body::action_trigger.name() == "obj_h_dummy" && cs_main::gui_state != "nogui";
}

// Her line read, the talk's view holds while its choices wait.
bool cs_camera::talk_in_view() {
    const bool choices = ui().showing("gui_tr") && cs_body::action_trigger.name() == "obj_h_dummy";
    return in_talk() || (choices && cs_main::gui_state != "nogui");
}

// Whether the lens is on its way round to the view that a talk came round to, which the user has not turned from.
bool cs_camera::turning_to_talk_view() const {
    return talk_framed && std::abs(delta_angle(camera_x_target, yaw_in_talk)) < 1;
}

// In a talk the view point eases to half way between the two faces, so that the lens, turned to their side, frames
// both and not the back of her head; and a little under them, so that both faces stand above the talk's panel. Before
// a find at her feet, it eases half way down to it.
void cs_camera::centre_on_talk() {
    constexpr float ease_rate = 4;  // 1/s
    vec3 wanted{0};
    if (talk_in_view() && camera_target == cs_main::obj_player) {
        const vec3 apart = cs_body::action_trigger.position() - player_pos;
        wanted = vec3{apart.x, apart.y - 2 * under_faces, apart.z} / 2.0f;
    } else if (camera_target == cs_main::obj_player && offers_find_low()) {
        // Half way down to a find at her feet, which would otherwise lie at the picture's lower edge.
        wanted = (cs_body::action_trigger.parent().position() - player_pos) / 2.0f;
    }
    talk_centre = lerp(talk_centre, wanted, std::min(1.0f, ease_rate * frame_time));
    player_pos += talk_centre;
}

// Whoever she dines with, or one seated low or a find lying before her, would be hidden behind her, so the view swings
// a little aside; a find under the lens, so it comes round.
void cs_camera::look_past_player() {
    constexpr float aside = 35;  // degrees
    if (frame_talk()) return;
    const bool dining = cs_main::gui_state == "eat" && cs_main::companion_present() &&
                        cs_body::sit_state != posture::free && cs_chara::sit_state != posture::free;
    if (!dining && !swings_past_to_seated()) return;
    const vec3 way =
        (dining ? cs_main::obj_chara : cs_body::action_trigger).position() - cs_main::obj_player.position();
    const float towards_her = degrees(std::atan2(way.x, way.z));
    const float off = delta_angle(towards_her, camera_x_target);
    // A find on the lens's side of her lies under the lens, out of the picture's foot: the view comes round behind
    // her to it as well.
    constexpr float lens_side = 120;  // degrees round from the view's way
    const bool under_lens = !dining && std::abs(off) > lens_side;
    if (std::abs(off) >= aside && !under_lens) return;
    // The nearer side first; where a wall stands there, the other.
    for (const float side : {std::copysign(aside, off), -std::copysign(aside, off)}) {
        const float yaw = towards_her + side;
        if (obstacle_before({camera_y_target, yaw, camera_dist_target})) continue;
        camera_x_target = yaw;
        return;
    }
}

// Whoever she talks with is seen past her shoulder, on the side of her that the lens already stood on, so that the
// other's face is turned three-quarter to the lens and her own side shows: seen square from the side, both stood in
// profile. Once a talk, so that the user may turn the view away. Of the views round her shoulder, the one that the
// two faces show best from: the other's face the least turned from the lens, as she will face the player once she has
// turned to her, with nobody before a face and room for the lens to stand back.
bool cs_camera::frame_talk() {
    // Degrees from the line from her to the other, each way round, the nearest to `talk_aside` first.
    constexpr float steps[] = {0, -5, 5, -10, 10, -15, 15, -20, 20, -25};
    if (!talk_in_view()) {
        // Unless the user turned it meanwhile: back behind her, or where it looked before if it saw her from behind.
        const bool kept = std::abs(delta_angle(camera_x_target, yaw_in_talk)) < 1;
        const object other = std::exchange(talk_framed, {});
        if (other && yaw_before_talk && kept) camera_x_target = yaw_after_talk(other);
        yaw_before_talk.reset();
        return false;
    }
    if (talk_framed == cs_body::action_trigger) return true;
    // Not while she walks, as with the choices left open toward one seated at her desk: the keys steer by the view.
    if (const auto body = cs_main::body(); body && body->stick_deflected()) return false;
    if (!talk_framed) yaw_before_talk = camera_x_target;
    talk_framed = cs_body::action_trigger;
    const object player = cs_main::obj_player;
    const vec3 way = talk_framed.position() - player.position();
    const float towards_her = degrees(std::atan2(way.x, way.z));
    const float first = talk_side(towards_her, way);
    // Measured from the middle between them, where the view point is bound.
    const vec3 own_point = player_pos;
    player_pos = own_point - talk_centre + vec3{way.x, 0, way.z} / 2.0f;
    // Weighed at the distance that the lens eases back out to once it has come round, and not where a wall on its way
    // holds it now: in the tea room, held in by a wall behind the player, the view was chosen for a lens a step off,
    // and from the lens that stood back, the companion's face showed near profile.
    const float reach = std::max(camera_dist_target, camera_dist_remember);
    const float wanted = std::min(talk_distance, reach);
    float best_cost = INFINITY, best_yaw = camera_x_target;
    for (const float side : {first, -first}) {
        for (const float step : steps) {
            const float aside = talk_aside + step;
            const orbit there{camera_y_target, towards_her + side * aside, reach};
            const float room = talk_room(there);
            const orbit framed{there.pitch, there.yaw, room};
            const float cost = talk_view_cost(framed, wanted) + std::abs(step) * 0.1f + (side == first ? 0.0f : 2.0f);
            if (cost < best_cost) {
                best_cost = cost;
                best_yaw = there.yaw;
            }
        }
    }
    camera_x_target = best_yaw;
    player_pos = own_point;
    yaw_in_talk = camera_x_target;
    return true;
}

// How badly a talk shows from there, from the middle between the two, in degrees of a face turned from the lens:
// nothing for the other's face three-quarter to the lens, her own side showing and room to stand back; past that, the
// degrees that the other's face turns away, or her own toward the back of her head, the room that the lens lacks and
// how much she looms at the picture's side,
// and far more for somebody stood before a face, whom the picture would fade to a ghost across it, or for a point's
// bubble before the other's face.
float cs_camera::talk_view_cost(const orbit& place, float wanted) const {
    constexpr float other_most = 45;  // degrees of the other's face from the lens, from which her face reads
    constexpr float own_most = 125;   // degrees of her own, past which the lens sees the back of her head
    constexpr float per_metre = 40;   // of room short of `wanted`
    // m between the sight line to the other's face and the middle of her own body, at which the other's head stands
    // clear of her in the picture, shoulders and hair included, seen aslant; and the degrees for each m short of it.
    constexpr float clear_of_her = 0.8f, per_metre_hidden = 100;
    constexpr float in_the_way = 1000;        // somebody before a face
    constexpr float bubble_in_the_way = 500;  // a point's bubble before the other's face, once the choices show
    constexpr float too_near = 3000;          // nearer than the user may bring the lens in, where neither face reads
    // She is seen past her shoulder, not as a wall at the picture's side: the share of the picture that the box round
    // her covers, past which she looms, and the share of that box cut off by its sides or top; and the degrees for
    // each whole picture or box past them. From the usual 3.3 m her box covers an eighth, and from the talk's 2.4 m a
    // quarter, uncut.
    constexpr float own_share_most = 0.3f, per_share = 100;
    constexpr float own_cut_most = 0.2f, per_cut = 50;
    const vec3 lens = spot_of(place);
    const object own_face = cs_main::body()->obj_h_dummy;
    const vec3 other_at = talk_framed.position(), own_at = own_face.position();
    // The views are weighed from level with the two, but the lens comes to rest as far under them as the view point.
    const vec3 settled = lens + vec3{0, (other_at.y - player_pos.y) / 2 - under_faces, 0};
    const auto turned = [&](vec3 face, vec3 facing) {
        const vec3 to_lens = normalize(flattened(lens - face));
        return degrees(std::acos(std::clamp(dot(normalize(flattened(facing)), to_lens), -1.0f, 1.0f)));
    };
    // Who stands turns to the one she talks with, and faces her as the talk goes on; who sits keeps her face as it is.
    vec3 other_facing = own_at - other_at;
    for (const auto& person : character::present()) {
        if (person->obj_h_dummy == talk_framed && !person->stands_free()) other_facing = talk_framed.forward();
    }
    float cost = std::max(0.0f, turned(other_at, other_facing) - other_most);
    cost += std::max(0.0f, turned(own_at, other_at - own_at) - own_most);
    cost += std::max(0.0f, wanted - place.distance) * per_metre;
    const vec3 sight = normalize(flattened(other_at - lens)), to_her = flattened(own_at - lens);
    const float her_off_sight = length(to_her - sight * dot(to_her, sight));
    cost += std::max(0.0f, clear_of_her - her_off_sight) * per_metre_hidden;
    if (place.distance < std::min(wanted, nearest_chosen)) cost += too_near;
    if (talk_view_blocked(place)) cost += in_the_way;
    const float field =
        usual_field_of_view * std::clamp(std::min(camera_dist_remember, roomy_distance) / place.distance, 1.0f,
                                         widest_field / usual_field_of_view);
    const outline_shown own_shown =
        outline_in_picture(settled, looking_from(place), field, cs_main::obj_player, own_face);
    cost += std::max(0.0f, own_shown.share - own_share_most) * per_share;
    cost += std::max(0.0f, own_shown.cut - own_cut_most) * per_cut;
    if (bubble_before(settled, other_at)) cost += bubble_in_the_way;
    return cost;
}

// The side of the line between them that the lens stands on already, which the player came from, so that the view
// swings the least; unless the player stands turned from the other, so that from there the lens would see her back,
// as she does on stopping the companion on her way. The other turns to the player as the talk begins, so where she
// faces now tells little.
float cs_camera::talk_side(float towards_her, vec3 way) const {
    constexpr float her_side = 115;  // degrees of the player's face from the lens, past which it is her back
    const vec3 middle = cs_main::obj_player.position() + vec3{way.x, 0, way.z} / 2.0f;
    const object own_face = cs_main::body() ? cs_main::body()->obj_h_dummy : object{};
    const auto past_her_side = [&](float side) {
        if (!own_face) return 0.0f;
        const float yaw = towards_her + side * talk_aside;
        const vec3 lens = middle - from_euler(0, yaw, 0) * vec3{0, 0, 1} * talk_distance;
        const vec3 facing = normalize(flattened(own_face.forward()));
        const vec3 to_lens = normalize(flattened(lens - own_face.position()));
        return std::max(0.0f, degrees(std::acos(std::clamp(dot(facing, to_lens), -1.0f, 1.0f))) - her_side);
    };
    const float came_from = delta_angle(towards_her, camera_x_target) >= 0 ? 1.0f : -1.0f;
    return past_her_side(-came_from) < past_her_side(came_from) ? -came_from : came_from;
}

// The view comes back behind her as a talk ends, as she faces whoever she spoke to: the view from before, which she
// walked up toward the lens by, would show her face with the other faded at the lens. It stands a little aside, on
// the other's side of her, so that the other shows past her shoulder: straight behind her, she hid the tea room's
// waitress. Where the view from before already saw her from behind, the keys walk on by it as they did; so they do at
// a call that sends her running, as the park guard's.
float cs_camera::yaw_after_talk(object other) const {
    constexpr float behind = 60;  // degrees off her heading that still show her back
    constexpr float aside = 30;   // degrees, that show one who stands a step before her past her shoulder
    const object player = cs_main::obj_player;
    const float heading = player.euler().y;
    const bool sent_running = cs_main::gui_state == "nogui";
    if (sent_running || std::abs(delta_angle(*yaw_before_talk, heading)) <= behind) return *yaw_before_talk;
    const vec3 way = other.position() - player.position();
    const float off = delta_angle(heading, degrees(std::atan2(way.x, way.z)));  // she stands that far to the right
    return heading - std::copysign(aside, off);
}

// m that the lens has from the view point toward there, as it eases out to it: furniture that it would stand inside
// on the way holds it at the near face, as it does once there. Past the grocer's counter, which a lens that stood
// beyond it would see through, the lens eased in from its way round, met the counter, and stayed a step from her.
float cs_camera::talk_room(const orbit& place) const {
    constexpr float step = 0.25f;  // m
    const float room = obstacle_before(place).value_or(place.distance);
    for (float out = min_dist; out < room; out += step) {
        const auto held = obstacle_before({place.pitch, place.yaw, out});
        if (held && *held < out) return *held;
    }
    return room;
}

// Whether, from there, somebody stands before either face of the talk, or before the point between them, which the
// picture would fade her for; or a bystander stands so near the lens that she fills an edge of the picture. Of the two,
// neither may hide the other's face, as her back does one who sits low before her.
bool cs_camera::talk_view_blocked(const orbit& place) const {
    constexpr float body_reach = 0.25f;  // m round the middle of a body: her shoulders and arms
    constexpr float near_field = 2.5f;   // m round the lens, within which she looms at the picture's edge
    // A face just over the shoulder of one of the two shows; the picture fades a bystander by the whole of her.
    constexpr float shoulders = -0.25f, crown = 0.15f;  // m over the head marker
    const vec3 lens = spot_of(place);
    const vec3 looking_flat = from_euler(0, place.yaw, 0) * vec3{0, 0, 1};
    constexpr float wide_screen = 16.0f / 9;
    const float half_width = std::tan(radians(usual_field_of_view / 2)) * wide_screen;  // across, for each m ahead
    const object own_face = cs_main::body()->obj_h_dummy;
    const object other_face = talk_framed;
    for (const auto& person : character::present()) {
        const object face = person->obj_h_dummy;
        const bool talking = face == own_face || face == other_face;
        const float top = talking ? shoulders : crown;
        for (const object seen : {own_face, other_face}) {
            if (seen != face && crosses(lens, seen.position(), *person, body_reach, top)) return true;
        }
        if (talking) continue;
        if (crosses(lens, player_pos, *person, body_reach, top)) return true;
        // Within the near field and the picture's width, her shoulders included.
        const vec3 to_her = flattened(person->self().position() - lens);
        const float ahead = dot(to_her, looking_flat), aside = length(to_her - looking_flat * ahead);
        if (length(to_her) < near_field && ahead > 0 && aside < ahead * half_width + body_reach) return true;
    }
    return false;
}

// A held pointer draws her gaze.
void cs_camera::point_at_date() {
    if (!mouse_rb_active || mouse_click.running()) return drop_marker();
    const vec2 pointer =
        glm::clamp(sibling<camera>()->screen_to_viewport(input::primary().position), 0.0f, 1.0f) - 0.5f;
    mouse_pos_x = pointer.x;
    mouse_pos_y = pointer.y;
    marker().set_position(self().position() + self().right() * pointer.x + self().up() * (pointer.y - 0.1f));
}

void cs_camera::f_zoom_disable() {
    target_height = default_height;
    if (camera_target != cs_main::obj_player) current_height = 1.25f;
    camera_target = cs_main::obj_player;
    f_cam_restore();
    inv_offset = 0;
    camera_y_target = 0;
    f_player_unhide();
    if (cs_chara::behavior == companion_behavior::ufo) cs_chara::behavior = companion_behavior::follow;
    ui().open("gui_toolbar");
}

void cs_camera::f_player_hide() {
    const auto body = cs_main::body();
    if (!body) return;
    for (const auto& part : body->self().get_all_in_children<mesh_renderer>()) {
        if (part->enabled) hidden_parts.emplace_back(part);
        part->enabled = false;
    }
    body->self().child("player_projector").set_active(false);
    holding_player |= !body->rb_comp->kinematic();
    body->f_enable_kinematic();
}

void cs_camera::f_player_unhide() {
    for (const auto& part : std::exchange(hidden_parts, {})) {
        if (part) part->enabled = true;
    }
    const bool held = std::exchange(holding_player, false);
    const auto body = cs_main::body();
    if (!body) return;
    body->self().child("player_projector").set_active(cs_body::sit_state != posture::asleep);
    const bool sat_down =
        is_any(cs_body::sit_state, posture::seated, posture::at_table, posture::riding, posture::asleep);
    if (held && !sat_down) body->f_disable_kinematic();
}

}  // namespace talvik
