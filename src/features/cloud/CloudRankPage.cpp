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
        const auto challenge = [this] { dispatch(ChallengeEvent{member()}); };
        button("buttonLive", SILENT, challenge).visible = free;
    }
};

/// Lies under the player's row, shows what a win pays, and leads to the search for friends.
class RankBanner final : public View {
public:
    RankBanner() : View("cloud/rows#banner") {
        const auto findFriends = [this] { dispatch(Screen::ADD); };
        Clip& face = button("buttonBanner", SILENT, findFriends);
        face.text("textField").setText(GetCloudText::getText().BANNER_RANKPAGE());
        face.text("cashField").setText("+" + std::to_string(getRewardCash()));
        face.text("energyField").setText("+" + std::to_string(getRewardEnergy()));
    }
};

CloudFriendData rivalRow() {
    const CloudInfo& stored = CloudInfo::getInstance();
    return {.name = getNPCName(NPC_RIVAL_ID),
            .type = NPC,
            .score = stored.getNPCScore(NPC_RIVAL_ID),
            .win = stored.getNPCWin(NPC_RIVAL_ID),
            .lose = stored.getNPCLose(NPC_RIVAL_ID),
            .data = CloudProxy::getInstance().npcItemsList.at(NPC_RIVAL_ID).items,
            .gameTime = stored.getNPCCoolTime(NPC_RIVAL_ID, UserInfoManager::getInstance().day())};
}

CloudFriendData playerRow() {
    const CloudProxy& week = CloudProxy::getInstance();
    return {.name = CloudInfo::getInstance().userName,
            .type = USER,
            .score = week.score,
            .win = week.win,
            .lose = week.lose,
            .data = writeLook(AvatarManager::getInstance().avatarInfo())};
}

std::vector<CloudFriendData> cachedRanking() {
    const auto friends = CloudProxy::getInstance().realList.value_or(std::vector<CloudFriendData>{});
    return mergeRanking(friends, rivalRow(), playerRow());
}

/// Finds the player in the rows and stores her week, unless it has not been read. The answer points into `rows`.
RankEvent recordPlace(const std::vector<CloudFriendData>& rows) {
    const int place = static_cast<int>(std::ranges::find(rows, USER, &CloudFriendData::type) - rows.begin()) + 1;
    const CloudProxy& week = CloudProxy::getInstance();
    if (!week.hasRecord) return {place, nullptr};

    CloudInfo& stored = CloudInfo::getInstance();
    const bool last = place == std::ssize(rows);
    const bool climbed = !last && place < stored.rank;
    // Coming last counts as having no place.
    stored.updateMyInfo(last ? 0 : place, week.score, week.win, week.lose);
    return {place, climbed ? &rows[place] : nullptr};
}

}  // namespace

std::vector<CloudFriendData> mergeRanking(std::vector<CloudFriendData> friends, const CloudFriendData& rival,
                                          const CloudFriendData& player) {
    for (const CloudFriendData* guest : {&rival, &player}) {
        const auto isBeaten = [guest](const CloudFriendData& row) { return row.score < guest->score; };
        friends.insert(std::ranges::find_if(friends, isBeaten), *guest);
    }
    return friends;
}

CloudRankPage::CloudRankPage(const Owner& hub) : AbstractCloudPage("cloud/ranking"), _hub(hub) {
    name = "ranking";
    setHeading(cloudTexts().TITLE_RANKPAGE());
}

void CloudRankPage::start() {
    if (cache().realList) return build();

    setLoading(true);
    server().rankGame(_hub, player().day(), [screen = Ref(*this)](const Result<ResultGameRank>& ranking) {
        if (ranking) {
            cache().coolTime = ranking->coolTime;
            cache().realList = ranking->list;
        }
        if (screen) {
            screen->receive(ranking);
        } else if (ranking) {
            recordPlace(cachedRanking());
        }
    });
}

void CloudRankPage::receive(const Result<ResultGameRank>& ranking) {
    setLoading(false);
    if (ranking) build();
    if (ranking.timedOut()) leaveAfterTimeOut(*this);
}

void CloudRankPage::build() {
    setHeading(cloudTexts().TITLE_RANKPAGE(), cloudTexts().SUB_RANKPAGE(cache().coolTime));
    const auto rows = cachedRanking();
    int place = 0;
    for (const CloudFriendData& row : rows) {
        _list.append<RankListBar>(++place, row);
        if (row.type == USER) _list.append<RankBanner>();
    }
    dispatch(recordPlace(rows));
}

}  // namespace glimmora::cloud
