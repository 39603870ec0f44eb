/*
 * Collects save names from the constants of the classes that own them, plus one per lesson kind,
 * into a sorted set where a name given twice counts once.
 */
#include "shell/SaveNames.h"

#include "features/day/EndingPage.h"
#include "features/lesson/Course.h"
#include "model/AvatarManager.h"
#include "model/UserInfoManager.h"
#include "net/ADClient.h"
#include "net/CloudInfo.h"
#include "ui/Constant.h"

namespace glimmora {

std::set<std::string, std::less<>> gameSaves() {
    std::set<std::string, std::less<>> names{UserInfoManager::FILE_NAME, AvatarManager::FILE_NAME, CloudInfo::FILE_NAME,
                                             day::EndingPage::SHOWN_FILE, ADClient::CLAIM_FILE,
                                             // Never written, but a new player or a new run deletes it.
                                             Constant::PARTY};
    // The kinds are listed by hand, so the name of a further kind stays out of the set until it is
    // added here.
    for (const auto kind : {lesson::Kind::PICTURE, lesson::Kind::PUZZLE, lesson::Kind::SUMMARY, lesson::Kind::STORY}) {
        names.insert(lesson::getName(kind));
    }
    return names;
}

}  // namespace glimmora
