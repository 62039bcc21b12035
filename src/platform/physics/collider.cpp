/*
 * Turns colliders' sizes and their objects' scale into Bullet shapes, and tells the physics when
 * one has to be built again. Setters, enabling and rearranging all go through `reshape`, which
 * marks the state outdated and notes the change; a mere move only notes it. Each `build_shape`
 * gives the shape, its scaled offset from the object's origin and an inner radius, by which fast
 * bodies are swept against walls.
 */
#include "platform/physics/collider.h"

#include "platform/physics/detail/world.h"
#include "platform/scene/declare.h"

namespace talvik {
namespace {

constexpr float thinnest = 0.001f;    // m; a shape of no size has no inside
constexpr float edge_radius = 0.02f;  // m by which boxes are rounded, which spares the costly test for deep overlaps

// Takes sizes of mirrored objects too: a scale of -2 counts as 2, and a side of 0 becomes 0.001.
vec3 at_least_thin(vec3 size) {
    return glm::max(glm::abs(size), vec3{thinnest});
}

float smallest(vec3 v) {
    return std::min({v.x, v.y, v.z});
}

// A mesh's triangles with their search tree, shared by all the colliders that use it.
struct triangle_tree {
    // Bullet keeps pointers into the mesh's index and position arrays and copies neither, so the
    // tree holds on to the asset.
    explicit triangle_tree(asset<mesh_data> source) : mesh(std::move(source)) {
        for (const mesh_part& part : mesh->parts) {
            btIndexedMesh indexed;
            indexed.m_numTriangles = static_cast<int>(part.indices.size() / 3);
            indexed.m_triangleIndexBase = reinterpret_cast<const unsigned char*>(part.indices.data());
            indexed.m_triangleIndexStride = 3 * sizeof(uint32_t);
            indexed.m_numVertices = static_cast<int>(part.positions.size());
            indexed.m_vertexBase = reinterpret_cast<const unsigned char*>(part.positions.data());
            indexed.m_vertexStride = sizeof(vec3);
            triangles.addIndexedMesh(indexed);
        }
        shape = std::make_unique<btBvhTriangleMeshShape>(&triangles, true);
    }

