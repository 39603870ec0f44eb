/*
 * Runs the server through a shell and controls it with signals and one pipe. The lines must be
 * read in order: the constructor takes the process id, url() the address, and stop() treats
 * anything left as an error.
 */
#include "support/ServerProcess.h"

#include <sys/wait.h>

#include <csignal>
#include <stdexcept>
#include <utility>

namespace glimmora {

// `exec` replaces the shell without changing its process id, so the number echoed first is the
// server's. `_output` must stay declared before `_id`, which is read from it.
ServerProcess::ServerProcess(const std::string& options)
    : _output(popen(("echo $$; exec '" SERVER_PROGRAM "' 2>&1 " + options).c_str(), "r")), _id(std::stoi(nextLine())) {}

ServerProcess::~ServerProcess() {
    if (!_output) return;
    kill(_id, SIGKILL);
    pclose(_output);
}

std::string ServerProcess::nextLine() {
    std::string line;
    for (int c = 0; (c = fgetc(_output)) != EOF && c != '\n';) line += static_cast<char>(c);
    return line;
}

std::string ServerProcess::url() {
    return nextLine().substr(std::string_view("listening on ").size());
}

// nextLine() blocks until a line or the end of the output. Exchanging `_output` for null keeps the
// destructor from closing the pipe again or killing a process that is already gone.
int ServerProcess::stop(int signal) {
    kill(_id, signal);
    const std::string extra = nextLine();
    const int status = pclose(std::exchange(_output, nullptr));
    if (!extra.empty()) throw std::runtime_error("the server also said: " + extra);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

}  // namespace glimmora
