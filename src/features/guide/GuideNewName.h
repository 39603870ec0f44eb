#pragma once

#include <cstddef>
#include <optional>

#include "features/guide/AbstractGuide.h"

namespace glimmora::guide {

/// Asks for the player's name, registers it with the game server and starts a new game under it.
class GuideNewName final : public PanelScene {
public:
    using PanelScene::PanelScene;
    void initialize(const Info& info) override;

private:
    static constexpr double ALERT_GAP = 6;
    /// Far more than a name may have, so that a name too long reaches the rule and is refused in words; the
    /// field stops only a paste or a held key.
    static constexpr std::size_t FIELD_LIMIT = 64;

    std::string typedName() const;
    /// Why the name is not allowed, if it is not.
    std::optional<std::string> refusalOf(const std::string& candidate) const;
    void leaveField();
    void goOn();
    void checkName(const std::string& candidate);
    void joinName(const std::string& candidate);
    /// Tells whether the new game was saved.
    static bool initGame(const std::string& playerName, const std::string& memberCode);

    TextField& _input = field("inputField");
    TextField& _alert = field("alertField");
    /// The name that the server last reported free. No other is ever registered.
    std::optional<std::string> _freeName;
};

}  // namespace glimmora::guide
