#pragma once

#include "features/title/GalleryViewer.h"
#include "ui/AbstractPage.h"

namespace glimmora::title {

/// The twelve endings as cards. One that has been seen is face up and opens the viewer.
class GalleryPage final : public AbstractPage {
public:
    GalleryPage();

private:
    void unlock(int ending);
    void back();

    GalleryViewer& _viewer = child<GalleryViewer>("viewerMC");
};

}  // namespace glimmora::title
