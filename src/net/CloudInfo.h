#pragma once

#include <deque>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Owner.h"
#include "engine/Service.h"

namespace glimmora {

/// The player's online record: who she is to the game server, and her week so far.
class CloudInfo final : public Service<CloudInfo> {
public:
    /// A week's figures as the server holds them.
    struct WeekCounts {
        int score = 0;
        int win = 0;
        int lose = 0;
        auto operator<=>(const WeekCounts&) const = default;
    };

    /// A battle's result that the server may not have had. It is saved with the battle's outcome before the
    /// upload and dropped once the server has answered, so that it can be sent again after a death or a failed
    /// upload, but only while the server's figures show that it has not arrived.
    struct UnsentResult {
        /// The opponent's member code; empty for the computer rival.
        std::string opponent;
        int score = 0;
        bool won = false;
        /// The server's week that the battle began in, as the hub read it with the figures below; it counts for
        /// no other. 0 where the game did not know the week, as an earlier release saved it; then the figures
        /// decide alone.
        int week = 0;
        /// The week's figures that the battle began from. A result saved by an earlier release has none.
        std::optional<WeekCounts> before;
        auto operator<=>(const UnsentResult&) const = default;

        /// The figures once the server has counted it on top of `counts`.
        WeekCounts countedOn(WeekCounts counts) const;
        /// Whether the figures that the server gives in its week `serverWeek` still lack it.
        bool isMissingFrom(int serverWeek, const WeekCounts& counts) const;
    };

    /// The uploads and reads that decide an unsent result, which go one at a time. They belong to the record,
    /// which outlives the screens that ask for them, so that the end of each is always heard. Never saved.
    struct Uploads {
        Owner requests;
        bool busy = false;
        std::deque<std::function<void(Action finish)>> waiting;
    };

    /// An ordering round's score that the weekly ranking may not have had. It is saved with the round's pay
    /// before the upload and dropped once the server has taken it, so that a start after a death or a lost
    /// connection can send it again.
    struct UnsentScore {
        int score = 0;
        /// The week of the ranking read before the round; 0 when none was read.
        int week = 0;
        auto operator<=>(const UnsentScore&) const = default;
    };

    static constexpr const char* FILE_NAME = "cloud_index";
    /// The `rank` that a first win stores, so that any place in the next ranking is celebrated as a better one.
    static constexpr int BELOW_EVERYONE = 10'000'000;

    /// The place in this week's friend ranking as last shown; 0 is none.
    int rank = 0;
    /// The weekly figures as last read from the server.
    int score = 0;
    int win = 0;
    int lose = 0;
    /// The week that this record belongs to; 0 before the first.
    int inning = 0;
    /// The member code. It is the player's only credential: never log or show it.
    std::string userCode;
    std::string userName;
    /// The game day on which the player last left the hub.
    int mileage = 0;
    std::optional<UnsentResult> unsent;
    std::optional<UnsentScore> orderUnsent;
    Uploads uploads;

    /// Whether a code can be saved: it is not empty and holds none of the file's separators.
    static bool isStorableCode(std::string_view code);

    bool hasPlace() const { return rank > 0 && rank != BELOW_EVERYONE; }
    void updateMyInfo(int newRank, int newScore, int newWin, int newLose);
    /// Starts a new week. The member, the mileage and the days of battles against friends stay.
    void resetMyInfo(int week);

    // A computer rival without a record reads 0; changing it makes the record.
    int getNPCScore(int id) const { return npc(id).score; }
    int getNPCWin(int id) const { return npc(id).win; }
    int getNPCLose(int id) const { return npc(id).lose; }
    /// Gives the new score, which is never below 0.
    int addNPCScore(int id, int delta);
    /// Counts a win or a loss of the rival and gives the new count.
    int NPCisWin(int id, bool won);

    // The game day of the last battle against a rival or a friend, 0 for none. A day later than
    // `today` belongs to an earlier run, and reads 0 too.
    int getNPCCoolTime(int id, int today) const;
    int getGameTime(std::string_view code, int today) const;
    void setNPCBattleTime(int id, int day) { _npcs[id].gameTime = day; }
    void setGameTime(const std::string& code, int day);

    /// Loads a saved text. Fields that it does not name keep their values; rivals and unsent results are dropped.
    void convert(std::string_view text);
    std::string getFileData() const;
    /// Reads the save file. Without one it changes nothing and gives false.
    bool load();
    /// Writes the save file; see `LocalDataManager::write`.
    bool save() const;
    /// Drops the unsent result, or score, and saves the record, if it is still the one that was sent: another may
    /// have taken its place meanwhile.
    void forget(const UnsentResult& sent) { forgetMark(unsent, sent); }
    void forget(const UnsentScore& sent) { forgetMark(orderUnsent, sent); }

private:
    template <typename Unsent>
    void forgetMark(std::optional<Unsent>& mark, const Unsent& sent) {
        if (mark != sent) return;
        mark.reset();
        save();
    }

    /// A computer rival's week.
    struct CloudBattleInfo {
        int score = 0;
        int win = 0;
        int lose = 0;
        int gameTime = 0;
    };

    /// The day of the last battle against a friend.
    struct LocalFriendData {
        std::string code;
        int coolTime = 0;
    };

    CloudBattleInfo npc(int id) const;
    void readNPC(std::string_view text);
    void readCoolTimes(std::string_view text);

    std::map<int, CloudBattleInfo> _npcs;
    /// The file tells an empty list from none.
    std::optional<std::vector<LocalFriendData>> _coolTimes;
};

}  // namespace glimmora
