#include <algorithm>

#include "avatar/camera/clear_round.h"
#include "avatar/cs_body.h"
#include "avatar/cs_camera.h"
#include "platform/physics/collider.h"
#include "platform/physics/queries.h"
#include "platform/render/camera.h"
#include "state/cs_main.h"
#include "world/use_front.h"

namespace talvik {
namespace {

// People and furniture may pass in front of the camera, which only minds them when it would end up inside one.
constexpr layer_mask mask_sphere = only_layers(layer::seats, layer::companion, layer::townspeople, layer::blocker,
                                               layer::other_blocker, layer::see_through);
constexpr layer_mask mask_min = all_layers_but(layer::ignored_by_casts, layer::player, layer::petals,
                                               layer::other_blocker, layer::wheels, layer::shots);
constexpr layer_mask mask_line = mask_min & ~mask_sphere;

// What the lens sees past by its near plane, once a wall holds it at its nearest or the user turned it into one: walls
// and props between it and the view point. Furniture and people, which the camera passes through, are faded by the
// picture instead, whole, as a near plane would cut them into slivers.
constexpr layer_mask mask_hides = only_layers(layer::scenery, layer::props);
// What a level's first view must not open inside.
constexpr layer_mask mask_first_view = only_layers(layer::scenery, layer::seats, layer::props, layer::see_through);

// A wall or a counter that the lens stands a hand's breadth from fills a side of the picture, as a stall's side and its
// wares do beside a counter.
constexpr float stall_room = 0.5f;  // m round the lens
constexpr layer_mask mask_stalls = only_layers(layer::scenery, layer::seats);

constexpr int widest_swing = 90;  // degrees
constexpr int refinements = 5;    // halvings of the last degree, so that the slide is smooth

// A ray from the lens through one of `columns` points spaced evenly across the picture, at `up` of its half height:
// its way, and how far it runs for each metre of depth along the view.
struct picture_ray {
    vec3 way;
    float per_metre;
};

picture_ray ray_through(const quat& looking, int column, int columns, float up,
                        float field = cs_camera::usual_field_of_view) {
    constexpr float wide_screen = 16.0f / 9;
    const float slope = std::tan(radians(field / 2));
    const float across =
        (static_cast<float>(column) + 0.5f) / static_cast<float>(columns) * 2 - 1;  // of the half width
    const vec3 local{across * slope * wide_screen, up * slope, 1};
    return {looking * normalize(local), length(local)};
}

// Whether a person, by the box of her body, would be faded by the picture from a lens there and show as a grey shape
// in it: one whom the lens stands within half a metre of, or one within 1.5 m of it, in the picture and wholly well
// short of her, as the picture judges people who loom. A lean off the grocer's pier took the lens beside the
// companion who had come up behind her, and she was drawn so across the foot of the picture.
bool ghost_from(const bounds& body, vec3 lens, const quat& looking, float her_depth) {
    constexpr float lens_room = 0.5f;        // m
    constexpr float looming_reach = 1.5f;    // m from the lens
    constexpr float well_before_her = 0.5f;  // m nearer the lens than her, all of it
    constexpr float wide_screen = 16.0f / 9;
    constexpr float half_width = 0.25f;  // m, at her shoulders
    constexpr float grazing = 0.1f;      // of the picture's half width and height, at its edges
    constexpr float near_plane = 0.05f;  // m: a corner behind the lens is taken as just before it, at the side
    const vec3 nearest = clamp(lens, body.low, body.high);
    const float away = distance(nearest, lens);
    if (away > looming_reach) return false;
    // She is judged as an upright column through the middle of her box, as the corners of the box round her collider
    // stand well out past her.
    const float slope = std::tan(radians(cs_camera::usual_field_of_view / 2));
    const float inside = slope * (1 - grazing);
    const quat to_view = inverse(looking);
    const vec3 middle = body.center();
    // m: her shoulders; a collider may be broader, as the companion's is
    const float radius = std::min({body.size().x / 2, body.size().z / 2, half_width});
    bool shown = false;
    float farthest = -INFINITY;
    for (const float height : {body.low.y, middle.y, body.high.y}) {
        const vec3 seen = to_view * (vec3{middle.x, height, middle.z} - lens);
        farthest = std::max(farthest, seen.z + radius);
        if (seen.z <= near_plane) continue;
        const float across = (std::abs(seen.x) - radius) / seen.z / wide_screen,
                    up = (std::abs(seen.y) - radius) / seen.z;
        shown = shown || (across < inside && up < inside);
    }
    // One out of the picture is not drawn at all, however near.
    return shown && (away <= lens_room || farthest <= her_depth - well_before_her);
}

// How far from her a railing or a fence stands between the lens and her, from her eyes down to her knees: furniture no
// thicker than a rail. Fading it would leave its bars across the picture nearer than her, as at a closed gate, and a
// wall's slide aside would bring the gate's pillar beside the lens instead.
std::optional<float> rail_across(vec3 from, vec3 to, float reach) {
    constexpr float thinnest = 0.3f;                         // m through; a cupboard or a shelf is deeper, and faded
    constexpr std::array<float, 3> down_her{0, 0.6f, 1.1f};  // m under the view point
    // m over the view point: a railing's collider, which reaches a little above its handrail, stays under this
    constexpr float over_her = 0.4f;
    constexpr float above_reach = 2;  // m, down from high over her to there
    const query_filter furniture{only_layers(layer::seats), false};
    // Only one on her feet, whom a rail crosses from her waist down: a seat's back behind one who sits is no rail.
    if (cs_body::sit_state != posture::free) return {};
    const auto start_of = [&](float down) { return from - world_up * down; };
    const auto end_of = [&](float down) { return start_of(down) + normalize(to - start_of(down)) * reach; };
    const vec3 way = to - from;
    const quat heading = from_euler(0, degrees(std::atan2(way.x, way.z)), 0);
    if (clear_round({start_of(down_her[0]), start_of(down_her[1]), start_of(down_her[2]), end_of(down_her[0]),
                     end_of(down_her[1]), end_of(down_her[2])},
                    heading, furniture.layers))
        return {};
    std::optional<float> nearest;
    int crossing = 0;
    for (const float down : down_her) {
        const vec3 start = from - world_up * down;
        const vec3 along = normalize(to - start);
        const auto hit = raycast(start, along, reach, furniture);
        if (!hit) continue;
        // From just past its far side, back: a ray that starts inside something deeper meets nothing of it.
        const auto back = raycast(hit->point + along * thinnest, -along, thinnest, furniture);
        // Along the line of sight, where the lens stands: rays from lower down meet the rail farther along theirs.
        const float at = dot(hit->point - from, normalize(to - from));
        if (!back || back->distance <= 0 || back->target != hit->target) continue;
        // Through from face to face: a ray that cuts the corner of something deeper meets as little of it.
        if (dot(hit->normal, back->normal) > -0.9f) continue;
        // One seen over: a board, a screen or a counter as thin stands above her head, and is faded as before.
        const vec3 inside = (hit->point + back->point) / 2.0f;
        const vec3 above{inside.x, from.y + over_her + above_reach, inside.z};
        const auto over = raycast_all(above, -world_up, above_reach, furniture);
        if (std::ranges::any_of(over, [&](const cast_hit& top) { return top.target == hit->target; })) continue;
        ++crossing;
        if (!nearest || at < *nearest) nearest = at;
    }
    // A low thing that only one of the rays meets, a footboard or a bench's back, is faded as before.
    if (crossing < 2) return {};
    return nearest;
}

}  // namespace

std::optional<float> cs_camera::f_check_obstacles(const orbit& place, float reach) const {
    const vec3 spot = spot_of(place);
    const layer_mask mask = overlap_sphere(spot, lens_radius, {mask_sphere, false}).empty() ? mask_line : mask_min;
    std::optional<float> blocked;
    for (const cast_hit& hit : sweep_sphere_all(player_pos, lens_radius, spot - player_pos, reach, {mask, false})) {
        if (hit.distance > 0) {
            blocked = hit.distance;
            break;
        }
    }
    // A rail far enough from her holds the lens on her side of it; one nearer than that is looked past, as she stands
    // at it, since the lens may come no nearer her.
    if (const auto rail = rail_across(player_pos, spot, blocked.value_or(reach))) {
        if (const float before = *rail - lens_radius; before > min_dist) return before;
    }
    return blocked;
}

void cs_camera::extend_again() {
    if (camera_dist_target >= camera_dist_remember) return;
    camera_dist_target = obstacle_before({camera_y_target + risen, camera_x_target, camera_dist_remember})
                             .value_or(camera_dist_remember);
}

void cs_camera::avoid_obstacles() {
    const auto blocked_at = obstacle_before(current_orbit());
    if (!blocked_at) turned_into_wall = false;
    if (blocked_at && camera_dist_current > min_dist) {
        camera_dist_remember = std::max(camera_dist_remember, camera_dist_target);
        camera_dist_current = camera_dist_target = std::clamp(*blocked_at, min_dist, max_dist);
    }
    // Turned by the user toward a wall close behind her, the camera stays where it was turned and looks through. So it
    // does, once it has slid a little way, while she walks toward the lens: the keys steer by its heading, and a slide
    // along the wall at each step would turn her way with it, round and round a corner. It comes round as she stops.
    const auto body = cs_main::body();
    // A game's own view, as a rally's, which drags the lens where it aims, is left to slide as the game has it.
    const bool toward_lens =
        body && camera_target == body->self() && body->stick_forward() < 0 && cs_main::vr == event_game::none;
    if (!toward_lens) slid_toward_lens = 0;
    // Pressed against the one she talks with, as where the lens stood beyond her, sliding would hold it there and
    // undo the talk's view, which has room from the middle between the two, where the view point is on its way to; so
    // would a wall that it meets on its way round, as the grocer's front did with the companion spoken to before it:
    // it goes there at once.
    const bool to_talk_view = turning_to_talk_view();
    if (blocked_at && *blocked_at <= min_dist && !turned_into_wall && to_talk_view) {
        camera_x_current = camera_x_target;
    } else if (blocked_at && *blocked_at <= min_dist && !turned_into_wall) {
        constexpr float most_slid = 60;  // degrees in one walk toward the lens
        const float was = camera_x_current;
        const int room = toward_lens ? static_cast<int>(most_slid - slid_toward_lens) : widest_swing;
        if (!swing_aside(room)) tilt_clear();
        if (toward_lens) slid_toward_lens += std::abs(delta_angle(was, camera_x_current));
    }
    keep_out_of_wall();
}

// How far from her the near face lies of a wall that the lens at that place stands inside: the line from her meets the
// face, and the lens itself is within a wall's solid. Asked of the line back from the lens, a glazed leaf's solid set
// into the flat's wall, which the line from her met first, had a lens out on the terrace judged inside, and brought it
// in to a hand before her face.
std::optional<float> cs_camera::inside_wall(const orbit& place) const {
    constexpr float lens_point = 0.01f;  // m
    const vec3 spot = spot_of(place);
    const vec3 way = spot - player_pos;
    const float reach = length(way);
    if (reach <= 0) return {};
    const vec3 along = way / reach;
    const query_filter walls{only_layers(layer::scenery), false};
    const auto near_face = raycast(player_pos, along, reach, walls);
    if (!near_face || overlap_sphere(spot, lens_point, walls).empty()) return {};
    return near_face->distance;
}

// A wall nearer her than the lens may come, and thicker than the way past it, would hold the lens inside itself, where
// the picture begins past the face nearest her and shows the wall's inside: the lens comes in on her side of it, and
// over her head where even that is too near. It goes back out as the wall no longer holds it.
void cs_camera::keep_out_of_wall() {
    const orbit nearest{camera_y_current, camera_x_current, min_dist};
    constexpr float before_face = 0.15f;  // m, that the picture's near corners keep off the face
    // Before her face too: left at its nearest in a wall that she backs into, it stood behind the wall, and its cut
    // inside filled a side of the picture.
    const auto face = camera_dist_current <= min_dist + 0.01f ? inside_wall(nearest) : std::nullopt;
    // Let go, it eases back out to where it may stand (`ease`), though a wall may stand nearer her than that.
    pressed_in = face || (pressed_in && camera_dist_current < min_dist - 0.01f);
    if (!face) return;
    const float room = *face - before_face;
    camera_dist_current = camera_dist_target = std::clamp(room, closest, min_dist);
    if (room >= closest) return;
    // Only the lens rises: the pitch asked for comes back as she steps away.
    for (float pitch = camera_y_current + 1; pitch <= max_angle; pitch += 1) {
        if (obstacle_before({pitch, camera_x_current, closest})) continue;
        camera_y_current = pitch;
        return;
    }
}

// Held that near her by a thick wall, the lens straight behind her has the back of her head fill the middle of the
// picture: it stands a hand's breadth aside instead, over her shoulder on the side where it has room, looking on the
// same way, so that the keys steer as before and the way ahead shows past her head.
float cs_camera::over_shoulder(const orbit& place) {
    constexpr float aside = 0.3f;  // m beside the line of sight
    constexpr float most = 35;     // degrees; farther round, her head is cut by the picture's edge
    constexpr float easing = 4;    // per second
    float wanted = 0;
    if (pressed_in && place.distance > 0) {
        const float round_her = std::min(most, degrees(std::asin(std::min(aside / place.distance, 1.0f))));
        const float first = shoulder < 0 ? -1.0f : 1.0f;
        for (const float side : {first, -first}) {
            const orbit leaning{place.pitch, place.yaw, place.distance, place.lean + side * round_her};
            if (obstacle_before(leaning).value_or(place.distance) < place.distance - 0.01f) continue;
            wanted = side * round_her;
            break;
        }
    }
    shoulder =
        std::abs(shoulder - wanted) < 0.01f ? wanted : lerp(shoulder, wanted, std::min(1.0f, easing * frame_time));
    // Where the way to the eased place closes, it goes there at once.
    const orbit eased{place.pitch, place.yaw, place.distance, place.lean + shoulder};
    if (shoulder != wanted && obstacle_before(eased).value_or(place.distance) < place.distance - 0.01f)
        shoulder = wanted;
    return shoulder;
}

// Whether the lens, or the line of sight from it until a little short of her, passes that near a wall or a counter.
// The counter that she stands at is left out by stopping short of her.
bool cs_camera::grazes(const orbit& place) const {
    constexpr float short_of_her = 1.2f;  // m
    const vec3 spot = spot_of(place);
    const query_filter stalls{mask_stalls, false};
    if (!overlap_sphere(spot, stall_room, stalls).empty()) return true;
    const float reach = place.distance - short_of_her;
    return reach > 0 && sweep_sphere(spot, stall_room, player_pos - spot, reach, stalls).has_value();
}

// How much of the picture from there a wall, a post or a stall's side fills that stands within a step or two of her:
// down the street from the grocer's end, its gate post a step beside her and the brick flank behind it fill the left of
// it, though neither is near the lens nor between it and her. The thing that she uses is the view, and what stands
// right behind her is hidden by her. As a share of rays across the picture at her chest; `by_lens`, also what stands
// anywhere before her in the picture, as a post or a wall beside the lens does, by rows of rays from her head to her
// knees, as it fills a side of the picture from top to bottom.
float cs_camera::crowding(const orbit& place, object used, bool by_lens, wall_behind behind) const {
    constexpr float beyond_her = 1;     // m farther off than she is
    constexpr float round_her = 1.2f;   // m
    constexpr float before_her = 0.5f;  // m nearer the lens than she is, where a thing stands in the picture's front
    constexpr float chest = -0.3f;      // of the picture's half height, under the view point
    constexpr std::array<float, 5> heights{0.6f, 0.3f, 0, chest, -0.7f};  // of the half height, by the lens
    constexpr int columns = 20;
    constexpr float floor_like = 0.6f;  // the least upright share of a floor's or a ceiling's normal
    const vec3 lens = spot_of(place);
    const quat looking = judging_view(place);
    const query_filter solid{only_layers(layer::scenery, layer::seats, layer::props, layer::blocker, layer::player),
                             false};
    const std::span<const float> rows = by_lens ? std::span<const float>{heights} : std::span<const float>{&chest, 1};
    int crowded = 0;
    for (const float row : rows) {
        for (int column = 0; column < columns; ++column) {
            const picture_ray ray = ray_through(looking, column, columns, row, heading_field);
            const auto hit = raycast(lens, ray.way, (place.distance + beyond_her) * ray.per_metre, solid);
            if (!hit || std::abs(hit->normal.y) >= floor_like || hit->target.is_within(used)) continue;
            if (hit->target.is_within(cs_main::obj_player)) continue;
            const float depth = hit->distance / ray.per_metre;  // along the view, as she stands at its distance
            constexpr float turned_to_lens = 0.5f;              // of its normal, against the ray
            if (behind == wall_behind::left_out && depth > place.distance &&
                -dot(hit->normal, ray.way) > turned_to_lens)
                continue;
            if (distance(flattened(hit->point), flattened(player_pos)) < round_her ||
                (by_lens && depth < place.distance - before_her))
                ++crowded;
        }
    }
    return static_cast<float>(crowded) / static_cast<float>(columns * rows.size());
}

// The share of the picture across her height that the thing she uses fills nearer the lens than she stands: its own
// side, its flap or its roof beside the lens, as a stall's is to one who sees it from along its counter.
float cs_camera::flank(const orbit& place, object used) const {
    constexpr float before_her = 0.5f;                                    // m nearer the lens than she is
    constexpr std::array<float, 5> heights{0.6f, 0.3f, 0, -0.3f, -0.7f};  // of the picture's half height
    constexpr int columns = 20;
    constexpr float floor_like = 0.6f;
    const vec3 lens = spot_of(place);
    const quat looking = judging_view(place);
    const float reach = place.distance - before_her;
    if (reach <= 0) return 0;
    const query_filter solid{all_layers_but(layer::ignored_by_casts, layer::player), false};
    int near = 0;
    for (const float row : heights) {
        for (int column = 0; column < columns; ++column) {
            const picture_ray ray = ray_through(looking, column, columns, row, heading_field);
            const auto hit = raycast(lens, ray.way, reach * ray.per_metre, solid);
            if (hit && std::abs(hit->normal.y) < floor_like && hit->target.is_within(used)) ++near;
        }
    }
    return static_cast<float>(near) / static_cast<float>(columns * heights.size());
}

// The share of the picture from her head to her knees that a solid fills which stands well before her, a floor lamp
// or a plant between the lens and her though beside the line of sight, each ray by how much larger than her it shows.
float cs_camera::fronting(const orbit& place, float above) const {
    constexpr float well_before = 0.5f;  // m nearer the lens than she is: a lamp just beside her shows larger too
    constexpr std::array<float, 5> heights{0.6f, 0.3f, 0, -0.3f, -0.7f};  // of the picture's half height
    constexpr int columns = 40;
    constexpr float floor_like = 0.6f;
    // Only what turns its face to the lens stands before her: a wall that runs within 30 degrees of the line of sight
    // beside the lens is the room's side, which `crowding` judges. In the lobby's corner by the seminar room, the front
    // wall that ran so at the left of the view straight behind her counted as a thing that loomed there, and the view
    // came round into the bare corner beside her, though straight behind her the painting and the sofa showed; so did
    // the trellis beside the lens on the flat's terrace, in its corner by the flat.
    constexpr float facing = 0.5f;
    const vec3 lens = spot_of(place);
    const quat looking = judging_view(place);
    const query_filter solid{only_layers(layer::scenery, layer::seats, layer::props, layer::blocker, layer::player),
                             false};
    // Furniture that covers her from there, from her shoulders down to her knees, is faded whole by the picture, and
    // fills none of it; what stands only beside her stays.
    constexpr std::array<float, 3> across_her{-0.3f, 0, 0.3f};       // m
    constexpr std::array<float, 4> down_her{0.3f, 0, -0.5f, -1.0f};  // m from the view point
    constexpr float short_of_her = 0.5f;                             // m: what stands at her side is no veil
    std::vector<object> faded;
    const vec3 side = looking * world_right;
    for (const float x : across_her) {
        for (const float y : down_her) {
            const vec3 way = player_pos + side * x + world_up * y - lens;
            const float reach = length(way) - short_of_her;
            if (reach <= 0) continue;
            for (const cast_hit& hit : raycast_all(lens, way, reach, {only_layers(layer::seats), false}))
                faded.push_back(hit.target);
        }
    }
    const auto total = static_cast<float>(columns * heights.size());
    float before = 0;
    for (const float row : heights) {
        for (int column = 0; column < columns; ++column) {
            const picture_ray ray = ray_through(looking, column, columns, row, heading_field);
            const float reach = (place.distance - well_before) * ray.per_metre;
            if (reach <= 0) return 0;  // a lens that near her has nothing well before her
            const auto hit = raycast(lens, ray.way, reach, solid);
            if (!hit || std::abs(hit->normal.y) >= floor_like || hit->target.is_within(cs_main::obj_player)) continue;
            if (std::ranges::find(faded, hit->target) != faded.end()) continue;
            if (std::abs(dot(hit->normal, ray.way)) < facing) continue;
            // Nearer the lens, it shows larger than she does.
            before += place.distance / std::max(hit->distance / ray.per_metre, lens_radius);
            // It only grows: once past what is asked, the rest of the rays cannot bring it back.
            if (before / total > above) return before / total;
        }
    }
    return before / total;
}

float cs_camera::walled_in(const orbit& place) const {
    constexpr float beyond_her = 3;                          // m farther off than she is
    constexpr std::array<float, 3> heights{0.3f, 0, -0.3f};  // of the picture's half height
    constexpr int columns = 20;
    constexpr float floor_like = 0.6f;
    const vec3 lens = spot_of(place);
    const quat looking = judging_view(place);
    const query_filter walls{only_layers(layer::scenery), false};
    int walled = 0;
    for (const float row : heights) {
        for (int column = 0; column < columns; ++column) {
            const picture_ray ray = ray_through(looking, column, columns, row, heading_field);
            const auto hit = raycast(lens, ray.way, (place.distance + beyond_her) * ray.per_metre, walls);
            if (hit && std::abs(hit->normal.y) < floor_like) ++walled;
        }
    }
    return static_cast<float>(walled) / static_cast<float>(columns * heights.size());
}

// When she has come to a counter, a cooker or a board and stands there, the lens glides round behind her, squarely
// before it, if it stands by a stall's side or among the wares, a wall or a post beside her crowds the picture, or it
// sees the thing from far along its face; else to the least crowded view near where it was. Once for each thing, so
// that she may turn it as she likes while she shops; not while she walks, as the keys steer by the camera, and only
// once the button has stayed on that thing for a moment, so that the turn follows her choice.
void cs_camera::keep_off_stalls() {
    constexpr float widest = 90, step = 5;   // degrees
    constexpr float settled = 0.4f;          // s that the same thing has been offered while she stood
    constexpr float most_crowded = 0.15f;    // of the picture
    constexpr float clearly_better = 0.05f;  // of the picture, that another view must gain to be taken
    constexpr float turn_cost = 0.0015f;     // of the picture, for each degree turned
    constexpr float side_view = 50;          // degrees off facing it squarely
    constexpr float towards_edge = 0.5f;     // of the picture's half width from its middle
    constexpr float wide_screen = 16.0f / 9;
    const auto body = cs_main::body();
    const object point = cs_body::action_trigger;
    if (!point) framed_at = {};
    const bool standing = body && !body->stick_deflected() && cs_main::gui_state == "none";
    offered_for = point && point == offered_last && standing ? offered_for + frame_time : 0;
    offered_last = point;
    if (!body || !point || point == framed_at || camera_target != body->self() || runner || mouse_rb_active) return;
    if (camera_lock != camera_mode::follow || offered_for < settled) return;
    // A find lying low is shown from aside of her, where her back does not hide it.
    if (offers_find_low()) return;
    // Not a seat: sitting down turns her, and the view with her.
    const auto front = is_any(point.tag(), "tag_action", "tag_action360") ? front_of(point) : std::nullopt;
    if (!front) return;
    // One who has stopped beside it facing along it, as she does who walks up the pavement past the grocer's display,
    // keeps the view that the keys steer her by: come round before the display, it sent her next step, meant toward
    // the fruit, along its front and behind the shop's flank. Turned to it, she has come to it.
    constexpr float turned_to_it = 70;  // degrees between the way she faces and facing it squarely
    if (std::abs(delta_angle(body->self().euler().y, front->facing_yaw())) >= turned_to_it) return;
    framed_at = point;
    const object thing = point.parent();
    const orbit wanted{camera_y_target, camera_x_target, camera_dist_remember};
    // Its own side beside the lens crowds the picture as much as a neighbour's.
    const auto crowded = [&](const orbit& there) { return crowding(there, thing) + flank(there, thing); };
    const float crowded_now = crowded(wanted);
    // Seen from far along its face, as one who walked up to a door along the wall sees it, the thing is a sliver at the
    // picture's edge behind her shoulder; a counter seen down its length, with its middle well within the picture, is
    // seen whole, and the view stays. A board or a door, flat, shows only its edge from there, wherever it lies.
    const auto far_along = [&](const orbit& there) {
        return std::abs(delta_angle(there.yaw, front->facing_yaw())) > side_view;
    };
    constexpr float thinnest = 0.5f;  // m deep, under which a thing's face is all that it shows
    const bool flat = front->high.z - front->low.z < thinnest;
    const auto aside = [&](const orbit& there) {
        if (!far_along(there)) return false;
        if (flat) return true;
        const vec3 middle = front->middle + world_up * (front->top / 2);
        const vec3 seen = inverse(judging_view(there)) * (middle - spot_of(there));
        const float half_width = std::tan(radians(heading_field / 2)) * wide_screen;
        return seen.z <= 0 || std::abs(seen.x) / seen.z > half_width * towards_edge;
    };
    if (!grazes(wanted) && crowded_now <= most_crowded && !aside(wanted)) return;
    // Squarely before it if that is clear; else the least crowded open view within a quarter turn, a turn counting
    // against it, so that of two alike it takes the nearer, and one from its side only where no other is open.
    const auto open = [&](const orbit& there) { return !grazes(there) && !obstacle_before(there); };
    const orbit squarely{wanted.pitch, front->facing_yaw(), wanted.distance};
    // Past an end of a wide front, as one who stopped at the grocer's end before the shop's pier, the view squarely
    // before it had the pier between her and the wares, and her at the picture's edge once it leaned toward them: it
    // looks aslant from her end toward the middle instead, so that what she stands before is behind her on the far
    // side and the display runs away beside her.
    if (const std::optional<float> yaw = aslant_from_end(*front)) {
        const orbit aslant{wanted.pitch, *yaw, wanted.distance};
        if (open(aslant)) {
            camera_x_target = aslant.yaw;
            return;
        }
    }
    if (open(squarely) && crowded(squarely) <= most_crowded) {
        camera_x_target = squarely.yaw;
        return;
    }
    std::optional<float> best;
    float best_score = grazes(wanted) ? INFINITY : crowded_now - clearly_better + (far_along(wanted) ? 1 : 0);
    for (float swing = -widest; swing <= widest; swing += step) {
        const orbit there{wanted.pitch, wanted.yaw + swing, wanted.distance};
        if (swing == 0 || !open(there)) continue;
        const float score = crowded(there) + turn_cost * std::abs(swing) + (far_along(there) ? 1 : 0);
        if (score >= best_score) continue;
        best_score = score;
        best = there.yaw;
    }
    if (best) camera_x_target = *best;
}

float cs_camera::room_beside(const orbit& place) const {
    constexpr std::array<float, 2> aside{90, 50};  // degrees off the view, each way
    constexpr std::array<float, 2> down{0, 0.5f};  // m under the lens
    constexpr float reach = 2;                     // m
    constexpr float before_her = 0.5f;             // m nearer the lens than she is
    constexpr float floor_like = 0.6f;
    const vec3 lens = spot_of(place);
    const quat heading = from_euler(0, place.yaw, 0);
    const query_filter walls{only_layers(layer::scenery, layer::props), false};
    const auto way_to = [&](float angle, float side) {
        return heading * vec3{side * std::sin(radians(angle)), 0, std::cos(radians(angle))};
    };
    float room = reach;
    for (const float side : {1.0f, -1.0f}) {
        // Each side's rays at once, as a side in the open has nothing within reach.
        const vec3 low = lens - world_up * down[1];
        if (clear_round({lens, low, lens + way_to(aside[0], side) * reach, lens + way_to(aside[1], side) * reach,
                         low + way_to(aside[0], side) * reach, low + way_to(aside[1], side) * reach},
                        heading, walls.layers))
            continue;
        for (const float angle : aside) {
            const vec3 way = way_to(angle, side);
            for (const float below : down) {
                const auto hit = raycast(lens - world_up * below, way, reach, walls);
                if (!hit || std::abs(hit->normal.y) >= floor_like) continue;
                // What stands beside her, or beyond, is the room she stands in.
                if (hit->distance * std::cos(radians(angle)) > place.distance - before_her) continue;
                room = std::min(room, hit->distance * std::sin(radians(angle)));
            }
        }
    }
    return room;
}

// The share of the picture, across it from her head to her knees, that a wall, furniture or a prop fills which stands
// well nearer the lens than she does, though beside the line of sight: stopped on the pavement short of the grocer's
// fruit, the shop's pier a step before her filled the left of the picture, metres ahead of the lens and so unseen by
// `room_beside`.
float cs_camera::walled_before_her(const orbit& place) const {
    constexpr float before_her = 0.5f;                       // m nearer the lens than she is
    constexpr std::array<float, 3> heights{0.3f, 0, -0.5f};  // of the picture's half height
    constexpr int columns = 20;
    constexpr float floor_like = 0.6f;
    const float reach = place.distance - before_her;
    if (reach <= 0) return 0;
    const vec3 lens = spot_of(place);
    const quat looking = looking_from(place);
    const query_filter walls{only_layers(layer::scenery, layer::seats, layer::props), false};
    // The rays end at that depth, within the rectangle of the corners' ends.
    const auto corner = [&](int column, float row) {
        const picture_ray ray = ray_through(looking, column, columns, row);
        return lens + ray.way * (reach * ray.per_metre);
    };
    const auto [lowest, highest] = std::ranges::minmax(heights);
    if (clear_round(
            {lens, corner(0, lowest), corner(0, highest), corner(columns - 1, lowest), corner(columns - 1, highest)},
            looking, walls.layers))
        return 0;
    int walled = 0;
    for (const float row : heights) {
        for (int column = 0; column < columns; ++column) {
            const picture_ray ray = ray_through(looking, column, columns, row);
            const auto hit = raycast(lens, ray.way, reach * ray.per_metre, walls);
            if (hit && std::abs(hit->normal.y) < floor_like) ++walled;
        }
    }
    return static_cast<float>(walled) / static_cast<float>(columns * heights.size());
}

// Walking along a wall, the lens behind her stands as near the wall as she does, and its cap or its face fills that
// side of the picture; so does a stall's end that runs along the line of sight. The lens eases round her, by the
// least lean that gives it room, and keeps its heading, as the keys steer by it. It comes back as the room does.
void cs_camera::lean_off_walls() {
    constexpr float wanted = 1.1f;  // m beside the lens, from which a wall along it fills only the picture's edge
    constexpr float widest = 12;    // degrees; beyond it she stands too far aside in the picture
    constexpr float step = 2;       // degrees
    constexpr float worth = 0.2f;   // m of room that a lean short of `wanted` must gain to be taken
    // per second: slower than a turn, as it follows the wall and not the player, but round by the time she comes
    // alongside what it leans off
    constexpr float easing = 5;
    const auto body = cs_main::body();
    const bool free = body && camera_target == body->self() && camera_lock == camera_mode::follow && !runner &&
                      !turned_into_wall && !using_phone() && cs_body::sit_state == posture::free &&
                      cs_main::gui_state == "none";
    // Where she is offered something, or plays a game or is chased, the view frames that, and she stands where it
    // puts her in the picture.
    const bool own_view = cs_body::action_trigger || cs_main::vr != event_game::none || cs_main::chase_agent;
    if (!free || own_view) {
        // At a counter that the view came round to, she is seen with it; a drag there shows what she turned it to.
        lean_wanted = free && frames_a_front() && !dragged_away ? lean_toward_front() : 0;
        // Seated, in a talk or a screen, or in another mode, the view is framed anew, from the place that it chose.
        if (!free) lean = 0;
    } else {
        const orbit now{camera_y_current, camera_x_current, camera_dist_current};
        // A lean that the way to the lens does not allow, or that only pulls it in, is no room.
        const auto room_at = [&](float leaning) {
            const orbit there{now.pitch, now.yaw, now.distance, leaning};
            if (obstacle_before(there).value_or(now.distance) < now.distance - 0.01f) return -1.0f;
            return room_beside(there);
        };
        const float upright = room_at(0);
        float best = 0, best_room = upright;
        // The least lean that gives it room, the side that it leans to now first; else the one with most room.
        const float first_side = lean_wanted < 0 ? -1.0f : 1.0f;
        for (float swing = 0; swing <= widest + 0.01f && best_room < wanted; swing += step) {
            for (const float side : {first_side, -first_side}) {
                if (swing == 0 && side != first_side) continue;
                const float room = swing == 0 ? upright : room_at(side * swing);
                if (room >= wanted) {
                    best = side * swing;
                    best_room = room;
                    break;
                }
                if (room > best_room + 0.01f) {
                    best = side * swing;
                    best_room = room;
                }
            }
        }
        lean_wanted = best_room >= wanted || best_room >= upright + worth ? best : 0;
        // A wall that stands well before her at a side of the picture, rather than beside the lens: the least lean
        // that clears it, or else the one that it fills least, if that gains enough.
        constexpr float most_walled = 0.05f;  // of the picture
        constexpr float walled_worth = 0.1f;  // of the picture, that a lean short of clearing it must gain
        // The people whom a lean might bring the lens beside, gathered once for all the leans judged.
        constexpr float looming_reach = 1.5f;  // m, as `ghost_from` judges
        std::vector<bounds> people;
        // Those who might walk up beside it while a lean is held are gathered with them, and only those are looked at
        // again while it is, rather than searched for at every frame.
        constexpr float walking_up = 2;  // m
        const auto gather_people = [&](vec3 round, float reach) {
            near_lean =
                overlap_sphere(round, reach + walking_up, {only_layers(layer::companion, layer::townspeople), false});
        };
        const auto place_people = [&] {
            people.clear();
            for (const object person : near_lean)
                if (const auto shape = person.get<collider>()) people.push_back(shape->world_bounds());
        };
        const auto ghosted_at = [&](const orbit& there) {
            const vec3 lens = spot_of(there);
            const quat looking = looking_from(there);
            return std::ranges::any_of(
                people, [&](const bounds& body) { return ghost_from(body, lens, looking, there.distance); });
        };
        const auto walled_at = [&](float leaning) {
            const orbit there{now.pitch, now.yaw, now.distance, leaning};
            if (obstacle_before(there).value_or(now.distance) < now.distance - 0.01f) return 1.0f;
            // Nor beside a person, who would be faded there; the rays below meet no one.
            if (ghosted_at(there)) return 1.0f;
            return walled_before_her(there);
        };
        // Also while she walks: the lean moves only the lens, never its heading, which the keys steer by. A view that
        // the user turned shows what she turned it to. The lean that it stood with stays through her drag, which turns
        // only the way that it looks: eased out after a small drag by the shrine's food stall, it brought the stall's
        // post into the edge of the picture a second after she had let go.
        // Within which she stands in the view that was judged, in m and degrees. Walking, it is judged anew only every
        // few steps or as the view turns, and the lens eases between: judged at every frame, the rays of each lean
        // cost the frame's logic a tenth of its budget.
        const bool walking = body->stick_deflected();
        const float unmoved = walking ? 0.2f : 0.01f, unturned = walking ? 2.0f : 0.01f;
        const bool open = best_room >= wanted && lean_wanted == 0;
        const bool still = open && !walking;
        const bool judged_here = open && !user_turned;
        const auto& judged = walled_judged;
        const auto kept_room = [&] {
            const orbit there{now.pitch, now.yaw, now.distance, judged->lean};
            return obstacle_before(there).value_or(now.distance) >= now.distance - 0.01f;
        };
        // Somebody who has come up beside the lens since the lean was judged, as the companion does behind her once
        // she stops, has it judged anew; walking, it is judged anew every few steps anyway.
        const auto person_came_up = [&] {
            if (walking || judged->lean == 0) return false;
            const orbit there{now.pitch, now.yaw, now.distance, judged->lean};
            place_people();
            return ghosted_at(there);
        };
        if (still && user_turned && judged && distance(judged->at, player_pos) < unmoved && kept_room()) {
            lean_wanted = judged->lean;
        } else if (!judged_here) {
            walled_judged.reset();
        }
        if (judged_here && judged && distance(judged->at, player_pos) < unmoved &&
            std::abs(judged->pitch - now.pitch) < unturned && std::abs(judged->yaw - now.yaw) < unturned &&
            std::abs(judged->distance - now.distance) < unmoved && !person_came_up()) {
            lean_wanted = judged->lean;
        } else if (judged_here) {
            // Walking, the lens leans for where she will soon be: the pier comes alongside her in a few steps, and a
            // lean that only began there would still be easing round as she stopped.
            constexpr float foresight = 0.6f;  // s
            const vec3 view_point = player_pos;
            const float previous = judged ? judged->lean : 0;
            if (walking) player_pos += flattened(body->rb_comp->velocity()) * foresight;
            gather_people(spot_of(now), 2 * now.distance * std::sin(radians(widest / 2)) + looming_reach);
            place_people();
            const float walled_upright = walled_at(0);
            float least = walled_upright;
            // A lean beyond one whose way is closed cannot be reached: the lens would ease into what closes it, and
            // go back to none there at once, over and over.
            std::array<bool, 2> closed{false, false};
            for (float swing = step; swing <= widest + 0.01f && least > most_walled; swing += step) {
                for (const float side : {first_side, -first_side}) {
                    bool& shut = closed[side == first_side ? 0 : 1];
                    if (shut) continue;
                    const float walled = walled_at(side * swing);
                    if (walled >= 1) {
                        shut = true;
                        continue;
                    }
                    if (walled < least - 0.01f || (walled <= most_walled && walled < least)) {
                        least = walled;
                        best = side * swing;
                    }
                    if (walled <= most_walled) break;
                }
            }
            if (least <= most_walled || least <= walled_upright - walled_worth) {
                lean_wanted = best;
            } else if (walking && previous != 0) {
                // A lean taken a few steps back that still gains is kept, rather than eased out and back in: walking up
                // to the fruit, the least lean that cleared the pier changed at every judgement, and the lens, easing
                // between them, never got round.
                const float kept = walled_at(previous);
                if (kept < 1 && kept <= walled_upright - walled_worth / 2) lean_wanted = previous;
            }
            player_pos = view_point;
            walled_judged = walled_judgement{player_pos, now.pitch, now.yaw, now.distance, lean_wanted};
        }
    }
    lean = std::abs(lean - lean_wanted) < 0.01f ? lean_wanted
                                                : lerp(lean, lean_wanted, std::min(1.0f, easing * frame_time));
}

// Come round squarely before a counter at one end of it, as to one who stopped at the end of the grocer's display
// beside the shop's pier, the view had her in its middle with the pier and the gate post round her, and the fruit that
// she came for cut off at its edge: the lens leans round her toward the thing's middle, looking on the same way, until
// that middle is well within the picture, or as far as leaves her well within it too. One before its middle stays.
float cs_camera::lean_toward_front() const {
    constexpr float widest = 20;  // degrees
    constexpr float step = 1;     // degrees
    // Of the picture's half width from its middle: where the thing's middle may lie, and where her view point stays.
    constexpr float within = 1.0f / 3, her_within = 0.65f;
    constexpr float her_half_width = 0.25f;  // m, at her shoulders
    constexpr float wide_screen = 16.0f / 9;
    const auto front = front_of(framed_at);
    if (!front) return 0;
    const float half_width = std::tan(radians(usual_field_of_view / 2)) * wide_screen;
    const vec3 middle = front->middle + world_up * (front->top / 2);
    // Judged where the view settles, as it may still be coming round.
    const orbit settled{camera_y_target, camera_x_target, camera_dist_target};
    const quat looking = looking_from(settled);
    // Where in the view from the lens leaning that far: across the picture, in half widths from its middle, and how
    // far ahead of the lens.
    const auto seen_from = [&](vec3 place, float leaning) {
        const vec3 seen = inverse(looking) * (place - spot_of({settled.pitch, settled.yaw, settled.distance, leaning}));
        return vec2{seen.z <= 0 ? INFINITY : seen.x / seen.z / half_width, seen.z};
    };
    const auto across = [&](vec3 place, float leaning) { return seen_from(place, leaning).x; };
    // Pressed against the pier beside the display's end, she stands deeper than its front: seen from along the front,
    // that end comes before her, and the line of sight fades the whole display.
    const vec3 her_feet = flattened(player_pos) + world_up * front->middle.y;
    const float aside = dot(her_feet - front->origin, front->along);
    const float nearest_end = aside < (front->low.x + front->high.x) / 2 ? front->low.x : front->high.x;
    const vec3 end = front->origin + front->along * nearest_end + front->out * front->high.z;
    const auto covers_her = [&](float leaning) {
        const vec2 corner = seen_from(end, leaning), her = seen_from(her_feet, leaning);
        if (corner.y >= her.y || corner.x == INFINITY || her.x == INFINITY) return false;
        const float toward = across(middle, leaning) > corner.x ? 1.0f : -1.0f;
        return toward * (her.x - corner.x) + her_half_width / her.y / half_width > 0;
    };
    const auto has_room = [&](float leaning) {
        for (const float yaw : {settled.yaw, camera_x_current}) {
            const orbit there{settled.pitch, yaw, settled.distance, leaning};
            if (obstacle_before(there).value_or(settled.distance) < settled.distance - 0.01f) return false;
        }
        return true;
    };
    float best = 0, best_off = std::abs(across(middle, 0));
    if (best_off <= within || best_off == INFINITY) return 0;
    for (const float side : {1.0f, -1.0f}) {
        for (float leaning = side * step; std::abs(leaning) <= widest; leaning += side * step) {
            if (std::abs(across(player_pos, leaning)) > her_within || covers_her(leaning) || !has_room(leaning)) break;
            // Each step costs casts for the room, so a side that brings the middle no nearer is left at once.
            const float off = std::abs(across(middle, leaning));
            if (off >= best_off) break;
            best = leaning;
            best_off = off;
            if (off <= within) break;
        }
    }
    return best;
}

std::optional<float> cs_camera::aslant_from_end(const use_front& front) const {
    constexpr float wide = 1.4f;  // m, half a front's width: a shop's display that fills its bay
    // Degrees off squarely: short of seeing the front from far along it, where it would be a sliver at the edge.
    constexpr float turn = 45;
    if (front.half_width < wide) return {};
    const float x = dot(flattened(player_pos - front.origin), flattened(front.along));
    if (x >= front.low.x && x <= front.high.x) return {};
    const vec3 toward_middle = x < front.low.x ? front.along : -front.along;
    const float middle_yaw = degrees(std::atan2(toward_middle.x, toward_middle.z));
    const float side = delta_angle(front.facing_yaw(), middle_yaw) < 0 ? -1.0f : 1.0f;
    return front.facing_yaw() + side * turn;
}

object cs_camera::thing_used() const {
    const object point = cs_body::action_trigger;
    if (!point || !is_any(point.tag(), "tag_action", "tag_action360") || !front_of(point)) return {};
    return point.parent();
}

bool cs_camera::frames_a_front() const {
    return framed_at && framed_at == cs_body::action_trigger;
}

// A post or a wall a step from her or beside the lens fills a side of the picture while she stands there, though
// neither is between the lens and her, so the line of sight leaves it; so does a floor lamp or a plant that stands
// well before her beside the line, and looms in the picture larger than she does: once she has stood for a
// moment, the view comes round, by the least turn that clears it, to where she and the room are seen. So it does for
// one who has just got up from a bed or a seat, where the view behind her shows only the wall that it left her
// facing, and the bed beside her veiled. Once for each
// stop, so that the user may turn it back; not while she walks, as the keys steer by the camera, nor at a counter,
// whose own turn frames it, nor where a drag, a seat, a talk or a game sets the view. The views round it are judged a
// few in each frame, as each costs some hundreds of rays, and the turn comes once all are.
void cs_camera::ease_from_crowding() {
    constexpr float settled = 0.4f;      // s that she has stood
    constexpr float moved = 0.5f;        // m that she is put elsewhere without walking, as by a door
    constexpr int judged_per_frame = 2;  // views
    // Risen, the view comes round as she stands: a player who has seen her up starts walking at once, and the keys
    // then steer by a view that still faces the wall.
    constexpr int judged_as_she_rises = 12;  // views in a frame
    const auto body = cs_main::body();
    const posture before = std::exchange(last_posture, cs_body::sit_state);
    const bool stood_before = before == posture::free || stepping_off;
    stepping_off = cs_body::sit_state == posture::leaving_table && (stepping_off || before == posture::leaving_bed);
    // Up, she is seen from as low as any other day's first view.
    if (stepping_off && before == posture::leaving_bed)
        camera_y_target = std::max(camera_y_target - std::exchange(raised_over_bed, 0.0f), min_angle);
    if (on_her_feet() && !stood_before) {
        just_rose = true;
        crowd_judged = false;  // judged, if at all, while she sat
        stood_for = 0;
    }
    if (!body || body->stick_deflected() || mouse_rb_active) {
        turn_on_rising.reset();
        if (!body || body->stick_deflected()) just_rose = false;
        stood_at.reset();
        searching.reset();
        return;
    }
    if (!stood_at || distance(*stood_at, player_pos) >= moved) {
        stood_at = player_pos;
        stood_for = 0;
        crowd_judged = false;
        searching.reset();
    }
    stood_for += frame_time;
    if (turn_on_rising) return turn_when_clear();
    if (!searching) {
        if (crowd_judged || (stood_for < settled && !just_rose)) return;
        crowd_judged = true;
        searching = crowd_search{camera_y_target, camera_x_target, camera_dist_remember};
        searching->walled = std::exchange(just_rose, false);
    }
    // Whatever turned the view meanwhile, or made it another's to set, has the last word; a pitch that eases on under a
    // ceiling changes little of what is judged.
    if (!may_ease_from_crowding() || camera_x_target != searching->yaw) {
        searching.reset();
        return;
    }
    // Stepping off a bed, she is judged where the step ends.
    const vec3 view_point = player_pos;
    if (stepping_off) player_pos += flattened(body->target_pos - body->self().position());
    const bool judged = judge_crowding(*searching, searching->walled ? judged_as_she_rises : judged_per_frame);
    player_pos = view_point;
    if (!judged) return;
    turn_on_rising = searching->best;
    searching.reset();
    turn_when_clear();
}

// The turn comes as soon as the lens may come round with room to stand back all the way: while she steps off the bed,
// the wall beside it would press the lens in and then slide it aside at once, losing the turn. Once she stands free, it
// comes anyway.
void cs_camera::turn_when_clear() {
    constexpr float step = 5;       // degrees
    constexpr float enough = 2.4f;  // m of room all the way round, which a lens pressed in by the wall lacks
    if (!turn_on_rising) return;
    const float room = std::min(enough, camera_dist_remember) - 0.01f;
    const float turn = delta_angle(camera_x_current, *turn_on_rising);
    const int steps = static_cast<int>(std::ceil(std::abs(turn) / step));
    for (int i = 1; i <= steps && stepping_off; ++i) {
        const float yaw = camera_x_current + turn * static_cast<float>(i) / static_cast<float>(steps);
        if (obstacle_before({camera_y_current, yaw, camera_dist_remember}).value_or(INFINITY) < room) return;
    }
    camera_x_target = *std::exchange(turn_on_rising, {});
}

bool cs_camera::on_her_feet() const {
    return cs_body::sit_state == posture::free || stepping_off;
}

bool cs_camera::may_ease_from_crowding() const {
    const auto body = cs_main::body();
    if (camera_target != body->self() || camera_lock != camera_mode::follow || runner || user_turned ||
        turned_into_wall || !on_her_feet() || cs_main::gui_state != "none" || cs_main::chase_agent)
        return false;
    // A counter, a cooker or a board has its own turn; a seat or a desk that she stands by has none.
    const object point = cs_body::action_trigger;
    return !(point && is_any(point.tag(), "tag_action", "tag_action360") && front_of(point));
}

// Judges the view itself first, then the views round it by the least turn first, `budget` of them at most; whether
// all that matter are judged, and `best` holds the view to turn to, if any.
bool cs_camera::judge_crowding(crowd_search& search, int budget) const {
    constexpr float step = 5;                 // degrees between the views judged
    constexpr int candidates = 2 * (90 / 5);  // each way round, to a quarter turn
    constexpr float most_crowded = 0.15f;     // of the picture
    constexpr float clearly_better = 0.1f;    // of the picture, that another view must gain to be taken
    constexpr float turn_cost = 0.0015f;      // of the picture, for each degree turned
    constexpr float most_fronted = 0.06f;     // of the picture, by `fronting`
    constexpr float front_clear = 0.03f;      // of the picture, by `fronting`: a corner of a thing at most
    constexpr float enough = 2.4f;            // m of room, from which her head and shoulders no longer fill it
    constexpr float most_walled = 0.6f;       // of the picture, by `walled_in`: the rest shows the room
    // m; by a bed in a corner the room shows only from nearer, over the bed, where the lens widens
    constexpr float enough_risen = 1.8f;
    // Where a wall holds the lens in, the picture is judged from where it stands; a distance remembered from a
    // close-up may be nearer than any wall holds it.
    const float nearest = std::min(min_dist, search.distance);
    const auto at = [&](float yaw) {
        const orbit full{search.pitch, yaw, search.distance};
        return orbit{full.pitch, yaw,
                     std::clamp(obstacle_before(full).value_or(search.distance), nearest, search.distance)};
    };
    for (; budget > 0; --budget) {
        if (search.next < 0) {
            const orbit now = at(search.yaw);
            const float crowded_now = crowding(now, {}, true);
            const float fronted_now = fronting(now);
            search.fronted = fronted_now > most_fronted;
            search.looming = search.fronted ? fronted_now : 0;
            // Got up from a bed or a seat, she faces whichever way it left her, often the wall beside it.
            search.walled = search.walled && !search.fronted && walled_in(now) > most_walled;
            search.fronted = search.fronted || search.walled;
            search.crowded = crowded_now > most_crowded;
            search.best_score = crowded_now - clearly_better;
            search.least_looming_score =
                crowding(now, {}, true, wall_behind::left_out) + search.looming - clearly_better;
            search.next = 0;
            if (!search.fronted && !search.crowded) return true;
            continue;
        }
        // No view clears the lamp or the plant and shows the room: one that clears it before the wall; else the least
        // crowded one, or the one that it and the walls crowd least.
        if (search.next == candidates && search.fronted) {
            search.fronted = std::exchange(search.with_room, false) && !search.walled;
            search.next = 0;
        }
        if (search.next == candidates || (!search.fronted && !search.crowded && search.looming == 0)) {
            if (!search.best) search.best = search.least_looming;
            return true;
        }
        const int candidate = search.next++;
        const int turns = candidate / 2 + 1;  // steps round, each way in turn
        const float swing = step * static_cast<float>(turns);
        const orbit there = at(search.yaw + (candidate % 2 == 0 ? swing : -swing));
        if (there.distance < std::min(search.walled ? enough_risen : enough, search.distance) - 0.01f) continue;
        if (search.fronted) {
            // A lamp or a plant that stands before her: the least turn that leaves the picture's front and sides clear,
            // and then, before the wall that she stands against, all but that wall.
            const wall_behind behind = search.with_room ? wall_behind::counts : wall_behind::left_out;
            if (fronting(there, front_clear) > front_clear || crowding(there, {}, true, behind) > most_crowded)
                continue;
            if (search.with_room && walled_in(there) > most_walled) continue;
            search.best = there.yaw;
            return true;
        }
        const float score = crowding(there, {}, true) + turn_cost * swing;
        // Where no view clears the plant that looms before her, none that it looms in more; and if no view is less
        // crowded, the one that the plant and the walls crowd least, as the wall round one who stands against it is the
        // lesser fault: beside the lobby's potted plant, against the front wall, the least crowded view backed the lens
        // along the wall into the way in, where the plant covered her and the wall's end and the street filled a side
        // of the picture, and every view with room had the wall close behind her. That wall, in every view from the
        // room, weighs in none: counted, it held the lens in the way in, as the wall's end beside it crowded less.
        if (search.looming > 0) {
            const float loom = fronting(there);
            const float both =
                crowding(there, {}, true, wall_behind::left_out) + turn_cost * swing + (loom > most_fronted ? loom : 0);
            if (both < search.least_looming_score) {
                search.least_looming_score = both;
                search.least_looming = there.yaw;
            }
            if (loom > search.looming) continue;
        }
        if (score >= search.best_score) continue;
        search.best_score = score;
        search.best = there.yaw;
    }
    return false;
}

// A wall or a pillar behind the lens, which she walks toward or stands in a corner before, presses it in until her
// face fills the picture: as she stops, the view comes round, by the least turn, to where it has room for the
// distance the user chose. Not when the user turned it there, nor while she sits, as her seat sets the view.
void cs_camera::turn_from_crowding() {
    constexpr float step = 5, widest = 120;  // degrees
    const auto body = cs_main::body();
    if (!body || camera_target != body->self() || camera_lock != camera_mode::follow) return;
    // The keys steer by the camera, so a turn while she walks would turn her path; and a view that the user turned
    // stays as it was turned until she walks on.
    constexpr float just_stopped = 1;  // s: the turn answers her walk, not a view that she was put before
    since_walked = body->stick_deflected() ? 0 : since_walked + frame_time;
    if (body->stick_deflected()) user_turned = false;
    if (mouse_rb_active) user_turned = true;
    if (since_walked > just_stopped) return;
    if (user_turned || runner || turned_into_wall || cs_body::sit_state != posture::free || body->stick_deflected())
        return;
    if (cs_main::gui_state != "none" || cs_main::chase_agent) return;  // a line or a chase has the view it needs
    // Only her face fills it: one who has her back to the lens shows the way ahead.
    const vec3 to_lens = self().position() - body->self().position();
    if (dot(body->self().forward(), normalize(vec3{to_lens.x, 0, to_lens.z})) < 0.5f) return;
    constexpr float enough = 2.4f;  // m, from which her head and shoulders no longer fill the picture
    const float wanted = std::min(camera_dist_remember, 3.3f);  // m
    // So does a railing that she has walked up to with the lens beyond it, where its bars cross her and the picture.
    const auto railed = [&](const orbit& there) {
        return rail_across(player_pos, spot_of(there), there.distance).has_value();
    };
    const bool beyond_rail = railed({camera_y_target, camera_x_target, camera_dist_target});
    if (pressed_in && come_round_behind(*body, std::min(enough, wanted))) return;
    if (!beyond_rail && camera_dist_target >= std::min(nearest_chosen, wanted) - 0.01f && risen == 0) return;
    const auto roomy = [&](float yaw) {
        const orbit there{camera_y_target, yaw, wanted};
        return obstacle_before(there).value_or(wanted) >= std::min(enough, wanted) && !railed(there);
    };
    // A view that it has turned to already has room, though the lens on its way there has not: searched again from
    // there, the first turn with room was back where it came from, and the view shook between the two.
    const bool on_its_way = std::abs(delta_angle(camera_x_current, camera_x_target)) > 0.01f;
    if (on_its_way && roomy(camera_x_target)) return;
    for (float swing = step; swing <= widest; swing += step) {
        for (const float side : {1.0f, -1.0f}) {
            if (!roomy(camera_x_target + side * swing)) continue;
            camera_x_target += side * swing;
            return;
        }
    }
}

// A thick wall that holds the lens before her face, as in a corner that she has walked backward into, has her face
// fill the picture from a hand before it, and no turn within reach of the lens has room to stand back: it comes round
// behind her, straight behind first and then by the nearer side, to the first view with `enough` room, or else the
// roomiest. At once, as easing round would take it through the wall.
bool cs_camera::come_round_behind(const cs_body& body, float enough) {
    constexpr float turns[] = {0, 20, 40, 60, 80};  // degrees aside of straight behind her
    constexpr float most_fronted = 0.06f;           // of the picture, by `fronting`
    const float behind = body.self().euler().y;
    const float nearer = delta_angle(behind, camera_x_current) < 0 ? -1.0f : 1.0f;
    const float wanted = std::min(camera_dist_remember, 3.3f);
    const auto room_at = [&](float yaw) { return obstacle_before({camera_y_target, yaw, wanted}).value_or(wanted); };
    float best_room = min_dist;  // m; nearer, the wall would hold it again
    std::optional<float> best;
    for (const float turn : turns) {
        for (const float side : {nearer, -nearer}) {
            const float yaw = behind + side * turn;
            const float room = room_at(yaw);
            if (room <= best_room + 0.05f) continue;
            best_room = room;
            best = yaw;
        }
        if (best_room >= enough - 0.01f) break;
    }
    // Before a thing that looms before her, the view with room that the thing and the walls round her crowd least, by
    // the least turn: from the lobby's corner, straight behind her ran along the front wall past the potted plant, and
    // walking on toward the lens backed it into the way in, where the plant filled the picture before her and the
    // wall's end and the street a side of it.
    constexpr float turn_cost = 0.0015f;  // of the picture, for each degree turned, as the crowding turn counts it
    if (best && best_room >= enough - 0.01f &&
        fronting({camera_y_target, *best, best_room}, most_fronted) > most_fronted) {
        float least = INFINITY;
        for (const float turn : turns) {
            for (const float side : {nearer, -nearer}) {
                const float yaw = behind + side * turn;
                const float room = room_at(yaw);
                if (room < enough - 0.01f) continue;
                const orbit there{camera_y_target, yaw, room};
                const float crowded = crowding(there, {}, true) + turn_cost * turn;
                const float score = crowded + fronting(there, least - crowded);
                if (score >= least) continue;
                least = score;
                best = yaw;
            }
        }
    }
    if (!best) return false;
    camera_x_current = camera_x_target = *best;
    camera_dist_current = camera_dist_target = min_dist;
    pressed_in = false;
    return true;
}

// A wall behind the lens, which she walks toward, presses it in until her head fills the picture: the lens rises over
// her instead, to the lowest pitch from which it has room to stand back, and comes down again as the room comes back.
// Where rising leaves it too near her, it stays low and widens. Its heading stays, as the keys steer by it; a drag or a
// seat sets the view itself.
void cs_camera::rise_over_wall() {
    constexpr float enough = 2.8f;  // m, from which her head fills no more of the picture than in the open
    constexpr float highest = 45;   // degrees; from higher up she is only the top of her head
    constexpr float step = 5;       // degrees
    // m; a lens held nearer than this by the wall would look down on the top of her head, and gains her nothing
    constexpr float least_room = 1.4f;
    const auto body = cs_main::body();
    const bool free = body && camera_target == body->self() && camera_lock == camera_mode::follow && !runner &&
                      !mouse_rb_active && !turned_into_wall && cs_body::sit_state == posture::free &&
                      cs_main::gui_state == "none";
    // Only while she walks and as she stops, when the view comes round to where it has room; one who stands by a wall
    // keeps the view that she was given.
    constexpr float just_stopped = 1;  // s
    risen = 0;
    if (!free || (!body->stick_deflected() && since_walked > just_stopped)) return;
    // Only her face fills it: one who has her back to the lens shows the way ahead.
    const vec3 to_lens = self().position() - body->self().position();
    if (dot(body->self().forward(), normalize(vec3{to_lens.x, 0, to_lens.z})) < 0.5f) return;
    const float wanted = std::min(enough, camera_dist_remember);
    const auto room_at = [&](float pitch) {
        return obstacle_before({pitch, camera_x_target, camera_dist_remember}).value_or(camera_dist_remember);
    };
    float best = room_at(camera_y_target);
    if (best >= wanted - 0.01f) return;
    // Risen over a railing that holds it in, it would come down beyond it as it eased, with the bars across the
    // picture.
    const vec3 spot = spot_of({camera_y_target, camera_x_target, camera_dist_remember});
    if (rail_across(player_pos, spot, camera_dist_remember)) return;
    // Under a ceiling it stays near the room's own pitch: there is little room above her, and a lens raised toward the
    // ceiling looks down past her onto the floor, so it comes in and widens instead.
    constexpr float above_room = 10;  // degrees over the room's own pitch
    const pitch_range range = drag_pitch_range(camera_dist_target);
    const float top = range.lowest > min_angle ? std::max(range.lowest, camera_y_target) + above_room : highest;
    for (float pitch = camera_y_target + step; pitch <= top + 0.01f; pitch += step) {
        const float room = room_at(pitch);
        if (room <= best + 0.05f) continue;
        best = room;
        if (room >= least_room) risen = pitch - camera_y_target;
        if (room >= wanted - 0.01f) return;
    }
}

// It slides along the wall at once: easing there would take it through.
bool cs_camera::swing_aside(int widest) {
    for (int swing = 1; swing < widest; ++swing) {
        for (const int side : {1, -1}) {
            const float yaw = camera_x_current + static_cast<float>(side * swing);
            if (obstacle_before({camera_y_current, yaw, camera_dist_current})) continue;
            float blocked = yaw - static_cast<float>(side), clear = yaw;
            for (int i = 0; i < refinements; ++i) {
                const float between = (blocked + clear) / 2;
                (obstacle_before({camera_y_current, between, camera_dist_current}) ? blocked : clear) = between;
            }
            camera_x_current = camera_x_target = clear;
            return true;
        }
    }
    return false;
}

void cs_camera::tilt_clear() {
    if (camera_y_current == 0) return;
    const float step = camera_y_current < 0 ? 1 : -1;  // degrees
    for (float pitch = camera_y_current + step; pitch >= min_angle && pitch <= max_angle; pitch += step) {
        if (obstacle_before({pitch, camera_x_current, camera_dist_current})) continue;
        camera_y_current = camera_y_target = pitch;
        return;
    }
}

// Whatever solid stands between the lens and the view point, a wall that the user turned the camera into, is left out
// of the picture: nothing nearer the lens than its far side is drawn. Her shoulders, a little before the view point,
// are always drawn.
void cs_camera::see_past_obstacles() {
    constexpr float usual_near = 0.1f;    // m: the lens's own near plane
    constexpr float sight_radius = 0.1f;  // m round the line of sight
    constexpr float her_back = 0.3f;      // m before the view point that is always drawn
    constexpr float beyond = 0.05f;       // m past the far side of what is left out
    float near = usual_near;
    const bool free_view = is_any(camera_lock, camera_mode::follow, camera_mode::look_at, camera_mode::close);
    const vec3 lens = self().position();
    const float reach = distance(player_pos, lens);
    // Elsewhere a wall keeps the camera out, and what it passes through is faded by the picture, which a cut would
    // leave in slivers.
    const bool at_a_wall = turned_into_wall || camera_dist_current <= min_dist;
    if (free_view && !using_phone() && reach > her_back && at_a_wall) {
        if (const auto from_her = nearest_hit(player_pos, sight_radius, lens, mask_hides))
            near = std::max(near, std::min(reach - *from_her + beyond, reach - her_back));
    }
    sibling<camera>()->near_plane = near;
}

// How far from the view point, toward `to`, a sphere first meets something that it does not start in. Floors and
// flights of steps are passed over: left out, they would leave a hole under her.
std::optional<float> cs_camera::nearest_hit(vec3 from, float radius, vec3 to, layer_mask layers) {
    constexpr float floor_like = 0.6f;  // the least upward share of a floor's or a slope's normal
    for (const cast_hit& hit : sweep_sphere_all(from, radius, to - from, distance(from, to), {layers, false})) {
        if (hit.distance > 0 && hit.normal.y < floor_like) return hit.distance;
    }
    return {};
}

// From outside, the lens would look in past walls and window pillars cut away by its near plane; inside, it sees both
// riders and the view through the windows.
std::optional<float> cs_camera::room_in_cabin(const orbit& place) const {
    constexpr layer_mask shell = only_layers(layer::scenery, layer::seats);  // its floor, walls and doors
    const object cabin = cs_main::obj_player.parent();
    if (!cabin.child("trigger_fw")) return {};
    const vec3 way = spot_of(place) - player_pos;
    for (const cast_hit& hit : sweep_sphere_all(player_pos, lens_radius, way, length(way), {shell, false})) {
        if (hit.target.is_within(cabin)) return hit.distance;
    }
    return length(way);
}

// At the crane the lens looks in past the glass of its own case and of its neighbours, but a wall beside the machine
// keeps it in, as it would otherwise look at the wall's far side.
std::optional<float> cs_camera::room_at_crane(const orbit& place) const {
    constexpr layer_mask walls = only_layers(layer::scenery);
    if (cs_main::gui_state != "ufo") return {};
    const vec3 way = spot_of(place) - player_pos;
    for (const cast_hit& hit : sweep_sphere_all(player_pos, lens_radius, way, length(way), {walls, false})) {
        if (hit.distance > 0) return hit.distance;
    }
    return {};
}

// Wherever the lens stood as she came to the seat, from before her it shows her face and the room past the desk, and
// pressed in by the wall beside the desk it looks past her: once she sits, it comes round behind her, by the nearer
// side first, to where it has room to stand back over the desk before her. Once for each sitting, so that the user may
// turn it away.
void cs_camera::frame_seated() {
    constexpr float turns[] = {20, 35, 0, 50, 65, 80};  // degrees aside of straight behind her
    constexpr float enough = 2.4f;                      // m, from which she and the desk show together
    const auto body = cs_main::body();
    if (!body || !is_any(cs_body::sit_state, posture::at_table, posture::seated)) {
        seat_framed = false;
        return;
    }
    if (seat_framed || camera_target != body->self() || runner || mouse_rb_active) return;
    if (!is_any(camera_lock, camera_mode::follow, camera_mode::close)) return;
    seat_framed = true;
    if (cs_body::sit_state == posture::seated) {
        frame_past_seat_back(*body);
        return;
    }
    const float behind = body->self().euler().y;
    const float nearer = delta_angle(behind, camera_x_target) < 0 ? -1.0f : 1.0f;
    const float wanted = std::min(enough, camera_dist_remember);
    float best_room = -1, best_yaw = camera_x_target;
    for (const float turn : turns) {
        for (const float side : {nearer, -nearer}) {
            const float yaw = behind + side * turn;
            const float room =
                obstacle_before({camera_y_target, yaw, camera_dist_remember}).value_or(camera_dist_remember);
            if (room <= best_room + 0.05f) continue;
            best_room = room;
            best_yaw = yaw;
        }
        if (best_room >= wanted - 0.01f) break;
    }
    camera_x_target = best_yaw;
}

// Whether the seat that she sits on has a back, as a bench or a sofa does: a seat's solid just behind her waist.
bool cs_camera::seat_has_back(const cs_body& body) const {
    constexpr float waist = 0.15f;  // m above her hips
    constexpr float reach = 0.5f;   // m behind her
    // From behind toward her, as the seat's solid may take in her waist.
    const vec3 on_her = body.hips() + world_up * waist;
    const vec3 back = -body.self().forward();
    return linecast(on_her + normalize(vec3{back.x, 0, back.z}) * reach, on_her, {only_layers(layer::seats), false})
        .has_value();
}

// Seen from behind, the back of a bench fills the foot of the picture: once she sits, the view comes round to the side
// that it stands on, until the back is seen nearly end on, where it has room to stand back. Once for each sitting,
// so that the user may turn it back.
void cs_camera::frame_past_seat_back(const cs_body& body) {
    constexpr float back_hides = 75;          // degrees either side of straight behind her
    constexpr float turns[] = {80, 90, 100};  // degrees aside of straight behind her
    const float behind = body.self().euler().y;
    if (std::abs(delta_angle(behind, camera_x_target)) >= back_hides || !seat_has_back(body)) return;
    const float nearer = delta_angle(behind, camera_x_target) < 0 ? -1.0f : 1.0f;
    const float wanted = std::min(2.4f, camera_dist_remember);
    // The far side only if the near one has no room: easing across behind her, it would meet whatever stands there.
    for (const float side : {nearer, -nearer}) {
        for (const float turn : turns) {
            const float yaw = behind + side * turn;
            const float room =
                obstacle_before({camera_y_target, yaw, camera_dist_remember}).value_or(camera_dist_remember);
            if (room < wanted - 0.01f) continue;
            camera_x_target = yaw;
            return;
        }
    }
}

// A level or a day opens from `behind` if the way there is clear; else from the nearest way round that is. Furniture
// that stands there anyway is faded by the picture.
float cs_camera::first_view_yaw(float behind, float pitch) const {
    constexpr float turns[] = {0, 20, -20, 40, -40, 60, -60, 90, -90, 120, -120, 150, -150, 180};  // degrees
    constexpr float distance = 3.3f;                                                               // m
    for (const float turn : turns) {
        const float yaw = behind + turn;
        const vec3 spot = spot_of({pitch, yaw, distance});
        if (!sweep_sphere(player_pos, lens_radius, spot - player_pos, distance, {mask_first_view, false})) return yaw;
    }
    return behind;
}

}  // namespace talvik
