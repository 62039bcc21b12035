// Every file that describes objects names only components, fields, operations, objects and assets that exist.
#include "check/check.h"
#include "platform/scene/loop.h"
#include "platform/scene/spawn.h"
#include "platform/storage/model.h"
#include "platform/storage/xml.h"

namespace talvik::check {
namespace {

// Other json files, such as catalogues/roster.json, describe no objects, so only these folders are
// inspected for them.
constexpr std::string_view object_folders[] = {"templates/", "panels/", "levels/", "items/", "props/"};

void inspect_all(std::string_view prefix, std::string_view ending) {
    for (const std::string& name : list_assets(prefix, ending)) {
        inspect_asset(name);
        // Clears what the inspected asset put in the scene, so the next one starts without it.
        reset_scene();
    }
}

void check_objects() {
    for (const std::string_view folder : object_folders) inspect_all(folder, json_file::ending);
    inspect_all("", model::ending);
}

template <class Kind>
void decode_all() {
    // The decoded value is dropped; a bad file shows only through a warning logged or an exception
    // thrown while decoding.
    for (const std::string& name : list_assets("", Kind::ending)) decode_asset<Kind>(name);
}

void check_syntax() {
    decode_all<json_file>();
    decode_all<catalogue>();
    decode_all<image>();
}

const rule objects{"objects", check_objects};
const rule syntax{"syntax", check_syntax};

}  // namespace
}  // namespace talvik::check
