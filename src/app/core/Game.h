#pragma once

#include <memory>

#include "app/core/Settings.h"
#include "engine/AudioOutput.h"
#include "platform/Application.h"
#include "server/Calendar.h"
#include "util/Links.h"
#include "util/NativeAlertManager.h"

namespace glimmora {

class BasicStage;

/// What differs between the game in a window and the game under the driver.
struct Devices {
    /// Null runs silent.
    std::unique_ptr<AudioOutput> audio;
    NativeAlertManager::MessageBox messageBox;
    Links::Opener openLink;
    /// The built-in server's calendar.
    server::WallClock wallClock = server::systemTime;
};

/// One whole running game: every service and the root, started on the stage. Only one can exist at a time.
class Game final : public Application {
public:
    Game(const Settings& settings, Devices devices);
    ~Game() override;

    BasicStage& root() const { return *_root; }

    void activate() override;
    void deactivate() override;
    /// Acts as deactivation. There is no window to come back to, so the next input activates again.
    void backKey() override;
    void inputBegins() override;
    void exiting() override;

private:
    struct Services;

    std::unique_ptr<Services> _services;
    BasicStage* _root;
    bool _backedOut = false;
};

}  // namespace glimmora
