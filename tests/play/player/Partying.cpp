/*
 * Plans an evening and carries it out. `planEvening` tries the complete sets in turn and picks an
 * outfit with its parties; `goPartying` then finds energy, dresses, and only after that opens the
 * party page, where `attend` goes through the parties one by one.
 */
#include <algorithm>

#include "features/party/PartyConfigTable.h"
#include "features/party/PartyConstant.h"
#include "model/LevelTable.h"
#include "play/player/Errands.h"

namespace glimmora::play {
namespace {

/// Over the whole evening. The last party gets those that are left.
constexpr int CHATS = 4;
constexpr auto CHAT_TIME = 6300ms;
constexpr int MOST_GUESTS = 10;

struct Party {
    int city;
    int id;

    bool isNew() const { return !Playtest::player().getOpenParty(city, id); }
    int fee() const { return party::PartyConstant::getFee(city, id); }
};

struct Evening {
    Outfit outfit;
    std::vector<Party> parties;
};

/// Those that she would be let into in that outfit, from the humblest.
std::vector<Party> partiesFor(const Outfit& outfit) {
    const auto& table = party::PartyConfigTable::getInstance();
    const int level = LevelTable::getLevel(Playtest::player().charm() + outfit.charm);
    std::vector<Party> open;
    // The first city whose limit is above her level ends the search, so this relies on the limits
    // rising from city to city.
    for (int city = 0; city < ConfigConstant::TOTAL_CITY && table.getLimit(city) <= level; ++city) {
        for (int id = 0; id < table.getTotal(city); ++id) {
            if (table.getItem(city, id)->matchDressCode(outfit.set)) open.push_back({city, id});
        }
    }
    return open;
}

Evening planEvening() {
    std::optional<Evening> usual;
    for (const Outfit& outfit : completeSets()) {
        auto parties = partiesFor(outfit);
        // Must come before the erasing below, which may empty the list. The last party is the one
        // furthest along in city and id, kept as the fallback for when no outfit opens a new one.
        if (!usual && !parties.empty()) usual = {outfit, {parties.back()}};
        std::erase_if(parties, std::not_fn(&Party::isNew));
        if (!parties.empty()) return {outfit, parties};
    }
    // Throws if no complete set gets her into any party.
    return usual.value();
}

/// With a guest in view, if there is one left.
void chat(Playtest& game) {
    for (int slot = 0; slot < MOST_GUESTS; ++slot) {
        const std::string guest = "scene.p" + std::to_string(slot);
        if (Playtest::canTap(guest)) return game.press(guest, CHAT_TIME);
    }
}

void attend(Playtest& game, const Party& party, int chats) {
    game.press("tab" + std::to_string(party.city), 1s);
    const std::string go = "row" + std::to_string(party.id) + ".buttonGo";
    // A row too far down cannot be tapped, so the list is dragged up by 226 and given a second to
    // settle.
    if (!Playtest::canTap(go)) {
        game.drag({480, 526}, {480, 300});
        Playtest::wait(1s);
    }
    game.press(go);
    for (; chats > 0 && Playtest::player().stamina() >= party.fee(); --chats) chat(game);
    game.press("buttonNext");
    game.pressOn({"goodbye.buttonClose"});
}

}  // namespace

void goPartying(Playtest& game) {
    const auto [outfit, parties] = planEvening();
    // Reckoned at the last party's fee: a fee of 5 asks for 20. The result is not needed, as
    // `attend` checks her energy before each chat.
    findEnergy(game, CHATS * parties.back().fee());
    dress(game, outfit);

    game.press("panelMC.button2");
    game.press("buttonOK");
    const int others = static_cast<int>(parties.size()) - 1;
    // Three parties get 1, 1 and 2 chats; with five, 4 - 4 would leave none for the last, so it is
    // raised to 1. The last is known by its address, so `party` must stay a reference.
    for (const Party& party : parties) attend(game, party, &party == &parties.back() ? std::max(1, CHATS - others) : 1);
    game.pressOn({"buttonExit"});
    // The milestones that her new followers have reached.
    game.pressOn({"reward.buttonOK", "buttonOK", "buttonExit"});
}

}  // namespace glimmora::play
