/*
 * Runs a party visit from the chat stage to the goodbye popup. The stage's `exited` signal opens
 * the popup with the number of friends won, and closing that returns to the list at the same city.
 */
#include "features/party/PartyPage.h"

#include "engine/Stage.h"
#include "features/ad/ADLocal.h"
#include "features/party/ChatStage.h"
#include "features/party/FollowerCount.h"
#include "features/party/PartyConfigTable.h"

namespace glimmora::party {
namespace {

/// Counts the followers won at this party and in all, and only then lets itself be closed.
class PopupGoodbye final : public View {
public:
    PopupGoodbye(int newFollow, Action onClose) : View("party/goodbye") {
        name = "goodbye";
        setPosition(Stage::AREA.centre());
        Clip& close = button("buttonClose", SILENT, std::move(onClose));
        close.visible = false;
        // The total is read now, when the popup is built, and not when the count starts. The
        // button is a part of this popup, so the callbacks can hold it by reference.
        after(500ms, [this, &close, newFollow, total = player().follow()] {
            countFollowers(text("newField"), newFollow, text("totalField"), total, [&close] { close.visible = true; });
        });
    }
};

}  // namespace

PartyPage::PartyPage() : AbstractPage("party/page") {
    child("banner").add<ad::ADLocal>(true);
}

void PartyPage::initialize(const Info& info) {
    _cityID = info.whole("city");
    const int id = info.whole("id");
    const PartyConfigItem* config = PartyConfigTable::getInstance().getItem(_cityID, id);

    // A party that the table does not have still gets a stage, with picture 1 as its host.
    auto& stage = _container.add<ChatStage>(_cityID, id, config ? config->avatarID : 1);
    stage.exited.connect(*this, [this, &stage] { openGoodbye(stage.friends()); });
    sounds().playBGM(PartyLayout::of(_cityID, id).music);
}

void PartyPage::openGoodbye(int newFollowers) {
    playFX(FXConstant::POPUP);
    // Added after the stage and before the popup, so it lies between the two.
    _container.add<Clip>("kit/widgets#shield");
    popIn(_container.add<PopupGoodbye>(newFollowers, [this] {
        changePage(Constant::PARTY_LIST, {{"city", _cityID}});
    }));
}

}  // namespace glimmora::party
