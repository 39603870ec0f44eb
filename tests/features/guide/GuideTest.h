#pragma once

#include "engine/Http.h"
#include "harness/GameTest.h"
#include "server/BuiltInServer.h"
#include "ui/View.h"

namespace glimmora::guide {

class GuideTest : public GameTest {
protected:
    void SetUp() override { start(); }

    static void setLevel(int level) {
        player().setItemsPrice(0);
        player().setCharm(0);
        while (player().level() < level) player().addCharm(50);
    }

    /// Presses a button of the panel and gives the page that the scene asked for; no name if it stayed.
    PageEvent leaveBy(const std::string& button) {
        PageEvent request;
        const Owner listener;
        object("panelMC").parent()->on<PageEvent>(listener, [&](const PageEvent& event) { request = event; });
        press("panelMC." + button);
        return request;
    }

    /// From now on every request to the game server fails in that way.
    static void breakServer(Failure::Kind kind) {
        Http::getInstance().mount(server::BuiltInServer::ORIGIN,
                                  [kind](const std::string&, const std::string&) { return Failure{kind}; });
    }
};

}  // namespace glimmora::guide
