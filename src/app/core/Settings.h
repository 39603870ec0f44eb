#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "features/ad/StoreLinks.h"
#include "model/RijndaelData.h"
#include "platform/AdServices.h"
#include "shell/InitSetter.h"

namespace glimmora {

/// Everything that can be set in the settings file or by an option.
struct Settings {
    InitSetter root;
    std::string serverKey{RijndaelData::DEFAULT_SERVER_KEY};
    std::string localKey{RijndaelData::DEFAULT_LOCAL_KEY};
    /// "" is the built-in server.
    std::string gameServer;
    std::string advertServer;
    ad::StoreLinks::Games storeLinks;
    AdServices::Settings adServices;
    bool fullscreen = false;
    /// Only the driver takes one.
    std::uint64_t seed = 1;

    enum class Program { GAME, DRIVER };

    /// From the settings file, overridden by the options. Gives nothing after printing the help, or the
    /// `version` (a program's name, release and commit) where one is given, and throws a one-line message that
    /// names the setting when one is bad.
    static std::optional<Settings> read(Program program, int argc, const char* const* argv,
                                        const std::string& version = "");
};

}  // namespace glimmora
