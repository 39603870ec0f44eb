#pragma once

#include "engine/Clip.h"
#include "net/CloudResults.h"

namespace glimmora::rank {

/// One line of the follower ranking. The player's own has a look of its own.
class RankBar final : public Clip {
public:
    explicit RankBar(const RankRow& row);
};

/// "3rd", or "--" for no rank.
std::string ordinalRank(int rank);

}  // namespace glimmora::rank
