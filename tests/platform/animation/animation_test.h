#pragma once

#include <fstream>

#include "platform/storage/assets.h"
#include "support/scene_test.h"

namespace talvik {

// A scene test whose assets are the given texts, by name.
class animation_test : public scene_test {
protected:
    explicit animation_test(const std::map<std::string, std::string>& files) {
        for (const auto& [name, text] : files) std::ofstream{assets_.path() / (name + ".json")} << text;
        set_asset_folder(assets_.path());
    }

private:
    temporary_folder assets_;
};

}  // namespace talvik
