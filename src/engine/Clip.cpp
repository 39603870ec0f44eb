/*
 * Builds display object trees from shared blueprints and runs their timelines. Construction goes
 * depth first, and an element that follows a timeline leaves its pose in the cast of the clip that
 * owns that timeline. From then on a playing clip is driven by its ticker: each tick moves to the
 * next frame, applies the frame's stop, poses the cast, then sends sounds, events and actions. A
 * clip can also hand its children, pose and frame to a successor of a derived class, which takes
 * its place in the tree.
 */
#include "engine/Clip.h"

#include <algorithm>

#include "engine/ArtLibrary.h"
#include "engine/Blueprint.h"
#include "engine/Language.h"
#include "engine/Scheduler.h"
#include "engine/Stage.h"

namespace glimmora {
namespace {

const std::string& inCurrentLanguage(const Blueprint::Words& words) {
    return words.at(static_cast<std::size_t>(Locale::getInstance().language));
}

/// A listener for each frame that tells the scheduler when it may have changed what shows, and looks for itself
/// whether its object is paused.
Timer eachQuietFrame(const Owner& owner, Action action) {
    return Scheduler::getInstance().addQuietFrameListener(owner, std::move(action));
}

}  // namespace

Clip::Liveness Clip::livenessOf(const DisplayObject& object) {
    // One climb, for it is made for every loop and timeline on every frame.
    bool hidden = false;
    // Absence or a pause anywhere above settles the answer at once. Being hidden is only noted,
    // because an ancestor further up may still be absent or paused, and that outranks it.
    const DisplayObject* top = &object;
    for (const DisplayObject* each = &object; each; each = each->parent()) {
        if (!each->isPresent() || each->_paused) return Liveness::ASLEEP;
        hidden = hidden || !each->visible;
        top = each;
    }
    // A climb that ends anywhere but at the stage means that the object hangs in a detached tree.
    if (top != &Stage::getInstance()) return Liveness::ASLEEP;
    return hidden ? Liveness::HIDDEN : Liveness::SHOWN;
}

bool Art::exists() const {
    return ArtLibrary::getInstance().has(name);
}

// Art naming a placed clip takes over that clip's contents, a name is looked up in the library,
// and anything else leaves the clip empty. There is no director here, so only a timeline of the
// clip's own can move its elements.
Clip::Clip(const Art& art) {
    if (art._placed) {
        takeOver(*art._placed);
    } else if (!art.name.empty()) {
        build(ArtLibrary::getInstance().get(art), nullptr);
    }
}

Clip::Clip(Private, std::shared_ptr<const Blueprint> blueprint, Clip* director) {
    build(std::move(blueprint), director);
}

Clip::~Clip() = default;

void Clip::build(std::shared_ptr<const Blueprint> blueprint, Clip* director) {
    _blueprint = std::move(blueprint);
    // Only the `Appearance` part is assigned; parent, children and pose are left alone.
    static_cast<Appearance&>(*this) = _blueprint->appearance;
    // A group without a timeline passes its director on, so elements nested deeper still follow
    // the nearest timeline above them.
    for (const auto& part : _blueprint->children) adopt(make(part, _blueprint->timeline ? this : director));
    // The children must exist by now, because the words go to the one named "label"; without such
    // a text this throws.
    if (_blueprint->words) text("label").setText(inCurrentLanguage(*_blueprint->words));
    // Comes last, because it poses the cast that the children have just joined.
    reset();
}

std::unique_ptr<DisplayObject> Clip::make(const std::shared_ptr<const Blueprint>& blueprint, Clip* director) {
    std::unique_ptr<DisplayObject> object;
    switch (blueprint->kind) {
        // Returns before `animate`, as the compiler never puts a motion on scenery itself but on a
        // group around it.
        case Blueprint::Kind::SCENERY: return std::make_unique<DisplayObject>(blueprint->graphic);
        case Blueprint::Kind::GROUP: object.reset(new Clip(Private{}, blueprint, director)); break;
        case Blueprint::Kind::TEXT: {
            auto field = std::make_unique<TextField>(blueprint->style, inCurrentLanguage(*blueprint->words));
            static_cast<Appearance&>(*field) = blueprint->appearance;
            if (blueprint->editable) field->makeEditable();
            object = std::move(field);
        }
    }
    animate(*object, blueprint, director);
    return object;
}

// The pose is shared by the object, the director's cast and the loop listener, so a change made
// through one is seen by the others.
void Clip::animate(DisplayObject& object, const std::shared_ptr<const Blueprint>& blueprint, Clip* director) {
    if (!blueprint->motion) return;
    object._pose = std::make_shared<Pose>(*blueprint->motion, &object);
    object._pose->source = blueprint;
    if (blueprint->motion->followsTimeline()) director->_cast.push_back(object._pose);
    object._pose->showLoopFrame(1);
    startLoop(object);
}

void Clip::startLoop(DisplayObject& object) {
    if (!object._pose || object._pose->motion.loop.empty()) return;
    // Asleep, a loop stands still; hidden, it advances without asking for a redraw.
    eachQuietFrame(object, [&object, pose = object._pose] {
        const Liveness liveness = livenessOf(object);
        if (liveness == Liveness::ASLEEP) return;
        pose->showLoopFrame(pose->loopFrame + 1);
        if (liveness == Liveness::SHOWN) Scheduler::getInstance().stir();
    });
}

// Moves the contents of `placed` into this clip without rebuilding them, so references to its
// children stay valid.
void Clip::takeOver(Clip& placed) {
    static_cast<Appearance&>(*this) = placed;
    _blueprint = placed._blueprint;
    _cast = std::move(placed._cast);
    _frame = placed._frame;
    _announced = placed._announced;
    _children = std::exchange(placed._children, {});
    for (const auto& part : _children) part->_parent = this;
    _pose = std::move(placed._pose);
    // The director's cast still holds this same pose, so pointing it here is enough to make the
    // outer timeline move the new clip.
    if (_pose) _pose->object = this;
    // The earlier loop listener watches the old object, so the new one needs its own.
    startLoop(*this);
    // Needs the blueprint set above, since `play` does nothing on a clip of one frame.
    if (placed.isPlaying()) play();
}

DisplayObject& Clip::require(std::string_view dottedPath) const {
    DisplayObject* found = find(dottedPath);
    if (!found) fail("no child " + std::string(dottedPath));
    return *found;
}

void Clip::fail(const std::string& problem) const {
    // Source "day/mission" and name "gold" give "day/mission (gold): no label end"; an unnamed
    // clip leaves out the brackets.
    throw ArtError((_blueprint ? _blueprint->source : "clip") + (name.empty() ? "" : " (" + name + ")") + ": " +
                   problem);
}

// A claimed clip can no longer be replaced by one of a derived class, as references to it may be
// held.
void Clip::claim(DisplayObject& object) {
    if (auto* clip = dynamic_cast<Clip*>(&object)) clip->_claimed = true;
}

Art Clip::artOf(DisplayObject& placed) const {
    Art art;
    art._placed = dynamic_cast<Clip*>(&placed);
    if (!art._placed) fail(placed.name + " is not a clip");
    if (art._placed->_claimed) fail(placed.name + " is already in use as another class");
    return art;
}

// Puts the successor into the same slot, so that it keeps its position among its siblings, and
// hands ownership of the old clip to the stage. The slot is looked up before the parent link is
// cleared.
Clip& Clip::replace(DisplayObject& placed, std::unique_ptr<Clip> successor) {
    Clip& clip = *successor;
    clip._parent = placed._parent;
    clip._claimed = true;
    if (placed.isRetired()) clip.retireTree();
    placed.retire();
    auto& place = *placed.slot();
    placed._parent = nullptr;
    Stage::getInstance().bury(std::exchange(place, std::move(successor)));
    return clip;
}

int Clip::totalFrames() const {
    return _blueprint && _blueprint->timeline ? _blueprint->timeline->frames : 1;
}

bool Clip::hasLabel(std::string_view label) const {
    return _blueprint && _blueprint->timeline && _blueprint->timeline->findLabel(label);
}

int Clip::frameOf(const Frame& frame) const {
    // With 10 frames, 0 becomes 1 and 99 becomes 10.
    if (frame.label.empty()) return std::clamp(frame.number, 1, totalFrames());
    if (!hasLabel(frame.label)) fail("no label " + frame.label);
    return _blueprint->timeline->frameOf(frame.label);
}

void Clip::play() {
    // A clip already playing keeps its ticker, so repeated calls do not make it run faster.
    if (!isPlaying() && totalFrames() > 1) _ticker = eachQuietFrame(*this, [this] { tick(); });
}

void Clip::stop() {
    _ticker.cancel();
}

// The label is resolved first, so an unknown one throws before anything changes. Playing starts
// before the frame is shown, so that a stop on that frame, or an action there, has the last word.
void Clip::gotoAndPlay(const Frame& frame) {
    const int number = frameOf(frame);
    play();
    show(number);
}

void Clip::gotoAndStop(const Frame& frame) {
    const int number = frameOf(frame);
    stop();
    show(number);
}

void Clip::nextFrame() {
    stop();
    if (_frame < totalFrames()) show(_frame + 1);
}

void Clip::prevFrame() {
    stop();
    if (_frame > 1) show(_frame - 1);
}

void Clip::whileOn(const Frame& frame, const std::function<void()>& look) {
    const int number = frameOf(frame);
    // Holds the presence and offsets of each cast member, matched by position when they are put
    // back.
    std::vector<std::pair<bool, Offsets>> standing;
    for (const auto& member : _cast) {
        standing.emplace_back(std::exchange(member->present, member->motion.existsOn(number)),
                              std::exchange(member->keyed, member->motion.keys.at(number)));
    }
    look();
    for (std::size_t i = 0; i < _cast.size(); ++i) std::tie(_cast[i]->present, _cast[i]->keyed) = standing[i];
}

void Clip::onFrame(const Frame& frame, Action action) {
    // The frame is resolved once, here, so an unknown label throws at registration and not when
    // the clip plays.
    _frameShown.connect(*this, [wanted = frameOf(frame), action = std::move(action)](int shown) {
        if (shown == wanted) action();
    });
}

void Clip::onEvent(std::string eventName, Action action) {
    on<FrameEvent>([wanted = std::move(eventName), action = std::move(action)](const FrameEvent& event) {
        if (event.name == wanted) action();
    });
}

void Clip::reset() {
    if (!_blueprint || !_blueprint->timeline) return;
    // Held at 5, the clip stands on frame 5 and does not play; held at 0, it starts from frame 1.
    _frame = std::max(_blueprint->heldAt, 1);
    _announced = false;
    stop();
    if (_blueprint->heldAt == 0 && !_blueprint->timeline->stopsAt(1)) play();
    pose();
}

// Restarts the loops and timelines of an element that has just come back on its timeline, and of
// what lies inside it.
void Clip::rewind(DisplayObject& object) {
    if (object._pose) object._pose->showLoopFrame(1);
    // A clip that code has taken in hand stays where the code put it.
    if (auto* clip = dynamic_cast<Clip*>(&object); clip && (!clip->_claimed || clip->isPlaying())) clip->reset();
    for (const auto& part : object._children) rewind(*part);
}

void Clip::tick() {
    const Liveness liveness = livenessOf(*this);
    if (liveness == Liveness::ASLEEP) return;
    // What a timeline does is seen by the elements it moves, which lie inside the clip, and by whoever hears it.
    if (liveness == Liveness::SHOWN) Scheduler::getInstance().stir();
    if (!_announced) announce();
    // Asked again because a listener may have stopped the clip while it announced. Of 10 frames, 9
    // leads to 10, and 10 % 10 + 1 leads back to 1.
    if (isPlaying()) show(_frame % totalFrames() + 1);
}

void Clip::pose() {
    for (const auto& member : _cast) {
        const bool wasPresent = std::exchange(member->present, member->motion.existsOn(_frame));
        const Offsets wasKeyed = std::exchange(member->keyed, member->motion.keys.at(_frame));
        if (!member->object) continue;
        // Only the step from absent to present rewinds; an element that stays present keeps its
        // own progress.
        if (member->present && !wasPresent) rewind(*member->object);
        // An element that code has moved out of the clip may show where the clip does not.
        const bool changed = member->present != wasPresent || member->keyed != wasKeyed;
        if (changed && !contains(*member->object)) Scheduler::getInstance().stir();
    }
}

void Clip::show(int frame) {
    _frame = frame;
    // The stop comes before the announcement, so that an action on this frame can call `play` and
    // have it last.
    if (_blueprint && _blueprint->timeline && _blueprint->timeline->stopsAt(frame)) stop();
    pose();
    announce();
}

void Clip::announce() {
    _announced = true;
    // A listener may send the clip to another frame, so the rest of this announcement keeps to the
    // frame it began with.
    const int frame = _frame;
    Scheduler& scheduler = Scheduler::getInstance();
    if (_blueprint && _blueprint->timeline) {
        const Timeline& timeline = *_blueprint->timeline;
        for (const auto& sound : timeline.sounds) {
            if (sound.frame == frame) scheduler.stir(), dispatch(SoundEvent{sound.name});
        }
        for (const auto& event : timeline.events) {
            if (event.frame == frame) scheduler.stir(), dispatch(FrameEvent{event.name, *this});
        }
    }
    // Which frame a listener waits for is not known here, so having one at all counts as a
    // possible change.
    if (!_frameShown.empty()) scheduler.stir();
    _frameShown.emit(frame);
}

}  // namespace glimmora
