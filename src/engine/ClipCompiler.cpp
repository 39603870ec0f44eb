/*
 * Compiles an SVG element into a tree of blueprints from which clips are made. The walk gives each
 * live element a blueprint of its own and merges neighbouring plain shapes into one piece of
 * scenery, whose graphic is drawn either on the spot or, together with the others, once the walk
 * is over. Clips named inside are fetched from the library and copied before they are changed. A
 * second, lighter walk lists the art that such a compile would ask for, so both must derive names,
 * sizes and colours in the same way.
 */
#include "engine/ClipCompiler.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>

#include "engine/ArtLibrary.h"
#include "engine/Parallel.h"
#include "engine/Stage.h"
#include "engine/SvgBounds.h"
#include "engine/SvgGraphic.h"
#include "engine/SvgText.h"

namespace glimmora {
namespace {

using Node = pugi::xml_node;

// Elements with other tags, such as gradients and clip paths, are passed over by the walk and
// reached only by reference.
constexpr std::string_view DRAWN_TAGS[] = {"g",       "path",     "rect", "circle", "ellipse", "line",
                                           "polygon", "polyline", "use",  "text",   "svg"};
// One of these on a drawn element is enough to give it a display object of its own.
constexpr std::string_view LIVE_ATTRIBUTES[] = {"id",     "g:name", "g:clip",      "g:frames", "g:keys",
                                                "g:loop", "g:show", "g:mask",      "g:hidden", "g:input",
                                                "g:tint", "g:blur", "g:saturation"};
// Matched as prefixes, so "fill" also covers `fill-opacity`, and "stroke" covers `stroke-width`.
constexpr std::string_view INHERITED_PREFIXES[] = {"fill",        "stroke",         "color",      "font-",
                                                   "text-anchor", "letter-spacing", "paint-order"};

bool isDrawn(Node node) {
    return std::ranges::find(DRAWN_TAGS, node.name()) != std::end(DRAWN_TAGS);
}

/// Whether the element needs a display object of its own.
bool isLive(Node node) {
    // Tested first, so a gradient does not become live through its `id`.
    if (!isDrawn(node)) return false;
    const auto marksLive = [](pugi::xml_attribute attribute) {
        return std::ranges::find(LIVE_ATTRIBUTES, attribute.name()) != std::end(LIVE_ATTRIBUTES);
    };
    // A group is live as soon as something inside it is, because a live child needs a display
    // object to hang in.
    return hasTag(node, "text") || std::any_of(node.attributes_begin(), node.attributes_end(), marksLive) ||
           std::any_of(node.begin(), node.end(), isLive);
}

void inheritFrom(Node node, Inherited& inherited) {
    for (const auto attribute : node.attributes()) {
        const std::string_view name = attribute.name();
        if (std::ranges::any_of(INHERITED_PREFIXES, [name](auto prefix) { return name.starts_with(prefix); })) {
            inherited[attribute.name()] = attribute.value();
        }
    }
}

Inherited inheritedAt(Node node) {
    // The outermost ancestor is read first and nearer ones overwrite it: `font-size` 24 on the
    // root and 30 on a group inside give 30.
    Inherited inherited = node.parent() ? inheritedAt(node.parent()) : Inherited{};
    inheritFrom(node, inherited);
    return inherited;
}

std::string_view lookUp(const Inherited& inherited, std::string_view name, std::string_view otherwise = "") {
    const auto found = inherited.find(name);
    return found == inherited.end() ? otherwise : found->second;
}

/// Splits a transform into the fields that code can change one by one.
void place(Appearance& appearance, const Matrix& matrix) {
    // A flip is read as a negative `scaleX` and not as a half turn with a negative `scaleY`. A
    // matrix with a = -1 and d = 1 has determinant -1, so `sign` is -1, the rotation is 0 and
    // `scaleX` is -1. With a = d = -1 the determinant is positive, and the result is a rotation of
    // 180 with both scales 1.
    const bool mirrored = matrix.a * matrix.d - matrix.b * matrix.c < 0 && matrix.a < 0;
    const double sign = mirrored ? -1 : 1;
    appearance.x = matrix.tx;
    appearance.y = matrix.ty;
    appearance.rotation = matrix.b == 0 && matrix.a * sign >= 0
                              ? 0
                              : std::atan2(matrix.b * sign, matrix.a * sign) * 180 / std::numbers::pi;
    // With the rotation undone, the first column lies along the x axis, so its length and sign are
    // the horizontal scale and what is left in `c` is shear.
    const Matrix rest = Matrix::rotation(-appearance.rotation) * matrix;
    appearance.scaleX = rest.a;
    appearance.scaleY = rest.d;
    // Sine and cosine leave tiny remainders, which must not count as a shear.
    appearance.shear = std::abs(rest.c) < 1e-9 ? 0 : rest.c;
}

void readLooks(Node node, Appearance& appearance) {
    // Multiplied, because the appearance may come from an instanced clip: 0.5 on the clip and 0.5
    // on the instance give 0.25. The other looks replace the clip's value only where the element
    // states one.
    appearance.alpha *= node.attribute("opacity").as_double(1);
    if (node.attribute("g:hidden").as_bool()) appearance.visible = false;
    if (node.attribute("g:mask").as_bool()) appearance.isMask = true;
    if (valueOf(node, "g:input") == "off") appearance.mouseEnabled = false;
    if (valueOf(node, "g:input") == "area") appearance.hitByBounds = true;
    if (const auto tint = svg::split(valueOf(node, "g:tint")); !tint.empty()) {
        appearance.tint = svg::color(tint[0]).value_or(Color{});
        // A tint without an amount is applied in full.
        appearance.tintAmount = tint.size() > 1 ? svg::pair(tint[1]).x : 1;
    }
    if (node.attribute("g:blur")) {
        const Point blur = svg::pair(valueOf(node, "g:blur"));
        appearance.blurX = blur.x;
        appearance.blurY = blur.y;
    }
    appearance.saturation = node.attribute("g:saturation").as_double(appearance.saturation);
}

Blueprint::Words readWords(Node node, std::string_view english) {
    // The order must match the values of `Language`, which index this array. A missing translation
    // falls back to the English. The view is read as a C string here, so it has to run to the end
    // of its text, as a whole attribute value does.
    Blueprint::Words words{node.attribute("g:ko").as_string(english.data()),
                           node.attribute("g:ja").as_string(english.data()), std::string(english)};
    for (auto& text : words) {
        // Attributes spell a line break as a backslash and an n; these two characters become one
        // newline.
        for (auto at = text.find("\\n"); at != std::string::npos; at = text.find("\\n")) text.replace(at, 2, "\n");
    }
    return words;
}

std::optional<Motion> readMotion(Node node, const Timeline* timeline) {
    const bool follows = node.attribute("g:keys") || node.attribute("g:show");
    if (!follows && !node.attribute("g:loop")) return std::nullopt;
    if (follows && !timeline) throw ArtError("g:keys and g:show need a timeline (g:frames) around them");

    Motion motion;
    motion.pivot = svg::pair(valueOf(node, "g:pivot"));
    // A loop runs on its own count and not on the clip's, so its keys are parsed against a
    // timeline that practically never ends.
    motion.loop = Keyframes(valueOf(node, "g:loop"), Timeline{std::numeric_limits<int>::max()});
    if (follows) {
        motion.keys = Keyframes(valueOf(node, "g:keys"), *timeline);
        motion.stretches = Motion::parseStretches(valueOf(node, "g:show"), *timeline);
    }
    return motion;
}

/// How much of a group's own scenery can ever show, since floors and rays are often drawn far beyond:
/// what lies within its clip path or, in a whole scene, within the viewBox give or take a shake.
std::optional<Rect> frameOf(const SvgDocument& document, Node parent) {
    constexpr double SHAKE = 24;
    if (const auto clipPath = document.target(valueOf(parent, "clip-path"))) {
        // The window is the union of the bounds of the clip shapes, measured under the clip path's
        // own transform.
        const Matrix transform = svg::transform(valueOf(clipPath, "transform"));
        Rect window;
        for (const auto shape : clipPath.children())
            window = window.united(SvgBounds(document).measure(shape, transform, {}));
        return window;
    }
    const auto box = svg::numbers(hasTag(parent, "svg") ? valueOf(parent, "viewBox") : "");
    // A parent other than `svg` yields no numbers and so no frame. A viewBox smaller than the
    // stage in either direction gives none either, so small art may overhang its box without being
    // cut.
    if (box.size() != 4 || box[2] < Stage::WIDTH || box[3] < Stage::HEIGHT) return std::nullopt;
    return Rect{box[0], box[1], box[2], box[3]}.inflated(SHAKE, SHAKE);
}

/// Puts everything in `group` into an unnamed child, which is returned.
Blueprint& wrapContent(Blueprint& group) {
    auto inner = std::make_shared<Blueprint>();
    inner->source = group.source;
    // The inner blueprint receives the old children and becomes the group's only child, which also
    // keeps the returned reference alive. Timeline and placement stay outside, so the group's
    // timeline can direct the motion given to the inner one.
    inner->children = std::exchange(group.children, {inner});
    // The clip rectangle goes along with the content, so it moves when the content does.
    inner->appearance.clipRect = std::exchange(group.appearance.clipRect, {});
    return *inner;
}

class Compiler {
public:
    // Document, file name and art are kept by reference and must outlive the compiler.
    Compiler(const SvgDocument& document, const std::string& fileName, const Art& art, bool onAllCores)
        : _document(document), _fileName(fileName), _art(art), _onAllCores(onAllCores) {}

