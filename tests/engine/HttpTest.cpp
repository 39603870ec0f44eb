/*
 * Tries the HTTP client against a plain socket on this machine, which gives one prepared reply per
 * request, and against a mounted handler that needs no network. Replies are awaited through a
 * helper, while time limits are tried by advancing the scheduler by hand. Requests belong to an
 * owner, and ending that owner drops what it still has pending. The last tests check the helpers
 * that judge links and read values out of an encoded form.
 */
#include "engine/Http.h"

#include <gtest/gtest.h>

#include <future>

#include "support/Await.h"
#include "support/Socket.h"

namespace glimmora {
namespace {

std::string response(const std::string& status, const std::string& body) {
    return "HTTP/1.1 " + status + "\r\nConnection: close\r\n\r\n" + body;
}

struct HttpTest : testing::Test {
    Scheduler scheduler;
    Http http;
    Owner owner;
    Socket server = Socket::listen();

    /// Answers the next request, which ends with `end`, and gives its text.
    std::future<std::string> serve(const std::string& reply, const std::string& end = "\r\n\r\n") {
        // Accepting blocks, so it runs on a thread of its own while the test makes the request.
        // The future waits for that thread when it is destroyed, so a call to this needs a
        // matching request, or the test hangs. The reply and the end mark are copied because the
        // thread outlives the call.
        return std::async(std::launch::async, [this, reply, end] {
            const auto client = server.accept();
            auto request = client.receiveUntil(end);
            client.send(reply);
            return request;
        });
    }

    Result<std::string> get(const std::string& url) {
        return await<std::string>([&](auto done) { http.get(owner, url, done); });
    }
};

TEST_F(HttpTest, PostsAnEncodedFormAndGivesTheBodyAsItCame) {
    // The length is given because a plain literal would end at the zero byte, and the test is
    // about bodies that hold one.
    const std::string body("a\0b", 3);
    // The plus, the equals sign and the carriage return of the value become %2B, %3D and %0D. The
    // server must wait for the form itself, as the blank line comes before it.
    auto request = serve(response("200 OK", body), "\r\n\r\ndata=a%2Bb%3D%0D");
    EXPECT_EQ(*await<std::string>([&](auto done) {
        http.post(owner, server.url() + "/x/", {{"data", "a+b=\r"}}, done);
    }),
              body);
    const auto text = request.get();
    EXPECT_TRUE(text.starts_with("POST /x/ ") && text.ends_with("\r\n\r\ndata=a%2Bb%3D%0D")) << text;
}

TEST_F(HttpTest, BadRepliesAreFailures) {
    // In order: an error status, a redirect to a local file, a body one byte over the limit, a
    // body of 5 bytes where 9 were announced, and a connection closed without a word. The
    // redirect's header travels inside the status text.
    for (const auto& reply :
         {response("404 Not Found", "gone"), response("302 Found\r\nLocation: file:///etc/passwd", ""),
          response("200 OK", std::string(Http::LARGEST_REPLY + 1, 'x')),
          response("200 OK\r\nContent-Length: 9", "short"), std::string()}) {
        const auto request = serve(reply);
        EXPECT_EQ(get(server.url()).failure().kind, Failure::TRANSPORT) << reply.substr(0, 40);
    }
}

TEST_F(HttpTest, UnreachableAndForeignAddressesFail) {
    // The listening socket is a temporary that ends with this statement, and its address is kept
    // to have one where nobody answers.
    const auto closed = Socket::listen().url();
    EXPECT_TRUE(get(closed).failure().text.starts_with("[ ERROR! ] 7 : "));
    for (const auto* url : {"", "file:///etc/passwd", "/etc/passwd"}) EXPECT_FALSE(get(url)) << url;
}

TEST_F(HttpTest, ASilentServerIsCutOffOnceAfterFifteenSeconds) {
    // A list rather than a flag, so that a second call of the callback would show as a second
    // entry.
    std::vector<bool> timedOut;
    http.get(owner, server.url(), [&](const auto& result) { timedOut.push_back(result.timedOut()); });
    scheduler.advance(14999ms);
    EXPECT_TRUE(timedOut.empty());
    scheduler.advance(1ms);
    EXPECT_EQ(timedOut, std::vector{true});
    scheduler.advance(30s);
    EXPECT_EQ(timedOut, std::vector{true});
}

TEST_F(HttpTest, AReplyMayEndItsOwnerAndStartAnotherRequest) {
    http.mount("http://here.invalid", [](const std::string& path, const std::string&) { return path; });
    std::string heard;
    const auto note = [&](const Result<std::string>& body) { heard += *body; };

    auto page = std::make_unique<Owner>();
    // The first reply ends the page that asked for it, which drops the page's two other requests,
    // and then asks again for an owner that lives on. The body is read after the page is gone, so
    // it must not depend on the page.
    http.get(*page, "http://here.invalid/first", [&](const auto& body) {
        page.reset();
        note(body);
        http.get(owner, "http://here.invalid/next", note);
    });
    http.get(*page, "http://here.invalid/dropped", note);
    http.get(*page, server.url(), note);
    // Even a mounted handler does not answer within the call to get, but once the scheduler moves
    // on.
    EXPECT_EQ(heard, "");
    scheduler.advance(30s);
    EXPECT_EQ(heard, "/first/next");
}

TEST(Url, OnlyWebAndStoreLinksAreSafe) {
    for (const auto* url : {"http://a.example", "HTTPS://a.example/b?c=d", "market://details?id=a"}) {
        EXPECT_TRUE(isSafeLink(url)) << url;
    }
    for (const auto* url :
         {"", "http://", "file:///a", "javascript:a", "--a", " http://a", "http://a b", "http://a\n"}) {
        EXPECT_FALSE(isSafeLink(url)) << url;
    }
    // A store link may be opened, yet it is no address to fetch from.
    EXPECT_FALSE(isWebAddress("market://details?id=a"));
}

TEST(Url, FindsAFormValueByItsWholeName) {
    // "database" merely begins with the name and is passed over, as is the empty pair between the
    // two ampersands. In the value, %2B becomes a plus, the plus a blank, and a lone percent sign
    // stays. The first of two values wins.
    EXPECT_EQ(formValue("database=x&&data=a%2Bb+c%&data=y", "data"), "a+b c%");
    EXPECT_EQ(formValue("data=", "data"), "");
    // Without an equals sign there is no value at all, which differs from the empty value above.
    EXPECT_EQ(formValue("data&x=1", "data"), std::nullopt);
}

}  // namespace
}  // namespace glimmora
