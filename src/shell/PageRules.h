#pragma once

#include <optional>
#include <span>
#include <string_view>

#include "model/ConfigConstant.h"

namespace glimmora {

/// What the root does around one page.
struct PageRule {
    enum Trait : unsigned {
        TOP_BAR = 1 << 0,
        NO_ADVERTS = 1 << 1,
        /// Entered on top of the back history, and cannot be paused.
        DETOUR = 1 << 2,
        /// The top bar's shop buttons are refused.
        UNBREAKABLE = 1 << 3,
        /// Leaving it writes that record.
        SAVES_PLAYER = 1 << 4,
        SAVES_CLOUD = 1 << 5,
        /// Entering it writes the player record, with the fee just paid and the day's record that it opens:
        /// the play has begun, and a death cannot turn it into a free one.
        SAVES_ON_ENTRY = 1 << 6,
    };
    static constexpr std::string_view NO_MUSIC = "none";
    static constexpr std::string_view SAME_MUSIC = "same";

    std::string_view name;
    std::string_view music;
    unsigned traits = 0;
    /// For the guide page: which scene it plays.
    std::string_view scene;
    /// These count as done as soon as the page opens.
    std::optional<ConfigConstant::DailyEvent> event;
    std::optional<ConfigConstant::Mission> mission;

    bool has(Trait trait) const { return (traits & trait) != 0; }
};

std::span<const PageRule> pageRules();
/// Null for a name that is no page.
const PageRule* findPageRule(std::string_view name);

}  // namespace glimmora
