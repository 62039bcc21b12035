/*
 * Adds the command `shot`, which captures the screen and writes it as a PNG to the path in its
 * argument.
 */
#include "platform/core/log.h"
#include "platform/render/renderer.h"
#include "platform/storage/files.h"
#include "play/script.h"

namespace talvik::play {
namespace {

void save_screen(arguments& line) {
    const std::string file = line.word();
    if (!write_file(file, capture_screen().to_png())) throw data_error(fmt::format("cannot write {}", file));
}

const command shooting{"shot", save_screen};

}  // namespace
}  // namespace talvik::play
