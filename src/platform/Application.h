#pragma once

namespace glimmora {

/// What a host tells the program that it runs, besides feeding the stage and the clock.
class Application {
public:
    virtual ~Application() = default;

    virtual void activate() = 0;
    virtual void deactivate() = 0;
    virtual void backKey() = 0;
    /// Before each press of the pointer or of any other key.
    virtual void inputBegins() = 0;
    virtual void exiting() = 0;
};

}  // namespace glimmora
