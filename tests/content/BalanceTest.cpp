// Plays the hundred days on paper to show that the prices can be met. docs/wardrobe.md has the reasoning.

#include <algorithm>
#include <map>
#include <set>

#include "ShippedTables.h"
#include "model/LevelTable.h"
#include "util/Numbers.h"

namespace glimmora {
namespace {

constexpr int DAYS = 100;
constexpr int GOLD_PER_CASH = 333;  // The gold shop's rate.

struct Outfit {
    ItemArray items;
    int set = 0;
    int value = 0;  ///< With the set's bonus.
    int level = 0;  ///< From which all of it is on sale.
    int cost = 0;   ///< In gold, cash included.
};

/// Every complete set that can be had without the grand-slam prizes.
std::vector<Outfit> everyOutfit(const ShippedTables& tables) {
    std::map<int, int> levels{{201, 1}, {301, 1}, {401, 1}, {501, 1}, {601, 1}, {701, 1}};
    for (const auto& shop : tables.shops()) {
        for (const ItemData* piece : shop.items) levels[piece->id] = ShippedTables::number(shop.config, "limit");
    }
    std::vector<Outfit> all;
    for (const PackItemData& set : tables.sets()) {
        std::vector<Outfit> partial{{.items = {}, .set = set.id, .value = set.charm}};
        for (const auto& slot : ShippedTables::members(set)) {
            std::vector<Outfit> longer;
            for (const int id : slot) {
                if (!levels.contains(id)) continue;
                const ItemData& piece = tables.item(id);
                for (Outfit outfit : partial) {
                    outfit.items.push_back(&piece);
                    outfit.value += piece.charm;
                    outfit.level = std::max(outfit.level, levels[id]);
                    outfit.cost += piece.price + piece.bill * GOLD_PER_CASH;
                    longer.push_back(std::move(outfit));
                }
            }
            partial = std::move(longer);
        }
        all.insert(all.end(), partial.begin(), partial.end());
    }
    return all;
}

/// A player who does every mission, never sees an advert and always has the worst fortune.
class DiligentPlayer {
public:
    explicit DiligentPlayer(const ShippedTables& tables) : _shops(tables.shops()) {
        const auto outfits = everyOutfit(tables);
        const auto plan = [&](auto suits) {
            const auto rank = [&](const Outfit& one) { return std::tuple(!suits(one), one.level, one.cost); };
            const Outfit& soonest = *std::ranges::min_element(outfits, {}, rank);
            EXPECT_TRUE(suits(soonest));
            _wishes.push_back(soonest);
        };
        // She aims at each host's best costume score, and at a set for each dress code.
        for (const Xml* city : _contests) {
            plan([score = number(*city, "costumeMax")](const Outfit& one) { return one.value >= score; });
        }
        for (const Xml& party : _parties) {
            plan([code = parseIntList(party.child("code").text)](const Outfit& one) {
                return std::ranges::count(code, one.set) > 0;
            });
        }
        for (const Xml& rival : ShippedTables::rows("battle_list")) {
            _rivals.emplace_back(rival, ShippedTables::charmOf(tables.outfit(rival)));
        }
    }

    void live(int day) {
        const int weekday = day % 7;
        earn(FORTUNE * 100, FORTUNE * 640);  // The makeup, on average.
        if (weekday == WEDNESDAY) enterContest();
        if (weekday == THURSDAY) playChore();
        if (weekday == SUNDAY) {
            earn(30 * level(), 30 * (level() + 20));  // The seek game, with ten seconds left.
        } else {
            doMissions(day);
            battle();
        }
        _energy += 15;
        if (_energy < 0) {
            _cash -= 100;
            _energy += 400;
        }
        EXPECT_GE(_cash, 0) << "cannot pay for energy on day " << day;
    }

    size_t contestsWon() const { return _contestsWon; }
    size_t wishesLeft() const { return _wishes.size(); }

private:
    static constexpr int SUNDAY = 0;
    static constexpr int WEDNESDAY = 3;
    static constexpr int THURSDAY = 4;
    static constexpr double FORTUNE = 0.8;
    static constexpr double STRONGEST_FIRST_ROUND = 1.4;
    static constexpr int HIGHEST_STAKE = 5;
    static constexpr auto number = &ShippedTables::number;

    int level() const { return LevelTable::getLevel(_charm + _value); }

    void earn(double charm, double gold, double cash = 0) {
        _charm += int(charm);
        _gold += int(gold);
        _cash += int(cash);
    }

