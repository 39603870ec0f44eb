#include "ui/PopupManager.h"

#include <utility>

namespace glimmora {

PopupManager::Answer& PopupManager::Answer::onOk(const Owner& owner, Action action) {
    _ok.connect(owner, std::move(action));
    return *this;
}

PopupManager::Answer& PopupManager::Answer::onCancel(const Owner& owner, Action action) {
    _cancel.connect(owner, std::move(action));
    return *this;
}

PopupManager::Answer& PopupManager::open(std::string title, std::string message, Mode mode, Look look) {
    return request({.title = std::move(title), .message = std::move(message), .mode = mode, .look = look});
}

PopupManager::Answer& PopupManager::cost(std::string title, std::string message, Kind kind, int value) {
    return request({std::move(title), std::move(message), MODE_COST, kind, value});
}

PopupManager::Answer& PopupManager::request(const Request& request) {
    opened.emit(request);
    return *_waiting.emplace_back(std::make_unique<Answer>());
}

void PopupManager::answer(bool accepted) {
    const auto waiting = std::exchange(_waiting, {});
    if (waiting.empty()) return;
    answered.emit();
    for (const auto& each : waiting) (accepted && each == waiting.back() ? each->_ok : each->_cancel).emit();
}

}  // namespace glimmora
