#pragma once

#include "features/club/AbstractClub.h"

namespace glimmora::club {

/// A paid date: the man introduces himself, then his game begins. Its outcome is the only way out.
class DateMan final : public AbstractClub {
public:
    explicit DateMan(Man man);

private:
    void dateInit(Man man);
};

}  // namespace glimmora::club
