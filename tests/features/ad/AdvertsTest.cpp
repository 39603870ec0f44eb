/*
 * Plays the game through its adverts: the full-screen one at the start, the banner at the bottom
 * and the list of offers on the "biz" page. Entries come from a real server process that reads an
 * XML file, or from a handler mounted in place of the built-in server, which can give any entry
 * and any answer to a claim. The tests then press what a player would press, and compare what is
 * shown, what she owns and which links were opened. Settings are made before a start or restart
 * where the launch itself must see them.
 */
#include <microhttpd.h>
#include <netinet/in.h>

#include "engine/Bitmap.h"
#include "engine/Http.h"
#include "engine/Package.h"
#include "engine/RasterCache.h"
#include "harness/GameTest.h"
#include "net/ADItem.h"
#include "server/BuiltInServer.h"
#include "support/Pictures.h"
#include "support/ServerProcess.h"
#include "support/Socket.h"
#include "util/Base64.h"

namespace glimmora::ad {
namespace {

using Links = std::vector<std::string>;

/// A web server on loopback that answers every request with the same file.
class PictureHost {
public:
    explicit PictureHost(std::string bytes) : _bytes(std::move(bytes)) {
        const sockaddr_in loopback{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
        // Port 0 lets the system pick a free one, which url() asks the daemon for later. The
        // daemon is given the address of the bytes, so they must stay where they are while it
        // runs.
        _daemon = MHD_start_daemon(MHD_USE_INTERNAL_POLLING_THREAD, 0, nullptr, nullptr, answer, &_bytes,
                                   MHD_OPTION_SOCK_ADDR, &loopback, MHD_OPTION_END);
    }
    // A copy would stop the same daemon a second time.
    PictureHost(const PictureHost&) = delete;
    // Runs before the members are destroyed, so the daemon's thread is finished before the bytes
    // it reads are gone.
    ~PictureHost() { MHD_stop_daemon(_daemon); }

    std::string url() const {
        return "http://127.0.0.1:" + std::to_string(MHD_get_daemon_info(_daemon, MHD_DAEMON_INFO_BIND_PORT)->port) +
               "/a.png";
    }

private:
    static MHD_Result answer(void* file, MHD_Connection* connection, const char*, const char*, const char*, const char*,
                             std::size_t*, void**) {
        auto& bytes = *static_cast<std::string*>(file);
        // Persistent means that the bytes are not copied for a response. They belong to the host
        // and outlive the daemon.
        MHD_Response* response = MHD_create_response_from_buffer(bytes.size(), bytes.data(), MHD_RESPMEM_PERSISTENT);
        const MHD_Result result = MHD_queue_response(connection, MHD_HTTP_OK, response);
        // Gives up this function's hold on the response. The connection keeps its own until the
        // reply has been sent.
        MHD_destroy_response(response);
        return result;
    }

    std::string _bytes;
    MHD_Daemon* _daemon;
};

/// Answers every list request of the built-in server with these entries, and every claim with `word`.
void serve(const std::vector<ADItem>& items, const std::string& word = "SUCCESS") {
    // Works on the running game, so a test can change the answers halfway through by calling this
    // again. The handler holds copies, as the arguments may be temporaries.
    Http::getInstance().mount(
        server::BuiltInServer::ORIGIN, [items, word](const std::string& path, const std::string&) {
            // A path that does not contain "ad_list" is taken for a claim. Both kinds of answer
            // travel in Base64.
            return Base64::encode(path.find("ad_list") == std::string::npos ? word : ADFormat::writeList(items));
        });
}

std::string serverOptions(const TempFolder& folder) {
    // Port 0 again, so the address must be asked of the server process once it runs.
    return "--listen 127.0.0.1:0 --db " + folder.path("real.db") + " --adverts " + folder.path("adverts.xml");
}

class AdvertsTest : public GameTest {
protected:
    /// A player whose level earns her the start advert, launched again.
    void relaunchAtLevelThree() {
        start();
        while (player().level() < 3) player().addCharm(10);
        // The start advert belongs to the launch, so a level earned during play shows its effect
        // after a restart.
        restart();
    }

