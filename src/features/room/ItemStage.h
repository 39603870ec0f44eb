#pragma once

#include <vector>

#include "features/room/ItemCell.h"

namespace glimmora::room {

/// The wardrobe carousel: a row of cards, five of them in sight. A tap on either side steps through
/// the list, and one in the middle asks for the front item.
class ItemStage final : public Clip {
public:
    explicit ItemStage(const Art& art);

    /// Shows a new list from its start. Unless it is empty, `moved` is emitted before this returns.
    void change(const ItemArray& list);
    void prev();
    void next();

    /// Has the first cards of `list` drawn ahead as they will come in, added to `cells`, which stands in for the
    /// carousel's.
    static void drawOpeningAhead(Clip& cells, const ItemArray& list);

    /// Null while the list is empty.
    const ItemData* frontItem() const { return _cells.empty() ? nullptr : &_cells[_front]->data(); }
    bool hasLeft() const { return _front > 0; }
    bool hasRight() const { return _front + 1 < static_cast<int>(_cells.size()); }

    /// Another item is in front; true when it came from the right.
    Signal<bool> moved;
    /// The front item was tapped.
    Signal<> puton;

private:
    /// The area where the last press on one of them began decides what a release on any of them does, also when
    /// that release ends a press that began elsewhere.
    void watchArea(std::string_view area, int side);
    void showPlaceholder();
    void step(int direction);
    /// Has the cards drawn ahead for the moves they are about to make, and for another step in `direction`: a card
    /// comes to rest at a new size, which some items take long to draw. The cards must be still.
    void drawAhead(int direction);
    /// Lays the cards nearer to the front over those further out.
    void stack();

    Clip& _container = child("cells");
    std::vector<ItemCell*> _cells;
    int _front = 0;
    /// Of the last press on an area: -1 for the left one, 0 for the middle, 1 for the right; the middle before any.
    int _pressedSide = 0;
};

}  // namespace glimmora::room
