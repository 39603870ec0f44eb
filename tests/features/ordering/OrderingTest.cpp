/*
 * Plays the ordering game from dealing tiles to paying, retrying, uploading and ranking. Playing
 * gives the tests and the tour the same moves: it seeds the game's chance until the wanted special
 * tiles come first, taps numbers in order, and can put a fixed reply in the server's place. Tests
 * about saving compare three views of the same few values: what the running game holds, what its
 * disk holds, and what a start on a copied folder would read. The calendar is moved by hand to
 * pass from one week to the next.
 */
#include <csignal>
#include <filesystem>
#include <map>
#include <set>

#include "engine/Http.h"
#include "features/ordering/OrderingKit.h"
#include "harness/GameTest.h"
#include "model/LevelTable.h"
#include "model/RijndaelData.h"
#include "model/UserInfo.h"
#include "net/CloudClient.h"
#include "net/CloudInfo.h"
#include "server/BuiltInServer.h"
#include "server/Database.h"
#include "shell/SaveNames.h"
#include "support/ServerProcess.h"
#include "util/Base64.h"
#include "util/StringUtil.h"

namespace glimmora::ordering {
namespace {

using namespace OrderingConstant;
using StringUtil::setNotation;

constexpr int BEST_FORTUNE = 4;

TEST(Dealer, KeepsItsStepsAndDealsNothingSpecialInABombsShadow) {
    const Random random(1);
    // Maps a fortune to the step between tiles worth more than one point and the step between
    // special tiles. The fortunes -1 and 5 lie outside the range and deal like 0.
    const std::map<int, std::pair<int, int>> steps{{-1, {6, 9}}, {0, {6, 9}}, {2, {4, 6}}, {4, {3, 4}}, {5, {6, 9}}};
    for (const auto& [fortune, step] : steps) {
        Dealer dealer(fortune);
        int firstAfterBomb = 0;
        for (int number = 1; number <= 3000; ++number) {
            const Rule& rule = dealer.next();
            // Where both steps meet, the special tile wins: at fortune 4, number 12 is special and
            // carries no extra points.
            ASSERT_EQ(rule.isSpecial(), number > firstAfterBomb && number % step.second == 0) << number;
            ASSERT_EQ(rule.points > 1, !rule.isSpecial() && number % step.first == 0) << number;
            // A bomb at 4 with a run of 40 gives 44, the first number it does not take. The
            // comparison above is strict, so 44 is plain too, although it is a multiple of 4, and
            // the next special tile is 48.
            if (rule.run > 0) firstAfterBomb = number + rule.run;
        }
    }
}

// The base is a parameter so that game tests and tours share these moves. Its members depend on
// that parameter, which is why they are reached through this or Base.
template <class Base>
class Playing : public Base {
protected:
    static OrderingKit& board() { return Base::template objectAs<OrderingKit>("board"); }
    static std::string tile(int number) { return "tile" + std::to_string(number); }
    static const Rule& ruleOfTile(int number) { return Base::template objectAs<Cell>(tile(number)).rule(); }
    static std::string score() { return Base::textOf("scorePlate.scoreField"); }

    /// Starts a round whose first special tiles are of these kinds, and waits until it can be played.
    void startRound(const std::vector<Kind>& specials = {}) {
        // The trial boards in the search are dealt with the best fortune, so the player needs the
        // same one or the real board would differ from the trial.
        this->player().setTarot(BEST_FORTUNE);
        this->waitFor("buttonStart");
        // Tries seeds from 0 upwards without a limit, so the kinds must be ones that can be dealt.
        // A bomb can stand only at the end of the list, because the tiles in its run are plain.
        // The tap follows at once, while the chance is still seeded for the board that was found.
        for (int seed = 0; !dealsFirst(seed, specials);) ++seed;
        this->tap("buttonStart");
        EXPECT_FALSE(this->canTap(tile(1)));
        this->waitFor(tile(1));
    }

    // Asks the board for its count before each tap, because a bomb moves it by many: taking 4 may
    // leave it at 43, which ends the loop. Don't call this while a bomb is still running, since
    // taps are not taken then.
    void takeUpTo(int number) {
        while (board().count() < number) this->tap(tile(board().count() + 1));
    }

