#pragma once

#include "shell/DayScheduler.h"
#include "shell/HistoryProxy.h"
#include "shell/InitSetter.h"
#include "shell/PageRules.h"
#include "ui/AbstractPage.h"

namespace glimmora {

namespace ad {
class AdHost;
}
class Overlays;
class TopUI;
struct Tables;

/// The game root. It loads the player, shows one page at a time, and saves at the right moments.
class BasicStage final : public View {
public:
    enum class LifeCycle { ACTIVATE, DEACTIVATE, EXITING };

    explicit BasicStage(InitSetter settings);
    ~BasicStage() override;

    /// Switches to a page or follows one of the requests of `Constant`. False when it knows no such page,
    /// the player is not loaded, or an earlier switch still waits for the server.
    bool change(std::string page, Info info = {});
    /// True for a page or one of the requests of `Constant`.
    static bool knows(std::string_view page);
    void application(LifeCycle notice);

    /// "" before the first page.
    std::string pageName() const { return _rule ? std::string(_rule->name) : ""; }
    AbstractPage* page() const { return _page.get(); }

private:
    void start();
    void loadPlayer();
    void showFirstPage(bool hasPlayed);
    static void ensurePlayerId();

    PageData resolve(PageData request);
    void checkInning(const Info& info);
    void uploadFollowers(const Info& info);
    bool show(PageData target);
    void leavePage(const PageRule& next);
    void enterPage(const PageRule& rule, PageData target);
    void setWaiting(bool waiting);

    void saveFinishData() const;
    static SaveChange onlineRecord();
    void pausePressed();
    void updatePause();
    void rebuildTopBar();

    InitSetter _settings;
    DisplayObject& _container = add();
    DisplayObject& _topLayer = add();
    ad::AdHost& _adverts;
    Overlays& _overlays;
    Ref<TopUI> _topUI;
    std::unique_ptr<Tables> _tables;

    HistoryProxy _history;
    DayScheduler _scheduler;
    Ref<AbstractPage> _page;
    const PageRule* _rule = nullptr;
    /// A request that a page made while it was being opened; it is followed as soon as that is done.
    std::optional<PageData> _followUp;
    Language _topBarLanguage = Language::KOREAN;

    bool _isLaunch = false;
    bool _switching = false;
    bool _waiting = false;
    bool _active = true;
    bool _pagePaused = false;
};

}  // namespace glimmora
