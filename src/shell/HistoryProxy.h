#pragma once

#include <vector>

#include "ui/Info.h"

namespace glimmora {

/// A page, with the info to open it on.
struct PageData {
    std::string name;
    Info info;
};

/// The way back from the gold shop, the energy shop and the offers page.
class HistoryProxy {
public:
    /// Starts afresh at this page.
    void init(PageData page);
    /// Goes on to this page, remembering the current one. A page that is already in the history is gone back
    /// to instead, so that the way back stays as short as the way there.
    void add(PageData page);
    /// Steps back; with nothing to go back to, to the title page.
    PageData prev();

private:
    /// The last is the current page.
    std::vector<PageData> _pages;
};

}  // namespace glimmora
