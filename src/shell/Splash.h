#pragma once

#include "shell/InitSetter.h"
#include "ui/View.h"
#include "util/GoogleExpansion.h"

namespace glimmora {

/// The first screen of the build whose media come in an expansion package: unpacks it if that is still
/// to do, then calls `ready`. A failure is shown and is final.
class Splash final : public View {
public:
    Splash(const InitSetter& settings, const Action& ready);

private:
    void unpack(const InitSetter& settings, const Action& ready);
    void show(std::string_view title, std::string_view value);

    Ref<Clip> _preloader;
    std::optional<GoogleExpansion> _unpacker;
};

}  // namespace glimmora
