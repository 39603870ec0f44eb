/*
 * Builds a guest from a body picture and a holder above the head, which shows either looping small
 * talk or a verdict. Both displays empty the holder first, so they never pile up.
 */
#include "features/party/NPC.h"

#include <algorithm>

#include "engine/Random.h"
#include "features/party/PartyConstant.h"

namespace glimmora::party {
namespace {

/// Small talk: three loops that follow one another at random, never the same one twice.
class ChatAni final : public Clip {
public:
    ChatAni() : Clip("party/chat#chatting") {
        for (int loop = 0; loop < LOOPS; ++loop) {
            onFrame((loop + 1) * LOOP_FRAMES, [this, loop] {
                // Draws from one loop fewer and shifts results at or above the current one up by
                // one. After loop 1, a draw of 0 gives 0 and a draw of 1 gives 2.
                const int other = Random::getInstance().below(LOOPS - 1);
                gotoAndPlay("f" + std::to_string(other < loop ? other : other + 1));
            });
        }
    }

private:
    static constexpr int LOOPS = 3;
    static constexpr int LOOP_FRAMES = 9;
};

}  // namespace

// The clamp also covers a party without a host picture, whose -1 becomes picture 1.
NPC::NPC(int picture) : Clip("party/chat#guest"), _picture(std::clamp(picture, 1, TOTAL)) {
    stop();
    child("body").add<Clip>("party/guests/" + std::to_string(_picture));
    _image.name = "image";
    _image.y = PartyConstant::PREVIEW_OFFSET;
}

void NPC::showChatting() {
    hush();
    _image.add<ChatAni>();
    gotoAndPlay(_picture);  // Out of step with the others.
}

void NPC::showVerdict(bool isGood) {
    hush();
    _image.add<Clip>(isGood ? "party/chat#good" : "party/chat#bad");
}

void NPC::leave(Duration delay) {
    tween(300ms, Ease::LINEAR).alpha(0).delay(delay);
}

}  // namespace glimmora::party
