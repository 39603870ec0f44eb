#pragma once

#include <algorithm>
#include <vector>

#include "engine/Owner.h"

namespace glimmora {

/// An event with a typed payload. Listeners are called at once, in the order they connected, and may
/// connect, emit, or destroy the signal meanwhile. One whose owner has ended is not called.
template <class... Args>
class Signal {
public:
    using Listener = std::function<void(Args...)>;

    void connect(const Owner& owner, Listener listener) {
        std::erase_if(_slots, [](const auto& slot) { return !slot->owner.alive(); });
        _slots.push_back(std::make_shared<Slot>(Slot{owner.watch(), std::move(listener)}));
    }

    /// No listener is left that would be called.
    bool empty() const {
        return std::ranges::none_of(_slots, [](const auto& slot) { return slot->owner.alive(); });
    }

    void emit(Args... args) const {
        const auto snapshot = _slots;
        for (const auto& slot : snapshot) {
            if (slot->owner.alive()) slot->listener(args...);
        }
    }

private:
    struct Slot {
        Owner::Watch owner;
        Listener listener;
    };
    std::vector<std::shared_ptr<Slot>> _slots;
};

}  // namespace glimmora
