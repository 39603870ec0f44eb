/*
 * Plays the party pages through the game harness: the list of cities and parties, the rooms with
 * their guests, and the follower page with its milestones. A test sets the player's state, opens a
 * page, taps or drags objects found by name, waits out the animation, and then reads labels,
 * positions and the player's totals. Two sources of chance are handled differently: seating is
 * left to vary and rooms are revisited until the wanted slots have turned up, while a chat's
 * outcome is forced by reseeding the shared random generator right before the tap. Rooms are
 * numbered in one run as city * 5 + party. The tours at the end of a group check no values but
 * stop at named views.
 */
#include <set>

#include "engine/Http.h"
#include "engine/Renderer.h"
#include "engine/Stage.h"
#include "features/party/PartyLayout.h"
#include "harness/GameTest.h"
#include "server/BuiltInServer.h"
#include "ui/SoundManager.h"

namespace glimmora::party {
namespace {

// Stage y where the bottom banner begins. Guests and list rows count as reachable here while they
// end at or above it.
constexpr int BANNER_TOP = 560;

// Writes the first item of six categories into the live outfit through a reference, so the change
// holds at once, and leaves the skin alone. The id must exist in the pack list, because the result
// is dereferenced unchecked.
void wearSet(int id) {
    const PackItemData& set = *PackItemList::getInstance().getItem(id);
    AvatarInfo& outfit = AvatarManager::getInstance().avatarInfo();
    outfit.hair = set.hair[0];
    outfit.clothing = set.clothing[0];
    outfit.shoes = set.shoes[0];
    outfit.eyes = set.eyes[0];
    outfit.neck = set.neck[0];
    outfit.bag = set.bag[0];
}

// Slots count from 0, so slot(3) is "scene.p3", a child of the scene that moves with it when the
// room scrolls.
std::string slot(int index) {
    return "scene.p" + std::to_string(index);
}

class PartyTest : public GameTest {
protected:
    void SetUp() override { start(); }

    // Opens the room directly instead of through the list, so a test need not first meet the
    // list's level and dress code.
    void visit(int city, int id) { open(Constant::PARTY, {{"city", city}, {"id", id}}); }

    /// The slots whose guests have not been chatted with.
    static std::vector<int> idleSlots() {
        std::vector<int> slots;
        // Ten covers the largest rooms. Smaller ones have seven slots, and the names beyond them
        // simply count as not shown. Indices come out ascending, so first-half guests (0 to 4)
        // precede those of the second half, which callers rely on.
        for (int index = 0; index < 10; ++index) {
            if (isShown(slot(index))) slots.push_back(index);
        }
        return slots;
    }

    /// Taps a guest with the chance stacked for or against the player.
    void chat(int index, bool win) {
        // Both outcomes start from the complete set 11. Swapping one piece for the basic bag
        // breaks the set, and that alone turns the same lucky draw into a loss.
        wearSet(11);
        if (!win) avatar().avatarInfo().bag = ConfigConstant::BAG;
        Random& random = Random::getInstance();
        int seed = 0;
        // Searches for a seed whose first draw is at most 0.5. If seed 1 gives 0.8 and seed 2
        // gives 0.3, the search ends with seed 2.
        do {
            random.reseed(++seed);
        } while (random.next() > 0.5);
        // The search has used up the draw it was looking for. Seeding again puts it back, so the
        // tap meets it first; nothing that draws a number may come between this line and the tap.
        random.reseed(seed);
        tap(slot(index));
    }

    // The frame of a bubble's picture stands for its topic, so two bubbles agree when their frames
    // are equal.
    static int topicOf(const std::string& bubble) { return objectAs<Clip>(bubble + ".imageMC").currentFrame(); }
    // Takes the avatar's fixed offset off her position, leaving x - 5 and y + 116, which can be
    // compared with the avatarMC markers of the room.
    static Point avatarSpot() { return object("myAvatar").position() - Point{5, -116}; }

