#pragma once

#include "ui/View.h"

namespace glimmora::guide {

/// A scene of the guide page, made of the art that has its key's name.
class AbstractGuide : public View {
public:
    explicit AbstractGuide(const std::string& key) : View("guide/" + key), _key(key) {}

    /// Called once the scene is on the stage.
    virtual void initialize(const Info& info) = 0;

protected:
    const std::string& key() const { return _key; }

private:
    std::string _key;
};

/// A scene in which somebody speaks from a panel, which pops in.
class PanelScene : public AbstractGuide {
public:
    explicit PanelScene(const std::string& key);

protected:
    Clip& panel() { return _panel; }

    // These name children of the panel.
    TextField& field(std::string_view name) { return _panel.text(name); }
    /// An empty text leaves its field alone, so the panel need not have one.
    void say(std::string_view words, std::string_view title = {});
    Clip& onButton(std::string_view name, Action action) { return makeButton(_panel.child(name), std::move(action)); }
    Clip& leadTo(std::string_view buttonName, std::string page);

    /// Counts the panel's followers up to `followers`, then calls `done`.
    void countFollowers(int followers, Action done = {});

private:
    Clip& _panel = child("panelMC");
};

}  // namespace glimmora::guide
