#pragma once

#include "features/club/AbstractClub.h"

namespace glimmora::club {

/// A paid date: the man introduces himself, then his game begins. Its outcome is the only way out.
class DateMan final : public AbstractClub {
public:
    explicit DateMan(Man man);

    /// The introduction of `man` as it first shows, but for its words.
    static std::unique_ptr<Clip> sketch(Man man);
    /// The game with `man` that follows it, as it first shows.
    static std::unique_ptr<Clip> sketchGame(Man man);

private:
    static void dress(Clip& screen, Man man);

    void dateInit(Man man);
};

}  // namespace glimmora::club
