/*
 * Runs web requests without blocking the frames, and answers some origins from mounted handlers
 * instead of the network. Each request waits in one list until it has a result or its owner is
 * gone. A pump that runs while the list is not empty moves the transfers on and hands out the
 * replies, so no reply is called from within the call that made the request.
 */
#include "engine/Http.h"

#include <curl/curl.h>

#include <algorithm>
#include <list>
#include <map>

namespace glimmora {
namespace {

constexpr long MOST_REDIRECTS = 5;

Failure failure(Failure::Kind kind, long number, const std::string& description) {
    return {kind, "[ ERROR! ] " + std::to_string(number) + " : " + description};
}

Failure curlFailure(CURLcode code) {
    return failure(code == CURLE_OPERATION_TIMEDOUT ? Failure::TIMED_OUT : Failure::TRANSPORT, code,
                   curl_easy_strerror(code));
}

/// One exchange over the network, which runs for as long as the object lives.
class Transfer {
public:
    /// A POST when there is a form, else a GET.
    Transfer(CURLM* multi, const std::string& url, const std::optional<std::string>& form) : _multi(multi) {
        set(CURLOPT_URL, url.c_str());
        set(CURLOPT_PROTOCOLS_STR, "http,https");
        set(CURLOPT_WRITEFUNCTION, &Transfer::receive);
        set(CURLOPT_WRITEDATA, this);
        set(CURLOPT_NOSIGNAL, 1L);
        // Giving up must not wait for a name look-up that hangs.
        set(CURLOPT_QUICK_EXIT, 1L);
        if (form) {
            // Forms carry the member code, so they follow no redirect.
            set(CURLOPT_COPYPOSTFIELDS, form->c_str());
        } else {
            set(CURLOPT_FOLLOWLOCATION, 1L);
            set(CURLOPT_MAXREDIRS, MOST_REDIRECTS);
        }
        // The options come first, since the transfer belongs to the shared multi handle from here
        // on.
        curl_multi_add_handle(_multi, _easy);
    }
    // Curl holds a pointer to this object for `receive`, so it must stay where it was made.
    Transfer(const Transfer&) = delete;
    Transfer& operator=(const Transfer&) = delete;
    ~Transfer() {
        // Curl wants an easy handle taken out of its multi handle before it is cleaned up.
        curl_multi_remove_handle(_multi, _easy);
        curl_easy_cleanup(_easy);
    }

    bool is(const CURL* easy) const { return easy == _easy; }

    // Moves the body out, so it may be called only once. A write error means that `receive`
    // refused an oversized reply, and is reported as such. Any status from 200 to 299 succeeds.
    Result<std::string> finish(CURLcode code) {
        if (code != CURLE_OK) return curlFailure(code == CURLE_WRITE_ERROR ? CURLE_FILESIZE_EXCEEDED : code);
        long status = 0;
        curl_easy_getinfo(_easy, CURLINFO_RESPONSE_CODE, &status);
        if (status / 100 != 2) return Http::statusFailure(status);
        return std::move(_body);
    }

private:
    void set(CURLoption option, auto value) { curl_easy_setopt(_easy, option, value); }

    static std::size_t receive(char* bytes, std::size_t /*always 1*/, std::size_t count, void* self) {
        auto& body = static_cast<Transfer*>(self)->_body;
        // Checked before appending, so the body never grows past the limit. This return value
        // makes curl abort the transfer.
        if (body.size() + count > Http::LARGEST_REPLY) return CURL_WRITEFUNC_ERROR;
        body.append(bytes, count);
        return count;
    }

    CURLM* _multi;
    CURL* _easy = curl_easy_init();
    std::string _body;
};

struct Request {
    Owner::Watch owner;
    Http::Reply reply;
    Timer deadline;
    // Stays empty for requests that are answered without the network.
    std::optional<Transfer> transfer;
    std::optional<Result<std::string>> result;

    // Dropping the transfer at once closes the exchange, while the request stays listed until
    // `deliver` takes it out.
    void end(Result<std::string> outcome) {
        result = std::move(outcome);
        transfer.reset();
    }
};

}  // namespace

// The members' order matters: `requests` is destroyed before `multi`, which the transfers still
// need in order to detach themselves.
struct Http::State : Owner {
    std::unique_ptr<CURLM, decltype(&curl_multi_cleanup)> multi{nullptr, curl_multi_cleanup};
    std::map<std::string, Handler> mounts;
    // A list, because the deadline keeps a reference to its request, which must hold while others
    // come and go.
    std::list<Request> requests;
    Timer pump;

