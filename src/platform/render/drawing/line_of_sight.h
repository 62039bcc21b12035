#pragma once

#include <map>
#include <set>
#include <span>

#include "platform/render/drawing/scenery.h"
#include "platform/render/drawing/view.h"

namespace talvik {

// What becomes of a clump, or of a person, in a camera's picture.
enum class clearing : uint8_t { kept, faded, gone };

// Clears a camera's picture of what covers its subject from the lens, whole, a clump or a person at a time: crowns and
// posts are left out, things and people are faded; a thing or a post that only crowds the picture beside the line is
// left out too. What a camera cleared from its last picture stays cleared until it is clear by a margin.
class sight_clearing {
public:
    // Before the renderers of each picture; `seen` outlives them.
    void begin(const view& seen, std::span<mesh_renderer* const> renderers);
    // For each clump of the renderer's mesh, what becomes of it; or empty, for all kept. `cleared_box` grows by each
    // that is not kept.
    std::vector<clearing> in_the_way(const mesh_renderer& renderer, bounds& cleared_box) const;
    // Whether the renderer belongs to a person who is faded whole, with what she wears and holds.
    bool fades_whole(const mesh_renderer& renderer) const;
    // Whether the renderer is a small thing, too small to be a clump of its own, that hangs in a crown left out of the
    // picture, as fruit on a tree does: it goes with the crown, else it would be left hanging in the air.
    bool hangs_in_a_crown_gone(mesh_renderer& renderer) const;

private:
    struct left_out {
        auto operator<=>(const left_out&) const = default;

        // By the serials of objects, which unlike addresses are never used again.
        uint64_t eye = 0;
        uint64_t what = 0;   // the renderer's object, or a person's root object
        uint32_t clump = 0;  // `no_clump` for a person
    };

    struct judgement {
        std::vector<clearing> fates;  // by clump
        bounds cleared_box;           // of those not kept
    };

    void judge_people(std::span<mesh_renderer* const> renderers);
    // The serial of the root object, or of the root's child, that stands for the person whom the object belongs to.
    uint64_t person_of(object thing) const;
    void judge_things(std::span<mesh_renderer* const> renderers);
    std::vector<clearing> judge_clumps(mesh_renderer& renderer, bounds& cleared_box);

    const view* seen_ = nullptr;
    int64_t picture_ = 0;                   // of any camera
    std::map<left_out, int64_t> left_out_;  // by every camera, in its last picture, with that picture's number
    std::set<left_out> before_;             // by the camera now drawn, in its last picture
    std::set<uint64_t> faded_people_;       // by `person_of`, in this picture
    std::set<uint64_t> crowds_;             // roots whose children are people each, in this picture
    std::map<const mesh_renderer*, judgement> judged_;  // in this picture, of those that do not keep all their clumps
    // In this picture, in the world's space: the boxes of the islands of each crown that has gone, its cards and tufts.
    std::vector<bounds> crowns_gone_;
};

// The triangles of the level whose clumps have that fate; those of no clump count as kept.
detail_level with_clumps(const detail_level& level, std::span<const uint32_t> clump_of,
                         const std::vector<clearing>& fates, clearing fate);

}  // namespace talvik
