/*
 * Tests the rules beneath HTTP: requests go straight into Server::answer, or the test calls
 * Members and Rankings on the database itself. The fixture has the same file open twice, through
 * the Server and directly, so a scene set on one side takes effect on the other. Two counters of
 * the direct connection serve as witnesses: generation tells whether anything was written, and
 * steps how much work a query took. The Schema tests do without the fixture and take a file back
 * to an earlier layout before a Server opens it again.
 */
#include "Players.h"
#include "net/CloudDataConstant.h"
#include "server/Schema.h"
#include "server/Server.h"
#include "util/Base64.h"
#include "util/StringUtil.h"

namespace glimmora::server {
namespace {

using namespace CloudDataConstant;

/// The server, and a second connection to its database for setting scenes and watching for changes.
struct Rules : testing::Test {
    TempFolder folder;
    // Must come before the second connection: opening the server creates the tables on which
    // members and rankings work.
    Server server{{.database = folder.path("test.db"), .clock = [] { return SATURDAY; }}};
    Database database{folder.path("test.db"), Durability::CRASH};
    Members members{database};
    Rankings rankings{database};

    struct Member {
        MemberId id;
        std::string code;
        std::string publicCode;
    };

    // Skips the checks of a request and registers without a client address. The id is looked up
    // through the code, since create gives nothing else; value() throws if the name is already
    // taken, so a test can add each name once.
    Member add(const std::string& name) {
        const auto code = members.create(name, "").value();
        const auto id = members.withMemberCode(code).value().id;
        return {id, code, members.profile(id).publicCode};
    }

    // The receiver comes first in accept, the sender second, the reverse of invite.
    void befriend(const Member& one, const Member& other) {
        ASSERT_TRUE(members.invite(one.id, other.id) && members.accept(other.id, one.id));
    }

