#include "net/UnsentResult.h"

#include "net/CloudClient.h"
#include "net/CloudInfo.h"

namespace glimmora {
namespace {

/// Drops the result from the record and its save if it is still the one that was sent.
void forget(const CloudInfo::UnsentResult& sent) {
    CloudInfo& stored = CloudInfo::getInstance();
    if (stored.unsent != sent) return;
    stored.unsent.reset();
    stored.save();
}

}  // namespace

void sendUnsentResult(const Owner& owner, Callback<Done> done) {
    const auto& unsent = CloudInfo::getInstance().unsent;
    if (!unsent) return;
    CloudClient::getInstance().saveGameResult(owner, unsent->opponent, unsent->score, unsent->won,
                                              [sent = *unsent, done = std::move(done)](const Result<Done>& answer) {
                                                  if (answer) forget(sent);
                                                  if (done) done(answer);
                                              });
}

void resendUnsentResult(const Owner& owner) {
    const auto& unsent = CloudInfo::getInstance().unsent;
    if (!unsent) return;
    CloudClient::getInstance().getInning(owner, [&owner, sent = *unsent](const Result<int>& week) {
        if (!week) return;
        if (*week == sent.week) {
            sendUnsentResult(owner);
        } else {
            forget(sent);
        }
    });
}

}  // namespace glimmora
