#include <filesystem>
#include <functional>

#include "features/lesson/ProgressList.h"
#include "harness/GameTest.h"
#include "model/RijndaelData.h"
#include "net/CloudInfo.h"
#include "platform/NativeServices.h"
#include "shell/SaveNames.h"

namespace glimmora::monkey {
namespace {

const auto CIPHER = [] { return RijndaelData::saveCipher(std::string(RijndaelData::DEFAULT_LOCAL_KEY)); };
const lesson::LessonList LESSONS{.master = 3, .list = std::vector<lesson::ListItem>(12)};

/// Starts the record's reader on a folder, as the game does, and tells whether it read the save.
using Reader = std::function<bool(const TempFolder&, const std::string& text)>;

struct Record {
    std::string name;
    Reader read;
};

const Record RECORDS[] = {
    {UserInfoManager::FILE_NAME,
     [](const TempFolder& folder, const std::string&) {
         const LocalDataManager saves(folder.path(), CIPHER(), gameSaves());
         UserInfoManager player;
         return player.load();
     }},
    {AvatarManager::FILE_NAME,
     [](const TempFolder& folder, const std::string&) {
         const LocalDataManager saves(folder.path(), CIPHER(), gameSaves());
         AvatarManager avatar;
         return avatar.load();
     }},
    {CloudInfo::FILE_NAME,
     [](const TempFolder& folder, const std::string&) {
         const LocalDataManager saves(folder.path(), CIPHER(), gameSaves());
         CloudInfo online;
         return online.load();
     }},
    {lesson::getName(lesson::Kind::STORY),
     [](const TempFolder& folder, const std::string& text) {
         const LocalDataManager saves(folder.path(), CIPHER(), gameSaves());
         return lesson::ProgressList::load(lesson::Kind::STORY, LESSONS).getFileData() == text;
     }},
};

/// Saves as a long game leaves them, each as it lies on disk and as its plain text.
class CutSaves : public GameTest {
protected:
    void SetUp() override {
        start();
        player().setGold(123'456);
        player().setLanguage(Language::JAPANESE);
        for (int i = 0; i < 3; ++i) player().finish();
        player().tryAgain();
        player().addFollowRecord(4);
        for (const int id : {305, 404, 502, 266}) avatar().addOwnedItem(id);
        avatar().searchList().addData(3, 404);
        CloudInfo& online = CloudInfo::getInstance();
        online.addNPCScore(1, 40);
        online.setGameTime("abc123", 5);
        lesson::ProgressList progress(LESSONS.master, 12);
        for (const int lesson : {0, 0, 1, 4}) progress.add(lesson);
        player().save({progress.change(lesson::Kind::STORY), {CloudInfo::FILE_NAME, online.getFileData()}});
        kill();
    }

    /// Each cut leaves the reader with nothing, and the cut file kept aside.
    static void expectEveryCutSetAside(const Record& record, const std::string& content, const std::string& text) {
        for (std::size_t cut = 0; cut < content.size(); ++cut) {
            const TempFolder folder;
            folder.write(record.name, content.substr(0, cut));
            EXPECT_FALSE(record.read(folder, text)) << record.name << " cut to " << cut << " of " << content.size();
            EXPECT_EQ(folder.read(record.name + ".damaged"), content.substr(0, cut)) << record.name << " " << cut;
            EXPECT_FALSE(folder.read(record.name)) << record.name << " " << cut;
        }
        const TempFolder folder;
        folder.write(record.name, content);
        EXPECT_TRUE(record.read(folder, text)) << record.name << " whole";
        EXPECT_EQ(folder.files(), std::vector<std::string>{record.name});
    }
};

TEST_F(CutSaves, EveryCutOfASaveIsSetAside) {
    for (const Record& record : RECORDS) {
        const std::string content = _folder.read(record.name).value();
        const auto text = RijndaelData::decodeSave(RijndaelData::DEFAULT_LOCAL_KEY, content);
        ASSERT_TRUE(text) << record.name;
        expectEveryCutSetAside(record, content, text->text);
    }
}

/// A save of that form cut at the edge of a block shows no sign of the cut, and may as well be the whole save of an
/// older writer: it is read as it stands once its file is copied, unless it holds no known key. Any other cut is set
/// aside. Either way the cut file is kept byte for byte.
TEST_F(CutSaves, EveryCutOfASaveOfTheEarlierFormIsKept) {
    for (const Record& record : RECORDS) {
        const std::string text =
            RijndaelData::decodeSave(RijndaelData::DEFAULT_LOCAL_KEY, _folder.read(record.name).value())->text;
        const std::string content = RijndaelData::encode(RijndaelData::DEFAULT_LOCAL_KEY, text);
        const bool isPlayer = record.name == UserInfoManager::FILE_NAME;
        int copied = 0;
        for (std::size_t cut = 0; cut < content.size(); ++cut) {
            const std::string left = content.substr(0, cut);
            const TempFolder folder;
            folder.write(record.name, left);
            record.read(folder, text);
            const auto where = record.name + " cut to " + std::to_string(cut) + " of " + std::to_string(content.size());
            if (cut == 0 || cut % 32 != 0 || (!isPlayer && folder.read(record.name + ".damaged"))) {
                EXPECT_EQ(folder.read(record.name + ".damaged"), left) << where;
                EXPECT_EQ(folder.files(), std::vector<std::string>{record.name + ".damaged"}) << where;
                continue;
            }
            EXPECT_EQ(folder.read(record.name), left) << where;
            // Within the list of endings the player's record ends as it is written.
            const auto decoded = RijndaelData::decode(RijndaelData::DEFAULT_LOCAL_KEY, left);
            if (isPlayer && decoded.size() > text.rfind("&ending=") + 8) {
                EXPECT_EQ(folder.files(), std::vector<std::string>{record.name}) << where;
                continue;
            }
            EXPECT_EQ(folder.read(record.name + ".old"), left) << where;
            EXPECT_EQ(folder.files(), (std::vector<std::string>{record.name, record.name + ".old"})) << where;
            ++copied;
        }
        EXPECT_TRUE(!isPlayer || copied > 0);
        const TempFolder folder;
        folder.write(record.name, content);
        EXPECT_TRUE(record.read(folder, text)) << record.name << " whole";
        EXPECT_EQ(folder.files(), std::vector<std::string>{record.name});
    }
}

TEST_F(CutSaves, ACutDeviceIdIsSetAsideAndReplaced) {
    const std::string id = _folder.read("device_id").value();
    for (std::size_t cut = 0; cut < id.size(); ++cut) {
        const TempFolder folder;
        folder.write("device_id", id.substr(0, cut));
        EXPECT_NE(readDeviceProperties(folder.path()).at("UID"), id.substr(0, cut));
        EXPECT_EQ(folder.read("device_id.damaged"), id.substr(0, cut));
        EXPECT_EQ(folder.read("device_id")->size(), id.size());
    }
    EXPECT_EQ(readDeviceProperties(_folder.path()).at("UID"), id);
}

}  // namespace
}  // namespace glimmora::monkey
