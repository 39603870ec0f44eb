#pragma once

#include <vector>

#include "engine/DisplayObject.h"
#include "engine/Result.h"
#include "engine/Url.h"
#include "engine/Xml.h"

// Loading that answers later, never from inside the call that starts it. Where a file of the package is
// needed at once, `Xml::load` and `Clip` read it on the spot.

namespace glimmora {

/// Loads a document from the package or from an http or https address, whose query is dropped. `vars` are
/// sent as the query, or with `post` as the body. What is not well-formed is a failure.
void GetXML(const Owner& owner, const std::string& url, Callback<Xml> done, const Form& vars = {}, bool post = false);

/// Loads clips and pictures of the package one after another, one a frame. A failure does not stop the run.
class VepLoader final : public Owner {
public:
    explicit VepLoader(std::vector<std::string> paths);

    /// The files at these positions come first, in this order.
    void setIndex(const std::vector<int>& positions);
    void load();
    /// Starts no further file.
    void unload() { _tick.cancel(); }

    /// With the file's position, and its content for a listener to take.
    Signal<int, std::unique_ptr<DisplayObject>&> completed;
    Signal<int> failed;
    /// After the last file.
    Signal<> finished;

private:
    void loadNext();

    std::vector<std::string> _paths;
    std::vector<int> _order;
    std::size_t _count = 0;
    Timer _tick;
};

}  // namespace glimmora
