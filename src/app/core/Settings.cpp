/*
 * Declares the options of the game and the driver, and fills a Settings from defaults, the
 * settings file and the command line. `read` first puts the folders that depend on the environment
 * in place, then has the describe functions tie each option to a field, and parses last. The
 * options hold references to those fields, so parsing writes straight into the Settings that is
 * returned. The check functions follow the parser's convention: an empty string accepts the value,
 * and any other text is the complaint.
 */
#include "app/core/Settings.h"

#include <CLI/CLI.hpp>
#include <iostream>

#include "app/core/Driver.h"
#include "engine/Url.h"
#include "util/SettingsFile.h"

namespace glimmora {
namespace {

// A variable that is set but empty counts as not set.
std::string environment(const char* name, const std::string& otherwise) {
    const char* value = std::getenv(name);
    return value && *value ? value : otherwise;
}

// Neither message repeats the value, which may be a secret.
std::string checkKey(const std::string& key) {
    return key.size() == RijndaelData::KEY_LENGTH ? "" : "must be 24 characters long";
}

std::string checkWebAddress(const std::string& url) {
    // Empty is accepted, since it stands for the built-in server or for a banner that opens
    // nothing.
    return url.empty() || isWebAddress(url) ? "" : "must be an http or https address";
}

std::string checkFileNamePart(const std::string& part) {
    // A slash or ".." could lead to another folder: "com.example.game" passes, "a/b" does not.
    return !part.empty() && part.find('/') == std::string::npos && part != ".." ? "" : "must be a plain name";
}

// capture_default_str takes the value that a field has at this moment for the help, so the data
// folder must be set before this is called. The two keys go without it, and the help does not show
// their defaults.
void describe(CLI::App& app, Settings& settings) {
    InitSetter& root = settings.root;
    app.add_option("--data-dir", root.dataFolder, "Where the save files lie")->type_name("DIR")->capture_default_str();
    app.add_option("--game-server", settings.gameServer, "A shared game server instead of the built-in one")
        ->type_name("URL")
        ->check(checkWebAddress);
    app.add_option("--advert-server", settings.advertServer, "An advert server instead of the built-in one")
        ->type_name("URL")
        ->check(checkWebAddress);
    app.add_option("--local-key", settings.localKey, "The cipher key of the save files")
        ->type_name("KEY")
        ->check(checkKey);
    app.add_option("--server-key", settings.serverKey, "The cipher key shared with the game server")
        ->type_name("KEY")
        ->check(checkKey);
}

void describeExpansion(CLI::App& app, InitSetter& root) {
    constexpr auto GROUP = "To start as a store build does, which unpacks its expansion package at first start";
    // Options with the same group text stand together under it as a heading in the help.
    app.add_option("--market", root.market, "The store build, 1 to 4; 4 unpacks the expansion package")
        ->check(CLI::Range(ADConstant::MARKET_APPLE, ADConstant::MARKET_GOOGLE))
        ->capture_default_str()
        ->group(GROUP);
    app.add_option("--user-dir", root.userFolder, "The folder under whose Android/obb the expansion package lies")
        ->type_name("DIR")
        ->capture_default_str()
        ->group(GROUP);
    app.add_option("--app-id", root.appName, "Names the expansion package")
        ->check(checkFileNamePart)
        ->capture_default_str()
        ->group(GROUP);
    app.add_option("--app-version", root.appVer, "Names the expansion package")
        ->check(checkFileNamePart)
        ->capture_default_str()
        ->group(GROUP);
}

void describeAdverts(CLI::App& app, Settings& settings) {
    constexpr auto SERVICES = "A phone's advert services, which this platform does not have";
    constexpr auto STORES = "Where the banners for two other games send the player; left empty, they open nothing";
    // Gives back the option, so that a caller can go on to add a type name or a check.
    const auto add = [&app](const std::string& name, std::string& value, const std::string& help, const char* group) {
        return app.add_option("--" + name, value, help)->group(group);
    };
    AdServices::Settings& services = settings.adServices;
    app.add_flag("--banner-fails", services.bannerFails,
                 "Report the missing banner service as failed, so that the game's own banner shows")
        ->group(SERVICES);
    add("banner-id", services.publisherId, "The publisher id of a banner service; unused on this platform", SERVICES);
    add("offer-wall-id", services.offerWallId, "The application id of an offer wall; unused on this platform",
        SERVICES);
    add("offer-wall-key", services.offerWallKey, "Its secret key; unused on this platform", SERVICES);

    // In the order of the `apple` links, for one index serves both; changing the order here would
    // send players to another country's page.
    constexpr std::array COUNTRIES{"kr", "jp", "us"};
    for (std::size_t game = 0; game < settings.storeLinks.size(); ++game) {
        // Each game gets four options: a name "x" would give --x-apple-kr, --x-apple-jp,
        // --x-apple-us and --x-android.
        const std::string name = ad::StoreLinks::NAMES.at(game);
        ad::StoreLinks::Game& links = settings.storeLinks.at(game);
        for (std::size_t i = 0; i < COUNTRIES.size(); ++i) {
            add(name + "-apple-" + COUNTRIES.at(i), links.apple.at(i), "That game's page in the Apple store", STORES)
                ->type_name("URL")
                ->check(checkWebAddress);
        }
        // Takes a package id and not an address, so it has no web address check.
        add(name + "-android", links.android, "That game's Android package id", STORES)->type_name("ID");
    }
}

}  // namespace

std::optional<Settings> Settings::read(Program program, int argc, const char* const* argv, const std::string& version) {
    // Without HOME, the paths built on it are relative to the working directory.
    const std::string home = environment("HOME", ".");
    Settings settings;
    settings.root.userFolder = home;
    // With XDG_DATA_HOME at /data this gives /data/glimmora; without it, a HOME of /home/me gives
    // /home/me/.local/share/glimmora.
    settings.root.dataFolder = environment("XDG_DATA_HOME", home + "/.local/share") + "/glimmora";

    CLI::App app(program == Program::GAME ? "Glimmora Friends"
                                          : "Runs Glimmora Friends without a window, by commands.");
    // A key that no setting has may be one of another version, so it is left out with a warning.
    SettingsFile file(app, SettingsFile::Stranger::WARN,
                      environment("XDG_CONFIG_HOME", home + "/.config") + "/glimmora/config.toml",
                      "The settings file; its keys are the names of these options");
    // Without a version text there is no --version option at all.
    if (!version.empty())
        app.set_version_flag("--version", version, "Print the release and the commit of this build, and exit");
    describe(app, settings);
    auto* fullscreen = app.add_flag("--fullscreen", settings.fullscreen, "Start in full screen (F11 switches)");
    if (program == Program::DRIVER) {
        // It has no window, but takes the settings file that it shares with the game as it stands.
        fullscreen->group("");
        // Declared for the driver alone; the game draws a random seed after reading its settings.
        app.add_option("--seed", settings.seed, "Of all chance")->capture_default_str();
        app.footer(std::string(Driver::COMMANDS));
    }
    describeExpansion(app, settings.root);
    describeAdverts(app, settings);

    try {
        // Comes after every option is declared, for the parser knows only those and the help lists
        // only those. Requests for help or the version arrive as exceptions and end in an empty
        // result; errors in the settings pass through to the caller.
        file.parse(argc, argv);
    } catch (const CLI::CallForHelp&) {
        std::cout << app.help();
        return std::nullopt;
    } catch (const CLI::CallForVersion&) {
        std::cout << version << '\n';
        return std::nullopt;
    }
    return settings;
}

}  // namespace glimmora
