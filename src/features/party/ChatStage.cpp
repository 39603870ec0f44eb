/*
 * Plays a party at which the player spends stamina to chat with the guests. A tap reaches
 * clickNPC, which rolls for the outcome and has book settle it; openPreview then sets the timers
 * that lead through showOutcome to closePreview. The stage is marked busy from openPreview until
 * closePreview. _guestsLeft and _friends, both kept up by book, tell at the end whether she has
 * found nobody.
 */
#include "features/party/ChatStage.h"

#include "features/party/PartyConstant.h"
#include "ui/Entrances.h"
#include "util/ArrayUtil.h"

namespace glimmora::party {

using namespace PartyConstant;

ChatStage::ChatStage(int city, int party, int host)
    : PartyStage(PartyLayout::of(city, party)),
      _fee(getFee(city, party)),
      _charm(getRewardCharm(city, party)),
      _gold(getRewardGold(city, party)) {
    const auto layout = PartyLayout::of(city, party);
    for (NPC* guest : place(seatGuests(layout, host))) {
        guest->showChatting();
        ++_guestsLeft;
    }

    _preview.name = "preview";
    _myPreview.name = "myPreview";
    _myAvatar.name = "myAvatar";
    _myAvatar.setScale(AVATAR_SCALE);
    _myFigure.initialize(avatar().avatarInfo());
    // Her figure is made as a member, before the guests above are placed, so she is moved to the
    // front only now.
    _myAvatar.bringToFront();
    // A scrolling scene has a spot for each half, and she starts at the first; turnedTo moves her
    // to the other and back.
    standAt(layout.scrolling ? "avatarMC1" : "avatarMC");
    playFX(FXConstant::PARTY_ENTER);

    allowDragging();
    const auto leave = [this] { exited.emit(); };
    button("buttonNext", FXConstant::SHOP_OUT, leave);
}

void ChatStage::turnedTo(bool secondHalf) {
    standAt(secondHalf ? "avatarMC2" : "avatarMC1");
}

void ChatStage::standAt(const char* spotName) {
    // Her hips swing to one side, so her origin is not quite above her feet.
    constexpr int LEAN = 5;
    const Point spot = child("scene").child(spotName).position();
    // The mark, her figure, her preview and the stars are all placed from this one spot, each of
    // the last two from the one before, so the order of these lines matters.
    _avatarMark.setPosition(spot);
    _myAvatar.setPosition(spot + Point{LEAN, AVATAR_OFFSET});
    _myPreview.setPosition(_myAvatar.position() + Point{0, AVATAR_PREVIEW_OFFSET});
    _starBlast.setPosition(_myPreview.position() + Point{0, STAR_OFFSET});
}

// Also runs as the initialiser of _avatarMark, so it must not touch members declared after that
// one.
DisplayObject& ChatStage::addMark() {
    Clip& mark = figures().add<Clip>("party/chat#mark");
    mark.setDepth(0);
    return mark;
}

void ChatStage::clickNPC(NPC& guest, DisplayObject& slot) {
    // Comes before any change, so a player who cannot pay keeps the guest for later.
    if (!canAfford(PopupManager::STAMINA, _fee)) return;
    slot.visible = false;
    guest.hush();

    const double roll = random().next();
    // The factor is the highest roll that still wins. With 0.6, for instance, a roll of 0.45 makes
    // a friend and 0.8 does not.
    const bool isGood = roll <= getGemFactor(avatar().packageID());
    if (isGood) {
        DisplayObject& mark = addMark();
        mark.setPosition(guest.position());
        fadeIn(mark, 300ms, Ease::LINEAR).delay(MARK_TIME);
    } else {
        guest.leave(TOTAL_TIME);
    }
    book(isGood);
    openPreview(guest, isGood);
}

/// Saved as soon as the guest has answered, so that a death does not ask her again.
void ChatStage::book(bool isGood) {
    --_guestsLeft;
    // The mission record and the fee count for a refusal too; just a friend brings followers,
    // charm and gold.
    player().addMissionRecord(ConfigConstant::MISSION_PARTY);
    player().addStamina(-_fee);
    if (isGood) {
        ++_friends;
        player().addTempFollow();
        player().addFollow();
        player().addCharm(_charm);
        player().addGold(_gold);
    }
    player().save();
}

void ChatStage::openPreview(NPC& guest, bool isGood) {
    setBusy(true);
    playFX(FXConstant::PARTY_CHAT);
    _preview.setPosition(guest.position() + Point{0, PREVIEW_OFFSET});
    _preview.loading(LOADING_TIME, _fee);

    // Those who get on have the same thing in mind.
    const auto topics = ArrayUtil::getRandomIndex(TOTAL_TOPIC);
    // The timers below all start now, so each moment is a sum counted from the tap and not a wait
    // after the previous step.
    constexpr Duration ASKED = LOADING_TIME + SHORT_TIME;
    constexpr Duration ANSWERED = ASKED + MY_TIME;
    after(ASKED, [this, topic = topics[0]] {
        playFX(FXConstant::PARTY_BUBBLE);
        _myPreview.showImage(topic);
    });
    after(ANSWERED, [this, isGood, topic = topics[isGood ? 0 : 1]] {
        playFX(FXConstant::PARTY_BUBBLE);
        _preview.showImage(topic);
        if (isGood) sendHeart();
    });
    after(ANSWERED + IMAGE_TIME, [this, &guest, isGood] { showOutcome(guest, isGood); });
}

void ChatStage::sendHeart() {
    Clip& heart = overlay().add<Clip>("party/chat#heart");
    heart.setPosition(_preview.position());
    // Unseen through the 300 ms delay, it then fades in as it flies and lands 1.3 seconds after it
    // was made.
    heart.alpha = 0;
    heart.tween(1s, Ease::SINE_OUT).position(_myPreview.position()).alpha(1).delay(300ms).then([this, &heart] {
        playFX(FXConstant::PARTY_WIN1);
        _starBlast.start(1);
        heart.remove();
    });
}

void ChatStage::showOutcome(NPC& guest, bool isGood) {
    _preview.hide();
    _myPreview.hide();
    guest.showVerdict(isGood);
    if (isGood) {
        // Charm and gold get one ITEM_TIME each before the preview closes at the third. A refusal
        // takes just as long.
        after(ITEM_TIME, [this] { _myPreview.showCharm(_charm); });
        after(2 * ITEM_TIME, [this] { _myPreview.showGold(_gold); });
    } else {
        playFX(random().below(2) == 0 ? FXConstant::PARTY_LOSE1 : FXConstant::PARTY_LOSE2);
    }
    after(3 * ITEM_TIME, [this] { closePreview(); });
}

void ChatStage::closePreview() {
    // book has already counted this guest, so 0 means that everyone has been asked.
    if (_guestsLeft == 0 && _friends == 0) playFX(FXConstant::PARTY_ALONE);
    setBusy(false);
}

}  // namespace glimmora::party
