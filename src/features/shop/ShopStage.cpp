/*
 * Builds the inside of a shop from its art and turns taps into searches and try-ons. The
 * constructor checks which slots have a button in the art, sets up a spot and a preview card for
 * those, and reports the others to the visit as skipped. A tap runs `search`, which opens the slot
 * in the shared `ShopVisit`, plays the card's animation, and settles the fee when that ends. In
 * art with two floors, panning moves the whole view, and `reachOnly` decides which spots and cards
 * take presses.
 */
#include "features/shop/ShopStage.h"

#include "engine/Stage.h"
#include "model/Cities.h"
#include "ui/ItemThumb.h"

namespace glimmora::shop {
namespace {

/// A shop's art and, when it has two views, where the whole scene lies in each.
struct Layout {
    const char* art;
    Point up{};
    Point down{};
};

// Rows are indexed by city and columns by shop id. A floor that is left out stays at {0, 0}:
// "seoul3" pans to {500, -360} for down and back to {0, 0} for up.
constexpr Layout LAYOUTS[ConfigConstant::TOTAL_CITY][ShopConstant::UNIT] = {
    {{"tokyo1"}, {"tokyo2"}, {"tokyo3"}},
    {{"paris1"}, {"paris2"}, {"paris3"}},
    {{"seoul1"}, {"seoul2"}, {.art = "seoul3", .down = {500, -360}}},
    {{"milano1"}, {"milano2"}, {.art = "milano3", .up = {720, -380}}},
    {{"newyork1"}, {"newyork2"}, {.art = "newyork3", .down = {820, -240}}},
};

/// In the art, a slot's hit area is "button" and its hint "ani", followed by this.
constexpr std::array SPOT_NAMES{"Hair", "Clothing0", "Clothing1", "Shoes", "Eyes", "Neck", "Bag"};

constexpr auto MOVETIME = 0.5s;

/// What the top bar leaves of the stage: a spot outside it belongs to the other floor.
constexpr Rect IN_VIEW{0, 64, Stage::WIDTH, Stage::HEIGHT - 64};

// Ids 0 and 1 have their own art, and any other id takes the flagship's. A shop outside the cities
// has no row, so it borrows Tokyo's flagship before the city can be used as an index.
const Layout& layoutOf(const Shop& shop) {
    constexpr int FLAGSHIP = ShopConstant::UNIT - 1;
    if (!isCity(shop.city)) return LAYOUTS[ConfigConstant::TOKYO][FLAGSHIP];
    return LAYOUTS[shop.city][shop.id == 0 || shop.id == 1 ? shop.id : FLAGSHIP];
}

std::string partName(const char* part, Slot slot) {
    return std::string(part) + SPOT_NAMES[slot];
}

}  // namespace

ShopStage::ShopStage(ShopVisit& visit) : View(std::string("shop/stages/") + layoutOf(visit.shop()).art), _visit(visit) {
    std::vector<const ItemData*> offers;
    for (const Slot slot : SLOTS) {
        if (has(partName("button", slot))) offers.push_back(_visit.offer(slot));
    }
    ItemThumb::prepare(offers);
    for (const Slot slot : SLOTS) {
        if (has(partName("button", slot))) {
            setUpSpot(slot);
        } else {
            // Nobody can tap a slot without a button, so an offer there would stay closed and the
            // visit's search could never complete.
            _visit.skip(slot);
        }
    }
    if (has("buttonUp")) {
        setUpPan("buttonUp", layoutOf(visit.shop()).up);
        setUpPan("buttonDown", layoutOf(visit.shop()).down);
    }
    // The scene starts unshifted, so spots are judged at {0, 0}. In "milano3" that is the lower
    // floor, in "seoul3" the upper one.
    reachOnly(Point{});
}

void ShopStage::setUpSpot(Slot slot) {
    Clip& spot = child(partName("button", slot));
    spot.onClick([this, slot] {
        search(slot);
        if (has(partName("ani", slot))) child(partName("ani", slot)).prevFrame();
    });

    const ItemData* item = _visit.offer(slot);
    // Without an offer there is no card. `search` never reaches for it, because such a slot has
    // been open since the visit was built.
    if (!item) return;
    auto& preview = _previewLayer.add<PreviewSmall>(*item, [this, slot] { tryPressed.emit(slot); });
    preview.name = partName("preview", slot);
    preview.setPosition(spot.position());
    // A visit that is entered again can hold slots opened earlier; their cards start out revealed.
    if (_visit.isOpen(slot)) preview.reveal();
    _previews[slot] = preview;
}

void ShopStage::setUpPan(const char* buttonName, Point view) {
    const auto pan = [this, view] {
        reachOnly(std::nullopt);
        tween(MOVETIME, Ease::SINE_OUT).position(view).then([this, view] { reachOnly(view); });
    };
    button(buttonName, SILENT, pan);
}

void ShopStage::reachOnly(std::optional<Point> view) {
    for (const Slot slot : SLOTS) {
        if (!has(partName("button", slot))) continue;
        Clip& spot = child(partName("button", slot));
        // The spot's centre is shifted to where the pan puts it. With a view of {500, -360}, a
        // centre at y 400 lands at 40, above the 64 where `IN_VIEW` begins, and is out of reach.
        // Without a view nothing is reachable.
        const bool reachable = view && IN_VIEW.contains(spot.bounds().centre() + *view);
        spot.mouseEnabled = reachable;
        if (_previews[slot]) _previews[slot]->mouseChildren = reachable;
    }
}

void ShopStage::search(Slot slot) {
    const ShopConfigItem& config = _visit.shop().config;
    if (_visit.isSearching() || _visit.isOpen(slot) || !canAfford(PopupManager::STAMINA, config.fee)) return;

    // The slot is opened before the animation and paid for after it. If `settle` has ended the
    // search in the meantime, the `endSearch` in the callback changes nothing.
    _visit.beginSearch(slot);
    playFX(FXConstant::SHOP_SEARCH);
    child(partName("button", slot)).visible = false;
    _previews[slot]->bringToFront();
    _previews[slot]->search(config.fee, config.reward, [this] {
        _visit.endSearch();
        searchEnded.emit();
    });
}

}  // namespace glimmora::shop
