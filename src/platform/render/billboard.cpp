/*
 * Turns each live billboard's object to the main camera after animation, and separately draws its
 * picture as an overlay for each view that shows its layer. Both paths share one turning rule, so
 * they agree when the view is the main camera's.
 */
#include "platform/render/billboard.h"

#include "platform/render/camera.h"
#include "platform/render/overlay.h"
#include "platform/scene/declare.h"

namespace talvik {
namespace {

constexpr int after_cameras_have_moved = 1000;

quat facing(const billboard& board, quat camera_rotation) {
    return board.upright ? from_euler(0, to_euler(camera_rotation).y, 0) : camera_rotation;
}

void add_billboards(const overlay_view& view, std::vector<overlay_batch>& batches) {
    for_each_live<billboard>([&](const billboard& board) {
        if (!board.picture || !view.shows(board.self().layer())) return;
        const vec3 center = board.self().position();
        const vec2 half = board.size * vec2{board.self().world_scale()} / 2.0f;
        // Taken from the view, not from the object's rotation, so that the picture also turns to a
        // camera other than the main one.
        const quat turn = facing(board, view.rotation);
        batches.push_back(
            {.picture = board.picture, .additive = board.additive, .anchor = center, .on_top = board.on_top});
        batches.back().add_picture(center, turn * world_right * half.x, turn * world_up * half.y, board.tint);
    });
}

const world_overlay billboards{add_billboards};

}  // namespace

TALVIK_COMPONENT(billboard) {
    FIELDS(upright, picture, size, tint, additive, on_top);
    type.order(after_cameras_have_moved);
}

void billboard::on_after_animation() {
    // Without a main camera the object keeps the rotation it has.
    if (const ref<camera> eye = camera::main()) self().set_rotation(facing(*this, eye->self().rotation()));
}

}  // namespace talvik