    // The order matters: members go in reverse, so the shape goes before the triangles it reads,
    // and those before the mesh.
    asset<mesh_data> mesh;
    btTriangleIndexVertexArray triangles;
    std::unique_ptr<btBvhTriangleMeshShape> shape;
};

solid_shape surface_of(const asset<mesh_data>& mesh, vec3 scale) {
    // Weak, so that a tree goes with the last shape that uses it; a later request finds the entry
    // expired and builds the tree anew.
    static std::map<const mesh_data*, std::weak_ptr<triangle_tree>> known;
    auto tree = known[mesh.get()].lock();
    if (!tree) known[mesh.get()] = tree = std::make_shared<triangle_tree>(mesh);
    auto* scaled = new btScaledBvhTriangleMeshShape{tree->shape.get(), to_bullet(scale)};
    // The scaled shape does not own the tree's shape that it points to, so its deleter keeps the
    // tree alive.
    return {std::shared_ptr<btCollisionShape>{scaled, [tree](btCollisionShape* shape) { delete shape; }}};
}

solid_shape hull_of(const mesh_data& mesh, vec3 scale) {
    const vec3 middle = mesh.box.center();
    auto hull = std::make_shared<btConvexHullShape>();
    for (const mesh_part& part : mesh.parts) {
        // Points are taken relative to the box's middle, which is given back as the offset.
        // `false` puts off the bounds, which are worked out once below, after the margin that they
        // include is set.
        for (const vec3 point : part.positions) hull->addPoint(to_bullet((point - middle) * scale), false);
    }
    hull->optimizeConvexHull();
    hull->setMargin(thinnest);
    hull->recalcLocalAabb();
    hull->initializePolyhedralFeatures();
    // A third of the thinnest side, not half as for a box, since a hull may leave much of its
    // bounding box empty.
    return {hull, middle * scale, smallest(at_least_thin(mesh.box.size() * scale)) / 3};
}

template <class Collider>
void declare_collider(declarer<Collider>& type) {
    using self = Collider;
    FIELDS(friction, bounce, query_only);
    type.property("is_trigger", &collider::is_trigger, &collider::set_trigger);
    if constexpr (std::is_base_of_v<primitive_collider, self>)
        type.property("center", &self::center, &self::set_center);
}

}  // namespace

TALVIK_COMPONENT(box_collider) {
    declare_collider(type);
    type.property("size", &self::size, &self::set_size);
}

TALVIK_COMPONENT(sphere_collider) {
    declare_collider(type);
    type.property("radius", &self::radius, &self::set_radius);
}

TALVIK_COMPONENT(capsule_collider) {
    declare_collider(type);
    type.property("radius", &self::radius, &self::set_radius);
    type.property("height", &self::height, &self::set_height);
    type.property("axis", &self::axis, &self::set_axis);
}

TALVIK_COMPONENT(mesh_collider) {
    declare_collider(type);
    type.property("mesh", &self::mesh_name, &self::set_mesh_name);
    type.property("convex", &self::convex, &self::set_convex);
}

collider::collider() : state_(std::make_unique<collider_state>(*this)) {}

collider::~collider() = default;

std::optional<float> collider::distance_along(const ray& path, float reach) const {
    // Changes noted since the last step are taken in first, or the ray would be cast at an old
    // shape or place.
    physics().take_in_changes();
    const auto hit = state_->leaf ? cast_ray_at(state_->placed, path, reach) : std::nullopt;
    return hit ? std::optional{hit->distance} : std::nullopt;
}

void collider::reshape() {
    state_->outdated = true;
    state_->note_change();
}

void collider::on_enable() {
    watch_object();
    state_->serial = physics().next_serial++;
    reshape();
}

void collider::on_disable() {
    // Taken off the list of changes, which holds bare pointers; `noted` spares the search when it
    // is not on it.
    if (std::exchange(state_->noted, false)) std::erase(physics().changed, state_.get());
    state_->leave();
}

void collider::on_moved() {
    state_->note_change();
}

// Under another parent it may gain or lose a body, on which a mesh's choice between hull and
// surface depends.
void collider::on_rearranged() {
    reshape();
}

solid_shape box_collider::build_shape(vec3 scale) const {
    const vec3 half_size = at_least_thin(size_ * scale / 2.0f);
    auto box = std::make_shared<btBoxShape>(to_bullet(half_size));
    // Thin boxes get less rounding: a half side of 0.5 gives 0.02, one of 0.05 gives 0.005.
    box->setMargin(std::min(edge_radius, smallest(half_size) / 10));
    return {box, center() * scale, smallest(half_size)};
}

solid_shape sphere_collider::build_shape(vec3 scale) const {
    const vec3 radii = at_least_thin(radius_ * scale);
    // Bullet's sphere cannot be stretched, so the largest scale counts: radius 0.5 at scale (1, 2,
    // 3) gives 1.5.
    const float radius = std::max({radii.x, radii.y, radii.z});
    return {std::make_shared<btSphereShape>(radius), center() * scale, radius};
}

bounds capsule_collider::local_bounds() const {
    vec3 half_size{radius_};
    half_size[static_cast<int>(axis_)] = std::max(radius_, height_ / 2);
    return around_center(half_size);
}

solid_shape capsule_collider::build_shape(vec3 scale) const {
    const int along = static_cast<int>(axis_);
    const vec3 radii = at_least_thin(radius_ * scale);
    const float radius = std::max(radii[(along + 1) % 3], radii[(along + 2) % 3]);
    // Bullet wants the length between the caps' centres, not from tip to tip: height 2 and radius
    // 0.5 leave 1. A height under twice the radius leaves 0, which makes a sphere.
    const float shaft = std::max(0.0f, std::abs(height_ * scale[along]) - 2 * radius);
    solid_shape result{nullptr, center() * scale, radius};
    switch (axis_) {
        case capsule_axis::x: result.shape = std::make_shared<btCapsuleShapeX>(radius, shaft); break;
        case capsule_axis::y: result.shape = std::make_shared<btCapsuleShape>(radius, shaft); break;
        case capsule_axis::z: result.shape = std::make_shared<btCapsuleShapeZ>(radius, shaft); break;
    }
    return result;
}

void mesh_collider::set_mesh_name(const std::string& name) {
    mesh_name_ = name;
    set_mesh(load_mesh(name));
}

solid_shape mesh_collider::build_shape(vec3 scale) const {
    if (!mesh_ || mesh_->box.empty() || scale.x * scale.y * scale.z == 0) return {};
    // Bullet's triangle surface is for static things only, so whatever moves, and a trigger, gets
    // the hull.
    return convex_ || is_trigger() || body() ? hull_of(*mesh_, scale) : surface_of(mesh_, scale);
}

}  // namespace talvik
