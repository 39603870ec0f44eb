// glimmora-clip: draws a clip as the game would, for whoever is drawing it.

#include <cairo.h>

#include <CLI/CLI.hpp>
#include <iostream>

#include "app/version/Version.h"
#include "engine/Clip.h"
#include "engine/Engine.h"
#include "engine/Renderer.h"

using namespace glimmora;

namespace {

// The command line as parsed. The parser writes straight into these fields, so a field whose
// option is not given keeps its default.
struct Request {
    std::string clip;
    std::string output;
    std::string language = "en";
    std::vector<std::string> frames;
    std::vector<std::string> shown;
    bool whole = false;
    int wait = 0;
    double scale = 1;
};

// Gives every frame a fresh clip under a parent of its own, so several frames of one clip can
// stand at different positions at once, and draw can picture each through its parent.
Clip& place(Engine& engine, const Request& request, const std::string& frame) {
    auto& clip = engine.stage.add().add<Clip>(request.clip);
    clip.visible = true;
    for (const auto& child : request.shown) clip.child<DisplayObject>(child).visible = true;
    // The first character decides: "12" goes to frame number 12, "gold" to the label. An empty
    // name moves nothing and leaves the clip as it starts.
    if (!frame.empty()) clip.gotoAndStop(std::isdigit(frame[0]) ? Frame(std::stoi(frame)) : Frame(frame));
    return clip;
}

void draw(const Request& request) {
    Engine engine;
    // The parser admits only en, ko and ja, so what is neither en nor ko here is ja.
    if (request.language != "en")
        engine.locale.language = request.language == "ko" ? Language::KOREAN : Language::JAPANESE;

    std::vector<Clip*> clips;
    // Without --frames, a single empty name still yields one picture.
    for (const auto& frame : request.frames.empty() ? std::vector<std::string>{""} : request.frames) {
        clips.push_back(&place(engine, request, frame));
    }
    // Advanced once, after all the clips are placed, so each has had the same time to play.
    engine.scheduler.advance(Duration(request.wait));

    Rect area;
    // One area around all the clips, so the pictures share a size and line up side by side.
    for (const auto* clip : clips) area = area.united(clip->bounds());
    // A clip that reaches both a point just inside the top left corner and one just inside the
    // bottom right counts as a scene and is cropped to the stage. Others, or any with --whole,
    // keep their bounds plus a margin of 8.
    const bool isScreen =
        !request.whole && area.contains({1, 1}) && area.contains({Stage::WIDTH - 1, Stage::HEIGHT - 1});
    area = isScreen ? Stage::AREA : area.inflated(8, 8).roundedOut();

    // Cut to whole pixels before it is multiplied, so the strip is an exact number of steps: 101
    // points at scale 1.5 give 151, and three frames 453.
    const int width = static_cast<int>(area.width * request.scale);
    const Surface strip(width * static_cast<int>(clips.size()), static_cast<int>(area.height * request.scale));
    const Canvas canvas(strip);
    canvas.setColor(Color::rgb(0xb9aec2));
    cairo_paint(canvas);
    for (const auto* clip : clips) {
        // Cairo keeps its own reference to the source, so the temporary snapshot may go at the end
        // of this statement.
        cairo_set_source_surface(canvas, Renderer::snapshot(*clip->parent(), area, request.scale).get(), 0, 0);
        cairo_paint(canvas);
        // The shifts add up: with a width of 151, the third picture starts at 302.
        cairo_translate(canvas, width, 0);
    }
    if (!strip.writePng(request.output)) throw std::runtime_error("cannot write " + request.output);
}

}  // namespace

// Whatever draw throws, such as for a PNG that cannot be written, ends as a message and exit
// status 1.
int main(int argc, char** argv) try {
    Request request;
    CLI::App app("Draws a clip of the built package into a PNG file.");
    app.set_version_flag("--version", std::string("glimmora-clip ") + BUILD_VERSION,
                         "Print the release and the commit of this build, and exit");
    app.add_option("clip", request.clip, "Such as day/mission or kit/icons#gold")->required();
    app.add_option("output", request.output, "The PNG file")->required();
    app.add_option("--language", request.language, "The language of its texts")
        ->check(CLI::IsMember({"en", "ko", "ja"}))
        ->capture_default_str();
    app.add_option("--frames", request.frames, "Numbers or labels, drawn side by side")->delimiter(',');
    app.add_option("--show", request.shown, "Hidden children to show")->delimiter(',');
    app.add_option("--wait", request.wait, "Milliseconds to let it play first");
    app.add_flag("--whole", request.whole, "Do not crop a scene to the stage");
    // Zero and negative scales are refused here, since draw multiplies the strip's size by this.
    app.add_option("--scale", request.scale, "Pixels for each point of the stage: 2 draws it twice as wide")
        ->check(CLI::PositiveNumber)
        ->capture_default_str();
    // Returns from main by itself on a bad argument, --help or --version, so draw runs only with a
    // complete request.
    CLI11_PARSE(app, argc, argv);
    draw(request);
} catch (const std::exception& error) {
    std::cerr << error.what() << '\n';
    return 1;
}
