#pragma once

#include <string>

#include "engine/Http.h"

namespace glimmora {

/// Posts texts to one server, each as the single field of a form.
///
/// The requests belong to this object, not to the screens that make them: a score still reaches the
/// server, and a reward is still paid, when the player has moved on meanwhile.
class SendCloudData {
public:
    /// `server` is the scheme and host, with or without a path and a closing slash.
    explicit SendCloudData(std::string_view server);

    /// Gives the reply's text to `read`, and what that makes of it to `done`, unless `owner` has ended by then.
    template <class T, class Reader>
    void send(const Owner& owner, const std::string& path, const std::string& text, Reader read, Callback<T> done) {
        post(path, text, [watch = owner.watch(), read, done = std::move(done)](const Result<std::string>& reply) {
            const Result<T> result = reply ? Result<T>(read(*reply)) : Result<T>(reply.failure());
            if (done && watch.alive()) done(result);
        });
    }

private:
    void post(const std::string& path, const std::string& text, Http::Reply reply);

    std::string _server;
    Owner _requests;
};

}  // namespace glimmora