    /// Makes the graphics of the scenery met so far, in order, so that the first fault found is the one that an
    /// element by element walk would meet first.
    void drawScenery(bool onAllCores) const {
        // The list is emptied before drawing, so nothing is drawn twice even when a drawing
        // throws.
        const auto pending = std::exchange(_pending, {});
        if (!onAllCores || pending.size() < 2) {
            for (const Scenery& scenery : pending) draw(scenery);
            return;
        }
        // Each job writes to its own slot, so no lock is needed, and the order of the slots is the
        // order of the walk.
        std::vector<std::exception_ptr> faults(pending.size());
        std::vector<std::function<void()>> jobs;
        for (std::size_t i = 0; i < pending.size(); ++i) {
            jobs.emplace_back([this, &pending, &faults, i] {
                try {
                    draw(pending[i]);
                } catch (...) {
                    faults[i] = std::current_exception();
                }
            });
        }
        // The jobs refer to locals of this method, so all of them must be done before it returns.
        runInParallel(jobs);
        for (const auto& fault : faults) {
            if (fault) std::rethrow_exception(fault);
        }
    }

    std::shared_ptr<const Blueprint> compileRoot(Node root) const {
        // The root may be a symbol deep in the document, so the styles above it have to be
        // gathered too.
        Inherited inherited = inheritedAt(root);
        // The colour asked for replaces that of the root and above, while a `color` on an element
        // further in still wins.
        if (!_art.color.empty()) inherited["color"] = _art.color;

        Blueprint clip = compileContent(root, inherited, nullptr);
        if (clip.kind == Blueprint::Kind::TEXT) {
            // A `Clip` builds its root as a group and makes text fields only from its children, so
            // a lone text gets a group around it.
            clip = Blueprint{.source = _art.name, .children = {std::make_shared<Blueprint>(clip)}};
        }
        readLooks(root, clip.appearance);
        // An instance may get a motion of its own, so the clip's own motion moves one level down.
        if (auto motion = readMotion(root, clip.timeline.get())) wrapContent(clip).motion = std::move(motion);
        return std::make_shared<Blueprint>(std::move(clip));
    }

private:
    // The inherited styles come by value, so what this element adds does not reach its siblings.
    std::shared_ptr<const Blueprint> compileLive(Node node, Inherited inherited, const Timeline* timeline) const {
        inheritFrom(node, inherited);
        Blueprint part = compileContent(node, inherited, timeline);
        // Replaces the name that came with an instanced clip; `g:name` goes before `id`.
        part.appearance.name = node.attribute("g:name").as_string(node.attribute("id").value());
        readLooks(node, part.appearance);

        // Keys follow the timeline around the element if there is one: in a clip of 40 frames, the
        // keys of a child with 10 frames of its own count along the 40. Only without an outer
        // timeline do they follow the element's own.
        const bool ownTimeline = !timeline && part.timeline;
        auto motion = readMotion(node, ownTimeline ? part.timeline.get() : timeline);
        Matrix transform = svg::transform(valueOf(node, "transform"));
        if (hasTag(node, "text")) {
            const Point anchor{node.attribute("x").as_double(), node.attribute("y").as_double()};
            // The anchor becomes the origin of the text, so a pivot given in the same coordinates
            // is shifted with it: pivot (110, 50) with the text at (100, 40) becomes (10, 10).
            // Without `g:pivot` the pivot already is the anchor.
            transform = transform * Matrix::translation(anchor.x, anchor.y);
            if (motion && node.attribute("g:pivot")) motion->pivot = motion->pivot - anchor;
        }
        place(part.appearance, transform);
        // A clip cannot stand in its own cast, so a motion that follows the element's own timeline
        // goes to a child around its content.
        if (motion) (ownTimeline && motion->followsTimeline() ? wrapContent(part) : part).motion = std::move(motion);
        return std::make_shared<Blueprint>(std::move(part));
    }

