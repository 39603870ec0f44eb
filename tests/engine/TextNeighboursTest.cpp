/*
 * Checks the search for texts on the stage that a player cannot read whole, because another part
 * covers some letters or because they run out of their box. Small pieces of art with a text named
 * "probe" are placed one at a time, and the verdict on that text is looked up among the shown
 * ones. Much of the work lies in the exceptions: overlaps that are meant, such as panels, shades,
 * strokes and passing sparkles, must not be reported.
 */
#include "EngineTest.h"
#include "engine/TextNeighbours.h"

namespace glimmora {
namespace {

class TextNeighboursTest : public EngineTest {
protected:
    /// Whether the text named "probe" in this art is cut off.
    bool isCutOff(const std::string& body) {
        // Clears the art of the call before, or its probe could be found instead of the new one.
        // The new art stays on the stage afterwards, so a test can look at it further.
        _stage.removeChildren();
        place(body);
        for (const auto& [field, cutOff] : shownTexts(_stage)) {
            if (field->name == "probe") return cutOff;
        }
        // A probe that is missing fails the test here, since the plain false below would read as
        // "not cut off".
        ADD_FAILURE() << "no probe is shown";
        return false;
    }
};

// Reaches from x 204 to 236 and from y 34 to 66, to the right of the probes that start at x 20 on
// the same line. A short name ends before it, and a long one runs under it.
constexpr auto ICON = R"(<circle cx="220" cy="50" r="16" fill="#46204a"/>)";

TEST_F(TextNeighboursTest, ATextThatRunsUnderTheNextPartIsCutOff) {
    const auto name = [](const char* text) {
        return std::string(R"(<text id="probe" x="20" y="50" font-size="24">)") + text + "</text>" + ICON;
    };
    EXPECT_FALSE(isCutOff(name("Mina")));
    EXPECT_TRUE(isCutOff(name("Mademoiselle Anastasia")));

    // Two texts that run into each other are both cut off, whichever is drawn first.
    const auto score = [](const char* digits) {
        return std::string(R"(<text id="probe" x="20" y="50" font-size="24">)") + digits + R"(</text>
               <text g:name="label" x="140" y="50" font-size="16">Win</text>)";
    };
    EXPECT_FALSE(isCutOff(score("1,205")));
    EXPECT_TRUE(isCutOff(score("2,147,483,647")));
    place(score("2,147,483,647"));
    for (const auto& [field, cutOff] : shownTexts(_stage)) EXPECT_TRUE(cutOff) << field->text();
}

TEST_F(TextNeighboursTest, WhatTheLettersAreWrittenOnOrWhatHidesThemAllIsMeant) {
    // Pairs of a description, printed when the check fails, and the art. The panel is drawn before
    // the text and so lies beneath it. The shade covers the whole stage, and the stroke is 3 high
    // across letters of size 24. The corner is a circle whose top just reaches y 50, the text's
    // own y. The sparkles use the same icon that cuts off a long name above, but in a group that
    // moves, and the light uses it in a group that takes no input.
    const std::pair<const char*, std::string> meant[] = {
        {"a panel beneath", R"(<rect x="10" y="20" width="300" height="60" fill="#fff2b8"/>
                               <text id="probe" x="20" y="50" font-size="24">Mademoiselle Anastasia</text>)"},
        {"a shade over the whole", R"(<text id="probe" x="20" y="50" font-size="24">Mademoiselle Anastasia</text>
                                      <rect width="960" height="640" fill="#000" fill-opacity="0.6"/>)" +
                                       std::string(ICON)},
        {"the line through an old price", R"(<text id="probe" x="20" y="50" font-size="24">2,500</text>
                                              <rect x="10" y="44" width="90" height="3" fill="#d63777"/>)"},
        {"a corner over the edge of the line", R"(<text id="probe" x="20" y="50" font-size="24">Mina</text>
                                                  <circle cx="95" cy="80" r="30" fill="#46204a"/>)"},
        {"sparkles that pass", R"(<text id="probe" x="20" y="50" font-size="24">Mademoiselle Anastasia</text>
                                  <g g:loop="1: x=0; 12: x=40; 24: x=0">)" +
                                   std::string(ICON) + "</g>"},
        {"a layer of light that lets presses through",
         R"(<text id="probe" x="20" y="50" font-size="24">Mademoiselle Anastasia</text>
            <g g:input="off">)" +
             std::string(ICON) + "</g>"},
    };
    for (const auto& [what, body] : meant) EXPECT_FALSE(isCutOff(body)) << what;
}

