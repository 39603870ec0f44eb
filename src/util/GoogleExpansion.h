#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/Owner.h"
#include "engine/Signal.h"

struct zip;

namespace glimmora {

/// Unpacks the store's expansion package, a zip archive of media, into private storage, one entry a
/// frame. Destroying it stops the work without a signal, and a listener may do so.
class GoogleExpansion {
public:
    /// Where the store puts the package.
    static std::string archivePath(const std::string& userFolder, const std::string& appId,
                                   const std::string& appVersion, const std::string& kind = "main");

    /// Starts with the next frame. `probeFile` is the entry whose presence tells the next start that all
    /// is unpacked; it is written last, so an interrupted run is repeated.
    GoogleExpansion(std::string archive, std::string storageFolder, std::string probeFile);

    /// How many entries have been written.
    int index() const { return _index; }
    int total() const { return static_cast<int>(_entries.size()); }

    Signal<> saving;  ///< Before each entry.
    Signal<> completed;
    Signal<const std::string&> failed;  ///< With "<number> : <text>". Entries already written stay.

private:
    struct Entry {
        int position;
        std::string name;
    };

    void step();
    void open();
    void extract(const Entry& entry) const;

    std::string _archivePath;
    std::string _storageFolder;
    std::string _probeFile;
    std::shared_ptr<zip> _archive;
    std::vector<Entry> _entries;
    int _index = 0;
    Owner _owner;
    Timer _tick;
};

}  // namespace glimmora
