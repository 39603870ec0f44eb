#pragma once

#include "engine/Clip.h"
#include "net/CloudResults.h"

namespace glimmora::rank {

/// One line of a ranking.
class RankBar final : public Clip {
public:
    RankBar(const Art& art, const RankRow& row);
};

/// Writes the player's own rank, name and score into the fields of `line`.
void showStanding(Clip& line, const Ranking& ranking);

}  // namespace glimmora::rank
