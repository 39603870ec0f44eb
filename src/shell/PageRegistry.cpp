/*
 * Turns a page rule into the function that builds its page. The lookup goes by the rule's name,
 * except that rules with a scene all share one slot, so a new guide scene needs a rule but no
 * entry here. The table holds plain function pointers: no page exists until the caller calls the
 * one it was given, and the page made then belongs to that caller.
 */
#include "shell/PageRegistry.h"

#include <map>

#include "features/ad/BizPage.h"
#include "features/battle/BattlePage.h"
#include "features/clean/CleanPage.h"
#include "features/cloud/CloudBattle.h"
#include "features/cloud/CloudIndex.h"
#include "features/club/Club.h"
#include "features/coordi/PriceFinish.h"
#include "features/coordi/PriceIntro.h"
#include "features/coordi/PricePage.h"
#include "features/day/EndingPage.h"
#include "features/day/MissionPage.h"
#include "features/day/Rest.h"
#include "features/day/SleepPage.h"
#include "features/day/SundayPage.h"
#include "features/fly/GameStage.h"
#include "features/guide/GuidePage.h"
#include "features/lesson/ListPage.h"
#include "features/lesson/ResultPages.h"
#include "features/makeup/MakeupPage.h"
#include "features/ordering/OrderingPage.h"
#include "features/party/FollowPage.h"
#include "features/party/PartyListPage.h"
#include "features/party/PartyPage.h"
#include "features/rank/RankPage.h"
#include "features/room/RoomPage.h"
#include "features/seek/SeekPage.h"
#include "features/shop/ShopListPage.h"
#include "features/shop/ShopPage.h"
#include "features/superstar/SuperPage.h"
#include "features/tarot/Tarot.h"
#include "features/title/GalleryPage.h"
#include "features/title/IntroPage.h"
#include "features/title/OpeningPage.h"
#include "features/title/TutorialPage.h"

namespace glimmora {
namespace {

/// The slot of the one page that plays every guide scene.
constexpr std::string_view GUIDE = "guide";

// Each instantiation is an ordinary function whose address fits PageFactory, and the base class in
// its return type lets pages of different classes share one table. The page class must be
// constructible without arguments, so the info it is opened on has to reach it after construction.
template <class Page>
std::unique_ptr<AbstractPage> make() {
    return std::make_unique<Page>();
}

}  // namespace

PageFactory findPageFactory(const PageRule& rule) {
    // Built on the first call and kept from then on. The keys are views, not copies, so their text
    // must live as long as the program. Two names may share a class, as VOCA_PICTURE and
    // VOCA_LEARN do, but a name entered twice would keep only one of its entries, without an
    // error.
    static const std::map<std::string_view, PageFactory> FACTORIES = {
        // Title and day
        {Constant::OPENING, make<title::OpeningPage>},
        {Constant::INTRO, make<title::IntroPage>},
        {Constant::TUTORIAL, make<title::TutorialPage>},
        {Constant::GALLERY, make<title::GalleryPage>},
        {Constant::MISSION, make<day::MissionPage>},
        {Constant::SUNDAY, make<day::SundayPage>},
        {Constant::VACATION, make<day::Rest>},
        {Constant::SLEEP, make<day::SleepPage>},
        {Constant::ENDING, make<day::EndingPage>},

        // Guide
        {GUIDE, make<guide::GuidePage>},

        // Wardrobe, tarot and makeup
        {Constant::MYROOM, make<room::RoomPage>},
        {Constant::TAROT, make<tarot::Tarot>},
        {Constant::MAKEUP, make<makeup::MakeupPage>},

        // Battle and ranking
        {Constant::BATTLE, make<battle::BattlePage>},
        {Constant::RANK, make<rank::RankPage>},

        // Shops
        {Constant::SHOPLIST, make<shop::ShopListPage>},
        {Constant::SHOP, make<shop::ShopPage>},

        // Price game
        {Constant::COORDI_START, make<coordi::PriceIntro>},
        {Constant::COORDI, make<coordi::PricePage>},
        {Constant::COORDI_FINISH, make<coordi::PriceFinish>},

        // Parties
        {Constant::PARTY_LIST, make<party::PartyListPage>},
        {Constant::PARTY, make<party::PartyPage>},
        {Constant::FOLLOW, make<party::FollowPage>},
        {Constant::SEEK, make<seek::SeekPage>},

        // Contest
        {Constant::SUPER, make<superstar::SuperPage>},

        // Friend battle
        {Constant::CLOUD_INDEX, make<cloud::CloudIndex>},
        {Constant::CLOUD_BATTLE, make<cloud::CloudBattle>},

        // Club
        {Constant::CLUB, make<club::Club>},

        // Lessons
        {Constant::VOCA_LIST, make<lesson::VocaListPage>},
        {Constant::VOCA_PICTURE, make<lesson::VocaLearnPage>},
        {Constant::VOCA_LEARN, make<lesson::VocaLearnPage>},
        {Constant::STORY_LIST, make<lesson::StoryList>},
        {Constant::STORY_LEARN, make<lesson::StoryLearn>},
        {Constant::LESSON_CLEAR, make<lesson::LessonClear>},
        {Constant::LESSON_FAIL, make<lesson::LessonFail>},

        // Mini-games
        {Constant::ORDER, make<ordering::OrderingPage>},
        {Constant::GAME, make<fly::GameStage>},
        {Constant::CLEAN, make<clean::CleanPage>},

        // Adverts
        {Constant::BIZ, make<ad::BizPage>},
    };
    // A rule with a scene is looked up as "guide" whatever its name, so GUIDE_URGE gives the guide
    // page; TAROT has no scene and is looked up by its own name. A name without an entry gives
    // null, which the caller must test before calling the result.
    const auto found = FACTORIES.find(rule.scene.empty() ? rule.name : GUIDE);
    return found == FACTORIES.end() ? nullptr : found->second;
}

}  // namespace glimmora
