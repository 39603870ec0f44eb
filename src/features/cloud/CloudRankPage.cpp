/*
 * Builds the ranking out of the cached friends, the rival's tallies stored on the device and the
 * player's week. A reply from the server is cached first, then merged into rows, shown, and
 * searched for the player's place, which is stored and announced to the hub. If the screen has
 * gone by then, the place is still stored but nothing is drawn. While the cached list lasts, a new
 * screen is built from it without a request.
 */
#include "features/cloud/CloudRankPage.h"

#include <algorithm>
#include <cmath>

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
        // Comes after the three counts are set, since it measures their texts.
        layOutCounts();
        text("buttonLive.label").setText(ICloudText::BUTTON_TRY_BATTLE());
        child("buttonLock").visible = !free;
        // Reads the bar's own member when pressed, because `record` is a reference that may be
        // gone by then.
        const auto challenge = [this] { dispatch(ChallengeEvent{member()}); };
        button("buttonLive", SILENT, challenge).visible = free;
    }

private:
    /// Shares the line under the name between the score and the two tallies, each as wide as its count, so that
    /// any count a server sends shows whole; only when all of them are long do they shrink together.
    void layOutCounts() {
        constexpr double LEFT = 210;
        constexpr double RIGHT = 458;
        constexpr double GAP = 3;
        constexpr double PADDING = 7;
        constexpr double SPACE = 5;
        constexpr double NARROWEST = 56;
        constexpr double COMFORTABLE = 70;
        constexpr double HEIGHT = 30;
        struct Tally {
            TextField& label;
            TextField& count;
            const char* color;
            double labelWidth = naturalWidth(label);
            double countWidth = naturalWidth(count);
        };
        // The losses come first because the tallies are placed from the right edge leftwards; the
        // score gets what is left.
        Tally tallies[] = {{text("loseLabel"), text("loseField"), "#a3457c"},
                           {text("winLabel"), text("winField"), "#1f8a78"}};
        TextField& score = text("scoreField");
        const double scoreWidth = naturalWidth(score);

        // Collects the widths that do not shrink: gaps, paddings and labels. Only the counts and
        // the score are scaled.
        double fixed = GAP * std::size(tallies);
        double counts = scoreWidth;
        for (const Tally& tally : tallies) {
            fixed += 2 * PADDING + SPACE + tally.labelWidth;
            counts += tally.countWidth;
        }
        // Texts shrink in steps of a twentieth.
        const double share = std::min(1.0, std::floor((RIGHT - LEFT - fixed) / counts * 20) / 20);

        // Short tallies take a comfortable width, unless the score needs the room.
        const auto widthOf = [&](const Tally& tally, double narrowest) {
            // Rounded up with 2 to spare, so that the box does not come out narrower than its
            // text: 40.3 at a share of 0.8 gives 35.
            const double countWidth = std::ceil(tally.countWidth * share) + 2;
            return std::max(narrowest, 2 * PADDING + SPACE + tally.labelWidth + countWidth);
        };
        // Tries both tallies at 70 or more. If neither needs more than that, 102 remains, so a
        // score up to 102 wide keeps them comfortable and a wider one lowers the minimum of both
        // to 56.
        double roomy = RIGHT - LEFT;
        for (const Tally& tally : tallies) roomy -= widthOf(tally, COMFORTABLE) + GAP;
        const double narrowest = roomy >= scoreWidth ? COMFORTABLE : NARROWEST;

        double right = RIGHT;
        for (const Tally& tally : tallies) {
            const double width = widthOf(tally, narrowest);
            const double left = right - width;
            Art pill = Art("cloud/rows#tally").sized(width, HEIGHT);
            pill.color = tally.color;
            Clip& shape = child("tallies").add<Clip>(pill);
            // The pill and the count are placed by their middle, the label and the score by their
            // left edge.
            shape.x = left + width / 2;
            shape.y = tally.count.y;
            tally.label.x = left + PADDING;
            const double countLeft = left + PADDING + tally.labelWidth + SPACE;
            fitInto(tally.count, right - PADDING - countLeft, share);
            tally.count.x = (countLeft + right - PADDING) / 2;
            right = left - GAP;
        }
        score.x = LEFT;
        fitInto(score, right - LEFT, share);
    }

    static double naturalWidth(const TextField& field) {
        // Measures a temporary field without a box, so that neither the box nor an earlier
        // shrinking affects the result, and the field itself stays unchanged.
        TextStyle unbounded = field.style();
        unbounded.boxWidth = unbounded.boxHeight = 0;
        return TextField(unbounded, field.text()).textWidth();
    }

    static void fitInto(TextField& field, double width, double share) {
        TextStyle style = field.style();
        style.boxWidth = width;
        // Allows one step below the share, so that a share of 0.8 gives 0.75. A smaller limit
        // already in the style is kept, and 0 there counts as unset.
        style.smallestShare = std::min(share - 0.05, style.smallestShare > 0 ? style.smallestShare : 1.0);
        field.setStyle(style);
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

// The rival's outfit comes from the list that the hub fills before it shows any screen, so that
// list must hold her entry by now.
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

// Without a cached list, the ranking consists of the rival and the player alone.
std::vector<CloudFriendData> cachedRanking() {
    const auto friends = CloudProxy::getInstance().realList.value_or(std::vector<CloudFriendData>{});
    return mergeRanking(friends, rivalRow(), playerRow());
}

/// Finds the player in the rows and stores her week, unless it has not been read. The answer points into `rows`.
RankEvent recordPlace(const std::vector<CloudFriendData>& rows) {
    // The player is found because the merge always inserts her; an offset of 2 is place 3.
    const int place = static_cast<int>(std::ranges::find(rows, USER, &CloudFriendData::type) - rows.begin()) + 1;
    const CloudProxy& week = CloudProxy::getInstance();
    if (!week.hasRecord) return {place, nullptr};

    CloudInfo& stored = CloudInfo::getInstance();
    const bool last = place == std::ssize(rows);
    // Compared before the update below overwrites the stored rank. Going from 4 to 3 is a climb;
    // staying at 3 is not.
    const bool climbed = !last && place < stored.rank;
    // Coming last counts as having no place.
    stored.updateMyInfo(last ? 0 : place, week.score, week.win, week.lose);
    // Places count from 1, so `rows[place]` is the row just below the player. It exists because a
    // climb excludes the last place.
    return {place, climbed ? &rows[place] : nullptr};
}

}  // namespace

std::vector<CloudFriendData> mergeRanking(std::vector<CloudFriendData> friends, const CloudFriendData& rival,
                                          const CloudFriendData& player) {
    for (const CloudFriendData* guest : {&rival, &player}) {
        const auto isBeaten = [guest](const CloudFriendData& row) { return row.score < guest->score; };
        // With friends at 900, 500 and 300 and both guests at 500, the rival goes in before 300
        // and the player after the rival, in place 4. A guest who beats nobody goes to the end.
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
    // The reply can arrive after this page has been replaced, so the callback holds a Ref to test
    // instead of `this`.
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
    // The heading is set again because the cool time is known only once a reply has been cached.
    setHeading(cloudTexts().TITLE_RANKPAGE(), cloudTexts().SUB_RANKPAGE(cache().coolTime));
    const auto rows = cachedRanking();
    int place = 0;
    for (const CloudFriendData& row : rows) {
        _list.append<RankListBar>(++place, row);
        if (row.type == USER) _list.append<RankBanner>();
    }
    // The event may point into `rows`, so a handler must use it during the dispatch and not keep
    // it.
    dispatch(recordPlace(rows));
}

}  // namespace glimmora::cloud
