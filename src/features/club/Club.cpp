/*
 * Fills the club's page with one sub-screen at a time. A sub-screen asks for its successor with a
 * ClubPageEvent, which the page catches and hands to show, and makeScreen builds the screen named.
 * The first one depends on whether the player has opened the club before.
 */
#include "features/club/Club.h"

#include "features/ad/ADLocal.h"
#include "features/club/ChoiceMan.h"
#include "features/club/ClubEvent.h"
#include "features/club/DateMan.h"
#include "features/club/Outcomes.h"
#include "features/club/Proposals.h"
#include "features/club/SelectMan.h"

namespace glimmora::club {
namespace {

std::unique_ptr<AbstractClub> makeScreen(ConstantClub page, Man man) {
    using enum ConstantClub;
    // Without a default label, a compiler can warn when a new page has no case here.
    switch (page) {
        case CLUB_EVENT: return std::make_unique<ClubEvent>(ClubEvent::WELCOME_TO_CLUB);
        case CONGRATULATIONS: return std::make_unique<ClubEvent>(ClubEvent::CONGRATULATIONS);
        case GAMEOVER: return std::make_unique<ClubEvent>(ClubEvent::GAMEOVER);
        case SELECT_MAN: return std::make_unique<SelectMan>(man);
        case DATE_MAN: return std::make_unique<DateMan>(man);
        case SUCCESS_LOVE: return std::make_unique<SuccessLove>(man);
        case FAILED_LOVE: return std::make_unique<FailedLove>(man);
        case PROPOSE: return std::make_unique<Propose>(man);
        case PROPOSE_PRINCE: return std::make_unique<ProposePrince>(man);
        case CHOICE_MAN: break;
    }
    return std::make_unique<ChoiceMan>();
}

}  // namespace

Club::Club() : AbstractPage("club/page") {
    child("banner").add<ad::ADLocal>(true);
    on<ClubPageEvent>([this](const ClubPageEvent& request) { show(request); });
}

void Club::initialize(const Info& /*info*/) {
    // CHRIS only fills the field, as neither of these two screens takes a man.
    show({player().clubOpened() ? ConstantClub::CHOICE_MAN : ConstantClub::CLUB_EVENT, CHRIS});
}

void Club::show(const ClubPageEvent& request) {
    // The old screen goes before the new one is made, so the container never holds both.
    _container.removeChildren();
    _container.adopt(makeScreen(request.page, request.man));
}

}  // namespace glimmora::club
