/*
 * Counts up the price range of one target beside the dressed figure, then fades in the start
 * button, whose click passes the row on. PricePage reads that row, so it plays for the same target
 * that was announced here.
 */
#include "features/coordi/PriceIntro.h"

#include "ui/AvatarStage.h"
#include "ui/Entrances.h"

namespace glimmora::coordi {

PriceIntro::PriceIntro() : AbstractPricePage("coordi/intro") {
    text("textField").setText(texts().COORDI_INTRO());
    const auto play = [this] { changePage(Constant::COORDI, {{ROW, _row}}); };
    makeButton(_start, SILENT, play).visible = false;
}

void PriceIntro::initialize(const Info& /*info*/) {
    AvatarInfo look = avatar().avatarInfo();
    look.etc = AvatarInfo::DUMMY;
    child("figure").add<AvatarStage>().initialize(look);

    const CoordiItem* target = CoordiList::getInstance().getItem(_row);
    if (!target) return leaveWithoutData();
    countRange(text("priceField"), playerRange(*target), [this] { fadeIn(_start, 0.5s, Ease::LINEAR); });
}

}  // namespace glimmora::coordi
