// glimmora: the game.

#include <iostream>
#include <optional>
#include <random>

#include "app/core/Game.h"
#include "app/version/Version.h"
#include "platform/FolderLock.h"
#include "platform/MixerOutput.h"
#include "platform/NativeServices.h"
#include "platform/WindowHost.h"

using namespace glimmora;

namespace {
constexpr const char* TITLE = "Glimmora Friends";
}

int main(int argc, char** argv) {
    std::optional<Settings> settings;
    try {
        settings = Settings::read(Settings::Program::GAME, argc, argv, std::string("glimmora ") + BUILD_VERSION);
    } catch (const std::exception& error) {
        std::cerr << "glimmora: " << error.what() << '\n';
        return 1;
    }
    if (!settings) return 0;
    settings->seed = std::random_device()();

    try {
        // A folder in use is told before a window shows; the game takes the folder for good as it starts.
        { const FolderLock probe(settings->root.dataFolder); }
        WindowHost window(TITLE, settings->fullscreen);
        Game game(*settings, {openMixerOutput(), showMessageBox, WindowHost::openLink});
        window.run(game);
    } catch (const std::exception& error) {
        std::cerr << "glimmora: " << error.what() << '\n';
        showStartFailure(TITLE, error.what());
        return 1;
    }
}
