// glimmora: the game.

#include <iostream>
#include <random>

#include "app/core/Game.h"
#include "app/version/Version.h"
#include "platform/MixerOutput.h"
#include "platform/NativeServices.h"
#include "platform/WindowHost.h"

using namespace glimmora;

int main(int argc, char** argv) try {
    auto settings = Settings::read(Settings::Program::GAME, argc, argv, std::string("glimmora ") + BUILD_VERSION);
    if (!settings) return 0;
    settings->seed = std::random_device()();

    WindowHost window("Glimmora Friends", settings->fullscreen);
    Game game(*settings, {openMixerOutput(), showMessageBox, WindowHost::openLink});
    window.run(game);
} catch (const std::exception& error) {
    std::cerr << "glimmora: " << error.what() << '\n';
    return 1;
}
