// Shapes. A collider belongs to the nearest `rigid_body` on or above its object; without one it is static. Sizes are
// in the object's own space and follow its scale.
#pragma once

#include <memory>
#include <optional>

#include "platform/physics/rigid_body.h"
#include "platform/scene/component.h"
#include "platform/storage/model.h"

namespace talvik {

struct collider_state;
struct solid_shape;

class collider : public component {
public:
    collider();
    ~collider() override;

    // A trigger stops nothing, and tells `physics_listener`s what overlaps it.
    bool is_trigger() const { return is_trigger_; }
    void set_trigger(bool is_trigger) { change(is_trigger_, is_trigger); }

    ref<rigid_body> body() const { return self().get_in_parents<rigid_body>(); }
    virtual bounds local_bounds() const = 0;
    bounds world_bounds() const { return local_bounds().transformed(self().world_matrix()); }
    // How far along the ray this collider alone is met. It must be live.
    std::optional<float> distance_along(const ray& path, float reach) const;

    // Set these before the object is activated. Two surfaces' frictions multiply, and the livelier bounce counts.
    float friction = 0.75f;
    float bounce = 0;         // share of the speed kept, 0..1
    bool query_only = false;  // met by queries alone, such as what keeps the camera out of a head

    // For the physics' own code.
    collider_state& state() const { return *state_; }
    virtual solid_shape build_shape(vec3 scale) const = 0;

protected:
    template <class Value>
    void change(Value& field, const Value& value) {
        if (std::exchange(field, value) != value) reshape();
    }

private:
    void reshape();
    void on_enable() override;
    void on_disable() override;
    void on_moved() override;
    void on_rearranged() override;

    bool is_trigger_ = false;
    std::unique_ptr<collider_state> state_;
};

// A collider that is described by a few numbers round a centre.
class primitive_collider : public collider {
public:
    vec3 center() const { return center_; }
    void set_center(vec3 center) { change(center_, center); }

protected:
    bounds around_center(vec3 half_size) const { return {center_ - half_size, center_ + half_size}; }

private:
    vec3 center_;
};

class box_collider : public primitive_collider {
public:
    vec3 size() const { return size_; }
    void set_size(vec3 size) { change(size_, size); }

    bounds local_bounds() const override { return around_center(size_ / 2.0f); }
    solid_shape build_shape(vec3 scale) const override;

private:
    vec3 size_{1};
};

class sphere_collider : public primitive_collider {
public:
    float radius() const { return radius_; }
    void set_radius(float radius) { change(radius_, radius); }

    bounds local_bounds() const override { return around_center(vec3{radius_}); }
    solid_shape build_shape(vec3 scale) const override;

private:
    float radius_ = 0.5f;
};

enum class capsule_axis { x, y, z };
TALVIK_ENUM(capsule_axis, x, y, z);

class capsule_collider : public primitive_collider {
public:
    float radius() const { return radius_; }
    void set_radius(float radius) { change(radius_, radius); }
    float height() const { return height_; }  // from tip to tip
    void set_height(float height) { change(height_, height); }
    capsule_axis axis() const { return axis_; }
    void set_axis(capsule_axis axis) { change(axis_, axis); }

    bounds local_bounds() const override;
    solid_shape build_shape(vec3 scale) const override;

private:
    float radius_ = 0.5f;
    float height_ = 2;
    capsule_axis axis_ = capsule_axis::y;
};

// A surface of triangles, or their convex hull. As a trigger or on a rigid body it is always the hull.
class mesh_collider : public collider {
public:
    const std::string& mesh_name() const { return mesh_name_; }
    void set_mesh_name(const std::string& name);
    void set_mesh(const asset<mesh_data>& mesh) { change(mesh_, mesh); }
    bool convex() const { return convex_; }
    void set_convex(bool convex) { change(convex_, convex); }

    bounds local_bounds() const override { return mesh_ ? mesh_->box : bounds{{}, {}}; }
    solid_shape build_shape(vec3 scale) const override;

private:
    std::string mesh_name_;
    asset<mesh_data> mesh_;
    bool convex_ = false;
};

}  // namespace talvik
