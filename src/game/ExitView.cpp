/*
 * Fills the exit dialog and carries its answer out. Config and reward list arrive through
 * setExitConfig and setResponse; the first draws the adviser and keeps the config, the second
 * derives from it how many rewards may be picked and fills the cells. A cell's check box reports
 * through OnActivate to SelectionAward, which keeps the list of picked ids that OnExit sends.
 * SceneManager's exit-dialog flag is raised on start and lowered on back or on a change of user.
 * ExitView3 shares the adviser drawing but has no rewards and quits the app itself.
 */
#include "game/ExitView.h"

#include <algorithm>
#include <cctype>

#include "data/cache/GameCache.h"
#include "data/cache/PlayerManager.h"
#include "data/tables/ConstDict.h"
#include "framework/Param.h"
#include "framework/SceneManager.h"
#include "framework/SessionHooks.h"
#include "framework/targets/LoginTargets.h"
#include "net/QueueCache.h"
#include "net/RequestFactory.h"
#include "platform/core/App.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "platform/lang/Text.h"
#include "protocol/account/PlayerRecord.h"
#include "protocol/items/MorrowAward.h"
#include "protocol/rules/ScreenIds.h"
#include "startup/VersionManager.h"
#include "startup/sdk/KWGameSdkPlugin.h"