    /// Every reply of the server is this one.
    static void answer(const Result<std::string>& reply) {
        // Takes the built-in server's place at its origin until something else is mounted there.
        // The reply is copied into the handler and so outlives the caller's value.
        Http::getInstance().mount(server::BuiltInServer::ORIGIN, [reply](const auto&, const auto&) { return reply; });
    }

    /// Week 7 with `rows` players, of whom the player is the one at `myRank`.
    static std::string ranking(int rows, int myRank) {
        const auto tag = [](const std::string& name, const std::string& text) {
            return "<" + name + ">" + text + "</" + name + ">";
        };
        // Whole division gives 5400, 2700, 1800 and so on, down to 450 at rank 12, so the scores
        // fall with the rank.
        const auto scoreAt = [](int rank) { return std::to_string(5400 / rank); };
        std::string xml = tag("inning", "7") + tag("cleartime", "90000") + tag("rank", std::to_string(myRank));
        // Rank 0 stands for a player who has not scored: no score of her own is sent, and no row
        // carries the Y.
        if (myRank > 0) xml += tag("score", scoreAt(myRank));
        for (int rank = 1; rank <= rows; ++rank) {
            xml += tag("item", tag("name", Base64::encode(rank == myRank ? "Tester" : "Rosa" + std::to_string(rank))) +
                                   tag("score", scoreAt(rank)) + tag("userYN", rank == myRank ? "Y" : "N"));
        }
        return tag("result", xml);
    }

private:
    /// Leaves the game's chance seeded for the board that it has tried.
    static bool dealsFirst(int seed, const std::vector<Kind>& specials) {
        Random::getInstance().reseed(seed);
        const OrderingKit trial(BEST_FORTUNE);
        // The trial board has used up random numbers, so the same seed is set again for the real
        // one.
        Random::getInstance().reseed(seed);
        for (int i = 0; i < std::ssize(specials); ++i) {
            // Special tiles stand at multiples of the bonus step, which is 4 at the best fortune,
            // so the wanted kinds are looked for at 4, 8, 12 and 16.
            const auto* cell = dynamic_cast<Cell*>(trial.find("tiles." + tile((i + 1) * getBonusStep(BEST_FORTUNE))));
            if (cell->rule().kind != specials[i]) return false;
        }
        return true;
    }
};

class OrderingTest : public Playing<GameTest> {
protected:
    void SetUp() override { start(); }
};

TEST_F(OrderingTest, PlaysThroughBombsAcrossBatchesWithEverySlotFilled) {
    open(Constant::ORDER);
    startRound({ID_BOMB_50});
    int points = 0;
    // Added up before play, while these tiles are still there to be asked for their points.
    for (int number = 1; number <= 42; ++number) points += ruleOfTile(number).points;
    // A tile out of order is not taken, so the count stays at 0.
    tap(tile(2));
    EXPECT_EQ(board().count(), 0);

    // The bomb at 4 has a run of 40 and takes 4 to 43 in one go. The count jumps at once, while
    // the clock stands still and further taps wait until the hint appears on 44.
    takeUpTo(4);
    EXPECT_EQ(board().count(), 43);
    const std::string frozen = textOf("timeField");
    tap(tile(44));
    EXPECT_EQ(board().count(), 43) << "taps wait for the bomb";
    waitUntil([] { return isShown("hint"); }, 1200ms);
    EXPECT_EQ(textOf("timeField"), frozen);
    EXPECT_EQ(object("hint").position(), object(tile(44)).position());
    EXPECT_EQ(score(), setNotation(points + 1)) << "number 43 is a coin";

    for (int bombs = 0; bombs < 6;) {
        const int next = board().count() + 1;
        const int run = ruleOfTile(next).run;
        tap(tile(next));
        // A plain tile has a run of 0 and moves the count by one, which the lower limit of 1
        // provides for.
        ASSERT_EQ(board().count(), next + std::max(run, 1) - 1);
        if (run == 0) continue;
        ++bombs;
        // The hint is the sign that the bomb is over; before it, the next tap would be lost.
        waitUntil([] { return isShown("hint"); }, 2s);
        for (int slot = 0; slot < 21; ++slot) {
            const int row = slot / 7;
            // The slots form three rows of seven, 130 apart, starting at 90 and 288. Slot 20 is
            // therefore tested at 870 and 548. Something must be hit at each point, so a bomb
            // leaves no hole in the board.
            ASSERT_NE(board().hitTest({90.0 + 130 * (slot % 7), 288.0 + 130 * row}), nullptr) << slot;
        }
    }
}

TEST_F(OrderingTest, AWrongTapDoesNotPutOffTheHint) {
    open(Constant::ORDER);
    startRound();
    takeUpTo(1);
    // The hint is due three seconds after the last right tap. The wrong tap comes at 2.9 seconds,
    // so if it restarted the wait, the hint would still be missing 100 ms later.
    wait(2900ms);
    tap(tile(5));
    EXPECT_FALSE(isShown("hint"));
    wait(100ms);
    EXPECT_TRUE(isShown("hint"));
    takeUpTo(2);
    EXPECT_FALSE(isShown("hint"));
}

TEST_F(OrderingTest, ClocksFillUpToThirtySecondsAndTheFirstFeverToEndEndsThemAll) {
    open(Constant::ORDER);
    startRound({ID_TIME_7, ID_X_2, ID_X_3, ID_TIME_7});
    // Takes everything before the tile first, so that the difference is the gain from this one
    // tile. The scores here are small enough to be read as plain whole numbers.
    const auto gainFrom = [this](int number) {
        takeUpTo(number - 1);
        const int before = std::stoi(score());
        takeUpTo(number);
        return std::stoi(score()) - before;
    };
    // Two seconds leave 28 of the 30. The clock on tile 4 would make 35, but the limit holds it at
    // 30, and 100 ms later the field shows 29:90.
    wait(2s);
    takeUpTo(4);
    wait(100ms);
    EXPECT_EQ(textOf("timeField"), "29:90");

    // The fever counts for the very tile that starts it: 8 is worth one point and brings two. On
    // 12 the triple gives three, not six, so the two fevers do not multiply each other.
    EXPECT_EQ(gainFrom(8), 2);
    wait(3s);
    EXPECT_EQ(gainFrom(12), 3);
    wait(3900ms);
    EXPECT_EQ(gainFrom(13), 3);
    EXPECT_EQ(textOf("feverTitle.scoreField"), score());
    wait(1100ms);
    // Eight seconds have passed since the double began and five since the triple. Tile 14 is back
    // to one point, so the younger fever has gone together with the older.
    EXPECT_EQ(gainFrom(14), 1);
    EXPECT_FALSE(isShown("feverTitle"));

    // The waits of 3, 3.9 and 1.1 seconds take 8 from 29:90. The clock on 16 then adds its full 7,
    // as 28:90 stays under the limit, and the last 100 ms make 28:80.
    EXPECT_EQ(textOf("timeField"), "21:90");
    takeUpTo(16);
    wait(100ms);
    EXPECT_EQ(textOf("timeField"), "28:80");
}

TEST_F(OrderingTest, PaysEachRoundAndUploadsOnlyABest) {
    // A retry costs three bills, so five pay for one and leave two, too few for another.
    player().setBill(5);
    const int gold = player().gold();
    const int charm = player().charm();
    open(Constant::ORDER);
    EXPECT_TRUE(shows(texts().ORDER_NODATA_RANK()));
    startRound();
    takeUpTo(2);
    waitFor("buttonAgain");
    EXPECT_TRUE(isShown("bestMC"));
    EXPECT_EQ(textOf("result.goldField"), "2");
    EXPECT_EQ(player().gold(), gold + 2);
    EXPECT_EQ(player().charm(), charm + 10 + 2 * LevelTable::getLevel(charm));

    press("buttonAgain");
    EXPECT_EQ(textOf("myLine.rankField"), "1st");
    EXPECT_EQ(textOf("row1.scoreField"), "2");

    startRound();
    EXPECT_EQ(player().bill(), 2);
    EXPECT_EQ(textOf("topField"), "2");
    int uploads = 0;
    // Mounted after the second round has begun, so that requests from opening the page are not
    // counted. The round ends on 2 again, which equals the best and is not uploaded.
    Http::getInstance().mount(server::BuiltInServer::ORIGIN,
                              [&](const auto&, const auto&) { return std::to_string(++uploads); });
    takeUpTo(2);
    press("buttonAgain");
    EXPECT_EQ(uploads, 0);
    EXPECT_FALSE(isShown("bestMC"));
    EXPECT_TRUE(shows(texts().TAROT_TITLE_POOR_CASH()));
    // A refused retry takes no bills and is not counted, so the count is still 1 from the first.
    EXPECT_EQ(player().bill(), 2);
    EXPECT_EQ(player().orderRetry(), 1);

    press("popup.buttonClose");
    press("result.buttonClose");
    // Closing the result ends the visit and sets the retry count back to 0, while the gold of both
    // rounds, two each, stays.
    EXPECT_EQ(page(), Constant::GUIDE_ORDER_FINISH);
    EXPECT_EQ(player().orderRetry(), 0);
    EXPECT_EQ(player().gold(), gold + 4);
}

/// What the disk holds of the ordering game: its part of the player record, and the score still to be sent.
struct Saved {
    int retries = 0;
    int bills = 0;
    int gold = 0;
    /// "week/score" of the online record's score still to be sent; empty for none.
    std::string unsent;
    // Gives the equality that the expectations and the search through the states rely on.
    auto operator<=>(const Saved&) const = default;
    friend void PrintTo(const Saved& saved, std::ostream* out) {
        *out << "{retries " << saved.retries << ", bills " << saved.bills << ", gold " << saved.gold << ", unsent "
             << saved.unsent << "}";
    }
};

std::string unsentIn(const std::string& online) {
    constexpr std::string_view KEY = "order_unsent=";
    const auto at = online.find(KEY);
    if (at == std::string::npos) return "";
    // With order_unsent=7/2&x=1 the result is 7/2. If no & follows, the length becomes huge and
    // substr stops at the end of the text.
    const auto from = at + KEY.size();
    return online.substr(from, online.find('&', from) - from);
}

Saved savedBy(LocalDataManager& saves) {
    const auto read = [&saves](const char* name) {
        // Every content is accepted as it stands, and a file that is not there reads as an empty
        // text.
        return saves.read(name, {[](std::string_view) { return true; }}).value_or("");
    };
    UserInfo record;
    record.convert(read(UserInfoManager::FILE_NAME));
    return {static_cast<int>(record.profile.orderRetry), record.bill, record.gold,
            unsentIn(read(CloudInfo::FILE_NAME))};
}

/// What the running game has saved.
Saved saved() {
    return savedBy(LocalDataManager::getInstance());
}

/// What a start on that folder would read; no game may be running.
Saved savedIn(const std::string& folder) {
    LocalDataManager saves(folder, RijndaelData::saveCipher(std::string(RijndaelData::DEFAULT_LOCAL_KEY)), gameSaves());
    return savedBy(saves);
}

// The running game's values from memory, in the same form as those from disk, so that the two can
// be compared directly.
Saved held() {
    const UserInfoManager& player = UserInfoManager::getInstance();
    return {player.orderRetry(), player.bill(), player.gold(), unsentIn(CloudInfo::getInstance().getFileData())};
}

TEST_F(OrderingTest, AgainIsPaidAndCountedAsSheAsksAndTheCountLastsUntilTheBoardIsClosed) {
    const std::pair<const char*, std::function<void()>> leavings[] = {
        {"killed",
         [this] {
             kill();
             launch();
         }},
        {"quit", [this] { restart(); }},
        {"by the way out",
         [this] {
             press("buttonExit");
             restart();
         }},
    };
    for (const auto& [how, leave] : leavings) {
        SCOPED_TRACE(how);
        player().setBill(200);
        player().resetOrderRetry();
        // Puts the starting values on the disk, because two of the ways out are followed by a
        // fresh start that reads them from there.
        player().save();
        const int gold = player().gold();
        open(Constant::ORDER);
        startRound();
        takeUpTo(1);
        waitFor("result.buttonClose");
        // A failed ranking is what offers the exit button that this way of leaving presses.
        if (std::string_view(how) == "by the way out") answer(std::string("error"));
        press("buttonAgain");
        // Three of the 200 bills are gone, the retry is counted, and the one tile has paid its
        // gold.
        EXPECT_EQ(saved(), (Saved{1, 197, gold + 1})) << "the disk has it before she can leave";
        leave();

        EXPECT_EQ(held(), (Saved{1, 197, gold + 1}));
        open(Constant::ORDER);
        startRound();
        takeUpTo(1);
        waitFor("result.buttonClose");
        // The number is what is left: one of five retries was used before she left, and a new
        // start does not give it back.
        EXPECT_EQ(textOf("buttonAgain.textField"), "4/5");
        press("result.buttonClose");
        EXPECT_EQ(saved(), (Saved{0, 197, gold + 2}));
    }
}

/// The best score of the week that the built-in server of that folder holds; -1 for none.
int bestOnServerIn(const std::string& folder) {
    // A folder whose server holds no score gives -1, which cannot be mistaken for a score.
    server::Database database(folder + '/' + server::BuiltInServer::FILE_NAME, server::Durability::CRASH);
    return static_cast<int>(database.number("SELECT ifnull(max(score), -1) FROM scores WHERE board > 0"));
}

/// A copy of the folder as a death now would leave it: the server's database without its index of the log,
/// which the log rebuilds.
void copyAsADeathWould(const std::string& from, const std::string& to) {
    for (const auto& entry : std::filesystem::directory_iterator(from)) {
        if (entry.is_regular_file() && !entry.path().string().ends_with("-shm")) {
            std::filesystem::copy_file(entry.path(), to / entry.path().filename(),
                                       std::filesystem::copy_options::overwrite_existing);
        }
    }
}

class OrderingDeaths : public OrderingTest {
protected:
    /// Starts the game on what a death left there, and lets it send what it has to.
    void startOn(const std::string& folder) {
        // The game must be gone before its folder is changed, and the new folder must be set
        // before the launch that reads it.
        kill();
        _settings.root.dataFolder = folder;
        launch();
        waitUntil([] { return !CloudInfo::getInstance().orderUnsent; }, 5s, "the score to be sent");
    }
};

/// Two best rounds with a retry between them, then the close. Whatever a death leaves is a state that the game
/// held, and none earlier than what she was shown or what the server has; a start on it puts her best paid round
/// in the ranking, and a week later drops it unsent.
TEST_F(OrderingDeaths, LeaveNothingEarlierThanWhatSheWasShownOrWhatTheServerHas) {
    player().setBill(200);
    player().save({{CloudInfo::FILE_NAME, CloudInfo::getInstance().getFileData()}});
    const int gold = player().gold();
    open(Constant::ORDER);

    std::vector<Saved> states{held()};
    std::vector<std::unique_ptr<TempFolder>> deaths;
    // Runs at each step the disk takes and keeps a pair: what the game held at that moment and a
    // copy of the folder. The copies stay until the test ends, since each is started on later.
    LocalDataManager::getInstance().stepTaken = [&] {
        states.push_back(held());
        copyAsADeathWould(_folder.path(), deaths.emplace_back(std::make_unique<TempFolder>())->path());
    };
    // Whatever she is shown, the disk holds already.
    std::vector<std::string> shown;
    const auto tell = [&](const std::string& what) {
        shown.push_back(what);
        EXPECT_EQ(saved(), held()) << "as she is shown " << what;
    };
    auto watcher = std::make_unique<Owner>();
    // Compares with the last frame and flips the flag when the result appears or goes. The flip
    // yields true only on appearing, so each result is told once and not on every frame.
    frameEnded.connect(*watcher, [&, board = false]() mutable {
        if (board != isShown("result.goldField") && (board = !board)) tell("a result");
    });

    startRound();
    takeUpTo(2);
    waitFor("buttonAgain");
    press("buttonAgain");
    tell("the ranking after her retry");
    startRound();
    // Tile 3 is a multiple of the step 3 and worth more than one point, so this round ends above
    // the 2 of the first and is uploaded as a new best.
    takeUpTo(3);
    waitFor("buttonAgain");
    const int second = std::stoi(score());
    press("result.buttonClose");
    tell("the close");
    // The watcher and the hook go before the restarts below, which would otherwise add states and
    // copies of their own.
    watcher.reset();
    LocalDataManager::getInstance().stepTaken = nullptr;
    EXPECT_EQ(shown.size(), 4U);
    EXPECT_EQ(held(), (Saved{0, 197, gold + 2 + second}));
    kill();
    ASSERT_GE(deaths.size(), 6U);
    EXPECT_EQ(savedIn(_folder.path()), states.back());

    // The gold in a copy tells how many rounds were paid when it was taken, and with that the best
    // score the ranking has to show after a start. Before the first payment there is none, hence
    // -1.
    const std::map<int, int> bestPaid{{gold, -1}, {gold + 2, 2}, {gold + 2 + second, second}};
    std::set<int> seen;
    const TempFolder nextWeek;
    for (std::size_t death = 0; death < deaths.size(); ++death) {
        SCOPED_TRACE("after change " + std::to_string(death + 1) + " of " + std::to_string(deaths.size()));
        kill();
        const std::string& folder = deaths[death]->path();
        const Saved found = savedIn(folder);
        EXPECT_NE(std::ranges::find(states, found), states.end()) << testing::PrintToString(found);
        ASSERT_TRUE(bestPaid.contains(found.gold));
        const int best = bestPaid.at(found.gold);
        const int serverHas = bestOnServerIn(folder);
        seen.insert(serverHas);
        EXPECT_LE(serverHas, best) << "the server knows more than the disk";
        // Keeps the first copy in which the second round is paid but not yet with the server. It
        // has to be taken before the start below, which sends the score.
        if (best == second && serverHas < best && nextWeek.files().empty()) copyAsADeathWould(folder, nextWeek.path());

        startOn(folder);
        const Ranking ranking = askOrderRanking();
        EXPECT_EQ(ranking.rank > 0 ? ranking.score : -1, best);
        // Sending the score late must not pay the round a second time.
        EXPECT_EQ(player().gold(), found.gold);
    }
    EXPECT_TRUE(seen.contains(-1) && seen.contains(2) && seen.contains(second))
        << "deaths on both sides of each upload";

    // A score of a week that is over counts for no other.
    kill();
    _calendar += std::chrono::days(7);
    ASSERT_FALSE(nextWeek.files().empty());
    startOn(nextWeek.path());
    EXPECT_EQ(askOrderRanking().rank, 0);
    kill();
    EXPECT_EQ(savedIn(nextWeek.path()).unsent, "");
}

/// On the real server program, which stops as the round ends.
class OrderingServerStopped : public Playing<GameTest> {
protected:
    void startServer() {
        // Port 0 lets the system choose a free one, so the address is read anew after each start
        // and has to be in the settings before the game is launched. The database file stays the
        // same, which carries the scores over to the next server.
        _server.emplace("--listen 127.0.0.1:0 --db '" + _database + "'");
        _settings.gameServer = _server->url();
    }