    // Sends the data as it is given, so that a test can also pass on text that was never ciphered
    // or was spoiled afterwards.
    Response post(const std::string& endpoint, const std::string& data) {
        return server.answer(PASS + endpoint, encodeForm({{FORM_FIELD, data}}));
    }
};

TEST_F(Rules, BadRequestsAreRefusedAndChangeNothing) {
    const auto mina = add("Mina");
    const auto yuki = add("Yuki");
    const auto rosa = add("Rosa");
    // This open invitation is what makes inviting again, inviting back and accepting one's own
    // invitation wrong in the cases below. The generation is read after it, so that it does not
    // count as a change.
    members.invite(mina.id, yuki.id);
    const auto before = database.generation();

    const GetCloudData protocol(KEY);
    const std::string look = CloudBattleConstant::DEFAULT_ITEMS;
    // Names too short, with foreign characters or, at 13 characters, too long; a public code where
    // the member's own is needed, and the reverse; 2147483648, one more than a 32-bit int holds;
    // looks that are incomplete or carry more lines; battles against a stranger, or both won and
    // lost; and invitations to oneself, or accepted and denied by somebody who did not receive
    // them.
    const std::pair<const char*, std::vector<std::string>> cases[] = {
        {JOIN, {"Min"}},
        {JOIN, {"Mina'; --"}},
        {SEARCH_ID, {"Mina567890123"}},
        {SAVE_FOLLOW, {"unknown", "5"}},
        {SAVE_FOLLOW, {mina.publicCode, "5"}},
        {SAVE_FOLLOW, {mina.code, "-5"}},
        {SAVE_ORDER, {mina.code, "2147483648"}},
        {SAVE_ORDER, {mina.code, "5\t6"}},
        {SAVE_ORDER, {mina.code, ""}},
        {RANK_FOLLOW, {mina.publicCode}},
        {RANK_GAME, {mina.publicCode}},
        {LOAD_GAME_INFO, {mina.publicCode}},
        {SAVE_GAME_DATA, {mina.code, "5", "101/201"}},
        {SAVE_GAME_DATA, {mina.code, "5", look + "\nFake\tcode"}},
        {SAVE_GAME_RESULT, {mina.code, rosa.publicCode, "5", "1", "0"}},
        {SAVE_GAME_RESULT, {mina.code, NPC_CODE, "5", "1", "1"}},
        {SAVE_GAME_RESULT, {mina.code, NPC_CODE, "5", "9", "1"}},
        {SEARCH_FRIEND, {mina.code, "Mina"}},
        {SEARCH_FRIEND, {mina.code, "Nobody"}},
        {INVITE_FRIEND, {mina.code, mina.publicCode}},
        {INVITE_FRIEND, {mina.code, rosa.code}},
        {INVITE_FRIEND, {mina.code, yuki.publicCode}},
        {INVITE_FRIEND, {yuki.code, mina.publicCode}},
        {INVITE_ACCEPT, {mina.code, yuki.publicCode}},
        {INVITE_ACCEPT, {rosa.code, mina.publicCode}},
        {INVITE_DENY, {rosa.code, mina.publicCode}},
    };
    for (const auto& [endpoint, fields] : cases) {
        const auto reply = post(endpoint, protocol.getData(fields)).body;
        // Endpoints differ in how they wrap the word: bare, in Base64 or ciphered. Any of the
        // three counts as a refusal.
        EXPECT_TRUE(reply == "error" || reply == Base64::encode("error") || reply == protocol.getData({"error"}))
            << endpoint << ' ' << StringUtil::join(fields, ' ');
    }

    const auto sound = protocol.getData({"Hana"});
    // Here the wrapping is wrong and not the request inside: nothing at all, something appended, a
    // changed beginning, a field too many, and another key. These get a status of their own
    // instead of the word.
    for (const auto& data : {std::string(), sound + "00", "zz" + sound.substr(2), protocol.getData({"Hana", "more"}),
                             RijndaelData::encode(RijndaelData::DEFAULT_LOCAL_KEY, "Hana")}) {
        EXPECT_EQ(post(JOIN, data).status, Response::BAD_REQUEST) << data;
    }
    EXPECT_EQ(database.generation(), before);

    // The counterpart: a sound join does move the number, without which the equality above would
    // prove nothing.
    post(JOIN, sound);
    EXPECT_NE(database.generation(), before);
}

TEST_F(Rules, MemberCodesAreLongAndNotInTheDatabase) {
    const auto code = add("Mina").code;
    // Four bits for each character, as in hexadecimal, so at least 32 characters are needed.
    EXPECT_GE(code.size() * 4, 128);
    std::string stored;
    // Takes in the whole folder, because SQLite may keep recent writes in a file beside the
    // database.
    for (const auto& file : folder.files()) stored += folder.read(file).value();
    // Finding the name shows that stored text can be found this way, so that not finding the code
    // means something.
    EXPECT_NE(stored.find("Mina"), std::string::npos);
    EXPECT_EQ(stored.find(code), std::string::npos);
}

TEST_F(Rules, OnlyARequestCarriedOutClaimsANewMember) {
    const GetCloudData protocol(KEY);
    const auto join = [&](Server& on) {
        const auto result = protocol.resultJoin(
            on.answer(std::string(PASS) + JOIN, encodeForm({{FORM_FIELD, protocol.getData({"Mina"})}})).body);
        return result ? result->code : "";
    };
    // The refused -5 does not count as hearing from her, so the same name is handed out once more.
    // After the 5 is stored it is not.
    const auto refused = join(server);
    EXPECT_EQ(post(SAVE_FOLLOW, protocol.getData({refused, "-5"})).body, "error");
    const auto code = join(server);
    EXPECT_NE(code, "");
    EXPECT_EQ(post(SAVE_FOLLOW, protocol.getData({code, "5"})).body, "success");
    EXPECT_EQ(join(server), "");

    // Of a database from before registrations were handed again, every member counts as heard from.
    const TempFolder older;
    {
        // The inner block closes this connection before the Server opens the file.
        Database old(older.path("old.db"), Durability::CRASH);
        prepareSchema(old, SATURDAY);
        Members(old).create("Mina", "");
        // Takes the file back to layout 1, which knew neither the table nor the column.
        old.script(
            "DROP TABLE open_claims; ALTER TABLE members DROP COLUMN unclaimed_by; "
            "PRAGMA user_version = 1");
    }
    Server upgraded{{.database = older.path("old.db"), .clock = [] { return SATURDAY; }}};
    EXPECT_EQ(join(upgraded), "");
}

TEST_F(Rules, ARegistrationOfATakenNameIsALookupWhateverTheMembership) {
    // Writes fifty thousand members in one statement. Their hashes and public codes are made up,
    // which will do here because the cases go by name.
    database.script(R"(WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 50000)
                       INSERT INTO members (name, code_hash, public_code, look)
                       SELECT 'member' || i, 'hash' || i, 'public' || i, '' FROM n)");
    ASSERT_TRUE(members.create("Mina", "1.2.3.4"));
    ASSERT_TRUE(members.create("Yuki", "1.2.3.4"));
    // Yuki is claimed and Mina is not, so the same call, with the right spelling and address, must
    // succeed for one and fail for the other.
    members.claim(members.withName("Yuki").value());

    // A scan of the members would take some steps for each of them.
    constexpr std::int64_t MOST_STEPS = 1000;
    const std::tuple<const char*, const char*, bool> cases[] = {
        {"Mina", "1.2.3.4", true},  // handed again under a new code
        {"MINA", "1.2.3.4", false}, {"Mina", "1.2.3.5", false}, {"Mina", "", false},
        {"Yuki", "1.2.3.4", false}, {"member777", "", false},   {"Member777", "1.2.3.4", false},
    };
    for (const auto& [name, client, handed] : cases) {
        // The counter runs on, so the cost of one call is a difference. At a single step for each
        // of the 50000 rows, a scan would already be fifty times over the limit.
        const auto before = database.steps();
        EXPECT_EQ(members.create(name, client).has_value(), handed) << name << " from " << client;
        EXPECT_LT(database.steps() - before, MOST_STEPS) << name << " from " << client;
    }
}

TEST_F(Rules, AMembersInvitationsAreReadInOrderWithoutSortingAllOfThem) {
    const auto mina = add("Mina");
    database.script(R"(WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 20000)
                       INSERT INTO members (name, code_hash, public_code, look)
                       SELECT 'member' || i, 'hash' || i, 'public' || i, '' FROM n)");
    // Makes every inserted member a sender to Mina; the pattern leaves Mina herself out.
    database.change("INSERT INTO invitations (receiver, sender) SELECT ?, id FROM members WHERE name LIKE 'member%'",
                    mina.id);

    // Reading and sorting every invitation would take some steps for each of them.
    constexpr std::int64_t MOST_STEPS = 5000;
    const auto before = database.steps();
    const auto senders = members.invitationsTo(mina.id);
    // The limit allows a quarter of a step for each of the 20000 invitations, so the reading has
    // to stop once the list is full.
    EXPECT_LT(database.steps() - before, MOST_STEPS);
    ASSERT_EQ(senders.size(), CloudBattleConstant::LIMIT_FRIENDS);
    EXPECT_EQ(senders.front().name, "member1") << "the earliest first";
}

TEST(Schema, TheUpgradeThatMarksTheUnclaimedOnTheirRowsKeepsThemAndIsAllOrNothing) {
    const TempFolder folder;
    const auto file = folder.path("test.db");
    {
        Database database(file, Durability::CRASH);
        prepareSchema(database, SATURDAY);
        Members members(database);
        // One member stays unclaimed and the other is claimed, so that the upgrade has to tell
        // them apart.
        members.create("Mina", "1.2.3.4");
        members.create("Yuki", "1.2.3.4");
        members.claim(members.withName("Yuki").value());
        // As the previous version kept them, in a table of their own.
        database.script(R"(CREATE TABLE unclaimed (member INTEGER PRIMARY KEY REFERENCES members ON DELETE CASCADE,
                                                   client TEXT NOT NULL);
                           INSERT INTO unclaimed SELECT id, unclaimed_by FROM members WHERE unclaimed_by IS NOT NULL;
                           ALTER TABLE members DROP COLUMN unclaimed_by;
                           PRAGMA user_version = 2;
                           CREATE TRIGGER refuse BEFORE UPDATE ON members BEGIN SELECT RAISE(ABORT, 'refused'); END)");
    }
    // Making the Server runs the upgrade, and the object goes again at once, which leaves the file
    // free for the checks.
    const auto open = [&file] { const Server server{{.database = file, .clock = [] { return SATURDAY; }}}; };
    EXPECT_THROW(open(), DatabaseError) << "the upgrade fails half way";
    {
        Database database(file, Durability::CRASH);
        // Nothing of the failed attempt may remain: the version is still 2, Mina's row is in the
        // old table, and the new column is gone again.
        EXPECT_EQ(database.number("PRAGMA user_version"), 2);
        EXPECT_EQ(database.number("SELECT count(*) FROM unclaimed"), 1);
        EXPECT_EQ(database.number("SELECT count(*) FROM pragma_table_info('members') WHERE name = 'unclaimed_by'"), 0);
        database.script("DROP TRIGGER refuse");
    }
    open();
    Database database(file, Durability::CRASH);
    Members members(database);
    EXPECT_EQ(database.number("SELECT count(*) FROM sqlite_master WHERE name = 'unclaimed'"), 0);
    // Yuki had no row in the old table and so remains claimed. Mina's address came over with hers,
    // so she is handed the name again, until she is claimed too.
    EXPECT_FALSE(members.create("Yuki", "1.2.3.4"));
    EXPECT_TRUE(members.create("Mina", "1.2.3.4"));
    members.claim(members.withName("Mina").value());
    EXPECT_FALSE(members.create("Mina", "1.2.3.4"));
}

TEST_F(Rules, NeitherSideGetsMoreThanAHundredFriends) {
    const auto mina = add("Mina");
    const auto asked = add("Asked");
    const auto asking = add("Asking");
    // Both invitations are made while there is still room, because with a hundred friends invite
    // itself refuses, as it does for Late below.
    members.invite(mina.id, asked.id);
    members.invite(asking.id, mina.id);
    for (int i = 0; i < 100; ++i) befriend(mina, add("friend" + std::to_string(i)));

    // Mina is full in either part, first as the one who invited and then as the one invited.
    EXPECT_FALSE(members.accept(asked.id, mina.id));
    EXPECT_FALSE(members.accept(mina.id, asking.id));
    EXPECT_FALSE(members.invite(mina.id, add("Late").id));
    EXPECT_EQ(members.friendsOf(mina.id, 1).size(), 100);

    // An invitation that can no longer be accepted can still be denied, and then nothing remains
    // between the two.
    EXPECT_TRUE(members.deny(mina.id, asking.id));
    EXPECT_EQ(members.relation(mina.id, asking.id), Relation::STRANGERS);
}

TEST_F(Rules, EveryResultCountsTwoLossesFromZeroInARowAmongThem) {
    const auto mina = add("Mina");
    const auto yuki = add("Yuki");
    befriend(mina, yuki);
    const GetCloudData protocol(KEY);
    // The last two fields are won and lost, of which a sound result sets exactly one.
    const auto send = [&](const Member& member, const std::string& opponent, const char* score, bool won) {
        const auto reply =
            post(SAVE_GAME_RESULT, protocol.getData({member.code, opponent, score, won ? "1" : "0", won ? "0" : "1"}));
        EXPECT_EQ(reply.body, RESULT_SUCCESS);
    };
    const auto record = [&](const Member& member) {
        const auto [score, wins, losses] = members.battleRecord(member.id, 1);
        return std::tuple{score, wins, losses};
    };

    // Two requests with the same fields are two battles: the record shows 2 losses, not 1.
    send(mina, NPC_CODE, "0", false);
    send(mina, NPC_CODE, "0", false);
    EXPECT_EQ(record(mina), std::tuple(0, 0, 2));
    send(mina, NPC_CODE, "5", true);
    send(mina, NPC_CODE, "5", true);
    send(mina, yuki.publicCode, "2", false);
    // Wins are 0 + 2 and losses 2 + 1, while the score is the 2 of the last battle, although a 5
    // went before it.
    EXPECT_EQ(record(mina), std::tuple(2, 2, 3)) << "the score is the last one sent";
    send(yuki, NPC_CODE, "5", true);
    EXPECT_EQ(record(yuki), std::tuple(5, 1, 0)) << "another member's result is her own";
}

TEST(Schema, ADatabaseOfAnEarlierServerIsBroughtToThisVersionAndKeepsItsOwn) {
    const TempFolder folder;
    const auto file = folder.path("test.db");
    {
        // Opened and closed at once, just to have a file in the present layout that can be taken
        // back to layout 1.
        const Server first{{.database = file, .clock = [] { return SATURDAY; }}};
    }
    {
        Database earlier(file, Durability::CRASH);
        Members(earlier).create("Mina", "");
        earlier.script(
            "DROP TABLE open_claims; ALTER TABLE members DROP COLUMN unclaimed_by; "
            "PRAGMA user_version = 1");
    }
    const Server second{{.database = file, .clock = [] { return SATURDAY; }}};
    Database database(file, Durability::CRASH);
    // One opening leads from 1 to 3, and the table unclaimed that version 2 kept must not be left
    // over from the way.
    EXPECT_EQ(database.number("PRAGMA user_version"), 3);
    EXPECT_EQ(database.number("SELECT count(*) FROM sqlite_master WHERE name IN ('unclaimed', 'last_results')"), 0);
    EXPECT_EQ(database.number("SELECT count(*) FROM sqlite_master WHERE name = 'open_claims'"), 1);
    EXPECT_TRUE(Members(database).withName("Mina"));
}

TEST_F(Rules, FriendsAreRankedByThisWeeksScore) {
    const auto mina = add("Mina");
    // Anna's 99 belongs to week 1 and the list is read for week 2, so she comes last with 0. The
    // others follow their scores of that week, the higher first.
    for (const auto& [name, week, score] : {std::tuple{"Anna", 1, 99}, {"Bella", 2, 5}, {"Cleo", 2, 8}}) {
        const auto other = add(name);
        befriend(mina, other);
        members.addBattle(other.id, week, score, true);
    }
    std::string order;
    for (const auto& row : members.friendsOf(mina.id, 2)) order += row.profile.name + std::to_string(row.record.score);
    EXPECT_EQ(order, "Cleo8Bella5Anna0");
}

TEST_F(Rules, OwnRanksAgreeWithTheListAndGoOnPastItsEnd) {
    std::vector<MemberId> ids;
    for (int i = 0; i < 150; ++i) ids.push_back(add("player" + std::to_string(i)).id);
    // As 7 and 150 share no divisor, each 150 rounds reach every player once, so everybody gets
    // four scores. The values lie between 0 and 22, so 150 players must share many of them.
    for (int i = 0; i < 600; ++i) rankings.setScore(1, ids[i * 7 % 150], i * 31 % 23);

    const auto leaders = rankings.leaders(1);
    ASSERT_EQ(leaders.size(), 100);
    std::set<int> ranks;
    for (const auto id : ids) {
        const auto [rank, score] = rankings.standing(1, id);
        ranks.insert(rank);
        // Up to rank 100 the list must hold the same member at that place. Beyond it there is no
        // row to compare, but the score may not exceed that of the last one listed.
        EXPECT_TRUE(rank > 100 ? score <= leaders.back().score : leaders.at(rank - 1).member == id) << rank;
    }
    // With 150 different ranks and 150 as the highest, equal scores share no rank and none is left
    // out.
    EXPECT_EQ(ranks.size(), 150);
    EXPECT_EQ(*ranks.rbegin(), 150);
}

TEST_F(Rules, OfEqualScoresTheEarlierStaysAheadUntilTheOperatorRemovesIt) {
    const auto late = add("Late");
    const auto early = add("Early");
    // Early sends the same 10 again after Late, and that must not make her the later of the two.
    for (const auto id : {early.id, late.id, early.id}) rankings.setScore(1, id, 10);
    EXPECT_EQ(rankings.standing(1, late.id).rank, 2);

    // Removed over a connection of its own, unknown to rankings, as an operator would do it. Her
    // score has to go with her, so that Late moves up.
    Database(folder.path("test.db"), Durability::CRASH).change("DELETE FROM members WHERE name = 'Early'");
    EXPECT_EQ(rankings.standing(1, late.id).rank, 1);
}

TEST_F(Rules, WeeksCountFromTheFoundingAndNeverBelowOne) {
    // The tables are there already, so this gives the founding stored at first, and the time 9000
    // hours later has no effect.
    const auto founded = prepareSchema(database, SATURDAY + 9000h);
    // The first Monday after the founding begins week 2, and 52 weeks later it is week 54.
    EXPECT_EQ(weekAt(SATURDAY + UNTIL_MONDAY + std::chrono::weeks(52), founded).number, 54);
    // A clock set back to before the founding would count below 1 and is held at week 1.
    EXPECT_EQ(weekAt(SATURDAY - 9000h, founded).number, 1);
}

}  // namespace
}  // namespace glimmora::server
