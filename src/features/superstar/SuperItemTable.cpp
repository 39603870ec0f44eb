/*
 * Turns the contest XML into plain data and answers questions about it: a host's scores, a round's
 * time limit, a judge's score, the prizes. All parsing happens in the constructor. Lookups check
 * their index first and fall back to null, zero or the last entry, so a short table does not stop
 * a contest. The hosts' scores are the only answers that vary from call to call.
 */
#include "features/superstar/SuperItemTable.h"

#include <algorithm>

#include "engine/Random.h"
#include "model/ConfigConstant.h"
#include "util/Numbers.h"
#include "util/XmlNumbers.h"

namespace glimmora::superstar {
namespace {

constexpr std::array PRIZE_ORDER{"hair", "clothing", "eyes", "shoes", "bag", "neck"};

template <class List>
bool holds(const List& list, int index) {
    return index >= 0 && index < std::ssize(list);
}

ScoreArray readScores(const Xml& tier) {
    ScoreArray rows;
    for (const Xml* score : tier.all("score")) rows.push_back(parseIntList(score->text));
    return rows;
}

SuperItemData readCity(const Xml& city) {
    // Negative numbers in the file are raised to 0.
    const auto number = [&city](std::string_view tag) { return std::max(0, childInt(city, tag)); };
    SuperItemData data{
        .host = city.child("host").text,
        .walking = {number("walkingMin"), number("walkingMax")},
        .costume = {number("costumeMin"), number("costumeMax")},
        .charm = number("charm"),
        .gold = number("gold"),
        .bill = number("bill"),
        .good = readScores(city.child("good")),
        .normal = readScores(city.child("normal")),
        .bad = readScores(city.child("bad")),
    };
    // Without a time the list keeps its one default entry, which getLimitTime then gives for every
    // round.
    if (const std::string& time = city.child("time").text; !time.empty()) data.limitTimes = parseIntList(time);
    return data;
}

}  // namespace

int SuperItemData::Range::draw() const {
    const auto [low, high] = std::minmax(min, max);
    // The 1 makes the upper bound reachable: bounds of 12 and 8 give 8 plus a draw from 0 to 4.
    return low + Random::getInstance().below(high - low + 1);
}

int SuperItemData::walkingScore(double factor) const {
    // The factor is applied after the draw: 15 at 1.1 is 16.5 and gives 16.
    return floorToInt(factor * walking.draw());
}

int SuperItemData::costumeScore(double factor) const {
    return floorToInt(factor * costume.draw());
}

Duration SuperItemData::getLimitTime(int round) const {
    return std::chrono::seconds(holds(limitTimes, round) ? limitTimes[round] : limitTimes.back());
}

int SuperItemData::getScore(Duration time, int round, int judge) const {
    // Both limits are inclusive: 1500 ms is still good, 1501 ms is normal, and anything above 2500
    // ms is bad.
    const ScoreArray& tier = time <= LIMIT_GOOD ? good : time <= LIMIT_NORMAL ? normal : bad;
    return holds(tier, round) && holds(tier[round], judge) ? tier[round][judge] : 0;
}

double SuperItemFactor::getFactor(int endings) {
    constexpr std::array FACTORS{1.0, 1.0, 1.1, 1.2, 1.3, 1.4, 1.4, 1.5};
    return holds(FACTORS, endings) ? FACTORS[endings] : FACTORS.back();
}

SuperItemTable::SuperItemTable() : SuperItemTable(Xml::load(ConfigConstant::SUPERSTAR_CONFIG).value_or(Xml{})) {}

SuperItemTable::SuperItemTable(const Xml& root) {
    const Xml& reward = root.child("reward");
    // A prize that the file does not name becomes NO_PRIZE, so the later ones keep their places.
    std::ranges::transform(PRIZE_ORDER, _prizes.begin(),
                           [&reward](const char* tag) { return childInt(reward, tag, NO_PRIZE); });
    for (const Xml* city : root.all("city")) _cities.push_back(readCity(*city));
}

const SuperItemData* SuperItemTable::getItem(int city) const {
    // The pointer stays valid as long as the table, since cities are added only in the
    // constructor.
    return holds(_cities, city) ? &_cities[city] : nullptr;
}

}  // namespace glimmora::superstar
