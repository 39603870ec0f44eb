#pragma once

#include <deque>

#include "features/cloud/Thumb86.h"
#include "net/CloudFriendData.h"
#include "ui/ScrollBar.h"
#include "ui/View.h"
#include "util/Flicking.h"

namespace glimmora::cloud {

/// A row that shows a member's name and face.
class MemberBar : public View {
public:
    MemberBar(const Art& art, CloudFriendData member);

    const CloudFriendData& member() const { return _member; }
    /// Draws the face.
    void load() { child<Thumb86>("thumbMC").loadAvatar(_member.data); }

private:
    CloudFriendData _member;
};

/// The scrolling list of the ranking and of the received requests. Its slots are named "row0", "row1"…
/// It draws one face a frame, from the top, so that a long list does not hold up its own opening.
class MemberList final : public Clip {
public:
    explicit MemberList(const Art& art);

    int length() const { return static_cast<int>(_rows.children().size()); }

    /// Fills the next slot.
    template <class Row, class... Args>
    Row& append(Args&&... args) {
        auto& row = _rows.add<Row>(std::forward<Args>(args)...);
        if constexpr (std::is_base_of_v<MemberBar, Row>) _faceless.emplace_back(row);
        place(row);
        return row;
    }

    /// The rows below close up.
    void removeRow(DisplayObject& row);

private:
    void place(DisplayObject& row);
    void measure();
    void hideDistantRows();
    void loadNextFace();

    Clip& _rows = child("rows");
    Flicking _flicking;
    std::deque<Ref<MemberBar>> _faceless;
};

}  // namespace glimmora::cloud
