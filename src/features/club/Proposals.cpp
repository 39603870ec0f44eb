/*
 * Shows a proposal with its music and celebration, then passes on to the verdict fixed by the
 * derived class: game over for an ordinary suitor, congratulations for the prince. Nothing is
 * booked here.
 */
#include "features/club/Proposals.h"

#include "ui/Celebration.h"

namespace glimmora::club {

AbstractProposal::AbstractProposal(const Art& art, Man man, std::string_view music, ConstantClub verdict)
    : AbstractClub(art) {
    showMan(man, "offer");
    showPlayer(false);
    buttonOnce("button_ok", [this, verdict] { change(verdict); });
    sounds().playBGM(music);
}

Propose::Propose(Man man)
    : AbstractProposal("club/propose", man, FXConstant::BGM_CLUB_PROPOSE, ConstantClub::GAMEOVER) {
    child<FlowerBlast>("flowerMC").start();
}

ProposePrince::ProposePrince(Man man)
    : AbstractProposal("club/propose_prince", man, FXConstant::BGM_CLUB_PRINCE, ConstantClub::CONGRATULATIONS) {
    child<StarBoom>("starLeft").start();
    child<StarBoom>("starRight").start();
}

}  // namespace glimmora::club
