#pragma once

#include "ui/View.h"

namespace glimmora::seek {

inline constexpr int TOTAL_BOYFRIEND = 3;

/// Something that the seek page lays over the room, with the boyfriend (1 to 3) in it.
class SeekPopup : public View {
public:
    Signal<> closed;

protected:
    SeekPopup(const Art& art, int boyfriend, const char* mood);

    Clip& boy() { return _boy; }
    Tween openPanel();

private:
    Clip& _boy;
};

/// He asks her out. Accepting pays the fee and closes it; declining goes on with the day.
class PopupIndex final : public SeekPopup {
public:
    explicit PopupIndex(int boyfriend);
};

/// He tells the rules.
class PopupStart final : public SeekPopup {
public:
    explicit PopupStart(int boyfriend);
};

/// She has found him, and runs into his arms. It closes by itself.
class ShowHug final : public SeekPopup {
public:
    explicit ShowHug(int boyfriend);

    /// For a hug that is not shown: has its pictures drawn ahead, as it comes together and once they embrace.
    /// It is left embraced.
    void drawAhead();

private:
    void embrace();

    int _boyfriend;
};

/// How it went, and what that paid.
class PopupResult final : public SeekPopup {
public:
    PopupResult(int boyfriend, int charm, int gold, bool isWin);
};

}  // namespace glimmora::seek
