#pragma once

#include "engine/Owner.h"
#include "engine/Result.h"
#include "net/CloudInfo.h"

namespace glimmora {

/// Uploads an ordering score that the online record holds as unsent. Once the server has taken it, it is dropped
/// from the record and from its save, unless a better score has taken its place meanwhile. `done` hears how the
/// server answered.
void sendUnsentScore(const Owner& owner, const CloudInfo::UnsentScore& score, Callback<Done> done = {});

/// For the start of a run: an ordering score that the last one may not have got through is sent again while the
/// ranking is in its week and does not hold it yet, and dropped once the ranking holds it or has moved on.
void resendUnsentScore(const Owner& owner);

}  // namespace glimmora
