/*
 * Fills the list of a city's materials, sends the collect requests and plays a collection's
 * result. Setting the map id asks for the list; the response builds one row per entry, and a row
 * spends a token by sending a request of the same kind with its item id. The detail screen is a
 * small state machine: a repeating update plays the current stage, an arrow leads to the next, and
 * a missing next part leads to the closing tween. Collecting again rewinds that machine first and
 * then sends the requests one by one.
 */
#include "conquest/MaterialCollection.h"

#include <algorithm>

#include "data/cache/GameCache.h"
#include "data/tables/ConstDict.h"
#include "framework/Color_.h"
#include "framework/Param.h"
#include "framework/SceneManager.h"
#include "framework/Utils.h"
#include "framework/targets/PveTargets.h"
#include "net/RequestFactory.h"
#include "platform/core/Node.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Controls.h"
#include "protocol/pve/MapItems.h"
#include "protocol/rules/ScreenIds.h"

namespace com::varn::map {

using data::cache::GameCache;
using data::cache::PlayerManager;
using data::cache::Property;
using io::RequestFactory;
using manager::Param;
using manager::SceneManager;
using manager::Utils;

namespace {

// Both requests go through SendWordMapRequest and differ in this type; the list request passes 0
// as its item.
constexpr std::uint8_t kListType = 1;
constexpr std::uint8_t kCollectType = 2;


using com::oru::data::constText;

// The player's tokens; none when the property was never stored.
std::optional<std::int32_t> tokens() {
    // A missing property and a stored empty value both count as unknown, which callers can tell
    // from a balance of 0.
    const auto* value = PlayerManager::instance().GetProperty(Property::token);
    if (!value || std::holds_alternative<std::monostate>(*value)) return std::nullopt;
    return data::cache::PropertyAsInt32(value);
}

// The county name of a map id; empty for an id outside the name table.
std::string countyName(std::int32_t mapId) {
    // Map ids count from 1 and the table from 0, so id 1 reads element 0, and 0 or a negative id
    // fails the first test before the cast to an unsigned index.
    const auto& names = Param::countyIntroduceName;
    return mapId >= 1 && static_cast<std::size_t>(mapId) <= names.size() ? names[static_cast<std::size_t>(mapId - 1)] : "";
}

}  // namespace

// ---- a row ---------------------------------------------------------------------------------

void MaterialCollectionItemScript::setResponse(std::shared_ptr<messages::MapItemsResponse> value) {
    // A null response is stored too: it leaves the widgets as they were, but OnSend then does
    // nothing.
    response = std::move(value);
    if (!response) return;
    if (spriteIcon) spriteIcon->setSpriteName(std::to_string(response->Image()));
    if (labelName) {
        labelName->setText(response->Name().value_or(""));
        labelName->setColor(manager::Color_::GetTraitColor(response->Trait()));
    }
}

void MaterialCollectionItemScript::OnSend() {
    if (!response) return;
    const auto have = tokens();
    // An unknown balance is treated like an empty one, so no request leaves without at least one
    // known token.
    if (!have || *have < 1) {
        if (SceneManager* sm = SceneManager::Live()) sm->AddTips(constText(kNoTokenTip));
        return;
    }
    SceneManager::closeHightLight(response->ItemID());
    RequestFactory::SendWordMapRequest(kCollectType, mapId, response->ItemID());
}

// ---- the list ------------------------------------------------------------------------------

void MaterialCollectionViewScript::setMapId(std::int32_t value) {
    // An id outside the name table leaves just the suffix as title; setCollectionName can then
    // supply the name.
    mapId = value;
    if (labelTitle) labelTitle->setText(countyName(value) + kTitleSuffix);
    RequestFactory::SendWordMapRequest(kListType, value, 0);
}

void MaterialCollectionViewScript::setCollectionName(const std::string& name) {
    if (labelTitle) labelTitle->setText(name + kTitleSuffix);
}

void MaterialCollectionViewScript::setResponse(std::shared_ptr<messages::MapItemsListResponse> value) {
    if (!value) return;
    response = std::move(value);
    // The task's request is used up by the first list that arrives on the scene it names. itemId
    // keeps the material, so a list that comes again on this screen highlights it once more, while
    // the cleared cache cannot affect another screen.
    if (const auto& task = GameCache::cachedSceneInfoFromTask; task && !task->empty() && task->front() == SceneId()) {
        itemId = GameCache::materialId;
        GameCache::cachedSceneInfoFromTask.reset();
        GameCache::materialId = -1;
    }
    if (textCG) {
        textCG->texturePath = "Ui/" + std::to_string(response->Image());
        textCG->shader = Param::ShaderNames[0];
    }
    if (labelCollectionInfo) labelCollectionInfo->setText(response->Influence_info().value_or(""));
    // A list that comes again replaces the rows.
    for (auto& r : rows)
        if (r) {
            // The highlight is closed by item id, so this has to happen while the row and its
            // response still exist.
            SceneManager::closeHightLight(r->Response() ? r->Response()->ItemID() : 0);
            r->node().setActive(false);
            r->node().destroy();
        }
    rows.clear();
    MaterialCollectionItemScript* remembered = nullptr;
    const auto tmpl = Utils::LoadResource(prefabRow);
    platform::Node* parent = table ? &table->node() : &node();
    if (const auto& list = response->ListItems()) {
        for (const auto& entry : *list) {
            if (!entry) continue;
            auto* row = tmpl ? Utils::getInst<MaterialCollectionItemScript>(tmpl, parent) : nullptr;
            if (!row) continue;
            // The offset gives the numbers equal length, so names sort as text in list order:
            // Row10002 comes before Row10010, whereas Row2 would come after Row10. Skipped entries
            // leave no gap, since the number counts the rows made.
            row->node().setName("Row" + std::to_string(10000 + rows.size()));
            row->mapId = mapId;
            row->MParnt = this;
            row->setResponse(entry);
            if (auto* box = row->node().getComponentInChildren<platform::ui::UICheckbox>()) {
                // The rows share this screen as their radio root, while each checkbox reports to
                // its own row, whose message table leads to OnSend.
                box->radioButtonRoot = node().ref();
                box->eventReceiver = row->node().ref();
            }
            if (entry->ItemID() == itemId) remembered = row;
            rows.emplace_back(row);
        }
    }
    // The rows are laid out before the highlight is attached to one of them. If several entries
    // carry the remembered id, the last one gets it.
    if (table) table->reposition();
    if (remembered)
        if (SceneManager* sm = SceneManager::Live())
            sm->createHighLight(remembered->Response()->ItemID(), remembered->hightLightRoot.get(), 1, 0, 0);
}

void MaterialCollectionViewScript::GoToDungeon() {
    // The id is copied first because closing the screen may end the life of this object's members.
    const std::int32_t city = mapId;
    OnCloseSelf();
    if (GameCache::IsNewDungeon) {
        SceneManager* sm = SceneManager::Live();
        // The new screen asks for its points itself in setMapId, so this branch sends no request;
        // the other branch sends one directly.
        if (auto* points = sm ? dynamic_cast<manager::targets::INewConquerMapView*>(
                                    sm->loadScene(screens::inMode(screens::kNewConquerMap, GameCache::IsIOSChkMode)))
                              : nullptr)
            points->setMapId(city);
        return;
    }
    RequestFactory::SendDungeonRequest(0, city, 0, 0, false, 0, true);
}

void MaterialCollectionViewScript::OnBuyToken() { RequestFactory::SendBuyRequest(0, 0); }

void MaterialCollectionViewScript::OnLockFunction() {
    if (SceneManager* sm = SceneManager::Live()) sm->LockFunction();
}

// ---- the result ----------------------------------------------------------------------------

void MaterialDetailViewScript::_OnStart() {
    SceneViewer::_OnStart();
    PlayerManager::instance().Regist(Property::token, this, true);
    listening = true;
}

void MaterialDetailViewScript::stopListening() {
    // Both OnBack and _OnDestroy come here, and the flag makes sure that the listener is removed
    // once however the screen ends.
    if (listening) PlayerManager::instance().Unregist(Property::token, this);
    listening = false;
}

void MaterialDetailViewScript::_OnDestroy() {
    SceneViewer::_OnDestroy();
    stopListening();
}

void MaterialDetailViewScript::OnBack() {
    stopListening();
    SceneViewer::OnBack();
}

bool MaterialDetailViewScript::hasResources() const {
    // Guards the dereference of the resource list in UpdateAnimation as well as choosing whether
    // stage 2 has anything to show.
    return response && response->ListResource() && !response->ListResource()->empty();
}

bool MaterialDetailViewScript::hasGold() const { return response && response->Gold().has_value(); }

void MaterialDetailViewScript::startUpdates() {
    // With the default interval and no update running yet, the calls come after 0.05, 0.30, 0.55
    // and 0.80 s. Stage 0 uses the first three for its picture and shows its arrow on the fourth.
    invokeRepeating("UpdateAnimation", kFirstUpdate, updateTime, [this] { UpdateAnimation(); });
}

void MaterialDetailViewScript::stopUpdates() { cancelInvoke("UpdateAnimation"); }

void MaterialDetailViewScript::endLater() { invoke("OnEndMaterial", waitTime, [this] { OnEndMaterial(); }); }

void MaterialDetailViewScript::setResponse(std::shared_ptr<messages::PlayerMapItemsResponse> value) {
    if (!value) return;
    // The stage is not reset here: a first result starts from the initial values, and a repeated
    // one from the OnInit that ran before its request.
    response = std::move(value);
    for (auto& panel : aniItemInfo)
        if (panel) {
            panel->node().setLocalPosition({0, 0, 0});
            panel->node().setActive(false);
        }
    startUpdates();
    if (labelName) labelName->setText(response->Item().value_or("") + "[ff0000]");
    // Sending opens again two seconds after a result arrives, not after the request went out.
    if (!lockSend) invoke("UnLockSend", kUnlockSeconds, [this] { lockSend = true; });
}

void MaterialDetailViewScript::showStage(int stage, bool shown) {
    // A negative stage would become a huge unsigned index and fail the size tests. The two vectors
    // are tested apart, so a stage may have a picture without a tip or the reverse.
    const auto i = static_cast<std::size_t>(stage);
    if (i < spriteAnimation.size() && spriteAnimation[i]) {
        if (i < textures.size()) spriteAnimation[i]->texturePath = textures[i];
        Utils::SetActive(&spriteAnimation[i]->node(), shown);
    }
    if (i < labelTips.size() && labelTips[i]) Utils::SetActive(&labelTips[i]->node(), shown);
}

void MaterialDetailViewScript::showArrow(int i) {
    const auto k = static_cast<std::size_t>(i);
    if (k >= objArrow.size() || !objArrow[k]) return;
    Utils::SetActive(&objArrow[k]->node(), true);
    objArrow[k]->play(true);
}

void MaterialDetailViewScript::UpdateAnimation() {
    if (!response) return;
    // The number of calls that only set the picture before a stage acts: two in stage 1, three in
    // the others.
    const int ticks = index_ == 1 ? 2 : 3;
    if (frame < ticks) {
        const auto i = static_cast<std::size_t>(index_);
        if (i < spriteAnimation.size() && spriteAnimation[i] && i < textures.size())
            spriteAnimation[i]->texturePath = textures[i];
        ++frame;
        return;
    }
    auto panel = [this](std::size_t i) { return i < aniItemInfo.size() ? aniItemInfo[i].get() : nullptr; };
    // Stage 1 names the item. It offers the next arrow only if resources follow; otherwise the
    // closing tween is due after waitTime.
    if (index_ == 1) {
        if (auto* p = panel(0)) {
            p->setText(response->Item().value_or(""));
            p->node().setActive(true);
        }
        stopUpdates();
        if (hasResources())
            showArrow(1);
        else
            endLater();
        return;
    }
    if (index_ == 0) {
        showArrow(0);
        return;
    }
    // Stage 2 lists the resources, one per line, and the flag keeps it from doing so twice in one
    // run.
    if (index_ == 2 && hasResources() && !isShanZei) {
        std::string lines;
        for (const auto& line : *response->ListResource()) {
            if (!lines.empty()) lines += "\n";
            lines += line;
        }
        if (auto* p = panel(1)) {
            p->setText(lines);
            p->node().setActive(true);
        }
        isShanZei = true;
        stopUpdates();
        if (hasGold())
            showArrow(2);
        else
            endLater();
        return;
    }
    // Stage 3 shows the gold and is the last, so it goes to the end without an arrow.
    if (index_ == 3 && hasGold()) {
        if (auto* p = panel(2)) {
            p->setText(*response->Gold());
            p->node().setActive(true);
        }
        stopUpdates();
        endLater();
        return;
    }
    // Reached when the stage has nothing left to show; without the stop the repeating call would
    // schedule the end again and again.
    stopUpdates();
    endLater();
}

void MaterialDetailViewScript::OnEndMaterial() {
    if (!tEndTips) return;
    tEndTips->from = {1, 1, 1};
    tEndTips->to = {50, 50, 1};
    // OnInit leaves the tween disabled and its node inactive, so both are switched on before it is
    // rewound and played.
    tEndTips->setEnabled(true);
    tEndTips->node().setActive(true);
    tEndTips->resetToBeginning();
    tEndTips->play(true);
}

void MaterialDetailViewScript::OnArrow() {
    // The size of objArrow bounds the stages: with three arrows, stages 0 to 2 can advance and
    // stage 3 cannot.
    if (index_ < 0 || static_cast<std::size_t>(index_) >= objArrow.size()) return;
    if ((index_ == 1 && !hasResources()) || (index_ == 2 && !hasGold())) {
        endLater();
        return;
    }
    // The frame count restarts with each stage, or the new stage would skip its picture calls.
    frame = 0;
    showStage(index_ + 1, true);
    startUpdates();
    ++index_;
}

void MaterialDetailViewScript::OnInit() {
    if (tEndTips) {
        tEndTips->resetToBeginning();
        tEndTips->setEnabled(false);
        tEndTips->node().setActive(false);
    }
    for (auto& arrow : objArrow)
        if (arrow) {
            arrow->resetToBeginning();
            arrow->node().setActive(false);
        }
    for (auto& panel : aniItemInfo)
        if (panel) panel->node().setActive(false);
    frame = 0;
    // Stage 0 is left out because it is where the replay begins. The larger of the two sizes is
    // used so that neither vector keeps an old stage visible.
    for (int stage = 1; static_cast<std::size_t>(stage) < std::max(spriteAnimation.size(), labelTips.size()); ++stage)
        showStage(stage, false);
    index_ = 0;
    isShanZei = false;
}

void MaterialDetailViewScript::OnResetMaterial(int keyEvent) {
    const std::int32_t t = tokens().value_or(0);
    // The ten-times key with 4 tokens sends 4 requests and with 25 sends 10; any other key sends
    // one.
    const std::int32_t n = keyEvent == kTenTimesKey ? std::min(t, kMaxRepeats) : 1;
    // Nothing to send (the ten-times key without tokens) leaves the screen as it is.
    if (n < 1 || t < n || !lockSend || !response) return;
    lockSend = false;
    // The old result is rewound before the first request, so the next response plays from stage 0.
    OnInit();
    invoke("SendRepeat", kRepeatSeconds, [this, n] { sendNext(n); });
}

void MaterialDetailViewScript::sendNext(std::int32_t left) {
    if (!response || left < 1) return;
    RequestFactory::SendWordMapRequest(kCollectType, response->Map_id(), response->Item_id());
    // Each call sends one request and schedules the rest: with left at 3 they go out 0.4, 0.8 and
    // 1.2 s after the key.
    if (left > 1) invoke("SendRepeat", kRepeatSeconds, [this, left] { sendNext(left - 1); });
}

void MaterialDetailViewScript::UpdatePlayerProperty(Property p, const data::cache::PropertyValue& value) {
    if (p != Property::token) return;
    const std::int32_t count = data::cache::PropertyAsInt32(&value);
    if (labelToken) labelToken->setText(std::to_string(count));
    if (buttonMaterial) {
        if (count == 0) {
            if (buttonMaterial->labelButtonName) buttonMaterial->labelButtonName->setText(constText(kNoTokenText));
            buttonMaterial->setEnable(false);
        } else if (token == 0) {
            if (buttonMaterial->labelButtonName) buttonMaterial->labelButtonName->setText(constText(kAgainText));
            buttonMaterial->setEnable(true);
        }
    }
    // Stored last, because the branches above compare the new count with the old one.
    token = count;
}

}  // namespace com::varn::map
