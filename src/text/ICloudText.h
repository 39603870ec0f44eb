/*
 * Gives the friend battle its messages in one fixed language. `getText` builds the object, by
 * default for the interface language of that moment, and each call then picks its text with no
 * further state. Texts that are alike in every language are static and need no object.
 */
#pragma once

#include <string>

#include "text/SetFont.h"
#include "text/Translated.h"

namespace glimmora {

/// The friend battle's messages in one language, as `IText` has the rest of the game's.
/// The static ones read the same in every language.
class ICloudText final {
public:
    // `explicit` keeps a bare `Language` from turning into a message object unnoticed.
    explicit ICloudText(Language language) : _language(language) {}

    // Popups
    static std::string TITLE_ATTENTION() { return "ATTENTION"; }
    static std::string TITLE_ALERT() { return "ALERT!"; }
    static std::string TITLE_COMPLETE() { return "COMPLETE"; }
    std::string ALERT_NETWORK_ERROR() const;
    std::string ALERT_FRIEND_ADDED() const;
    std::string ALERT_FRIEND_OVER(int limit) const;
    static std::string TITLE_BATTLE_START() { return "Friend Battle"; }
    static std::string BUTTON_BATTLE_START() { return "Yes"; }
    static std::string BUTTON_BATTLE_CANCEL() { return "No"; }
    static std::string TITLE_CATCHUP() { return "CONGRATULATIONS!!"; }
    static std::string BUTTON_CATCHUP() { return "OK"; }

    // The hub's menu
    std::string MENU_FRIEND() const;
    std::string MENU_INVITED() const;
    std::string MENU_EXIT() const;

    // Weekly ranking
    std::string TITLE_RANKPAGE() const;
    /// The time left in the week.
    std::string SUB_RANKPAGE(int seconds) const;
    std::string BANNER_RANKPAGE() const;
    static std::string BUTTON_TRY_BATTLE() { return "Battle"; }

    // Adding a friend
    std::string TITLE_FRIEND() const;
    std::string SUB_FRIEND(int limit) const;
    std::string FRIEND_MESSAGE() const;
    std::string FRIEND_HINT_TITLE() const;
    std::string FRIEND_HINT() const;
    std::string BUTTON_ADD_FRIEND() const;
    static std::string TITLE_TRYAGAIN() { return "Try again!"; }
    std::string TITLE_ALREADY_FRIEND() const;
    std::string FRIEND_FILL_IDFIELD(int min, int max) const;
    // Another name for the same text, with the limits in the same order.
    std::string nameLength(int min, int max) const { return FRIEND_FILL_IDFIELD(min, max); }
    std::string FRIEND_ONLY_ENGLISH() const;
    std::string FRIEND_ALREADY() const;
    std::string FRIEND_INVITED() const;
    std::string ALERT_FRIEND_NO_EXIST() const;

    // Received requests
    std::string TITLE_INVITED() const;
    std::string SUB_INVITED() const;
    std::string INVITED_NOLIST() const;

private:
    std::string pick(const Translated& message) const { return message.in(_language); }

    // Set by the constructor and changed by no method: an object made before a change of the
    // interface language goes on answering in the old one.
    Language _language;
};

namespace GetCloudText {

// The default argument is evaluated at each call, so leaving it out follows the current language,
// while giving one reads another language without touching the interface.
inline ICloudText getText(Language language = SetFont::language()) {
    return ICloudText(language);
}

}  // namespace GetCloudText

}  // namespace glimmora
