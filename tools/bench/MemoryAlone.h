#pragma once

#include <string>

namespace glimmora {

/// `glimmora-bench MEMORY_ALONE FILE` measures the memory of a whole run in a process in which nothing else has
/// run, and writes each day's most resident megabytes to the file, a line "DAY MEGABYTES" each.
inline constexpr auto MEMORY_ALONE = "--memory-alone";

/// Does that; gives the program's exit status.
int measureMemoryInto(const std::string& file);

}  // namespace glimmora
