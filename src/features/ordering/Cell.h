#pragma once

#include "engine/Clip.h"
#include "features/ordering/OrderingConstant.h"

namespace glimmora::ordering {

/// One numbered tile of the board.
class Cell final : public Clip {
public:
    /// `id` is its place in the tapping order, from 0; it shows one more.
    Cell(int id, const OrderingConstant::Rule& rule);

    int id() const { return _id; }
    const OrderingConstant::Rule& rule() const { return _rule; }

    /// Taken in turn: a coin or a jewel comes out of its setting.
    void correct();
    /// Tapped out of turn.
    void wrong();

private:
    int _id;
    const OrderingConstant::Rule& _rule;
};

}  // namespace glimmora::ordering
