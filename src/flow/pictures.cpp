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
    second->self().set_pose(rig->self().position(), rig->self().rotation());
    second->field_of_view = rig->sibling<camera>()->field_of_view;
    return second;
}

}  // namespace talvik
