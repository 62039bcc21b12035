// A device identifier and a slot's file, as a player's folder may hold them: the first line is the identifier.
#include <cstdint>
#include <cstdlib>
#include <fstream>

#include "flow/aes.h"
#include "platform/core/text.h"
#include "platform/storage/cipher.h"
#include "platform/storage/files.h"
#include "platform/storage/temporary_folder.h"

namespace talvik {
namespace {

constexpr std::string_view salt = "40718263";
constexpr std::string_view iv = "t4lv1ksl0tiv2026";

// Base64 that decodes encodes back to the same bytes.
bool base64_is_safe(std::string_view text) {
    const auto bytes = from_base64(text);
    return !bytes || from_base64(to_base64(*bytes)) == bytes;
}

// The identifier is read as the game reads it, from its file.
std::string identifier_from(std::string_view kept) {
    std::ofstream{user_files::folder() / "device-id", std::ios::binary} << kept;
    return replace_all(user_files::device_id(false), "-", "");
}

// Whatever deciphers enciphers again to the same text.
bool cipher_is_safe(std::string_view secret, std::string_view password) {
    const auto plain = aes::decrypt(secret, password, salt, iv);
    if (!plain) return true;
    const auto again = aes::encrypt(*plain, password, salt, iv);
    return again && aes::decrypt(*again, password, salt, iv) == plain;
}

}  // namespace
}  // namespace talvik

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace talvik;
    static const temporary_folder folder;
    user_files::set_folder(folder.path());
    unsetenv("TALVIK_DEVICE_ID");
    const std::string_view input{reinterpret_cast<const char*>(data), size};
    const size_t line_end = std::min(input.find('\n'), input.size());
    const std::string password = identifier_from(input.substr(0, line_end));
    const std::string_view secret = input.substr(std::min(line_end + 1, input.size()));
    if (!base64_is_safe(secret) || !cipher_is_safe(secret, password)) std::abort();
    return 0;
}