    std::string _database = _folder.path("shared.db");
    std::optional<ServerProcess> _server;
};

TEST_F(OrderingServerStopped, TheScoreGoesAtTheNextStart) {
    startServer();
    start();
    player().save({{CloudInfo::FILE_NAME, CloudInfo::getInstance().getFileData()}});
    const int gold = player().gold();
    open(Constant::ORDER, {}, 1s);
    startRound();
    // Stopped in the middle of the round, so the ranking could still be read on opening but the
    // score finds no server at the end.
    ASSERT_EQ(_server->stop(SIGTERM), 0);
    takeUpTo(3);
    const int points = std::stoi(score());
    waitFor("result.buttonClose");
    EXPECT_EQ(player().gold(), gold + points);
    // The round is paid although nothing could be sent, and the score is kept for later.
    ASSERT_TRUE(CloudInfo::getInstance().orderUnsent);
    EXPECT_EQ(CloudInfo::getInstance().orderUnsent->score, points);
    kill();

    startServer();
    launch();
    waitUntil([] { return !CloudInfo::getInstance().orderUnsent; }, 10s, "the score to be sent");
    open(Constant::ORDER, {}, 1s);
    waitFor("buttonStart");
    EXPECT_EQ(textOf("myLine.scoreField"), setNotation(points));
    EXPECT_EQ(textOf("row1.scoreField"), setNotation(points));
    // The wait above has shown only that the running game dropped the score; a new start reads the
    // disk.
    restart();
    EXPECT_FALSE(CloudInfo::getInstance().orderUnsent) << "dropped on the disk too";
}

TEST_F(OrderingTest, AnUnansweredUploadIsStillPaidAndFiveRetriesAreTheLimit) {
    const int gold = player().gold();
    open(Constant::ORDER);
    for (int i = 0; i < 5; ++i) player().addOrderRetry();
    startRound();
    takeUpTo(1);
    // Set after the round has begun, so that opening the page is still answered normally and the
    // upload is what goes unanswered.
    answer(Failure{Failure::TIMED_OUT});
    waitFor("result.buttonClose");
    EXPECT_EQ(player().gold(), gold + 1);
    EXPECT_EQ(textOf("buttonAgain.textField"), "0/5");
    EXPECT_FALSE(canTap("buttonAgain"));
}

TEST_F(OrderingTest, LastWeeksPrizeIsPaidExactlyOnce) {
    open(Constant::ORDER);
    startRound();
    takeUpTo(1);
    press("result.buttonClose");
    // Moves the calendar a full week, which turns the one score just made into last week's winner.
    _calendar += 7 * 24h;
    const int bills = player().bill();

    open(Constant::ORDER);
    press("buttonToggle");
    press("row1.buttonMe");
    EXPECT_EQ(player().bill(), bills + 300);
    EXPECT_FALSE(canTap("buttonMe"));

    restart();
    open(Constant::ORDER);
    press("buttonToggle");
    // After the claim the prize of 300 still shows, but on a button that cannot be pressed, also
    // after a restart.
    EXPECT_EQ(textOf("row1.buttonDummy.label"), "300");
    EXPECT_FALSE(canTap("buttonMe"));
    EXPECT_EQ(player().bill(), bills + 300);

    press("buttonToggle");
    startRound();
    EXPECT_EQ(textOf("topField"), "0") << "last week's winner is not this week's top";
}

TEST_F(OrderingTest, FourthPlaceWinsNothingAndMoreThanFourRowsHaveAScrollBar) {
    answer(ranking(4, 4));
    // Each toggle switches between this week and last week.
    open(Constant::ORDER);
    EXPECT_FALSE(isShown("scrollbar"));
    press("buttonToggle");
    EXPECT_FALSE(canTap("buttonMe"));
    EXPECT_FALSE(isShown("row4.buttonDummy"));
    EXPECT_FALSE(isShown("scrollbar"));

    // Last week's five rows fit its taller window; the bar shows all the same, and its thumb moves no row.
    answer(ranking(5, 5));
    // The first toggle goes to this week and the second back to last week, now with the five rows.
    press("buttonToggle");
    press("buttonToggle");
    ASSERT_TRUE(isShown("row5"));
    EXPECT_TRUE(isShown("scrollbar"));
    const Point first = object("row1").stageBounds().centre();
    drag(object("scrollbar.thumb").stageBounds().centre(), {935, 639});
    EXPECT_EQ(object("row1").stageBounds().centre(), first);
    EXPECT_LT(object("scrollbar.thumb").stageBounds().y, object("scrollbar.track").stageBounds().centre().y);

    answer(ranking(12, 12));
    press("buttonToggle");
    // From the fourth toggle on this week is shown again, and twelve rows are too many for its
    // window, so the same drag now brings the last row to the lower edge.
    EXPECT_EQ(textOf("myLine.rankField"), "12");
    drag(object("scrollbar.thumb").stageBounds().centre(), {935, 639});
    EXPECT_NEAR(object("row12").stageBounds().bottom(), 640, 8);
}

TEST_F(OrderingTest, AShortListLeavesTheFloorToThePodiumAndALongerOneCoversIt) {
    const struct {
        int rows;
        // Two rows already cover the spotlights but leave the podium, and three cover both.
        bool podium, lights;
    } cases[] = {{0, true, true}, {1, true, true}, {2, true, false}, {3, false, false}};
    for (const auto& [rows, podium, lights] : cases) {
        SCOPED_TRACE(rows);
        answer(ranking(rows, 0));
        open(Constant::ORDER);
        EXPECT_EQ(isShown("showpiece"), podium);
        EXPECT_EQ(isShown("spotlights"), lights);
    }
}

TEST_F(OrderingTest, AFailedRankingOffersTheWayOutAndACutOffOnlyTheRound) {
    // An error text, an answer that breaks off in the middle of its XML, and a request that timed
    // out. The first two count as answers that failed, the third as a cut-off.
    const std::vector<Result<std::string>> replies{std::string("Error"), std::string("<result><rank>"),
                                                   Failure{Failure::TIMED_OUT}};
    for (const auto& reply : replies) {
        SCOPED_TRACE(reply ? *reply : "cut off");
        answer(reply);
        open(Constant::ORDER);
        ASSERT_EQ(isShown("popup"), reply.timedOut());
        // The popup has to be closed before the start button can be reached.
        if (reply.timedOut()) press("popup.buttonClose");
        EXPECT_TRUE(canTap("buttonStart"));
        // A request that was cut off brings no answer later, so neither the toggle nor the way out shows.
        EXPECT_EQ(isShown("buttonToggle"), !reply.timedOut());
        EXPECT_EQ(isShown("buttonExit"), !reply.timedOut());
        if (reply.timedOut()) continue;
        tap("buttonExit");
        EXPECT_EQ(page(), Constant::MISSION);
    }
}

class OrderingInJapanese : public Playing<GameTest> {
protected:
    void SetUp() override { start(Language::JAPANESE); }

