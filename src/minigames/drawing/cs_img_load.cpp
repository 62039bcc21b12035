/*
 * Puts the saved drawing on the easel by reading it back from the user's files, when the component
 * starts and again after f_save has written a new one.
 */
#include "minigames/drawing/cs_img_load.h"

#include "minigames/drawing/cs_crayon.h"
#include "platform/core/log.h"
#include "platform/scene/declare.h"
#include "platform/storage/files.h"
#include "platform/ui/image.h"

namespace talvik {

TALVIK_COMPONENT(cs_img_load) {
    OPERATIONS(f_load, f_delete);
}

void cs_img_load::on_start() {
    f_load();
}

void cs_img_load::f_load() try {
    const auto bytes = user_files::read(cs_crayon::picture_file);
    const auto shown = sibling<ui_image>();
    if (!bytes || !shown) return;
    const image drawing = image::decode(*bytes);
    // The local image does not hide the namespace here, as a name before :: is looked up only
    // among namespaces, types and templates.
    if (drawing.width != drawing::side || drawing.height != drawing::side) return;
    shown->set_picture(drawing);
    shown->uv = cs_crayon::paintable_part();
    shown->tint = color{1, 1, 1, 1};
} catch (const data_error& error) {
    // A damaged file leaves the easel as it was.
    log_info("{}: {}", cs_crayon::picture_file, error.what());
}

void cs_img_load::f_delete() {
    if (user_files::exists(cs_crayon::picture_file)) user_files::remove(cs_crayon::picture_file);
}

}  // namespace talvik