    /// The cleaning game and the fly game pay alike.
    void playChore() {
        _energy -= level() / 20 + 2;
        earn(FORTUNE * 30 * level(), FORTUNE * 50 * level());
    }

    void doMissions(int day) {
        playChore();
        searchShop();
        buyWishes();
        // A lesson, and a party at which two of four chats go well.
        const Xml& party = _parties.at(_sets.empty() ? 0 : std::min<size_t>(2 * *_sets.rbegin() - 2, 20));
        _energy -= 2 + 4 * number(party, "stamina");
        earn(FORTUNE * (100 + 2 * number(party, "search")), FORTUNE * 2 * number(party, "buy"));
        gainFollowers(2);
        if (day % 3 == 0) earn(0, 55 * level() + 1000);  // A price game won for gold.
        earn(FORTUNE * 8 * day, FORTUNE * 30 * day);     // The club, whose rewards grow with each date won.
        earn(200, 1000, 1);                              // The bonus for all six missions.
    }

    /// One visit to the newest shop, with every spot searched.
    void searchShop() {
        const auto isOpen = [&](const auto& shop) { return number(shop.config, "limit") <= level(); };
        const Xml& shop = std::find_if(_shops.rbegin(), _shops.rend(), isOpen)->config;
        const int spots = shop.child("goods").text == "1/1/1/1/1/1" ? 7 : 3;
        _energy -= spots * number(shop, "stamina");
        earn(spots * number(shop, "star") + number(shop, "todayStar"), number(shop, "todayGold"));
    }

    void gainFollowers(int count) {
        for (const Xml& milestone : _milestones) {
            const int missing = number(milestone, "follow") - _followers;
            if (missing < 1 || missing > count) continue;
            earn(number(milestone, "charm"), number(milestone, "gold"), number(milestone, "bill"));
        }
        _followers += count;
    }

    void buyWishes() {
        std::erase_if(_wishes, [&](const Outfit& wish) { return wish.level <= level() && buy(wish); });
    }

    bool buy(const Outfit& outfit) {
        int gold = _gold;
        int cash = _cash;
        for (const ItemData* piece : outfit.items) {
            if (_owned.contains(piece)) continue;
            gold -= piece->price;
            cash -= piece->bill;
        }
        if (gold < 0 || cash < 0) return false;
        _gold = gold;
        _cash = cash;
        for (const ItemData* piece : outfit.items) {
            if (_owned.insert(piece).second) _energy += piece->stamina;
        }
        _sets.insert(outfit.set);
        _value = std::max(_value, outfit.value);
        return true;
    }

    /// She takes the pot after one round, and gains nothing from a rival who might win it.
    void battle() {
        const auto& [rival, value] = _rivals.at(_battlesWon);
        if (_value < STRONGEST_FIRST_ROUND * value) return;
        earn(number(rival, "charm"), HIGHEST_STAKE * number(rival, "gold"), number(rival, "bill"));
        ++_battlesWon;
    }

    void enterContest() {
        if (_contestsWon == _contests.size()) return;
        const Xml& city = *_contests[_contestsWon];
        if (_value < number(city, "costumeMax")) return;
        earn(FORTUNE * number(city, "charm"), FORTUNE * number(city, "gold"), FORTUNE * number(city, "bill"));
        ++_contestsWon;
    }

    const Xml _contestTable = ShippedTables::table("superstar_config");
    const std::vector<const Xml*> _contests = _contestTable.all("city");
    const std::vector<Xml> _parties = ShippedTables::rows("party_config");
    const std::vector<Xml> _milestones = ShippedTables::rows("party_reward");
    const std::vector<ShippedTables::Shop> _shops;
    std::vector<std::pair<Xml, int>> _rivals;

    std::vector<Outfit> _wishes;
    std::set<const ItemData*> _owned;
    std::set<int> _sets;
    int _charm = 0;
    int _gold = 30000;
    int _cash = 200;
    int _energy = 150;
    int _followers = 0;
    int _value = 0;
    size_t _battlesWon = 0;
    size_t _contestsWon = 0;
};

using Balance = ShippedTables;

TEST_F(Balance, ADiligentPlayerDressesForEveryContestAndPartyWithinTheHundredDays) {
    DiligentPlayer player(*this);
    for (int day = 1; day <= DAYS; ++day) player.live(day);

    EXPECT_EQ(player.contestsWon(), 5U);
    EXPECT_EQ(player.wishesLeft(), 0U);
}

}  // namespace
}  // namespace glimmora
