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

    /// The root's two popups: one for messages, questions and fees, one for the offers. A request refills the
    /// popup of its mode, so an offer and a message may be shown together.
    enum class Panel { MESSAGE, OFFER };
    static Panel panelOf(Mode mode) { return mode >= GOLDSHOP ? Panel::OFFER : Panel::MESSAGE; }

    struct Request {
        std::string title;
        std::string message;
        Mode mode = MODE1;
        Kind kind = GOLD;
        int value = 0;
        Look look = Look::BY_TITLE;
    };

    /// Takes the listeners of one request. Each is called at most once. Only the request that the player
    /// answered hears her answer: one that a newer request has replaced, or whose popup closed because she
    /// answered the other popup, counts as cancelled.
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

    /// For the popups' buttons: the answer to the last request shown in that popup. The first answer closes
    /// both popups, and only it counts.
    void ok(Panel panel) { answer(panel, true); }
    void cancel(Panel panel) { answer(panel, false); }
    /// Closes whatever is shown, as if its close button were pressed.
    void cancel() { answer(Panel::MESSAGE, false); }

    Signal<const Request&> opened;
    /// Before the caller hears it.
    Signal<> answered;
    Signal<> languageRequested;

private:
    struct Waiting {
        Panel panel;
        std::unique_ptr<Answer> answer;
    };

    Answer& request(const Request& request);
    void answer(Panel panel, bool accepted);

    std::vector<Waiting> _waiting;
};

}  // namespace glimmora
