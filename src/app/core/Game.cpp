/*
 * Builds the services of a running game in one struct, puts the root on the stage and passes
 * life-cycle events on to it. The services are constructed in the order of their declaration and
 * destroyed in reverse, so that order matters when one is added or moved.
 */
#include "app/core/Game.h"

#include <csignal>
#include <cstdlib>

#include "engine/Audio.h"
#include "engine/Engine.h"
#include "platform/FolderLock.h"
#include "platform/NativeServices.h"
#include "server/Online.h"
#include "shell/BasicStage.h"
#include "shell/SaveNames.h"
#include "util/IADManager.h"

namespace glimmora {

struct Game::Services {
    Services(const Settings& settings, Devices devices)
        : lock(settings.root.dataFolder),
          engine(settings.seed),
          audio(std::move(devices.audio)),
          links(std::move(devices.openLink)),
          storeLinks(settings.storeLinks, settings.root.market),
          adServices(settings.adServices),
          alerts(readDeviceProperties(settings.root.dataFolder), std::move(devices.messageBox)),
          saves(settings.root.dataFolder, RijndaelData::saveCipher(settings.localKey), gameSaves()),
          online({settings.root.dataFolder, settings.serverKey, settings.gameServer, settings.advertServer,
                  settings.root.market, std::move(devices.wallClock)}) {
        dieAfterSaveChanges();
    }

    /// GLIMMORA_DIE_AFTER_SAVE_CHANGES=N kills the program at once after the Nth change to its saves, so
    /// that a test can see what a death between two writes leaves behind.
    void dieAfterSaveChanges() {
        const char* count = std::getenv("GLIMMORA_DIE_AFTER_SAVE_CHANGES");
        if (!count) return;
        // The lambda counts down in its own copy: with N at 3, the third call brings it to 0.
        // SIGKILL cannot be caught, so no destructor runs and no buffer is flushed.
        saves.stepTaken = [left = std::atoi(count)]() mutable {
            if (--left == 0) std::raise(SIGKILL);
        };
    }

    // The screens go first: they may still use any service as they are taken down.
    ~Services() {
        engine.stage.removeChildren();
        engine.stage.sweep();
    }

    // Stands first so that the data folder is held before any other service is built, and let go
    // after the last is gone.
    FolderLock lock;
    Engine engine;
    Audio audio;
    Http http;
    Links links;
    ad::StoreLinks storeLinks;
    IADManager bannerBus;
    AdServices adServices;
    NativeAlertManager alerts;
    LocalDataManager saves;
    UserInfoManager player;
    AvatarManager avatar;
    Online online;
    SoundManager sounds;
    PopupManager popups;
};

Game::Game(const Settings& settings, Devices devices)
    : _services(std::make_unique<Services>(settings, std::move(devices))) {
    // Set before the root is built, so that the language is already there for it.
    _services->engine.locale.language = Language::KOREAN;
    _root = &_services->engine.stage.add<BasicStage>(settings.root);
}

Game::~Game() = default;

void Game::activate() {
    _backedOut = false;
    _root->application(BasicStage::LifeCycle::ACTIVATE);
}

void Game::deactivate() {
    _root->application(BasicStage::LifeCycle::DEACTIVATE);
}

void Game::backKey() {
    _backedOut = true;
    deactivate();
}

// Wakes the game only after the back key; one deactivated by losing the focus stays so until
// `activate` is called.
void Game::inputBegins() {
    if (_backedOut) activate();
}

void Game::exiting() {
    _root->application(BasicStage::LifeCycle::EXITING);
}

}  // namespace glimmora
