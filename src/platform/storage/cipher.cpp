/*
 * Derives keys from passwords, runs AES in CBC mode and turns bytes to and from base64, through
 * OpenSSL. Both AES directions meet in one helper, which picks the cipher by the key's length and
 * gives nothing as soon as a step fails. No state is kept between calls, so the caller brings key
 * and IV each time.
 */
#include "platform/storage/cipher.h"

#include <openssl/evp.h>

#include <cctype>
#include <memory>

namespace talvik {
namespace {

constexpr size_t block_size = 16;

const unsigned char* in(std::string_view bytes) {
    return reinterpret_cast<const unsigned char*>(bytes.data());
}

unsigned char* out(std::string& bytes) {
    return reinterpret_cast<unsigned char*>(bytes.data());
}

int count(std::string_view bytes) {
    return static_cast<int>(bytes.size());
}

const EVP_CIPHER* aes_for(std::string_view key) {
    switch (key.size()) {
        case 16: return EVP_aes_128_cbc();
        case 24: return EVP_aes_192_cbc();
        case 32: return EVP_aes_256_cbc();
        default: return nullptr;
    }
}

std::optional<std::string> run_aes(bool encrypt, std::string_view input, std::string_view key, std::string_view iv,
                                   cipher_padding padding) {
    const std::unique_ptr<EVP_CIPHER_CTX, void (*)(EVP_CIPHER_CTX*)> aes{EVP_CIPHER_CTX_new(), EVP_CIPHER_CTX_free};
    if (!aes || !aes_for(key) || iv.size() != block_size) return std::nullopt;
    // Room for one block more than the input: under pkcs7, 16 bytes become 32, since a whole block
    // of padding is added even when nothing is left to fill.
    std::string output(input.size() + block_size, '\0');
    int body = 0, tail = 0;
    // With the padding off, the last step refuses a length that is not a multiple of 16. With it
    // on, deciphering refuses a malformed padding, which a wrong key usually leaves.
    const bool done = EVP_CipherInit_ex(aes.get(), aes_for(key), nullptr, in(key), in(iv), encrypt) &&
                      EVP_CIPHER_CTX_set_padding(aes.get(), padding == cipher_padding::pkcs7) &&
                      EVP_CipherUpdate(aes.get(), out(output), &body, in(input), count(input)) &&
                      EVP_CipherFinal_ex(aes.get(), out(output) + body, &tail);
    if (!done) return std::nullopt;
    output.resize(body + tail);
    return output;
}

}  // namespace

std::string pbkdf2_hmac_sha1(std::string_view password, std::string_view salt, int iterations, int key_size) {
    std::string key(key_size, '\0');
    const bool done =
        // NOLINTNEXTLINE(bugprone-suspicious-stringview-data-usage): its length goes with it, through count()
        PKCS5_PBKDF2_HMAC_SHA1(password.data(), count(password), in(salt), count(salt), iterations, key_size, out(key));
    return done ? key : "";
}

std::optional<std::string> aes_cbc_encrypt(std::string_view plain, std::string_view key, std::string_view iv,
                                           cipher_padding padding) {
    std::string padded{plain};
    // Rounds up to whole blocks: 17 bytes become 32, while 16 and 0 stay as they are.
    if (padding == cipher_padding::zeros) padded.resize((plain.size() + block_size - 1) / block_size * block_size);
    return run_aes(true, padded, key, iv, padding);
}

std::optional<std::string> aes_cbc_decrypt(std::string_view secret, std::string_view key, std::string_view iv,
                                           cipher_padding padding) {
    return run_aes(false, secret, key, iv, padding);
}

std::string to_base64(std::string_view bytes) {
    // Four characters for every three bytes begun, and one for the zero that the library writes at
    // the end: 4 bytes take 2 * 4 + 1 = 9, cut to 8 afterwards.
    std::string text((bytes.size() + 2) / 3 * 4 + 1, '\0');
    text.resize(EVP_EncodeBlock(out(text), in(bytes), count(bytes)));
    return text;
}

std::optional<std::string> from_base64(std::string_view text) {
    std::string digits{text};
    std::erase_if(digits, [](unsigned char byte) { return std::isspace(byte); });
    // The library decodes the padding as zeros, wherever it stands.
    const size_t padding = digits.size() - std::min(digits.find('='), digits.size());
    if (digits.size() % 4 != 0 || padding > 2 || (padding == 2 && digits.back() != '=')) return std::nullopt;
    // "TQ==" has a padding of 2, so its 4 characters decode to 3 bytes and the last 2 are cut off.
    std::string bytes(digits.size() / 4 * 3, '\0');
    if (EVP_DecodeBlock(out(bytes), in(digits), count(digits)) != count(bytes)) return std::nullopt;
    bytes.resize(bytes.size() - padding);
    return bytes;
}

}  // namespace talvik
