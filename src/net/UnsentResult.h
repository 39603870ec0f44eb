#pragma once

#include <optional>

#include "engine/Owner.h"
#include "engine/Result.h"
#include "net/CloudResults.h"

namespace glimmora {

/// Sends the battle result that the online record holds as unsent: the battle's own upload. Once the server has
/// taken it, it is dropped from the record and from its save, unless another result has taken its place
/// meanwhile. `done` hears how the server answered, or success when nothing was left to send.
void sendUnsentResult(const Owner& owner, Callback<Done> done = {});

/// The player's week as the server holds it.
struct SettledRecord {
    ResultGameData record;
    /// The server's week, read just after the record; none when it could not be read. A battle's result carries
    /// it, so no battle may begin without it.
    std::optional<int> week;
    /// A result of hers is still unsent, and no battle may begin: it would take that one's place.
    bool pending = false;
};

/// Reads the player's week from the server, and then the number of the week, as the hub does on every visit, and
/// settles an unsent result with them: while the week's figures are those that its battle began from, the server
/// has not counted it, and it is sent; once they have moved, or the server is in another week, or the server
/// refuses it as it is sent, it is dropped. `done` hears the figures that the server holds then, or why they
/// could not be read.
///
/// Every read and upload of this file goes one at a time, in the order asked for, so that no result is sent
/// twice because two of them read the same figures.
void loadSettledRecord(const Owner& owner, Callback<SettledRecord> done);

/// For the start of a run: settles a result that the last one may not have got through.
void resendUnsentResult(const Owner& owner);

}  // namespace glimmora
