#pragma once

#include "engine/Owner.h"
#include "engine/Result.h"

namespace glimmora {

/// Sends the battle result that the online record holds as unsent. Once the server has taken it, it is dropped
/// from the record and from its save, unless another result has taken its place meanwhile. `done` hears how the
/// server answered; nothing is sent, and `done` is not called, when there is no such result.
void sendUnsentResult(const Owner& owner, Callback<Done> done = {});

/// For the start of a run: a result that the last one may not have got through is sent again while the server
/// is in the week it was fought in, and dropped once it is not. The server counts a result sent twice once.
void resendUnsentResult(const Owner& owner);

}  // namespace glimmora