    void start(const Owner& owner, const std::string& url, const std::optional<std::string>& form, Reply reply) {
        Request& request = requests.emplace_back();
        request.owner = owner.watch();
        request.reply = std::move(reply);
        // Started before the early returns below, as those results also wait for `deliver`.
        if (!pump.pending()) pump = eachFrame([this] { deliver(); });

        if (!isWebAddress(url)) return request.end(curlFailure(CURLE_UNSUPPORTED_PROTOCOL));
        for (const auto& [origin, handler] : mounts) {
            // The added slash keeps an origin from catching a longer host name that merely begins
            // alike. The handler receives the path with its leading slash, and an empty form for a
            // GET.
            if (url.starts_with(origin + '/'))
                return request.end(handler(url.substr(origin.size()), form.value_or("")));
        }

        // Most players never reach the network, so they do not pay for starting curl.
        if (!multi) {
            curl_global_init(CURL_GLOBAL_DEFAULT);
            multi.reset(curl_multi_init());
        }
        request.transfer.emplace(multi.get(), url, form);
        request.deadline = after(TIME_LIMIT, [this, &request] {
            // A result that came in earlier is kept and merely delivered.
            if (!request.result) request.end(curlFailure(CURLE_OPERATION_TIMEDOUT));
            deliver();
        });
        perform();
    }

    /// Moves the transfers on without waiting, and tells whether any is still under way.
    bool perform() {
        if (!multi) return false;
        int running = 0;
        curl_multi_perform(multi.get(), &running);
        int queued = 0;
        while (const CURLMsg* message = curl_multi_info_read(multi.get(), &queued)) {
            const auto done = std::ranges::find_if(requests, [message](const Request& request) {
                return request.transfer && request.transfer->is(message->easy_handle);
            });
            // The message's code is read before `end` destroys the transfer, because the message
            // does not outlive the removal of its handle.
            done->end(done->transfer->finish(message->data.result));
        }
        return running > 0;
    }

    void deliver() {
        perform();

        // Replies may start further requests, so the ended ones are taken out first.
        std::list<Request> ended;
        for (auto next = requests.begin(); next != requests.end();) {
            // Steps on before the splice, which would otherwise carry the iterator into the other
            // list.
            const auto request = next++;
            // A request whose owner is gone is taken out even if unfinished, which cancels its
            // transfer.
            if (!request->result && request->owner.alive()) continue;
            request->deadline.cancel();
            request->transfer.reset();
            ended.splice(ended.end(), requests, request);
        }
        // Comes before the replies, so that a request made by one of them starts the pump anew.
        if (requests.empty()) pump.cancel();

        for (const auto& request : ended) {
            // Asked again because an earlier reply may have destroyed this owner. With a living
            // owner there is surely a result, as the loop above took out no other.
            if (request.owner.alive()) request.reply(*request.result);
        }
    }
};

Failure Http::statusFailure(long status) {
    return failure(Failure::TRANSPORT, status, "Unexpected HTTP status");
}

Http::Http() : _state(std::make_unique<State>()) {}

Http::~Http() = default;

void Http::post(const Owner& owner, const std::string& url, const Form& form, Reply reply) {
    // Even an empty form is passed on as a value, which makes it a POST; `get` passes none.
    _state->start(owner, url, encodeForm(form), std::move(reply));
}

void Http::get(const Owner& owner, const std::string& url, Reply reply) {
    _state->start(owner, url, std::nullopt, std::move(reply));
}

void Http::mount(const std::string& origin, Handler handler) {
    // Mounting an origin again replaces its handler.
    _state->mounts[origin] = std::move(handler);
}

void Http::unmount(const std::string& origin) {
    _state->mounts.erase(origin);
}

// Waits for the network only: replies are still left to the next `deliver`. Returns at once if
// curl was never started.
void Http::settle(Duration patience) {
    using Clock = std::chrono::steady_clock;
    const auto end = Clock::now() + patience;
    while (_state->perform()) {
        // Rounded up so that a remaining 0.4 ms polls for 1 ms rather than ending early.
        const auto left = std::chrono::ceil<std::chrono::milliseconds>(end - Clock::now());
        if (left <= 0ms) return;
        curl_multi_poll(_state->multi.get(), nullptr, 0, static_cast<int>(left.count()), nullptr);
    }
}

}  // namespace glimmora
