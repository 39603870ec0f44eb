#pragma once

#include "features/club/AbstractClub.h"

namespace glimmora::club {

/// A man's card: the love marks won so far, and the fee of a date with him.
class SelectMan final : public AbstractClub {
public:
    explicit SelectMan(Man man);

    /// The card of `man` as it first shows, but for his figure and his marks.
    static std::unique_ptr<Clip> sketch(Man man);

private:
    void showMarks();
    void payForDate();

    Clip& _card = child("cardMC");
    Man _man;
    int _fee;
};

}  // namespace glimmora::club