    Blueprint compileContent(Node node, const Inherited& inherited, const Timeline* timeline) const {
        Blueprint part = node.attribute("g:clip") ? instance(node, inherited) : Blueprint{.source = _art.name};
        if (node.attribute("g:frames")) {
            // An instance that has a timeline keeps it one level down, where the element's own
            // frames do not overwrite it.
            if (part.timeline) part = Blueprint{.source = _art.name, .children = {std::make_shared<Blueprint>(part)}};
            part.timeline = std::make_shared<Timeline>(
                Timeline::parse(valueOf(node, "g:frames"), valueOf(node, "g:labels"), valueOf(node, "g:stops"),
                                valueOf(node, "g:events"), valueOf(node, "g:sounds")));
        }
        // Comes after `g:frames`, so the start is looked up in the new timeline where there is
        // one, and otherwise in the instance's.
        if (node.attribute("g:start") && part.timeline) part.heldAt = part.timeline->frameOf(valueOf(node, "g:start"));

        if (hasTag(node, "text")) {
            readText(node, inherited, part);
        } else if (hasTag(node, "g") || hasTag(node, "svg") || hasTag(node, "symbol")) {
            // Children follow the nearest timeline, that of this part before the one around it.
            addChildren(node, inherited, part.timeline ? part.timeline.get() : timeline, part);
        } else {
            addShapeItself(node, inherited, part);
        }
        if (const auto clipPath = _document.target(valueOf(node, "clip-path"))) addMask(clipPath, part);
        return part;
    }

