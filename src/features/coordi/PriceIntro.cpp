#include "features/coordi/PriceIntro.h"

#include "ui/AvatarStage.h"

namespace glimmora::coordi {

PriceIntro::PriceIntro() : AbstractPricePage("coordi/intro") {
    text("textField").setText(texts().COORDI_INTRO());
    const auto play = [this] { changePage(Constant::COORDI, {{ROW, _row}}); };
    makeButton(_start, play, SILENT).visible = false;
}

void PriceIntro::initialize(const Info& /*info*/) {
    AvatarInfo look = avatar().avatarInfo();
    look.etc = AvatarInfo::DUMMY;
    child("figure").add<AvatarStage>().initialize(look);

    const CoordiItem* target = CoordiList::getInstance().getItem(_row);
    if (!target) return leaveWithoutData();
    countRange(text("priceField"), playerRange(*target), [this] {
        _start.visible = true;
        _start.alpha = 0;
        _start.tween(0.5s, Ease::LINEAR).alpha(1);
    });
}

}  // namespace glimmora::coordi
