#include "net/UnsentScore.h"

#include "net/CloudClient.h"

namespace glimmora {
namespace {

/// Whether this week's ranking already holds the score, or a better one of hers.
bool holds(const Ranking& ranking, const CloudInfo::UnsentScore& score) {
    return ranking.rank > 0 && ranking.score >= score.score;
}

}  // namespace

void sendUnsentScore(const Owner& owner, const CloudInfo::UnsentScore& score, Callback<Done> done) {
    CloudClient::getInstance().saveOrder(owner, score.score,
                                         [score, done = std::move(done)](const Result<Done>& answer) {
                                             if (answer) CloudInfo::getInstance().forget(score);
                                             if (done) done(answer);
                                         });
}

void resendUnsentScore(const Owner& owner) {
    const auto& unsent = CloudInfo::getInstance().orderUnsent;
    if (!unsent) return;
    CloudClient::getInstance().rankOrder(owner, CloudClient::Week::THIS,
                                         [&owner, sent = *unsent](const Result<Ranking>& ranking) {
                                             if (!ranking) return;
                                             // A round played before any ranking was read may be of any week; it is
                                             // sent to this one.
                                             const bool weekOver = sent.week != 0 && ranking->inning != sent.week;
                                             if (weekOver || holds(*ranking, sent))
                                                 return CloudInfo::getInstance().forget(sent);
                                             sendUnsentScore(owner, sent);
                                         });
}

}  // namespace glimmora
