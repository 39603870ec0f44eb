/*
 * Turns the operator's XML advert file into a list of checked Advert values. loadAdverts reads the
 * file whole, and the parser and the nested readers below it build the document, each advert and
 * its texts in turn. A broken rule throws a Mistake with a byte offset, which loadAdverts alone
 * catches and turns into a line number. The first mistake ends the reading, so a caller gets the
 * full list or an exception, never part of a list.
 */
#include "server/AdvertFile.h"

#include <fmt/format.h>

#include <algorithm>
#include <pugixml.hpp>
#include <stdexcept>

#include "engine/Package.h"
#include "engine/Url.h"
#include "server/Request.h"

namespace glimmora::server {
namespace {

using namespace ADConstant;
using pugi::xml_node;

/// What is wrong, and how many bytes into the file.
struct Mistake {
    std::ptrdiff_t offset;
    std::string what;
};

void expect(bool condition, xml_node where, const std::string& what) {
    if (!condition) throw Mistake{where.offset_debug(), what};
}

bool isOneOf(std::string_view word, std::initializer_list<std::string_view> words) {
    return std::ranges::find(words, word) != words.end();
}

// Accepts '!' to '~' only. The bytes of a non-ASCII UTF-8 character fail whether char is signed
// (below zero) or unsigned (above '~').
bool isCode(std::string_view code) {
    return !code.empty() && std::ranges::all_of(code, [](char c) { return c > ' ' && c <= '~'; });
}

/// The words of a <text> on one line, since tabs and line ends are the protocol's separators.
std::string readWords(xml_node text) {
    std::string words;
    for (const auto piece : text.children()) {
        const bool isElement = piece.type() == pugi::node_element;
        expect(!isElement || isOneOf(piece.name(), {"br"}), piece, "a text may hold only <br/>");
        words += isElement ? NEWLINE : piece.value();
    }
    std::ranges::replace_if(
        words, [](char c) { return c == DIV_EQUAL || c == DIV_PAIR || c == DIV_ROW; }, ' ');
    return words;
}

std::map<std::string, std::string> readTexts(xml_node advert) {
    std::map<std::string, std::string> texts;
    for (const auto text : advert.children()) {
        const std::string language = text.attribute("lang").value();
        // Stray characters between the elements are a child with an empty name, so they are
        // refused here too.
        expect(isOneOf(text.name(), {"text"}), text, "an advert may hold only <text> elements");
        expect(isOneOf(language, {KOREAN, JAPANESE, ENGLISH}), text, "lang must be KOR, JPN or ENG");
        // emplace leaves an existing entry alone and returns false in `second`, which is how a
        // repeated language shows.
        expect(texts.emplace(language, readWords(text)).second, text, "a second text in " + language);
    }
    return texts;
}

Advert readAdvert(xml_node node) {
    expect(isOneOf(node.name(), {"advert"}), node, "expected <advert>");
    // Without this a misspelt optional attribute, such as "imgae", would pass as a missing one.
    for (const auto attribute : node.attributes()) {
        expect(isOneOf(attribute.name(), {"code", "position", "reward", "count", "image", "link"}), node,
               fmt::format("unknown attribute \"{}\"", attribute.name()));
    }
    // A missing attribute reads as an empty string, the same as an empty one.
    const auto value = [node](const char* name) -> std::string { return node.attribute(name).value(); };
    // Numbers that cannot be read become -1 or 0, which the checks below refuse. The texts are
    // read here as well, so a mistake in them is reported before a bad attribute value.
    Advert advert{.item = {.code = value("code"),
                           .image = value("image"),
                           .link = value("link").empty() ? NONE : value("link"),
                           .itemName = value("reward"),
                           .itemCount = strictNumber(value("count")).value_or(-1),
                           .fillType = 0},
                  .position = strictNumber(value("position")).value_or(0),
                  .texts = readTexts(node)};

    const ADItem& item = advert.item;
    expect(isCode(item.code), node, "code must be ASCII without blanks, and not empty");
    expect(advert.position == POS_START || advert.position == POS_LIST, node, "position must be 1 or 99");
    expect(isOneOf(item.itemName, {BizConstant::GOLD, BizConstant::BILL}), node, "reward must be gold or bill");
    expect(item.itemCount >= 0, node, "count must be a whole number, 0 or more");
    expect(!item.hasImage() || isWebAddress(item.image), node, "image must be an http or https address");
    expect(item.link == NONE || isSafeLink(item.link), node, "link must be an http, https or market address");
    expect(item.hasImage() || !advert.texts.empty(), node, "an advert needs an image or a text");
    return advert;
}

std::vector<Advert> readAdverts(const std::string& source) {
    pugi::xml_document document;
    // With the encoding named, pugixml converts nothing, so its offsets count the bytes of
    // `source`.
    const auto parsed = document.load_buffer(source.data(), source.size(),
                                             pugi::parse_default | pugi::parse_trim_pcdata, pugi::encoding_utf8);
    if (!parsed) throw Mistake{parsed.offset, parsed.description()};
    const auto root = document.document_element();
    expect(isOneOf(root.name(), {"adverts"}), root, "expected <adverts>");

    std::vector<Advert> adverts;
    for (const auto node : root.children()) {
        auto advert = readAdvert(node);
        // Codes must differ across positions too, since claims are recorded by code without the
        // position.
        const auto sameCode = [&advert](const Advert& earlier) { return earlier.item.code == advert.item.code; };
        expect(std::ranges::none_of(adverts, sameCode), node, "an earlier advert has the same code");
        adverts.push_back(std::move(advert));
    }
    return adverts;
}

}  // namespace

std::vector<Advert> loadAdverts(const std::string& file) {
    const auto source = readFile(file);
    if (!source) throw std::runtime_error(file + ": cannot be read");
    try {
        return readAdverts(*source);
    } catch (const Mistake& mistake) {
        const auto line = 1 + std::ranges::count(source->substr(0, mistake.offset), '\n');
        throw std::runtime_error(fmt::format("{}:{}: {}", file, line, mistake.what));
    }
}

}  // namespace glimmora::server
