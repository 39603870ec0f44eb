#include "features/guide/GuideNewName.h"

#include <cmath>

#include "net/AskedName.h"
#include "net/CloudClient.h"
#include "net/CloudInfo.h"
#include "net/MemberName.h"
#include "util/NativeAlertManager.h"
#include "util/StringUtil.h"

namespace glimmora::guide {

void GuideNewName::initialize(const Info& /*info*/) {
    field("titleField").setText(texts().GUIDE_NEWNAME());
    _input.setMaxChars(FIELD_LIMIT);
    TextField& rules = field("ruleField");
    rules.setText(texts().newNameRules(MemberName::SHORTEST, MemberName::LONGEST));
    _alert.y = rules.y + std::round(rules.textHeight()) + ALERT_GAP;

    _input.focusIn.connect(*this, [this] {
        field("hint").visible = false;
        _alert.setText("");
    });
    _input.focusOut.connect(*this, [this] { leaveField(); });
    leadTo("buttonBack", Constant::INTRO);
    onButton("buttonNext", [this] { goOn(); });
}

std::string GuideNewName::typedName() const {
    return StringUtil::clearFrontAndBack(_input.text());
}

std::optional<std::string> GuideNewName::refusalOf(const std::string& candidate) const {
    switch (MemberName::check(candidate)) {
        case MemberName::Fault::EMPTY: return texts().INTRO_FILL_IDFIELD();
        case MemberName::Fault::BAD_CHARACTER: return texts().INTRO_ONLY_ENGLISH();
        case MemberName::Fault::TOO_SHORT: return texts().INTRO_LESS(MemberName::SHORTEST);
        case MemberName::Fault::TOO_LONG: return texts().INTRO_MUCH(MemberName::LONGEST);
        case MemberName::Fault::NONE: break;
    }
    return std::nullopt;
}

void GuideNewName::leaveField() {
    field("hint").visible = _input.text().empty();
    _freeName.reset();
    const auto refusal = refusalOf(typedName());
    _alert.setText(refusal.value_or(""));
    if (!refusal) checkName(typedName());
}

void GuideNewName::goOn() {
    const auto candidate = typedName();
    if (candidate == _freeName) {
        joinName(candidate);
    } else if (const auto refusal = refusalOf(candidate)) {
        popups().open(texts().TITLE_ATTENTION(), *refusal, PopupManager::MODE1, PopupManager::Look::NAME);
    } else {
        checkName(candidate);
    }
}

void GuideNewName::checkName(const std::string& candidate) {
    setLoading(true);
    CloudClient::getInstance().searchName(*this, candidate, [this, candidate](const Result<NameStatus>& status) {
        setLoading(false);
        if (!status) return _alert.setText(texts().NETWORK_ERROR());
        // Her own name, if this device asked for it and may not have lived to keep it; the server decides.
        const bool askedHere = candidate == AskedName::read();
        if (*status == NameStatus::TAKEN && !askedHere) return _alert.setText(texts().INTRO_EXIST_ID());
        _freeName = candidate;
        _alert.setText(texts().INTRO_GOOD_ID());
    });
}

void GuideNewName::joinName(const std::string& candidate) {
    // Kept before the server can know the name, so that the next start knows that it was asked for.
    AskedName::keep(candidate);
    setLoading(true);
    CloudClient::getInstance().join(*this, candidate, [this, candidate](const Result<ResultJoin>& member) {
        setLoading(false);
        // A failure may have reached the server, and is kept; a refusal leaves no registration to come back to.
        if (!member) return _alert.setText(texts().NETWORK_ERROR());
        if (member->taken) {
            AskedName::forget();
            return _alert.setText(texts().INTRO_EXIST_ID());
        }
        // Until the server hears from the new member, the address that asked may be handed her name again. So
        // the name is claimed only once her device holds it, and a registration that it failed to keep may be
        // asked for again after a restart.
        if (initGame(candidate, member->code)) AskedName::claim();
        changePage(Constant::GUIDE_START);
    });
}

bool GuideNewName::initGame(const std::string& playerName, const std::string& memberCode) {
    auto& online = CloudInfo::getInstance();
    online.userName = playerName;
    online.userCode = memberCode;

    player().create(playerName);
    player().setPhoneID(CloudClient::getInstance().playerID(NativeAlertManager::getInstance().UID(), playerName));

    avatar().convert(ConfigConstant::ITEM_DEFAULT);
    player().setItemsPrice(avatar().wearItemsPrice());
    player().setItemsMaxStamina(avatar().ownedItemsValue().maxStamina);

    // One step. The member exists on the server by now, so the game goes on even if it fails.
    return player().save({{Constant::STORY_LEARN, std::nullopt},
                          {Constant::PARTY, std::nullopt},
                          {Constant::SHOP, std::nullopt},
                          {CloudInfo::FILE_NAME, online.getFileData()}});
}

}  // namespace glimmora::guide
