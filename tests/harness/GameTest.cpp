#include "harness/GameTest.h"

#include "engine/Stage.h"
#include "engine/TextGraphic.h"
#include "features/ad/ADLocal.h"
#include "platform/HeadlessHost.h"
#include "shell/BasicStage.h"

namespace glimmora {
namespace {

/// A control counts as covered when the top bar, or a banner that the page may get, reaches its middle.
/// Rows of a list and spots of a room can be scrolled out from under them; their own tests see to that.
void expectControlsClear(const std::string& name, const DisplayObject& parent, const Rect& clear) {
    for (const auto& child : parent.children()) {
        if (!child->isShown() || !child->mouseEnabled || child->name == "adLocal") continue;
        if (child->clipRect || child->name == "scene") continue;
        const Point middle = child->stageBounds().centre();
        if (child->isInteractive() && Stage::AREA.contains(middle)) {
            EXPECT_TRUE(clear.contains(middle)) << name << ": " << child->path() << " lies under a bar or banner";
        }
        expectControlsClear(name, *child, clear);
    }
}

}  // namespace

void Tour::stop(const std::string& name) {
    const auto& root = dynamic_cast<const BasicStage&>(*Stage::getInstance().children().front());
    if (const PageRule* rule = findPageRule(root.pageName())) {
        constexpr double BAR_HEIGHT = 66;
        const bool hasBanner = !rule->has(PageRule::NO_ADVERTS) || isShown("adLocal");
        const double top = rule->has(PageRule::TOP_BAR) ? BAR_HEIGHT : 0;
        const double bottom = Stage::HEIGHT - (hasBanner ? ad::ADLocal::H0 : 0);
        expectControlsClear(name, *root.page(), {0, top, Stage::WIDTH, bottom - top});
    }
    for (const auto& seen : headless::visibleTexts()) {
        EXPECT_FALSE(seen.clipped) << name << ": " << seen.path << " cannot hold \"" << seen.text << '"';
    }
    if (const char* folder = std::getenv("GLIMMORA_SCREENS")) {
        Driver::shot(std::string(folder) + '/' + name + '.' + languageCode(language()) + ".png");
    }
}

std::string languageCode(Language language) {
    return language == Language::KOREAN ? "ko" : language == Language::JAPANESE ? "ja" : "en";
}

std::set<const Graphic*> graphicsOf(const DisplayObject& tree) {
    std::set<const Graphic*> all;
    if (!tree.isShown()) return all;
    if (tree.graphic() && !dynamic_cast<const TextGraphic*>(tree.graphic().get())) all.insert(tree.graphic().get());
    for (const auto& child : tree.children()) all.merge(graphicsOf(*child));
    return all;
}

}  // namespace glimmora