    /// The width that a field's text would have untracked and unbounded.
    static double untrackedWidth(const TextField& field) {
        TextStyle style = field.style();
        // Without the spacings the text has its natural width, and with an empty box nothing wraps
        // or shrinks it.
        style.letterSpacing = style.kanaSpacing = 0;
        style.boxWidth = style.boxHeight = 0;
        return TextField(style, field.text()).textWidth();
    }
};

TEST_F(OrderingInJapanese, TheRankingIsTrackedTightEvenWhenItsServerIsCutOff) {
    answer(Failure{Failure::TIMED_OUT});
    open(Constant::ORDER);
    press("popup.buttonClose");
    const auto& prize = objectAs<TextField>("prizeMC.textField");
    // At least 20 narrower than the natural width, with half a unit for rounding.
    EXPECT_LE(prize.textWidth(), untrackedWidth(prize) - 4 * 5 + 0.5) << "five kana a line";

    // Hidden for good after a cut-off, but tracked all the same.
    const auto& toggle = dynamic_cast<TextField&>(*object("prizeMC").parent()->find("buttonToggle.label"));
    // Eleven kana have ten gaps, each tightened by 3, which makes 30.
    EXPECT_NEAR(toggle.textWidth(), untrackedWidth(toggle) - 10 * 3, 0.5) << "eleven kana, and room for them";
}

using OrderingWalk = Playing<Tour>;

GLIMMORA_TOUR_OF(OrderingWalk, Ordering) {
    start();
    open(Constant::ORDER);
    stop("order_rank_empty");
    press("buttonToggle");
    stop("order_last_empty");
    // A new answer shows with the next toggle, so each one is set before the press that asks for
    // it.
    answer(std::string("error"));
    press("buttonToggle");
    stop("order_rank_failed");
    answer(ranking(9, 2));
    press("buttonToggle");
    stop("order_last");
    press("buttonToggle");
    stop("order_rank");
    press("buttonStart", 1100ms);
    stop("order_countdown");

    answer(ranking(9, 0));
    open(Constant::ORDER);
    // The bomb stands last, on tile 16, after the clock on 4, the triple on 8 and the double on
    // 12.
    startRound({ID_TIME_7, ID_X_3, ID_X_2, ID_BOMB_100});
    wait(4s);
    stop("order_board");
    takeUpTo(8);
    // The next number is 9, so this is a wrong tap during the fever, caught a quarter of a second
    // later.
    tap(tile(14));
    wait(250ms);
    stop("order_fever");
    // Tile 16 sets off the bomb, and the stop comes 600 ms into it.
    takeUpTo(16);
    wait(600ms);
    stop("order_bomb");
    waitFor("result.buttonClose");
    wait(1s);
    stop("order_result");

    answer(ranking(5, 0));
    open(Constant::ORDER);
    press("buttonToggle");
    stop("order_last_five");
}

}  // namespace
}  // namespace glimmora::ordering
