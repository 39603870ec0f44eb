#pragma once

#include "engine/DisplayObject.h"
#include "engine/TextField.h"

namespace glimmora {

class Clip;
struct Blueprint;

/// What a clip is made from: usually just its name, such as "day/mission" or "kit/icons#gold".
struct Art {
    /// No art: an empty clip.
    Art() = default;
    Art(const char* clipName) : name(clipName) {}             // NOLINT(google-explicit-constructor)
    Art(std::string clipName) : name(std::move(clipName)) {}  // NOLINT(google-explicit-constructor)

    /// For a resizable clip.
    Art& sized(double width, double height) { return size = {width, height}, *this; }
    bool exists() const;

    std::string name;
    Point size;
    /// Its `currentColor`, such as "#ff9fbe".
    std::string color;

private:
    friend class Clip;
    Clip* _placed = nullptr;
};

/// A frame number, from 1, or a label.
struct Frame {
    Frame(int frameNumber) : number(frameNumber) {}              // NOLINT(google-explicit-constructor)
    Frame(const char* frameLabel) : label(frameLabel) {}         // NOLINT(google-explicit-constructor)
    Frame(std::string_view frameLabel) : label(frameLabel) {}    // NOLINT(google-explicit-constructor)
    Frame(const std::string& frameLabel) : label(frameLabel) {}  // NOLINT(google-explicit-constructor)

    int number = 0;
    std::string label;
};

/// Bubbles from a clip that shows a frame marked with `g:events`.
struct FrameEvent {
    std::string_view name;
    Clip& clip;
};

/// Bubbles from a clip that shows a frame marked with `g:sounds`.
struct SoundEvent {
    std::string_view id;
};

/// An instance of a piece of art (docs/clips.md): its named children and its timeline. Derive from it to
/// give art behaviour; the children exist by the time the derived class's members are initialised.
class Clip : public DisplayObject {
public:
    explicit Clip(const Art& art = {});
    ~Clip() override;

    /// The child with this name or dotted path; throws an `ArtError` when there is none.
    /// With a class derived from Clip, the first call puts a `T(art, args...)` in the child's place, made
    /// of that child's art. So ask for the class first, before anything takes the child as a plain Clip.
    template <class T = Clip, class... Args>
    T& child(std::string_view dottedPath, Args&&... args) {
        DisplayObject& found = require(dottedPath);
        if (auto* typed = dynamic_cast<T*>(&found)) return claim(found), *typed;
        if constexpr (std::is_base_of_v<Clip, T> && std::is_constructible_v<T, const Art&, Args...>) {
            return static_cast<T&>(replace(found, std::make_unique<T>(artOf(found), std::forward<Args>(args)...)));
        } else {
            fail(std::string(dottedPath) + " is not of the kind asked for");
        }
    }
    TextField& text(std::string_view dottedPath) { return child<TextField>(dottedPath); }
    bool has(std::string_view dottedPath) const { return find(dottedPath) != nullptr; }

    int currentFrame() const { return _frame; }
    int totalFrames() const;
    bool hasLabel(std::string_view label) const;
    /// Throws an `ArtError` for an unknown label; a number is kept within the timeline.
    int frameOf(const Frame& frame) const;
    bool isPlaying() const { return _ticker.pending(); }

    void play();
    void stop();
    /// The frame's stop, sounds, events and actions take effect at once, as on every showing.
    void gotoAndPlay(const Frame& frame);
    void gotoAndStop(const Frame& frame);
    /// These two stop the clip and stay within its frames.
    void nextFrame();
    void prevFrame();

    /// Calls `look` while the elements of its timeline stand as on `frame`, which is not shown: no sound, event or
    /// action, and nothing rewound. Afterwards they stand as before.
    void whileOn(const Frame& frame, const std::function<void()>& look);

    /// Calls `action` whenever that frame is shown.
    void onFrame(const Frame& frame, Action action);
    /// Calls `action` whenever this clip, or one inside it, sends that `g:events` name.
    void onEvent(std::string eventName, Action action);

private:
    struct Private {};

    /// Live: on the stage, not paused, and not left out by any timeline above it. Hidden objects do play, so that
    /// one shown again is where it would have been; but what they do cannot show until something else shows them.
    enum class Liveness { ASLEEP, HIDDEN, SHOWN };
    static Liveness livenessOf(const DisplayObject& object);

    Clip(Private, std::shared_ptr<const Blueprint> blueprint, Clip* director);
    void build(std::shared_ptr<const Blueprint> blueprint, Clip* director);
    void takeOver(Clip& placed);
    static std::unique_ptr<DisplayObject> make(const std::shared_ptr<const Blueprint>& blueprint, Clip* director);
    static void animate(DisplayObject& object, const std::shared_ptr<const Blueprint>& blueprint, Clip* director);
    static void startLoop(DisplayObject& object);
    static void rewind(DisplayObject& object);

    DisplayObject& require(std::string_view dottedPath) const;
    [[noreturn]] void fail(const std::string& problem) const;
    static void claim(DisplayObject& object);
    Art artOf(DisplayObject& placed) const;
    static Clip& replace(DisplayObject& placed, std::unique_ptr<Clip> successor);

    void reset();
    void tick();
    void pose();
    void show(int frame);
    void announce();

    std::shared_ptr<const Blueprint> _blueprint;
    /// The poses of the elements that follow this clip's timeline.
    std::vector<std::shared_ptr<Pose>> _cast;
    int _frame = 1;
    Timer _ticker;
    /// The first frame's events wait until the clip is on the stage, where someone can hear them.
    bool _announced = false;
    bool _claimed = false;
    Signal<int> _frameShown;
};

}  // namespace glimmora
