#include "platform/render/lights.h"

#include "platform/physics/queries.h"
#include "platform/render/overlay.h"
#include "platform/scene/declare.h"

namespace talvik {
namespace {

constexpr float blob_draw_distance = 40;  // m
constexpr float blob_lift = 0.012f;       // m above the ground, so that the two never flicker
constexpr float probe_height = 0.25f;     // m above the object from which the ground is sought
constexpr color blob_color = color::from_bytes(40, 34, 72);

void add_blob(const blob_shadow& blob, overlay_batch& batch) {
    const vec3 from = blob.self().position() + world_up * probe_height;
    const auto ground = raycast(from, -world_up, blob.reach + probe_height, {.triggers = false, .bodies = false});
    if (!ground) return;
    const float nearness = 1 - clamp01((ground->distance - probe_height) / blob.reach);
    const quat slope = from_to_rotation(world_up, ground->normal);
    batch.add_picture(ground->point + ground->normal * blob_lift, slope * world_right * blob.radius,
                      slope * world_forward * blob.radius, blob_color.with_alpha(blob.opacity * nearness));
}

void add_blobs(const overlay_view& view, std::vector<overlay_batch>& batches) {
    // Anchored far off, as blobs lie beneath everything else that is see-through.
    overlay_batch batch{.picture = soft_dot(), .anchor = view.position - world_up * blob_draw_distance};
    for_each_live<blob_shadow>([&](const blob_shadow& blob) {
        const bool near = distance(blob.self().position(), view.position) < blob_draw_distance;
        if (near && view.shows(blob.self().layer())) add_blob(blob, batch);
    });
    batches.push_back(std::move(batch));
}

const world_overlay blobs{add_blobs};

}  // namespace

TALVIK_COMPONENT(directional_light) {
    FIELDS(tint, intensity, shadows, shade);
}

TALVIK_COMPONENT(point_light) {
    FIELDS(tint, intensity, range, night_only);
}

TALVIK_COMPONENT(blob_shadow) {
    FIELDS(radius, opacity, reach);
}

}  // namespace talvik
