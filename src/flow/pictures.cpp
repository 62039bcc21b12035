#include "flow/pictures.h"

#include "avatar/cs_camera.h"
#include "platform/core/log.h"
#include "platform/storage/files.h"
#include "state/cs_main.h"

namespace talvik {

std::string preview_file(int slot) {
    return fmt::format("kv9m_preview{}.png", slot);
}

image read_picture(std::string_view file) try {
    const auto bytes = user_files::read(file, image::largest_file);
    return bytes ? image::decode(*bytes) : image{};
} catch (const data_error&) {
    return {};
}

bool write_picture(std::string_view file, const image& picture) {
    return !picture.empty() && user_files::write(file, picture.to_png());
}

ref<camera> picture_camera() {
    const auto rig = cs_main::camera_rig();
    const auto second = rig ? rig->camera_phone.get<camera>() : nullptr;
    if (!second) return {};
    const auto first = rig->sibling<camera>();
    second->self().set_pose(rig->self().position(), rig->self().rotation());
    second->field_of_view = first->field_of_view;
    // Whom the view follows is never veiled as in the way, nor what is cut at the lens: a selfie taken without them
    // showed her own face faded.
    second->subject_distance = first->subject_distance;
    second->subject_bearing = first->subject_bearing;
    second->near_plane = first->near_plane;
    return second;
}

}  // namespace talvik
