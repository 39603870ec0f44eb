#pragma once

#include "ui/AbstractPage.h"

namespace glimmora::day {

/// Decides and shows what became of the player after the last day. Its one way out starts a new run.
class EndingPage final : public AbstractPage {
public:
    EndingPage();
    void initialize(const Info& info) override;

    /// The save that notes the ending of a run between its showing and the restart.
    static constexpr const char* SHOWN_FILE = "run_ending";

private:
    EndingTable::Ending reachEnding();
    void showTitle(EndingTable::Ending ending);
    void restart();
};

}  // namespace glimmora::day
