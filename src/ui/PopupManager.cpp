/*
 * Announces each request through `opened` and keeps its listeners in `_waiting` until an answer
 * comes. One answer settles the whole list: at most one request hears OK, and the others hear
 * cancel.
 */
#include "ui/PopupManager.h"

#include <algorithm>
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
    // Listeners of `opened` run before this request joins `_waiting`, so an answer given inside
    // them does not reach it.
    opened.emit(request);
    return *_waiting.emplace_back(Waiting{panelOf(request.mode), std::make_unique<Answer>()}).answer;
}

void PopupManager::answer(Panel panel, bool accepted) {
    // Emptied first, so that a listener may open a new popup without changing the list being
    // walked.
    const auto waiting = std::exchange(_waiting, {});
    if (waiting.empty()) return;
    answered.emit();
    // Searches from the newest. With messages A and B and then offer C waiting, OK on the message
    // reaches B, while A and C are cancelled.
    const auto shown = std::ranges::find(waiting.rbegin(), waiting.rend(), panel, &Waiting::panel);
    for (const auto& each : waiting) {
        const bool heard = accepted && shown != waiting.rend() && &each == &*shown;
        (heard ? each.answer->_ok : each.answer->_cancel).emit();
    }
}

}  // namespace glimmora
