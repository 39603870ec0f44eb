/*
 * Keeps one name in a save of its own, as a record with a single field, and clears it when an
 * answer shows that the server has heard from her.
 */
#include "net/AskedName.h"

#include "net/CloudClient.h"
#include "net/CloudInfo.h"
#include "util/LocalDataManager.h"
#include "util/Record.h"

namespace glimmora::AskedName {
namespace {

constexpr std::string_view NAME_KEY = "username";

}  // namespace

void keep(const std::string& name) {
    LocalDataManager::getInstance().write(FILE_NAME, RecordWriter().add(NAME_KEY, name).text());
}

std::optional<std::string> read() {
    const auto text =
        LocalDataManager::getInstance().read(FILE_NAME, {[](std::string_view key) { return key == NAME_KEY; }});
    if (!text) return std::nullopt;
    for (const auto& [key, value] : readRecord(*text)) {
        if (key == NAME_KEY) return value;
    }
    return std::nullopt;
}

void forget() {
    LocalDataManager::getInstance().deleteFile(FILE_NAME);
}

void claim() {
    const auto asked = read();
    const CloudInfo& online = CloudInfo::getInstance();
    // Her requests are sent under the code, so without one there is nothing to claim with.
    if (!asked || online.userName != *asked || online.userCode.empty()) return;
    CloudClient& client = CloudClient::getInstance();
    // Any request of hers that the server carries out tells it so; this one changes nothing.
    client.loadGameInfo(client.lasting(), [name = *asked](const Result<ResultGameData>& heard) {
        // The save is read again because another name may have been kept while the request ran;
        // that one must stay.
        if (heard && read() == name) forget();
    });
}

}  // namespace glimmora::AskedName
