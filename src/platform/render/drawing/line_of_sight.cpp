#include "platform/render/drawing/line_of_sight.h"

#include <optional>

#include "platform/render/renderer.h"

namespace talvik {
namespace {

bool touches(const bounds& a, const bounds& b) {
    return glm::all(glm::lessThanEqual(glm::max(a.low, b.low), glm::min(a.high, b.high)));
}

// The share of the smaller box that lies in the other.
float overlap(const bounds& a, const bounds& b) {
    const vec3 common = glm::max(glm::min(a.high, b.high) - glm::max(a.low, b.low), vec3{0});
    const vec3 smaller = glm::max(glm::min(a.size(), b.size()), vec3{0.01f});
    return common.x * common.y * common.z / (smaller.x * smaller.y * smaller.z);
}

// The share of `inner` that lies in `outer`.
float share_within(const bounds& inner, const bounds& outer) {
    const vec3 common = glm::max(glm::min(inner.high, outer.high) - glm::max(inner.low, outer.low), vec3{0});
    const vec3 own = glm::max(inner.size(), vec3{0.01f});
    return common.x * common.y * common.z / (own.x * own.y * own.z);
}

// What covers her from the lens is cleared: foliage, since a narrow lens inside a crown or looking through one shows
// only leaves, and crowns have no colliders to keep the camera out; posts, which the camera passes by to keep her in
// sight; and furniture and people, which the camera passes through, and which fade, so that the room still reads. Walls
// keep the camera out by their colliders. Each is cleared whole, as a clump or a person, rather than in shards, and
// what only stands beside the line stays, unless it looms just before the lens, and then goes: a veil is for what she
// is seen through, and one that covered only a band or a corner of the picture read as a pane of glass. Without a
// subject, only what holds the lens is cleared.
constexpr float foliage_room = 1;  // m short of her, so that the bush that she stands in stays
// A thicket is judged leaf by leaf, and the leaves round her stay while those between her back and the lens go: among
// the bushes the lens stands near her.
constexpr float thicket_room = 0.4f;  // m short of her
constexpr float post_room = 0.5f;     // m short of her, so that the lamp post that she leans on stays
constexpr float her_reach = 0.3f;     // m round the point that the camera follows: half her width, and a little more
constexpr float her_body = 1;         // m below that point, down to her knees, that nothing solid may cover
constexpr float lens_room = 0.2f;     // m round the lens
// A crown's cards beside the lens, though they do not cover her, would be cut straight by the near plane.
constexpr float foliage_lens_room = 0.6f;  // m
// A thing this near the lens fills an edge of the picture, though it does not cover her: the back of a board, the arm
// of a sofa. One that reaches nearly to her, such as the sofa that she sits on, stays.
constexpr float looming_reach = 1;  // m from the lens
constexpr float clear_of_her = 1;   // m from the point that the camera follows
// A thing a little farther off, as a lamp that hangs between the lens and her, crowds a corner of the picture by its
// size alone once it is well nearer than she is.
constexpr float crowding_reach = 2.5f;   // m from the lens
constexpr float crowding_share = 0.04f;  // of the picture, at least
constexpr float well_before_her = 0.5f;  // m nearer the lens than her, all of it
// A post a step beside her and nearer the lens, as a gate's pillar that she walks past, fills a band of the picture
// from top to foot through the narrow lens, though it covers nothing of her and stands metres from the lens; so does
// one that looms beside the lens. It goes, as a post that covers her does: veiled, the band read as a pane of glass
// with bright edges, as the jamb of the college's door did beside her on the porch.
constexpr float post_crowding_share = 0.08f;  // of the picture, at least
constexpr float post_beside_her = 1.2f;       // m from the point that the camera follows
constexpr float post_before_her = 0.5f;       // m that its near face stands nearer the lens than she does
// What hangs this far over the point that the camera follows is over her head, and never reaches to her as a seat does.
constexpr float over_her_head = 0.3f;  // m
// What hangs a little over her head, as a cooker's hood over the hob that she stands at, no farther from the lens than
// she is, fills a top corner of the picture by its size, though it is beside her and not before her.
// A pendant lamp over her head, which fills less, is a lamp of the room.
constexpr float hanging_over_her = 0.15f;  // m over the point that the camera follows
constexpr float hanging_share = 0.08f;     // of the picture, at least
// One who sits on the front edge of a sofa leans her head this far out past it: from behind, its back would be veiled
// in a band across the picture as a thing that covers her.
constexpr float seat_lean = 0.15f;  // m
// A veil this near the lens would haze the whole picture, so a thing this near goes instead.
constexpr float thing_lens_room = 0.5f;  // m
constexpr float lens_held = 0.1f;        // m that a thing cleared there is held out further
// A person this near the lens fills the picture with a shoulder or a head.
constexpr float person_lens_room = 0.5f;  // m
// One who passes a little farther from the lens, wholly nearer it than her, fills a corner of the picture with a head
// or a hat: a townsperson who crossed below the lens came in whole, was veiled while she covered her and came out
// whole again. One that walks beside her or talks to her is farther from the lens, and stays.
constexpr float person_looming_reach = 1.5f;  // m from the lens
// What is cleared comes back only once it is this much further off, so that it does not flicker as the camera turns.
constexpr float held = 0.4f;  // m

// The point of the triangle nearest to `point`.
vec3 nearest_on(const std::array<vec3, 3>& corner, vec3 point) {
    const vec3 ab = corner[1] - corner[0], ac = corner[2] - corner[0], ap = point - corner[0];
    const float d1 = dot(ab, ap), d2 = dot(ac, ap);
    if (d1 <= 0 && d2 <= 0) return corner[0];
    const vec3 bp = point - corner[1];
    const float d3 = dot(ab, bp), d4 = dot(ac, bp);
    if (d3 >= 0 && d4 <= d3) return corner[1];
    const float vc = d1 * d4 - d3 * d2;
    if (vc <= 0 && d1 >= 0 && d3 <= 0) return corner[0] + ab * (d1 / (d1 - d3));
    const vec3 cp = point - corner[2];
    const float d5 = dot(ab, cp), d6 = dot(ac, cp);
    if (d6 >= 0 && d5 <= d6) return corner[2];
    const float vb = d5 * d2 - d1 * d6;
    if (vb <= 0 && d2 >= 0 && d6 <= 0) return corner[0] + ac * (d2 / (d2 - d6));
    const float va = d3 * d6 - d5 * d4;
    if (va <= 0 && d4 - d3 >= 0 && d5 - d6 >= 0)
        return corner[1] + (corner[2] - corner[1]) * ((d4 - d3) / ((d4 - d3) + (d5 - d6)));
    const float sum = va + vb + vc;
    return corner[0] + ab * (vb / sum) + ac * (vc / sum);
}

struct sight_line {
    // What becomes of the clump; one that was cleared is kept so a little longer.
    clearing fate_of(const mesh_clump& clump, uint32_t self, const mat4& matrix, bool was, bool used) const {
        const bool foliage = clump.kind == clump_kind::crown;
        const float hold = was ? held : 0;
        const float short_of_her = !foliage                                       ? post_room
                                   : clump.core != no_clump && clump.core != self ? thicket_room
                                                                                  : foliage_room;
        const auto covers = [&](const bounds& box) {
            return holds_lens(box, foliage, hold) || box_hides_her(box, foliage, hold, short_of_her);
        };
        const bounds clump_box = clump.box.transformed(matrix);
        const auto island_covers = [&](const mesh_clump::island& each) {
            const bounds box = each.box.transformed(matrix);
            if (lies_at_foot(box, clump_box)) return false;
            return (holds_lens(box, foliage, hold) && (!foliage || leaves_hold_lens(each, matrix, hold))) ||
                   (box_hides_her(box, foliage, hold, short_of_her) &&
                    triangles_hide_her(each, matrix, foliage, hold, short_of_her));
        };
        const bounds box = clump.box.transformed(matrix);
        // The sofa that she sits on, or the rug that she stands on, stays. It lies under her hips or her feet, where
        // the object that the camera follows stands: judged by the point that it follows, leaning out past a seat's
        // front edge with her head, the leaf of a potted plant that reached out beside her hip kept the plant whole as
        // a seat, while it covered her from the waist down. Without that object, by the point itself.
        const auto holds_her = [&](const mesh_clump::island& each) {
            const bounds box = each.box.transformed(matrix);
            if (feet) return under({{box.low.x, -INFINITY, box.low.z}, box.high}, *feet) && box.low.y <= subject().y;
            const vec3 lean{seat_lean, 0, seat_lean};
            return under({box.low - lean, box.high + lean}, subject());
        };
        if (clump.kind == clump_kind::thing && subject_distance > 0 && std::ranges::any_of(clump.islands, holds_her))
            return clearing::kept;
        // A thing at the lens goes whole. Near by its triangles, as a counter's box reaches up the wall behind it, and
        // held only a little: one faded a moment ago was held out by its box to nearly a metre round the lens, and a
        // cooker seen over the sink beside it went though its top stood 0.8 m under the lens.
        const float lens_hold = hold > 0 ? lens_held : 0;
        const auto island_holds_lens = [&](const mesh_clump::island& each) {
            return thing_holds_lens(each.box.transformed(matrix), lens_hold) &&
                   triangles_near(each, matrix, thing_lens_room + lens_hold);
        };
        if (clump.kind == clump_kind::thing && thing_holds_lens(box, lens_hold) &&
            std::ranges::any_of(clump.islands, island_holds_lens))
            return clearing::gone;
        const bool covering = covers(box) && std::ranges::any_of(clump.islands, island_covers);
        if (clump.kind == clump_kind::post && !covering && post_crowds(box, hold)) return clearing::gone;
        if (foliage && !covering && crown_crowds(clump, matrix, hold)) return clearing::gone;
        if (clump.kind != clump_kind::thing) return covering ? clearing::gone : clearing::kept;
        // The counter or the cooker that she uses hides only her legs from a lens beside it, as a counter does: veiled,
        // what she uses read as gone.
        if (covering && used) return clearing::kept;
        return covering ? clearing::faded : looms(box, hold) ? clearing::gone : clearing::kept;
    }
    // A person by the box of her posed body. Her hair and skirt swing out, so whether she covers the subject is told by
    // her core alone.
    // One who holds the point that the camera looks at is whom it looks at, as she leans towards the lens too.
    bool person_in_the_way(const bounds& body, bool was) const {
        constexpr float core_reach = 0.1f;    // m round her middle
        constexpr float person_held = 0.15f;  // m: people move, and a long hold would keep one veiled beside her
        if (subject_distance > 0 && body.contains(subject())) return false;
        const float hold = was ? person_held : 0;
        const float room = person_lens_room + hold;
        const vec3 middle = body.center();
        const bounds core{{middle.x - core_reach, body.low.y, middle.z - core_reach},
                          {middle.x + core_reach, body.high.y, middle.z + core_reach}};
        return bounds{body.low - room, body.high + room}.contains(lens) ||
               box_hides_her(core, false, hold, post_room) || person_looms(body, hold);
    }
    bool person_looms(const bounds& body, float hold) const {
        if (subject_distance <= 0 || away(body, lens) > person_looming_reach + hold) return false;
        float farthest_ahead = -INFINITY;
        for (int corner = 0; corner < 8; ++corner)
            farthest_ahead = std::max(farthest_ahead, (to_view * (corner_of(body, corner) - lens)).z);
        return farthest_ahead > before_lens && farthest_ahead <= subject_distance - well_before_her + hold;
    }
    // What lies flat at a thing's foot, as the paving round a map board's posts, is the ground that she stands on, and
    // covers nothing of her, though it reaches out under her feet: the board was veiled by it as she stood at it.
    static bool lies_at_foot(const bounds& island, const bounds& thing) {
        constexpr float lying = 0.05f;  // m thick at most
        constexpr float foot = 0.1f;    // m over the thing's lowest
        return island.size().y < lying && island.high.y <= thing.low.y + foot;
    }
    bool looms(const bounds& box, float hold) const {
        if (subject_distance <= 0) return false;
        // Once faded, it stays so until it fills much less, so that it does not flicker as the camera turns.
        const float least_share = hold > 0 ? crowding_share / 2 : crowding_share;
        const float least_hanging_share = hold > 0 ? hanging_share / 2 : hanging_share;
        if (hangs_over_her(box, hold) && away(box, lens) <= crowding_reach + hold &&
            share_of_picture(box) >= least_hanging_share)
            return true;
        const bool overhead = box.low.y >= subject().y + over_her_head;
        if (!overhead && away(box, subject()) < clear_of_her - hold) return false;
        float farthest_ahead = -INFINITY;
        for (int corner = 0; corner < 8; ++corner)
            farthest_ahead = std::max(farthest_ahead, (to_view * (corner_of(box, corner) - lens)).z);
        if (farthest_ahead <= before_lens) return false;
        const float from_lens = away(box, lens);
        if (from_lens <= looming_reach + hold) return true;
        return from_lens <= crowding_reach + hold && farthest_ahead <= subject_distance - well_before_her + hold &&
               share_of_picture(box) >= least_share;
    }
    // Just over her head by its lower edge, at about the lens's height behind her, and its near face no farther from
    // the lens than she is. What hangs higher is seen from below, as a lamp of the room.
    bool hangs_over_her(const bounds& box, float hold) const {
        const float over = box.low.y - subject().y;
        if (over < hanging_over_her - hold || over >= over_her_head + hold) return false;
        float nearest_ahead = INFINITY;
        for (int corner = 0; corner < 8; ++corner)
            nearest_ahead = std::min(nearest_ahead, (to_view * (corner_of(box, corner) - lens)).z);
        return nearest_ahead <= subject_distance + hold;
    }
    // Its near face well nearer the lens than her, a step from her or from the lens, and a large share of the picture.
    // One that she stands level with, or leans on, is beside her rather than before her; one farther from both is a
    // post along the way, which the picture shows as it is. How near is judged at her height: a lens that looks down on
    // her sees the post's foot deeper than she stands.
    bool post_crowds(const bounds& box, float hold) const {
        if (subject_distance <= 0) return false;
        const vec3 her = subject();
        if (away(box, her) > post_beside_her + hold && away(box, lens) > looming_reach + hold) return false;
        float nearest_ahead = INFINITY;
        for (int corner = 0; corner < 8; ++corner) {
            const vec3 at_her_height{corner_of(box, corner).x, her.y, corner_of(box, corner).z};
            nearest_ahead = std::min(nearest_ahead, (to_view * (at_her_height - lens)).z);
        }
        if (nearest_ahead > subject_distance - post_before_her + hold) return false;
        const float least_share = hold > 0 ? post_crowding_share / 2 : post_crowding_share;
        return share_of_picture(box) >= least_share;
    }
    // A bush beside her whose near side stands well before her, within a few steps of the lens, fills the foot of the
    // picture with leaves, as those round the way into a thicket did once she had walked in, though it covers nothing
    // of her: it goes, as a thing that looms there does. The bush that she stands against, or among, reaches to her
    // and past her, and stays; a tree's crown, higher up, is the view.
    bool crown_crowds(const mesh_clump& clump, const mat4& matrix, float hold) const {
        constexpr float bush_height = 3.5f;  // m, at most
        constexpr float well_before = 1;     // m that its near side stands nearer the lens than she does
        constexpr float least_share = 0.1f;  // of the picture
        constexpr float past_her = 0.5f;     // m that its box may reach on past her, beside her
        const bounds box = clump.box.transformed(matrix);
        if (subject_distance <= 0 || box.size().y > bush_height || away(box, lens) > crowding_reach + hold)
            return false;
        if (box.low.y > subject().y - her_body) return false;  // it rises from the ground
        float nearest_ahead = INFINITY, farthest_ahead = -INFINITY;
        for (int corner = 0; corner < 8; ++corner) {
            const float ahead = (to_view * (corner_of(box, corner) - lens)).z;
            nearest_ahead = std::min(nearest_ahead, ahead);
            farthest_ahead = std::max(farthest_ahead, ahead);
        }
        // One that reaches on well past her is the bush that she stands among: by its leaves beside her, as the box of
        // a round bush that she brushes past reaches on past her at its corner, where its leaves end short of her.
        if (nearest_ahead > subject_distance - well_before + hold) return false;
        if (farthest_ahead > subject_distance + past_her - hold && leaves_reach_past_her(clump, matrix, hold))
            return false;
        return share_of_picture(box) >= (hold > 0 ? least_share / 2 : least_share);
    }
    // By the corners of its triangles, or for a leaf or a flower, which may be a single large card, by what of its
    // triangles lies past her: judged by its box, a card a step wide that began well before her, off to her side, and
    // ended a hand past her was kept with its blossoms at the lens's side once its bush had gone.
    bool leaves_reach_past_her(const mesh_clump& clump, const mat4& matrix, float hold,
                               bool whole_cards = false) const {
        constexpr float beside_her = 0.6f;                        // m across the line of sight
        constexpr float past_her = 0.1f;                          // m
        const float beyond = subject_distance + past_her + hold;  // once cleared, only what reaches clearly past her
        const auto seen_of = [&](vec3 corner) { return to_view * (vec3{matrix * vec4{corner, 1}} - lens); };
        return std::ranges::any_of(clump.islands, [&](const mesh_clump::island& each) {
            if (!whole_cards) {
                return std::ranges::any_of(each.corners, [&](const vec3& corner) {
                    const vec3 seen = seen_of(corner);
                    return std::abs(seen.x) <= beside_her && seen.z > beyond;
                });
            }
            return std::ranges::any_of(each.triangles, [&](const std::array<uint32_t, 3>& corners) {
                const polygon part = cut({{seen_of(each.corners[corners[0]]), seen_of(each.corners[corners[1]]),
                                           seen_of(each.corners[corners[2]])},
                                          3},
                                         beyond, true);
                float low = INFINITY, high = -INFINITY;
                for (size_t i = 0; i < part.count; ++i) {
                    low = std::min(low, part.point[i].x);
                    high = std::max(high, part.point[i].x);
                }
                return part.count > 0 && low <= beside_her && high >= -beside_her;
            });
        });
    }
    static vec3 corner_of(const bounds& box, int corner) {
        return {corner & 1 ? box.high.x : box.low.x, corner & 2 ? box.high.y : box.low.y,
                corner & 4 ? box.high.z : box.low.z};
    }
    // The share of the picture that the box covers, wholly ahead of the lens, by the slopes of its corners.
    float share_of_picture(const bounds& box) const {
        vec2 low{INFINITY}, high{-INFINITY};
        for (int corner = 0; corner < 8; ++corner) {
            const vec3 seen = picture_to_view * (corner_of(box, corner) - lens);
            if (seen.z <= before_lens) return 0;
            low = glm::min(low, vec2{seen} / seen.z);
            high = glm::max(high, vec2{seen} / seen.z);
        }
        if (half_picture.x <= 0 || half_picture.y <= 0) return 0;
        const vec2 inside = glm::max(glm::min(high, half_picture) - glm::max(low, -half_picture), vec2{0});
        return inside.x * inside.y / (4 * half_picture.x * half_picture.y);
    }
    vec3 subject() const { return lens + rotation * world_forward * subject_distance; }
    static float away(const bounds& box, vec3 point) { return distance(point, glm::clamp(point, box.low, box.high)); }
    static bool under(const bounds& box, vec3 point) {
        return point.x >= box.low.x && point.x <= box.high.x && point.z >= box.low.z && point.z <= box.high.z &&
               point.y >= box.low.y;
    }
    bool holds_lens(const bounds& box, bool foliage, float hold) const {
        const float room = (foliage ? foliage_lens_room : lens_room) + hold;
        return bounds{box.low - room, box.high + room}.contains(lens);
    }
    // By its leaves themselves: the box of a round bush reaches well out past them at its corners, and the bush that
    // she stands against often holds the lens so.
    bool leaves_hold_lens(const mesh_clump::island& island, const mat4& matrix, float hold) const {
        return triangles_near(island, matrix, foliage_lens_room + hold);
    }
    // Whether any of the island's triangles comes within `room` of the lens.
    bool triangles_near(const mesh_clump::island& island, const mat4& matrix, float room) const {
        return std::ranges::any_of(island.triangles, [&](const std::array<uint32_t, 3>& corners) {
            std::array<vec3, 3> placed;
            for (size_t i = 0; i < 3; ++i) placed[i] = vec3{matrix * vec4{island.corners[corners[i]], 1}};
            return distance(nearest_on(placed, lens), lens) <= room;
        });
    }
    bool thing_holds_lens(const bounds& box, float hold) const {
        const float room = thing_lens_room + hold;
        return bounds{box.low - room, box.high + room}.contains(lens);
    }
    // By what lies nearer the lens than `short_of_her` before her.
    bool box_hides_her(const bounds& box, bool foliage, float hold, float short_of_her) const {
        std::array<vec3, 8> seen;
        float near = INFINITY;
        for (int corner = 0; corner < 8; ++corner) {
            const vec3 point{corner & 1 ? box.high.x : box.low.x, corner & 2 ? box.high.y : box.low.y,
                             corner & 4 ? box.high.z : box.low.z};
            seen[corner] = to_view * (point - lens);
            near = std::min(near, seen[corner].z);
        }
        if (near >= subject_distance - short_of_her) return false;
        vec2 low{INFINITY}, high{-INFINITY};
        const auto add = [&](vec3 point) {
            low = glm::min(low, vec2{point} / point.z);
            high = glm::max(high, vec2{point} / point.z);
        };
        for (int corner = 0; corner < 8; ++corner) {
            if (seen[corner].z >= before_lens) add(seen[corner]);
            for (const int edge : {1, 2, 4}) {  // where its edges pass the lens
                const vec3 a = seen[corner], b = seen[corner | edge];
                if ((corner & edge) == 0 && (a.z < before_lens) != (b.z < before_lens))
                    add(glm::mix(a, b, (before_lens - a.z) / (b.z - a.z)));
            }
        }
        return in_window(low, high, foliage, hold);
    }
    // Closer than its box: by its triangles, each by what of it lies before the lens and short of her. A bush beside
    // the lens reaches back past it, out of the picture, and a card that she stands among runs from low before her
    // feet up into her at her own depth: neither covers her.
    bool triangles_hide_her(const mesh_clump::island& island, const mat4& matrix, bool foliage, float hold,
                            float short_of_her) const {
        const float farthest = subject_distance - short_of_her;
        if (farthest <= before_lens) return false;
        std::vector<vec3> seen;
        seen.reserve(island.corners.size());
        for (const vec3& corner : island.corners) seen.push_back(to_view * (vec3{matrix * vec4{corner, 1}} - lens));
        return std::ranges::any_of(island.triangles, [&](const std::array<uint32_t, 3>& corners) {
            polygon part{{seen[corners[0]], seen[corners[1]], seen[corners[2]]}, 3};
            part = cut(cut(part, before_lens, true), farthest, false);
            if (part.count == 0) return false;
            vec2 low{INFINITY}, high{-INFINITY};
            for (size_t i = 0; i < part.count; ++i) {
                low = glm::min(low, vec2{part.point[i]} / part.point[i].z);
                high = glm::max(high, vec2{part.point[i]} / part.point[i].z);
            }
            return in_window(low, high, foliage, hold);
        });
    }
    // A triangle, cut by up to two depths.
    struct polygon {
        std::array<vec3, 5> point;
        size_t count = 0;
    };
    // What of it lies beyond `depth`, or short of it.
    static polygon cut(const polygon& whole, float depth, bool beyond) {
        polygon kept;
        const auto inside = [&](vec3 point) { return beyond ? point.z >= depth : point.z <= depth; };
        for (size_t i = 0; i < whole.count; ++i) {
            const vec3 a = whole.point[i], b = whole.point[(i + 1) % whole.count];
            if (inside(a)) kept.point[kept.count++] = a;
            if (inside(a) != inside(b)) kept.point[kept.count++] = glm::mix(a, b, (depth - a.z) / (b.z - a.z));
        }
        return kept;
    }
    // Whether what spans these slopes from the middle of the picture covers her.
    // What is solid covers her body too, below the point; foliage that covers only her legs is the bush before her.
    bool in_window(vec2 low, vec2 high, bool foliage, float hold) const {
        if (subject_distance <= 0) return false;
        const float window = (her_reach + hold) / subject_distance;
        const vec2 lowest{-window, -(her_reach + hold + (foliage ? 0 : her_body)) / subject_distance};
        return glm::all(glm::lessThanEqual(low, vec2{window})) && glm::all(glm::greaterThanEqual(high, lowest));
    }
    // Where anything that covers her must reach into.
    bounds room() const {
        constexpr float widest = std::max({her_reach, lens_room, foliage_lens_room, looming_reach}) + held;
        const vec3 end = subject();
        return {glm::min(lens, end) - widest, glm::max(lens, end) + widest};
    }

