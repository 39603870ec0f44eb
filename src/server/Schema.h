#pragma once

#include <chrono>

namespace glimmora::server {

class Database;

/// Makes the tables of a new database, founded `now`, and gives the time of founding of any.
/// Throws DatabaseError for a file that a later version of the server has written.
std::chrono::sys_seconds prepareSchema(Database& database, std::chrono::sys_seconds now);

}  // namespace glimmora::server
