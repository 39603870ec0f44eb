/*
 * Exercises the dressing room: buying and wearing items, what is saved and when, the carousel, the
 * layout of figure and panel, and the drawing cost per frame. Tests first give the player items,
 * then open the room on a category and work its buttons, comparing the outfit with what the page
 * shows. The room's doors close and open between categories and take the pointer meanwhile, so
 * most steps wait for DOOR. For the cost tests, watch renders each frame and records in a Growth
 * how much the raster cache grew.
 */
#include "engine/RasterCache.h"
#include "engine/Renderer.h"
#include "engine/Stage.h"
#include "features/room/ItemStage.h"
#include "harness/GameTest.h"
#include "harness/Moves.h"
#include "ui/AvatarStage.h"
#include "util/StringUtil.h"

namespace glimmora::room {
namespace {

using namespace ItemConstant;
using StringUtil::setNotation;

/// Both halves of the door's movement.
constexpr auto DOOR = 700ms;

void own(std::initializer_list<int> ids) {
    for (const int id : ids) AvatarManager::getInstance().addOwnedItem(id);
}

// Goes through the six categories of the wardrobe; skins are not among them.
void ownEverything() {
    for (const Category category : {HAIR, CLOTHING, SHOES, EYES, NECK, BAG}) {
        for (const ItemData& item : AvatarManager::getInstance().itemTable().list(category)) own({item.id});
    }
}

class RoomTest : public GameTest {
protected:
    void SetUp() override { start(); }

    // Needs a carousel with at least one item, since the front item is dereferenced unchecked.
    static int front() { return objectAs<ItemStage>("itemStage").frontItem()->id; }
    static int charmOf(int id) { return avatar().itemTable().search(id)->charm; }

