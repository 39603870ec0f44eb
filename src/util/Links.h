#pragma once

#include <functional>
#include <string>

#include "engine/Service.h"

namespace glimmora {

/// The game's only way to open a page in the browser or the store.
class Links final : public Service<Links> {
public:
    using Opener = std::function<void(const std::string& url)>;

    explicit Links(Opener opener) : _opener(std::move(opener)) {}

    /// Anything but an http, https or market address opens nothing.
    void open(const std::string& url) const;

private:
    Opener _opener;
};

}  // namespace glimmora
