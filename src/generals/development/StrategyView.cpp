/*
 * Draws a player's strategies: a panel for each one, the screen that shows one series at a time
 * with tabs and slides, a detail view of the next level, and a help list built from a table. Data
 * comes from GameCache::playerStrategy or from a server request, and filling a panel stores the
 * strategy that its later taps act on. StrategyType is shared state: it picks the series drawn,
 * and a panel may set it before opening the screen. Switching series slides the panels out,
 * redraws them, then slides them in. Registration at the end binds template field names to the
 * members.
 */
#include "generals/development/StrategyView.h"

#include "data/cache/GameCache.h"
#include "data/tables/ConstDict.h"
#include "data/tables/HelpTables.h"
#include "framework/SceneManager.h"
#include "framework/widgets/UIButtonEventScript.h"
#include "game/FunctionNotify.h"
#include "generals/development/TechniqueBuyView.h"
#include "net/RequestFactory.h"
#include "platform/res/ComponentClasses.h"
#include "protocol/generals/Strategy.h"
#include "startup/TavInstantiateUtils.h"

namespace com::varn::generals {

namespace cache = com::varn::data::cache;
using cache::GameCache;
using cache::PlayerManager;
using cache::Property;
using com::varn::io::RequestFactory;
using com::varn::manager::SceneManager;

namespace {

// An id with no name in the mapping gives an empty string, so the surrounding number is still
// written, just without a name.
std::string attributeName(std::uint8_t id) {
    const auto& names = GameCache::PropertiesNameMapping();
    auto it = names.find(id);
    return it == names.end() ? std::string() : it->second;
}

// False for a missing map as well as an empty one, so callers may dereference the map once this
// returns true.
bool hasEntries(const std::shared_ptr<AttributeMap>& map) { return map && map->size() > 0; }

void show(platform::Node* node, bool active) {
    if (node) node->setActive(active);
}

template <class C>
void show(const platform::ComponentRef<C>& c, bool active) {
    if (C* p = c.get()) p->node().setActive(active);
}

template <class C>
void write(const platform::ComponentRef<C>& label, std::string text) {
    if (C* l = label.get()) l->setText(std::move(text));
}

// The returned pointer looks into the list's own storage and owns nothing, so the caller must keep
// that list alive while using it. Null covers both a missing response and a response without a
// list.
const std::vector<StrategyPtr>* strategiesOf(const StrategyListPtr& list) {
    return list && list->ListStrategy() ? list->ListStrategy().get() : nullptr;
}

}  // namespace

// Only positive values get a plus; negative ones carry their own sign. A single entry of 5 gives
// the prefix, the name and "+5". With two or more entries each one is followed by a comma, the
// last included.
std::string restraintText(const AttributeMap& map) {
    std::string text = "克制达成，";
    const bool commas = map.size() > 1;
    for (const auto& [id, value] : map) {
        text += attributeName(id) + (value > 0 ? "+" : "") + std::to_string(value);
        if (commas) text += ",";
    }
    return text;
}

// ---- StrategyInfoScript

void StrategyInfoScript::setResponse(StrategyPtr value) {
    // A null value is stored too: the widgets keep what they showed, but level-up and detail taps
    // then do nothing.
    response = std::move(value);
    draw();
    if (!response) return;
    // Panels are reused for different strategies, so the notification id is set again at each
    // fill, as kNotifyBase plus the strategy's id.
    if (auto* notify = node().getComponent<com::varn::manager::guide::FunctionNotify>())
        notify->setFunctionId(kNotifyBase + response->Strategy_id());
}

void StrategyInfoScript::draw() {
    if (!response) return;
    const auto& s = *response;
    write(labelName, s.Strategy_name().value_or(""));
    if (spriteIcon) spriteIcon->setSpriteName(std::to_string(s.Icon()));
    if (s.AttributeMap()) {
        std::string lines;
        // The sign picks the side: 5 gives "我方+5" and -3 gives "敌方-3", where the minus comes from
        // the number itself. Zero falls in the second case. The attribute name follows the number,
        // and each entry ends its own line.
        for (const auto& [id, value] : *s.AttributeMap())
            lines += (value >= 1 ? "我方+" : "敌方") + std::to_string(value) + attributeName(id) + "\n";
        write(labelAttributeInfo, lines);
    }
    if (s.SubjoinAttributeMap()) write(labelSubjoin, restraintText(*s.SubjoinAttributeMap()));
    // Both restraint slots are hidden first because the panel may have shown a strategy with more
    // groups; the loop below shows again only the slots it fills.
    for (auto* c : {&spriteIconK1, &spriteIconK2}) show(*c, false);
    for (auto* c : {&labelNameK1, &labelNameK2}) show(*c, false);
    write(labelLv, std::to_string(s.Strategy_level()) + "级");
    show(objUpLv.get(), s.IsUpgrade());
    const auto* groups = s.RestrainList().get();
    // At most two groups are drawn. The slot follows the position in the list, so a null first
    // entry leaves the K1 slot hidden and the second group still goes to K2.
    for (std::size_t i = 0; groups && i < groups->size() && i < 2; ++i) {
        const auto& g = (*groups)[i];
        if (!g) continue;
        const auto& icon = i == 0 ? spriteIconK1 : spriteIconK2;
        const auto& name = i == 0 ? labelNameK1 : labelNameK2;
        if (icon) {
            icon->setSpriteName(std::to_string(g->Icon()));
            show(icon, true);
        }
        if (name) {
            name->setText(g->Strategy_group_name().value_or(""));
            show(name, true);
        }
    }
}

// Checks the cost locally before asking the server. Without a known technique property it stops
// silently. Nothing is deducted or redrawn here; a new level shows once a strategy is passed to
// setResponse again.
void StrategyInfoScript::OnLevelUp() {
    if (!response) return;
    const auto* points = PlayerManager::instance().GetProperty(Property::technique);
    if (!points) return;
    // Having exactly the cost is enough: at a cost of 100, 99 points give the tip and 100 send the
    // request.
    if (cache::PropertyAsInt64(points) < response->Consume()) {
        SceneManager::Tip(kTooFewPoints);
        return;
    }
    RequestFactory::SendPlayerStrategyRequest(kLevelUp, response->Strategy_id(), 0);
}

void StrategyInfoScript::OnStrategyDetail() {
    if (!response) return;
    SceneManager* sm = SceneManager::Instance();
    if (!sm) return;
    if (IsDungeonList) {
        // Set before the scene loads, because the strategy screen reads StrategyType when it first
        // draws. The tap thus opens that screen on this strategy's series instead of the detail
        // view.
        StrategyViewScript::StrategyType = response->Strategy_type();
        sm->loadScene(screens::kStrategyViewScript);
        return;
    }
    if (auto* detail = sm->loadScene<StrategyDetailScript>(screens::kStrategyDetailScript)) detail->setResponse(response);
}

// ---- StrategyViewScript

void StrategyViewScript::_OnStart() {
    // A cached list is drawn at once as the first fill, which also plays the opening slides.
    // Otherwise the list is requested, and nothing is drawn until UpdatePlayerStrategyList is
    // called with it.
    if (GameCache::playerStrategy) UpdatePlayerStrategyList(GameCache::playerStrategy, true);
    else RequestFactory::SendPlayerStrategyRequest(0, 0, 0);
}

void StrategyViewScript::_OnEable() {
    SceneViewer::_OnEable();
    // The same three properties must be listed here and in _OnDisable, so that each registration
    // of this screen is undone when it is disabled.
    for (Property p : {Property::technique, Property::gold, Property::token}) PlayerManager::instance().Regist(p, this, true);
}

void StrategyViewScript::_OnDisable() {
    for (Property p : {Property::technique, Property::gold, Property::token}) PlayerManager::instance().Unregist(p, this);
    SceneViewer::_OnDisable();
}

// Gold and token are only remembered, for the zero checks in OnSpurt; technique goes straight to
// its label and is not kept.
void StrategyViewScript::UpdatePlayerProperty(Property p, const cache::PropertyValue& value) {
    if (p == Property::gold) gold = cache::PropertyAsInt64(&value);
    else if (p == Property::token) token = cache::PropertyAsInt64(&value);
    else if (p == Property::technique) write(labelTechnique, std::to_string(cache::PropertyAsInt64(&value)));
}

// Redraws the whole screen from a list. Every tab label first gets the names[kSeries] text and
// every panel is hidden, then the list brings back what is owned. With StrategyType 1 and
// strategies of series 0, 1, 1, labels 0 and 1 get their names, and panels 0 and 1 get the second
// and third strategies. Strategies beyond the number of panels are not drawn.
void StrategyViewScript::UpdatePlayerStrategyList(StrategyListPtr response, bool isFirst) {
    for (auto& label : labelStrategyTypeName) write(label, names[kSeries]);
    for (auto& panel : stragtes) show(panel, false);
    const auto* list = strategiesOf(response);
    std::size_t filled = 0;
    for (std::size_t i = 0; list && i < list->size(); ++i) {
        const StrategyPtr& s = (*list)[i];
        if (!s) continue;
        const std::uint8_t series = s->Strategy_type();
        if (series < kSeries && series < labelStrategyTypeName.size()) write(labelStrategyTypeName[series], names[series]);
        // Panels are taken in list order through their own counter, not by the position in the
        // list, so strategies of other series leave no gaps.
        if (series == StrategyType && filled < stragtes.size()) {
            if (StrategyInfoScript* panel = stragtes[filled++].get()) {
                panel->node().setActive(true);
                panel->setResponse(s);
            }
        }
    }
    // Opening slides belong to the first fill only; later redraws come through UpdateStrategy,
    // whose caller runs the slide itself.
    if (isFirst && list && !list->empty()) {
        if (StrategyType < tStrategys.size()) {
            if (auto* tab = tStrategys[StrategyType].get()) {
                // OnSelectionStrategy sets a finish callback on these same tab tweeners, so it is
                // cleared to keep this slide from reporting its end.
                tab->callWhenFinished.clear();
                tab->playForward();
            }
        }
        SetTweenState(true);
    }
}

// Takes in one new or changed strategy without redrawing the rest. Once panel 0 holds a strategy,
// only a panel with the same strategy id is refilled; an id found on no panel changes nothing on
// screen. The cached list is not touched here.
void StrategyViewScript::AddPlayerStrategy(StrategyPtr ps) {
    if (!ps || stragtes.empty()) return;
    StrategyInfoScript* first = stragtes[0].get();
    if (first && first->Response()) {
        for (auto& ref : stragtes) {
            StrategyInfoScript* panel = ref.get();
            if (panel && panel->Response() && panel->Response()->Strategy_id() == ps->Strategy_id()) {
                panel->setResponse(ps);
                return;
            }
        }
        return;
    }
    // Panel 0 has never shown a strategy: it takes this one, whatever its series, and shows.
    if (!first) return;
    first->node().setActive(true);
    first->setResponse(ps);
    SetTweenState(true);
}

// Switches to another series. The index counts from 1 while series count from 0: with StrategyType
// 0, index 3 plays tab 2 forward and tab 0 in reverse, then stores 2. The panels are not refilled
// here but after the slide-out, by OnUpdateStrategy.
void StrategyViewScript::OnSelectionStrategy(int index) {
    const auto* list = strategiesOf(GameCache::playerStrategy);
    if (!list || list->empty()) {
        SceneManager::Tip(kNoStrategy);
        return;
    }
    bool owned = false;
    // An index passes only if some owned strategy has it as its series plus one, so the
    // subtraction below yields an owned series. Tapping the current or an unowned series is
    // ignored without a tip.
    for (const auto& s : *list) owned = owned || (s && s->Strategy_type() + 1 == index);
    if (!owned || index == StrategyType + 1) return;
    const std::size_t next = static_cast<std::size_t>(index - 1);
    // Both tab slides and the panel slide call back when they end.
    auto tab = [&](std::size_t series) -> platform::tween::Tweener* {
        platform::tween::Tweener* t = series < tStrategys.size() ? tStrategys[series].get() : nullptr;
        if (t) {
            t->eventReceiver = platform::NodeRef(&node());
            t->callWhenFinished = kFinish;
        }
        return t;
    };
    if (auto* t = tab(next)) t->playForward();
    if (auto* t = tab(StrategyType)) t->playReverse();
    SetTweenState(false);
    // Assigned last, since the reverse slide above still needs the old series to find its tab.
    StrategyType = static_cast<std::uint8_t>(next);
}

void StrategyViewScript::OnUpdateStrategy() {
    // A non-zero strategyFrameValue swallows one call and is reset, so the next call goes through
    // to the redraw.
    if (strategyFrameValue != 0) {
        strategyFrameValue = 0;
        return;
    }
    // Refill before sliding in, so the panels come back already showing the new series.
    UpdateStrategy();
    SetTweenState(true);
}

void StrategyViewScript::UpdateStrategy() { UpdatePlayerStrategyList(GameCache::playerStrategy, false); }

void StrategyViewScript::SetTweenState(bool state) {
    auto* tween = tStrategy.get();
    if (!tween) return;
    if (state) {
        tween->method = static_cast<int>(platform::tween::Method::BounceIn);
        tween->duration = 1;
        tween->callWhenFinished.clear();
        tween->playForward();
    } else {
        tween->method = static_cast<int>(platform::tween::Method::Linear);
        tween->duration = 0.2f;
        tween->eventReceiver = platform::NodeRef(&node());
        tween->callWhenFinished = kFinish;
        tween->playReverse();
    }
}

// Opens the buying screen for one kind, which is the index plus 2, so index 1 gives kind 3 and
// index 2 gives kind 4. Only these two indexes have a balance check, against the last gold or
// token value received.
void StrategyViewScript::OnSpurt(int index) {
    if (index == 2 && token == 0) {
        SceneManager::Tip(kNoToken);
        return;
    }
    if (index == 1 && gold == 0) {
        SceneManager::Tip(kNoGold);
        return;
    }
    const std::uint8_t kind = static_cast<std::uint8_t>(index + 2);
    // The knowledge ratios come with the strategy list, which this screen asks for when it opens.
    const bool knowledge = kind == TechniqueBuyViewScript::kGold || kind == TechniqueBuyViewScript::kToken;
    if (knowledge && !GameCache::playerStrategy) return;
    SceneManager* sm = SceneManager::Instance();
    // The kind can be set only once the scene exists. If loading gives nothing, or a screen
    // without this interface, the cast yields null and no kind is set.
    if (auto* picker = sm ? dynamic_cast<com::varn::manager::targets::ITechniqueBuyViewScript*>(
                                sm->loadScene(screens::kTechniqueBuyViewScript))
                          : nullptr)
        picker->setButType(kind);
}

void StrategyViewScript::OnStrategyHelp() {
    if (SceneManager* sm = SceneManager::Instance()) sm->loadScene(screens::kStrategyHelpViewScript);
}

// ---- StrategyDetailScript

void StrategyDetailScript::setResponse(const StrategyPtr& ps) {
    if (!ps) return;
    write(labelName, ps->Strategy_name().value_or(""));
    write(labelLv, std::to_string(ps->Strategy_level()) + "级");
    write(labelXiaoHao, "升级需要消耗知识：" + std::to_string(ps->Consume()));
    // A strategy with no upgrade attributes, whether the map is missing or empty, gets a fixed
    // text in a separate label instead of the attribute lines.
    if (hasEntries(ps->UpgradeAttributeMap())) {
        std::string lines;
        for (const auto& [id, value] : *ps->UpgradeAttributeMap())
            lines += (value > 0 ? "+" : "") + std::to_string(value) + attributeName(id) + "\n";
        write(labelAttribute, lines);
    } else {
        write(labelLvInfo, com::oru::data::ConstDict::Instance().Get(kNoUpgradeTextId));
    }
    if (hasEntries(ps->UpgradeSubjoinAttributeMap())) write(labelInfo, restraintText(*ps->UpgradeSubjoinAttributeMap()));
}

// ---- the help screen

void StrategyItem::Init(const std::string& title, const std::string& content) {
    // Kept in the item so that a tap can hand the full text to the help screen without reading it
    // back from the label.
    m_content = content;
    write(mLblTitle, title);
    write(mLblContent, content);
}

void StrategyItem::OnClickDetails() {
    if (StrategyHelpViewScript* help = StrategyHelpViewScript::Instance()) help->ShowContent(m_content);
}

// Builds one row per table entry by copying the prototype under the grid. The instance is set
// before any early return, so items can reach the screen through Instance(). Null entries are
// skipped, and rows are numbered by the items made so far, starting at "Item0".
void StrategyHelpViewScript::_OnStart() {
    s_instance = this;
    auto rows = com::varn::data::strategy::StrategyManager::instance().Items();
    if (!rows || rows->empty()) return;
    platform::Node* prototype = mPreStrategyItem.get();
    platform::ui::Grid* grid = mGrid.get();
    if (!prototype || !grid) return;
    for (const auto& row : *rows) {
        if (!row) continue;
        platform::Node* copy = com::oru::utils::TavInstantiateUtils::Instantiate(grid->node(), *prototype);
        if (!copy) continue;
        copy->setName("Item" + std::to_string(m_rows.size()));
        copy->setActive(true);
        if (auto* item = copy->getComponent<StrategyItem>()) {
            item->Init(row->title, row->content);
            m_rows.emplace_back(item);
        }
    }
    // Layout runs once, after all copies exist, and the scroll position is reset only when the
    // rows are in place.
    grid->reposition();
    if (mDragPanel2) mDragPanel2->resetPosition();
    if (platform::Node* back = mBtnList.get()) {
        if (auto* button = back->getComponent<com::varn::manager::UIButtonEventScript>()) {
            // The back button calls ShowList by its name as text, so renaming that method means
            // changing this string too.
            button->receiver = platform::NodeRef(&node());
            button->functionName = "ShowList";
        }
    }
}

void StrategyHelpViewScript::_OnDestroy() {
    // Cleared only if it still points here: when a newer help screen has already registered
    // itself, destroying this one must not drop it.
    if (s_instance.get() == this) s_instance = nullptr;
}

// Swaps the list for the text. The scroll is reset after the new text is written, so an offset
// left from an earlier entry does not carry over.
void StrategyHelpViewScript::ShowContent(const std::string& content) {
    show(mStrategyList.get(), false);
    show(mStrategyContent.get(), true);
    write(mLblContent, content);
    if (mDragPanel) mDragPanel->resetPosition();
}

// The rows stay built while hidden, so going back only switches visibility.
void StrategyHelpViewScript::ShowList() {
    show(mStrategyList.get(), true);
    show(mStrategyContent.get(), false);
}

}  // namespace com::varn::generals