    /// Every frame drawn on a screen of the stage's size; while `counting`, the most that one frame adds to the
    /// rasters.
    struct Growth {
        Renderer screen{Stage::WIDTH, Stage::HEIGHT};
        const Owner watcher;
        bool counting = false;
        std::size_t mostAdded = 0;
    };
    void watch(Growth& growth) {
        // The handler refers to growth, so growth has to stay alive as long as frames are still
        // being run.
        frameEnded.connect(growth.watcher, [&growth] {
            const std::size_t before = RasterCache::getInstance().byteSize();
            // Rendering is what fills the cache, so the size is read right before and right after
            // it.
            growth.screen.render();
            const std::size_t after = RasterCache::getInstance().byteSize();
            // The sizes are unsigned. When the cache shrinks in a frame, the difference would wrap
            // to a huge number, hence the comparison first.
            if (growth.counting && after > before) growth.mostAdded = std::max(growth.mostAdded, after - before);
        });
    }
};

TEST_F(RoomTest, AFirstMorningIsStillThereAfterARestart) {
    own({264, 386, 457, 529, 632, 746});
    open(Constant::START);
    moves::readFortune(*this);
    const int fortune = player().tarot();

    press("buttonNext");
    ASSERT_EQ(page(), Constant::MAKEUP);
    // Steps at least once and goes on past the first skin, so the one bought differs from the
    // basic skin.
    do press("buttonNext");
    while (isShown("skin.f101"));
    press("buttonBuy");
    moves::nextUntil(*this, Constant::MISSION);

    const int firstLevel = player().level();
    press("panelMC.button6", DOOR);
    press("button1", DOOR);
    moves::wear(*this, 264);
    press("buttonClothing", DOOR);
    moves::wear(*this, 386);
    press("buttonShoes", DOOR);
    moves::wear(*this, 457);
    press("buttonNeck", DOOR);
    // Hair, clothing and shoes of the set are worn, but the gem stays away until the accessories
    // complete it.
    EXPECT_FALSE(isShown("outfitGem"));
    for (int accessory = 0; accessory < 3; ++accessory) {
        // The centre puts on the front item, and only then does the carousel turn. Three rounds
        // put on the three accessories owned.
        press("buttonCenter");
        press("buttonRight");
    }
    EXPECT_TRUE(isShown("outfitGem.gem.gem11"));
    EXPECT_EQ(textOf("setField"), "2,500");
    const int level = player().level();
    EXPECT_GT(level, firstLevel);
    EXPECT_EQ(textOf("levelField"), "LV " + std::to_string(level));

    press("buttonClose", DOOR);
    press("buttonExit");
    waitForPage(Constant::MISSION);
    // A copy and not a reference, since it is compared with the outfit loaded after the restart.
    const AvatarInfo outfit = avatar().avatarInfo();
    EXPECT_NE(outfit.skin, ConfigConstant::SKIN);

    restart();
    EXPECT_EQ(avatar().avatarInfo(), outfit);
    EXPECT_EQ(avatar().packageID(), 11);
    EXPECT_EQ(player().tarot(), fortune);
    EXPECT_EQ(player().level(), level);
}

TEST_F(RoomTest, LeavingACategorySavesTheOutfit) {
    own({264});
    open(Constant::MYROOM, {{"mode", HAIR}});
    press("buttonPuton");
    // A tap without the usual wait, so that the next line sees the door still moving.
    tap("buttonShoes");
    EXPECT_FALSE(canTap("buttonClose")) << "the door takes the pointer";
    wait(DOOR);
    // The game ends with the room still open, so the outfit can only have been saved by the change
    // of category.
    kill();
    launch();
    EXPECT_EQ(avatar().avatarInfo().hair, 264);
}

TEST_F(RoomTest, TheViewThatTheDoorsOpenOnIsDrawnWhileTheyClose) {
    ownEverything();
    // Counted once a category is chosen: the doors close on the closet and open on the category's view.
    Growth growth;
    // Watching starts before the room opens, so what the opening draws is already in the cache
    // when counting begins.
    watch(growth);
    open(Constant::MYROOM, {}, DOOR);
    growth.counting = true;
    press("button1", DOOR);
    ASSERT_TRUE(isShown("itemStage"));
    // The view and the figure are about 1.6 million pixels, 6.4 MB. The cards, texts and gems that come with them
    // are drawn as they show.
    EXPECT_LT(growth.mostAdded, std::size_t{3} << 20);
}

TEST_F(RoomTest, CardsAndTheFigureAreDrawnAheadAtTheSizesTheyComeTo) {
    ownEverything();
    // Counted while the carousel turns and its items are put on.
    Growth growth;
    watch(growth);
    // Twice the door's time lets the opening and the drawing ahead finish before counting.
    open(Constant::MYROOM, {{"mode", CLOTHING}}, 2 * DOOR);
    auto& carousel = objectAs<ItemStage>("itemStage");
    growth.counting = true;
    for (int step = 0; step < 4; ++step) {
        carousel.next();
        wait(500ms);
        press("buttonPuton", 500ms);
    }
    // A step brings three cards to new sizes and the next dress to the figure: up to 1.1 MB in one frame if it were
    // drawn there. Only the words and numbers that change with the front item are.
    EXPECT_LT(growth.mostAdded, std::size_t{100} << 10);
}

TEST_F(RoomTest, ComparesTheFrontItemWithTheOneWornInItsOwnCategory) {
    own({746});
    open(Constant::MYROOM, {{"mode", 9}});
    EXPECT_FALSE(isShown("buttonBag"));
    ASSERT_EQ(front(), 746);
    // Bag 746 is compared with bag 701, the one worn, although this mode mixes several kinds of
    // accessory.
    const std::string difference = setNotation(charmOf(746) - charmOf(701));
    EXPECT_EQ(textOf("addField"), difference);
    EXPECT_EQ(objectAs<Clip>("updown").currentFrame(), 1);

    press("buttonPuton");
    EXPECT_FALSE(isShown("buttonPuton"));
    press("buttonRight");
    ASSERT_EQ(front(), 601);
    // Item 601 is itself the one worn in its category, so there is nothing to compare.
    EXPECT_FALSE(isShown("updown"));
    tap("buttonRight");
    tap("buttonRight");
    ASSERT_EQ(front(), 701);
    // Now 746 is worn and 701 is in front. The number is the same as before, and the arrow's
    // second frame alone tells that the change is a loss.
    EXPECT_EQ(textOf("addField"), difference);
    EXPECT_EQ(objectAs<Clip>("updown").currentFrame(), 2);
}

TEST_F(RoomTest, RestoringLeavesTheFaceAndTheBasicHair) {
    avatar().avatarInfo().skin = 105;
    avatar().avatarInfo().hair = 264;
    open(Constant::MYROOM, {{"mode", CLOTHING}});
    press("buttonRestore");
    // Skin 105 stays, hair falls back to the basic 201, and the remaining fields return to their
    // defaults.
    EXPECT_EQ(avatar().avatarInfo(), (AvatarInfo{.skin = 105, .hair = 201}));
    EXPECT_EQ(textOf("totalField"), "1");
    // The price of the whole look includes the skin, which the total on the page leaves out.
    EXPECT_EQ(player().itemsPrice(), 1 + charmOf(105));
    EXPECT_TRUE(isShown("gemBoard.hair.gem1"));
    EXPECT_TRUE(isShown("gemBoard.bag.icon"));
    EXPECT_FALSE(isShown("clothingFront.cf301"));
    EXPECT_TRUE(isShown("buttonPuton"));
}

TEST_F(RoomTest, AnEmptyCategoryOffersNothingToWear) {
    // Only a skin and a hair are owned, so the shoe category has no item at all.
    avatar().convert("skin=101&hair=201&owned=101/201");
    open(Constant::MYROOM, {{"mode", SHOES}});
    // Turning, choosing and restoring must all cope with an empty carousel.
    for (const auto* area : {"buttonLeft", "buttonRight", "buttonCenter"}) press(area);
    press("buttonRestore");
    EXPECT_FALSE(isShown("buttonPuton"));
    EXPECT_FALSE(isShown("buttonNext"));
    EXPECT_EQ(avatar().avatarInfo().shoes, AvatarInfo::DUMMY);
}

TEST_F(RoomTest, AReleaseOnTheCarouselDoesWhatItsLastPressOnItChose) {
    ownEverything();
    open(Constant::MYROOM, {{"mode", HAIR}}, 1s);
    // Maps the centre of the area's own bounds to the stage, giving a point that drag can use.
    const auto centreOf = [](const char* area) {
        return object(area).localToGlobal(object(area).localBounds().centre());
    };
    const Point elsewhere = centreOf("nameField");
    const int first = front();

    // Before any press on it, a release there is a tap on the front card.
    drag(elsewhere, centreOf("buttonRight"));
    EXPECT_EQ(front(), first);
    EXPECT_EQ(avatar().avatarInfo().hair, first);

    // The area where the press began decides, and goes on deciding after a press elsewhere.
    drag(centreOf("buttonRight"), centreOf("buttonCenter"));
    const int second = front();
    EXPECT_NE(second, first);
    drag(elsewhere, centreOf("buttonLeft"));
    EXPECT_NE(front(), second);
    // A step to the left would have led back to the first card. A third card shows that the
    // earlier press on the right area still decides.
    EXPECT_NE(front(), first);
    EXPECT_EQ(avatar().avatarInfo().hair, first);
}

TEST_F(RoomTest, TapsDuringTheOpeningMoveLeaveEveryCardInItsSlot) {
    ownEverything();
    // Opened without a wait, so the three steps fall into the opening move.
    open(Constant::MYROOM, {{"mode", HAIR}}, 0ms);
    auto& carousel = objectAs<ItemStage>("itemStage");
    carousel.prev();
    carousel.next();
    carousel.next();
    wait(1s);

    std::vector<double> places;
    for (const auto& cell : object("cells").children()) {
        if (cell->visible) places.push_back(cell->x);
    }
    // The order is that of drawing, from the outer cards to the front one at 0, so both the places
    // and the layering are checked.
    EXPECT_EQ(places, (std::vector<double>{-180, 180, -110, 110, 0}));
    EXPECT_EQ(object("item" + std::to_string(front())).x, 0);
}

TEST_F(RoomTest, TheTallestHeadwearStaysClearOfTheTopBar) {
    constexpr double BAR_HEIGHT = 66;
    ownEverything();
    open(Constant::MYROOM, {{"mode", HAIR}}, 2s);
    const auto& figure = object("avatar");
    // Casting to a reference throws if the first child is of another type, which ends the test
    // instead of letting it read a wrong object.
    auto& dressed = dynamic_cast<AvatarStage&>(*figure.children().front());
    for (const Category category : {HAIR, CLOTHING, EYES, NECK}) {
        for (const ItemData& item : avatar().itemTable().list(category)) {
            // Dresses the figure directly, without the carousel, so that all items of the four
            // categories can be measured quickly.
            dressed.change(&item, {}, false);
            EXPECT_GE(figure.stageBounds().y, BAR_HEIGHT) << item.name;
        }
    }
}

TEST_F(RoomTest, TheSetGemAndItsBonusKeepClearOfThePanelsRimAndCorners) {
    // The rim and its cream edge take the outer 13 of the panel, whose shadow reaches 4 beyond its sides and 10
    // below; each corner's flourish fills the square from 15 to 52 in.
    constexpr double RIM = 13;
    constexpr double FLOURISH_FROM = 15;
    constexpr double FLOURISH_TO = 52;
    ownEverything();
    for (const int set : {1, 11}) {
        const PackItemData& items = *PackItemList::getInstance().getItem(set);
        avatar().avatarInfo() = {.skin = 105,
                                 .hair = items.hair[0],
                                 .clothing = items.clothing[0],
                                 .shoes = items.shoes[0],
                                 .eyes = items.eyes[0],
                                 .neck = items.neck[0],
                                 .bag = items.bag[0]};
        open(Constant::MYROOM, {{"mode", CLOTHING}}, 2s);
        const Rect drawn = object("outfitPanel").stageBounds();
        // Takes the shadow off the drawn bounds: 4 on the left and right, 10 at the bottom.
        const Rect panel{drawn.x + 4, drawn.y, drawn.width - 8, drawn.height - 10};
        const Rect inside = panel.inflated(-RIM, -RIM);
        // The flourish of the lower right corner, a square of 52 - 15 = 37 a side.
        const Rect corner{panel.right() - FLOURISH_TO, panel.bottom() - FLOURISH_TO, FLOURISH_TO - FLOURISH_FROM,
                          FLOURISH_TO - FLOURISH_FROM};
        const auto& bonus = objectAs<TextField>("setField");
        const Point end = bonus.parent()->localToGlobal(bonus.position());
        // The number is set right-aligned and centred on its position. With the end at (700, 400)
        // and a text of 60 by 20, the box spans x 640 to 700 and y 390 to 410.
        const Rect number{end.x - bonus.textWidth(), end.y - bonus.textHeight() / 2, bonus.textWidth(),
                          bonus.textHeight()};
        for (const auto& [what, box] :
             {std::pair{"the gem", object("outfitGem.gem").stageBounds()}, {"the bonus", number}}) {
            const bool within = box.x >= inside.x && box.y >= inside.y && box.right() <= inside.right() &&
                                box.bottom() <= inside.bottom();
            EXPECT_TRUE(within) << what << " of set " << set << " meets the rim: " << box.x << ".." << box.right()
                                << " in " << inside.x << ".." << inside.right();
            EXPECT_FALSE(box.intersects(corner)) << what << " of set " << set << " meets the corner's flourish";
        }
    }
}

GLIMMORA_TOUR(Room) {
    start();
    open(Constant::MYROOM, {}, 2s);
    stop("room-index");
    press("button3", 2s);
    stop("room-shoes");

    ownEverything();
    avatar().avatarInfo() = {
        .skin = 105, .hair = 265, .clothing = 387, .shoes = 458, .eyes = 529, .neck = 633, .bag = 747};
    for (const std::string category : {"Hair", "Clothing", "Bag"}) {
        // Starting from the shoes makes the button a real change of category, doors included.
        open(Constant::MYROOM, {{"mode", SHOES}});
        press("button" + category, DOOR);
        // Looked up after the change, so that it is the carousel of the new category.
        const auto& carousel = objectAs<ItemStage>("itemStage");
        for (int place = 0; carousel.hasRight(); ++place) {
            press("buttonRight");
            // Checks the names while turning through the category, so that a long one cut off at
            // the field's edge is found.
            EXPECT_FALSE(objectAs<TextField>("nameField").isClipped()) << carousel.frontItem()->name;
            // Place counts from 0, so the picture is taken after the 25th turn; a category with
            // fewer turns gives none.
            if (place == 24) stop("room-" + StringUtil::toLower(category));
        }
    }
}

}  // namespace
}  // namespace glimmora::room
