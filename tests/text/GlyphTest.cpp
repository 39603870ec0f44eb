#include <fontconfig/fontconfig.h>
#include <glib.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <sstream>

#include "engine/Package.h"

namespace glimmora {
namespace {

class Glyphs : public testing::Test {
protected:
    void SetUp() override {
        const auto path = _package.path("fonts/NanumGothicBold.ttf");
        _font.reset(FcFreeTypeQuery(reinterpret_cast<const FcChar8*>(path.c_str()), 0, nullptr, nullptr));
        ASSERT_TRUE(_font) << path;
        ASSERT_EQ(FcPatternGetCharSet(_font.get(), FC_CHARSET, 0, &_characters), FcResultMatch);
    }

    /// The characters of a text that the font lacks, and its ideographs: Japanese is kana only.
    std::string unusable(const std::string& text) const {
        std::string found;
        for (const char* at = text.c_str(); *at; at = g_utf8_next_char(at)) {
            const auto character = g_utf8_get_char(at);
            if (g_unichar_iscntrl(character)) continue;
            if (!FcCharSetHasChar(_characters, character) || g_unichar_get_script(character) == G_UNICODE_SCRIPT_HAN) {
                found.append(at, static_cast<std::size_t>(g_utf8_next_char(at) - at));
            }
        }
        return found;
    }

    Package _package;

private:
    std::unique_ptr<FcPattern, decltype(&FcPatternDestroy)> _font{nullptr, FcPatternDestroy};
    FcCharSet* _characters = nullptr;
};

TEST_F(Glyphs, EveryMessageIsInTheFont) {
    ASSERT_EQ(unusable("a가あ日😀"), "日😀");
    // Reading the source reaches every message without a second list of them to keep up.
    for (const char* source : {MESSAGES_FOLDER "IText.cpp", MESSAGES_FOLDER "ICloudText.cpp"}) {
        EXPECT_EQ(unusable(readFile(source).value()), "") << source;
    }
}

TEST_F(Glyphs, EveryWordInTheArtTheOffersAndTheLessonsIsInTheFont) {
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
