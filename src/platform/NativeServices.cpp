/*
 * Shows SDL message boxes and gathers the properties that the game is told about its device.
 * `readDeviceProperties` gets the UID from `installationId`, which reuses the id in the data
 * folder or else makes and saves one, so it stays the same between starts while that file can be
 * read and written.
 */
#include "platform/NativeServices.h"

#include <SDL.h>
#include <openssl/rand.h>

#include <array>
#include <filesystem>

#include "engine/AtomicFile.h"
#include "engine/Log.h"
#include "engine/Package.h"

namespace glimmora {
namespace {

constexpr std::string_view HEX_DIGITS = "0123456789abcdef";
constexpr std::size_t ID_LENGTH = 32;

/// "" when the system has no randomness to give.
std::string makeRandomId() {
    std::array<unsigned char, ID_LENGTH> bytes{};
    if (RAND_bytes(bytes.data(), bytes.size()) != 1) return "";
    std::string id;
    // Each byte makes one digit, and 256 is a multiple of 16, so the remainder favours none: 47
    // gives 'f'.
    for (const auto byte : bytes) id += HEX_DIGITS[byte % HEX_DIGITS.size()];
    return id;
}

/// A file that is not a whole id is kept aside, never overwritten.
std::string installationId(const std::string& path) {
    const auto saved = readFile(path);
    // The length must match exactly, so even a line break added at the end makes the file count as
    // damaged.
    if (saved && saved->size() == ID_LENGTH && saved->find_first_not_of(HEX_DIGITS) == std::string::npos) return *saved;

    std::string id = makeRandomId();
    std::error_code present;
    // `symlink_status` does not follow links, so a link that leads nowhere is also moved aside.
    if (std::filesystem::exists(std::filesystem::symlink_status(path, present))) {
        std::string aside;
        if (const auto error = setAside(path, aside)) {
            logging::error(path + " is damaged and cannot be moved aside: " + error.message());
            // The new id then serves this run only, as the old file stays in place.
            return id;
        }
        logging::warn(path + " is damaged; it is kept as " + aside);
    }
    if (const auto error = AtomicFile(path).append(id).commit()) {
        logging::error(path + " cannot be written: " + error.message());
    }
    return id;
}

}  // namespace

int showMessageBox(const std::string& title, const std::string& text, const std::vector<std::string>& buttons) {
    constexpr Uint32 DEFAULT_BUTTON = SDL_MESSAGEBOX_BUTTON_RETURNKEY_DEFAULT | SDL_MESSAGEBOX_BUTTON_ESCAPEKEY_DEFAULT;
    std::vector<SDL_MessageBoxButtonData> data;
    data.reserve(buttons.size());
    for (const auto& label : buttons) {
        // The button's id is its index, which SDL hands back in `pressed`. The first button
        // answers to both Return and Escape.
        data.push_back({data.empty() ? DEFAULT_BUTTON : 0, static_cast<int>(data.size()), label.c_str()});
    }
    const SDL_MessageBoxData box{
        .flags = SDL_MESSAGEBOX_INFORMATION | SDL_MESSAGEBOX_BUTTONS_LEFT_TO_RIGHT,
        .window = SDL_GetKeyboardFocus(),
        .title = title.c_str(),
        .message = text.c_str(),
        .numbuttons = static_cast<int>(data.size()),
        .buttons = data.data(),
    };
    int pressed = -1;
    if (SDL_ShowMessageBox(&box, &pressed) == 0) return pressed;
    logging::error("cannot show \"" + title + "\": " + SDL_GetError());
    return -1;
}

void showStartFailure(const std::string& title, const std::string& text) {
    SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, title.c_str(), text.c_str(), nullptr);
}

std::map<std::string, std::string> readDeviceProperties(const std::string& dataFolder) {
    return {{"os", SDL_GetPlatform()}, {"UID", installationId(dataFolder + "/device_id")}};
}

}  // namespace glimmora
