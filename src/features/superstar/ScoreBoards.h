#pragma once

#include "ui/View.h"

namespace glimmora::superstar {

/// One side of a match.
struct Contestant {
    std::string name;
    int walking = 0;
    int costume = 0;

    /// A tie counts as a win.
    bool beats(const Contestant& other) const { return walking + costume >= other.walking + other.costume; }
};

/// The board on which the costume round adds up the outfit. A count that has nothing to count calls
/// `done` at once.
class ScorePanel final : public View {
public:
    explicit ScorePanel(const Art& art) : View(art) {}

    /// For a category from hair to bag.
    void countItem(ItemConstant::Category category, int charm, Action done);
    void countTotal(int base, int score, Action done);
    /// Lights the gem of an item set. False, and no gem, when there is no such set.
    bool addGem(int set);

private:
    void start(std::string_view field, int base, int score, Action done);
};

/// Counts up both sides' walking scores, then their costume scores. It shows no totals and no winner.
class PopupResult final : public View {
public:
    static constexpr const char* ART = "superstar/popups#result";

    /// The figures stand around their origins, as an avatar does; the popup takes a still of each.
    PopupResult(const std::string& title, const Contestant& mine, const DisplayObject& myFigure,
                const Contestant& yours, const DisplayObject& yourFigure);

    /// Call it once the signals are connected.
    void start();

    /// As each of the two counts begins.
    Signal<> flashed;
    Signal<> completed;

private:
    void count(const std::string& row, int mine, int yours, Action done);

    Contestant _mine;
    Contestant _yours;
};

}  // namespace glimmora::superstar
