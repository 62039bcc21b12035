#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace talvik {

// The cipher of the save slots: a key from PBKDF2, AES-256 in CBC mode, zero padding, and Base64. docs/saving.md has
// the steps. An empty salt or IV means the class's own.
class aes {
public:
    static constexpr std::string_view default_salt = "tlvksalt";
    static constexpr std::string_view default_iv = "talvik-cipher-iv";

    // These two give nothing for an IV that is not 16 bytes long.
    static std::optional<std::string> encrypt(std::string_view plain, std::string_view password,
                                              std::string_view salt = {}, std::string_view iv = {});
    static std::optional<std::string> encrypt_to_bytes(std::string_view plain, std::string_view password,
                                                       std::string_view salt = {}, std::string_view iv = {});
    // Nothing for damaged Base64 or a cut block. A wrong password gives noise.
    static std::optional<std::string> decrypt(std::string_view secret, std::string_view password,
                                              std::string_view salt = {}, std::string_view iv = {});
    // Leaves the padding on.
    static std::optional<std::string> decrypt_bytes(std::string_view secret, std::string_view password,
                                                    std::string_view salt = {}, std::string_view iv = {});
};

}  // namespace talvik
