// A catalogue as the game ships it: items, names and texts in XML.
#include <cstdint>
#include <cstdlib>

#include "platform/core/codec.h"
#include "platform/core/text.h"
#include "platform/storage/xml.h"

namespace talvik {
namespace {

std::string uids(const catalogue& read) {
    std::string listed;
    for (const xml_element* entry : read.entries()) listed += std::string{(*entry)["uid"].text} + '\n';
    return listed;
}

}  // namespace
}  // namespace talvik

// What decodes can be written out and decoded again to the same entries.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace talvik;
    catalogue read;
    try {
        read = catalogue::decode({reinterpret_cast<const char*>(data), size});
    } catch (const data_error&) {
        return 0;
    }
    // Each entry is found by its own uid, blanks aside, as the first of those that share it.
    for (const xml_element* entry : read.entries()) {
        const std::string_view uid = trim((*entry)["uid"].text);
        if ((*entry)["uid"] && trim(read.find(uid)["uid"].text) != uid) std::abort();
    }
    const catalogue again = catalogue::decode(to_xml(read.root()));
    if (uids(again) != uids(read)) std::abort();
    return 0;
}
