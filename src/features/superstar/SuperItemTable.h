#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/Owner.h"
#include "engine/Service.h"
#include "engine/Xml.h"

namespace glimmora::superstar {

namespace SuperConstant {

inline constexpr int TOTAL_JUDGES = 3;
/// The prizes of the grand slam, one for each of the first six completed contests.
inline constexpr int TOTAL_REWARD_ITEMS = 6;

}  // namespace SuperConstant

/// What the judges give: a row for each walking round, a column for each judge.
using ScoreArray = std::vector<std::vector<int>>;

/// One city's contest: its host, her strength, what beating her pays, and how the walking is judged.
struct SuperItemData {
    static constexpr auto LIMIT_GOOD = 1500ms;
    static constexpr auto LIMIT_NORMAL = 2500ms;
    /// In seconds, for a city that names no limit.
    static constexpr int LIMITTIME = 5;

    /// The bounds of a score, both included, in either order.
    struct Range {
        int min = 0;
        int max = 0;

        int draw() const;
    };

    std::string host;
    Range walking;
    Range costume;
    int charm = 0;
    int gold = 0;
    int bill = 0;
    /// Seconds for each round; never empty.
    std::vector<int> limitTimes{LIMITTIME};
    ScoreArray good;
    ScoreArray normal;
    ScoreArray bad;

    /// The host's scores: a fresh draw at every call, times `factor`, rounded down.
    int walkingScore(double factor = 1) const;
    int costumeScore(double factor = 1) const;
    /// A round beyond the list takes its last limit.
    Duration getLimitTime(int round) const;
    /// What a judge gives for an answer that took `time`; 0 where the table has no such entry.
    int getScore(Duration time, int round, int judge) const;
};

namespace SuperItemFactor {

/// The factor on the hosts' scores, which grows with the number of endings the player has reached.
double getFactor(int endings);

}  // namespace SuperItemFactor

/// The five cities' contests and the prizes of the grand slam.
class SuperItemTable final : public Service<SuperItemTable> {
public:
    static constexpr int NO_PRIZE = -1;
    using Prizes = std::array<int, SuperConstant::TOTAL_REWARD_ITEMS>;

    /// The table that ships with the game; an empty one when its file cannot be read.
    SuperItemTable();
    explicit SuperItemTable(const Xml& root);

    /// Null when there is no such city.
    const SuperItemData* getItem(int city) const;
    /// Item ids, in the order they are won: hair, clothing, eyes, shoes, bag, neck.
    const Prizes& prizes() const { return _prizes; }

private:
    std::vector<SuperItemData> _cities;
    Prizes _prizes{};
};

}  // namespace glimmora::superstar
