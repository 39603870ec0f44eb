#pragma once

#include <string>

#include "engine/Service.h"
#include "engine/Signal.h"

namespace glimmora {

/// How any screen asks for one of the root's popups, and hears the answer:
///
///     popups().open(title, message, PopupManager::MODE2).onOk(*this, [this] { leave(); });
class PopupManager final : public Service<PopupManager> {
public:
    enum Mode {
        MODE1,      ///< A message with a close button.
        MODE2,      ///< A message with OK and close.
        MODE_COST,  ///< A fee with OK and close.
        GOLDSHOP,   ///< These three offer more of what has run short, and show no words of the caller's.
        BILLBANK,
        ENERGYUP,
    };
    /// Also the frames of the cost line's icon.
    enum Kind { GOLD = 1, BILL, STAMINA, CHARM };

    /// The picture beside a message. By default the popup chooses it by the title.
    enum class Look { BY_TITLE, NAME };

    struct Request {
        std::string title;
        std::string message;
        Mode mode = MODE1;
        Kind kind = GOLD;
        int value = 0;
        Look look = Look::BY_TITLE;
    };

    /// Takes the listeners of one request. Each is called at most once. A request that a newer one has
    /// replaced counts as cancelled when that one is answered.
    class Answer {
    public:
        Answer& onOk(const Owner& owner, Action action);
        Answer& onCancel(const Owner& owner, Action action);
        /// After either answer.
        Answer& onClose(const Owner& owner, const Action& action) {
            return onOk(owner, action).onCancel(owner, action);
        }

    private:
        friend class PopupManager;
        Signal<> _ok;
        Signal<> _cancel;
    };

    Answer& open(std::string title, std::string message, Mode mode = MODE1, Look look = Look::BY_TITLE);
    Answer& cost(std::string title, std::string message, Kind kind, int value);
    Answer& goldShop() { return request({.mode = GOLDSHOP}); }
    Answer& billBank() { return request({.mode = BILLBANK}); }
    Answer& energyUp() { return request({.mode = ENERGYUP}); }
    void language() const { languageRequested.emit(); }

    /// For the popups' buttons. Only a popup's first answer counts.
    void ok() { answer(true); }
    void cancel() { answer(false); }

    Signal<const Request&> opened;
    /// Before the caller hears it.
    Signal<> answered;
    Signal<> languageRequested;

private:
    Answer& request(const Request& request);
    void answer(bool accepted);

    std::vector<std::unique_ptr<Answer>> _waiting;
};

}  // namespace glimmora