    Blueprint instance(Node node, const Inherited& inherited) const {
        const std::string name(valueOf(node, "g:clip"));
        // Within the file "kit/icons", "#gold" stands for "kit/icons#gold".
        Art art(name.starts_with('#') ? _fileName + name : name);
        art.size = svg::pair(valueOf(node, "g:size"));
        // A colour is passed on only if the element states one or this clip was asked for in one;
        // otherwise the instance keeps the colours of its own file. `instanceColor` has to follow
        // the same rule.
        if (node.attribute("color") || !_art.color.empty()) art.color = lookUp(inherited, "color");

        // A copy, so that the words, name and looks added for this instance do not reach the
        // library's blueprint.
        Blueprint part = *ArtLibrary::getInstance().get(art);
        if (node.attribute("g:en")) part.words = readWords(node, valueOf(node, "g:en"));
        return part;
    }

    void addChildren(Node parent, const Inherited& inherited, const Timeline* timeline, Blueprint& group) const {
        std::vector<Node> run;
        for (const auto node : parent.children()) {
            if (isLive(node)) {
                // The run is closed before each live element to keep the painting order: path,
                // path, text, rect become scenery of two, the text, then scenery of one. Elements
                // that are not drawn do not break a run.
                addScenery(std::exchange(run, {}), inherited, group);
                group.children.push_back(compileLive(node, inherited, timeline));
            } else if (isDrawn(node)) {
                run.push_back(node);
            }
        }
        addScenery(run, inherited, group);
    }

    /// Of a compile on all cores, the graphic is made at the end, together with the others.
    void addScenery(const std::vector<Node>& run, const Inherited& inherited, Blueprint& group,
                    std::shared_ptr<const pugi::xml_document> scratch = {}) const {
        if (run.empty()) return;
        auto scenery = std::make_shared<Blueprint>(Blueprint{.kind = Blueprint::Kind::SCENERY});
        // The blueprint takes its place among the children now, with no graphic yet; `draw` fills
        // it in later through the shared pointer.
        group.children.push_back(scenery);
        _pending.push_back({std::move(scenery), run, inherited, std::move(scratch)});
        if (!_onAllCores) drawScenery(false);
    }

