/*
 * Builds one large database per process and gives each caller its own copy. The first populate
 * fills an original in a temporary folder, with one transaction for all the rows, and keeps its
 * codes; this and later calls copy the file, so changes to a copy do not reach the original. The
 * codes returned stay valid until the program ends.
 */
#include "Populated.h"

#include <filesystem>

#include "server/Calendar.h"
#include "server/Database.h"
#include "server/Members.h"
#include "server/Rankings.h"
#include "server/Schema.h"
#include "support/TempFolder.h"

namespace glimmora::server {
namespace {

std::vector<std::string> fill(const std::string& file) {
    Database database(file, Durability::CRASH);
    prepareSchema(database, systemTime() - std::chrono::weeks(1));
    Members members(database);
    std::vector<std::string> codes;
    database.transaction([&] {
        for (int i = 0; i < MEMBERS; ++i) codes.push_back(members.create(nameOf(i), "").value());
        // Players in their second week have long been heard from.
        for (int i = 0; i < MEMBERS; ++i) members.claim(members.withName(nameOf(i)).value());
        for (const Board board : {FOLLOWER_BOARD, Board{1}, Board{2}}) {
            database.change("INSERT INTO scores (member, board, score) SELECT id, ?, id * 7919 % 50000 FROM members",
                            board);
        }
        database.change("INSERT INTO battles SELECT id, 2, id % 90, id % 20, id % 7 FROM members");
        // Each pass gives each member one friend: id 1 with i = 1 gets 1 + 1013 + 1 = 1015. The
        // ten passes and the mirrored insert after them make twenty.
        for (int i = 1; i <= FRIENDS_EACH / 2; ++i) {
            database.change("INSERT INTO friends SELECT id, (id + ?) % ? + 1 FROM members", i * 1013, MEMBERS);
        }
        database.change("INSERT INTO friends SELECT friend, member FROM friends");
    });
    return codes;
}

}  // namespace

const std::vector<std::string>& populate(const std::string& file) {
    struct Original {
        TempFolder folder;
        std::string file = folder.path("members.db");
        std::vector<std::string> codes = fill(file);
    };
    static const Original original;
    std::filesystem::copy_file(original.file, file, std::filesystem::copy_options::overwrite_existing);
    return original.codes;
}

}  // namespace glimmora::server
