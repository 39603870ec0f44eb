/*
 * Starts the pop-in of a speaking scene's panel and gives derived scenes helpers to fill its texts
 * and wire its buttons.
 */
#include "features/guide/AbstractGuide.h"

#include "ui/CountSteps.h"

namespace glimmora::guide {

PanelScene::PanelScene(const std::string& key) : AbstractGuide(key) {
    popIn(_panel);
}

void PanelScene::say(std::string_view words, std::string_view title) {
    if (!words.empty()) field("textField").setText(words);
    if (!title.empty()) field("titleField").setText(title);
}

Clip& PanelScene::leadTo(std::string_view buttonName, std::string page) {
    // The handler owns its copy of the page name, as it runs after this call has returned.
    return onButton(buttonName, [this, page = std::move(page)] { changePage(page); });
}

void PanelScene::countFollowers(int followers, Action done) {
    CountSteps{.prefix = "X "}.run(field("followField"), followers, std::move(done));
}

}  // namespace glimmora::guide
