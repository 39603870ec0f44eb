#pragma once

#include "net/ADItem.h"
#include "ui/View.h"

namespace glimmora::ad {

/// Shows one advert: its reward, and its text or else its picture, centred on the child `pictureArea`.
class AdView : public View {
protected:
    AdView(const Art& art, ADItem item);

    /// `shown` is false when the picture could not be had.
    void showContent(const std::function<void(bool shown)>& done);
    void showText(std::string_view words) { text("textField").setText(words); }
    /// Nothing beside a picture, the advert's text in place of one, and the no-data message for want of both.
    std::string caption(bool shown) const;
    /// The game's own drawing for one of its own text adverts, `ad/<sheet>#<code>`, put into the child `place`
    /// and cut to its bounds. Null when the sheet has none for this code.
    Clip* addScene(std::string_view sheet, std::string_view place);

    ADItem _item;
};

/// The start advert, over the whole stage.
class ADFull final : public AdView {
public:
    ADFull(ADItem item, Action claim, Action cancel);
};

/// The band at the bottom of the stage. It hangs down from its origin.
class ADBottom final : public AdView {
public:
    ADBottom(ADItem item, Action claim);
};

/// A row of the offers page. It shows its reward at once, and its picture or text once asked.
class ADBar final : public AdView {
public:
    explicit ADBar(ADItem item);

    /// Fetches and shows the picture, or else the text, then calls `next`.
    void showContent(Action next);
};

/// Claims adverts for a view, one at a time, and tells the player when a claim fails.
class Claimer {
public:
    /// `paid` is called once the reward has been added. The outcome is heard for as long as `owner` lives,
    /// which may be longer than the view.
    void claim(const Owner& owner, const ADItem& item, Action paid) const;

private:
    std::shared_ptr<bool> _pending = std::make_shared<bool>(false);
};

/// Opens the advert's link, if it has a safe one.
void openLink(const ADItem& item);

}  // namespace glimmora::ad
