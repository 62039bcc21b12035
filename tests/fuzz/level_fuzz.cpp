// A level or a panel: objects described in JSON, built on the templates beside them.
#include <cstdint>
#include <cstdlib>

#include "platform/scene/declare.h"
#include "platform/scene/loop.h"
#include "platform/scene/spawn.h"
#include "platform/storage/assets.h"
#include "platform/storage/files.h"
#include "platform/storage/temporary_folder.h"

namespace talvik {
namespace {

// Fields of every kind that content sets: numbers, lists, references to objects and assets, and calls.
struct fuzz_lamp : component {
    void f_dim(float by) { power -= by; }

    float power = 1;
    std::vector<int> steps;
    object bulb;
    asset_name spark;
    binding on_pull;
};

TALVIK_COMPONENT(fuzz_lamp) {
    FIELDS(power, steps, bulb, spark, on_pull);
    OPERATIONS(f_dim);
}

// Templates for the input to build on, one of them built on another.
void write_templates(const std::filesystem::path& folder) {
    const std::pair<const char*, const char*> templates[] = {
        {"lamp.json", R"({"fuzz_lamp": {"power": 5, "bulb": "bulb"},
                          "children": [{"name": "shade", "children": [{"name": "bulb"}]}]})"},
        {"tall_lamp.json", R"({"template": "lamp", "scale": [1, 2, 1], "overrides": {"shade": {"active": false}}})"},
    };
    for (const auto& [name, text] : templates) {
        if (!write_file(folder / name, text)) std::abort();
    }
}

}  // namespace
}  // namespace talvik

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace talvik;
    static const temporary_folder assets;
    static const bool ready = (write_templates(assets.path()), set_asset_folder(assets.path()), true);
    static_cast<void>(ready);
    json level;
    try {
        level = json::parse({reinterpret_cast<const char*>(data), size});
    } catch (const data_error&) {
        return 0;
    }
    const json* objects = level.is_record() ? level.find("objects") : nullptr;
    if (!objects || !objects->is_list()) return 0;
    for (const json& description : objects->items()) {
        const object made = spawn_described(description);
        if (const auto lamp = made.get<fuzz_lamp>(); lamp && lamp->on_pull) lamp->on_pull();
    }
    run_frame();
    reset_scene();
    forget_warnings();
    return 0;
}
