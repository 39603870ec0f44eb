/*
 * Fills a party room with blacked-out guests and emits picked for each click; a wrong guest gets a
 * sign that keeps the stage busy for a second.
 */
#include "features/seek/SeekStage.h"

namespace glimmora::seek {

party::PartyLayout SeekStage::drawRoom() {
    // Every party of the last two cities but their first.
    constexpr int ROOMS_PER_CITY = 4;
    const int room = random().below(2 * ROOMS_PER_CITY);
    // A draw of 5 gives the city after MILANO and party index 2.
    return party::PartyLayout::of(ConfigConstant::MILANO + room / ROOMS_PER_CITY, 1 + room % ROOMS_PER_CITY);
}

SeekStage::SeekStage(const party::PartyLayout& layout) : PartyStage(layout) {
    child("buttonNext").visible = false;
    const auto men = place(party::seatSilhouettes(layout.scrolling.value()));
    for (party::NPC* man : men) man->tintAmount = 1;
    // The first man placed is the one to find, so place has to return at least one.
    _target = men.front();
}

void SeekStage::clickNPC(party::NPC& guest, DisplayObject& slot) {
    slot.visible = false;
    const bool isGood = &guest == _target;
    if (!isGood) {
        guest.leave(LEAVE_DELAY);
        showWrong(guest.position());
    }
    picked.emit(isGood);
}

void SeekStage::showWrong(Point position) {
    setBusy(true);
    Clip& sign = overlay().add<Clip>("party/chat#wrong");
    sign.setPosition(position);
    after(WRONG_TIME, [this, &sign] {
        sign.remove();
        setBusy(false);
    });
}

}  // namespace glimmora::seek