    /// A live shape is a group around its bare outline: what the group takes over is stripped from it.
    void addShapeItself(Node node, const Inherited& inherited, Blueprint& group) const {
        auto scratch = std::make_shared<pugi::xml_document>();
        auto bare = scratch->append_copy(node);
        // Left on the copy, transform and opacity would apply twice, and `color` would override
        // the colour asked for by the art.
        for (const auto* name : {"id", "transform", "opacity", "clip-path", "color"}) bare.remove_attribute(name);
        // The copy belongs to the scratch document, which must stay alive until the graphic is
        // made.
        addScenery({bare}, inherited, group, std::move(scratch));
    }

    void addMask(Node clipPath, Blueprint& group) const {
        const auto first = clipPath.first_child();
        // Only a single, unrounded and untransformed rectangle can be expressed as a `clipRect`;
        // other shapes become a mask child.
        const bool plainRect = hasTag(first, "rect") && !first.next_sibling() && !first.attribute("rx") &&
                               !first.attribute("transform") && !clipPath.attribute("transform");
        if (plainRect) {
            const auto number = [first](const char* name) { return first.attribute(name).as_double(); };
            group.appearance.clipRect = Rect{number("x"), number("y"), number("width"), number("height")};
            return;
        }
        Blueprint mask;
        mask.appearance.isMask = true;
        place(mask.appearance, svg::transform(valueOf(clipPath, "transform")));
        // Only the outline of these shapes matters, so they take no inherited styles.
        addScenery({clipPath.begin(), clipPath.end()}, {}, mask);
        group.children.push_back(std::make_shared<Blueprint>(std::move(mask)));
    }

    void readText(Node node, const Inherited& inherited, Blueprint& part) const {
        part.kind = Blueprint::Kind::TEXT;
        part.words = readWords(node, node.text().get());
        part.editable = node.attribute("g:editable").as_bool();

        // Reads the first number of an inherited style, or of the default given.
        const auto number = [&](auto name, auto otherwise) { return svg::pair(lookUp(inherited, name, otherwise)).x; };
        TextStyle& style = part.style;
        style.size = number("font-size", "24");
        style.letterSpacing = number("letter-spacing", "0");
        style.leading = node.attribute("g:leading").as_double();
        style.italic = lookUp(inherited, "font-style") == "italic";
        style.fromTop = valueOf(node, "g:valign") == "top";
        style.cutShort = valueOf(node, "g:overflow") == "cut";
        style.smallestShare = node.attribute("g:shrink").as_double();
        const auto anchor = lookUp(inherited, "text-anchor");
        if (anchor == "middle") style.align = TextStyle::Align::MIDDLE;
        if (anchor == "end") style.align = TextStyle::Align::END;
        const Point box = svg::pair(valueOf(node, "g:box"));
        style.boxWidth = box.x;
        style.boxHeight = box.y;

        const auto fill = lookUp(inherited, "fill", "#000");
        // A flat fill names no target and therefore yields no stops.
        style.gradient = stopsOf(_document.target(fill.starts_with("url") ? fill : ""), inherited);
        // A fill that gives no colour leaves the text transparent instead of black. Under a
        // gradient this is the first stop's colour.
        style.color = paint(fill, inherited).value_or(Color{.alpha = 0});
        style.color.alpha *= number("fill-opacity", "1");
        if (const auto outline = paint(lookUp(inherited, "stroke"), inherited)) {
            style.outline = *outline;
            style.outline.alpha *= number("stroke-opacity", "1");
            style.outlineWidth = number("stroke-width", "1");
        }
        style.shadow = paint(valueOf(node, "g:shadow"), inherited);
    }

    /// A flat colour; of a gradient, its first.
    std::optional<Color> paint(std::string_view value, const Inherited& inherited) const {
        // `currentColor` is the nearest inherited `color`, or black where none is set.
        if (!value.starts_with("url"))
            return svg::color(value == "currentColor" ? lookUp(inherited, "color", "#000") : value);
        const auto stops = stopsOf(_document.target(value), inherited);
        if (stops.empty()) throw ArtError("no gradient " + std::string(value));
        return stops.front().color;
    }

