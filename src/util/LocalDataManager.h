#pragma once

#include <functional>
#include <optional>
#include <set>
#include <string>
#include <string_view>

#include "engine/Service.h"

namespace glimmora {

/// Turns a save's text into the content of its file, and back.
struct SaveCipher {
    std::function<std::string(std::string_view)> encode;
    std::function<std::string(std::string_view)> decode;
};

/// The game's only way to its save files. Callers give plain names such as "userinfo" and see plain text.
class LocalDataManager final : public Service<LocalDataManager> {
public:
    /// Whether a record key, in lower case, belongs to a kind of save.
    using KeyTest = std::function<bool(std::string_view)>;

    LocalDataManager(std::string folder, SaveCipher cipher);

    /// The saved text, or nothing when there is no such save. A file that cannot be read, or holds no
    /// key that passes the test, counts as missing and is kept under the name "<name>.damaged".
    std::optional<std::string> read(const std::string& name, const KeyTest& isKnownKey);

    /// Replaces the save; a failure leaves the earlier one whole. Callers may carry on regardless:
    /// each failure is logged, and the player is told of the first.
    bool write(const std::string& name, std::string_view text);

    /// Does nothing when there is no such save.
    void deleteFile(const std::string& name);

private:
    std::string pathOf(const std::string& name) const { return _folder + '/' + name; }
    bool clearOfDamage(const std::string& name);
    void reportFailedWrite(const std::string& name, const std::string& reason);

    std::string _folder;
    SaveCipher _cipher;
    std::set<std::string> _damaged;  ///< Damaged saves that still lie under their own names.
    bool _playerWarned = false;
};

}  // namespace glimmora
