#include "platform/physics/detail/packed_tree.h"

#include <stdexcept>

namespace talvik {

void packed_tree::pack(const btDbvt& tree) {
    boxes_.clear();
    leaves_.clear();
    if (tree.m_root) add(*tree.m_root);
}

// Depth first, as deep as the tree: a tree of Bullet's keeps itself near balanced, a few tens of levels deep.
void packed_tree::add(const btDbvtNode& node) {
    if (boxes_.size() >= internal) throw std::length_error("too many colliders to pack their boxes");
    const size_t at = boxes_.size();
    const btVector3 &low = node.volume.Mins(), &high = node.volume.Maxs();
    boxes_.push_back({{low.x(), low.y(), low.z()}, 0, {high.x(), high.y(), high.z()}, internal});
    if (node.isinternal()) {
        add(*node.childs[1]);
        add(*node.childs[0]);
    } else {
        boxes_[at].leaf = static_cast<uint32_t>(leaves_.size());
        leaves_.push_back(static_cast<collider_state*>(node.data));
    }
    boxes_[at].after = static_cast<uint32_t>(boxes_.size());
}

}  // namespace talvik