    std::vector<TextStyle::Stop> stopsOf(Node gradient, const Inherited& inherited) const {
        std::vector<TextStyle::Stop> stops;
        // A gradient without stops of its own borrows those of the element it refers to, one step
        // away.
        for (const auto stop : (gradient.child("stop") ? gradient : _document.target(gradient)).children("stop")) {
            // An offset of "50%" is read as 50 and scaled to 0.5, the same as an offset written
            // "0.5".
            const double scale = valueOf(stop, "offset").ends_with('%') ? 0.01 : 1;
            Color color = paint(valueOf(stop, "stop-color"), inherited).value_or(Color{});
            color.alpha *= stop.attribute("stop-opacity").as_double(1);
            stops.push_back({stop.attribute("offset").as_double() * scale, color});
        }
        return stops;
    }

    struct Scenery {
        std::shared_ptr<Blueprint> blueprint;
        // Nodes are only handles into a document, so the document they belong to must outlive this
        // entry.
        std::vector<Node> run;
        Inherited inherited;
        /// What holds the elements, when they are not the document's own.
        std::shared_ptr<const pugi::xml_document> scratch;
    };

    void draw(const Scenery& scenery) const {
        const auto& run = scenery.run;
        // Writes to this scenery's blueprint alone, which is what lets several run at once. The
        // elements of a run share one parent and a run is never empty, so the first speaks for
        // all.
        scenery.blueprint->graphic =
            std::make_shared<SvgGraphic>(_document, run, scenery.inherited, frameOf(_document, run[0].parent()));
    }

    const SvgDocument& _document;
    const std::string& _fileName;
    const Art& _art;
    const bool _onAllCores;
    // Mutable because the compiling methods are const and still queue their scenery here.
    mutable std::vector<Scenery> _pending;
};

/// The `currentColor` that `Compiler::instance` gives the clip of `node`, an element within `root`.
std::string instanceColor(Node node, Node root, const Art& art) {
    if (!node.attribute("color") && art.color.empty()) return "";
    // Stops short of the root, because the colour the art was asked for outranks the root's own.
    // With "#ff9fbe" asked for and another colour on the root, an element that states none gets
    // "#ff9fbe".
    for (auto each = node; each && each != root; each = each.parent()) {
        if (const auto color = each.attribute("color")) return color.value();
    }
    if (!art.color.empty()) return art.color;
    for (auto each = root; each; each = each.parent()) {
        if (const auto color = each.attribute("color")) return color.value();
    }
    return "";
}

/// Follows the elements that `Compiler::compileContent` reads.
void addInstances(Node node, Node root, const std::string& fileName, const Art& art, std::vector<Art>& instances) {
    if (node.attribute("g:clip")) {
        const std::string name(valueOf(node, "g:clip"));
        Art instance(name.starts_with('#') ? fileName + name : name);
        instance.size = svg::pair(valueOf(node, "g:size"));
        instance.color = instanceColor(node, root, art);
        instances.push_back(std::move(instance));
    }
    // Texts and single shapes are not searched, since the compiler does not compile their children
    // either.
    if (!hasTag(node, "g") && !hasTag(node, "svg") && !hasTag(node, "symbol")) return;
    for (const auto child : node.children()) {
        // An element that is not live cannot hold an instance, because `g:clip` itself makes an
        // element and its ancestors live.
        if (isLive(child)) addInstances(child, root, fileName, art, instances);
    }
}

}  // namespace

// Lists the instances placed directly in this element, not those inside the clips they name; one
// used twice appears twice.
std::vector<Art> instancesIn(pugi::xml_node root, const std::string& fileName, const Art& art) {
    std::vector<Art> instances;
    addInstances(root, root, fileName, art, instances);
    return instances;
}

std::shared_ptr<const Blueprint> compileClip(const SvgDocument& document, pugi::xml_node root,
                                             const std::string& fileName, const Art& art, bool onAllCores) {
    const Compiler compiler(document, fileName, art, onAllCores);
    std::shared_ptr<const Blueprint> clip;
    try {
        clip = compiler.compileRoot(root);
    } catch (...) {
        // Scenery met before the fault is drawn first. If that throws, its error replaces this
        // one, so the earliest fault in the document is reported whichever way the clip is
        // compiled.
        compiler.drawScenery(false);
        throw;
    }
    // Must run before the clip is handed out, as queued scenery has no graphic until then. If each
    // piece was drawn on the spot, nothing is left to do.
    compiler.drawScenery(true);
    return clip;
}

}  // namespace glimmora
