/*
 * Pins the wording of the message tables in three languages and the setting that chooses between
 * them. The formatting tests use fixed tables made for one language each, so they don't depend on
 * the current setting. The tests that do change it hold a `Locale` meanwhile.
 */
#include <gtest/gtest.h>

#include "text/GetText.h"

namespace glimmora {
namespace {

const IText english(Language::ENGLISH);
const IText korean(Language::KOREAN);
const IText japanese(Language::JAPANESE);

TEST(SetFont, AnyUnknownNumberMeansKorean) {
    const Locale locale;
    // Both unknown numbers, -1 and 3, come right after a language other than Korean. A setter that
    // merely ignored them would leave ENG or JPN and fail.
    const std::pair<int, const char*> cases[] = {{2, "ENG"}, {-1, "KOR"}, {1, "JPN"}, {3, "KOR"}, {0, "KOR"}};
    for (const auto& [number, code] : cases) {
        SetFont::setLanguage(number);
        EXPECT_EQ(SetFont::language2String(), code) << number;
    }
    SetFont::setLanguage(255);
    EXPECT_EQ(SetFont::language(), Language::KOREAN);
}

TEST(GetText, ATableKeepsTheLanguageItWasTakenIn) {
    const Locale locale;
    SetFont::setLanguage(1);
    // Taken while Japanese is set, this table must still answer in Japanese after the switch,
    // while a newly taken one is Korean.
    const auto taken = GetText::getText();
    SetFont::setLanguage(0);
    EXPECT_EQ(taken.TAROT_GOOD(), "いい");
    EXPECT_EQ(GetText::getText().TAROT_GOOD(), "좋음");
}

// Day 100 is 99 days after the first Monday, which is 14 weeks and one day, so a Tuesday. Weekdays
// aren't counted back before day 1: day -3 reads as Sunday.
TEST(IText, DayOneIsAMondayInEveryLanguage) {
    EXPECT_EQ(english.todayIs(1), "Monday  DAY 1");
    EXPECT_EQ(korean.todayIs(7), "Sunday  DAY 7");
    EXPECT_EQ(japanese.todayIs(100), "Tuesday  DAY 100");
    EXPECT_EQ(english.todayIs(-3), "Sunday  DAY -3");
}

// The limits themselves belong to the smaller unit: 86401 seconds is a day, but exactly 86400 is
// 24 hours and 3600 is 60 minutes. Parts of a unit are dropped, so 59 seconds shows 0 minutes.
TEST(IText, ClosingTimeUsesTheLargestUnitThatIsExceeded) {
    EXPECT_EQ(english.ORDER_TIME(86401), "Close : 1 day");
    EXPECT_EQ(english.ORDER_TIME(86400), "Close : 24 hour");
    EXPECT_EQ(english.ORDER_TIME(3600), "Close : 60min.");
    EXPECT_EQ(english.ORDER_TIME(59), "Close : 0min.");
    EXPECT_EQ(korean.ORDER_TIME(7200), "마감 : 2시간");
    EXPECT_EQ(japanese.ORDER_TIME(3600), "しめきり : 60 min");
}

TEST(IText, ValuesAreWrittenAsEachLanguageNeedsThem) {
    EXPECT_EQ(english.ORDER_TITLE_LASTWEEK(22), "The 22nd winners!");
    EXPECT_EQ(korean.ORDER_TITLE_LASTWEEK(3), "3차 우승자 상금받기");
    EXPECT_EQ(japanese.ORDER_TITLE(3), "The 3rd Magic Counting");
    EXPECT_EQ(korean.ORDER_NODATA(1), "시합이 아직 진행중입니다.");
    EXPECT_EQ(english.freeChargeBill(1500), "Tap OK  and, 1,500 will be added.");
    EXPECT_EQ(korean.INTRO_FILL_IDFIELD(), "12자 이하의 영문, 숫자 조합으로 작성하세요.\r( 4~12자 )");
    // A name that looks like a placeholder must come out as typed and not be filled in again.
    EXPECT_EQ(english.yourName("{0}"), "Miss {0}, nice to meet you!");
}

// Number 11 still has a title of its own; 12 and -1 lie outside the range on either side.
TEST(IText, UnknownEndingsAreTheIdleOne) {
    EXPECT_EQ(english.getEndingTitle(11), "I became the President.");
    EXPECT_EQ(english.getEndingTitle(12), "I became a Bum.");
    EXPECT_EQ(japanese.getGalleryTitle(-1), "フリーター");
}

}  // namespace
}  // namespace glimmora
