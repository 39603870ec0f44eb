/*
 * Enciphers and deciphers text in two forms that share one pipeline: Base64, zero fill to whole
 * blocks, AES-192, hexadecimal. `encode` and `decode` handle the plain form, while `encodeSave`
 * adds a leading zero block and a sure zero at the end, which `decodeSave` uses to notice a file
 * cut short. Both directions go through `transform`, which needs whole blocks.
 */
#include "model/RijndaelData.h"

#include <openssl/crypto.h>
#include <openssl/evp.h>

#include <algorithm>
#include <memory>
#include <stdexcept>
#include <vector>

#include "util/Base64.h"

namespace glimmora::RijndaelData {

namespace {

using Bytes = std::vector<unsigned char>;

constexpr std::size_t BLOCK_SIZE = 16;

// The values are passed on as OpenSSL's direction argument, where 0 deciphers and 1 enciphers, so
// they must not change.
enum class Direction { Decipher = 0, Encipher = 1 };

/// Runs the cipher in place over whole blocks.
void transform(std::string_view key, Bytes& blocks, Direction direction) {
    // OpenSSL gets only a pointer to the key and reads 24 bytes from it, so the length must be
    // checked first. A wrong length throws even when there is nothing to encipher.
    if (key.size() != KEY_LENGTH) throw std::invalid_argument("a cipher key must have 24 characters");
    if (blocks.empty()) return;
    const Bytes keyBytes(key.begin(), key.end());
    const std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)> context(EVP_CIPHER_CTX_new(),
                                                                                  EVP_CIPHER_CTX_free);
    // With OpenSSL's own padding off, whole blocks go in and the same number of bytes comes out.
    // That allows working in place and makes a final call needless.
    int written = 0;
    const bool ok =
        context &&
        EVP_CipherInit_ex(context.get(), EVP_aes_192_ecb(), nullptr, keyBytes.data(), nullptr,
                          static_cast<int>(direction)) == 1 &&
        EVP_CIPHER_CTX_set_padding(context.get(), 0) == 1 &&
        EVP_CipherUpdate(context.get(), blocks.data(), &written, blocks.data(), static_cast<int>(blocks.size())) == 1;
    if (!ok) throw std::runtime_error("AES-192 is not available");
}

std::string toHex(const Bytes& bytes) {
    constexpr std::string_view DIGITS = "0123456789abcdef";
    std::string text;
    for (const unsigned char byte : bytes) {
        text += DIGITS[byte / 16U];
        text += DIGITS[byte % 16U];
    }
    return text;
}

// A character that is no hexadecimal digit counts as 0, and an odd last digit is dropped.
// `decodeSave` rules out both before it calls this.
Bytes fromHex(std::string_view text) {
    const auto digit = [](char c) { return std::max(OPENSSL_hexchar2int(static_cast<unsigned char>(c)), 0); };
    Bytes bytes;
    for (std::size_t i = 0; i + 1 < text.size(); i += 2) {
        bytes.push_back(static_cast<unsigned char>(digit(text[i]) * 16 + digit(text[i + 1])));
    }
    return bytes;
}

}  // namespace

std::string encode(std::string_view key, std::string_view text) {
    const std::string base64 = Base64::encode(text);
    Bytes blocks(base64.begin(), base64.end());
    // Rounds up to whole blocks: 20 characters fill 32 bytes, while 16 stay 16 and get no fill.
    blocks.resize((blocks.size() + BLOCK_SIZE - 1) / BLOCK_SIZE * BLOCK_SIZE);
    transform(key, blocks, Direction::Encipher);
    return toHex(blocks);
}

std::string decode(std::string_view key, std::string_view cipherText) {
    if (cipherText.starts_with("0x")) cipherText.remove_prefix(2);
    Bytes blocks = fromHex(cipherText);
    // Rounds down: of 20 bytes only the first 16 are deciphered.
    blocks.resize(blocks.size() / BLOCK_SIZE * BLOCK_SIZE);
    transform(key, blocks, Direction::Decipher);
    // The Base64 decoder skips the zero fill.
    return Base64::decode(std::string(blocks.begin(), blocks.end()));
}

std::string encodeSave(std::string_view key, std::string_view text) {
    const std::string base64 = Base64::encode(text);
    Bytes blocks(BLOCK_SIZE, 0);
    blocks.insert(blocks.end(), base64.begin(), base64.end());
    // Always adds at least one zero. With the marker, 20 characters make 36 bytes and grow to 48;
    // 16 make 32 and also grow to 48, where plain rounding up would leave no fill.
    blocks.resize((blocks.size() / BLOCK_SIZE + 1) * BLOCK_SIZE);
    transform(key, blocks, Direction::Encipher);
    return toHex(blocks);
}

std::optional<Deciphered> decodeSave(std::string_view key, std::string_view cipherText) {
    if (cipherText.starts_with("0x")) cipherText.remove_prefix(2);
    const bool isHex = std::ranges::all_of(cipherText, [](char c) { return OPENSSL_hexchar2int(c) >= 0; });
    // A block is 32 hexadecimal digits, so any other length means a partial block.
    if (!isHex || cipherText.empty() || cipherText.size() % (2 * BLOCK_SIZE) != 0) return std::nullopt;

    Bytes blocks = fromHex(cipherText);
    transform(key, blocks, Direction::Decipher);
    const auto fill = [](unsigned char byte) { return byte == 0; };
    // Base64 characters are never zero bytes, so a first block of zeros cannot come from the plain
    // form.
    const bool marked = blocks.size() >= BLOCK_SIZE && std::all_of(blocks.begin(), blocks.begin() + BLOCK_SIZE, fill);
    // A marked save cut from 48 to 32 bytes ends in a Base64 character instead of a zero, and one
    // cut to 16 is only the marker; both give nothing.
    if (marked && (blocks.size() < 2 * BLOCK_SIZE || blocks.back() != 0)) return std::nullopt;

    // Base64 ends in "=" only where its text does.
    const bool padded = blocks.back() == 0 || blocks.back() == '=';
    // The second value is false for a plain save whose Base64 exactly fills its last block without
    // "=", as 12 bytes of text do with 16 characters: a cut at a block's edge would look the same.
    return Deciphered{Base64::decode(std::string(blocks.begin(), blocks.end())), marked || padded};
}

// Both functions hold their own copy of the key, so they may outlive the argument. Its length is
// checked only when one of them runs.
SaveCipher saveCipher(const std::string& key) {
    return {[key](std::string_view text) { return encodeSave(key, text); },
            [key](std::string_view cipherText) { return decodeSave(key, cipherText); }};
}

}  // namespace glimmora::RijndaelData