    static constexpr float before_lens = 0.05f;  // m, where what lies in the picture begins

    vec3 lens;
    quat rotation;
    float subject_distance = 0;  // m
    quat to_view = inverse(rotation);
    // The picture itself, which a lens that frames its subject to one side turns away from `rotation`: its slopes
    // from the middle to the edges, across and up.
    quat picture_to_view = to_view;
    vec2 half_picture{0};
    std::optional<vec3> feet;  // where the object that the camera follows stands, if it follows one
};

// The child of its root object that holds it, or the root itself.
object branch_of(object thing) {
    while (thing.parent() && thing.parent().parent()) thing = thing.parent();
    return thing;
}

// Toward what the camera follows, which a lens that frames it to one side does not look straight at.
sight_line sight_of(const view& seen) {
    const quat toward = angle_axis(seen.eye.subject_bearing, world_up) * seen.rotation;
    sight_line sight{seen.position, toward, seen.eye.subject_distance};
    sight.picture_to_view = inverse(seen.rotation);
    sight.half_picture = {1 / seen.projection[0][0], 1 / seen.projection[1][1]};
    if (seen.eye.subject) sight.feet = seen.eye.subject.position();
    return sight;
}

}  // namespace

detail_level with_clumps(const detail_level& level, std::span<const uint32_t> clump_of,
                         const std::vector<clearing>& fates, clearing fate) {
    detail_level chosen{.error = level.error};
    for (size_t first = 0; first < level.indices.size(); first += 3) {
        const uint32_t clump = clump_of[level.indices[first]];
        if ((clump == no_clump ? clearing::kept : fates[clump]) != fate) continue;
        chosen.indices.insert(chosen.indices.end(), level.indices.begin() + first, level.indices.begin() + first + 3);
        if (!level.planes.empty()) chosen.planes.push_back(level.planes[first / 3]);
    }
    return chosen;
}

void sight_clearing::begin(const view& seen, std::span<mesh_renderer* const> renderers) {
    // What a camera that has not drawn for so long cleared is forgotten, as the camera may be gone.
    constexpr int64_t forgotten_after = 64;  // pictures
    seen_ = &seen;
    ++picture_;
    const uint64_t eye = seen.eye.self().serial();
    before_.clear();
    std::erase_if(left_out_, [&](const auto& entry) {
        const auto& [each, picture] = entry;
        if (each.eye == eye) before_.insert(each);
        return each.eye == eye || picture < picture_ - forgotten_after;
    });
    judge_people(renderers);
    judge_things(renderers);
}

// A level's scenery is cut into squares, which may cut a thing in two; its halves, which overlap, share a fate. A half
// may be shaped as a post while the other is a thing: the end of a carriage's bench, with its pole and half of the pad
// that the cut ran through, went as it stood beside the lens, and the pads on the other side stayed, the half pad a
// row of spikes along the cut.
void sight_clearing::judge_things(std::span<mesh_renderer* const> renderers) {
    constexpr float same_thing = 0.3f;  // of the smaller box, that two halves share at least
    const auto solid = [](const mesh_clump& clump) { return clump.kind != clump_kind::crown; };
    judged_.clear();
    crowns_gone_.clear();
    struct cleared_thing {
        const mesh_renderer* renderer;
        bounds box;
        clearing fate;
    };
    std::vector<cleared_thing> cleared;
    std::vector<bounds> things_gone;
    for (mesh_renderer* renderer : renderers) {
        if (renderer->drawn().mesh->clumps.empty() || !seen_->shows(renderer->self())) continue;
        bounds cleared_box;
        std::vector<clearing> fates = judge_clumps(*renderer, cleared_box);
        if (fates.empty()) continue;
        const drawn_state& state = renderer->drawn();
        for (uint32_t each = 0; each < fates.size(); ++each) {
            const mesh_clump& clump = state.mesh->clumps[each];
            if (solid(clump) && fates[each] != clearing::kept)
                cleared.push_back({renderer, clump.box.transformed(state.matrix), fates[each]});
            if (clump.kind == clump_kind::thing && fates[each] == clearing::gone)
                things_gone.push_back(clump.box.transformed(state.matrix));
            // By its leaves, not by its box: a crown of a scenery square may join bushes metres apart, and a thing
            // between them, as the bubble over an animal by the bamboo, hangs in none of them.
            if (clump.kind == clump_kind::crown && fates[each] == clearing::gone)
                for (const mesh_clump::island& leaves : clump.islands)
                    crowns_gone_.push_back(leaves.box.transformed(state.matrix));
        }
        judged_.emplace(renderer, judgement{std::move(fates), cleared_box});
    }
    crowns_cleared[seen_->eye.self().serial()] = crowns_gone_;
    std::vector<bounds>& things_gone_now = things_cleared[seen_->eye.self().serial()];
    things_gone_now = std::move(things_gone);
    if (cleared.empty()) return;
    const bounds room = sight_of(*seen_).room();
    for (mesh_renderer* renderer : renderers) {
        const drawn_state& state = renderer->drawn();
        if (state.mesh->clumps.empty() || !touches(state.box, room) || !seen_->shows(renderer->self())) continue;
        for (uint32_t each = 0; each < state.mesh->clumps.size(); ++each) {
            const mesh_clump& clump = state.mesh->clumps[each];
            if (!solid(clump)) continue;
            const bounds box = clump.box.transformed(state.matrix);
            clearing strongest = clearing::kept;
            for (const cleared_thing& other : cleared) {
                if (other.renderer != renderer && overlap(box, other.box) >= same_thing)
                    strongest = std::max(strongest, other.fate);
            }
            if (strongest == clearing::kept) continue;
            judgement& mine = judged_[renderer];
            mine.fates.resize(state.mesh->clumps.size(), clearing::kept);
            if (mine.fates[each] >= strongest) continue;
            mine.fates[each] = strongest;
            mine.cleared_box.add(box);
            if (strongest == clearing::gone && clump.kind == clump_kind::thing) things_gone_now.push_back(box);
        }
    }
}

bool sight_clearing::hangs_in_a_crown_gone(mesh_renderer& renderer) const {
    constexpr float hung_in = 0.5f;  // of its box, that lies in the crown
    const drawn_state& state = renderer.drawn();
    // People are cleared as people, and a mesh of clumps by its clumps; what the subject holds stays with her.
    if (crowns_gone_.empty() || !state.mesh->clumps.empty() || !state.joint_matrices.empty()) return false;
    if (seen_->eye.subject && renderer.self().root() == seen_->eye.subject.root()) return false;
    constexpr float among = 0.15f;  // m round a card or a tuft, where what hangs among the leaves still is
    return std::ranges::any_of(crowns_gone_, [&](const bounds& leaves) {
        return share_within(state.box, {leaves.low - among, leaves.high + among}) >= hung_in;
    });
}

std::vector<clearing> sight_clearing::in_the_way(const mesh_renderer& renderer, bounds& cleared_box) const {
    const auto found = judged_.find(&renderer);
    if (found == judged_.end()) return {};
    cleared_box = found->second.cleared_box;
    return found->second.fates;
}

// A person is the skinned meshes below one root object, with what she wears and holds; where a root holds skinned
// meshes in several of its children, as a crowd of townspeople does, each of those children is one. What the subject's
// root holds is never faded.
void sight_clearing::judge_people(std::span<mesh_renderer* const> renderers) {
    faded_people_.clear();
    crowds_.clear();
    const sight_line sight = sight_of(*seen_);
    const object subject = seen_->eye.subject ? seen_->eye.subject.root() : object{};
    std::vector<mesh_renderer*> people;
    std::map<uint64_t, uint64_t> branch_of_root;  // the first branch seen with skinned meshes
    for (mesh_renderer* renderer : renderers) {
        if (renderer->drawn().joint_matrices.empty() || !seen_->shows(renderer->self())) continue;
        const object root = renderer->self().root();
        if (root == subject) continue;
        people.push_back(renderer);
        const uint64_t branch = branch_of(renderer->self()).serial();
        const auto [first, is_new] = branch_of_root.try_emplace(root.serial(), branch);
        if (!is_new && first->second != branch) crowds_.insert(root.serial());
    }
    std::map<uint64_t, bounds> bodies;
    for (mesh_renderer* renderer : people) bodies[person_of(renderer->self())].add(renderer->drawn().box);
    for (const auto& [serial, body] : bodies) {
        const left_out key{seen_->eye.self().serial(), serial, no_clump};
        if (!sight.person_in_the_way(body, before_.contains(key))) continue;
        faded_people_.insert(serial);
        left_out_.emplace(key, picture_);
    }
}

uint64_t sight_clearing::person_of(object thing) const {
    const object root = thing.root();
    return crowds_.contains(root.serial()) ? branch_of(thing).serial() : root.serial();
}

bool sight_clearing::fades_whole(const mesh_renderer& renderer) const {
    return !faded_people_.empty() && faded_people_.contains(person_of(renderer.self()));
}

std::vector<clearing> sight_clearing::judge_clumps(mesh_renderer& renderer, bounds& cleared_box) {
    const sight_line sight = sight_of(*seen_);
    const drawn_state& state = renderer.drawn();
    std::vector<clearing> fates;
    const bounds room = sight.room();
    if (state.mesh->clumps.empty() || !touches(state.box, room)) return fates;
    const bounds own_room = room.transformed(inverse(state.matrix));  // in the mesh's space, where the clumps are
    const bool used = seen_->eye.subject_uses && renderer.self().is_within(seen_->eye.subject_uses);
    std::vector<bounds> crowns_gone;  // in the mesh's space
    std::vector<uint32_t> crowding;   // the cores of a thicket that go as they crowd the picture, covering nothing
    for (uint32_t each = 0; each < state.mesh->clumps.size(); ++each) {
        const mesh_clump& clump = state.mesh->clumps[each];
        if (!touches(clump.box, own_room)) continue;
        const left_out key{seen_->eye.self().serial(), renderer.self().serial(), each};
        const bool was = before_.contains(key);
        const clearing fate = sight.fate_of(clump, each, state.matrix, was, used);
        if (fate == clearing::kept) continue;
        if (clump.kind == clump_kind::crown && clump.core == each &&
            sight.crown_crowds(clump, state.matrix, was ? held : 0))
            crowding.push_back(each);
        fates.resize(state.mesh->clumps.size(), clearing::kept);
        fates[each] = fate;
        cleared_box.add(clump.box.transformed(state.matrix));
        left_out_.emplace(key, picture_);
        if (clump.kind == clump_kind::crown) crowns_gone.push_back(clump.box);
    }
    // A leaf of a thicket goes with its core, else it would be left hanging where the bush was; but of a bush that
    // only crowds the picture, the leaves that reach on past her beside her are those that she stands among, and stay.
    for (uint32_t each = 0; each < state.mesh->clumps.size() && !fates.empty(); ++each) {
        const mesh_clump& clump = state.mesh->clumps[each];
        if (clump.core == no_clump || fates[clump.core] != clearing::gone || fates[each] == clearing::gone) continue;
        if (std::ranges::find(crowding, clump.core) != crowding.end() &&
            sight.leaves_reach_past_her(clump, state.matrix, 0, true))
            continue;
        fates[each] = clearing::gone;
        cleared_box.add(clump.box.transformed(state.matrix));
        crowns_gone.push_back(clump.box);
    }
    // A trunk would stand bare without its crown, so it goes with it; a lamp post at the crown's edge stays.
    const auto holds_up = [](const bounds& post, const bounds& crown) {
        const vec2 middle = vec2{post.center().x, post.center().z}, edge = vec2{crown.size().x, crown.size().z} / 4.0f;
        return touches(post, crown) && glm::all(glm::greaterThanEqual(middle, vec2{crown.low.x, crown.low.z} + edge)) &&
               glm::all(glm::lessThanEqual(middle, vec2{crown.high.x, crown.high.z} - edge));
    };
    for (uint32_t each = 0; each < state.mesh->clumps.size() && !crowns_gone.empty(); ++each) {
        const mesh_clump& clump = state.mesh->clumps[each];
        if (clump.kind != clump_kind::post || fates[each] == clearing::gone) continue;
        if (std::ranges::none_of(crowns_gone, [&](const bounds& crown) { return holds_up(clump.box, crown); }))
            continue;
        fates[each] = clearing::gone;
        cleared_box.add(clump.box.transformed(state.matrix));
    }
    return fates;
}

}  // namespace talvik
