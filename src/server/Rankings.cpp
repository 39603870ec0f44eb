/*
 * Stores scores in the database and mirrors boards in memory as sorted ladders, where a rank is
 * found by binary search. `setScore` changes both together, `standing` takes the member's entry
 * from the database and its place from the ladder, and `leaders` reads the database alone. Both
 * sides must therefore sort alike: higher score first, then lower id.
 */
#include "server/Rankings.h"

#include "server/Database.h"

#include <algorithm>

namespace glimmora::server {

void Rankings::setScore(Board board, MemberId member, int score) {
    // Loaded before the write below; a ladder first loaded after it would already hold the new row
    // and get it twice.
    auto& entries = ladder(board);
    const auto old = entryOf(board, member);
    // An unchanged score keeps its row id, and so its place among equals.
    if (old && old->score == score) {
        return;
    }
    _database.change("REPLACE INTO scores (member, board, score) VALUES (?, ?, ?)", member, board, score);

    // REPLACE writes a new row, whose id is needed to sort the entry as a later reload would.
    const Entry entry{score, _database.lastRowId()};
    if (old) {
        const auto [first, last] = std::equal_range(entries.begin(), entries.end(), *old);
        entries.erase(first, last);
    }
    entries.insert(std::lower_bound(entries.begin(), entries.end(), entry), entry);
}

void Rankings::offerScore(Board board, MemberId member, int score) {
    const auto best = entryOf(board, member);
    if (!best || score > best->score) {
        setScore(board, member, score);
    }
}

Standing Rankings::standing(Board board, MemberId member) {
    const auto entry = entryOf(board, member);
    if (!entry) {
        return {};
    }
    const auto& entries = ladder(board);
    // The entries ahead are counted: in a ladder of 90, 70, 70, the second 70 has two ahead and
    // gets rank 3.
    const auto ahead = std::lower_bound(entries.begin(), entries.end(), *entry) - entries.begin();
    return {static_cast<int>(ahead) + 1, entry->score};
}

std::vector<Leader> Rankings::leaders(Board board) {
    Rows rows = _database.query(R"(SELECT member, name, score FROM scores JOIN members ON members.id = member
                                   WHERE board = ? ORDER BY score DESC, scores.id LIMIT ?)",
                                board, LEADERS);
    std::vector<Leader> leaders;
    while (rows.next()) {
        leaders.push_back({rows.wide(0), rows.text(1), rows.whole(2)});
    }
    return leaders;
}

std::optional<Rankings::Entry> Rankings::entryOf(Board board, MemberId member) {
    Rows rows = _database.query("SELECT score, id FROM scores WHERE member = ? AND board = ?", member, board);
    return rows.next() ? std::optional(Entry{rows.whole(0), rows.wide(1)}) : std::nullopt;
}

// Loads a ladder on first use, and all of them anew when the database's generation has changed.
// Loading week 12 drops the weeks before 11. The reference holds only until a later call drops
// that ladder.
std::vector<Rankings::Entry>& Rankings::ladder(Board board) {
    if (const auto generation = _database.generation(); generation != _generation) {
        _generation = generation;
        _ladders.clear();
    }
    if (const auto known = _ladders.find(board); known != _ladders.end()) {
        return known->second;
    }

    // Nobody can ask for a week before the last one.
    std::erase_if(_ladders, [board](const auto& old) { return old.first != FOLLOWER_BOARD && old.first < board - 1; });

    std::vector<Entry> entries;
    Rows rows = _database.query("SELECT score, id FROM scores WHERE board = ? ORDER BY score DESC, id", board);
    while (rows.next()) {
        entries.push_back({rows.whole(0), rows.wide(1)});
    }
    return _ladders[board] = std::move(entries);
}

}  // namespace glimmora::server
