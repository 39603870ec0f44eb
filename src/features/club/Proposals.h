#pragma once

#include "features/club/AbstractClub.h"

namespace glimmora::club {

/// A man asks for the player's hand; then the host has the last word. What it earns her is booked already.
class AbstractProposal : public AbstractClub {
protected:
    AbstractProposal(const Art& art, Man man, std::string_view music, ConstantClub verdict);
};

/// He is not the crown prince.
class Propose final : public AbstractProposal {
public:
    explicit Propose(Man man);
};

/// He is the crown prince, so the player has won the host's challenge.
class ProposePrince final : public AbstractProposal {
public:
    explicit ProposePrince(Man man);
};

}  // namespace glimmora::club
