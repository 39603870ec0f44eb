#pragma once

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <stdexcept>
#include <string>
#include <vector>

namespace glimmora::monkey {

/// Starts the real driver on a data folder, reading the commands of `script` and the settings of `settings`;
/// what it prints goes nowhere.
inline pid_t spawnDriver(const std::string& folder, const std::string& script, const std::string& settings,
                         char** environment = environ) {
    posix_spawn_file_actions_t files;
    posix_spawn_file_actions_init(&files);
    posix_spawn_file_actions_addopen(&files, STDIN_FILENO, script.c_str(), O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&files, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&files, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    const char* words[] = {DRIVE_PROGRAM, "--data-dir", folder.c_str(), "--config", settings.c_str(), nullptr};
    pid_t driver = 0;
    const int error = posix_spawn(&driver, DRIVE_PROGRAM, &files, nullptr, const_cast<char**>(words), environment);
    posix_spawn_file_actions_destroy(&files);
    if (error != 0) throw std::runtime_error("cannot start the driver");
    return driver;
}

/// Runs the driver as `spawnDriver` does until it ends by itself or dies after `changes` changes of its saves;
/// tells whether it died.
inline bool runDyingAfter(int changes, const std::string& folder, const std::string& script,
                          const std::string& settings) {
    std::string variable = "GLIMMORA_DIE_AFTER_SAVE_CHANGES=" + std::to_string(changes);
    std::vector<char*> environment;
    for (char** each = environ; *each; ++each) environment.push_back(*each);
    environment.push_back(variable.data());
    environment.push_back(nullptr);
    int status = 0;
    waitpid(spawnDriver(folder, script, settings, environment.data()), &status, 0);
    return WIFSIGNALED(status);
}

}  // namespace glimmora::monkey
