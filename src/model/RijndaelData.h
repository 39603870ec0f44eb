#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "util/LocalDataManager.h"

/// The cipher of save files and game-server messages: the text in Base64, filled with zero bytes to
/// whole blocks, enciphered with AES-192 in ECB mode and written in lowercase hexadecimal.
/// Stored files and servers depend on exactly this form. It deters casual editing, no more.
namespace glimmora::RijndaelData {

/// A key is this many characters, which are the AES key's bytes. Any other length throws
/// `std::invalid_argument`, so settings are checked against it when they are read.
inline constexpr std::size_t KEY_LENGTH = 24;

/// The defaults of the two key settings.
inline constexpr std::string_view DEFAULT_LOCAL_KEY = "C4E7B8F6D3A5E9C2B7F4D8E6";
inline constexpr std::string_view DEFAULT_SERVER_KEY = "E5F7D2C9B6A8F3E1D7C4B2A9";

std::string encode(std::string_view key, std::string_view text);

/// Takes either letter case and a leading "0x". A wrong key or a damaged cipher text gives
/// meaningless text, never an error; an incomplete last block is dropped.
std::string decode(std::string_view key, std::string_view cipherText);

/// The form of a save file: a block of fill first, which marks the form, and at least one byte of fill
/// at the end, so that a file cut short at a block's edge shows it. Every reader of the plain form
/// reads it the same, since it drops the fill wherever it stands.
std::string encodeSave(std::string_view key, std::string_view text);

/// Nothing when the content is not one or more whole blocks of hexadecimal digits, or is a marked save without its
/// end. A save in the plain form has a known end only when its last block holds fill or padding.
std::optional<Deciphered> decodeSave(std::string_view key, std::string_view cipherText);

/// The cipher of the save files, under the local key.
SaveCipher saveCipher(const std::string& key);

}  // namespace glimmora::RijndaelData
