/*
 * Shows one city's parties as rows and leads into the chosen one. The constructor sets up the
 * tabs, and `initialize` then shows the first city; a tap on an open tab rebuilds the rows through
 * the same `showCity`. Each row carries its own city and party into `enter`, which records the
 * visit and passes both on to the party page.
 */
#include "features/party/PartyListPage.h"

#include <algorithm>

#include "features/party/NPC.h"
#include "model/Cities.h"
#include "ui/CityTabs.h"
#include "ui/Entrances.h"
#include "ui/Gem.h"

namespace glimmora::party {
namespace {

/// One party of the list: its host, its name, its dress code, and a Go button or a lock.
class ListBar final : public View {
public:
    ListBar(const PartyConfigItem& config, bool isLive, Action onSelect) : View("party/row") {
        child("avatarMC").add<NPC>(config.avatarID);
        text("nameField").setText(config.name);

        Clip& gems = child("gemsMC");
        for (const int set : config.dressCode) {
            auto gem = GemUtil::getGem(set);
            if (!gem) continue;
            // Placed by the number of gems already there, so a skipped set leaves no gap: after
            // two gems the next stands at 120.
            gem->x = GEM_PITCH * static_cast<double>(gems.children().size());
            gems.adopt(std::move(gem));
        }

        button("buttonGo", SILENT, std::move(onSelect)).visible = isLive;
        child("lockMC").visible = !isLive;
    }

private:
    static constexpr int GEM_PITCH = 60;
};

}  // namespace

PartyListPage::PartyListPage() : AbstractPage("party/list") {
    child("listMC").clipRect = WINDOW;
    // The gaps between the rows take a drag too.
    _rows.hitByBounds = true;
    GemUtil::show(child("gemMC"), avatar().packageID());
    for (int city = 0; city < ConfigConstant::TOTAL_CITY; ++city) setUpTab(city);

    const auto leave = [this] {
        // Ends this stay on the list, so parties already visited can be entered again on the next
        // one.
        player().resetPartyToday();
        changePage(Constant::FOLLOW);
    };
    button("buttonExit", SILENT, leave);
}

void PartyListPage::initialize(const Info& info) {
    showCity(std::clamp(info.whole("city"), 0, ConfigConstant::TOTAL_CITY - 1));
}

void PartyListPage::setUpTab(int city) {
    Clip& tab = child("tab" + std::to_string(city));
    const int limit = _table.getLimit(city);
    // Reaching the limit exactly is enough. A city that the table lacks has limit 0.
    const bool isOpen = player().level() >= limit;
    tab.text("nameField").setText(getCityName(city));
    tab.text("levelField").setText("Level " + std::to_string(limit));
    tab.child("lockMC").visible = !isOpen;
    if (isOpen) makeButton(tab, SILENT, std::bind_front(&PartyListPage::showCity, this, city));
}

void PartyListPage::showCity(int city) {
    showCityTab(*this, city);

    _rows.removeChildren();
    // The previous city may have been scrolled down; the new list starts at its top.
    _rows.y = 0;
    const int total = _table.getTotal(city);
    for (int party = 0; party < total; ++party) {
        // Never null here, as `party` stays below the city's total.
        const PartyConfigItem& config = *_table.getItem(city, party);
        const bool isLive = config.matchDressCode(avatar().packageID()) && !player().getOpenPartyToday(city, party);
        auto& row = _rows.add<ListBar>(config, isLive, [this, city, party] { enter(city, party); });
        row.name = "row" + std::to_string(party);
        row.y = party * ROW_PITCH;
        fadeIn(row, 300ms).delay(party * 100ms);
    }
    // The last row has no gap below it: five rows take 5 * 100 - 20 = 480.
    _flicking.setStaticHeight(total * ROW_PITCH - ROW_GAP);
}

void PartyListPage::enter(int city, int party) {
    player().openParty(city, party);
    // Marked before the page changes, because the list is built anew on return and reads this to
    // lock the row.
    player().openPartyToday(city, party);
    changePage(Constant::PARTY, {{"city", city}, {"id", party}});
}

}  // namespace glimmora::party
