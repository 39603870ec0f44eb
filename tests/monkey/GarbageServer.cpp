#include "GarbageServer.h"

#include "engine/Package.h"
#include "util/Base64.h"

namespace glimmora::monkey {
namespace {

std::vector<server::Advert> advertsEverywhere() {
    auto adverts = server::loadAdverts(Package::installedRoot() + '/' + server::DEFAULT_ADVERTS);
    adverts.back().position = ADConstant::POS_START;
    return adverts;
}

std::string spoiled(const std::string& text, Dice& dice) {
    return dice.oneIn(2) ? withJunkNumbers(text, 3, dice) : mangled(text, dice);
}

std::string spoiledWithin(const std::string& body, Dice& dice) {
    constexpr auto KEY = RijndaelData::DEFAULT_SERVER_KEY;
    if (const auto text = RijndaelData::decode(KEY, body); RijndaelData::encode(KEY, text) == body) {
        return RijndaelData::encode(KEY, spoiled(text, dice));
    }
    if (const auto text = Base64::decode(body); Base64::encode(text) == body) {
        return Base64::encode(spoiled(text, dice));
    }
    return spoiled(body, dice);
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
        default: return {.body = spoiledWithin(response.body, dice)};
    }
}

}  // namespace glimmora::monkey
