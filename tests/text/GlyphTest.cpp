#include <fontconfig/fontconfig.h>
#include <glib.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <sstream>

#include "engine/Package.h"

namespace glimmora {
namespace {

/// Korean and English are set in the Korean face. Japanese, and kana anywhere, are set in the Japanese face, which
/// leaves what it lacks (Hangul, full-width Latin) to the Korean one: that one must have everything.
class Glyphs : public testing::Test {
protected:
    void SetUp() override {
        for (auto* face : {&_korean, &_japanese}) {
            const auto path = _package.path(face == &_korean ? "fonts/NanumGothicBold.ttf" : "fonts/Mplus1-Bold.otf");
            face->pattern.reset(FcFreeTypeQuery(reinterpret_cast<const FcChar8*>(path.c_str()), 0, nullptr, nullptr));
            ASSERT_TRUE(face->pattern) << path;
            ASSERT_EQ(FcPatternGetCharSet(face->pattern.get(), FC_CHARSET, 0, &face->characters), FcResultMatch);
        }
    }

    /// The characters of a text that the Korean face lacks, the kana and Japanese marks that the Japanese face lacks,
    /// and its ideographs: Japanese is kana only.
    std::string unusable(const std::string& text) const {
        std::string found;
        for (const char* at = text.c_str(); *at; at = g_utf8_next_char(at)) {
            const auto character = g_utf8_get_char(at);
            if (g_unichar_iscntrl(character)) continue;
            const bool kana = character >= 0x3000 && character <= 0x30ff;
            if (!FcCharSetHasChar(_korean.characters, character) ||
                (kana && !FcCharSetHasChar(_japanese.characters, character)) ||
                g_unichar_get_script(character) == G_UNICODE_SCRIPT_HAN) {
                found.append(at, static_cast<std::size_t>(g_utf8_next_char(at) - at));
            }
        }
        return found;
    }

    Package _package;

private:
    struct Face {
        std::unique_ptr<FcPattern, decltype(&FcPatternDestroy)> pattern{nullptr, FcPatternDestroy};
        FcCharSet* characters = nullptr;
    };
    Face _korean;
    Face _japanese;
};

TEST_F(Glyphs, EveryMessageIsInTheFaces) {
    ASSERT_EQ(unusable("a가あー・　！日😀"), "日😀");
    ASSERT_EQ(unusable("\u3010"), "\u3010") << "a bracket that only the Korean face has";
    // Reading the source reaches every message without a second list of them to keep up.
    for (const char* source : {MESSAGES_FOLDER "IText.cpp", MESSAGES_FOLDER "ICloudText.cpp"}) {
        EXPECT_EQ(unusable(readFile(source).value()), "") << source;
    }
}

TEST_F(Glyphs, EveryWordInTheArtTheOffersAndTheLessonsIsInTheFaces) {
    for (const auto& file : std::filesystem::recursive_directory_iterator(_package.path(""))) {
        const auto folder = file.path().parent_path().filename();
        const bool isLesson = file.path().extension() == ".xml" && (folder == "voca" || folder == "story");
        if (file.path().extension() != ".svg" && file.path().filename() != "adverts.xml" && !isLesson) continue;
        std::istringstream lines(readFile(file.path()).value());
        for (std::string line; std::getline(lines, line);) {
            if (line.find("<!--") == std::string::npos && line.find("<?xml") == std::string::npos) {
                EXPECT_EQ(unusable(line), "") << file.path();
            }
        }
    }
}

}  // namespace
}  // namespace glimmora
