#pragma once

#include <filesystem>
#include <map>
#include <vector>

#include "engine/AudioOutput.h"

namespace glimmora {

/// Writes "+name" for each file started, "-name" for each one stopped, "|name" for a pause and ">name" for a resume.
class RecordingOutput final : public AudioOutput {
public:
    explicit RecordingOutput(std::vector<std::string>& log) : _log(log) {}

    void start(Id id, const std::string& path, const SoundOptions&) override {
        _names[id] = std::filesystem::path(path).stem();
        _log.push_back("+" + _names[id]);
    }
    void setPaused(Id id, bool paused) override { _log.push_back((paused ? "|" : ">") + _names[id]); }
    void stop(Id id) override { _log.push_back("-" + _names[id]); }

private:
    std::vector<std::string>& _log;
    std::map<Id, std::string> _names;
};

}  // namespace glimmora
