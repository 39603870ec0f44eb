/*
 * Runs the makeup carousel on a ring of looks drawn once when the page opens. Turning moves the
 * selection and the three cards together, then dresses the figure in the new look. Nothing reaches
 * the player's own outfit until apply(), which also pays the bonus, saves and leaves the page.
 */
#include "features/makeup/MakeupPage.h"

#include <algorithm>

#include "features/makeup/MakeupRules.h"
#include "ui/ItemThumb.h"

namespace glimmora::makeup {
namespace {

using namespace ItemConstant;

constexpr double SCALE = 1.7;
constexpr double GAP = 285;
constexpr auto MOVETIME = 0.3s;

}  // namespace

MakeupPage::MakeupPage() : AbstractPage("makeup/page") {
    wireTurn("buttonPrev", "prevMC", -1);
    wireTurn("buttonNext", "nextMC", 1);
    button("buttonBuy", FXConstant::DRESS, [this] { apply(); });
}

void MakeupPage::initialize(const Info& /*info*/) {
    // A copy, so hiding these parts changes the figure on this page and not what the avatar wears.
    AvatarInfo outfit = avatar().avatarInfo();
    outfit.shoes = outfit.eyes = outfit.bag = outfit.etc = AvatarInfo::DUMMY;
    _figure.setScale(SCALE);
    _figure.initialize(outfit);

    _looks = drawLooks(avatar());
    // Leaves the cards null, which is why turn() checks for an empty list before it touches them.
    if (_looks.empty()) return;
    const auto worn = std::ranges::find(_looks, outfit.skin, &ItemData::id);
    // Opens on the worn look if it was drawn, or else on the first.
    _selected = worn == _looks.end() ? 0 : static_cast<int>(worn - _looks.begin());
    for (int offset = -1; DisplayObject * &card : _cards) {
        card = &addCard(*_looks[placeAt(offset)], offset * GAP);
        ++offset;
    }
    tryOn();
}

void MakeupPage::wireTurn(std::string_view area, std::string_view arrow, int direction) {
    Clip& picture = child(arrow);
    child(area).onPress([&picture] { picture.nextFrame(); });
    // Released anywhere, not just over the area, or the arrow would stay pressed when the pointer
    // slides off.
    child(area).onReleaseAnywhere([&picture] { picture.prevFrame(); });
    child(area).onClick([this, direction] { turn(direction); });
}

int MakeupPage::placeAt(int offset) const {
    const int count = static_cast<int>(_looks.size());
    // The added count keeps the sum from going negative, as % would keep the sign: with 5 looks
    // and place 0 selected, offset -1 gives 4. The list must not be empty, and offsets must not go
    // below -count.
    return (_selected + offset + count) % count;
}

DisplayObject& MakeupPage::addCard(const ItemData& look, double x) {
    DisplayObject& card = _carousel.add();
    card.x = x;
    card.setScale(SCALE);
    const ItemData* hair = avatar().worn(HAIR);
    // The back hair goes in before the look and the front hair after it, so that the face lies
    // between them.
    if (hair) addItemPart(card, hair->back);
    card.add<ItemThumb>(look);
    if (hair) addItemPart(card, hair->front);
    return card;
}

void MakeupPage::turn(int direction) {
    if (_looks.empty()) return;
    _selected = placeAt(direction);

    // For direction 1 the left card leaves towards -570, the other two move down one slot, and a
    // new card enters from 570. Direction -1 mirrors this. _selected has already moved, so
    // placeAt(direction) is the neighbour beyond the new selection.
    DisplayObject* leaving = _cards[1 - direction];
    leaving->tween(MOVETIME, Ease::SINE_OUT).x(-2 * direction * GAP).then([leaving] { leaving->remove(); });
    _cards[1 - direction] = _cards[1];
    _cards[1] = _cards[1 + direction];
    _cards[1 + direction] = &addCard(*_looks[placeAt(direction)], 2 * direction * GAP);
    for (int offset = -1; DisplayObject * card : _cards) card->tween(MOVETIME, Ease::SINE_OUT).x(offset++ * GAP);

    tryOn();
    playFX(FXConstant::MAKEUP_SEARCH);
    playFX(FXConstant::DRESS);
}

void MakeupPage::tryOn() {
    _figure.change(_looks[_selected]);
    for (StarBlast* burst : _bursts) burst->start(1);
}

void MakeupPage::apply() {
    // With no looks the outfit stays as it is, but the bonus is still paid and the day recorded.
    if (!_looks.empty()) avatar().avatarInfo().changeAvatarItem(*_looks[_selected]);
    const MorningBonus bonus = morningBonus(random().next(), player().tarot());
    player().addCharm(bonus.charm);
    player().addGold(bonus.gold);
    // Saved with the bonus, or a death before the next page would let her take it again.
    player().addEventRecord(ConfigConstant::MAKEUP_ID);
    player().save();
    changePage(bonus.good ? Constant::GUIDE_MAKEUP_GOOD : Constant::GUIDE_MAKEUP_BAD,
               {{"charm", bonus.charm}, {"gold", bonus.gold}});
}

}  // namespace glimmora::makeup
