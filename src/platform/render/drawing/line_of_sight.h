#pragma once

#include <map>
#include <set>
#include <span>

#include "platform/render/drawing/scenery.h"
#include "platform/render/drawing/view.h"

namespace talvik {

// Leaves out of a camera's picture, whole and a clump at a time, what covers its subject from the lens. What a camera
// left out of its last picture stays out until it is clear by a margin.
class sight_clearing {
public:
    // Before the renderers of each picture; `seen` outlives them.
    void begin(const view& seen);
    // For each clump of the renderer's mesh, whether it is in the way; or empty, for none. `gone_box` grows by each.
    std::vector<bool> in_the_way(mesh_renderer& renderer, bounds& gone_box);

private:
    struct left_out {
        auto operator<=>(const left_out&) const = default;

        const camera* eye = nullptr;
        const mesh_renderer* renderer = nullptr;
        uint32_t clump = 0;
    };

    const view* seen_ = nullptr;
    int64_t picture_ = 0;                   // of any camera
    std::map<left_out, int64_t> left_out_;  // by every camera, in its last picture, with that picture's number
    std::set<left_out> before_;             // by the camera now drawn, in its last picture
};

// The level without the triangles of the clumps that are gone.
detail_level without_clumps(const detail_level& level, std::span<const uint32_t> clump_of,
                            const std::vector<bool>& gone);

}  // namespace talvik
