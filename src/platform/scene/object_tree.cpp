// Parents, children and the searches among them.
#include "platform/core/log.h"
#include "platform/scene/scene_node.h"

namespace talvik {
namespace {

void announce_rearranged(const scene_node& node) {
    for (component* watcher : node.watchers) watcher->on_rearranged();
    for (const object child : node.children) announce_rearranged(*child.node());
}

// The local scale that gives `target` the world size that it had with the matrix `before`.
vec3 scale_to_match(object target, const mat4& before) {
    // The world axes that the object would have with a local scale of 1; the length of each is the
    // world size that one unit of local scale gives.
    const mat3 unscaled = mat3{target.parent().world_matrix()} * glm::mat3_cast(target.local_rotation());
    vec3 scale;
    for (int axis = 0; axis < 3; ++axis) {
        const float unit = length(unscaled[axis]);
        // An old length of 6 over a unit of 2 gives a scale of 3. Where the parent flattens the
        // axis to nothing there is no ratio to take, and the present scale stays.
        const float size = unit > 0 ? length(vec3{before[axis]}) / unit : target.local_scale()[axis];
        // An old axis that points against the new one takes a negative scale, so that a mirrored
        // object stays mirrored.
        scale[axis] = dot(unscaled[axis], vec3{before[axis]}) < 0 ? -size : size;
    }
    return scale;
}

}  // namespace

uint64_t arrangement_changes() {
    return detail::arrangements;
}

std::string object::path() const {
    return parent() ? parent().path() + '/' + name() : name();
}

// Compares from the last name upwards, so "lamp/bulb" fits any bulb right below a lamp, however
// deep the lamp lies.
bool object::matches(std::string_view path) const {
    const size_t slash = path.rfind('/');
    if (!node() || path.substr(slash + 1) != node_->name) return false;
    return slash == std::string_view::npos || parent().matches(path.substr(0, slash));
}

object object::parent() const {
    return object{node() ? node_->parent : nullptr};
}

object object::root() const {
    return parent() ? parent().root() : *this;
}

void object::set_parent(object new_parent, keep kept) const {
    if (!node() || new_parent == parent()) return;
    if (new_parent.is_within(*this)) return log_warning("{} cannot be put below itself", path());
    // A copy, taken while the old parent is still linked: `world_matrix` returns the node's own
    // matrix, which later reads work out anew.
    const mat4 before = world_matrix();
    const quat rotation_before = rotation();

    // Whether it was out of date depends on the way down to it, which the move changes.
    const uint64_t above = node_->parent ? node_->parent->latest_change() : 0;
    const bool was_stale = std::max(above, node_->changed_at) > node_->valid_at;
    if (node_->parent) {
        std::erase(node_->parent->children, *this);
        node_->parent->watched_children.erase(node_);
    }
    node_->parent = new_parent.node();
    if (node_->parent) node_->parent->children.push_back(*this);
    if (node_->parent && node_->watched_below) {
        node_->parent->watched_children.push_back(node_);  // the last child
        node_->parent->note_watched();
    }
    // Told what held under the old parent, as `invalidate` would climb from the new one and might
    // leave the clock still. The clock has to move: until it does, `latest_change` keeps an answer
    // found through the old parent.
    node_->invalidate_from(above, was_stale);
    ++detail::arrangements;

    if (kept == keep::world && !node_->always_keeps_local) {
        // Needs the new links, as it converts into the new parent's space. The rotation goes
        // before the scale, which is measured along the rotated axes.
        set_pose(vec3{before[3]}, rotation_before);
        set_local_scale(scale_to_match(*this, before));
    }
    announce_rearranged(*node_);
    set_active(node_->active_self);
}

void object::always_keep_local() const {
    if (node()) node_->always_keeps_local = true;
}

bool object::is_within(object ancestor) const {
    return node() && (*this == ancestor || parent().is_within(ancestor));
}

std::span<const object> object::children_view() const {
    return node() ? std::span<const object>{node_->children} : std::span<const object>{};
}

std::vector<object> object::children() const {
    return node() ? node_->children : std::vector<object>{};
}

int object::child_count() const {
    return static_cast<int>(children_view().size());
}

object object::child(int index) const {
    return index >= 0 && index < child_count() ? node_->children[index] : object{};
}

object object::child(std::string_view path) const {
    const size_t slash = path.find('/');
    for (const object candidate : children_view()) {
        if (candidate.name() != path.substr(0, slash)) continue;
        if (slash == std::string_view::npos) return candidate;
        // A namesake without the rest of the path does not end the search: for "a/b", a second `a`
        // is tried when the first has no `b`.
        if (const object below = candidate.child(path.substr(slash + 1))) return below;
    }
    return {};
}

// Breadth first, so the shallowest match wins; the object itself is not tested.
object object::find_deep(std::string_view path) const {
    std::vector<object> queue{*this};
    for (size_t next = 0; next < queue.size(); ++next) {
        for (const object candidate : queue[next].children_view()) {
            if (candidate.matches(path)) return candidate;
            queue.push_back(candidate);
        }
    }
    return {};
}

int object::sibling_index() const {
    const auto siblings = parent().children_view();
    return static_cast<int>(std::ranges::find(siblings, *this) - siblings.begin());
}

void object::set_sibling_index(int index) const {
    if (!parent()) return;
    auto& siblings = node_->parent->children;
    const object moved = *this;  // `this` may be one of the siblings
    std::erase(siblings, moved);
    // The index counts places after the removal: of a, b, c, moving a to 1 gives b, a, c, and 99
    // puts it last.
    siblings.insert(siblings.begin() + std::clamp(index, 0, static_cast<int>(siblings.size())), moved);
    ++detail::arrangements;
    // The watched children keep the order of `children`, which the move of an unwatched child
    // cannot change among them.
    if (node_->watched_below) node_->parent->list_watched_children();
}

}  // namespace talvik