    // Rows whose party can be entered now, told by a visible Go button. A row hidden under the
    // banner still counts, since this asks for visibility and not for reach.
    static std::set<int> liveRows() {
        std::set<int> rows;
        for (int row = 0; row < 5; ++row) {
            if (isShown("row" + std::to_string(row) + ".buttonGo")) rows.insert(row);
        }
        return rows;
    }
};

// Runs once per room, with the running room number as parameter: 21 is city 4, party 1.
class RoomTest : public PartyTest, public testing::WithParamInterface<int> {};

TEST_P(RoomTest, EverySlotAndTheExitCanBeTapped) {
    const int city = GetParam() / 5;
    const auto layout = PartyLayout::of(city, GetParam() % 5);
    const auto& scrolling = layout.scrolling;
    std::set<int> reached;
    // One visit seats guests in just some of the slots, so the room is reopened until all 10 slots
    // of a scrolling room, or all 7 of a small one, have been tapped.
    while (std::ssize(reached) < (scrolling ? 10 : 7)) {
        // Chats of earlier visits have cost stamina. Without a refill a later tap would open the
        // energy offer instead of a chat.
        player().fullStamina();
        visit(city, GetParam() % 5);
        bool isAway = false;
        for (const int index : idleSlots()) {
            // A slot already tapped on an earlier visit is skipped, which saves its 6.3 seconds of
            // waiting.
            if (!reached.insert(index).second) continue;
            // std::exchange returns the old value, so the arrow is pressed once per visit, before
            // the first untried guest of the second half. It stands last in the condition because
            // it sets the flag whenever it is evaluated.
            if (scrolling && index >= 5 && !std::exchange(isAway, true)) {
                press(scrolling->awayButton == Scrolling::UP ? "buttonUp" : "buttonDown", 600ms);
                EXPECT_EQ(avatarSpot(), object("avatarMC2").position());
            }
            const Rect area = object(slot(index)).stageBounds();
            EXPECT_TRUE(area.x >= 0 && area.y >= 0 && area.right() <= 960 && area.bottom() <= BANNER_TOP) << index;
            driver().tap(area.centre());
            // A guest's slot is hidden as soon as her chat starts, which is how the tap is known
            // to have landed.
            EXPECT_FALSE(isShown(slot(index))) << index;
            // A chat blocks the next one for a little over six seconds, so a shorter wait would
            // lose the following tap.
            wait(6300ms);
        }
    }
    EXPECT_EQ(SoundManager::getInstance().music(), layout.music);
    press("buttonNext");
    press("goodbye.buttonClose");
    EXPECT_EQ(page(), Constant::PARTY_LIST);
    // Leaving a party returns to the list on that party's own city, whose tab then shows its
    // second frame.
    EXPECT_EQ(objectAs<Clip>("tab" + std::to_string(city)).currentFrame(), 2);
}

// The upper bound of Range is excluded, so the parameters run from 0 to TOTAL_PARTY - 1.
INSTANTIATE_TEST_SUITE_P(All, RoomTest, testing::Range(0, ConfigConstant::TOTAL_PARTY));

// Pins down the timing of a won chat. The player's totals change at the tap, while the labels for
// them appear one after another in the seconds that follow.
TEST_F(PartyTest, AWonChatIsPaidAtTheTapAndShownAfterwards) {
    visit(1, 2);
    const int charm = player().charm();
    const auto slots = idleSlots();
    chat(slots[0], true);
    // The fee here is 3, taken from a full stamina of 150.
    EXPECT_EQ(player().stamina(), 147);
    EXPECT_EQ(player().charm(), charm + 86);
    EXPECT_EQ(player().gold(), 30225);
    EXPECT_EQ(player().follow(), 1);
    EXPECT_EQ(player().tempFollow(), 1);
    EXPECT_EQ(textOf("preview.staminaMC.textField"), "-3");

    wait(2s);
    // After a win both bubbles show the same topic; the lost chat further down expects them to
    // differ.
    EXPECT_EQ(topicOf("preview"), topicOf("myPreview"));
    wait(2700ms);
    EXPECT_EQ(textOf("myPreview.charmMC.textField"), "+86");
    wait(800ms);
    EXPECT_EQ(textOf("myPreview.goldMC.textField"), "+225");

    // The waits now add up to 2000 + 2700 + 800 + 600 = 6100 ms. A tap at this moment is still
    // ignored, and 200 ms later the same guest can be chatted with.
    wait(600ms);
    chat(slots[1], true);
    EXPECT_EQ(player().follow(), 1) << "the first chat is not over";
    wait(200ms);
    chat(slots[1], true);

    press("buttonNext");
    // The goodbye panel takes a moment before its button accepts a tap, hence the explicit wait on
    // the next line.
    EXPECT_FALSE(canTap("goodbye.buttonClose"));
    waitFor("goodbye.buttonClose");
    EXPECT_EQ(textOf("newField"), "X 2");
    // Two won chats at 225 each on top of the initial 30000.
    EXPECT_EQ(player().gold(), 30450);
}

TEST_F(PartyTest, TheListsFireworksBurstAndFadeByTurns) {
    open(Constant::PARTY_LIST, {}, 1s);
    // Captures two patches of sky, one on the left and one on the right of the stage, so that the
    // two fireworks can be compared apart.
    const auto sky = [] {
        return std::pair{Renderer::snapshot(Stage::getInstance(), {150, 0, 120, 110}),
                         Renderer::snapshot(Stage::getInstance(), {690, 0, 100, 100})};
    };
    const auto changed = [](const Surface& before, const Surface& after) {
        int count = 0;
        for (int y = 0; y < before.height(); ++y) {
            // Counts differing pixels. Both surfaces come from the same area and so have equal
            // size; the loops rely on that.
            for (int x = 0; x < before.width(); ++x) count += before.pixel(x, y) != after.pixel(x, y) ? 1 : 0;
        }
        return count;
    };
    auto [rose, gold] = sky();
    for (int step = 0; step < 6; ++step) {
        wait(500ms);
        auto [nextRose, nextGold] = sky();
        // One burst or the other is always on its way.
        EXPECT_GT(changed(rose, nextRose) + changed(gold, nextGold), 100) << step;
        // The new picture becomes the base of the next comparison, so a step measures the change
        // of its own half second and not the drift since the start.
        rose = std::move(nextRose);
        gold = std::move(nextGold);
    }
}

TEST_F(PartyTest, TheAvatarSwaysOnHerFeetWhileSheWaits) {
    visit(0, 0);
    wait(1s);
    const auto& figure = object("myAvatar");
    const Rect first = figure.stageBounds();
    // Tracks the range of the figure's left edge over three seconds. That edge must travel by more
    // than a pixel while the bottom stays within 1.5, which tells swaying on the feet from sliding
    // or bobbing.
    double lowest = first.x;
    double highest = first.x;
    for (int sample = 0; sample < 30; ++sample) {
        wait(100ms);
        const Rect now = figure.stageBounds();
        lowest = std::min(lowest, now.x);
        highest = std::max(highest, now.x);
        EXPECT_NEAR(now.bottom(), first.bottom(), 1.5);
    }
    EXPECT_GT(highest - lowest, 1);
}

TEST_F(PartyTest, ALostChatCostsTheFeeAndTheGuestLeaves) {
    visit(2, 4);
    const int charm = player().charm();
    const int index = idleSlots()[0];
    // Taken before the chat, because afterwards the guest is recognised among the figures by this
    // spot.
    const Point spot = object(slot(index)).position();
    chat(index, false);
    wait(2s);
    EXPECT_NE(topicOf("preview"), topicOf("myPreview"));
    wait(5600ms);

    for (const auto& figure : object("scene.containerMC").children()) {
        // The guest who was lost has faded out completely, and the others are left fully opaque.
        EXPECT_EQ(figure->alpha, figure->position() == spot ? 0 : 1);
    }
    // The fee of 5 is kept and the mission counts the chat even though it was lost; charm, gold
    // and followers stay as they were.
    EXPECT_EQ(player().stamina(), 145);
    EXPECT_EQ(player().getMissionRecord(ConfigConstant::MISSION_PARTY), 1);
    EXPECT_EQ(player().charm(), charm);
    EXPECT_EQ(player().gold(), 30000);
    EXPECT_EQ(player().follow(), 0);
}

TEST_F(PartyTest, WithoutTheFeeTheGuestWaitsAndEnergyIsOffered) {
    // Exactly one fee for this party: the first chat brings stamina to 0 and the second cannot be
    // paid.
    player().setStamina(2);
    visit(0, 2);
    const auto slots = idleSlots();
    press(slot(slots[0]), 7s);
    EXPECT_EQ(player().stamina(), 0);

    press(slot(slots[1]));
    press("buttonCancel");
    // Still 1 from the first chat. Declining the offer does not count as a chat, and the guest can
    // be pressed again.
    EXPECT_EQ(player().getMissionRecord(ConfigConstant::MISSION_PARTY), 1);
    press(slot(slots[1]));
    press("buttonBuy");
    EXPECT_EQ(page(), Constant::GUIDE_ENERGY);
    // Going back from the energy page leads to the list and not into the party that was left.
    open(Constant::HISTORY_BACK);
    EXPECT_EQ(page(), Constant::PARTY_LIST);
}

TEST_F(PartyTest, ADraggedRoomStaysWhereItIsLetGoAndTheAvatarFollows) {
    visit(4, 2);
    drag({700, 100}, {500, 100});
    // The scene follows the pointer one to one: 500 - 700 = -200 across, nothing down.
    EXPECT_EQ(object("scene").position(), (Point{-200, 0}));
    EXPECT_EQ(avatarSpot(), object("avatarMC1").position());
    drag({800, 20}, {10, 550});
    // The drag asks for (-200 - 790, 0 + 530) = (-990, 530), but the scene stops at the edge of
    // its range. Having come this far, the avatar moves to the second marker.
    EXPECT_EQ(object("scene").position(), (Point{-440, 390}));
    EXPECT_EQ(avatarSpot(), object("avatarMC2").position());

    visit(4, 1);
    const Point guest = object(slot(idleSlots()[0])).stageBounds().centre();
    drag(guest, guest + Point{270, 0});
    EXPECT_EQ(avatarSpot(), object("avatarMC2").position());
    EXPECT_EQ(player().stamina(), 150) << "a drag that starts on a guest is no chat";

    visit(3, 0);
    drag({700, 100}, {500, 100});
    // This room has no second half to show, so the same drag leaves the scene at the origin.
    EXPECT_EQ(object("scene").position(), Point{});
}

TEST_F(PartyTest, TheListOpensCitiesByLevelAndPartiesByDressCodeOncePerStay) {
    wearSet(3);
    player().setCharm(7400);
    open(Constant::PARTY_LIST, {}, 1s);
    // Rows 0 and 4 do not accept set 3, so they have no Go button.
    EXPECT_EQ(liveRows(), (std::set{1, 2, 3}));
    driver().tap(object("row3.buttonGo").stageBounds().centre());
    EXPECT_EQ(page(), Constant::PARTY_LIST) << "a row's Go under the banner is out of reach until scrolled up";
    EXPECT_FALSE(isShown("tab1.lockMC"));
    driver().tap(object("tab2.lockMC").stageBounds().centre());
    // Tapping the lock of a city above the player's level changes nothing: the first row still
    // belongs to city 0.
    EXPECT_EQ(textOf("row0.nameField"), "Casual Tea Party");
    press("tab1", 1s);
    EXPECT_EQ(textOf("row0.nameField"), "Book Club Hangout");
    // The second city is open by level, yet none of its parties accepts this outfit. The two
    // conditions work independently.
    EXPECT_TRUE(liveRows().empty());

    press("tab0", 1s);
    // Scrolls the list up by 226, which lifts the last row above the banner and makes row 3's
    // button reachable.
    drag({480, 526}, {480, 300});
    wait(1s);
    EXPECT_LE(object("row4").stageBounds().bottom(), BANNER_TOP);
    press("row3.buttonGo");
    EXPECT_TRUE(player().getOpenParty(0, 3));
    // Entering marks the party as visited, but the mission counts chats and not visits.
    EXPECT_EQ(player().getMissionRecord(ConfigConstant::MISSION_PARTY), 0);
    press("buttonNext");
    press("goodbye.buttonClose", 1s);
    // The visited party has lost its Go button for the rest of this stay. Leaving through the exit
    // ends the stay, and on the next opening row 3 is live again.
    EXPECT_EQ(liveRows(), (std::set{1, 2}));

    press("buttonExit");
    waitForPage(Constant::FOLLOW);
    open(Constant::PARTY_LIST, {}, 1s);
    EXPECT_EQ(liveRows(), (std::set{1, 2, 3}));
}

TEST_F(PartyTest, AMilestoneIsPaidOnceAndStaysPaidAfterARestart) {
    player().setFollow(30);
    const int charm = player().charm();
    open(Constant::FOLLOW, {}, 1s);
    // The page opens already scrolled to the milestones around the player's follower count, with
    // row 8 near the top.
    EXPECT_NEAR(object("row8").stageBounds().y, 265, 4);
    EXPECT_FALSE(isShown("row10.buttonOK"));

    press("row9.buttonOK");
    press("reward.buttonCancel");
    // Cancelling the reward pays nothing and leaves the milestone claimable, so the next press can
    // open it again.
    EXPECT_EQ(player().gold(), 30000);
    press("row9.buttonOK");
    press("reward.buttonOK");
    EXPECT_FALSE(isShown("row9.buttonOK"));

    restart();
    open(Constant::FOLLOW, {}, 1s);
    EXPECT_FALSE(isShown("row9.buttonOK"));
    // Claims are kept per milestone: taking row 9 first neither pays nor blocks row 8.
    EXPECT_TRUE(canTap("row8.buttonOK"));
    EXPECT_EQ(player().charm(), charm + 65);
    EXPECT_EQ(player().gold(), 30590);
    EXPECT_EQ(player().bill(), 201);
    press("buttonExit");
    EXPECT_EQ(page(), Constant::MISSION);
}

TEST_F(PartyTest, TheFollowerHintNamesTheClaimButtonAsItReadsInEveryLanguage) {
    player().setFollow(30);
    for (const Language language : {Language::ENGLISH, Language::KOREAN, Language::JAPANESE}) {
        // Set before the page is opened, so that the hint and the button label are both built in
        // the language under test.
        Locale::getInstance().language = language;
        open(Constant::FOLLOW, {}, 1s);
        const std::string label = textOf("row9.buttonOK.label");
        EXPECT_NE(textOf("follow.textField").find(label), std::string::npos)
            << label << " in " << textOf("follow.textField");
    }
}

TEST_F(PartyTest, TheFollowerPageCountsEvenWhenTheServerIsSilent) {
    // Answers requests to the game server's origin with a timeout. The page must then open from
    // the player's local figures.
    Http::getInstance().mount(server::BuiltInServer::ORIGIN,
                              [](const auto&...) { return Failure{Failure::TIMED_OUT}; });
    player().addTempFollow(5);
    player().setFollow(1000);
    open(Constant::FOLLOW, {}, 0ms);
    // The page waits for the server first, so it needs far longer to appear than usual.
    waitForPage(Constant::FOLLOW, 15s);

    wait(100ms);
    // Sampled at 300, 500, 700 and 900 ms after the page appears. The count does not climb evenly,
    // so changing the waits also changes the expected labels.
    for (const char* shown : {"X 0", "X 1", "X 2", "X 5"}) {
        wait(200ms);
        EXPECT_EQ(textOf("tempField"), shown);
    }
    wait(1700ms);
    // Exit is still locked at 2600 ms and open at 2800, once the counting is over.
    EXPECT_FALSE(canTap("buttonExit"));
    wait(200ms);
    EXPECT_TRUE(canTap("buttonExit"));
    EXPECT_EQ(textOf("totalField"), "X 1,000");
}

GLIMMORA_TOUR(Party) {
    start();
    wearSet(8);
    player().setCharm(30000);
    player().setFollow(31);
    player().addFollowRecord(9);
    open(Constant::PARTY_LIST, {{"city", 2}}, 1s);
    stop("party-list");
    press("row2.buttonGo", 1s);
    // Which slots are taken varies, so it tries all seven. Taps follow without a wait, and those
    // after the first fall into the running chat.
    for (int index = 0; index < 7; ++index) {
        if (isShown(slot(index))) tap(slot(index));
    }
    wait(2500ms);
    stop("party-chat");
    press("buttonNext", 4s);
    stop("party-goodbye");
    press("goodbye.buttonClose");
    press("buttonExit", 4s);
    stop("party-followers");
    drag({480, 300}, {480, 380});
    press("buttonOK");
    stop("party-reward");
}

TEST_F(PartyTest, OnlyTheGuestsOfTheHalfInViewTakeAPress) {
    // Some of the other half peek in at an edge, or under the banner: the gala's street, for one.
    for (int room = 0; room < ConfigConstant::TOTAL_PARTY; ++room) {
        const PartyLayout layout = PartyLayout::of(room / 5, room % 5);
        if (!layout.scrolling) continue;
        std::set<int> seen;
        // Seating varies between visits, so the room is reopened until every slot has been seen
        // occupied.
        while (std::ssize(seen) < 10) {
            visit(room / 5, room % 5);
            // The near view must come first, because a visit opens on the first half and the arrow
            // then leads to the other.
            for (const bool away : {false, true}) {
                if (away) press(layout.scrolling->awayButton == Scrolling::UP ? "buttonUp" : "buttonDown", 600ms);
                for (const int index : idleSlots()) {
                    seen.insert(index);
                    // Compares both ways: a guest of the half in view must be tappable, and one of
                    // the other half must not be, even if part of her shows.
                    EXPECT_EQ(canTap(slot(index)), (index >= 5) == away)
                        << layout.art << " p" << index << (away ? " from the second half" : " from the first");
                }
            }
        }
    }
}

TEST_F(PartyTest, AGuestInSightTakesAPressWhereverTheRoomStoppedAndWhileItGlides) {
    // Half-way down the gala's stair, the street's guests show above the banner and two of the terrace's stand
    // off the screen.
    wearSet(11);
    visit(4, 1);
    // Moves the scene by (270, -130), a resting place between the two halves.
    drag({480, 300}, {750, 170});
    ASSERT_EQ(object("scene").position(), (Point{270, -130}));
    // Holds for that scene position alone, which is why the position is asserted first. Here slots
    // of both halves are within reach together.
    const std::set<int> inSight{0, 1, 2, 8, 9};
    // With slots 8 and 9 both empty, the loop below would pass without having tried a second-half
    // guest who can be reached.
    ASSERT_TRUE(std::ranges::any_of(idleSlots(), [](int index) { return index >= 8; })) << "nobody on the street";
    for (const int index : idleSlots()) EXPECT_EQ(canTap(slot(index)), inSight.contains(index)) << "p" << index;

    visit(4, 1);
    tap("buttonDown");
    // Short enough to catch the room in motion; the other tests give an arrow 600 ms to finish.
    wait(100ms);
    ASSERT_TRUE(object("scene").position() != Point{}) << "the room glides";
    const int passing = idleSlots().front();
    ASSERT_TRUE(canTap(slot(passing))) << "p" << passing << " while the room glides";
    tap(slot(passing));
    EXPECT_FALSE(isShown(slot(passing))) << "the chat began";
}

TEST_F(PartyTest, EachArrowOfALargeRoomPointsWhereItTakesTheView) {
    // An arrow is drawn along the x axis of its topmost piece.
    const auto pointing = [](const DisplayObject& arrow) {
        const DisplayObject* top = &arrow;
        while (!top->children().empty()) top = top->children().back().get();
        // The difference of two mapped points drops the position and keeps rotation and mirroring.
        // A piece turned by a quarter gives (0, 1) at scale 1.
        return top->localToGlobal({1, 0}) - top->localToGlobal({});
    };
    for (int room = 0; room < ConfigConstant::TOTAL_PARTY; ++room) {
        const PartyLayout layout = PartyLayout::of(room / 5, room % 5);
        if (!layout.scrolling) continue;
        visit(room / 5, room % 5);
        // The one that leads to the half in view does nothing, so one of them is pressed twice.
        int moves = 0;
        for (const char* arrow : {"buttonUp", "buttonDown", "buttonUp"}) {
            const Point before = object("scene").position();
            press(arrow, 600ms);
            // The view moves against the scene: if the scene goes from x 0 to -440, the view has
            // gone 440 to the right.
            const Point view = before - object("scene").position();
            if (view == Point{}) continue;
            ++moves;
            const Point way = pointing(object(arrow));
            // A positive dot product means that the two directions are less than 90 degrees apart,
            // so a diagonal glide still suits a straight arrow.
            EXPECT_GT(way.x * view.x + way.y * view.y, 0) << layout.art << " " << arrow;
        }
        EXPECT_GE(moves, 2) << layout.art;
    }
}

TEST_F(PartyTest, NoGuestStandsUnderAControlOrPastTheTopInEitherHalf) {
    // A guest as the guests' clips draw her, swaying, from her spot up to the top of her bubble.
    constexpr Rect FIGURE{-36, -190, 94, 190};
    // One of the other half may stand behind the banner, and nowhere else in view.
    constexpr Rect BANNER{160, 560, 640, 80};
    for (int room = 0; room < ConfigConstant::TOTAL_PARTY; ++room) {
        const PartyLayout layout = PartyLayout::of(room / 5, room % 5);
        Clip& art = Stage::getInstance().add<Clip>(layout.art);
        Clip& scene = art.child("scene");
        // Measures the room's artwork itself, without a visit. All slots are therefore checked and
        // not just the ones seated by chance.
        std::vector<Point> views{scene.position()};
        if (layout.scrolling) views.push_back(scene.position() + layout.scrolling->away);
        for (const Point& view : views) {
            scene.setPosition(view);
            const bool isAway = view != views.front();
            // Runs until a slot name is not found, so it adapts to rooms of different size.
            for (int index = 0; const auto* spot = scene.find("p" + std::to_string(index)); ++index) {
                // The spot is given in its parent's coordinates. Mapping through the parent takes
                // in the scene position set for this view.
                const Point foot = spot->parent()->localToGlobal(spot->position());
                // A foot at (400, 500) gives a figure from x 364 to 458 and y 310 to 500.
                const Rect figure{foot.x + FIGURE.x, foot.y + FIGURE.y, FIGURE.width, FIGURE.height};
                if (!figure.intersects(Stage::AREA)) continue;
                const std::string where = std::string(layout.art) + " p" + std::to_string(index) + " seen from " +
                                          std::to_string(static_cast<int>(view.x));
                if (layout.scrolling && (index >= 5) != isAway) {
                    // Just the part on the stage matters for a guest of the other half, and that
                    // part has to lie behind the banner.
                    const Rect seen = figure.intersection(Stage::AREA);
                    EXPECT_TRUE(seen.x >= BANNER.x && seen.right() <= BANNER.right() && seen.y >= BANNER.y)
                        << where << " peeks in from the other half";
                    continue;
                }
                EXPECT_GE(figure.y, 0) << where;
                for (const char* control : {"buttonNext", "buttonUp", "buttonDown"}) {
                    // Small rooms have no arrows, so a missing control is passed over.
                    if (const auto* button = art.find(control)) {
                        EXPECT_FALSE(figure.intersects(button->stageBounds())) << where << " under " << control;
                    }
                }
            }
        }
        // Takes the artwork off the stage before the next room is added; art and scene must not be
        // used after this.
        art.remove();
    }
}

GLIMMORA_TOUR(PartyRooms) {
    start();
    wearSet(8);
    for (int room = 0; room < ConfigConstant::TOTAL_PARTY; ++room) {
        // Picture names count from 1, so city 4, party 1 is room 21 and is called "party-room-22".
        const std::string name = "party-room-" + std::to_string(room + 1);
        open(Constant::PARTY, {{"city", room / 5}, {"id", room % 5}}, 1s);
        stop(name);
        if (const auto scrolling = PartyLayout::of(room / 5, room % 5).scrolling) {
            press(scrolling->awayButton == Scrolling::UP ? "buttonUp" : "buttonDown", 1s);
            stop(name + "-far");
        }
    }
    // Half-way down the gala's stair, where guests of both halves are in view.
    open(Constant::PARTY, {{"city", 4}, {"id", 1}}, 1s);
    drag({480, 300}, {750, 170});
    stop("party-room-22-half-way");
}

}  // namespace
}  // namespace glimmora::party
