/*
 * Posts through the shared `Http`, logs failures with their path, and passes every outcome on to
 * the caller.
 */
#include "net/SendCloudData.h"

#include "engine/Log.h"
#include "net/CloudDataConstant.h"
#include "util/StringUtil.h"

namespace glimmora {

SendCloudData::SendCloudData(std::string_view server) : _server(StringUtil::trim(server, " \r/")) {}

void SendCloudData::post(const std::string& path, const std::string& text, Http::Reply reply) {
    Http::getInstance().post(_requests, _server + path, {{CloudDataConstant::FORM_FIELD, text}},
                             [path, reply = std::move(reply)](const Result<std::string>& body) {
                                 if (!body) logging::warn(path + ": " + body.failure().text);
                                 reply(body);
                             });
}

}  // namespace glimmora
