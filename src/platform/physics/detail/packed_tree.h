// A tree of collider boxes copied into one array, for the searches that are asked of it many times in every frame.
#pragma once

#include <vector>

#include "platform/physics/detail/bullet.h"

namespace talvik {

struct collider_state;

// The boxes of a tree, side by side in the order in which a search that stops at the first hit meets them: each node,
// then its second child with all below it, then its first. A search walks forward, and past a box that it misses
// jumps to what follows all below it, so that it meets the same boxes in the same order as a walk down the tree. The
// tree's nodes lie apart, each in a line of its own, which a picture has pushed out of the caches since the last
// frame; these lie two to a line, and what a ray meets of them mostly in a few runs.
class packed_tree {
public:
    // Copies the tree as it is now.
    void pack(const btDbvt& tree);

    // Whether `hit(collider_state&)` holds for one of the leaves whose boxes the ray meets, as `btRayAabb2` judges with
    // these arguments; the first that does ends the search.
    template <class Hit>
    bool any_along(const btVector3& from, const btVector3& inverse, const unsigned signs[3], btScalar length,
                   Hit hit) const {
        for (size_t at = 0, end = boxes_.size(); at < end;) {
            const box& each = boxes_[at];
            const btVector3 corners[2] = {{each.low[0], each.low[1], each.low[2]},
                                          {each.high[0], each.high[1], each.high[2]}};
            btScalar enter = 1;
            if (!btRayAabb2(from, inverse, signs, corners, enter, 0, length)) {
                at = each.after;
                continue;
            }
            if (each.leaf != internal && hit(*leaves_[each.leaf])) return true;
            ++at;
        }
        return false;
    }

    // As `any_along`, through every box grown by `room` on each side: `near(collider_state&, bool met)` is called for
    // each leaf whose grown box the ray meets, `met` saying whether it meets the box itself as `any_along` judges, and
    // the first call that gives true ends the search. Those called with `met` are those that `any_along` would ask.
    template <class Near>
    bool any_along_with_room(const btVector3& from, const btVector3& inverse, const unsigned signs[3], btScalar length,
                             btScalar room, Near near) const {
        for (size_t at = 0, end = boxes_.size(); at < end;) {
            const box& each = boxes_[at];
            const btVector3 low{each.low[0], each.low[1], each.low[2]}, high{each.high[0], each.high[1], each.high[2]};
            const btVector3 grown[2] = {low - btVector3{room, room, room}, high + btVector3{room, room, room}};
            btScalar enter = 1;
            if (!btRayAabb2(from, inverse, signs, grown, enter, 0, length)) {
                at = each.after;
                continue;
            }
            if (each.leaf != internal) {
                const btVector3 own[2] = {low, high};
                enter = 1;
                if (near(*leaves_[each.leaf], btRayAabb2(from, inverse, signs, own, enter, 0, length))) return true;
            }
            ++at;
        }
        return false;
    }

    // Calls `visit(collider_state&)` for each leaf whose box meets `region`, in the order of a walk down the tree.
    template <class Visit>
    void for_each_near(const btDbvtVolume& region, Visit visit) const {
        for (size_t at = 0, end = boxes_.size(); at < end;) {
            const box& each = boxes_[at];
            const btDbvtVolume own = btDbvtVolume::FromMM({each.low[0], each.low[1], each.low[2]},
                                                          {each.high[0], each.high[1], each.high[2]});
            if (!Intersect(own, region)) {
                at = each.after;
                continue;
            }
            if (each.leaf != internal) visit(*leaves_[each.leaf]);
            ++at;
        }
    }

private:
    static constexpr uint32_t internal = UINT32_MAX;

    struct box {
        btScalar low[3];
        uint32_t after;  // the place of the first box that is not below this one
        btScalar high[3];
        uint32_t leaf;  // in `leaves_`, or `internal`
    };

    void add(const btDbvtNode& node);

    std::vector<box> boxes_;
    std::vector<collider_state*> leaves_;
};

}  // namespace talvik