namespace com::varn::generals {

// The strings are the names under which classes and fields are registered, separate from the C++
// identifiers: renaming a member does not rename its field.
void registerStrategyClasses(platform::res::ComponentClasses& classes) {
    classes.add<TechniqueBuyViewScript>("TechniqueBuyViewScript")
        .field("labelTitle", &TechniqueBuyViewScript::labelTitle)
        .field("labelInfo", &TechniqueBuyViewScript::labelInfo)
        .field("slider", &TechniqueBuyViewScript::slider);
    // IsDungeonList is a per-panel template value that decides whether OnStrategyDetail opens the
    // strategy screen or the detail view.
    classes.add<StrategyInfoScript>("StrategyInfoScript")
        .field("spriteIcon", &StrategyInfoScript::spriteIcon)
        .field("spriteIconK1", &StrategyInfoScript::spriteIconK1)
        .field("spriteIconK2", &StrategyInfoScript::spriteIconK2)
        .field("labelNameK1", &StrategyInfoScript::labelNameK1)
        .field("labelNameK2", &StrategyInfoScript::labelNameK2)
        .field("labelName", &StrategyInfoScript::labelName)
        .field("labelAttributeInfo", &StrategyInfoScript::labelAttributeInfo)
        .field("labelLv", &StrategyInfoScript::labelLv)
        .field("labelSubjoin", &StrategyInfoScript::labelSubjoin)
        .field("IsDungeonList", &StrategyInfoScript::IsDungeonList)
        .field("objUpLv", &StrategyInfoScript::objUpLv);
    // Order matters in these lists: tStrategys and labelStrategyTypeName are indexed by series,
    // while stragtes is filled from the front, and AddPlayerStrategy relies on its first panel.
    classes.add<StrategyViewScript>("StrategyViewScript")
        .field("labelTechnique", &StrategyViewScript::labelTechnique)
        .field("tStrategys", &StrategyViewScript::tStrategys)
        .field("tStrategy", &StrategyViewScript::tStrategy)
        .field("stragtes", &StrategyViewScript::stragtes)
        .field("labelStrategyTypeName", &StrategyViewScript::labelStrategyTypeName)
        .field("strategyFrameValue", &StrategyViewScript::strategyFrameValue);
    classes.add<StrategyDetailScript>("StrategyDetailScript")
        .field("labelName", &StrategyDetailScript::labelName)
        .field("labelLv", &StrategyDetailScript::labelLv)
        .field("labelAttribute", &StrategyDetailScript::labelAttribute)
        .field("labelInfo", &StrategyDetailScript::labelInfo)
        .field("labelXiaoHao", &StrategyDetailScript::labelXiaoHao)
        .field("labelLvInfo", &StrategyDetailScript::labelLvInfo);
    classes.add<StrategyItem>("StrategyItem")
        .field("mBtnDetails", &StrategyItem::mBtnDetails)
        .field("mLblTitle", &StrategyItem::mLblTitle)
        .field("mLblContent", &StrategyItem::mLblContent);
    // The object in mPreStrategyItem needs a StrategyItem component, since a copy without one gets
    // no title or content and is not counted as a row.
    classes.add<StrategyHelpViewScript>("StrategyHelpViewScript")
        .field("mLblContent", &StrategyHelpViewScript::mLblContent)
        .field("mStrategyList", &StrategyHelpViewScript::mStrategyList)
        .field("mStrategyContent", &StrategyHelpViewScript::mStrategyContent)
        .field("mPreStrategyItem", &StrategyHelpViewScript::mPreStrategyItem)
        .field("mGrid", &StrategyHelpViewScript::mGrid)
        .field("mBtnList", &StrategyHelpViewScript::mBtnList)
        .field("mDragPanel", &StrategyHelpViewScript::mDragPanel)
        .field("mDragPanel2", &StrategyHelpViewScript::mDragPanel2);
}

}  // namespace com::varn::generals
