#pragma once

#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/math.h"
#include "platform/scene/handle.h"

namespace talvik {

class component;
struct scene_node;

// What stays as it is when an object changes parent.
enum class keep { world, local };

// A handle to a thing in the scene: a name, a pose, children and components. Copy it freely. Once the object is
// destroyed the handle reads as empty, and an empty handle ignores every change and answers with defaults.
class object {
public:
    object() = default;
    object(std::nullptr_t) {}
    // An empty, active object, at its parent's origin.
    static object create(std::string_view name, object parent = nullptr);

    explicit operator bool() const { return node() != nullptr; }
    bool operator==(const object& other) const { return node() == other.node(); }

    // Identity
    const std::string& name() const;
    void set_name(std::string_view name) const;
    const std::string& tag() const;
    void set_tag(std::string_view tag) const;
    int layer() const;  // 0..31
    void set_layer(int layer) const;
    void set_layer_deep(int layer) const;
    std::string path() const;
    // Whether `path` is this object's name or the end of its path.
    bool matches(std::string_view path) const;
    // Rises with the order of creation and is never used again: a key for stable ordering.
    uint64_t serial() const;

    // Life
    bool active_self() const;
    bool active() const;  // it and all its ancestors
    void set_active(bool active) const;
    // At the frame's end, with its children and their routines.
    void destroy() const;
    void destroy_after(float delay) const;
    bool doomed() const;  // `destroy` was called on it or an ancestor
    // For a root object.
    void keep_across_levels() const;

    // Tree. These searches see inactive objects too.
    object parent() const;
    object root() const;
    // An interface object always keeps its local layout.
    void set_parent(object parent, keep kept = keep::world) const;
    void always_keep_local() const;
    bool is_within(object ancestor) const;  // or is it
    int child_count() const;
    object child(int index) const;
    // By name or by a path such as "body/metarig".
    object child(std::string_view path) const;
    // The nearest descendant, breadth first, with that name or end of a path.
    object find_deep(std::string_view path) const;
    // A copy, so the tree may change while you go through it.
    std::vector<object> children() const;
    // No copy: valid until the tree changes.
    std::span<const object> children_view() const;
    int sibling_index() const;
    void set_sibling_index(int index) const;  // clamped

    // Pose. A value that is not finite is refused with a warning.
    vec3 local_position() const;
    quat local_rotation() const;
    vec3 local_euler() const { return to_euler(local_rotation()); }
    vec3 local_scale() const;
    void set_local_position(vec3 position) const;
    void set_local_rotation(quat rotation) const;
    void set_local_euler(vec3 angles) const { set_local_rotation(from_euler(angles)); }
    void set_local_scale(vec3 scale) const;
    void set_local_pose(vec3 position, quat rotation) const;
    // For posing many bones at once: writes the parts flagged, and marks the object moved only if one of them changed,
    // so that a bone whose pose stands still costs its children nothing.
    void pose_parts(const vec3* position, const quat* rotation, const vec3* scale) const {
        pose_parts(node(), position, rotation, scale);
    }
    // The same for a live object's node, or null, which a rig keeps.
    static void pose_parts(scene_node* node, const vec3* position, const quat* rotation, const vec3* scale);

    vec3 position() const { return vec3{world_matrix()[3]}; }
    quat rotation() const;
    vec3 euler() const { return to_euler(rotation()); }
    vec3 world_scale() const;
    const mat4& world_matrix() const;
    void set_position(vec3 position) const;
    void set_rotation(quat rotation) const;
    void set_euler(vec3 angles) const { set_rotation(from_euler(angles)); }
    void set_pose(vec3 position, quat rotation) const;
    // Where its origin can be, without working out a world pose: within `reach` of `centre`, whatever the poses of
    // those between it and the nearest of it and its ancestors whose world pose is up to date (the root's parent, the
    // world, if none is), with no part of its world scale larger than `scale`. A walker's marker is so bounded round
    // her, not round the far creator whom all the walkers hang from.
    struct pose_bound {
        vec3 centre;
        float reach = 0;
        float scale = 1;
    };
    pose_bound bound_from_known_pose() const;
    // Rises with every change of a local pose or of a parent anywhere: while it stands, so does every world pose.
    static uint64_t pose_changes();

    vec3 forward() const { return rotation() * world_forward; }
    vec3 right() const { return rotation() * world_right; }
    vec3 up() const { return rotation() * world_up; }
    vec3 to_world(vec3 local_point) const;
    vec3 to_local(vec3 world_point) const;
    void move(vec3 world_offset) const { set_position(position() + world_offset); }
    // About its own axes.
    void turn(vec3 angles) const { set_local_rotation(local_rotation() * from_euler(angles)); }
    void look_at(vec3 point, vec3 up = world_up) const { set_rotation(look_rotation(point - position(), up)); }

    // Components. `T` may be a base class or an interface. All of these see inactive objects too.
    template <class T>
    ref<T> get() const;
    template <class T>
    ref<T> get_in_parents() const;  // itself first
    template <class T>
    ref<T> get_in_children() const;  // itself first, then depth first
    template <class T>
    std::vector<ref<T>> get_all() const;
    template <class T>
    std::vector<ref<T>> get_all_in_children() const;
    // `prepare` sets its fields before its first callback.
    template <class T, class Prepare = void (*)(T&)>
    ref<T> add(Prepare prepare = [](T&) {}) const;
    // Valid until a component is added or removed.
    std::span<component* const> components() const;

    // For the scene's own code.
    explicit object(scene_node* node);
    scene_node* node() const { return detail::is_alive(slot_) ? node_ : nullptr; }
    // Without the check: for a child of a live node, which is always live itself.
    scene_node* node_of_child() const { return node_; }

private:
    scene_node* node_ = nullptr;
    detail::slot slot_;
};

// These see active objects only, give the oldest first, and cost the same however large the scene is.
// `path` is a name or the end of a path.
object find_object(std::string_view path);
object find_tagged(std::string_view tag);
std::vector<object> find_all_named(std::string_view name);
std::vector<object> find_all_tagged(std::string_view tag);

// Active or not, oldest first.
std::vector<object> root_objects();
// Active or not: the first that matches `path` in a search that takes the roots oldest first, each before what is
// below it, and goes down breadth first, as `object::find_deep` does below each. It costs the same however large the
// scene is.
object find_first_reached(std::string_view path);

}  // namespace talvik
