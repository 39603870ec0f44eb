#pragma once

#include "net/CloudResults.h"
#include "ui/View.h"

namespace glimmora::cloud {

/// The left of the hub: the player, her week in figures, and the menu.
class InfoPanel final : public View {
public:
    explicit InfoPanel(const Art& art);

    void initialize(const ResultGameData& week);
    void setRank(int place);
    /// The number of friends.
    int total() const { return _total; }
    void setTotal(int friends);
    void setInvited(int requests);

private:
    int _total = 0;
};

}  // namespace glimmora::cloud
