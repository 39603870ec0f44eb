#include "shell/HistoryProxy.h"

#include <algorithm>

#include "ui/Constant.h"

namespace glimmora {

void HistoryProxy::init(PageData page) {
    _pages = {std::move(page)};
}

void HistoryProxy::add(PageData page) {
    // Hopping between the shops would otherwise pile up a Close for every hop.
    const auto again = std::ranges::find(_pages, page.name, &PageData::name);
    _pages.erase(again, _pages.end());
    _pages.push_back(std::move(page));
}

PageData HistoryProxy::prev() {
    if (!_pages.empty()) _pages.pop_back();
    if (_pages.empty()) init({Constant::INTRO});
    return _pages.back();
}

}  // namespace glimmora
