/*
 * Runs the benchmarks linked into the program and reports their figures, unless the arguments ask
 * for its version or for the memory measurement alone. Those two requests are answered before the
 * benchmark library parses anything. Otherwise the library takes its options, and its results go
 * through a reporter that forwards to the library's own and filters the heading. The memory
 * request is how the memory benchmark starts this same program as a child, so there the exit
 * status tells the parent whether the figures were written.
 */
#include <benchmark/benchmark.h>

#include <iostream>
#include <memory>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "MemoryAlone.h"
#include "app/version/Version.h"

namespace {

constexpr auto ABOUT =
    R"(glimmora-bench: how fast the game draws, plays and serves on this machine, and how much memory it
takes, each beside its goals.

Each line is one benchmark with its figures, and ends with its goals, each marked [met] or [MISSED].
  movingScene, stillScene    the renderer: a full background, 100 moving sprites and 20 texts, and the same still
  floorFrame                 the same frame in cairo alone: the floor that the *_floors figures divide by, so that
                             they compare across machines
  launch, firstVisits        the first page, and every page as it is first opened
  stillPage, titlePage       what a page costs a second while it shows
  browseWardrobe             frames while stepping through all the clothing
  firstWeekDrawn, hundredDays   the test player's run: the frames of its first week, and the whole 100 days
  memory                     the most resident memory of a whole run, measured in a process of its own
  serverLoad                 the server over loopback with 100,000 members: a mix of every request, and reads
  addressFlood               a registration attempt from each of many addresses while a member reads; the cost
                             of a refused registration beside an answered read; newcomers afterwards
The server's benchmarks take about 150 MB of the temporary folder for their databases, and a minute or two.
--benchmark_filter=REGEX runs some of them, such as --benchmark_filter=serverLoad.

Environment:
  GLIMMORA_BENCH_PAGES=1       a line for each page, each page's frames and each day's high of memory
  GLIMMORA_BENCH_FRAMES=FILE   firstWeekDrawn writes there each frame's page and a hash of its picture
  TMPDIR                       the temporary folder

Options: --version, --help, and those of the benchmark library:
)";

/// The library's own report, but for its note that the library was built for debugging: that is how the system
/// packaged it, and says nothing of this program's build or of figures of milliseconds.
class Report final : public benchmark::BenchmarkReporter {
public:
    bool ReportContext(const Context& context) override {
        std::ostringstream text;
        // The wrapped reporter's heading is caught in a string, so that it can be filtered line by
        // line before it is shown.
        _report->SetErrorStream(&text);
        const bool ready = _report->ReportContext(context);
        // Put back before returning: `text` dies with this call, and later errors would be written
        // to a destroyed stream.
        _report->SetErrorStream(&GetErrorStream());
        std::istringstream lines(text.str());
        for (std::string line; std::getline(lines, line);) {
            // The whole line goes when it starts with the note, whatever follows it. getline took
            // off the line's end, so it is added again.
            if (!line.starts_with(LIBRARY_NOTE)) GetErrorStream() << line << '\n';
        }
        return ready;
    }
    void ReportRuns(const std::vector<Run>& runs) override { _report->ReportRuns(runs); }
    void Finalize() override { _report->Finalize(); }

private:
    static constexpr std::string_view LIBRARY_NOTE = "***WARNING*** Library was built as DEBUG";

    /// As --benchmark_format asks.
    std::unique_ptr<benchmark::BenchmarkReporter> _report{benchmark::CreateDefaultDisplayReporter()};
};

// The library calls this in place of its own help, so its options have to be printed here too,
// under the last line of ABOUT.
void printHelp() {
    std::cout << ABOUT;
    benchmark::PrintDefaultHelp();
}

}  // namespace

int main(int argc, char** argv) {
    for (int i = 1; i < argc; ++i) {
        if (std::string_view(argv[i]) == "--version") {
            std::cout << "glimmora-bench " << glimmora::BUILD_VERSION << '\n';
            return 0;
        }
    }
    // Needs exactly the option and a file name, as the parent passes them; with any other count
    // the arguments go on to the library.
    if (argc == 3 && std::string_view(argv[1]) == glimmora::MEMORY_ALONE) return glimmora::measureMemoryInto(argv[2]);
    // Takes the options it knows out of argv and lowers argc, so whatever is left for the next
    // line is unknown and ends the program with 1.
    benchmark::Initialize(&argc, argv, printHelp);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    // Built after Initialize, since its inner reporter is chosen by the --benchmark_format parsed
    // there.
    Report report;
    benchmark::RunSpecifiedBenchmarks(&report);
    benchmark::Shutdown();
    return 0;
}
