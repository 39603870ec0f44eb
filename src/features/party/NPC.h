#pragma once

#include <array>

#include "engine/Clip.h"

namespace glimmora::party {

/// A guest, standing on its origin, with a place above the head for what the guest says or feels.
class NPC final : public Clip {
public:
    static constexpr int TOTAL = 25;
    static constexpr std::array MALE{2, 5, 7, 8, 11, 13, 14, 17, 18, 19, 22, 25};

    /// The picture is kept within 1 to `TOTAL`.
    explicit NPC(int picture);

    /// Each of these replaces what was above the head.
    void showChatting();
    void showVerdict(bool isGood);
    void hush() { _image.removeChildren(); }

    /// Fades away after a while.
    void leave(Duration delay);

private:
    int _picture;
    DisplayObject& _image = add();
};

}  // namespace glimmora::party
