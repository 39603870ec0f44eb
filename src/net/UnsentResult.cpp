#include "net/UnsentResult.h"

#include "net/CloudClient.h"
#include "net/CloudInfo.h"

namespace glimmora {
namespace {

using Unsent = CloudInfo::UnsentResult;
using Job = std::function<void(Action finish)>;

CloudInfo::Uploads& uploads() {
    return CloudInfo::getInstance().uploads;
}

void runNext() {
    CloudInfo::Uploads& line = uploads();
    if (line.waiting.empty()) {
        line.busy = false;
        return;
    }
    line.busy = true;
    const Job job = std::move(line.waiting.front());
    line.waiting.pop_front();
    job([] { runNext(); });
}

/// Runs `job` once those before it have finished. Its requests must belong to `uploads().requests`, so that it
/// always finishes.
void enqueue(Job job) {
    uploads().waiting.push_back(std::move(job));
    if (!uploads().busy) runNext();
}

void upload(const Unsent& result, Callback<Done> done) {
    CloudClient::getInstance().saveGameResult(uploads().requests, result.opponent, result.score, result.won,
                                              [result, done = std::move(done)](const Result<Done>& answer) {
                                                  if (answer) CloudInfo::getInstance().forget(result);
                                                  done(answer);
                                              });
}

CloudInfo::WeekCounts countsOf(const ResultGameData& record) {
    return {record.score, record.win, record.lose};
}

ResultGameData withCounts(ResultGameData record, const CloudInfo::WeekCounts& counts) {
    record.score = counts.score;
    record.win = counts.win;
    record.lose = counts.lose;
    return record;
}

using Settled = std::function<void(const SettledRecord&)>;

/// Once the server's week is known: sends the result while the record lacks it, or drops it.
void settleIn(int week, const ResultGameData& record, const Unsent& result, const Settled& done) {
    if (!result.isMissingFrom(week, countsOf(record))) {
        CloudInfo::getInstance().forget(result);
        done({record, week});
        return;
    }
    upload(result, [week, record, result, done](const Result<Done>& answer) {
        if (answer) {
            done({withCounts(record, result.countedOn(countsOf(record))), week});
        } else if (answer.failure().kind == Failure::REFUSED) {
            // The server has heard it and will not count it, as for an opponent who is no friend of hers. Kept,
            // it would be refused at every visit and bar every battle until the week ends.
            CloudInfo::getInstance().forget(result);
            done({record, week});
        } else {
            done({record, week, true});
        }
    });
}

/// Given the record that the server has just given, reads the week it belongs to, decides the unsent result and
/// hands on the record as the server then holds it.
void settle(const ResultGameData& record, Settled done) {
    const auto withWeek = [record, result = CloudInfo::getInstance().unsent,
                           done = std::move(done)](const Result<int>& week) {
        if (!week) {
            done({record, std::nullopt, result.has_value()});
        } else if (result) {
            settleIn(*week, record, *result, done);
        } else {
            done({record, *week});
        }
    };
    CloudClient::getInstance().getInning(uploads().requests, withWeek);
}

}  // namespace

void sendUnsentResult(const Owner& owner, Callback<Done> done) {
    enqueue([watch = owner.watch(), done = std::move(done)](const Action& finish) {
        const auto& unsent = CloudInfo::getInstance().unsent;
        if (!unsent) {
            if (done && watch.alive()) done(Done{});
            finish();
            return;
        }
        upload(*unsent, [watch, done, finish](const Result<Done>& answer) {
            if (done && watch.alive()) done(answer);
            finish();
        });
    });
}

void loadSettledRecord(const Owner& owner, Callback<SettledRecord> done) {
    enqueue([watch = owner.watch(), done = std::move(done)](const Action& finish) {
        CloudClient::getInstance().loadGameInfo(
            uploads().requests, [watch, done, finish](const Result<ResultGameData>& record) {
                const auto hear = [watch, done, finish](const Result<SettledRecord>& settled) {
                    if (done && watch.alive()) done(settled);
                    finish();
                };
                if (record) {
                    settle(*record, hear);
                } else {
                    hear(record.failure());
                }
            });
    });
}

void resendUnsentResult(const Owner& owner) {
    if (CloudInfo::getInstance().unsent) loadSettledRecord(owner, {});
}

}  // namespace glimmora