    void claimRow(int row) {
        // Pressing a row opens a popup that asks first, and its OK makes the claim.
        press("row" + std::to_string(row));
        press("popup.buttonOK");
    }
};

TEST_F(AdvertsTest, EachPlaceShowsClaimsAndPaysOnceAgainstARealServer) {
    const PictureHost pictures(readFile(Package::installedRoot() + "/splash.png").value());
    const auto entry = [&](const std::string& code, const std::string& rest) {
        return "<advert code='" + code + "' image='" + pictures.url() + "' link='https://example.org/" + code + "' " +
               rest + "/>";
    };
    // The entry with position 1 appears as the full-screen advert. The two with 99 go to the
    // banner and the offers, where the first of them is the one the banner shows.
    _folder.write("adverts.xml", "<adverts>" + entry("start", "position='1' reward='bill' count='7'") +
                                     entry("band", "position='99' reward='gold' count='500'") +
                                     entry("offer", "position='99' reward='gold' count='30'") + "</adverts>");
    ServerProcess server(serverOptions(_folder));
    _settings.advertServer = server.url();
    // The game's own banner appears only when the platform's fails.
    _settings.adServices.bannerFails = true;
    relaunchAtLevelThree();

    waitFor("adFull");
    waitUntil([] { return isShown("adFull.pictureArea.picture"); });
    EXPECT_FALSE(isShown("adBottom"));
    EXPECT_TRUE(isShown("buttonContinue") && !canTap("buttonContinue")) << "the title lies under the advert";
    // The button is tapped twice, yet the 7 bills are added to the 200 of a new player only once.
    tap("adFull.buttonOK");
    press("adFull.buttonOK");
    EXPECT_EQ(player().bill(), 207);
    EXPECT_FALSE(isShown("adFull"));
    EXPECT_FALSE(isShown("popup")) << "closing with its link is the answer to Get";

    waitUntil([] { return isShown("adBottom.pictureArea.picture"); });
    press("adBottom", 1s);
    open("biz");
    EXPECT_FALSE(isShown("row1")) << "the band that she has claimed is offered no more";
    claimRow(0);
    // The 30,000 of a new player, 500 from the banner and 30 from the offer.
    EXPECT_EQ(player().gold(), 30'530);
    waitUntil([] { return isShown("nodata"); });
    EXPECT_FALSE(isShown("row0"));
    // One link for each claim, in the order of the claims, so the double tap did not open its link
    // twice.
    EXPECT_EQ(driver().openedLinks(),
              (Links{"https://example.org/start", "https://example.org/band", "https://example.org/offer"}));

    restart();
    waitUntil([this] { return page() == "intro"; });
    wait(1s);
    EXPECT_FALSE(isShown("adFull")) << "the start advert that she has claimed today is not shown again";
    EXPECT_EQ(player().bill(), 207);
}

TEST_F(AdvertsTest, AClaimThatTheServerHoldsAlreadyPaysNothingAndSaysSo) {
    start();
    // The server answers that this claim was made before, so neither the gold nor the usual
    // message may follow.
    serve({{.code = "a", .explain = "a", .itemName = "gold", .itemCount = 30}}, "EXIST");
    open("biz");
    claimRow(0);
    EXPECT_EQ(textOf("popup.textField"), texts().BIZ_OVERUSED());
    EXPECT_EQ(player().gold(), 30'000);
}

TEST_F(AdvertsTest, AStartAdvertsClaimThatOutlivesTheGameIsPaidAndToldOfAtTheNextStart) {
    _folder.write("adverts.xml",
                  "<adverts><advert code='start' position='1' reward='bill' count='7'>"
                  "<text lang='ENG'>Seven bills</text></advert></adverts>");
    ServerProcess server(serverOptions(_folder));
    _settings.advertServer = server.url();
    relaunchAtLevelThree();
    waitFor("adFull");
    tap("adFull.buttonOK");
    // Ends the game right after the tap, with the claim still on its way. The next launch must
    // finish it, pay the 7 bills and show the message that had no screen left.
    kill();

    launch();
    waitUntil([] { return isShown("popup"); });
    EXPECT_EQ(textOf("popup.textField"), texts().addedBill(7)) << "no screen was left to tell her";
    EXPECT_EQ(player().bill(), 207);
}

TEST_F(AdvertsTest, ASilentServerDelaysTheTitleByNoMoreThanTheTimeLimit) {
    // Connections are accepted by the system but get no answer, so it is the game's own limit that
    // must end the wait.
    const Socket silent = Socket::listen();
    // The level is earned before the silent server is set, so that this first part does not wait
    // for it too.
    relaunchAtLevelThree();
    _settings.advertServer = silent.url();
    restart();
    // No page is shown at 14 seconds, and the title is there at 15.1, on either side of a limit of
    // 15 seconds.
    wait(14s);
    EXPECT_EQ(page(), "");
    wait(1100ms);
    EXPECT_EQ(page(), "intro");

    open("mission", {}, 0ms);
    // The same during play: after the limit the wait ends in a popup, and closing it leaves her on
    // the page she was on.
    tap("topUI.buttonBill");
    wait(15500ms);
    press("popup.buttonClose", 0ms);
    EXPECT_EQ(page(), "mission");
}

TEST_F(AdvertsTest, HostileEntriesDoNoHarm) {
    start();
    const std::string localPicture = Package::getInstance().path("splash.png");
    // The first entry names a local file as a web-like address and a negative count, the second a
    // bare path, a script as its link and the largest count there is. The markup in the
    // explanation must show as plain text.
    serve({{.code = "a",
            .image = "file://" + localPicture,
            .explain = "<b>plain</b>",
            .link = "file:///etc/passwd",
            .itemCount = -5000},
           {.code = "b",
            .image = localPicture,
            .link = "javascript:alert(1)",
            .itemName = "gold",
            .itemCount = 2'147'483'647}});
    open("biz");
    EXPECT_EQ(textOf("row0.textField"), "<b>plain</b>");
    // No width means that no picture was loaded from the local path.
    EXPECT_EQ(object("row1.pictureArea.picture").width(), 0);
    claimRow(0);
    EXPECT_EQ(player().gold(), 30'000);
    claimRow(1);
    // The sum of 30,000 and the largest int does not fit an int, so the gold stops at the largest
    // value instead of wrapping round. The claim before it, of -5000, took nothing away.
    EXPECT_EQ(player().gold(), 2'147'483'647);
    EXPECT_EQ(driver().openedLinks(), Links{});
}

TEST_F(AdvertsTest, AnOutsideTextStaysInItsBannerAndRowAndCountsShowAsTheyCame) {
    std::string words;
    // Makes 3000 characters with blanks to break at. The second entry has as many without a single
    // one, which is the harder case for wrapping.
    for (int i = 0; i < 600; ++i) words += "word ";
    const ADItem wordy{.code = "a", .explain = words, .itemName = "gold", .itemCount = 2'147'483'647};
    const ADItem uncounted{.code = "b", .explain = std::string(3000, 'W'), .itemName = "bill"};
    // Written as a subtraction because 2,147,483,648 alone does not fit an int.
    const ADItem negative{.code = "c", .explain = "line<br/>line<br/>line<br/>line", .itemCount = -2'147'483'647 - 1};
    _settings.adServices.bannerFails = true;
    start();
    serve({wordy, uncounted, negative});
    open("biz");
    // The second entry gives no count, and its row shows -1.
    const std::pair<const char*, const char*> amounts[] = {
        {"row0", "2,147,483,647"}, {"row1", "-1"}, {"row2", "-2,147,483,648"}};
    for (const auto& [row, amount] : amounts) {
        const std::string path = std::string(row) + ".priceField";
        EXPECT_EQ(textOf(path), amount);
        EXPECT_FALSE(objectAs<TextField>(path).isClipped()) << amount << " is shown whole";
        // A row is 100 high, and the next begins 10 below it.
        const Rect words = object(std::string(row) + ".textField").stageBounds();
        const double top = object(row).localToGlobal({0, 0}).y;
        EXPECT_TRUE(words.y >= top && words.bottom() <= top + 100) << row << "'s text keeps to its row";
        // Its confirmation names the count as the row does.
        press(row);
        // The blanks on both sides make sure that the whole amount is found, not a part of a
        // longer number.
        EXPECT_NE(textOf("popup.textField").find(" " + std::string(amount) + " "), std::string::npos) << amount;
        press("popup.buttonClose");
    }

    open("mission");
    EXPECT_EQ(textOf("adBottom.priceField"), "x 2,147,483,647");
    EXPECT_FALSE(objectAs<TextField>("adBottom.priceField").isClipped());
    // The Study card, above the banner.
    driver().tap(Point{460, 500});
    wait(500ms);
    EXPECT_EQ(page(), "guide_study_start");
    EXPECT_EQ(player().gold(), 30'000) << "the advert was not claimed";

    // The banner, too, must show a missing count as it came. The "biz" page is opened first so
    // that the new list is fetched.
    serve({uncounted});
    open("biz");
    open("mission");
    EXPECT_EQ(textOf("adBottom.priceField"), "x -1");
}

TEST_F(AdvertsTest, AHugeListOfHugePicturesKeepsToWhatThePageShowsAndIsNotFetchedAgain) {
    start();
    // Unpacked at full size, one such picture would take 2048 × 2048 × 4 bytes, which is 16 MiB.
    const std::string picture = quartersPng(2048, 2048);
    std::map<std::string, int> fetches;
    Http::getInstance().mount("http://pictures.test", [&](const std::string& path, const std::string&) {
        ++fetches[path];
        return picture;
    });
    std::vector<ADItem> items(20'000);
    for (std::size_t i = 0; i < items.size(); ++i) {
        // The 20,000 entries share three addresses, so most rows ask for a picture that another
        // row has asked for already.
        items[i] = {.code = std::to_string(i), .image = "http://pictures.test/" + std::to_string(i % 3) + ".png"};
    }
    serve(items);
    open("biz");
    wait(1s);
    // Of the 20,000 entries the page makes 50 rows, numbered 0 to 49.
    EXPECT_TRUE(isShown("row49"));
    EXPECT_FALSE(isShown("row50"));
    const auto& first = objectAs<Bitmap>("row0.pictureArea.picture");
    EXPECT_EQ(first.localBounds(), (Rect{0, 0, 640, 100}));
    // The picture is held at the size it is shown in, 640 × 100 at 4 bytes a pixel, or 256,000
    // bytes, not at the size it came in.
    EXPECT_EQ(first.graphic()->byteSize(), std::size_t{640} * 100 * 4);
    EXPECT_EQ(objectAs<Bitmap>("row49.pictureArea.picture").localBounds(), (Rect{0, 0, 640, 100}));
    const auto shown = first.graphic();
    // The rows that share a picture fetch it once; the banners ask for the first row's on their own.
    EXPECT_EQ(fetches["/1.png"], 1);
    EXPECT_EQ(fetches["/2.png"], 1);

    // A claim makes the page build its list again. The same graphic and the same counts show that
    // the pictures came from what was kept, without a fetch or a second unpacking.
    const auto before = fetches;
    claimRow(0);
    wait(1s);
    EXPECT_EQ(objectAs<Bitmap>("row0.pictureArea.picture").graphic(), shown) << "unpacked again";
    EXPECT_EQ(fetches, before);
    EXPECT_LE(RasterCache::getInstance().byteSize(), RasterCache::STAGE_BUDGET);
}

TEST_F(AdvertsTest, TheGamesOwnAdvertsAreDrawnByTheirCodesAndNoOtherArtIsReached) {
    relaunchAtLevelThree();
    waitFor("adFull");
    EXPECT_TRUE(isShown("adFull.pictureArea.scene"));
    EXPECT_NE(textOf("adFull.pictureArea.scene.caption"), "");
    EXPECT_EQ(textOf("adFull.textField"), "") << "the poster holds the words";
    press("adFull.buttonCancel");

    // The first entry gives the code alone and gets the game's own drawing. The others must not:
    // one brings a picture of its own, one tries to reach other art through a path, and one
    // differs in its capitals.
    serve({{.code = "maison-rose", .explain = "tea"},
           {.code = "maison-rose", .image = "http://a.invalid/a.png", .explain = "a picture"},
           {.code = "../stamps#maison-rose", .explain = "b"},
           {.code = "Maison-Rose", .explain = "c"}});
    open("biz");
    EXPECT_TRUE(isShown("row0.stamp.scene"));
    EXPECT_EQ(textOf("row0.textField"), "tea");
    for (const char* row : {"row1", "row2", "row3"}) EXPECT_FALSE(isShown(std::string(row) + ".stamp.scene")) << row;
}

TEST_F(AdvertsTest, AShorterListComesBackIntoViewAndAnEmptyOneSaysSo) {
    start();
    open("biz");
    // Moves the list up by 400, so the first row leaves the view and a later one can be claimed.
    drag({400, 500}, {400, 100});
    wait(1s);
    EXPECT_FALSE(isShown("popup")) << "a drag is no tap";
    EXPECT_FALSE(canTap("row0"));

    // The new list arrives with the claim that follows. It is far shorter than the distance
    // scrolled, so the page must scroll back or its one row would lie out of view.
    serve({{.code = "only"}});
    claimRow(4);
    EXPECT_TRUE(canTap("row0"));
    EXPECT_FALSE(isShown("scrollbar"));
    serve({});
    claimRow(0);
    EXPECT_EQ(textOf("nodata.textField"), texts().NOAD());
}

TEST_F(AdvertsTest, TheOwnBannerShowsOnlyWhenThePlatformsFailsAndFallsBackOnALocalOne) {
    start();
    open("mission");
    // The platform's banner works here, so the game's own cannot be tapped.
    EXPECT_FALSE(canTap("adBottom"));

    _settings.adServices.bannerFails = true;
    _settings.root.market = ADConstant::MARKET_TSTORE;
    // The same id for each game, so the link expected below holds whichever of them the local
    // banner shows.
    for (auto& game : _settings.storeLinks) game.android = "org.example";
    restart();
    // With no entries from the server, the banner falls back on one that leads to another of the
    // games in the store.
    serve({});
    open("biz");
    open("mission");
    press("adLocal");
    EXPECT_EQ(driver().openedLinks(), Links{"market://details?id=org.example"});
    open("tutorial");
    // This page has no banner, so the fallback must not appear there either.
    EXPECT_FALSE(isShown("adLocal"));
}

// Walks through the screens of the adverts, with a named stop at each: the offers, their
// confirmation, the banner, the empty list and the start adverts.
GLIMMORA_TOUR(Adverts) {
    _settings.adServices.bannerFails = true;
    start();
    open("biz");
    stop("offers");
    press("row0");
    stop("offers-confirm");
    press("popup.buttonClose");
    open("mission");
    stop("banner");

    serve({});
    open("biz");
    stop("offers-none");

    // The built-in server's two start adverts take turns.
    player().addCharm(5000);
    restart();
    waitFor("adFull");
    stop("start-advert");
    press("adFull.buttonOK", 1s);
    stop("start-advert-got");
    restart();
    waitFor("adFull");
    stop("start-advert-next");

    _folder.write("adverts.xml",
                  "<adverts><advert code='a' position='1' reward='gold' count='25000'><text lang='ENG'>"
                  "The spring collection is here!<br/>Come and see.</text></advert></adverts>");
    // The server reads the file named in its options, so the file is written before the process
    // starts. Its address is set before the restart, which fetches the start advert.
    ServerProcess server(serverOptions(_folder));
    _settings.advertServer = server.url();
    restart();
    waitFor("adFull");
    stop("start-advert-outside");
}

}  // namespace
}  // namespace glimmora::ad
