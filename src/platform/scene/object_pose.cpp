// Poses. The world pose is worked out only when somebody asks for it.
#include <array>
#include <bit>
#include <cstdint>

#include "platform/core/log.h"
#include "platform/scene/scene_node.h"

namespace talvik {
namespace {

const mat4 identity{1};

vec3 signs(vec3 scale) {
    return {scale.x < 0 ? -1 : 1, scale.y < 0 ? -1 : 1, scale.z < 0 ? -1 : 1};
}

// A rotation as it looks in a mirror along the negative axes; doing it twice undoes it.
quat mirrored(quat rotation, vec3 mirror) {
    return {rotation.w, rotation.x * mirror.y * mirror.z, rotation.y * mirror.x * mirror.z,
            rotation.z * mirror.x * mirror.y};
}

bool usable(quat rotation) {
    return is_finite(rotation) && dot(rotation, rotation) > 1e-12f;
}

void refuse(object target) {
    log_warning("{}: refused a pose that is not finite", target.path());
}

quat to_parent_space(scene_node* parent, quat world_rotation) {
    if (!parent) return world_rotation;
    parent->refresh_rotation();
    return mirrored(glm::conjugate(parent->world_rotation) * world_rotation, parent->mirror);
}

static_assert(offsetof(scene_node, layer) + sizeof(int) <= 64 &&
                  offsetof(scene_node, turned_at) + sizeof(uint64_t) <= offsetof(scene_node, world) &&
                  offsetof(scene_node, world) == 128 && offsetof(scene_node, watchers) + sizeof(void*) <= 256,
              "the lines that a pose reads and writes, and that a move walks down");

// Moves on with every change of a local pose that was up to date.
uint64_t pose_clock = 1;
// Moves on with every change at all, also of one that was out of date already.
uint64_t changes = 1;

// Post-order, as each clean watcher would have been reached by marking every descendant: only clean nodes are
// told, and below a stale one every node is stale already. `seen` is the last change on the way down to `node`.
void tell_moved(scene_node& node, uint64_t seen) {
    node.watched_children.for_each([seen](scene_node* child) {
        scene_node& below = *child;
        const uint64_t on_way = std::max(seen, below.changed_at);
        if (on_way <= below.valid_at) tell_moved(below, on_way);
    });
    if (!node.has_watchers) return;
    for (component* watcher : node.watchers) watcher->on_moved();
}

// Whether writing `value` over `part` would change nothing that anyone could tell. Every write moves the clock, after
// which each node asked for its pose climbs to the root again: a marker that turns to the lens wrote its unchanged
// scale too, some forty times a frame in a street. A node with a collider or a body below hears of each move, which
// may wake what rests round it, so those are always told. To the bit, as a zero's sign may show in the matrix.
template <class Part>
bool unchanged(const scene_node& node, const Part& part, const Part& value) {
    if (node.watched_below) return false;
    for (typename Part::length_type at = 0; at < Part::length(); ++at)
        if (std::bit_cast<uint32_t>(part[at]) != std::bit_cast<uint32_t>(value[at])) return false;
    return true;
}

}  // namespace

uint64_t scene_node::latest_change() {
    if (seen_at == pose_clock) return seen_change;
    seen_change = parent ? std::max(parent->latest_change(), changed_at) : changed_at;
    seen_at = pose_clock;
    return seen_change;
}

void scene_node::refresh() {
    if (!stale()) return;
    world = compose(local_position, local_rotation, local_scale);
    world_rotation = local_rotation;
    mirror = signs(local_scale);
    if (parent) {
        parent->refresh();
        world = parent->world * world;
        world_rotation = parent->world_rotation * mirrored(local_rotation, parent->mirror);
        mirror *= parent->mirror;
    }
    valid_at = turned_at = pose_clock;
}

// As `refresh` works them out, to the bit. The matrix stays out of date, and so does `valid_at`, on which the notices
// of moves depend: they go only to a pose whose matrix was read since.
void scene_node::refresh_rotation() {
    if (changed_at <= turned_at && latest_change() <= turned_at) return;
    world_rotation = local_rotation;
    mirror = signs(local_scale);
    if (parent) {
        parent->refresh_rotation();
        world_rotation = parent->world_rotation * mirrored(local_rotation, parent->mirror);
        mirror *= parent->mirror;
    }
    turned_at = pose_clock;
}

void scene_node::invalidate() {
    ++changes;
    // Stale already, without a look up the tree. The turn is never older than the matrix, and may have been read
    // alone since the matrix went out of date: then the clock must move for it, though the matrix's watchers have
    // been told.
    if (changed_at > turned_at) return;
    // Stale too if anything above changed since. A rig poses parents first, so a bone's parent mostly says so at
    // once, where asking for the latest change would climb to the root for every bone: each write moves the clock.
    uint64_t above = 0;
    bool told = changed_at > valid_at;
    for (const scene_node* at = parent; at; at = at->parent) {
        if (at->changed_at > turned_at) return;
        told |= at->changed_at > valid_at;
        above = std::max(above, at->changed_at);
    }
    invalidate_from(above, told);
}

void scene_node::invalidate_from(uint64_t above, bool was_stale) {
    ++changes;
    const uint64_t before = changed_at;
    changed_at = ++pose_clock;
    if (!was_stale && watched_below) tell_moved(*this, std::max(above, before));
}

void scene_node::note_watched() {
    for (scene_node* at = this; at && !at->watched_below; at = at->parent) {
        at->watched_below = true;
        if (at->parent) at->parent->list_watched_children();
    }
}

void scene_node::list_watched_children() {
    watched_children.clear();
    for (const object child : children) {
        if (child.node_of_child()->watched_below) watched_children.push_back(child.node_of_child());
    }
}

vec3 object::local_position() const {
    return node() ? node_->local_position : vec3{};
}

quat object::local_rotation() const {
    return node() ? node_->local_rotation : quat{};
}

vec3 object::local_scale() const {
    return node() ? node_->local_scale : vec3{1};
}

void object::set_local_position(vec3 position) const {
    if (!node()) return;
    if (!is_finite(position)) return refuse(*this);
    if (unchanged(*node_, node_->local_position, position)) return;
    node_->local_position = position;
    node_->invalidate();
}

void object::set_local_rotation(quat rotation) const {
    if (!node()) return;
    if (!usable(rotation)) return refuse(*this);
    const quat normal = glm::normalize(rotation);
    if (unchanged(*node_, node_->local_rotation, normal)) return;
    node_->local_rotation = normal;
    node_->invalidate();
}

void object::set_local_scale(vec3 scale) const {
    if (!node()) return;
    if (!is_finite(scale)) return refuse(*this);
    if (unchanged(*node_, node_->local_scale, scale)) return;
    node_->local_scale = scale;
    node_->enlarged = any(greaterThan(glm::abs(scale), vec3{1}));
    node_->invalidate();
}

void object::set_local_pose(vec3 position, quat rotation) const {
    set_local_position(position);
    set_local_rotation(rotation);
}

void object::pose_parts(scene_node* target, const vec3* position, const quat* rotation, const vec3* scale) {
    if (!target) return;
    bool changed = false;
    const auto write = [&](auto& part, auto value, bool sound) {
        if (!sound) return refuse(object{target});
        if (value == part) return;
        part = value;
        changed = true;
    };
    if (position) write(target->local_position, *position, is_finite(*position));
    if (rotation)
        write(target->local_rotation, usable(*rotation) ? glm::normalize(*rotation) : quat{}, usable(*rotation));
    if (scale) {
        write(target->local_scale, *scale, is_finite(*scale));
        target->enlarged = any(greaterThan(glm::abs(target->local_scale), vec3{1}));
    }
    if (changed) target->invalidate();
}

const mat4& object::world_matrix() const {
    if (!node()) return identity;
    node_->refresh();
    return node_->world;
}

quat object::rotation() const {
    if (!node()) return {};
    node_->refresh_rotation();
    return node_->world_rotation;
}

// Each step up puts the point through a parent's pose: its distance from the parent's origin is at most the local
// position's length and the largest part of the scale times the distance below. A scale that enlarges nothing counts
// as 1, so that the way up reads only each node's first line. A world pose that is up to date, as the nearest that was
// worked out after every change on the way down to it, puts the point through all the rest at once: told from the root
// down by the same first lines, where asking each node whether it is stale would read its second line too, a cold line
// apiece for every waiting marker in every search.
object::pose_bound object::bound_from_known_pose() const {
    if (!node()) return {};
    const auto largest = [](const scene_node& node) {
        if (!node.enlarged) return 1.0f;
        const vec3 scale = node.local_scale;
        return std::max({std::abs(scale.x), std::abs(scale.y), std::abs(scale.z)});
    };
    constexpr size_t deepest = 128;
    std::array<const scene_node*, deepest> chain;
    size_t depth = 0;
    for (const scene_node* at = node_; at; at = at->parent) {
        if (depth == deepest) return {.centre = vec3{NAN}};  // no bound: it is taken in
        chain[depth++] = at;
    }
    size_t known = depth;  // none
    uint64_t latest = 0;   // the last change from the root down
    for (size_t at = depth; at-- > 0;) {
        latest = std::max(latest, chain[at]->changed_at);
        if (latest <= chain[at]->valid_at) known = at;
    }
    pose_bound bound;
    for (size_t at = 0; at < depth; ++at) bound.scale *= largest(*chain[at]);
    if (known == 0) {
        bound.centre = vec3{chain[0]->world[3]};
        return bound;
    }
    // The origin lies within `reach` of `centre` in the space of the parent of the last one passed.
    bound.centre = chain[0]->local_position;
    for (size_t at = 1; at < known; ++at) {
        bound.reach = largest(*chain[at]) * (length(bound.centre) + bound.reach);
        bound.centre = chain[at]->local_position;
    }
    if (known == depth) return bound;
    float above = 1;  // the scales from the known pose up
    for (size_t at = known; at < depth; ++at) above *= largest(*chain[at]);
    bound.centre = vec3{chain[known]->world * vec4{bound.centre, 1}};
    bound.reach *= above;
    return bound;
}

uint64_t object::pose_changes() {
    return changes;
}

vec3 object::world_scale() const {
    if (!node()) return vec3{1};
    const mat3 axes{world_matrix()};
    return vec3{length(axes[0]), length(axes[1]), length(axes[2])} * node_->mirror;
}

void object::set_position(vec3 position) const {
    set_local_position(parent().to_local(position));
}

void object::set_rotation(quat rotation) const {
    if (node()) set_local_rotation(to_parent_space(node_->parent, rotation));
}

void object::set_pose(vec3 position, quat rotation) const {
    set_position(position);
    set_rotation(rotation);
}

vec3 object::to_world(vec3 local_point) const {
    return vec3{world_matrix() * vec4{local_point, 1}};
}

vec3 object::to_local(vec3 world_point) const {
    if (!node()) return world_point;
    const mat3 axes{world_matrix()};
    return glm::determinant(axes) == 0 ? vec3{} : inverse(axes) * (world_point - position());
}

}  // namespace talvik
