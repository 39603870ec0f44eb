#pragma once

#include <map>
#include <string>
#include <vector>

// Desktop stand-ins for a phone's dialogs and system properties.

namespace glimmora {

/// Shows a modal system message box and gives the index of the pressed button; -1 when the box was
/// dismissed or could not be shown.
int showMessageBox(const std::string& title, const std::string& text, const std::vector<std::string>& buttons);

/// Tells of a failure to start in a system message box, for a player who started the game from a menu and sees no
/// terminal; shows nothing where there is no display.
void showStartFailure(const std::string& title, const std::string& text);

/// "os", and as "UID" a random id that is made at the first start and kept in the data folder.
/// It tells nothing about the machine.
std::map<std::string, std::string> readDeviceProperties(const std::string& dataFolder);

}  // namespace glimmora
