#pragma once

#include "model/Reward.h"
#include "ui/View.h"

namespace glimmora::superstar {

/// Shows the winnings. Its button works once.
class PopupWin final : public View {
public:
    PopupWin(const std::string& title, const Reward& won, Action onClose);
};

/// Consoles the player and leads back to the day.
class PopupLose final : public View {
public:
    PopupLose();
};

/// The six prizes of the grand slam. It unlocks those that are won, one by one, and leads back to the day.
class PopupGrandSlam final : public View {
public:
    explicit PopupGrandSlam(int opened);

private:
    void reveal(int index, bool isNewest);
    void cheer();

    Clip& _close = child("buttonClose");
};

}  // namespace glimmora::superstar
