/*
 * Turns the source text of an animation into frame numbers and tracks of keys, then works out from
 * them how an object is placed on a frame. A Timeline has to be parsed first, because keys and
 * stretches resolve their frame words through its labels and length. Frames count from 1, and a
 * word that resolves to none throws ArtError during parsing, so playback works on checked numbers.
 * Pose joins two sets of offsets, keyed and looped, into one matrix.
 */
#include "engine/Timeline.h"

#include <algorithm>
#include <charconv>

#include "engine/DisplayObject.h"
#include "engine/SvgText.h"

namespace glimmora {
namespace {

// A property's index here is also that of its track, and the loops over the tracks index this
// table unchecked, so both must have the same length.
constexpr std::pair<std::string_view, double Offsets::*> PROPERTIES[] = {
    {"x", &Offsets::x},       {"y", &Offsets::y},       {"rot", &Offsets::rotation},
    {"sx", &Offsets::scaleX}, {"sy", &Offsets::scaleY}, {"alpha", &Offsets::alpha}};

// The whole word must be a number: "12a", an empty word, "+5" and a value too big for int give
// nothing. "-3" passes, so callers check the range.
std::optional<int> wholeNumber(std::string_view word) {
    int value = 0;
    const char* end = word.data() + word.size();
    const auto result = std::from_chars(word.data(), end, value);
    return result.ec == std::errc() && result.ptr == end ? std::optional(value) : std::nullopt;
}

// Splits at the first separator only, so "5:a:b" gives "5" and "a:b". Both halves are views into
// `text` and live no longer than it does.
std::pair<std::string_view, std::string_view> cut(std::string_view text, char separator) {
    const auto at = text.find(separator);
    if (at == std::string_view::npos) throw ArtError("no '" + std::string(1, separator) + "' in " + std::string(text));
    return {text.substr(0, at), text.substr(at + 1)};
}

// Here the frame comes before the name, the reverse of a label.
std::vector<Timeline::Mark> parseMarks(std::string_view source, const Timeline& timeline) {
    std::vector<Timeline::Mark> marks;
    for (const auto word : svg::split(source)) {
        const auto [frame, name] = cut(word, ':');
        marks.push_back({timeline.frameOf(frame), std::string(name)});
    }
    return marks;
}

}  // namespace

Timeline Timeline::parse(std::string_view frames, std::string_view labels, std::string_view stops,
                         std::string_view events, std::string_view sounds) {
    // The length and then the labels must be set before the rest, since frameOf checks against the
    // one and searches the other. A label may even refer to an earlier one: "a:5 b:a" puts both on
    // frame 5.
    Timeline timeline{wholeNumber(frames).value_or(0)};
    if (timeline.frames < 1) throw ArtError("g:frames must be a number from 1");
    for (const auto word : svg::split(labels)) {
        const auto [name, frame] = cut(word, ':');
        timeline.labels.push_back({timeline.frameOf(frame), std::string(name)});
    }
    if (stops == "all") {
        for (int frame = 1; frame <= timeline.frames; ++frame) timeline.stops.push_back(frame);
    } else {
        for (const auto word : svg::split(stops)) timeline.stops.push_back(timeline.frameOf(word));
    }
    timeline.events = parseMarks(events, timeline);
    timeline.sounds = parseMarks(sounds, timeline);
    return timeline;
}

std::optional<int> Timeline::findLabel(std::string_view label) const {
    const auto found = std::ranges::find(labels, label, &Mark::name);
    return found == labels.end() ? std::nullopt : std::optional(found->frame);
}

// A label wins over a number, so a label "10" on frame 3 makes "10" mean 3. An unknown word
// becomes 0, which the range check refuses.
int Timeline::frameOf(std::string_view word) const {
    const auto label = findLabel(word);
    const int frame = label ? *label : wholeNumber(word).value_or(0);
    if (frame < 1 || frame > frames) throw ArtError("no frame " + std::string(word));
    return frame;
}

bool Timeline::stopsAt(int frame) const {
    return frames == 1 || std::ranges::find(stops, frame) != stops.end();
}

Keyframes::Keyframes(std::string_view source, const Timeline& timeline) {
    for (const auto key : svg::split(source, ";")) {
        if (svg::split(key).empty()) continue;
        const auto [head, body] = cut(key, ':');
        const auto words = svg::split(head);
        const auto ease = words.size() == 1   ? Ease::SINE_IN_OUT
                          : words.size() == 2 ? Ease::parse(words[1])
                                              : std::nullopt;
        // Also catches a head with no words or more than two, before words[0] is read.
        if (!ease) throw ArtError("unknown easing in the key " + std::string(key));
        const int frame = timeline.frameOf(words[0]);
        _lastFrame = std::max(_lastFrame, frame);
        for (const auto assignment : svg::split(body)) addKey(assignment, frame, *ease);
    }
    // Keys may be written in any order, but the search in `at` needs them sorted. Stability lets
    // the last one written win on a shared frame.
    for (auto& track : _tracks) std::ranges::stable_sort(track, {}, &Key::frame);
}

void Keyframes::addKey(std::string_view assignment, int frame, Ease ease) {
    auto [name, text] = cut(assignment, '=');
    const auto value = svg::takeNumber(text);
    bool known = false;
    for (std::size_t i = 0; value && i < _tracks.size(); ++i) {
        const auto property = PROPERTIES[i].first;
        // "scale" goes into both the sx and the sy track.
        if (name != property && !(name == "scale" && property.starts_with('s'))) continue;
        _tracks[i].push_back({frame, *value, ease});
        known = true;
    }
    if (!known) throw ArtError("bad key " + std::string(assignment));
}

Offsets Keyframes::at(int frame) const {
    Offsets offsets;
    for (std::size_t i = 0; i < _tracks.size(); ++i) {
        const auto& track = _tracks[i];
        if (track.empty()) continue;
        double& value = offsets.*PROPERTIES[i].second;
        const auto next = std::ranges::upper_bound(track, frame, {}, &Key::frame);
        // Outside its keys a track holds its first or last value.
        if (next == track.begin() || next == track.end()) {
            value = next == track.begin() ? track.front().value : track.back().value;
            continue;
        }
        const Key& last = *(next - 1);
        const double time = static_cast<double>(frame - last.frame) / (next->frame - last.frame);
        // The easing is that of the key being approached. From x=0 on frame 1 to x=20 on frame 11,
        // frame 6 gives time 0.5, and x=10 if the easing returns 0.5.
        value = last.value + (next->value - last.value) * next->ease(time);
    }
    return offsets;
}

std::vector<std::pair<int, int>> Motion::parseStretches(std::string_view source, const Timeline& timeline) {
    std::vector<std::pair<int, int>> stretches;
    for (const auto word : svg::split(source)) {
        const auto dash = word.find('-');
        const int first = timeline.frameOf(word.substr(0, dash));
        // "5" is one frame, "5-8" includes both ends, and "5-" runs to the last frame.
        const auto last = dash == std::string_view::npos ? word : word.substr(dash + 1);
        stretches.emplace_back(first, last.empty() ? timeline.frames : timeline.frameOf(last));
    }
    return stretches;
}

bool Motion::existsOn(int frame) const {
    return stretches.empty() || std::ranges::any_of(stretches, [frame](const auto& stretch) {
               return frame >= stretch.first && frame <= stretch.second;
           });
}

Matrix Pose::apply(const Matrix& placed) const {
    const Offsets& looped = this->looped();
    // Read from the right: scaling and rotation happen about the pivot in the object's own
    // coordinates, then `placed` applies, and the shift comes last, so `placed` does not turn or
    // scale it.
    return Matrix::translation(keyed.x + looped.x, keyed.y + looped.y) * placed *
           Matrix::translation(motion.pivot.x, motion.pivot.y) * Matrix::rotation(keyed.rotation + looped.rotation) *
           Matrix::scaling(keyed.scaleX * looped.scaleX, keyed.scaleY * looped.scaleY) *
           Matrix::translation(-motion.pivot.x, -motion.pivot.y);
}

void Pose::showLoopFrame(int frame) {
    // A loop's last key repeats its first, so that frame is not shown twice.
    loopFrame = frame < motion.loop.lastFrame() ? frame : 1;
}

const Offsets& Pose::looped() const {
    // Recomputed only when loopFrame has changed; the returned reference shows the new values
    // after that.
    if (_loopedFrame != loopFrame) _looped = motion.loop.at(loopFrame), _loopedFrame = loopFrame;
    return _looped;
}

}  // namespace glimmora
