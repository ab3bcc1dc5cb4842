/*
 * The list is requested when the screen starts, and each list answer rebuilds the rows from a
 * prefab. Tapping upgrade on a row only sends a request; the answer goes to the screen, which
 * finds the matching row, refills it and starts its level-up float. Both paths decide whether a
 * row may be raised from the building level read during the last rebuild. A row can also open the
 * detail screen and pass its entry on.
 */
#include "generals/KnowledgeView.h"

#include "data/cache/GameCache.h"
#include "data/tables/ConstDict.h"
#include "framework/SceneManager.h"
#include "framework/Utils.h"
#include "framework/widgets/UIButtonEventScript.h"
#include "game/FunctionNotify.h"
#include "net/RequestFactory.h"
#include "platform/core/App.h"
#include "platform/res/Templates.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Grid.h"
#include "protocol/generals/PlayerKnowledge.h"
#include "protocol/rules/ScreenIds.h"
#include "protocol/rules/generals/DevelopmentRules.h"
#include "startup/ClientApp.h"

namespace com::varn::generals {

namespace {

namespace rules = ::protocol::rules::generals;
using com::varn::manager::SceneManager;
using com::varn::manager::Utils;

// Lets a template leave out a label: the missing one is skipped and the rest are still filled.
void show(platform::ui::Label* label, const std::string& text) {
    if (!label) return;
    label->setText(text);
}

}  // namespace

// ---- the row ----

void KnowledgeItemScript::setResponse(EntryPtr value) {
    response = std::move(value);
    Init();
}

void KnowledgeItemScript::Init() {
    if (!response) return;
    show(lableName.get(), response->Name().value_or(""));
    show(labelLevel.get(), std::to_string(response->Lvl()));
    if (auto* icon = spriteIcon.get()) icon->setSpriteName(std::to_string(response->Icon()));
    // The notice id is a fixed base plus the entry's id, so different entries listen to different
    // notices.
    if (auto* hook = notify.get()) hook->setFunctionId(kFunctionIdBase + response->Id());
}

void KnowledgeItemScript::setIsCanUpgrade(bool value) {
    mIsCanUpgrade = value;
    // The button's sprites are gathered once, on the first call that finds a button, and reused
    // after that. Sprites added under the button later would not be greyed.
    if (!m_spsCollected && btn) {
        for (auto* s : btn->node().getComponentsInChildren<platform::ui::Sprite>(true)) sps.emplace_back(s);
        m_spsCollected = true;
    }
    for (auto& s : sps)
        if (s) Utils::ChangeSpriteGrayAtlas(*s, !mIsCanUpgrade);
}

void KnowledgeItemScript::OnInfomation() {
    auto* sm = SceneManager::Instance();
    if (!sm) return;
    // The loaded scene comes back as a general type; if it is missing or of another type the cast
    // gives null and no detail is filled in.
    if (auto* info = dynamic_cast<KnowledgeInfoViewScript*>(sm->loadScene(screens::kKnowledgeInfo)))
        info->setResponse(response);
}

void KnowledgeItemScript::OnUpgrade() {
    if (!response) return;
    // A greyed button still reacts: it explains itself with a tip and sends nothing.
    if (!mIsCanUpgrade) {
        if (auto* sm = SceneManager::Instance()) sm->AddTips(com::oru::data::ConstDict::Instance().Get(kCannotRaiseTextId));
        return;
    }
    // The level-up float waits for the server's answer (KnowledgeViewScript::UpdateSingle):
    // a refused upgrade shows no success.
    com::varn::io::RequestFactory::GetPlayerKnowledgeUpgradeRequest(response->Id());
}

// Floats a copy of the level-up label, so the original stays in place as the pattern for the next
// upgrade. The copy rises from 0 to kLevelUpRise with its depth held at -0.5.
void KnowledgeItemScript::addLevelUpEffect() {
    platform::ui::Label* source = labelLevelUp.get();
    platform::App* app = com::oru::core::clientApp();
    if (!source || !app || !source->node().parent()) return;
    platform::Node* copy = app->templates().clone(source->node(), source->node().parent());
    if (!copy) return;
    copy->setLocalScale({21, 21, 1});
    copy->setLocalPosition({0, 0, -0.5f});
    copy->setActive(true);
    auto& move = platform::tween::beginTween<platform::tween::TweenPosition>(*copy, kLevelUpSeconds, {0, kLevelUpRise, -0.5f});
    // The end of the tween is reported to this row by method name, so renaming
    // EndPositionAnimation without this string would leave the finished copies on the row.
    move.eventReceiver = platform::NodeRef(&node());
    move.callWhenFinished = "EndPositionAnimation";
}

// The tween sits on the copied label, so its node is exactly the copy to remove. Several floats
// may overlap, and each one removes only itself.
void KnowledgeItemScript::EndPositionAnimation(platform::tween::Tweener* tweener) {
    if (!tweener) return;
    platform::Node& copy = tweener->node();
    copy.setActive(false);
    copy.destroy();
}

// ---- the list ----

void KnowledgeViewScript::_OnStart() { com::varn::io::RequestFactory::GetPlayerKnowledgeRequest(); }

void KnowledgeViewScript::setKnowledges(std::shared_ptr<messages::PlayerKnowledgeResponse> value) {
    knowledges = std::move(value);
    Init();
}

void KnowledgeViewScript::setKnowledge(std::shared_ptr<messages::PlayerKnowledgeUpgradeResponse> value) {
    // A null answer is stored but changes no row.
    knowledge = std::move(value);
    if (knowledge) UpdateSingle(*knowledge);
}

// Besides removing the rows this drops m_built, which makes UpdateSingle ignore upgrade answers
// until a list has been built again.
void KnowledgeViewScript::OnClear() {
    for (auto& row : items)
        if (row) row->node().destroyNow();
    items.clear();
    m_built = false;
}

void KnowledgeViewScript::Init() {
    // Clearing comes before the null test, so a null list answer leaves an empty screen instead of
    // old rows.
    OnClear();
    if (!knowledges) return;
    m_built = true;
    buildLevel = com::varn::data::cache::GameCache::GetBuildingLevel(kBuildingType);
    platform::Node* parent = table ? &table->node() : &node();
    auto tmpl = Utils::LoadResource(itemPrefab);
    if (knowledges->PlayerKnowledge())
        for (const auto& entry : *knowledges->PlayerKnowledge()) {
            if (!entry) continue;
            platform::Node* obj = tmpl ? Utils::getInst(tmpl, parent, platform::Vec3{0, 0, 0}) : nullptr;
            auto* row = obj ? obj->getComponentInChildren<KnowledgeItemScript>(true) : nullptr;
            // An instance without the row script is removed at once, so it takes no place in the
            // table.
            if (!row) {
                if (obj) obj->destroyNow();
                continue;
            }
            // Drag forwarders inside the row are pointed at this screen's panel, so that dragging
            // on a row moves the list.
            for (auto* forward : obj->getComponentsInChildren<platform::ui::DragContents>(true))
                forward->draggablePanel = draggablePanel;
            row->setResponse(entry);
            row->setIsCanUpgrade(rules::knowledgeMayRaise(*entry, buildLevel));
            items.emplace_back(row);
        }
    // The rows take their places in the table before the slide-in starts.
    if (table) table->reposition();
    std::vector<platform::Node*> shown;
    for (auto& row : items)
        if (row) shown.push_back(&row->node());
    Utils::TweenInScreen(shown, false, kSlideFrom, kSlideSeconds, kSlideStagger);
}

void KnowledgeViewScript::UpdateSingle(const messages::PlayerKnowledgeUpgradeResponse& upgrade) {
    if (!m_built) return;
    std::vector<std::shared_ptr<messages::KnowledgeResponse>> entries;
    // Lost rows are passed as null and not skipped, so positions match items. With rows A, lost,
    // C, a match on C gives 2, which is also its index in items.
    for (auto& row : items) entries.push_back(row ? row->Response() : nullptr);
    const auto at = rules::knowledgeRowForUpgrade(entries, upgrade);
    if (!at || !items[*at]) return;
    KnowledgeItemScript& row = *items[*at];
    // From here the upgrade's entry is dereferenced, so the rule above must return an index only
    // when the answer carries one.
    row.setResponse(upgrade.Knowledge());
    row.setIsCanUpgrade(rules::knowledgeMayRaise(*upgrade.Knowledge(), buildLevel));
    row.addLevelUpEffect();
}

// The pointers are borrowed and stay usable only until the next rebuild, which destroys the rows.
std::vector<KnowledgeItemScript*> KnowledgeViewScript::rows() const {
    std::vector<KnowledgeItemScript*> out;
    for (auto& row : items)
        if (row) out.push_back(row.get());
    return out;
}

// ---- the detail ----

void KnowledgeInfoViewScript::setResponse(std::shared_ptr<messages::KnowledgeResponse> value) {
    response = std::move(value);
    Init();
}

void KnowledgeInfoViewScript::Init() {
    if (!response) return;
    const std::string texts[] = {response->Name().value_or(""), std::to_string(response->Lvl()), response->PropertyIntro().value_or(""),
                                 std::to_string(response->RequiredLevel()), std::to_string(response->Consume())};
    // Texts are matched to labels by position, so the template's order must follow the array. The
    // shorter side ends the loop: three labels show name, level and property text, and a sixth
    // label would be left untouched.
    for (std::size_t i = 0; i < labels.size() && i < std::size(texts); ++i) show(labels[i].get(), texts[i]);
    if (auto* icon = spriteIcon.get()) icon->setSpriteName(std::to_string(response->Icon()));
}

}  // namespace com::varn::generals
