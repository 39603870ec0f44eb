#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/Service.h"
#include "util/DeviceInfo.h"

namespace glimmora {

/// The device's properties and its own dialogs, for what the game's popups cannot say.
/// A dialog is modal: the call returns with its answer.
class NativeAlertManager final : public Service<NativeAlertManager> {
public:
    using Labels = std::vector<std::string>;

    /// Shows the platform's message box and gives the index of the pressed button, or -1 for none.
    using MessageBox = std::function<int(const std::string& title, const std::string& text, const Labels& buttons)>;

    static constexpr const char* BUTTON_CLOSE = "CLOSE";

    NativeAlertManager(DeviceProperties properties, MessageBox messageBox);

    const DeviceInfo& deviceInfo() const { return _deviceInfo; }

    /// The device's unique id, from which the player's id is made.
    std::string UID() const { return _deviceInfo.UID(); }

    /// Gives the index of the pressed button, or -1 when the alert was dismissed.
    int openAlert(const std::string& title, const std::string& text, const Labels& buttons = {BUTTON_CLOSE}) const;

    /// Gives the index of the label that is selected when the dialog closes.
    int openSingleChoiceDialog(const std::string& title, const Labels& labels, int selected = 0) const;

    /// Gives a flag for each label, as they stand when the dialog closes.
    std::vector<bool> openMultiChoiceDialog(const std::string& title, const Labels& labels,
                                            std::vector<bool> selected) const;

private:
    int askForChoice(const std::string& title, const Labels& labels, const std::vector<bool>& selected) const;

    DeviceInfo _deviceInfo;
    MessageBox _messageBox;
};

}  // namespace glimmora
