#pragma once

#include <functional>
#include <optional>
#include <set>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Service.h"

namespace glimmora {

/// A save's text as its cipher gives it back.
struct Deciphered {
    std::string text;
    /// The cipher itself shows that nothing is missing from its end. Saves written before the cipher
    /// marked their end may still be whole without it.
    bool endKnown = false;
};

/// Turns a save's text into the content of its file, and back.
struct SaveCipher {
    std::function<std::string(std::string_view)> encode;
    /// Nothing when the content cannot be a whole save.
    std::function<std::optional<Deciphered>(std::string_view)> decode;
};

/// What a save of one kind looks like.
struct SaveShape {
    /// Whether a record key, in lower case, belongs to this kind of save. A save needs one such key.
    std::function<bool(std::string_view)> isKnownKey;
    /// Whether the text ends as its writer ends it. Asked only when the cipher cannot tell; when it is
    /// empty, any end will do.
    std::function<bool(std::string_view)> endsWhole;
};

/// One change of a save: its new text or, with nothing, its deletion.
struct SaveChange {
    std::string name;
    std::optional<std::string> text;
};

/// The game's only way to its save files. Callers give plain names such as "userinfo" and see plain text.
class LocalDataManager final : public Service<LocalDataManager> {
public:
    /// Lists the changes of a step until all of them are in place.
    static constexpr const char* PENDING = "saves_pending";

    /// Copies of saves read in a form that may have been cut short get this after their name.
    static constexpr std::string_view KEPT = ".old";

    /// `names` are those of every save that a step may change; a list naming any other file is damaged.
    LocalDataManager(std::string folder, SaveCipher cipher, std::set<std::string, std::less<>> names = {});

    /// The saved text, or nothing when there is no such save. A file that cannot be read, is cut short
    /// or holds no known key counts as missing and is kept under the name "<name>.damaged". A save of the
    /// earlier form whose end neither the cipher nor its shape can vouch for is read as it stands, once a
    /// copy of its file lies beside it as "<name>.old".
    std::optional<std::string> read(const std::string& name, const SaveShape& shape);

    /// Replaces the save; a failure leaves the earlier one whole. Callers may carry on regardless:
    /// each failure is logged, and the player is told of the first.
    bool write(const std::string& name, std::string_view text);

    /// Makes the changes as one: whenever the program may die, the next start finds either all of them
    /// or none. A failure leaves every earlier save as it was.
    bool change(std::span<const SaveChange> changes);

    /// Does nothing when there is no such save.
    void deleteFile(const std::string& name);

    /// Called after each change that reaches the folder, so that a test can see what a program that
    /// died at that moment would leave behind.
    std::function<void()> stepTaken;

private:
    std::string pathOf(const std::string& name) const { return _folder + '/' + name; }
    void finishPendingStep();
    bool changeOne(const SaveChange& change);
    bool changeTogether(std::span<const SaveChange> changes);
    /// Puts staged texts in place and deletes; safe to repeat.
    void apply(std::span<const SaveChange> changes);
    bool dropList();
    void took();
    bool clearOfDamage(const std::string& name);
    bool keepCopy(const std::string& name, const std::string& content);
    void reportFailedWrite(const std::string& name, const std::string& reason);

    std::string _folder;
    SaveCipher _cipher;
    std::set<std::string, std::less<>> _names;
    std::set<std::string> _damaged;  ///< Damaged saves that still lie under their own names.
    bool _pendingChecked = false;
    /// A step that could not be closed: writing on would let its replay undo what follows.
    bool _stuck = false;
    bool _playerWarned = false;
};

}  // namespace glimmora
