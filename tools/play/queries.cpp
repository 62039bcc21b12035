// The queries that only scripts need, in front of the game's own.
#include "play/queries.h"

#include <algorithm>
#include <limits>
#include <optional>
#include <span>
#include <tuple>
#include <utility>
#include <vector>

#include <fmt/core.h>

#include "appearance/cs_clothes.h"
#include "avatar/character/character.h"
#include "avatar/cs_body.h"
#include "platform/animation/animator.h"
#include "platform/animation/controller.h"
#include "platform/core/text.h"
#include "platform/input/input.h"
#include "platform/navigation/nav_agent.h"
#include "platform/navigation/nav_surface.h"
#include "platform/physics/queries.h"
#include "platform/render/camera.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/renderer.h"
#include "platform/render/sky.h"
#include "platform/scene/query.h"
#include "platform/scene/time.h"
#include "platform/storage/model.h"
#include "platform/ui/image.h"
#include "platform/ui/pointer.h"
#include "platform/ui/rect.h"
#include "play/frames.h"
#include "state/cs_main.h"
#include "state/item_value.h"
#include "world/cs_screen.h"
#include "world/markers.h"

namespace talvik::play {
namespace {

std::map<std::string, json, std::less<>> noted;

// What a script sees of an animation layer.
struct layer_reading {
    std::string state;
    std::string tag;
    float time = 0;  // normalised: 1 is one run of the state's clip, and it grows on as that loops
    bool fading = false;
    TALVIK_RECORD(state, tag, time, fading);
};

// What a script sees of the fog. Where it is off, its density and range are 0.
struct fog_reading {
    vec3 color{0};
    float density = 0;  // 1/m, of the haze over the whole view
    float start = 0;    // m, where the fog in front of the haze begins
    float end = 0;      // m, where it hides everything
    TALVIK_RECORD(color, density, start, end);
};

// "[9].score" and ".9.score" take the same steps.
std::vector<std::string> steps_of(std::string_view path) {
    std::vector<std::string> steps;
    for (std::string& step : split(replace_all(replace_all(path, "]", ""), "[", "."), '.')) {
        if (!step.empty()) steps.push_back(std::move(step));
    }
    return steps;
}

json follow(json value, std::string_view path) {
    for (const std::string& step : steps_of(path)) {
        const std::optional<int> index = parse_int(step);
        if (value.is_list() && index && *index >= 0 && *index < std::ssize(value.items())) {
            value = json{value.items()[static_cast<size_t>(*index)]};
        } else if (const json* inner = value.find(step)) {
            value = json{*inner};
        } else {
            detail::refuse_name("field", step);
        }
    }
    return value;
}

json read_fog() {
    const fog_in_use seen = fog_now();
    return to_json(fog_reading{seen.color, seen.haze, seen.start, seen.end});
}

// Whether walkers may stand where the object stands: on the walkable mesh, within a little of its feet.
json read_walkable(std::string_view path) {
    constexpr float near = 0.15f;  // m; one cell of the mesh
    const object target = find_anywhere(path);
    if (!target) detail::refuse_name("object", path);
    return json{nearest_walkable(target.position(), near).has_value()};
}

// How far apart two objects stand over the ground, in m: the gap that their bodies' radii must fit in.
json read_apart(std::string_view names) {
    const size_t comma = names.find(',');
    if (comma == std::string_view::npos) throw data_error("apart(PATH, PATH) wants two paths");
    const auto place_of = [](std::string_view path) {
        const object found = find_anywhere(trim(path));
        if (!found) detail::refuse_name("object", trim(path));
        return found.position();
    };
    const vec3 one = place_of(names.substr(0, comma)), other = place_of(names.substr(comma + 1));
    return json{length(vec3{one.x - other.x, 0, one.z - other.z})};
}

// The pairs that `overlap(PATH,PATH)` has been asked about, by their paths, each with the most that their bodies have
// gone into one another at the end of a frame since it was first asked: a walker who passes through somebody between
// two looks is caught all the same.
struct watched_pair {
    std::string one, other;
    float most = 0;  // m
};
std::vector<watched_pair> watched_pairs;

// How far two bodies stand inside one another now, each as far round its upright axis as its solid collider reaches:
// 0 where they keep apart, or one has no body (she sits, or has gone).
float overlap_now(const watched_pair& pair) {
    constexpr float storey = 1.5f;  // m of height beyond which one stands on another floor
    const object one = find_anywhere(pair.one), other = find_anywhere(pair.other);
    if (!one || !other) return 0;
    const vec3 offset = one.position() - other.position();
    if (std::abs(offset.y) > storey) return 0;
    return std::max(0.0f, body_reach(one, 0) + body_reach(other, 0) - length(flattened(offset)));
}

json read_overlap(std::string_view names) {
    const size_t comma = names.find(',');
    if (comma == std::string_view::npos) throw data_error("overlap(PATH, PATH) wants two paths");
    const std::string one{trim(names.substr(0, comma))}, other{trim(names.substr(comma + 1))};
    auto watched = std::ranges::find_if(
        watched_pairs, [&](const watched_pair& each) { return each.one == one && each.other == other; });
    if (watched == watched_pairs.end()) {
        for (const std::string& path : {one, other}) {
            if (!find_anywhere(path)) detail::refuse_name("object", path);
        }
        watched = watched_pairs.insert(watched_pairs.end(), {one, other});
    }
    watched->most = std::max(watched->most, overlap_now(*watched));
    return json{watched->most};
}

// The quality of the item that the query reads, as its rules read it: 100 when it says none, 0 for an empty place.
json read_quality(std::string_view query) {
    const json found = look_up(query);
    if (!found.is(json::kind::text)) throw data_error(fmt::format("{} reads {}, not an item", query, found.dump()));
    const item_value item{found.as_text()};
    return json{item.empty() ? 0 : item.quality()};
}

struct lit_panel {
    object panel;
    ui_box box;  // in the main camera's picture, in its units
};

// Where the panels in the world of that name that show a picture stand in the main camera's picture, in its units. A
// panel faded out by its group shows none.
std::vector<lit_panel> lit_panels_of(const camera& view, std::string_view name) {
    std::vector<lit_panel> seen;
    for (const object each : find_all_named(name)) {
        const auto rect = each.get<ui_rect>();
        if (!rect) continue;
        if (const auto group = each.get<ui_group>(); group && group->opacity <= 0) continue;
        const auto graphics = each.get_all_in_children<ui_image>();
        if (std::ranges::none_of(graphics, [](const auto& graphic) { return graphic->tint.a > 0; })) continue;
        const vec2 half = rect->size * vec2{each.world_scale()} / 2.0f;
        ui_box box{vec2{std::numeric_limits<float>::max()}, vec2{std::numeric_limits<float>::lowest()}};
        bool ahead = true;
        for (const vec2 corner : {vec2{-1, -1}, vec2{1, -1}, vec2{-1, 1}, vec2{1, 1}}) {
            const vec3 at = view.world_to_viewport(each.position() + each.right() * (corner.x * half.x) +
                                                   each.up() * (corner.y * half.y));
            ahead = ahead && at.z > 0;
            box.low = glm::min(box.low, vec2{at});
            box.high = glm::max(box.high, vec2{at});
        }
        if (ahead) seen.push_back({each, box});
    }
    return seen;
}

std::vector<ui_box> lit_panels(const camera& view, std::string_view name) {
    std::vector<ui_box> boxes;
    for (const lit_panel& each : lit_panels_of(view, name)) boxes.push_back(each.box);
    return boxes;
}

// The farthest that a lit order screen of that name, where the picture shows it, lies from the point of its table that
// its stem reaches to, in the screen's own heights: 10 for one whose table is behind the lens.
json read_from_table(std::string_view name) {
    constexpr float behind = 10;
    const auto view = camera::main();
    float farthest = 0;
    if (!view) return json{farthest};
    const vec2 wide{view->aspect(), 1};
    const ui_box picture{{0, 0}, {1, 1}};
    for (const lit_panel& each : lit_panels_of(*view, name)) {
        const auto screen = each.panel.parent().get<cs_screen>();
        if (!screen || each.box.cut_to(picture).empty() || each.box.size().y <= 0) continue;
        const vec3 tie = view->world_to_viewport(screen->self().position() + vec3{0, screen->tie_height, 0});
        if (tie.z <= 0) {
            farthest = behind;
            continue;
        }
        const vec2 near = glm::clamp(vec2{tie}, each.box.low, each.box.high);
        farthest = std::max(farthest, length((vec2{tie} - near) * wide) / each.box.size().y);
    }
    return json{farthest};
}

// How many of the lit panels of that name the picture's edge cuts: some of each in the picture and some out.
json read_at_edge(std::string_view name) {
    const auto view = camera::main();
    if (!view) return json{0};
    constexpr float rounding = 1e-4f;  // of the picture
    const ui_box picture{{0, 0}, {1, 1}};
    int cut = 0;
    for (const ui_box& each : lit_panels(*view, name)) {
        const ui_box shown = each.cut_to(picture);
        if (!shown.empty() && glm::any(glm::lessThan(shown.size(), each.size() - rounding))) ++cut;
    }
    return json{cut};
}

// Where the main camera draws each triangle of some meshes, posed by their bones, as the renderer poses them.
template <class Visit>
void each_drawn_triangle(const camera& view, std::span<const ref<mesh_renderer>> meshes, Visit&& visit) {
    constexpr float near_lens = 0.01f;  // m; a triangle that reaches nearer is left out, as its corners fold over
    for (const auto& renderer : meshes) {
        if (!renderer || !renderer->enabled || !renderer->self().active()) continue;
        const asset<mesh_data>& data = renderer->mesh();
        if (!data) continue;
        const mat4 rigid = renderer->self().world_matrix();
        const std::span<const object> bones = renderer->bones();
        std::vector<mat4> joints;
        for (size_t joint = 0; joint < bones.size() && joint < data->inverse_binds.size(); ++joint)
            joints.push_back(bones[joint] ? bones[joint].world_matrix() * data->inverse_binds[joint] : rigid);
        for (const mesh_part& part : data->parts) {
            const bool skinned = !joints.empty() && part.joints.size() == part.positions.size();
            std::vector<vec3> seen(part.positions.size());
            for (size_t i = 0; i < part.positions.size(); ++i) {
                const vec4 at{part.positions[i], 1};
                vec3 world{rigid * at};
                if (skinned) {
                    world = vec3{0};
                    for (int k = 0; k < 4; ++k) {
                        const size_t joint = part.joints[i][k];
                        world += vec3{(joint < joints.size() ? joints[joint] : rigid) * at} * part.weights[i][k];
                    }
                }
                seen[i] = view.world_to_viewport(world);
            }
            for (size_t corner = 0; corner + 2 < part.indices.size(); corner += 3) {
                const vec3 a = seen[part.indices[corner]], b = seen[part.indices[corner + 1]],
                           c = seen[part.indices[corner + 2]];
                if (a.z > near_lens && b.z > near_lens && c.z > near_lens) visit(a, b, c);
            }
        }
    }
}

// The nearest depth that some meshes' triangles are drawn at over each cell of a grid over `box` in the picture,
// row by row; infinite where none is.
std::vector<float> nearest_drawn(const camera& view, std::span<const ref<mesh_renderer>> meshes, const ui_box& box,
                                 int columns, int rows) {
    std::vector<float> nearest(static_cast<size_t>(columns * rows), INFINITY);
    const vec2 cell = box.size() / vec2{static_cast<float>(columns), static_cast<float>(rows)};
    if (cell.x <= 0 || cell.y <= 0) return nearest;
    each_drawn_triangle(view, meshes, [&](vec3 a, vec3 b, vec3 c) {
        const float area = (b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y);
        if (std::abs(area) < 1e-12f) return;
        const vec2 low = (glm::min(glm::min(vec2{a}, vec2{b}), vec2{c}) - box.low) / cell;
        const vec2 high = (glm::max(glm::max(vec2{a}, vec2{b}), vec2{c}) - box.low) / cell;
        const int first_column = std::max(0, static_cast<int>(std::ceil(low.x - 0.5f)));
        const int last_column = std::min(columns - 1, static_cast<int>(std::floor(high.x - 0.5f)));
        const int first_row = std::max(0, static_cast<int>(std::ceil(low.y - 0.5f)));
        const int last_row = std::min(rows - 1, static_cast<int>(std::floor(high.y - 0.5f)));
        for (int row = first_row; row <= last_row; ++row) {
            for (int column = first_column; column <= last_column; ++column) {
                const vec2 p = box.low + (vec2{static_cast<float>(column), static_cast<float>(row)} + 0.5f) * cell;
                const float wa = ((b.x - p.x) * (c.y - p.y) - (c.x - p.x) * (b.y - p.y)) / area;
                const float wb = ((c.x - p.x) * (a.y - p.y) - (a.x - p.x) * (c.y - p.y)) / area;
                const float wc = 1 - wa - wb;
                if (wa < 0 || wb < 0 || wc < 0) continue;
                float& kept =
                    nearest[(static_cast<size_t>(row) * static_cast<size_t>(columns)) + static_cast<size_t>(column)];
                kept = std::min(kept, wa * a.z + wb * b.z + wc * c.z);
            }
        }
    });
    return nearest;
}

// The share of what the picture draws of a thing, within `shown`, over which the player's own triangles are drawn
// nearer the lens: what her body and what she holds hide of it, not what the boxes round the two cover, which seen
// aslant stand out far past either.
float hidden_by_player(const camera& view, object thing, const ui_box& shown) {
    constexpr int columns = 64, rows = 64;
    const object her = cs_main::obj_player;
    if (!her || her == thing) return 0;
    const std::vector<ref<mesh_renderer>> its(markers::meshes_of(thing).begin(), markers::meshes_of(thing).end());
    const std::vector<ref<mesh_renderer>> hers(markers::meshes_of(her).begin(), markers::meshes_of(her).end());
    const std::vector<float> thing_at = nearest_drawn(view, its, shown, columns, rows);
    const std::vector<float> her_at = nearest_drawn(view, hers, shown, columns, rows);
    int drawn = 0, hidden = 0;
    for (size_t i = 0; i < thing_at.size(); ++i) {
        if (thing_at[i] == INFINITY) continue;
        ++drawn;
        hidden += her_at[i] < thing_at[i];
    }
    return drawn > 0 ? static_cast<float>(hidden) / static_cast<float>(drawn) : 0.0f;
}

// The share of the picture that a thing's triangles, posed by its bones, cover, and the share of them that lies past
// the picture's edges, laid on a grid over the picture and as far again past each edge: one beside the lens reaches
// far out past it, which the box round her, seen from so near, overstates many times.
std::pair<float, float> drawn_extent(const camera& view, object thing) {
    constexpr int columns = 48, rows = 27;  // over the picture
    constexpr int beyond = 1;               // pictures past each edge
    constexpr int across = (2 * beyond) + 1;
    const std::vector<ref<mesh_renderer>> its(markers::meshes_of(thing).begin(), markers::meshes_of(thing).end());
    const ui_box wide{vec2{-beyond}, vec2{1 + beyond}};
    const std::vector<float> nearest = nearest_drawn(view, its, wide, columns * across, rows * across);
    int inside = 0, outside = 0;
    for (int row = 0; row < rows * across; ++row) {
        for (int column = 0; column < columns * across; ++column) {
            if (nearest[(static_cast<size_t>(row) * columns * across) + static_cast<size_t>(column)] == INFINITY)
                continue;
            (row / rows == beyond && column / columns == beyond ? inside : outside) += 1;
        }
    }
    if (inside + outside == 0) return {0.0f, 0.0f};
    return {static_cast<float>(inside) / (columns * rows),
            static_cast<float>(outside) / static_cast<float>(inside + outside)};
}

// How the main camera shows a thing: how far ahead of the lens it stands, where in the picture, and how much of it
// the player hides.
struct sighting {
    float depth = 0;            // m ahead of the lens, of its place; below 0 behind it
    vec2 at{0};                 // its place in the picture, in fractions of it from the bottom left
    float in_picture = 0;       // the share of its meshes' box inside the picture's edges
    float behind_player = 0;    // the share of what is drawn of it in the picture that her own triangles hide
    float under_interface = 0;  // the share of that shown part that the interface covers
    bool drawn = false;         // some of its meshes were drawn in the last view: none that the line of sight cleared
    float whole = 1;            // the least share of one of its meshes' clumps that the last view drew unveiled
    float share = 0;            // the share of the picture that its triangles cover
    float cut = 0;              // the share of its triangles' extent that lies past the picture's edges
    TALVIK_RECORD(depth, at, in_picture, behind_player, under_interface, drawn, whole, share, cut);
};

json read_seen(std::string_view path) {
    // `PATH/..` is what that object hangs from, as a counter is for its use point.
    constexpr std::string_view up = "/..";
    const bool parent = path.ends_with(up);
    const std::string_view own = parent ? path.substr(0, path.size() - up.size()) : path;
    const object found = find_anywhere(own);
    const object thing = parent && found ? found.parent() : found;
    if (!thing) detail::refuse_name("object", path);
    const auto view = camera::main();
    if (!view) throw data_error("no camera looks at the world");
    sighting seen;
    const vec3 place = view->world_to_viewport(thing.position());
    seen.depth = place.z;
    seen.at = vec2{place};
    for (const auto& renderer : thing.get_all_in_children<mesh_renderer>())
        if (renderer->shown_in_view >= 0 && renderer->shown_in_view == views_drawn()) {
            seen.drawn = true;
            seen.whole = std::min(seen.whole, renderer->whole_in_view);
        }
    std::tie(seen.share, seen.cut) = drawn_extent(*view, thing);
    const auto box = markers::picture_box(*view, thing);
    const ui_box picture{{0, 0}, {1, 1}};
    if (!box || box->empty()) return to_json(seen);
    const ui_box shown = box->cut_to(picture);
    if (shown.empty()) return to_json(seen);
    const auto area = [](const ui_box& part) { return part.empty() ? 0.0f : part.size().x * part.size().y; };
    seen.in_picture = area(shown) / area(*box);
    seen.behind_player = hidden_by_player(*view, thing, shown);
    constexpr int columns = 12, rows = 24;  // a body stands taller than it is broad
    int under = 0;
    for (int row = 0; row < rows; ++row) {
        for (int column = 0; column < columns; ++column) {
            const vec2 fraction{(static_cast<float>(column) + 0.5f) / columns, (static_cast<float>(row) + 0.5f) / rows};
            if (control_at(shown.at(fraction) * vec2{input::screen_size()})) ++under;
        }
    }
    seen.under_interface = static_cast<float>(under) / (columns * rows);
    return to_json(seen);
}

// How many pairs of a lit panel of the first name and a thing of the second, by its meshes' bounds, cover one another
// in the main camera's picture, where it shows them: "meeting(screen,obj_pendant)", the tea room's screens and lamps.
json read_meeting(std::string_view names) {
    const size_t comma = names.find(',');
    if (comma == std::string_view::npos) throw data_error("meeting(PANELS, THINGS) wants two names");
    const std::string_view panels = trim(names.substr(0, comma)), things = trim(names.substr(comma + 1));
    const auto view = camera::main();
    if (!view) return json{0};
    const ui_box picture{{0, 0}, {1, 1}};
    std::vector<ui_box> seen;
    for (const object thing : find_all_named(things)) {
        if (const auto covers = markers::picture_box(*view, thing)) seen.push_back(*covers);
    }
    int pairs = 0;
    for (const lit_panel& each : lit_panels_of(*view, panels)) {
        for (const ui_box& thing : seen) {
            if (!each.box.cut_to(thing).cut_to(picture).empty()) ++pairs;
        }
    }
    return json{pairs};
}

// How many pairs of the panels in the world of that name, among those that show a picture, cover one another in the
// main camera's picture.
json read_overlapping(std::string_view name) {
    const auto view = camera::main();
    if (!view) return json{0};
    const std::vector<ui_box> seen = lit_panels(*view, name);
    int pairs = 0;
    for (size_t i = 0; i < seen.size(); ++i) {
        for (size_t j = i + 1; j < seen.size(); ++j) {
            // Only where the picture shows them.
            const ui_box common = seen[i].cut_to(seen[j]).cut_to({{0, 0}, {1, 1}});
            if (!common.empty()) ++pairs;
        }
    }
    return json{pairs};
}

// The largest share of the picture that one of the lit panels of that name covers.
json read_largest_share(std::string_view name) {
    const auto view = camera::main();
    float largest = 0;
    if (!view) return json{largest};
    for (const ui_box& each : lit_panels(*view, name)) {
        const ui_box shown = each.cut_to({{0, 0}, {1, 1}});
        if (!shown.empty()) largest = std::max(largest, shown.size().x * shown.size().y);
    }
    return json{largest};
}

// The player's eyes, and her chin and crown under and over them, where the checks of the picture look for her face;
// none while she is not there.
std::vector<vec3> face_points() {
    constexpr float chin = 0.12f;   // m under her eyes
    constexpr float crown = 0.12f;  // m over them
    const auto her = cs_main::body();
    if (!her || !her->obj_h_dummy || !cs_main::obj_player.active()) return {};
    const vec3 eyes = her->obj_h_dummy.position();
    return {eyes, eyes - vec3{0, chin, 0}, eyes + vec3{0, crown, 0}};
}

// The nearest of the renderer's triangles, as its mesh lies at rest, that the ray meets within `reach` lengths of
// `way`, outside the boxes left out of the picture, with its normal.
std::optional<std::pair<float, vec3>> nearest_triangle(const mesh_renderer& shown, vec3 from, vec3 way, float reach,
                                                       std::span<const bounds> left_out) {
    constexpr float tiny = 1e-7f;
    const asset<mesh_data>& data = shown.mesh();
    if (!data) return std::nullopt;
    const mat4 to_world = shown.self().world_matrix();
    std::optional<std::pair<float, vec3>> nearest;
    for (const mesh_part& part : data->parts) {
        for (size_t corner = 0; corner + 2 < part.indices.size(); corner += 3) {
            const auto at = [&](size_t i) {
                return vec3{to_world * vec4{part.positions[part.indices[corner + i]], 1}};
            };
            const vec3 a = at(0), edge1 = at(1) - a, edge2 = at(2) - a;
            const vec3 across = cross(way, edge2);
            const float det = dot(edge1, across);
            if (std::abs(det) < tiny) continue;
            const vec3 off = from - a;
            const float u = dot(off, across) / det;
            const vec3 up = cross(off, edge1);
            const float v = dot(way, up) / det;
            const float t = dot(edge2, up) / det;
            if (u < 0 || v < 0 || u + v > 1 || t <= 0 || t >= reach || (nearest && t >= nearest->first)) continue;
            const vec3 met = from + way * t;
            if (std::ranges::any_of(left_out, [&](const bounds& box) { return box.contains(met); })) continue;
            nearest = {t, normalize(cross(edge1, edge2))};
        }
    }
    return nearest;
}

// Whether the way from `from` to `to` passes through a triangle that the renderer draws, as its mesh lies at rest.
bool passes_through(const mesh_renderer& shown, vec3 from, vec3 to) {
    return nearest_triangle(shown, from, to - from, 1, {}).has_value();
}

// Points over somebody's face as the lens sees it: an oval from her chin to her crown and from cheek to cheek, across
// the line of sight and as far ahead as her lips, fine enough that a pole before it meets some.
std::vector<vec3> face_area(const character& her, vec3 lens) {
    constexpr float half_height = 0.12f;  // m, from her eyes to her chin and to her crown
    constexpr float half_width = 0.08f;   // m
    constexpr float to_lips = 0.03f;      // m ahead of her eyes, where the face is
    constexpr int across = 9, down = 13;
    if (!her.obj_h_dummy || !her.self().active()) return {};
    const vec3 eyes = her.obj_h_dummy.position() + normalized(flattened(her.obj_h_dummy.forward())) * to_lips;
    const vec3 aside = normalized(cross(world_up, eyes - lens));
    std::vector<vec3> points;
    for (int row = 0; row < down; ++row) {
        for (int column = 0; column < across; ++column) {
            const float x = 2 * static_cast<float>(column) / (across - 1) - 1;
            const float y = 2 * static_cast<float>(row) / (down - 1) - 1;
            if (x * x + y * y <= 1) points.push_back(eyes + aside * (x * half_width) + world_up * (y * half_height));
        }
    }
    return points;
}

// The share of somebody's face that a thing in anybody's hand hides from the main camera, by its triangles: 0 where
// nothing that the cast holds stands before her face.
json read_held_before_face(std::string_view path) {
    const object body = find_anywhere(path);
    const auto her = body ? body.get<character>() : ref<character>{};
    if (!her) throw data_error(fmt::format("held_before_face(PATH) wants somebody: {} is not", path));
    const auto view = camera::main();
    if (!view) return json{0};
    std::vector<ref<mesh_renderer>> held;
    for (const auto& holder : character::present()) {
        if (!holder->clothes || !holder->clothes->obj_hold) continue;
        for (const auto& shown : holder->clothes->obj_hold.get_all_in_children<mesh_renderer>()) {
            if (shown->enabled && shown->self().active()) held.push_back(shown);
        }
    }
    const vec3 lens = view->self().position();
    const std::vector<vec3> face = face_area(*her, lens);
    if (face.empty()) return json{0};
    const auto hidden = [&](vec3 point) {
        return std::ranges::any_of(held, [&](const auto& shown) { return passes_through(*shown, lens, point); });
    };
    return json{static_cast<float>(std::ranges::count_if(face, hidden)) / static_cast<float>(face.size())};
}

// How far somebody's face is turned from a point, along the ground, in degrees: 0 full face, 90 in profile, 180 the
// back of her head.
float face_turned_from(std::string_view path, vec3 point) {
    const object body = find_anywhere(trim(path));
    const auto her = body ? body.get<character>() : ref<character>{};
    if (!her || !her->obj_h_dummy) throw data_error(fmt::format("{} is not somebody with a face", path));
    const vec3 facing = normalized(flattened(her->obj_h_dummy.forward()));
    const vec3 to_point = normalized(flattened(point - her->obj_h_dummy.position()));
    return degrees(std::acos(std::clamp(dot(facing, to_point), -1.0f, 1.0f)));
}

// "face_to_lens(npc_vera)": how far her face is turned from the main camera.
json read_face_to_lens(std::string_view path) {
    const auto view = camera::main();
    if (!view) throw data_error("no camera looks at the world");
    return json{face_turned_from(path, view->self().position())};
}

// "face_to(npc_vera,obj_player)": how far the first's face is turned from the second, as one who talks to her.
json read_face_to(std::string_view names) {
    const size_t comma = names.find(',');
    if (comma == std::string_view::npos) throw data_error("face_to(PATH, PATH) wants two paths");
    const object other = find_anywhere(trim(names.substr(comma + 1)));
    if (!other) detail::refuse_name("object", trim(names.substr(comma + 1)));
    return json{face_turned_from(names.substr(0, comma), other.position())};
}

// How many of the lit panels of that name cover the player's face in the picture: her eyes, or her chin or her crown.
json read_over_player(std::string_view name) {
    const auto view = camera::main();
    const std::vector<vec3> face = face_points();
    if (!view || face.empty()) return json{0};
    int covering = 0;
    for (const ui_box& each : lit_panels(*view, name)) {
        for (const vec3 point : face) {
            const vec3 at = view->world_to_viewport(point);
            if (at.z > 0 && each.contains(vec2{at}) && ui_box{{0, 0}, {1, 1}}.contains(vec2{at})) {
                ++covering;
                break;
            }
        }
    }
    return json{covering};
}

// How many of the points of the player's face (her eyes, chin and crown) the interface covers in the picture, or the
// picture leaves out: 0 where a screen leaves her face in sight.
json read_face_covered() {
    const auto view = camera::main();
    const std::vector<vec3> face = face_points();
    if (!view || face.empty()) return json{0};
    int covered = 0;
    for (const vec3 point : face) {
        const vec3 at = view->world_to_viewport(point);
        const bool in_picture = at.z > 0 && ui_box{{0, 0}, {1, 1}}.contains(vec2{at});
        if (!in_picture || control_at(vec2{at} * vec2{input::screen_size()})) ++covered;
    }
    return json{covered};
}

// The share of the picture in which a wall, furniture or a prop stands less than `depth` ahead of the lens, along the
// view; floors and tops well under the lens are left out, which show the room, and so is what the line of sight left
// out of the last picture. Walls are met by their colliders; furniture and props by their triangles as well, as a
// collider is often only a thing's body: the rack over the flat's sink, which has none, filled the foot of the picture
// from just under the lens and counted for nothing.
float share_nearer(const camera& view, float depth) {
    constexpr float floor_like = 0.6f;  // the least upright share of a floor's or a top's normal
    constexpr float grown = 0.02f;      // m round each box left out, which its own surfaces lie on
    // A top this near the lens's own height is no floor that shows the room, but a slab across the picture.
    constexpr float slab_at_lens = 0.3f;  // m
    constexpr int columns = 32, rows = 18;
    const vec3 lens = view.self().position();
    const query_filter solid{only_layers(layer::scenery, layer::seats, layer::props), false};
    std::vector<bounds> left_out, crowns_left_out;
    for (const auto* cleared : {&crowns_cleared, &things_cleared}) {
        const auto found = cleared->find(view.self().serial());
        if (found == cleared->end()) continue;
        for (const bounds& box : found->second) left_out.push_back({box.low - grown, box.high + grown});
        if (cleared == &crowns_cleared) crowns_left_out = found->second;
    }
    // Within reach along the rays toward the picture's corners, which run farthest for each metre of depth.
    const float farthest = depth * distance(view.viewport_to_world({0, 0, 1}), lens);
    std::vector<ref<mesh_renderer>> furniture;
    for (const object root : root_objects()) {
        if (!root.active() || root.is_within(cs_main::obj_player)) continue;
        for (const auto& shown : root.get_all_in_children<mesh_renderer>()) {
            const object thing = shown->self();
            if (!shown->enabled || !thing.active() || shown->skeleton() || thing.is_within(cs_main::obj_player))
                continue;
            if (thing.layer() != layer::seats && thing.layer() != layer::props) continue;
            const bounds box = shown->world_bounds();
            if (distance(lens, glm::clamp(lens, box.low, box.high)) < farthest) furniture.push_back(shown);
        }
    }
    int near = 0;
    for (int row = 0; row < rows; ++row) {
        for (int column = 0; column < columns; ++column) {
            const vec2 at{(static_cast<float>(column) + 0.5f) / columns, (static_cast<float>(row) + 0.5f) / rows};
            const vec3 ahead = view.viewport_to_world({at, 1});
            const vec3 way = normalize(ahead - lens);
            const float per_metre = distance(ahead, lens);  // along the ray, for each metre ahead
            float reach = depth * per_metre;
            std::optional<vec3> facing;
            float met_height = 0;  // m under the lens, of what the ray meets
            const auto left = [&](vec3 met) {
                return std::ranges::any_of(left_out, [&](const bounds& box) { return box.contains(met); });
            };
            // A collider that draws nothing, as the post at a firm bush's core, shows only through what it is the
            // core of: once its crown is left out, the post stands in its crown's footprint, though its top rises
            // past the leaves' box.
            const auto bare_in_crown_gone = [&](const cast_hit& hit) {
                if (hit.target.layer() != layer::seats || hit.target.get<mesh_renderer>()) return false;
                return std::ranges::any_of(crowns_left_out, [&](const bounds& box) {
                    return hit.point.x >= box.low.x && hit.point.x <= box.high.x && hit.point.z >= box.low.z &&
                           hit.point.z <= box.high.z && hit.point.y >= box.low.y;
                });
            };
            // She hides what lies beyond her, and counts for nothing herself.
            for (const cast_hit& hit : raycast_all(lens, way, reach, solid)) {
                if (hit.distance >= reach || left(hit.point) || bare_in_crown_gone(hit)) continue;
                reach = hit.distance;
                facing = hit.target.is_within(cs_main::obj_player) ? std::nullopt : std::optional{hit.normal};
                met_height = lens.y - hit.point.y;
            }
            for (const auto& shown : furniture) {
                if (const auto met = nearest_triangle(*shown, lens, way, reach, left_out)) {
                    reach = met->first;
                    facing = met->second;
                    met_height = -way.y * met->first;
                }
            }
            if (facing && (std::abs(facing->y) < floor_like || std::abs(met_height) < slab_at_lens)) ++near;
        }
    }
    return static_cast<float>(near) / (columns * rows);
}

// The share of the picture in which a wall, furniture or a prop faces the lens well nearer to it than her face is, as
// the end of a bed across the foot of the picture does.
json read_foreground() {
    constexpr float well_nearer = 0.5f;  // m
    const auto view = camera::main();
    const auto her = cs_main::body();
    if (!view || !her || !her->obj_h_dummy) return json{0};
    const float her_depth = view->world_to_viewport(her->obj_h_dummy.position()).z;
    return json{share_nearer(*view, her_depth - well_nearer)};
}

// The same within so many metres of the lens, as a post a step beside her is, which stands as far off as she does.
json read_near_lens(std::string_view metres) {
    const json depth = json::parse(metres);
    if (!depth.is_number() || depth.as_float() <= 0) throw data_error("near_lens(METRES) wants a distance over 0");
    const auto view = camera::main();
    if (!view) return json{0};
    return json{share_nearer(*view, depth.as_float())};
}

// How many of the crowns that the main camera's line of sight left out of its last picture reach the ground just past
// her, away from the lens, where the bush that she stands against is: 0 where that bush is drawn.
json read_cleared_before_player() {
    constexpr float past = 0.6f;   // m beyond her middle
    constexpr float knees = 0.5f;  // m above her feet
    const auto view = camera::main();
    if (!view || !cs_main::obj_player.active()) return json{0};
    const auto drawn = crowns_cleared.find(view->self().serial());
    if (drawn == crowns_cleared.end()) throw data_error("cleared_before_player reads a drawn picture: run with --draw");
    const vec3 her = cs_main::obj_player.position();
    vec3 away = her - view->self().position();
    away.y = 0;
    if (length(away) < 0.01f) return json{0};
    const vec3 spot = her + normalize(away) * past + vec3{0, knees, 0};
    return json{
        static_cast<int>(std::ranges::count_if(drawn->second, [&](const bounds& box) { return box.contains(spot); }))};
}

json read_morph(object target, int morph) {
    const auto mesh = target.get<mesh_renderer>();
    if (!mesh || !mesh->mesh()) throw data_error(fmt::format("{} shows no mesh", target.path()));
    const int count = mesh->mesh()->morph_count;
    if (morph < 0 || morph >= count) throw data_error(fmt::format("{} has morphs 0 to {}", target.path(), count - 1));
    return json{mesh->morph_weight(morph)};
}

json read_layer(object target, int layer) {
    const auto posed = target.get_in_children<animator>();
    if (!posed) throw data_error(fmt::format("nothing on or below {} is animated", target.path()));
    const auto controller = load_asset<animation_controller>(posed->controller());
    const int count = controller ? static_cast<int>(controller->layers.size()) : 0;
    if (layer < 0 || layer >= count) throw data_error(fmt::format("{} has {} layers", posed->self().path(), count));
    return to_json(layer_reading{posed->state(layer), posed->state_tag(layer), posed->normalized_time(layer),
                                 posed->in_transition(layer)});
}

const std::pair<std::string_view, json (*)()> plain_queries[] = {
    {"state_hash", [] { return json{fmt::format("{:016x}", state_hash())}; }},
    {"frame_count", [] { return json{frame_count()}; }},
    {"step_count", [] { return json{step_count()}; }},
    {"fog", read_fog},
    {"partner", [] { return to_json(cs_main::partner()); }},
    {"activities", activities_entered},
    {"face_covered", read_face_covered},
    {"foreground", read_foreground},
    {"cleared_before_player", read_cleared_before_player},
};

const std::pair<std::string_view, json (*)(std::string_view)> calls[] = {
    {"count", [](std::string_view name) { return json{static_cast<int>(find_all_named(name).size())}; }},
    {"tagged", [](std::string_view tag) { return json{static_cast<int>(find_all_tagged(tag).size())}; }},
    {"was", [](std::string_view query) { return remembered(query); }},
    {"walkable", read_walkable},
    {"apart", read_apart},
    {"overlap", read_overlap},
    {"quality", read_quality},
    {"overlapping", read_overlapping},
    {"largest_share", read_largest_share},
    {"over_player", read_over_player},
    {"from_table", read_from_table},
    {"meeting", read_meeting},
    {"at_edge", read_at_edge},
    {"seen", read_seen},
    {"near_lens", read_near_lens},
    {"held_before_face", read_held_before_face},
    {"face_to_lens", read_face_to_lens},
    {"face_to", read_face_to},
};

const std::pair<std::string_view, json (*)(object, int)> object_queries[] = {
    {"morph", read_morph},
    {"animation", read_layer},
};

std::optional<json> plain_query(std::string_view query) {
    for (const auto& [name, read] : plain_queries) {
        const std::string_view rest = query.substr(std::min(name.size(), query.size()));
        if (query.starts_with(name) && (rest.empty() || rest.starts_with('.'))) return follow(read(), rest);
    }
    return std::nullopt;
}

// "each(npc_customer).clothes_array[5]": that of every active object of the name, in a list.
json read_each(std::string_view name, std::string_view steps) {
    if (!steps.starts_with('.') || steps.size() < 2) throw data_error("each(NAME) wants a step after it: .position");
    std::vector<json> found;
    for (const object each : find_all_named(name)) found.push_back(read_query(each, steps.substr(1)));
    return json::list(std::move(found));
}

// "count(obj_student)", or "was(player).money".
std::optional<json> call_query(std::string_view query) {
    const size_t open = query.find('('), close = query.rfind(')');
    if (open == std::string_view::npos || close == std::string_view::npos || close < open) return std::nullopt;
    if (query.substr(0, open) == "each")
        return read_each(query.substr(open + 1, close - open - 1), query.substr(close + 1));
    for (const auto& [name, read] : calls) {
        if (query.substr(0, open) == name)
            return follow(read(query.substr(open + 1, close - open - 1)), query.substr(close + 1));
    }
    return std::nullopt;
}

// "@obj_chara/body/mesh_body.morph[13]": the longest path before such a step names the object.
std::optional<json> object_query(std::string_view query) {
    if (!query.starts_with('@')) return std::nullopt;
    for (const auto& [name, read] : object_queries) {
        const size_t at = query.rfind(fmt::format(".{}[", name));
        if (at == std::string_view::npos) continue;
        const std::string_view path = query.substr(1, at - 1), after = query.substr(at + name.size() + 2);
        const size_t close = after.find(']');
        const std::optional<int> index = parse_int(after.substr(0, close));
        if (close == std::string_view::npos || !index) throw data_error(fmt::format("{}[N] wants a number", name));
        const object target = find_anywhere(path);
        if (!target) detail::refuse_name("object", path);
        return follow(read(target, *index), after.substr(close + 1));
    }
    return std::nullopt;
}

}  // namespace

void note_overlaps() {
    for (watched_pair& each : watched_pairs) each.most = std::max(each.most, overlap_now(each));
}

json look_up(std::string_view query) {
    if (auto found = plain_query(query)) return *found;
    if (auto found = call_query(query)) return *found;
    if (auto found = object_query(query)) return *found;
    return read_query(query);
}

void remember(std::string_view query) {
    noted[std::string{query}] = look_up(query);
}

const json& remembered(std::string_view query) {
    const auto found = noted.find(query);
    if (found == noted.end()) throw data_error(fmt::format("{} was never remembered", query));
    return found->second;
}

}  // namespace talvik::play