TEST_F(TextNeighboursTest, LettersThatLeaveTheirBoxAreCutOffUnlessTheyAreCutShort) {
    // Letters of size 24 fit a box 34 high, but stick out of one that is 10 high.
    EXPECT_FALSE(isCutOff(R"(<text id="probe" x="20" y="50" font-size="24" g:box="120 34">Mina</text>)"));
    EXPECT_TRUE(isCutOff(R"(<text id="probe" x="20" y="50" font-size="24" g:box="120 10">Mina</text>)"));

    constexpr auto LONG = "Mademoiselle Anastasia Bellefleur";
    const std::string cut = R"(<text id="probe" x="20" y="50" font-size="24" g:box="120 34" g:overflow="cut">)";
    EXPECT_TRUE(
        isCutOff(R"(<text id="probe" x="20" y="50" font-size="24" g:box="120 34">)" + std::string(LONG) + "</text>"));
    // Cut short, the text ends with its box at x 140, so it stays clear of the circle, which
    // begins at 160 - 16 = 144. The same words without the cut leave the box and are reported
    // above.
    EXPECT_FALSE(isCutOff(cut + LONG + "</text>" + R"(<circle cx="160" cy="50" r="16"/>)"));
    const auto* field = dynamic_cast<const TextField*>(_stage.find("probe"));
    ASSERT_TRUE(field);
    // The bounds are the field's own, so they are compared with the width of the box, not with its
    // place on the stage. The extra 1 leaves room for rounding.
    EXPECT_LE(field->letterBounds().right(), 120 + 1);
}

TEST_F(TextNeighboursTest, AnOldPriceStruckOutAslantIsReadWholeInEveryLanguage) {
    // As the buy window strikes out a price before its discount: one slanted stroke, whatever the price's width.
    const auto struck = [](const char* price, double strokeWidth) {
        // The stroke runs from (62, -31) to (146, -37), so its middle is (104, -34), the point
        // where the price is centred. It is 84 long from side to side whatever the price, and
        // rises by 6 on the way.
        return std::string(R"X(<g transform="translate(300 300)">
                 <text id="probe" x="104" y="-34" text-anchor="middle" font-size="20" g:box="140 26">)X") +
               price + R"X(</text><path d="M62 -31L146 -37" fill="none" stroke="#d63777" stroke-width=")X" +
               std::to_string(strokeWidth) + R"X("/></g>)X";
    };
    for (const Language language : {Language::ENGLISH, Language::KOREAN, Language::JAPANESE}) {
        // Set before the art is placed, so that the price is laid out anew in this language.
        Locale::getInstance().language = language;
        for (const char* price : {"100", "500", "2,500", "150,000"}) {
            EXPECT_FALSE(isCutOff(struck(price, 2.5))) << price << " in language " << static_cast<int>(language);
        }
        // The same stroke at 9 wide instead of 2.5, to show that the exception depends on how much
        // of the letters is left.
        EXPECT_TRUE(isCutOff(struck("500", 9))) << "a bar of two thirds of the letters hides some of them";
    }
    // A part that rises over the foot of a line from below is no stroke through it, however thin the strip.
    EXPECT_TRUE(isCutOff(R"(<text id="probe" x="20" y="50" font-size="24">Mademoiselle</text>
                            <path d="M0 54L400 52V200H0Z" fill="#46204a"/>)"));
}

}  // namespace
}  // namespace glimmora
