/*
 * Runs the game's stage: it loads the saved data, then shows one page at a time and switches
 * between them. Requests come in through change(), which turns names such as "back" or "next day"
 * into real pages, waits for the cloud where a page needs it and ends in show(). There leavePage()
 * saves and removes the old page before enterPage() builds the new one. Three flags guard this
 * path: _isLaunch until loading is done, _waiting while an answer is due, and _switching during a
 * switch.
 */
#include "shell/BasicStage.h"

#include <algorithm>

#include "engine/Log.h"
#include "engine/Package.h"
#include "features/ad/AdHost.h"
#include "net/AskedName.h"
#include "net/CloudClient.h"
#include "net/CloudInfo.h"
#include "net/UnsentResult.h"
#include "net/UnsentScore.h"
#include "shell/Overlays.h"
#include "shell/PageRegistry.h"
#include "shell/Splash.h"
#include "shell/Tables.h"
#include "shell/TopUI.h"
#include "util/NativeAlertManager.h"

namespace glimmora {
namespace {

constexpr int START_ADVERT_LEVEL = 3;
/// The media that the expansion package holds.
constexpr const char* EXPANSION_FOLDERS[] = {"bgm/", "image/", "mp3/"};

// SAME_MUSIC matches neither branch, so the tune of the page before plays on.
void setMusic(const PageRule& rule) {
    if (rule.music == PageRule::NO_MUSIC) {
        SoundManager::getInstance().stopBGM();
    } else if (rule.music != PageRule::SAME_MUSIC) {
        SoundManager::getInstance().playBGM(rule.music);
    }
}

}  // namespace

BasicStage::BasicStage(InitSetter settings)
    : _settings(std::move(settings)), _adverts(add<ad::AdHost>()), _overlays(add<Overlays>()) {
    on<PageEvent>([this](const PageEvent& event) {
        // The substitute is used only if the page asked for is unknown. Without a substitute the
        // unknown name goes on to show(), which logs it.
        const bool fallsBack = !event.otherwise.empty() && !knows(event.page);
        change(fallsBack ? event.otherwise : event.page, event.info);
    });
    on<LoadingEvent>([this](const LoadingEvent& event) { _overlays.setPageLoading(event.loading); });
    on<SoundEvent>([](const SoundEvent& event) { playFX(event.id); });
    on<ad::ADEvent>([this](const ad::ADEvent& event) { _adverts.showBanner(event.item); });
    _overlays.languageClosed.connect(*this, [this] { _adverts.loadBannerAD(); });
    _overlays.pauseChanged.connect(*this, [this] { updatePause(); });
    on<AddedEvent>([this](const AddedEvent&) {
        // Other markets start at once. For this one the media folders are redirected before the
        // splash is made, and start() waits for the splash to call it.
        if (_settings.market != ADConstant::MARKET_GOOGLE) return start();
        for (const auto* folder : EXPANSION_FOLDERS) Package::getInstance().redirect(folder, _settings.dataFolder);
        _container.add<Splash>(_settings, [this] { start(); });
    });
}

BasicStage::~BasicStage() = default;

// Start-up

void BasicStage::start() {
    _container.removeChildren();
    // Without the item table the start ends here. _isLaunch stays false, so change() refuses every
    // page behind the popup.
    if (!avatar().itemTable().load()) {
        popups().open(texts().TITLE_ERROR(), texts().NODATA());
        return;
    }
    avatar().itemSets().load();
    _tables = std::make_unique<Tables>();
    loadPlayer();
}

void BasicStage::loadPlayer() {
    avatar().load();
    CloudInfo::getInstance().load();
    const bool hasPlayed = player().load();
    Locale::getInstance().language = player().language().value_or(Language::KOREAN);
    // These two values are worked out from the avatar's items, so they are set after both the
    // avatar and the player have been loaded.
    player().setItemsMaxStamina(avatar().ownedItemsValue().maxStamina);
    player().setItemsPrice(avatar().wearItemsPrice());
    // Has to be set before the first page is asked for, because change() turns everything down
    // until then.
    _isLaunch = true;
    _adverts.start();
    resendUnsentResult(*this);
    resendUnsentScore(*this);
    // A registration saved by a run that died before the server heard from her.
    AskedName::claim();
    showFirstPage(hasPlayed);
}

void BasicStage::showFirstPage(bool hasPlayed) {
    // A player without a name or below level 3 sees no opening advert. She goes straight to the
    // intro, or to the opening if no saved game was loaded.
    if (!player().hasName() || player().level() < START_ADVERT_LEVEL) {
        change(hasPlayed ? Constant::INTRO : Constant::OPENING);
        return;
    }
    ensurePlayerId();
    setWaiting(true);
    _adverts.showOpeningAD([this] {
        // Waiting must end first, or change() would refuse the intro.
        setWaiting(false);
        change(Constant::INTRO);
    });
}

void BasicStage::ensurePlayerId() {
    // An id once given is kept; only a missing one is made, from the device's UID and the player's
    // name.
    if (player().hasPhoneID()) return;
    player().setPhoneID(CloudClient::getInstance().playerID(NativeAlertManager::getInstance().UID(), player().name()));
}

// Switching pages

bool BasicStage::knows(std::string_view page) {
    // These names have no page of their own to be found by; resolve() and change() turn them into
    // one.
    constexpr std::string_view REQUESTS[] = {Constant::HISTORY_BACK, Constant::CHECK_EVENT, Constant::START,
                                             Constant::ONEDAY_LATER, Constant::CHECK_INNING};
    const PageRule* rule = findPageRule(page);
    return (rule && findPageFactory(*rule)) || std::ranges::find(REQUESTS, page) != std::end(REQUESTS);
}

bool BasicStage::change(std::string page, Info info) {
    // Such a request is dropped, not kept for later.
    if (!_isLaunch || _waiting) return false;
    if (_switching) {
        // A page may ask for another while it is being left or entered. The request is held until
        // show() has finished, and a later one replaces it. True therefore means accepted, not yet
        // shown.
        _followUp = {std::move(page), std::move(info)};
        return true;
    }
    sounds().stopFX();
    PageData target = resolve({std::move(page), std::move(info)});
    if (target.name == Constant::CHECK_INNING) {
        // A player without a name skips the upload and gets the page at once.
        checkInning(target.info);
    } else if (target.name == Constant::FOLLOW && player().hasName()) {
        uploadFollowers(target.info);
    } else {
        return show(std::move(target));
    }
    return true;
}

PageData BasicStage::resolve(PageData request) {
    const std::string& page = request.name;
    if (page == Constant::HISTORY_BACK) return _history.prev();
    // The next day takes three steps: the date moves on, the day begins, and the scheduler names
    // the page. START leaves out the first step and CHECK_EVENT the first two. Other names pass
    // through unchanged.
    if (page == Constant::ONEDAY_LATER) player().oneDayLater();
    if (page == Constant::ONEDAY_LATER || page == Constant::START) {
        _scheduler.beginDay(player());
    } else if (page != Constant::CHECK_EVENT) {
        return request;
    }
    return {_scheduler.checkEvent(player())};
}

void BasicStage::checkInning(const Info& info) {
    setWaiting(true);
    CloudClient::getInstance().getInning(*this, [this, info](const Result<int>& week) {
        setWaiting(false);
        CloudInfo& cloud = CloudInfo::getInstance();
        // The comparison below comes after this reset and reads the inning afresh. A failed answer
        // skips both and leads to the same page as an unchanged week.
        if (week && cloud.inning == 0) cloud.resetMyInfo(*week);
        if (week && cloud.inning != *week) {
            show({Constant::GUIDE_CLOUD_UPDATED, Info(info).set("inning", *week)});
        } else {
            show({Constant::GUIDE_CLOUD_START});
        }
    });
}

void BasicStage::uploadFollowers(const Info& info) {
    ensurePlayerId();
    setWaiting(true);
    // The answer is not looked at, so the page opens even if the upload failed. It opens through
    // show(), since change() would start the upload again.
    CloudClient::getInstance().saveFollow(*this, player().follow(), [this, info](const auto&) {
        setWaiting(false);
        show({Constant::FOLLOW, info});
    });
}

void BasicStage::setWaiting(bool waiting) {
    _waiting = waiting;
    _overlays.setWaiting(waiting);
}

bool BasicStage::show(PageData target) {
    const PageRule* rule = findPageRule(target.name);
    // Checked before anything is left, so after an unknown name the current page stays as it is.
    if (!rule || !findPageFactory(*rule)) {
        logging::error("there is no page named " + target.name);
        return false;
    }
    _switching = true;
    try {
        leavePage(*rule);
        enterPage(*rule, std::move(target));
    } catch (...) {
        // Without this, change() would queue every later request after an exception and none would
        // ever be shown.
        _switching = false;
        throw;
    }
    _switching = false;
    // The request is taken out before it is carried out, because the page it leads to may leave a
    // new one.
    if (auto next = std::exchange(_followUp, std::nullopt)) change(std::move(next->name), std::move(next->info));
    return true;
}

void BasicStage::leavePage(const PageRule& next) {
    if (!_page) return;
    // A detour leads back to the page it began from, so the history restarts there and enterPage()
    // adds the detour behind it. The shop's state is read now, before clear().
    if (next.has(PageRule::DETOUR) && _rule->name == Constant::SHOP) _history.init({Constant::SHOP, _page->proxy()});
    if (next.has(PageRule::DETOUR) && _rule->name == Constant::PARTY) _history.init({Constant::PARTY_LIST});

    _page->clear();
    // The banner was asked for before the player had chosen her language.
    if (_rule->name == Constant::OPENING) _adverts.loadBannerAD();
    // One save is enough: going to sleep writes everything, otherwise the flags of the page being
    // left decide.
    if (next.name == Constant::SLEEP && _isLaunch) {
        saveFinishData();
    } else if (_rule->has(PageRule::SAVES_CLOUD)) {
        // What the friend battle recorded and what it paid go together.
        player().save({onlineRecord()});
    } else if (_rule->has(PageRule::SAVES_PLAYER)) {
        player().save();
    }
    _page.remove();
    // Drops what the old page asked for while it was being cleared. Only requests made from here
    // on, such as by the new page, are followed.
    _followUp.reset();
    // The new page starts as running; updatePause() at the end of enterPage() pauses it if need
    // be.
    _pagePaused = false;
    _overlays.setPageLoading(false);
}

void BasicStage::enterPage(const PageRule& rule, PageData target) {
    _rule = &rule;
    if (!rule.scene.empty()) target.info.set("type", std::string(rule.scene));
    // The ranking ignores what the caller passed along and gets only the player's id and name,
    // which must exist by then.
    if (rule.name == Constant::RANK) target.info = {};
    if (rule.name == Constant::RANK || rule.name == Constant::BIZ) {
        ensurePlayerId();
        target.info.set("phoneID", player().phoneID()).set("name", player().name());
    }
    // Both records come before the save below, so that it includes them.
    if (rule.event) player().addEventRecord(*rule.event);
    if (rule.mission) player().addMissionRecord(*rule.mission);
    if (rule.has(PageRule::SAVES_ON_ENTRY)) player().save();
    // A detour is put behind the page before it, so that going back returns there. Any other page
    // begins the history anew. The entry holds the info as completed above.
    if (rule.has(PageRule::DETOUR)) {
        _history.add(target);
    } else {
        _history.init(target);
    }

    _topLayer.visible = rule.has(PageRule::TOP_BAR);
    // The bar is made when first needed and made again only after a change of language.
    if (_topLayer.visible && (!_topUI || _topBarLanguage != SetFont::language())) rebuildTopBar();
    _adverts.allowBanners(!rule.has(PageRule::NO_ADVERTS));
    setMusic(rule);

    auto page = findPageFactory(rule)();
    page->name = rule.name;
    // The reference is taken before the container becomes the owner, and is in place before
    // initialize() runs.
    _page = *page;
    _container.adopt(std::move(page));
    _page->initialize(target.info);
    updatePause();
}

void BasicStage::rebuildTopBar() {
    _topUI.remove();
    _topBarLanguage = SetFont::language();
    _topUI = _topLayer.add<TopUI>();
    // Asks for the rule at each call, so one bar serves all the pages it outlives.
    _topUI->refusesShops = [this] { return _rule->has(PageRule::UNBREAKABLE) || _overlays.isPopupOpen(); };
    _topUI->pausePressed.connect(*this, [this] { pausePressed(); });
}

// Saving and pausing

SaveChange BasicStage::onlineRecord() {
    return {CloudInfo::FILE_NAME, CloudInfo::getInstance().getFileData()};
}

void BasicStage::saveFinishData() const {
    if (!_isLaunch) return;
    // A run saved as finished would never be offered its restart again; unsaved, it shows the same ending.
    if (pageName() != Constant::ENDING) {
        player().save({onlineRecord()});
        return;
    }
    // At the ending the cloud record and the avatar are still written, in one change, and only the
    // player's own file is left out.
    const SaveChange rest[] = {onlineRecord(), {AvatarManager::FILE_NAME, avatar().getFileData()}};
    LocalDataManager::getInstance().change(rest);
}

void BasicStage::application(LifeCycle notice) {
    const bool active = notice == LifeCycle::ACTIVATE;
    if (notice == LifeCycle::EXITING && _page) _page->clear();
    // Stands before the check for repeated notices, so each notice other than activation saves,
    // even if the game was already inactive.
    if (!active) saveFinishData();
    if (active == std::exchange(_active, active)) return;

    if (active) {
        sounds().resume();
    } else {
        sounds().pause();
    }
    // On exit the page has already been cleared and must not be paused as well.
    if (notice != LifeCycle::EXITING) updatePause();
}

void BasicStage::pausePressed() {
    if (_overlays.isPauseOpen()) return;
    // On a detour the top bar shows an alert and the pause window stays closed.
    if (_rule->has(PageRule::DETOUR)) return _topUI->showAlertPause();
    _overlays.openPause();
}

void BasicStage::updatePause() {
    if (_topUI) _topUI->isLock = _overlays.isPauseOpen();
    // Two causes count as one pause. If the game goes inactive with the pause window open, the
    // page is not paused twice, and on return it stays paused until the window closes.
    const bool paused = !_active || _overlays.isPauseOpen();
    // Without a page the exchange is not reached, so _pagePaused keeps describing what a page was
    // really told.
    if (!_page || paused == std::exchange(_pagePaused, paused)) return;
    if (paused) {
        _page->pause();
    } else {
        _page->resume();
    }
}

}  // namespace glimmora
