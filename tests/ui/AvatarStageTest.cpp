/*
 * Checks how the dressed figure, the item thumbnails and the gem board are put together from
 * layers. The fixture loads the item table and dresses a figure on the engine's stage. Most tests
 * then change items and compare the names of the held clips from bottom to top, which shows both
 * what is worn and what covers what.
 */
#include <gtest/gtest.h>

#include <functional>

#include "engine/Clip.h"
#include "engine/Engine.h"
#include "model/AvatarManager.h"
#include "ui/AvatarStage.h"
#include "ui/Gem.h"
#include "ui/ItemThumb.h"

namespace glimmora {
namespace {

using namespace ItemConstant;
using Names = std::vector<std::string>;

/// What each child of `object` holds, from the bottom up.
Names contents(const DisplayObject& object) {
    // An empty holder adds no name, so positions in the list shift when a layer is cleared or
    // filled.
    Names names;
    for (const auto& holder : object.children()) {
        for (const auto& held : holder->children()) names.push_back(held->name);
    }
    return names;
}

class AvatarStageTest : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(_avatar.itemTable().load());
        _avatar.convert("");
        _figure.initialize(_avatar.avatarInfo(), false);
    }

    const ItemData* item(int id) const { return _avatar.itemTable().search(id); }

    // `_engine` has to be declared before `_figure`, which is made on its stage.
    Engine _engine;
    AvatarManager _avatar;
    AvatarStage& _figure = _engine.stage.add<AvatarStage>();
};

TEST_F(AvatarStageTest, StacksThePartsAndTheLatestChangeWinsAtOnce) {
    // One item can fill several layers: hair 201 has hb201 behind the body f101 and hf201 in front
    // of it.
    EXPECT_EQ(contents(_figure), (Names{"hb201", "f101", "ci301", "s401", "cf301", "x601", "hf201", "x501", "x701"}));

    _figure.change(item(387));
    // The back part of 387 goes into a layer that was empty until now, above the back hair and
    // below the body.
    EXPECT_EQ(contents(_figure)[1], "cb387");
    // Item 307 has only a front part, so the back part of 387 must go as well. Clearing HAIR
    // empties both hair layers, and a null item without a category changes nothing.
    _figure.change(item(307));
    _figure.change(nullptr, HAIR);
    _figure.change(nullptr);
    EXPECT_EQ(contents(_figure), (Names{"f101", "s401", "cf307", "x601", "x501", "x701"}));

    // Only the two items given remain; all other layers are emptied.
    _figure.takeOff(item(102), item(208));
    EXPECT_EQ(contents(_figure), (Names{"hb208", "f102", "hf208"}));
}

TEST_F(AvatarStageTest, AThumbnailIsMadeOfTheItemsOwnPartsAloneFromTheBackForward) {
    // The clips under its window, bottom up and however deeply held.
    const auto parts = [](const ItemThumb& thumb) {
        Names names;
        // The lambda calls itself by name, which needs a std::function. It doesn't look inside a
        // clip once it has found one.
        const std::function<void(const DisplayObject&)> walk = [&](const DisplayObject& object) {
            for (const auto& child : object.children()) {
                if (dynamic_cast<const Clip*>(child.get())) {
                    names.push_back(child->name);
                } else {
                    walk(*child);
                }
            }
        };
        walk(thumb);
        return names;
    };
    // On the figure the body lies between these two parts; the thumbnail must not include it.
    EXPECT_EQ(parts(ItemThumb(*item(201))), (Names{"hb201", "hf201"}));
    EXPECT_EQ(parts(ItemThumb(*item(387))), (Names{"cb387", "ci387", "cf387"}));
    EXPECT_EQ(parts(ItemThumb(*item(301))), (Names{"ci301", "cf301"}));
}

TEST_F(AvatarStageTest, OnlyTheChangedLayerFlashes) {
    _figure.change(item(402));
    // The last argument turns the flash off, so the eyes change without one.
    _figure.change(item(502), {}, false);
    EXPECT_EQ(_figure.find("shoes")->brightness, 1);
    EXPECT_EQ(_figure.find("eyes")->brightness, 0);
    EXPECT_EQ(_figure.brightness, 0);
    _engine.scheduler.advance(500ms);
    EXPECT_EQ(_figure.find("shoes")->brightness, 0);
}

TEST_F(AvatarStageTest, AMissingFileLeavesItsLayerEmptyAndItsThumbnailBlank) {
    const ItemData lost{.category = BAG, .front = "src/item/lost.svg", .thumb = "src/item/lost.png"};
    _figure.change(&lost);
    EXPECT_TRUE(_figure.find("bag")->children().empty());
    EXPECT_TRUE(ItemThumb(lost).localBounds().empty());
    // A thumbnail that loads has the bounds of its window, so the empty bounds above do mean a
    // blank.
    EXPECT_EQ(ItemThumb(*item(701)).localBounds(), ItemThumb::SMALL_WINDOW);
}

TEST_F(AvatarStageTest, TheStillIgnoresTheFiguresScale) {
    _figure.setScale(0.5);
    // At half scale, a still that followed the figure would measure 150 by 250.
    EXPECT_EQ(_figure.bmp()->localBounds(), (Rect{0, 0, 300, 500}));
}

TEST_F(AvatarStageTest, TheGemBoardKeepsItsOwnOrderAndShowsIconsForNoSet) {
    GemBoard board;
    board.show({.skin = 101, .hair = 202, .shoes = 410, .eyes = 529, .neck = 630, .bag = 708});
    // The board has no place for skin, so no gem5 turns up.
    board.change(5, SKIN);
    EXPECT_EQ(contents(board), (Names{"gem2", "icon", "gem3", "gem4", "gem10", "gem11"}));
    // A number past the last set shows the icon, here in the hair's place, which is the first.
    board.change(GemUtil::TOTAL + 1, HAIR);
    EXPECT_EQ(contents(board)[0], "icon");
}

}  // namespace
}  // namespace glimmora
