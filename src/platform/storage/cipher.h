// The pieces of the save cipher. All take and give raw bytes, and give nothing for input that does not fit.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace talvik {

std::string pbkdf2_hmac_sha1(std::string_view password, std::string_view salt, int iterations, int key_size);

enum class cipher_padding { pkcs7, zeros };  // zeros are left on the deciphered text

// The key has 16, 24 or 32 bytes, and the IV 16.
std::optional<std::string> aes_cbc_encrypt(std::string_view plain, std::string_view key, std::string_view iv,
                                           cipher_padding padding = cipher_padding::pkcs7);
std::optional<std::string> aes_cbc_decrypt(std::string_view secret, std::string_view key, std::string_view iv,
                                           cipher_padding padding = cipher_padding::pkcs7);

std::string to_base64(std::string_view bytes);
// White space is passed over.
std::optional<std::string> from_base64(std::string_view text);

}  // namespace talvik
