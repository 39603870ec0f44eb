#pragma once

#include <cmath>

#include "ui/View.h"

namespace glimmora::lesson {

/// A row of cards seen two at a time, and turned by a swipe or by its arrows. A press that becomes a drag
/// ends in no click.
class CardRow final : public View {
public:
    explicit CardRow(const Art& art);

    /// Adds a card at the end.
    template <class Card, class... Args>
    Card& append(Args&&... args) {
        auto& card = _row.add<Card>(std::forward<Args>(args)...);
        card.x = PITCH * _cards++;
        return card;
    }

    /// Shows the row, once it has all its cards, at the page of this one.
    void openAt(int card);

private:
    static constexpr int PER_PAGE = 2;
    static constexpr double CARD_WIDTH = 380;
    static constexpr double GAP = 10;
    /// From one card to the next.
    static constexpr double PITCH = CARD_WIDTH + GAP;

    struct Grip {
        double row;
        double pointer;
    };

    int lastPage() const { return (_cards - 1) / PER_PAGE; }
    double rowWidth() const { return CARD_WIDTH * _cards + GAP * (_cards - 1); }
    /// Where a turn leaves the row: the row's width shared among its pages, and two more, for each page.
    double placeOf(int page) const { return -page * std::trunc(rowWidth() / (lastPage() + 1) + 2); }
    void grab();
    void release();
    void turnTo(int page);
    void showPage();

    Clip& _row = child("row");
    Clip& _dots = child("dots");
    Clip& _previous = button("prevMc", SILENT, [this] { turnTo(_page - 1); });
    Clip& _next = button("nextMc", SILENT, [this] { turnTo(_page + 1); });
    int _cards = 0;
    int _page = 0;
    std::optional<Grip> _grip;
};

}  // namespace glimmora::lesson
