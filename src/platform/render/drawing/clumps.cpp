#include "platform/render/drawing/clumps.h"

#include <numeric>
#include <optional>

namespace talvik {
namespace {

// A post is narrow and tall: a lamp post with its lamp, a tree's trunk, a gate's pillar. Shorter things, such as fence
// pickets and benches, cover too little of her to matter.
constexpr float post_width = 1.2f;   // m across, at most
constexpr float post_height = 1.5f;  // m, at least
// A thing is of the size of furniture: a sofa, a counter, a map board. Walls reach higher and run wider, and what lies
// lower, such as a rug or a step, never covers her.
constexpr float thing_width = 3.2f;   // m across, at most
constexpr float thing_height = 2.6f;  // m, at most: under a room's ceiling
constexpr float thing_lowest = 0.3f;  // m, at least
// A crown is the foliage that overlaps: a tree's cards lie well inside one another and round its core, while
// neighbours in a grove only graze. Even so, no crown grows larger than a large tree.
constexpr float crown_overlap = 0.15f;  // of the smaller box, that two islands of one crown share at least
constexpr float crown_width = 12;       // m across
constexpr float crown_height = 14;      // m
// The bushes of a thicket overlap into a crown wider than a bush and lower than a tree's, which is judged island by
// island instead, so that what is at the lens or before her goes and the bush that she stands against stays.
constexpr float bush_width = 4;       // m across: the largest bush, with its cards
constexpr float low_crown = 3.5f;     // m high at most, where a tree's crown alone is taller
constexpr size_t core_triangles = 8;  // at least, where a card or a flower has two
constexpr float welded = 0.001f;      // m: corners nearer than this are one, also across a crease
constexpr float touching = 0.02f;     // m: solids nearer than this touch

class disjoint_sets {
public:
    explicit disjoint_sets(size_t count) : parent_(count) { std::iota(parent_.begin(), parent_.end(), 0u); }
    uint32_t root(uint32_t member) {
        while (parent_[member] != member) member = parent_[member] = parent_[parent_[member]];
        return member;
    }
    // Makes `a`'s root the root of both.
    void join(uint32_t a, uint32_t b) { parent_[root(b)] = root(a); }

private:
    std::vector<uint32_t> parent_;
};

struct island {
    bounds box;
    bool foliage = false;
    std::vector<vec3> corners;
    std::vector<std::array<uint32_t, 3>> triangles;
};

float width_of(const bounds& box) {
    return std::max(box.size().x, box.size().z);
}

bool post_sized(const bounds& box) {
    return width_of(box) <= post_width;
}

// A thin slab that reaches a low ceiling, as a carriage's wall between two windows, is a wall, which keeps the camera
// out by its collider: faded as a thing, it would open the picture onto the world outside. A board or a door is lower.
bool wall_sized(const bounds& box) {
    constexpr float wall_thickness = 0.2f;  // m, at most
    constexpr float wall_height = 2.1f;     // m, at least
    const vec3 size = box.size();
    return std::min(size.x, size.z) <= wall_thickness && width_of(box) > post_width && size.y >= wall_height;
}

// What is set into a wall or hung flat on it, as a window's frame and glass or a door in its side, is part of the wall:
// faded or cleared as a thing beside the lens, it would open the picture onto the world outside.
bool set_in_a_wall(const island& part, const std::vector<bounds>& walls) {
    constexpr float thin = 0.2f;    // m through, at most
    constexpr float proud = 0.05f;  // m that it may stand out of the wall's faces
    const vec3 size = part.box.size();
    if (part.foliage || wall_sized(part.box) || std::min(size.x, size.z) > thin) return false;
    return std::ranges::any_of(walls, [&](const bounds& wall) {
        return glm::all(glm::greaterThanEqual(part.box.low, wall.low - proud)) &&
               glm::all(glm::lessThanEqual(part.box.high, wall.high + proud));
    });
}

bool thing_sized(const bounds& box) {
    return width_of(box) <= thing_width && box.size().y <= thing_height && !wall_sized(box);
}

// For boxes that overlap, the share of the smaller that lies in the other; for boxes apart, minus the gap between them
// in metres.
float overlap(const bounds& a, const bounds& b) {
    constexpr float thinnest = 0.01f;  // m, so that a card that lies flat has a volume
    const vec3 common = glm::min(a.high, b.high) - glm::max(a.low, b.low);
    if (glm::any(glm::lessThan(common, vec3{0}))) return std::min({common.x, common.y, common.z});
    const auto volume = [&](vec3 size) {
        const vec3 thick = glm::max(size, thinnest);
        return thick.x * thick.y * thick.z;
    };
    return volume(common) / volume(glm::min(a.size(), b.size()));
}

// What lies flat at another's foot is the floor that it stands on, a floorboard or a rug, and no part of it: else a
// floor would join the lamp and the sofa that stand on it into one thing, which fades whole.
bool lies_under(const island& flat, const island& standing) {
    constexpr float lying = 0.05f;  // m thick at most
    return flat.box.size().y < lying && standing.box.size().y >= lying &&
           flat.box.high.y <= standing.box.low.y + touching;
}

bool may_join(const island& a, const island& b) {
    // A wall with the bench against it would make one thing of the two, which fades whole.
    if (a.foliage != b.foliage || wall_sized(a.box) || wall_sized(b.box)) return false;
    bounds both = a.box;
    both.add(b.box);
    return a.foliage ? width_of(both) <= crown_width && both.size().y <= crown_height
                     : post_sized(both) || thing_sized(both);
}

// A board hung on a wall at about the lens's height, as a rack over a sink, is low but no rug or step: the lens that
// stood just over the sink's upper rack saw it fill the foot of the picture as a slab, and it was never cleared.
bool hung_high(const bounds& box) {
    constexpr float hung_from = 1.0f;  // m over the floor that it hangs from, at least
    return box.low.y >= hung_from && std::min(box.size().x, box.size().z) >= thing_lowest / 2;
}

std::optional<clump_kind> kind_of(const island& whole) {
    const float height = whole.box.size().y;
    if (whole.foliage) return clump_kind::crown;
    if (post_sized(whole.box) && height >= post_height) return clump_kind::post;
    if (thing_sized(whole.box) && (height >= thing_lowest || hung_high(whole.box))) return clump_kind::thing;
    return {};
}

// The triangles that share a corner, as island numbers for the vertices; `no_clump` for those that no triangle uses.
std::vector<uint32_t> islands_of(const prepared_part& part, std::vector<uint32_t>& indices_used, uint32_t& count) {
    const std::vector<mesh_vertex>& vertices = part.vertices;
    disjoint_sets sets(vertices.size());
    std::vector<uint32_t> by_place(vertices.size());
    std::iota(by_place.begin(), by_place.end(), 0u);
    const auto place = [&](uint32_t vertex) {
        const vec3 step = glm::round(vertices[vertex].position / welded);
        return std::tuple{step.x, step.y, step.z};
    };
    std::ranges::sort(by_place, {}, place);
    for (size_t i = 1; i < by_place.size(); ++i) {
        if (place(by_place[i]) == place(by_place[i - 1])) sets.join(by_place[i - 1], by_place[i]);
    }
    for (const mesh_piece& piece : part.pieces) {
        const std::vector<uint32_t>& corners = piece.levels.front().indices;
        for (size_t first = 0; first < corners.size(); first += 3) {
            sets.join(corners[first], corners[first + 1]);
            sets.join(corners[first], corners[first + 2]);
        }
        indices_used.insert(indices_used.end(), corners.begin(), corners.end());
    }
    std::vector<uint32_t> island_of_root(vertices.size(), no_clump), island_of(vertices.size(), no_clump);
    for (const uint32_t vertex : indices_used) {
        uint32_t& number = island_of_root[sets.root(vertex)];
        if (number == no_clump) number = count++;
        island_of[vertex] = number;
    }
    return island_of;
}

// Cuts each thicket, a low crown wider than a bush, into its islands, each a clump of its own: a leaf or a flower goes
// with the core that it overlaps most, or else the nearest, and alone only where it holds the lens or covers her. For
// each island of a thicket, its core, or itself for a core; `no_clump` elsewhere.
std::vector<uint32_t> split_thickets(const std::vector<island>& islands, const std::vector<island>& clumped,
                                     std::vector<uint32_t>& group_of) {
    std::vector<uint32_t> core_of(islands.size(), no_clump);
    std::vector<std::vector<uint32_t>> members(islands.size());
    for (uint32_t each = 0; each < islands.size(); ++each) members[group_of[each]].push_back(each);
    for (uint32_t root = 0; root < islands.size(); ++root) {
        const bounds& box = clumped[root].box;
        if (!clumped[root].foliage || members[root].size() < 2 || box.size().y > low_crown ||
            width_of(box) <= bush_width)
            continue;
        std::vector<uint32_t> cores;
        std::ranges::copy_if(members[root], std::back_inserter(cores),
                             [&](uint32_t each) { return islands[each].triangles.size() >= core_triangles; });
        if (cores.size() < 2) continue;
        for (const uint32_t each : members[root]) {
            const auto nearness = [&](uint32_t core) {
                return core == each ? INFINITY : overlap(islands[each].box, islands[core].box);
            };
            core_of[each] = std::ranges::max(cores, {}, nearness);
            group_of[each] = each;
        }
    }
    return core_of;
}

}  // namespace

void find_clumps(prepared_mesh& mesh) {
    // Islands of all parts, so that a lamp's glass goes with its post.
    std::vector<island> islands;
    std::vector<std::vector<uint32_t>> island_of(mesh.parts.size());
    for (size_t part = 0; part < mesh.parts.size(); ++part) {
        std::vector<uint32_t> used;
        auto count = static_cast<uint32_t>(islands.size());
        island_of[part] = islands_of(mesh.parts[part], used, count);
        islands.resize(count);
        const json* wind = mesh.source->parts[part].material.find("wind");
        const bool foliage = wind && wind->is_number() && wind->as_float() > 0;
        // The corners of each island, and its triangles by them.
        std::vector<uint32_t> corner_of(mesh.parts[part].vertices.size(), no_clump);
        for (size_t first = 0; first < used.size(); first += 3) {
            island& each = islands[island_of[part][used[first]]];
            each.foliage = foliage;
            std::array<uint32_t, 3>& triangle = each.triangles.emplace_back();
            for (size_t i = 0; i < 3; ++i) {
                const uint32_t vertex = used[first + i];
                if (corner_of[vertex] == no_clump) {
                    corner_of[vertex] = static_cast<uint32_t>(each.corners.size());
                    each.corners.push_back(mesh.parts[part].vertices[vertex].position);
                    each.box.add(each.corners.back());
                }
                triangle[i] = corner_of[vertex];
            }
        }
    }

    // Sorted by their left sides, each needs to be compared only with those that start before it ends. The pairs that
    // overlap most join first, so that each crown gathers its own cards before it meets a neighbour.
    std::vector<uint32_t> by_left(islands.size());
    std::iota(by_left.begin(), by_left.end(), 0u);
    std::ranges::sort(by_left, {}, [&](uint32_t each) { return islands[each].box.low.x; });
    struct pair {
        float overlap;
        uint32_t a, b;
    };
    std::vector<pair> pairs;
    std::vector<bounds> walls;
    for (const island& each : islands) {
        if (!each.foliage && wall_sized(each.box)) walls.push_back(each.box);
    }
    std::vector<bool> in_wall(islands.size());
    for (size_t each = 0; each < islands.size(); ++each) in_wall[each] = set_in_a_wall(islands[each], walls);
    for (size_t i = 0; i < by_left.size(); ++i) {
        const island& here = islands[by_left[i]];
        if (in_wall[by_left[i]] || (!here.foliage && !post_sized(here.box) && !thing_sized(here.box))) continue;
        for (size_t j = i + 1; j < by_left.size() && islands[by_left[j]].box.low.x <= here.box.high.x + touching; ++j) {
            const island& there = islands[by_left[j]];
            if (in_wall[by_left[j]]) continue;
            if (there.foliage != here.foliage || lies_under(here, there) || lies_under(there, here)) continue;
            const float share = overlap(here.box, there.box);
            if (share >= (here.foliage ? crown_overlap : -touching)) pairs.push_back({share, by_left[i], by_left[j]});
        }
    }
    std::ranges::sort(pairs, std::greater{}, &pair::overlap);
    disjoint_sets sets(islands.size());
    std::vector<island> clumped(islands.size());  // by root
    for (size_t each = 0; each < islands.size(); ++each) clumped[each] = {islands[each].box, islands[each].foliage};
    for (const auto& [share, first, second] : pairs) {
        const uint32_t a = sets.root(first), b = sets.root(second);
        if (a == b || !may_join(clumped[a], clumped[b])) continue;
        sets.join(a, b);
        clumped[a].box.add(clumped[b].box);
    }

    std::vector<uint32_t> group_of(islands.size());
    for (uint32_t each = 0; each < islands.size(); ++each) group_of[each] = sets.root(each);
    const std::vector<uint32_t> core_of = split_thickets(islands, clumped, group_of);
    std::vector<bounds> group_box(islands.size());
    for (uint32_t each = 0; each < islands.size(); ++each) group_box[group_of[each]].add(islands[each].box);

    std::vector<uint32_t> clump_of_group(islands.size(), no_clump);
    for (uint32_t each = 0; each < islands.size(); ++each) {
        const island whole{group_box[group_of[each]], islands[each].foliage};
        uint32_t& number = clump_of_group[group_of[each]];
        const std::optional<clump_kind> kind = in_wall[each] ? std::nullopt : kind_of(whole);
        if (number != no_clump || !kind) continue;
        number = static_cast<uint32_t>(mesh.clumps.size());
        mesh.clumps.push_back({.box = whole.box, .kind = *kind});
    }
    for (uint32_t each = 0; each < islands.size(); ++each) {
        const uint32_t number = clump_of_group[group_of[each]];
        if (number != no_clump && core_of[each] != no_clump)
            mesh.clumps[number].core = clump_of_group[group_of[core_of[each]]];
    }
    for (uint32_t each = 0; each < islands.size(); ++each) {
        const uint32_t number = clump_of_group[group_of[each]];
        if (number != no_clump)
            mesh.clumps[number].islands.push_back(
                {islands[each].box, std::move(islands[each].corners), std::move(islands[each].triangles)});
    }
    for (size_t part = 0; part < mesh.parts.size(); ++part) {
        std::vector<uint32_t>& clump_of = mesh.parts[part].clump_of;
        for (size_t vertex = 0; vertex < island_of[part].size(); ++vertex) {
            const uint32_t number = island_of[part][vertex];
            if (number == no_clump || clump_of_group[group_of[number]] == no_clump) continue;
            clump_of.resize(island_of[part].size(), no_clump);
            clump_of[vertex] = clump_of_group[group_of[number]];
        }
    }
}

}  // namespace talvik
