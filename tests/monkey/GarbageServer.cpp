#include "GarbageServer.h"

#include "engine/Package.h"
#include "net/CloudDataConstant.h"
#include "util/Base64.h"
#include "util/StringUtil.h"

namespace glimmora::monkey {
namespace {

using CloudDataConstant::DIV_ARRAY, CloudDataConstant::DIV_DATA, CloudDataConstant::DIV_SUB;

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
    return eachPiece(rows, DIV_ARRAY, [&](std::vector<std::string>& each) {
        for (std::string& row : each) {
            row = eachPiece(row, fieldSeparator, [&](std::vector<std::string>& fields) {
                if (fields.size() > field) fields[field] = longText("", dice);
            });
        }
    });
}

std::string withLongExplains(const std::string& list, Dice& dice) {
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
constexpr std::pair<std::string_view, LongTexts> LONG_TEXTS[] = {
    {"ad_list", withLongExplains},
    {"/Single/", withLongRankedNames},
    {"/Multi/Rank/",
     [](const std::string& reply, Dice& dice) {
         // The seconds left, then the rows.
         const std::size_t rows = reply.find(DIV_DATA);
         if (rows == std::string::npos) return reply;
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
    return body;
}

}  // namespace

GarbageServer::GarbageServer(const std::string& database, server::WallClock clock, std::uint64_t seed)
    : _honest({.database = database, .adverts = advertsEverywhere(), .clock = std::move(clock)}),
      _seed(seed),
      _listener("127.0.0.1:0", std::bind_front(&GarbageServer::answer, this)) {}

server::Response GarbageServer::answer(std::string_view path, std::string_view body, std::string_view /*client*/) {
    Dice& dice = _dice.try_emplace(std::string(path), _seed + std::hash<std::string_view>()(path)).first->second;
    server::Response response = _honest.answer(path, body);
    switch (dice.below(10)) {
        case 0: return response;
        case 1: return {server::Response::BROKEN};
        case 2: return {.body = junkText(dice)};
        case 3: return {.body = mangled(response.body, dice)};
        case 4: return {.body = withLongTexts(path, response.body, dice)};
        default: return {.body = spoiledWithin(response.body, dice)};
    }
}

}  // namespace glimmora::monkey