namespace com::varn::generals {

namespace {

namespace cache = com::varn::data::cache;
using com::varn::manager::SceneManager;
using platform::lang::Json;

// Works in one pass over the input, so marks inside the inserted text are not replaced again: with
// mark '&', "&!" and the name "A&B" give "A&B!".
std::string replaceAll(std::string text, char mark, const std::string& with) {
    std::string out;
    for (char c : text) {
        if (c == mark)
            out += with;
        else
            out += c;
    }
    return out;
}

// An absent key gives nullopt, which lets callers tell it from a stored 0 or pick their own
// default.
std::optional<std::int64_t> intOf(const Json& row, const char* key) {
    auto it = row.find(key);
    return it == row.end() ? std::nullopt : platform::lang::jsonToInt(*it);
}

// An absent key and a value that is not a string both give an empty string.
std::string textOf(const Json& row, const char* key) {
    auto it = row.find(key);
    return it != row.end() && it->is_string() ? it->get<std::string>() : std::string();
}

// Trims the ends of the whole text and then splits at commas; spaces next to an inner comma stay
// in the parts, so " 1, 2 " gives "1" and " 2". Empty input gives one empty part, not an empty
// list.
std::vector<std::string> splitTrimmed(std::string text) {
    // The parameter is unsigned char because std::isspace is undefined for negative values, which
    // plain char can hold in UTF-8 text.
    const auto notSpace = [](unsigned char c) { return !std::isspace(c); };
    text.erase(text.begin(), std::find_if(text.begin(), text.end(), notSpace));
    text.erase(std::find_if(text.rbegin(), text.rend(), notSpace).base(), text.end());
    std::vector<std::string> out;
    std::size_t start = 0;
    while (true) {
        const std::size_t comma = text.find(',', start);
        out.push_back(text.substr(start, comma == std::string::npos ? std::string::npos : comma - start));
        if (comma == std::string::npos) break;
        start = comma + 1;
    }
    return out;
}

// Gives nullopt when the text is absent, does not parse or is not a JSON object, so callers can
// look up keys without checking the kind again.
std::optional<Json> parseExitConfig() {
    const auto text = com::oru::data::VersionManager::Instance().GetResVersionText("ExitConfig", false);
    if (!text) return std::nullopt;
    auto json = platform::lang::parseJson(*text);
    if (!json || !json->is_object()) return std::nullopt;
    return json;
}

// Shared by both exit dialogs. Without a picture, or when adviserLine finds nothing, the widgets
// keep what they showed before; the labels are optional.
void showAdviser(const platform::lang::Json& config, int count, platform::ui::Texture* picture,
                 platform::ui::Label* name, platform::ui::Label* desc) {
    if (!picture) return;
    const auto adviser = adviserLine(config, count);
    if (!adviser) return;
    if (desc) {
        // The line contains a configured name and template, so markup goes off before the text is
        // set and the characters show as written.
        desc->markup = false;
        desc->setText(adviser->line);
    }
    if (name) name->setText(adviser->name);
    picture->shader = com::varn::manager::Param::ShaderNames[0];
    picture->texturePath = ExitViewScript::kAdviserPath + std::to_string(adviser->image);
}

}  // namespace

// Picks an adviser row, then a template by the days left to that row's count. With counts 3 and 7
// and 3 sign-ins, row 7 is chosen because the comparison is strict, and days is 4. The first match
// wins, so the rows must ascend for it to be the nearest goal.
std::optional<AdviserLine> adviserLine(const Json& config, int qianDaoCount) {
    const auto advisers = config.find("adviserTipConfigs");
    if (advisers == config.end() || !advisers->is_array() || advisers->empty()) return std::nullopt;
    const Json* chosen = nullptr;
    for (const auto& row : *advisers)
        if (row.is_object() && intOf(row, "adviserQianDaoCount").value_or(0) > qianDaoCount) {
            chosen = &row;
            break;
        }
    // The player has reached every listed count. With a first count of 3 and 10 sign-ins, days
    // becomes -7, and unless a row has that value the last template is used.
    if (!chosen) chosen = &advisers->front();
    if (!chosen->is_object()) return std::nullopt;
    AdviserLine out;
    out.name = textOf(*chosen, "adviserName");
    out.image = intOf(*chosen, "adviserImage").value_or(0);
    const std::int64_t days = intOf(*chosen, "adviserQianDaoCount").value_or(0) - qianDaoCount;
    const auto texts = config.find("adviserTipTextConfigs");
    if (texts == config.end() || !texts->is_array() || texts->empty()) return std::nullopt;
    std::optional<std::string> tmpl;
    for (const auto& row : *texts)
        if (row.is_object() && intOf(row, "days") == days) {
            auto t = row.find("templete");
            if (t != row.end() && t->is_string()) tmpl = t->get<std::string>();
            break;
        }
    if (!tmpl) tmpl = texts->back().is_object() ? textOf(texts->back(), "templete") : std::string();
    std::string line = replaceAll(*tmpl, '&', out.name);
    if (line.find('%') != std::string::npos) line = replaceAll(line, '%', std::to_string(days));
    out.line = std::move(line);
    return out;
}

// Fills the cell from one reward. A null reward is stored but leaves the widgets as they were.
// Type 0 means the reward brings its own name and icon number; types from 1 up index the client's
// tables.
void ExitAwardItem::setResponse(std::shared_ptr<messages::MorrowAwardResponse> value) {
    response = std::move(value);
    if (!response) return;
    const auto* resource = response->Resource().get();
    const std::uint8_t type = resource ? resource->Type() : 0;
    const std::int32_t icon = resource ? resource->Icon() : 0;
    // The icon is hidden when there is neither a type nor an icon number, which includes a reward
    // without a resource.
    if (spriteIcon) spriteIcon->node().setActive(type != 0 || icon != 0);
    std::string name;
    std::string sprite;
    const auto& names = com::varn::manager::Param::SOURCE_NAME;
    const auto& icons = com::varn::manager::Param::SOURCE_ICON;
    if (type >= 1) {
        // A resource type the client has no entry for shows neither name nor icon.
        if (type <= names.size()) {
            // Types count from 1 and the tables from 0: type 1 reads entry 0. Both tables are read
            // at the same index, so their entries must stay in the same order.
            name = names[type - 1];
            // The entries end in "+", one character of three bytes.
            if (name.size() >= 1 && name.back() == '+') name.pop_back();
            sprite = icons[type - 1];
        } else {
            platform::Log::warning("exit award: no resource type " + std::to_string(type));
        }
    } else {
        name = resource ? resource->Resource().value_or("") : "";
        sprite = std::to_string(icon);
    }
    if (labelName) {
        labelName->markup = false;
        labelName->setText(name);
    }
    if (spriteIcon) spriteIcon->setSpriteName(sprite);
    if (labelNum)
        labelNum->setText(platform::lang::formatComposite(com::oru::data::ConstDict::Instance().Get(kNumTextId),
                                                          {std::to_string(resource ? resource->Num() : 0)}));
    // The false argument sets the box without raising its event, so filling a cell does not run
    // SelectionAward.
    if (checkbox) checkbox->Set(response->IsChecked(), false);
}

void ExitAwardItem::SetSelectionState(bool selected) {
    if (tweenSelection) tweenSelection->play(selected);
    if (tweenSelectionS) tweenSelectionS->play(selected);
}

// The same cell serves the exit dialog and the award screen; whichever reference is set gets the
// event.
void ExitAwardItem::OnActivate(bool isActivate) {
    if (ExitViewScript* dialog = MParnt.get()) dialog->SelectionAward(this, isActivate);
    if (platform::Node* viewer = mViewer.get()) viewer->sendMessage("OnActivate", platform::Arg(isActivate));
}

// Gives the cells their way back to the dialog, which OnActivate needs, and hides them until
// setResponse has a reward for them. The sign-in area stays hidden until setExitConfig.
void ExitViewScript::_OnAwake() {
    for (auto& cell : Awards)
        if (cell) {
            cell->MParnt = platform::ComponentRef<ExitViewScript>(this);
            cell->node().setActive(false);
        }
    if (platform::Node* area = objQianDao.get()) area->setActive(false);
}

void ExitViewScript::_OnStart() {
    if (auto* sm = SceneManager::HasInstance() ? SceneManager::Instance() : nullptr) sm->setIsExitDialog(true);
}

void ExitViewScript::OnBack() {
    if (auto* sm = SceneManager::HasInstance() ? SceneManager::Instance() : nullptr) sm->setIsExitDialog(false);
    SceneViewer::OnBack();
}

// Call it before setResponse, which uses the config kept here and loads one itself if none was
// set. Showing the sign-in area also moves objForce to x = 0, with y and z kept.
void ExitViewScript::setExitConfig(const Json& exitConfig, int qianDaoCount) {
    if (platform::Node* area = objQianDao.get()) area->setActive(true);
    if (platform::Node* force = objForce.get()) {
        const platform::Vec3 p = force->localPosition();
        force->setLocalPosition({0, p.y, p.z});
    }
    tempExitConfig = exitConfig;
    showAdviser(exitConfig, qianDaoCount, textureAdviser.get(), labelAdviserName.get(), labelDesc.get());
}

// Drops earlier picks, works out the pick limit and fills cells up to the shorter of cell list and
// reward list; cells beyond that are not touched. The limit is settled first because it decides
// how the boxes are grouped.
void ExitViewScript::setResponse(std::shared_ptr<messages::MorrowAwardListResponse> awards) {
    response = std::move(awards);
    m_awardIds.clear();
    if (!tempExitConfig) tempExitConfig = parseExitConfig();
    if (tempExitConfig) {
        const auto levels = splitTrimmed(textOf(*tempExitConfig, "exitAwardVipLv"));
        const auto counts = splitTrimmed(textOf(*tempExitConfig, "exitAwardNum"));
        if (labelViewInfo) labelViewInfo->setText(textOf(*tempExitConfig, "exitAwardInfo"));
        const std::int64_t vip = cache::PropertyAsInt64(cache::PlayerManager::instance().GetProperty(cache::Property::vipLvl));
        for (std::size_t i = 0; i < levels.size(); ++i) {
            const auto level = platform::lang::tryParseInt64(levels[i]);
            // The levels must ascend, since the first one above the player's, or unreadable, ends
            // the search. With levels "0,3,6", counts "1,2,3" and VIP 4, the loop takes 1, then 2,
            // and stops at 6, leaving checkedNum at 2. If no level is reached, checkedNum keeps
            // its earlier value, initially 0.
            if (!level || *level > vip) break;
            // A level without a count of its own keeps the count of the level before; an
            // unreadable count becomes 0.
            if (i < counts.size()) checkedNum = platform::lang::tryParseInt32(counts[i]).value_or(0);
        }
    }
    if (!response || !response->ResourceList()) return;
    const auto& rewards = *response->ResourceList();
    for (std::size_t i = 0; i < Awards.size() && i < rewards.size(); ++i) {
        ExitAwardItem* cell = Awards[i].get();
        if (!cell) continue;
        cell->node().setActive(true);
        cell->setResponse(rewards[i]);
        // With a limit of one or less, the boxes share the dialog's node as radio root, so
        // choosing one releases another. With a higher limit they stay independent.
        if (checkedNum <= 1 && cell->checkbox) cell->checkbox->radioButtonRoot = node().ref();
    }
}

// Keeps m_awardIds, the cell highlights and the exit button in step with the boxes. Switching on
// adds the id while there is room, swaps it when the limit is one, and is refused otherwise; a
// limit of 0 refuses every pick.
void ExitViewScript::SelectionAward(ExitAwardItem* cell, bool isActivate) {
    if (!cell) return;
    const auto& reward = cell->Response();
    if (isActivate) {
        if (!reward) return;
        if (static_cast<int>(m_awardIds.size()) < checkedNum) {
            m_awardIds.push_back(reward->Award_id());
            cell->SetSelectionState(true);
        } else if (checkedNum == 1) {
            // The list has one entry here, since its size is not below a limit of 1. A radio group
            // may report the old box's release before or after this: if before, the new id is
            // simply added; if after, the erase finds the old id already gone.
            m_awardIds.front() = reward->Award_id();
            for (auto& c : Awards)
                if (c && c->Response()) c->SetSelectionState(c->Response()->Award_id() == reward->Award_id());
        } else {
            // Clears the box without its event, so the refusal does not come back here as a
            // deselection. The list is unchanged, so the button needs no update.
            if (cell->checkbox) cell->checkbox->Set(false, false);
            AddViewTip2(kTipTemplate, &node(), com::oru::data::ConstDict::Instance().Get(kTooManyTextId));
            return;
        }
    } else {
        if (reward) std::erase(m_awardIds, reward->Award_id());
        cell->SetSelectionState(false);
    }
    if (spriteExitButtonBackground) {
        // The button compares against the server's CheckedNum, not the limit from the config.
        // Without a response the number is 0 and the button shows kButtonDone.
        const int serverNum = response ? response->CheckedNum() : 0;
        spriteExitButtonBackground->setSpriteName(static_cast<int>(m_awardIds.size()) < serverNum ? kButtonShort : kButtonDone);
    }
}

// Leaving the game hands the picks to SceneManager. Changing user sends the exit request here,
// logs out of the SDK and opens the login screen while the app keeps running.
void ExitViewScript::OnExit() {
    // The optional is set even when nothing was picked, so this dialog sends an empty list where
    // ExitView3 sends none.
    const std::optional<std::vector<std::int32_t>> ids = m_awardIds;
    auto* sm = SceneManager::HasInstance() ? SceneManager::Instance() : nullptr;
    if (!isChangeUser) {
        if (sm) sm->ExitGame(ids);
        return;
    }
    com::varn::io::RequestFactory::sendExitGameRequest(ids, true);
    com::oru::sdk::KWGameSdkPlugin::logout();
    if (sm) {
        // OnBack does not run on this path, so the flag has to be lowered here before the login
        // screen loads.
        sm->setIsExitDialog(false);
        if (auto* login = dynamic_cast<com::varn::manager::targets::ILoginView*>(
                sm->loadScene(screens::inMode(screens::kLogin, cache::GameCache::IsIOSChkMode))))
            login->Init();
    }
    // RequestFactory's own queue is preferred; the shared instance stands in when none is set.
    com::varn::io::QueueCache* queue = com::varn::io::RequestFactory::requestQueue.get();
    (queue ? *queue : com::varn::io::QueueCache::instance()).Heartbeat();
    // The question is answered: it closes itself (its row keeps it open over the screens that
    // open after it), so that the login screen stands alone on top and takes the back key.
    if (sm) sm->RemoveScene(SceneId());
}

void ExitView3::_OnStart() {
    if (auto* sm = SceneManager::HasInstance() ? SceneManager::Instance() : nullptr) sm->setIsExitDialog(true);
}

void ExitView3::OnBack() {
    if (auto* sm = SceneManager::HasInstance() ? SceneManager::Instance() : nullptr) sm->setIsExitDialog(false);
    SceneViewer::OnBack();
}

void ExitView3::setExitConfig(const Json& exitConfig, int qianDaoCount) {
    showAdviser(exitConfig, qianDaoCount, textureAdviser.get(), labelAdviserName.get(), labelDesc.get());
}

// Quits without SceneManager::ExitGame: it sends the request with no award list, exits the SDK and
// saves friend chat logs if that hook is set. The quit request comes last, after the other steps
// have been started.
void ExitView3::OnExit() {
    com::varn::io::RequestFactory::sendExitGameRequest(std::nullopt, true);
    com::oru::sdk::KWGameSdkPlugin::exitSdk();
    if (auto* logs = com::varn::manager::SessionHooks::chatLogs.get()) logs->AllFriendChatLogSave();
    if (platform::App* app = node().scene().app()) app->requestQuit();
}

}  // namespace com::varn::generals
