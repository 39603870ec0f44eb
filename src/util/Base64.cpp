/*
 * Wraps OpenSSL's block coders, which work in whole groups, by tidying the input before decoding
 * and trimming the output afterwards.
 */
#include "util/Base64.h"

#include <openssl/evp.h>

namespace glimmora::Base64 {

namespace {

bool isInAlphabet(char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '+' || c == '/';
}

/// Runs one of OpenSSL's two block coders into a buffer that is large enough for it.
std::string convert(int (*coder)(unsigned char*, const unsigned char*, int), std::string_view input,
                    std::size_t outputSize) {
    // Leaves room for the NUL that encoding appends: 4 bytes become 8 characters and a NUL, and 4
    // / 3 * 4 + 5 is 9.
    std::string output(input.size() / 3 * 4 + 5, '\0');
    coder(reinterpret_cast<unsigned char*>(output.data()), reinterpret_cast<const unsigned char*>(input.data()),
          static_cast<int>(input.size()));
    output.resize(outputSize);
    return output;
}

}  // namespace

std::string encode(std::string_view bytes) {
    return convert(EVP_EncodeBlock, bytes, (bytes.size() + 2) / 3 * 4);
}

std::string decode(std::string_view text) {
    std::string digits(text.substr(0, text.find('=')));
    std::erase_if(digits, [](char c) { return !isInAlphabet(c); });
    // Counted before the fill: "QUI" holds 3 * 3 / 4 = 2 bytes, so the third byte decoded from
    // "QUIA" is cut off.
    const std::size_t size = digits.size() * 3 / 4;
    digits.resize((digits.size() + 3) / 4 * 4, 'A');
    return convert(EVP_DecodeBlock, digits, size);
}

}  // namespace glimmora::Base64
