#include "features/cloud/CloudIndex.h"

#include "features/battle/BattleList.h"
#include "features/cloud/CloudFriendPage.h"
#include "features/cloud/CloudInvitedPage.h"
#include "features/cloud/CloudRankPage.h"
#include "features/cloud/HubPopups.h"
#include "features/cloud/Look.h"
#include "net/CloudInfo.h"

namespace glimmora::cloud {
namespace {

using CloudBattleConstant::NPC_RIVAL_ID;

/// The computer rival borrows an outfit from the nightly battle, another on every visit.
NPCInfo dressRival() {
    const auto* model = battle::BattleList::getInstance().getItem(CloudBattleConstant::getNPCLevel());
    return {.id = NPC_RIVAL_ID, .items = model ? writeLook(model->look) : ""};
}

std::unique_ptr<AbstractCloudPage> makeScreen(Screen screen, const Owner& hub) {
    if (screen == Screen::ADD) return std::make_unique<CloudFriendPage>();
    if (screen == Screen::INVITED) return std::make_unique<CloudInvitedPage>();
    return std::make_unique<CloudRankPage>(hub);
}

}  // namespace

CloudIndex::CloudIndex() : AbstractPage("cloud/hub"), _look(writeLook(avatar().avatarInfo())) {
    const auto showSearch = [this] { show(Screen::ADD); };
    button("infoMC.buttonAdd", SILENT, showSearch);
    const auto showRequests = [this] { show(Screen::INVITED); };
    button("infoMC.buttonInvited", SILENT, showRequests);
    const auto leave = [this] { goHome(); };
    button("infoMC.buttonExit", SILENT, leave);

    on<Screen>([this](Screen screen) { show(screen); });
    on<RankEvent>([this](const RankEvent& rank) { showPlace(rank); });
    on<ChallengeEvent>([this](const ChallengeEvent& event) { challenge(event.opponent); });
    on<InvitedEvent>([this](const InvitedEvent& requests) {
        _panel.setInvited(requests.waiting);
        if (requests.accepted) _panel.setTotal(_panel.total() + 1);
    });
}

void CloudIndex::initialize(const Info& /*info*/) {
    CloudProxy& cache = CloudProxy::getInstance();
    cache.reset();
    cache.npcItemsList = {dressRival()};

    setLoading(true);
    loadSettledRecord(*this, [this](const Result<SettledRecord>& week) {
        setLoading(false);
        if (week.timedOut()) leaveAfterTimeOut(*this);
        if (week || week.failure().kind == Failure::REFUSED) showRecord(week);
    });
}

void CloudIndex::showRecord(const Result<SettledRecord>& week) {
    // A refusal shows as an empty week, which is never taken for her real one.
    if (week) CloudProxy::getInstance().setWeek(*week);
    _panel.initialize(week ? week->record : ResultGameData{});
    // Any answer frees the menu, so a slow ranking does not hold the player here.
    CloudClient::getInstance().saveGameData(*this, player().totalCharm(), _look,
                                            [this](const auto&) { setLoading(false); });
    show(Screen::RANK);
}

void CloudIndex::show(Screen screen) {
    _screens.removeChildren();
    static_cast<AbstractCloudPage&>(_screens.adopt(makeScreen(screen, *this))).start();
}

void CloudIndex::showPlace(const RankEvent& rank) {
    _panel.setRank(rank.place);
    _panel.setTotal(countFriends());
    if (!rank.passed) return;
    add<RankPassPopup>(_look, CloudProxy::getInstance().score, rank.place, *rank.passed);
    playFX(FXConstant::HURRAH);
}

void CloudIndex::challenge(const CloudFriendData& opponent) {
    // The result is uploaded as a new total, so a battle from an unknown score would overwrite the real one; and
    // one from an unknown week could not tell, after a death, whether the server still lacks it.
    if (!CloudProxy::getInstance().canBattle()) {
        showNetworkError().onClose(*this, [this] { changePage(Constant::CLOUD_INDEX); });
        return;
    }
    add<BattleStartPopup>(_look, opponent, [this, opponent] { startBattle(opponent); });
    playFX(FXConstant::SUPERSTAR_SCORE);
}

void CloudIndex::startBattle(const CloudFriendData& opponent) {
    CloudInfo& stored = CloudInfo::getInstance();
    if (opponent.type == CloudBattleConstant::NPC) {
        stored.setNPCBattleTime(NPC_RIVAL_ID, player().day());
    } else {
        stored.setGameTime(opponent.id, player().day());
    }
    changePage(Constant::CLOUD_BATTLE, Info{{"mode", static_cast<int>(opponent.type)}}.setObject("data", opponent));
}

void CloudIndex::goHome() {
    CloudInfo::getInstance().mileage = player().day();
    player().addEventRecord(ConfigConstant::MULTI_ID);
    changePage(Constant::MISSION);
}

}  // namespace glimmora::cloud
