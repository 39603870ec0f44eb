#pragma once

#include <gtest/gtest.h>

#include <set>

#include "harness/Playtest.h"

namespace glimmora {

/// The fixture of every test that plays the game.
class GameTest : public testing::Test, public Playtest {};

/// A walk through screens, taken once in each language; see GLIMMORA_TOUR.
class Tour : public GameTest, public testing::WithParamInterface<Language> {
public:
    /// Twelve of the widest letters that a name may have, so that every place that shows it is seen at its fullest.
    static constexpr auto WIDE_NAME = "WWWWWWWWWWWW";

protected:
    void start() { GameTest::start(language(), WIDE_NAME); }
    static Language language() { return GetParam(); }

    /// Fails when a visible text does not fit. When the environment's GLIMMORA_SCREENS names a folder,
    /// it also writes the screen there as <name>.<language>.png.
    static void stop(const std::string& name);
};

std::string languageCode(Language language);

/// The graphics that the tree shows now, but for its words, which every text field lays out anew.
std::set<const Graphic*> graphicsOf(const DisplayObject& tree);

}  // namespace glimmora

/// Defines a tour. GLIMMORA_TOUR_OF takes a fixture derived from Tour.
#define GLIMMORA_TOUR(Name) GLIMMORA_TOUR_OF(::glimmora::Tour, Name)
#define GLIMMORA_TOUR_OF(Fixture, Name)                                                                                \
    class Name##Tour : public Fixture {};                                                                              \
    INSTANTIATE_TEST_SUITE_P(In, Name##Tour, testing::Values(Language::ENGLISH, Language::KOREAN, Language::JAPANESE), \
                             [](const auto& each) { return ::glimmora::languageCode(each.param); });                   \
    TEST_P(Name##Tour, EveryTextFits)
