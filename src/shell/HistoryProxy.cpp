#include "shell/HistoryProxy.h"

#include "ui/Constant.h"

namespace glimmora {

void HistoryProxy::init(PageData page) {
    _pages = {std::move(page)};
}

void HistoryProxy::add(PageData page) {
    if (!_pages.empty() && _pages.back().name == page.name) _pages.pop_back();
    _pages.push_back(std::move(page));
}

PageData HistoryProxy::prev() {
    if (!_pages.empty()) _pages.pop_back();
    if (_pages.empty()) init({Constant::INTRO});
    return _pages.back();
}

}  // namespace glimmora
