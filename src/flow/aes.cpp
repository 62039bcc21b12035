/*
 * Turns text into encrypted Base64 and back. Each call derives the key afresh from password and
 * salt, and the text versions wrap the byte versions, passing a failure on as an empty result.
 * Both directions must be given the same password, salt and IV.
 */
#include "flow/aes.h"

#include "platform/core/text.h"
#include "platform/storage/cipher.h"

namespace talvik {
namespace {

// A change to the rounds or the size yields another key, and saves already written would no longer
// decrypt.
constexpr int key_rounds = 1000;
constexpr int key_size = 32;  // bytes

std::string key_for(std::string_view password, std::string_view salt) {
    return pbkdf2_hmac_sha1(password, salt.empty() ? aes::default_salt : salt, key_rounds, key_size);
}

}  // namespace

std::optional<std::string> aes::encrypt(std::string_view plain, std::string_view password, std::string_view salt,
                                        std::string_view iv) {
    const auto bytes = encrypt_to_bytes(plain, password, salt, iv);
    return bytes ? std::optional{to_base64(*bytes)} : std::nullopt;
}

std::optional<std::string> aes::encrypt_to_bytes(std::string_view plain, std::string_view password,
                                                 std::string_view salt, std::string_view iv) {
    return aes_cbc_encrypt(plain, key_for(password, salt), iv.empty() ? default_iv : iv, cipher_padding::zeros);
}

std::optional<std::string> aes::decrypt(std::string_view secret, std::string_view password, std::string_view salt,
                                        std::string_view iv) {
    // Text that has passed through a web form has blanks for its plus signs.
    const auto bytes = from_base64(replace_all(secret, " ", "+"));
    auto plain = bytes ? decrypt_bytes(*bytes, password, salt, iv) : std::nullopt;
    // Zero padding does not record its length, so the zeros at the end all go. For text of nothing
    // but zeros the search gives npos, and npos + 1 wraps to 0, which empties the string.
    if (plain) plain->erase(plain->find_last_not_of('\0') + 1);
    return plain;
}

std::optional<std::string> aes::decrypt_bytes(std::string_view secret, std::string_view password, std::string_view salt,
                                              std::string_view iv) {
    return aes_cbc_decrypt(secret, key_for(password, salt), iv.empty() ? default_iv : iv, cipher_padding::zeros);
}

}  // namespace talvik
