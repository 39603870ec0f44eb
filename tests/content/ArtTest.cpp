/*
 * Walks the package's art folder, makes a Clip of each SVG file, and looks up the sounds named on
 * its elements, at every depth, among the effects and tracks.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/Clip.h"
#include "engine/Engine.h"
#include "engine/Xml.h"
#include "ui/FXConstant.h"

namespace glimmora {
namespace {

void checkSounds(const Xml& element) {
    std::istringstream marks(element.attribute("g:sounds"));
    for (std::string mark; marks >> mark;) {
        // The id follows the colon. Without a colon, find gives npos, which wraps to 0 when 1 is
        // added, so the whole mark is the id.
        const std::string id = mark.substr(mark.find(':') + 1);
        EXPECT_TRUE(FXConstant::findEffect(id) || FXConstant::findTrack(id)) << "no sound " << id;
    }
    for (const Xml& child : element.children) checkSounds(child);
}

TEST(Art, EveryClipCanBeMadeAndNamesOnlySoundsThatExist) {
    const Engine engine;
    const std::filesystem::path folder = engine.package.path("art");
    int files = 0;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
        if (entry.path().extension() != ".svg") continue;
        const std::string name = entry.path().lexically_relative(folder).replace_extension();
        SCOPED_TRACE(name);
        EXPECT_NO_THROW(Clip{name});
        checkSounds(Xml::load("art/" + name + ".svg").value_or(Xml{}));
        ++files;
    }
    // Without this, a folder that holds no SVG files would pass unchecked.
    EXPECT_GT(files, 0);
}

}  // namespace
}  // namespace glimmora
