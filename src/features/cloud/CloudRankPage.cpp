#include "features/cloud/CloudRankPage.h"

#include <algorithm>

#include "features/cloud/Look.h"
#include "net/CloudInfo.h"
#include "util/StringUtil.h"

namespace glimmora::cloud {
namespace {

using namespace CloudBattleConstant;

/// One place of the ranking, with a battle button unless it is the player's own or was fought too recently.
class RankListBar final : public MemberBar {
public:
    RankListBar(int place, const CloudFriendData& record) : MemberBar("cloud/rows#rank", record) {
        const bool mine = record.type == USER;
        const bool free = record.canBattle(player().day());
        gotoAndStop(mine ? "mine" : "other");
        child("medal").gotoAndStop(place);
        text("rankField").setText(std::to_string(place));
        text("scoreField").setText(StringUtil::setNotation(record.score));
        text("winField").setText(StringUtil::setNotation(record.win));
        text("loseField").setText(StringUtil::setNotation(record.lose));
        text("buttonLive.label").setText(ICloudText::BUTTON_TRY_BATTLE());
        child("buttonLock").visible = !free;
        button(
            "buttonLive", [this] { dispatch(ChallengeEvent{member()}); }, SILENT)
            .visible = free;
    }
};

/// Lies under the player's row, shows what a win pays, and leads to the search for friends.
class RankBanner final : public View {
public:
    RankBanner() : View("cloud/rows#banner") {
        Clip& face = button(
            "buttonBanner", [this] { dispatch(Screen::ADD); }, SILENT);
        face.text("textField").setText(GetCloudText::getText().BANNER_RANKPAGE());
        face.text("cashField").setText("+" + std::to_string(getRewardCash()));
        face.text("energyField").setText("+" + std::to_string(getRewardEnergy()));
    }
};

}  // namespace

std::vector<CloudFriendData> mergeRanking(std::vector<CloudFriendData> friends, const CloudFriendData& rival,
                                          const CloudFriendData& player) {
    for (const CloudFriendData* guest : {&rival, &player}) {
        const auto isBeaten = [guest](const CloudFriendData& row) { return row.score < guest->score; };
        friends.insert(std::ranges::find_if(friends, isBeaten), *guest);
    }
    return friends;
}

CloudRankPage::CloudRankPage() : AbstractCloudPage("cloud/ranking") {
    name = "ranking";
    setHeading(cloudTexts().TITLE_RANKPAGE());
}

void CloudRankPage::start() {
    if (cache().realList) return build();

    setLoading(true);
    server().rankGame(*this, player().day(), [this](const Result<ResultGameRank>& ranking) {
        setLoading(false);
        if (ranking.timedOut()) leaveAfterTimeOut(*this);
        if (!ranking) return;
        cache().coolTime = ranking->coolTime;
        cache().realList = ranking->list;
        build();
    });
}

void CloudRankPage::build() {
    setHeading(cloudTexts().TITLE_RANKPAGE(), cloudTexts().SUB_RANKPAGE(cache().coolTime));
    const auto rows = mergeRanking(cache().realList.value_or(std::vector<CloudFriendData>{}), rivalRow(), playerRow());
    int place = 0;
    for (const CloudFriendData& row : rows) {
        _list.append<RankListBar>(++place, row);
        if (row.type != USER) continue;
        _list.append<RankBanner>();
        announcePlace(place, &row == &rows.back() ? nullptr : &rows[place]);
    }
}

void CloudRankPage::announcePlace(int place, const CloudFriendData* below) {
    CloudInfo& stored = CloudInfo::getInstance();
    const bool climbed = cache().hasRecord && place < stored.rank;
    dispatch(RankEvent{place, climbed ? below : nullptr});
    // Coming last counts as having no place.
    if (cache().hasRecord) stored.updateMyInfo(below ? place : 0, cache().score, cache().win, cache().lose);
}

CloudFriendData CloudRankPage::rivalRow() {
    const CloudInfo& stored = CloudInfo::getInstance();
    const NPCInfo& looks = cache().npcItemsList.at(NPC_RIVAL_ID);
    return {.name = getNPCName(NPC_RIVAL_ID),
            .type = NPC,
            .score = stored.getNPCScore(NPC_RIVAL_ID),
            .win = stored.getNPCWin(NPC_RIVAL_ID),
            .lose = stored.getNPCLose(NPC_RIVAL_ID),
            .data = looks.items,
            .charm = looks.charm,
            .gameTime = stored.getNPCCoolTime(NPC_RIVAL_ID, player().day())};
}

CloudFriendData CloudRankPage::playerRow() {
    return {.name = CloudInfo::getInstance().userName,
            .type = USER,
            .score = cache().score,
            .win = cache().win,
            .lose = cache().lose,
            .data = writeLook(avatar().avatarInfo())};
}

}  // namespace glimmora::cloud
