/*
 * Shows a splash picture while making sure that the resources are there. If the test resource
 * decodes as an image, `ready` follows after a fixed time; otherwise the archive is unpacked first
 * and `ready` hangs on its completion. A failed unpacking opens a popup and does not call `ready`.
 */
#include "shell/Splash.h"

#include <array>

#include "engine/Bitmap.h"
#include "engine/Package.h"
#include "engine/Stage.h"
#include "util/Numbers.h"

namespace glimmora {
namespace {

constexpr auto SPLASH_TIME = 3000ms;
constexpr std::array EMOTICONS{"*^o^*", ">^-^<", "(*v*)", "d(^.~)b"};

}  // namespace

Splash::Splash(const InitSetter& settings, const Action& ready) {
    name = "splash";
    auto& picture = add<Bitmap>();
    picture.load(InitSetter::SPLASH_IMAGE, [&picture](bool) { picture.fitInto(Stage::AREA); });
    _preloader = add<Clip>("shell/preloader");
    _preloader->setPosition(Stage::AREA.centre());
    show("Glimmora Friends", random().pick(EMOTICONS));

    // Decoding the resource, rather than just looking for it, also sends a damaged one to the
    // unpacking.
    if (Surface::decode(Package::getInstance().read(InitSetter::TEST_RESOURCE).value_or(""))) {
        after(SPLASH_TIME, ready);
    } else {
        unpack(settings, ready);
    }
}

void Splash::unpack(const InitSetter& settings, const Action& ready) {
    _unpacker.emplace(GoogleExpansion::archivePath(settings.userFolder, settings.appName, settings.appVer),
                      settings.dataFolder, InitSetter::TEST_RESOURCE);
    _unpacker->saving.connect(*this, [this] {
        // With integer counts, the cast keeps the division from giving 0: 1 of 3 becomes 33%.
        const int percent = roundToInt(static_cast<double>(_unpacker->index()) / _unpacker->total() * 100);
        show("Unzip Expansion Resource", std::to_string(percent) + "%");
    });
    _unpacker->completed.connect(*this, ready);
    _unpacker->failed.connect(*this, [](const std::string&) {
        popups().open("Expansion File Error",
                      "Can't find resource files and an expansion file.\nPlease, install app again.");
    });
}

void Splash::show(std::string_view title, std::string_view value) {
    _preloader->text("titleField").setText(title);
    _preloader->text("textField").setText(value);
}

}  // namespace glimmora
