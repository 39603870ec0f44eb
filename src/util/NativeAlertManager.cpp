/*
 * Builds choice dialogs out of a plain message box that reports which button was pressed. Both
 * dialogs go through askForChoice, which draws the labels as marked buttons; the multiple choice
 * opens the box anew after every press.
 */
#include "util/NativeAlertManager.h"

#include <utility>

namespace glimmora {

NativeAlertManager::NativeAlertManager(DeviceProperties properties, MessageBox messageBox)
    : _deviceInfo(std::move(properties)), _messageBox(std::move(messageBox)) {}

int NativeAlertManager::openAlert(const std::string& title, const std::string& text, const Labels& buttons) const {
    return _messageBox(title, text, buttons);
}

int NativeAlertManager::openSingleChoiceDialog(const std::string& title, const Labels& labels, int selected) const {
    std::vector<bool> flags;
    for (int i = 0; std::cmp_less(i, labels.size()); ++i) flags.push_back(i == selected);
    const int choice = askForChoice(title, labels, flags);
    // Closing the box keeps the earlier selection.
    return choice < 0 ? selected : choice;
}

std::vector<bool> NativeAlertManager::openMultiChoiceDialog(const std::string& title, const Labels& labels,
                                                            std::vector<bool> selected) const {
    // Gives every label exactly one flag, so that indexing by label stays in range; added flags
    // are false.
    selected.resize(labels.size());
    for (int choice = 0; (choice = askForChoice(title, labels, selected)) >= 0;) selected[choice].flip();
    return selected;
}

/// A message box has no list, so each label is a button. Gives the label pressed; negative for closing.
int NativeAlertManager::askForChoice(const std::string& title, const Labels& labels,
                                     const std::vector<bool>& selected) const {
    // The close button takes index 0, so label i is button i + 1: pressing the second label gives
    // 2 - 1 = 1, and closing gives 0 - 1 = -1.
    Labels buttons{BUTTON_CLOSE};
    for (std::size_t i = 0; i < labels.size(); ++i) buttons.push_back((selected[i] ? "[x] " : "[ ] ") + labels[i]);
    return openAlert(title, "", buttons) - 1;
}

}  // namespace glimmora
