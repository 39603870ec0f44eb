/*
 * Answers game requests with replies that are honest, broken, junk, mangled, overlong or huge.
 * Each request goes first to an honest server, and that reply is then kept, spoiled or replaced by
 * the rolls of a dice kept for its path. Changes to a reply are made beneath its cipher or Base64,
 * so that the result still decodes and the damage reaches the parsers. A second server on loopback
 * hands out outsized pictures, and the huge advert list points at it.
 */
#include "GarbageServer.h"

#include <microhttpd.h>
#include <netinet/in.h>

#include <algorithm>

#include "engine/Http.h"
#include "engine/Package.h"
#include "engine/Surface.h"
#include "model/LinkConstant.h"
#include "net/CloudDataConstant.h"
#include "support/Pictures.h"
#include "util/Base64.h"
#include "util/StringUtil.h"

namespace glimmora::monkey {
namespace {

using CloudDataConstant::DIV_ARRAY, CloudDataConstant::DIV_DATA, CloudDataConstant::DIV_SUB;

// Moves the last advert to the start position, so that the list has one there. The loaded list
// must not be empty, since `back()` needs an element.
std::vector<server::Advert> advertsEverywhere() {
    auto adverts = server::loadAdverts(Package::installedRoot() + '/' + server::DEFAULT_ADVERTS);
    adverts.back().position = ADConstant::POS_START;
    return adverts;
}

std::string spoiled(const std::string& text, Dice& dice) {
    return dice.oneIn(2) ? withJunkNumbers(text, 3, dice) : mangled(text, dice);
}

/// The reply with `change` made beneath its cipher or Base64, if it has one.
std::string changedWithin(const std::string& body, const std::function<std::string(const std::string&)>& change) {
    // Decoding alone does not tell whether a body was encoded, so each form must encode back to
    // the very same bytes before it counts. The cipher is tried before Base64. A plain reply can
    // pass for Base64 by chance: "1234" decodes to three bytes and encodes to "1234" again, so the
    // change is then made to those three bytes.
    constexpr auto KEY = RijndaelData::DEFAULT_SERVER_KEY;
    if (const auto text = RijndaelData::decode(KEY, body); RijndaelData::encode(KEY, text) == body) {
        return RijndaelData::encode(KEY, change(text));
    }
    if (const auto text = Base64::decode(body); Base64::encode(text) == body) return Base64::encode(change(text));
    return change(body);
}

std::string spoiledWithin(const std::string& body, Dice& dice) {
    return changedWithin(body, [&dice](const std::string& text) { return spoiled(text, dice); });
}

// Long texts: far more than any field has room for, where a screen shows a server's words.

/// Thousands of characters: words, one word without a space, many lines, mixed scripts and directions.
/// `lineBreak` is how the reply can hold one; "" where it cannot.
std::string longText(std::string_view lineBreak, Dice& dice) {
    // Counted in bytes, not characters. The loop stops at the first whole piece that reaches it,
    // so no character is cut in half: in UTF-8 the wide letter of 3 bytes is repeated 1334 times,
    // which makes 4002, and the mixed piece of 40 bytes 100 times.
    constexpr std::size_t LENGTH = 4000;
    const std::string line = "line" + std::string(lineBreak);
    const std::string pieces[] = {"word ", "W", line, "가나다かなカナ漢字Ωжب👗\u202e", "\uff37"};
    const std::string& piece = dice.pick(pieces);
    std::string text;
    while (text.size() < LENGTH) text += piece;
    return text;
}

/// Splits at `separator`, changes the pieces, and joins them again.
std::string eachPiece(std::string_view text, char separator,
                      const std::function<void(std::vector<std::string>&)>& change) {
    std::vector<std::string> pieces = StringUtil::split(text, separator);
    change(pieces);
    return StringUtil::join(pieces, separator);
}

/// The `field`th field of each row, if it has one.
std::string withLongField(std::string_view rows, char fieldSeparator, std::size_t field, Dice& dice) {
    // `field` counts from 0, so field 1 needs a row of at least two fields; shorter rows stay as
    // they are. Each row rolls for its own long text.
    return eachPiece(rows, DIV_ARRAY, [&](std::vector<std::string>& each) {
        for (std::string& row : each) {
            row = eachPiece(row, fieldSeparator, [&](std::vector<std::string>& fields) {
                if (fields.size() > field) fields[field] = longText("", dice);
            });
        }
    });
}

std::string withLongExplains(const std::string& list, Dice& dice) {
    // The equals sign belongs to the key, so that a longer key with the same beginning does not
    // match.
    const std::string key = std::string(ADConstant::ITEM_EXPLAIN) + ADConstant::DIV_EQUAL;
    return eachPiece(list, ADConstant::DIV_ROW, [&](std::vector<std::string>& rows) {
        for (std::string& row : rows) {
            row = eachPiece(row, ADConstant::DIV_PAIR, [&](std::vector<std::string>& pairs) {
                for (std::string& pair : pairs) {
                    if (pair.starts_with(key)) pair = key + longText(ADConstant::NEWLINE, dice);
                }
            });
        }
    });
}

std::string withLongRankedNames(const std::string& ranking, Dice& dice) {
    constexpr std::string_view OPEN = "<name>", CLOSE = "</name>";
    std::string xml = ranking;
    // `at` stays on the opening tag, which the replacement does not move, so the search can go on
    // from the next character. Base64 has no "<", so the new name cannot be taken for a tag. A
    // name without a closing tag ends the loop, and the rest is left alone.
    for (std::size_t at = xml.find(OPEN); at != std::string::npos; at = xml.find(OPEN, at + 1)) {
        const std::size_t start = at + OPEN.size();
        const std::size_t end = xml.find(CLOSE, start);
        if (end == std::string::npos) break;
        xml.replace(start, end - start, Base64::encode(longText("\n", dice)));
    }
    return xml;
}

/// The replies that carry words for a screen, by a part of their path, and where the words lie.
using LongTexts = std::string (*)(const std::string& reply, Dice& dice);
// The first entry found anywhere in the path wins, so the order matters if a path holds two of
// these parts.
constexpr std::pair<std::string_view, LongTexts> LONG_TEXTS[] = {
    {"ad_list", withLongExplains},
    {"/Single/", withLongRankedNames},
    {"/Multi/Rank/",
     [](const std::string& reply, Dice& dice) {
         // The seconds left, then the rows.
         const std::size_t rows = reply.find(DIV_DATA);
         if (rows == std::string::npos) return reply;
         // The separator stays with the head: if it stands at index 2, the first three characters
         // are kept and the rows begin at index 3.
         return reply.substr(0, rows + 1) + withLongField(std::string_view(reply).substr(rows + 1), DIV_SUB, 0, dice);
     }},
    {"/Friends/", [](const std::string& reply, Dice& dice) { return withLongField(reply, DIV_DATA, 1, dice); }},
};

std::string withLongTexts(std::string_view path, const std::string& body, Dice& dice) {
    for (const auto& place : LONG_TEXTS) {
        if (path.find(place.first) != std::string_view::npos) {
            return changedWithin(body, [&](const std::string& reply) { return place.second(reply, dice); });
        }
    }
    // A path without an entry keeps its honest reply.
    return body;
}

/// Many more rows than any page shows.
constexpr int HUGE_LIST = 20'000;

std::string hugeRanking() {
    // The head claims rank 3, and row 2, the third from 0, is the one marked as the player's.
    // Scores fall from 20000 in the first row to 1 in the last.
    std::string xml = "<list><rank>3</rank><score>1200</score><inning>2</inning><cleartime>600</cleartime>";
    for (int row = 0; row < HUGE_LIST; ++row) {
        xml += "<item><name>" + Base64::encode("Rival " + std::to_string(row)) + "</name><score>" +
               std::to_string(HUGE_LIST - row) + "</score><userYN>" + (row == 2 ? "Y" : "N") + "</userYN></item>";
    }
    return xml + "</list>";
}

/// Rows of friends or of invitations, each with a code of its own.
std::string hugeRows(std::string_view first, char separator) {
    std::string text(first);
    for (int row = 0; row < HUGE_LIST; ++row) {
        const auto code = std::to_string(row);
        // `separator` only chooses between two row shapes, whose tabs and returns are spelled out
        // here. The first has seven fields with the name in front, the second three with the name
        // after the code.
        text += separator == CloudDataConstant::DIV_SUB ? "Rival " + code + "\t" + code + "\t12\t900\t4\t1\t101"
                                                        : code + "\rRival " + code + "\r101";
        text += CloudDataConstant::DIV_ARRAY;
    }
    return text;
}

MHD_Result servePicture(void* /*unused*/, MHD_Connection* connection, const char* path, const char* /*method*/,
                        const char* /*version*/, const char* /*piece*/, std::size_t* /*pieceSize*/, void** /*state*/) {
    const auto& pictures = PictureServer::pictures();
    const auto found = std::ranges::find_if(
        pictures, [path](const auto& picture) { return std::string_view(path) == "/" + std::string(picture.name); });
    const std::string_view bytes = found == pictures.end() ? "" : std::string_view(found->bytes);
    // Persistent means that the library keeps the pointer and makes no copy. That holds because
    // the pictures are static and outlive every response.
    MHD_Response* response =
        MHD_create_response_from_buffer(bytes.size(), const_cast<char*>(bytes.data()), MHD_RESPMEM_PERSISTENT);
    const MHD_Result result =
        MHD_queue_response(connection, found == pictures.end() ? MHD_HTTP_NOT_FOUND : MHD_HTTP_OK, response);
    // Gives up only this function's hold on the response; a queued one is kept by the library
    // until it is sent.
    MHD_destroy_response(response);
    return result;
}

}  // namespace

const std::vector<PictureServer::Picture>& PictureServer::pictures() {
    // Built once, on the first call, and shared from then on by the daemon's thread and the
    // callers of `url`.
    static const std::vector<Picture> PICTURES = [] {
        const std::string small = quartersPng(16, 16);
        // The smallest width that passes the pixel limit at a height of 2048. A limit of exactly
        // 2048 * 2048 would give 2049.
        const int over = static_cast<int>(Surface::MOST_DECODED_PIXELS / 2048) + 1;
        // The JPEG's start needs its length of 12 given, because a zero byte within it would
        // otherwise end the string. The endless picture is 33 bytes longer than the largest reply
        // that `Http` names.
        return std::vector<Picture>{
            {"large.png", quartersPng(2048, 2048, false)},
            {"wide.png", quartersPng(Surface::LONGEST_DECODED, 16)},
            {"over.png", quartersPng(over, 2048)},
            {"claims.png", claimingSize(small, 50'000, 50'000)},
            {"claims.jpg",
             std::string("\xff\xd8\xff\xc0\x00\x11\x08\xff\xff\xff\xff\x03", 12) + std::string(500, '\0')},
            {"endless.png", small.substr(0, 33) + std::string(Http::LARGEST_REPLY, '\x7f')},
        };
    }();
    return PICTURES;
}

PictureServer::PictureServer() {
    // The port is left at 0, so the system picks a free one, and `url` has to ask the daemon which
    // it was.
    const sockaddr_in loopback{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
    _daemon = MHD_start_daemon(MHD_USE_INTERNAL_POLLING_THREAD, 0, nullptr, nullptr, servePicture, nullptr,
                               MHD_OPTION_SOCK_ADDR, &loopback, MHD_OPTION_END);
    // A throw here skips the destructor, so `MHD_stop_daemon` never gets a null daemon.
    if (!_daemon) throw std::runtime_error("the picture server cannot listen");
}

PictureServer::~PictureServer() {
    MHD_stop_daemon(_daemon);
}

std::string PictureServer::url(const Picture& picture) const {
    return "http://127.0.0.1:" + std::to_string(MHD_get_daemon_info(_daemon, MHD_DAEMON_INFO_BIND_PORT)->port) + "/" +
           picture.name;
}

// The listener may call `answer` as soon as it listens, so it has to be declared after the members
// that `answer` uses: members are initialised in the order of their declaration.
GarbageServer::GarbageServer(const std::string& database, server::WallClock clock, std::uint64_t seed)
    : _honest({.database = database, .adverts = advertsEverywhere(), .clock = std::move(clock)}),
      _seed(seed),
      _listener("127.0.0.1:0", std::bind_front(&GarbageServer::answer, this)) {}

server::Response GarbageServer::answer(std::string_view path, std::string_view body, std::string_view /*client*/) {
    // One dice for each path, made at its first request, so requests to other paths do not shift
    // its rolls. The same seed repeats them as long as the standard library hashes strings alike.
    Dice& dice = _dice.try_emplace(std::string(path), _seed + std::hash<std::string_view>()(path)).first->second;
    // Asked before any roll, so the honest server has handled the request even when the game then
    // gets a failure or junk for it.
    server::Response response = _honest.answer(path, body);
    if (auto huge = outsized(path, response, dice)) return std::move(*huge);
    // Half of the rolls, 5 to 9, fall to the default. Case 3 mangles the encoded bytes themselves,
    // while the default spoils the text beneath them.
    switch (dice.below(10)) {
        case 0: return response;
        case 1: return {server::Response::BROKEN};
        case 2: return {.body = junkText(dice)};
        case 3: return {.body = mangled(response.body, dice)};
        case 4: return {.body = withLongTexts(path, response.body, dice)};
        default: return {.body = spoiledWithin(response.body, dice)};
    }
}

std::optional<server::Response> GarbageServer::outsized(std::string_view path, const server::Response& honest,
                                                        Dice& dice) const {
    using namespace CloudDataConstant;
    // Rolled before the path is looked at, so it uses up a roll for every request. On a path with
    // a huge form, the honest reply of case 0 is thus left with 3/4 * 1/10, or 7.5 in 100.
    if (!dice.oneIn(4)) return std::nullopt;
    const std::string_view endpoint = path.starts_with(PASS) ? path.substr(std::string_view(PASS).size()) : "";
    if (endpoint == RANK_FOLLOW || endpoint == RANK_ORDER || endpoint == RANK_ORDER_LAST) {
        return {{.body = hugeRanking()}};
    }
    // The head stands for the seconds left, which come before the rows in this reply.
    if (endpoint == RANK_GAME) return {{.body = Base64::encode(hugeRows("60\r", DIV_SUB))}};
    if (endpoint == INVITE_LIST) return {{.body = Base64::encode(hugeRows("", DIV_DATA))}};
    if (path != LinkConstant::SERVER_AD) return std::nullopt;

    // The adverts that the list holds, each with an outsized picture, repeated far beyond any page.
    auto adverts = ADFormat::readList(Base64::decode(honest.body), HUGE_LIST);
    // Without adverts there is nothing to repeat, and the remainder below would divide by zero;
    // the request goes on to the ordinary rolls.
    if (adverts.empty()) return std::nullopt;
    std::vector<ADItem> many;
    const auto& pictures = PictureServer::pictures();
    for (int row = 0; row < HUGE_LIST; ++row) {
        // Goes round the adverts: of three, row 4 copies the one at index 1.
        ADItem& advert = many.emplace_back(adverts[row % adverts.size()]);
        // By place, not `pick`: that would copy a picture of up to 8 MB for every row.
        advert.image = _pictures.url(pictures[dice.below(pictures.size())]);
    }
    return {{.body = Base64::encode(ADFormat::writeList(many))}};
}

}  // namespace glimmora::monkey
