#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "net/ADConstant.h"

namespace glimmora {

/// One advert: a picture or a short text, a link, and the reward for claiming it.
/// The fields are as the server sent them; the functions give what is safe to act on.
struct ADItem {
    std::string code;
    std::string gameIcon;
    /// The picture's address; "" makes a text entry.
    std::string image;
    std::string explain;
    std::string link;
    std::string itemCode;
    /// BizConstant::GOLD or BILL. Any other shows no icon and pays gold.
    std::string itemName;
    /// -1 when not given.
    int itemCount = -1;
    int fillType = -1;

    bool hasImage() const { return !image.empty(); }
    bool paysBill() const { return itemName == BizConstant::BILL; }
    /// What a claim pays: never less than 0.
    int reward() const { return itemCount > 0 ? itemCount : 0; }
    /// `explain` with real line breaks.
    std::string text() const;
    /// The link, if there is one and it is safe to open.
    std::optional<std::string> linkToOpen() const;

    bool operator==(const ADItem&) const = default;
};

/// The advert server's messages before their Base64 step.
namespace ADFormat {

/// Each key and value followed by its separator.
std::string writePairs(const std::vector<std::pair<std::string, std::string>>& pairs);
/// The most pairs that `readPairs` reads: a row has far fewer, and a server must not decide how much is kept.
inline constexpr std::size_t MOST_PAIRS = 64;

/// Values are trimmed, and a later pair replaces an earlier one of the same key. Pairs after the first
/// MOST_PAIRS are not read.
std::map<std::string, std::string> readPairs(std::string_view row);

std::string writeList(const std::vector<ADItem>& items);
/// Rows without a code are dropped. No more than `most` entries are read, and nothing after them.
std::vector<ADItem> readList(std::string_view text, std::size_t most);

}  // namespace ADFormat
}  // namespace glimmora
