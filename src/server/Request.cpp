/*
 * Splits a request into fields at a divider and hands them out through readers that check a
 * field's form before returning it and throw Refusal when the check fails.
 */
#include "server/Request.h"

#include <algorithm>
#include <charconv>

#include "net/CloudBattleConstant.h"
#include "net/CloudDataConstant.h"
#include "net/MemberName.h"
#include "util/StringUtil.h"

namespace glimmora::server {
namespace {

constexpr std::size_t LOOK_SLOTS = 7;
constexpr int EMPTY_SLOT = -1;

}  // namespace

std::optional<int> strictNumber(std::string_view text, int least) {
    int value = 0;
    std::from_chars(text.data(), text.data() + text.size(), value);
    // Writing the number back and comparing it settles the form: "007" reads as 7 and "5x" as 5,
    // and neither is written that way. Empty or overflowing text leaves the value at 0, and "0"
    // does not match it either.
    return value >= least && std::to_string(value) == text ? std::optional(value) : std::nullopt;
}

Request::Request(std::string_view text) {
    if (!text.empty()) _fields = StringUtil::split(text, CloudDataConstant::DIV_DATA);
}

const std::string& Request::name(std::size_t index) const {
    require(MemberName::check(text(index)) == MemberName::Fault::NONE);
    return text(index);
}

int Request::count(std::size_t index) const {
    return require(strictNumber(text(index)));
}

const std::string& Request::look(std::size_t index) const {
    const auto ids = StringUtil::split(text(index), CloudBattleConstant::DIV);
    require(ids.size() == LOOK_SLOTS);
    require(std::ranges::all_of(ids, [](const auto& id) { return strictNumber(id, EMPTY_SLOT).has_value(); }));
    return text(index);
}

}  // namespace glimmora::server
