/*
 * Sorts the server's announcements into tabs and fills the body under the tab chosen. A response
 * is stored kind by kind, each kind present adds its type once, and Init binds the types to the
 * buttons in order and opens the first. A pressed button hands its type to ShowAnnouncement, which
 * shows a plain label, a table of rows rebuilt from a parsed list, or the country panel. That
 * panel gets its rows from a worker, whose run must be ended before another list is started. Rows
 * report the end of their tweens to the screen, which gathers the reports into one delayed layout
 * of the table.
 */
#include "social/AnnouncementViewer2.h"

#include <algorithm>

#include "battle/actors/AIOrder.h"
#include "battle/actors/ScreenFigure.h"
#include "data/cache/GameCache.h"
#include "data/cache/PlayerManager.h"
#include "data/tables/ConstDict.h"
#include "framework/SceneManager.h"
#include "framework/Utils.h"
#include "framework/widgets/UIButtonEventScript.h"
#include "net/RequestFactory.h"
#include "platform/core/App.h"
#include "platform/core/Log.h"
#include "platform/core/Node.h"
#include "platform/core/Scene.h"
#include "platform/lang/Json.h"
#include "platform/res/ComponentClasses.h"
#include "platform/ui/BoxCollider.h"
#include "platform/ui/ScrollView.h"
#include "protocol/account/Social.h"
#include "protocol/country/ClanNotice.h"
#include "protocol/rules/account/ShownText.h"
#include "framework/widgets/RefSetters.h"

namespace com::varn::social {

using com::oru::data::ConstDict;
using com::varn::manager::Utils;
using com::varn::manager::setPlayerText;
using com::varn::manager::setText;
using com::varn::data::cache::GameCache;
using com::varn::data::cache::PlayerManager;
using com::varn::data::cache::Property;

namespace {

// The types count from 1 and the names from 0, so Country (4) reads entry 3. A type of 0 would
// wrap to the largest index and fail the bound check, giving an empty name like a missing or short
// array.
std::string tabName(AnnouncementType type) {
    const auto names = ConstDict::Instance().GetArray(AnnouncementButtonItem::kTabNames);
    const std::size_t index = static_cast<std::size_t>(type) - 1;
    return names && index < names->size() ? (*names)[index] : std::string{};
}

}  // namespace

// ---- helpers ----

std::optional<std::vector<AnnouncementDataItem>> parseAnnouncementList(const std::string& text) {
    const auto doc = platform::lang::parseBoundedJson(text);
    // A text the parser could not read is no array either, so it leaves here along with JSON of
    // another shape.
    if (!doc.is_array()) return std::nullopt;
    std::vector<AnnouncementDataItem> out;
    for (const auto& entry : doc) {
        // One entry that is no object rejects the whole list, while a missing or wrongly typed
        // field only leaves that field at its default.
        if (!entry.is_object()) return std::nullopt;
        AnnouncementDataItem item;
        // Each announcement's texts keep the bound of all the server's shown text.
        if (auto t = entry.find("title"); t != entry.end() && t->is_string())
            item.title = protocol::rules::account::cutShownText(t->get_ref<const std::string&>());
        if (auto m = entry.find("message"); m != entry.end() && m->is_string())
            item.message = protocol::rules::account::cutShownText(m->get_ref<const std::string&>());
        // Only a JSON integer counts: 3 is taken, "3" and 3.0 leave mesIg at 0.
        if (auto g = entry.find("mesIg"); g != entry.end() && g->is_number_integer()) item.mesIg = g->get<std::int32_t>();
        out.push_back(std::move(item));
    }
    return out;
}

std::int32_t rulerImage(std::int32_t sex) { return sex == 1 ? 10001 : 10002; }

std::uint8_t rulerTexture(std::uint8_t chartletIndex) {
    return static_cast<std::uint8_t>(std::clamp<int>(chartletIndex == 0 ? 1 : chartletIndex, 1, 8));
}

std::string announcementRowName(const std::string& prefix, std::size_t index, std::size_t count) {
    // With 12 entries the width is 3, so row 5 ends in 005 and row 11 in 011. The equal width
    // makes the names sort as text in the order of the list.
    const int width = static_cast<int>(std::to_string(count).size()) + 1;
    return prefix + Utils::dataConversion(static_cast<int>(index), width);
}

// Id 5 gives 99999994 and id 12 gives 99999987, which sorts before it. Text order matches number
// order while the results have the same number of digits, which holds for ids 0 to 89999999. The
// subtraction is done in 64 bits, so a negative id cannot overflow it.
std::string countryNoticeRowName(std::int32_t id) { return std::to_string(99999999LL - id); }

// ---- tab button ----

void AnnouncementButtonItem::setAnnouncementType(AnnouncementType type, AnnouncementViewer2* viewer) {
    // Init may give the same button another type later, so the type, the label and the key of the
    // event script are set together here.
    m_parent = viewer;
    mAnnType = type;
    if (labelTitle) labelTitle->setText(tabName(type));
    if (auto* button = node().getComponent<com::varn::manager::UIButtonEventScript>())
        button->keyEvent = static_cast<int>(type);
}

void AnnouncementButtonItem::setCurrent(bool current) {
    if (spriteBackground) spriteBackground->setSpriteName(current ? kCurrentSprite : kOtherSprite);
}

void AnnouncementButtonItem::OnFunction() {
    if (AnnouncementViewer2* viewer = m_parent.get()) viewer->ShowAnnouncement(mAnnType);
}

// ---- list row ----

void AnnouncementItem::setData(const AnnouncementDataItem& data) {
    setText(labelTitle, data.title);
    setText(labelContent, data.message);
}

// The tweens are looked up once and then kept as plain pointers, so those below tweenRoot have to
// live as long as the row, and any added later are not seen. While tweenRoot is unset nothing is
// marked as found, and the next call tries again.
const std::vector<platform::tween::Tweener*>& AnnouncementItem::tweens() {
    if (!m_tweensFound && tweenRoot) {
        m_tweens = tweenRoot->getComponentsInChildren<platform::tween::Tweener>(true);
        m_tweensFound = true;
    }
    return m_tweens;
}

// Only the first tween carries the finish call, so a row with several tweens reports once for each
// run and not once for each tween. The receiver is set before play, in time for a tween that ends
// at once. A row without tweens keeps isOpen unchanged.
void AnnouncementItem::OnInfomation(bool forward) {
    const auto& list = tweens();
    if (list.empty()) return;
    isOpen = forward;
    list.front()->eventReceiver = &node();
    list.front()->callWhenFinished = "EndInfomation";
    for (platform::tween::Tweener* t : list) t->play(forward);
}

// The finish call is taken off again, so the first tween reports only for runs started by
// OnInfomation. The table is laid out anew because the tweens may have changed the height of the
// row.
void AnnouncementItem::EndInfomation() {
    const auto& list = tweens();
    if (!list.empty()) {
        list.front()->eventReceiver = {};
        list.front()->callWhenFinished.clear();
    }
    if (AnnouncementViewer2* view = m_parent.get()) view->resetTable();
}

void AnnouncementItem::EndScale() {
    if (AnnouncementViewer2* view = m_parent.get()) view->resetTable();
}

// ---- draggable label ----

void AnnouncementLabel::onEnable() {
    // This runs at each enable, so the collider is fitted to the label's size at that moment. The
    // components are added only when absent, and switching the label off and on does not pile them
    // up.
    auto* collider = node().getComponent<platform::ui::BoxCollider>();
    if (!collider) collider = &node().addComponent<platform::ui::BoxCollider>();
    collider->fitToWidgets();
    collider->center.z = -1.5f;
    if (!node().getComponent<platform::ui::DragContents>()) node().addComponent<platform::ui::DragContents>();
}

// ---- country panel ----

void NoticeQuestCountry::setResponse(std::shared_ptr<msg::ClanNoticeListResponse> value) {
    // The running build has to end before the response changes, or late rows of the earlier list
    // would land among the new ones. With null the method stops after that: the name, figure and
    // rows on show stay as they are.
    stopRows();
    m_response = std::move(value);
    if (!m_response) return;
    setText(labelCountryName, m_response->Name().value_or(""));
    showFigure();

    // The rows of an earlier list go; the new list comes row by row.
    if (platform::ui::Grid* g = uGrid.get())
        for (platform::Node* child : g->node().children()) {
            // Hidden first, so an old row is out of sight and out of the layout even if its
            // destruction takes effect later.
            child->setActive(false);
            child->destroy();
        }
    const auto& notices = m_response->NoticeList();
    platform::App* app = node().scene().app();
    // The old rows are gone by now, so an empty list leaves the name and the figure with an empty
    // grid. Without an app there is no dispatcher to build rows on.
    if (!notices || notices->empty() || !app) return;
    // The worker is made for the first list and used again for later ones, so a change of rowPause
    // after that does not reach this panel.
    if (!m_worker) m_worker = std::make_unique<platform::thread::WorkerHelper>(app->dispatcher(), rowPause);
    // Each list gets a Liveness of its own: ending it stops that list's rows without touching the
    // next run.
    m_rows = std::make_unique<platform::thread::Liveness>();
    // Set before the run starts, so that the finish callback has the last word even if it comes
    // early.
    m_building = true;
    const platform::ComponentRef<NoticeQuestCountry> self(this);
    // The callbacks share ownership of the list, which keeps it alive while rows are still coming,
    // even after m_response has been replaced. The panel itself is held by a ref and looked up for
    // each row, since it may be gone by then.
    const auto list = m_response;
    m_worker->run(
        m_rows->token(), static_cast<int>(notices->size()),
        [self, list](int i) {
            if (NoticeQuestCountry* me = self.get()) me->addRow(list, i);
        },
        [self] {
            if (NoticeQuestCountry* me = self.get()) me->m_building = false;
        });
}

void NoticeQuestCountry::addRow(const std::shared_ptr<msg::ClanNoticeListResponse>& list, int index) {
    const auto& notices = list ? list->NoticeList() : nullptr;
    // The grid is tested for every row, as it may have disappeared during the pauses between them.
    if (!notices || index < 0 || static_cast<std::size_t>(index) >= notices->size() || !uGrid) return;
    const auto& notice = (*notices)[static_cast<std::size_t>(index)];
    if (!notice) return;
    platform::Node* row = Utils::getInst(Utils::LoadResource(prefab), &uGrid->node());
    if (!row) {
        platform::Log::warning("announcements: country row template " + prefab + " is missing");
        return;
    }
    // The name carries the row's place in the order, so it is set before the grid is laid out.
    row->setName(countryNoticeRowName(notice->Id()));
    if (auto* item = row->getComponent<AnnouncementItem>()) {
        setText(item->labelTitle, notice->Time().value_or(""));
        // The country's notices are its officers' words: shown as written.
        setPlayerText(item->labelContent, notice->Content().value_or(""));
    }
    // Laid out after each row, so the list is in order at every moment while it grows.
    uGrid->reposition();
}

// m_building is cleared here because the finish callback of an ended run cannot be relied on to do
// it. Calling this with no run under way changes nothing.
void NoticeQuestCountry::stopRows() {
    if (m_rows) m_rows->end();
    m_rows.reset();
    m_building = false;
}

// Needs m_response to be set, which setResponse checks first. A figure that does not stand for the
// ruler's sex is removed, one that does is shown again and set idle, and only without a figure is
// one loaded. The cast holds because m_order is only ever given AIOrder components.
void NoticeQuestCountry::showFigure() {
    auto* shown = static_cast<com::oru::ai::AIOrder*>(m_order.get());
    if (shown && !com::oru::ai::screen_figure::standsFor(*shown, m_response->Sex())) {
        shown->node().setActive(false);
        shown->node().destroy();
        m_order = {};
        shown = nullptr;
    }
    if (shown) {
        shown->node().setActive(true);
        com::oru::ai::screen_figure::idleInCity(*shown, m_response->Sex());
        return;
    }
    if (!roleRoot) return;
    const platform::ComponentRef<NoticeQuestCountry> self(this);
    const std::int32_t sex = m_response->Sex();
    // Stays without a value when no equipment list was sent, which keeps that case apart from an
    // empty list. Sex and list are copied into the callback because the response may have been
    // replaced when it runs.
    std::optional<std::vector<std::int32_t>> buffers;
    if (const auto& list = m_response->Equipment_buff()) buffers = *list;
    com::oru::ai::AIOrder* made = com::oru::ai::screen_figure::load(
        rulerImage(sex), roleRoot.get(), rulerTexture(m_response->Chartlet_index()),
        [self, sex, buffers](com::oru::ai::AIOrder* loaded) {
            NoticeQuestCountry* me = self.get();
            // The panel may have been destroyed during the load, and the load may bring no figure.
            if (!me || !loaded) return;
            me->m_order = platform::ComponentHandle(loaded);
            com::oru::ai::screen_figure::idleInCity(*loaded, sex);
            com::oru::ai::screen_figure::wear(*loaded, buffers, kFigureRenderQueue, false);
        });
    // Kept here as well as in the callback, so a call to showFigure before the load has finished
    // finds this figure and does not start a second one.
    if (made) m_order = platform::ComponentHandle(made);
}

// Leaves the screen first, then asks for the clan. tempCountryId is stored before the request goes
// out, so code that reads it when the answer comes finds the clan that was asked for.
void NoticeQuestCountry::InCountry() {
    if (AnnouncementViewer2* screen = MParnt.get()) screen->OnBack();
    const std::int32_t clan = com::varn::data::cache::PropertyAsInt32(PlayerManager::instance().GetProperty(Property::clan));
    GameCache::tempCountryId = clan;
    com::varn::io::RequestFactory::SendClanRequest(kClanRequestType, clan, std::nullopt, std::nullopt, 0, 0, 0);
}

// Figures are drawn beneath every screen's widgets: the board opens its window on the ruler only
// while no other screen is shown under the announcements, which that window would show instead.
void NoticeQuestCountry::onEnable() {
    // The panel's own screen does not count, nor do hidden ones; a single other active screen is
    // enough to keep the cover on. Without a live scene manager the panel counts as alone.
    bool alone = true;
    if (manager::SceneManager* sm = manager::SceneManager::Live())
        for (manager::SceneViewer* v : sm->scenes())
            alone = alone && (v == MParnt.get() || !v->node().activeInHierarchy());
    Utils::SetActive(figureCover.get(), !alone);
}

// Leaving the tab in the middle of a build drops the rows still to come; ShowAnnouncement starts
// the list afresh when the tab is opened again. The cover goes back so that the board is whole
// behind the other tabs.
void NoticeQuestCountry::onDisable() {
    stopRows();
    Utils::SetActive(figureCover.get(), true);
}

void NoticeQuestCountry::onDestroy() {
    stopRows();
    if (m_worker) m_worker->stop();
}

// ---- the screen ----

void AnnouncementViewer2::_OnStart() {
    SceneViewer::_OnStart();
    // Fills a screen that starts with a kept board. When setResponse already ran before the start,
    // m_inited prevents a second fill.
    if (mResponse && !m_inited) setResponse(mResponse);
}

// The text must hold a value, which setResponse checks before calling. A list that cannot be read
// leaves the target vector as it was.
void AnnouncementViewer2::parseInto(const std::optional<std::string>& text, std::vector<AnnouncementDataItem>& into,
                                    const char* which) {
    if (auto parsed = parseAnnouncementList(*text)) into = std::move(*parsed);
    else platform::Log::warning(std::string("announcements: the ") + which + " list does not read as a JSON list");
}

// The order of the checks is the order of the tabs on a first response. Types are only ever added:
// after a board with ALL and Country, one that brings Temp gives ALL, Country, Temp, and a kind
// absent from the later board keeps its tab and its data.
void AnnouncementViewer2::setResponse(std::shared_ptr<msg::SystemAnnouncesResponse> value) {
    if (!value) return;
    mResponse = value;
    const auto set = [](const std::optional<std::string>& s) { return s && !s->empty(); };
    if (set(value->Content())) {
        m_tempContent = *value->Content();
        addType(AnnouncementType::Temp);
    }
    if (set(value->AllServerContent())) {
        parseInto(value->AllServerContent(), m_all, "all-server");
        addType(AnnouncementType::ALL);
    }
    if (set(value->NewServerContent())) {
        parseInto(value->NewServerContent(), m_new, "new-server");
        addType(AnnouncementType::NEW);
    }
    if (const auto& country = value->ClanNoticeList(); country && country->NoticeList() && !country->NoticeList()->empty()) {
        m_country = country;
        addType(AnnouncementType::Country);
    }
    Init();
    m_inited = true;
}

// Replaces the country notices only when the kept board already has some. The new list is also put
// into mResponse, so the kept board shows it when the screen is opened again. Init then returns to
// the first tab.
void AnnouncementViewer2::setCountryResponse(std::shared_ptr<msg::ClanNoticeListResponse> value) {
    const auto& kept = mResponse ? mResponse->ClanNoticeList() : nullptr;
    if (!value || !kept || !kept->NoticeList() || kept->NoticeList()->empty()) return;
    mResponse->setClanNoticeList(value);
    m_country = value;
    addType(AnnouncementType::Country);
    Init();
}

void AnnouncementViewer2::addType(AnnouncementType type) {
    if (std::find(m_types.begin(), m_types.end(), type) == m_types.end()) m_types.push_back(type);
}

// The order of the grid's children matters: Init and ShowAnnouncement both pair button i with
// m_types[i].
std::vector<AnnouncementButtonItem*> AnnouncementViewer2::annTypeButtons() const {
    std::vector<AnnouncementButtonItem*> out;
    if (!grid) return out;
    for (platform::Node* child : grid->node().children())
        if (auto* b = child->getComponent<AnnouncementButtonItem>()) out.push_back(b);
    return out;
}

void AnnouncementViewer2::Init() {
    const auto buttons = annTypeButtons();
    for (std::size_t i = 0; i < buttons.size(); ++i) {
        // Buttons beyond the number of types are hidden. Types beyond the number of buttons get no
        // tab.
        const bool used = i < m_types.size();
        buttons[i]->node().setActive(used);
        if (used) buttons[i]->setAnnouncementType(m_types[i], this);
    }
    // Comes after the buttons are switched on and off, so the layout works on the final set.
    if (grid) grid->reposition();
    if (!m_types.empty()) ShowAnnouncement(m_types.front());
}

void AnnouncementViewer2::ShowAnnouncement(AnnouncementType type) {
    const auto buttons = annTypeButtons();
    for (std::size_t i = 0; i < m_types.size() && i < buttons.size(); ++i) buttons[i]->setCurrent(m_types[i] == type);
    platform::Node* tableNode = table ? &table->node() : nullptr;
    platform::Node* countryNode = nCountry ? &nCountry->node() : nullptr;
    switch (type) {
    case AnnouncementType::Temp:
        setText(labelTempContent, m_tempContent);
        Utils::SetActive(tableNode, false);
        Utils::SetActive(countryNode, false);
        // The collider is fitted after the text is set, since its size is taken from the widgets.
        if (labelTempContent) {
            auto* collider = labelTempContent->node().getComponent<platform::ui::BoxCollider>();
            if (!collider) collider = &labelTempContent->node().addComponent<platform::ui::BoxCollider>();
            collider->fitToWidgets();
        }
        Utils::SetActive(detailButton.get(), false);
        break;
    case AnnouncementType::ALL:
    case AnnouncementType::NEW:
        // The label is not switched off for the other tabs, so its text is emptied to keep it from
        // showing through.
        if (labelTempContent) labelTempContent->setText("");
        Utils::SetActive(tableNode, true);
        Utils::SetActive(countryNode, false);
        rebuildRows(type == AnnouncementType::ALL ? m_all : m_new);
        Utils::SetActive(detailButton.get(), true);
        break;
    case AnnouncementType::Country:
        if (labelTempContent) labelTempContent->setText("");
        Utils::SetActive(tableNode, false);
        // The panel is switched on before it gets its list: its onDisable stops the rows, so a
        // list started earlier could not be counted on to last.
        Utils::SetActive(countryNode, true);
        Utils::SetActive(detailButton.get(), false);
        if (nCountry) nCountry->setResponse(m_country);
        break;
    }
    if (labelTitle) labelTitle->setText(tabName(type));
    Utils::SetActive(mNotice.get(), true);
    Utils::SetActive(mNoNotice.get(), false);
}

void AnnouncementViewer2::rebuildRows(const std::vector<AnnouncementDataItem>& list) {
    // The rows are held by refs, so one that is already gone is simply passed over.
    for (auto& row : m_items)
        if (AnnouncementItem* r = row.get()) {
            r->node().setActive(false);
            r->node().destroy();
        }
    m_items.clear();
    if (!table) return;
    const auto tmpl = Utils::LoadResource(prefabAnn);
    for (std::size_t a = 0; a < list.size(); ++a) {
        platform::Node* obj = Utils::getInst(tmpl, &table->node());
        auto* row = obj ? obj->getComponent<AnnouncementItem>() : nullptr;
        // A template without a row would fail the same way for every entry, so the first failure
        // ends the build with a single warning.
        if (!row) {
            platform::Log::warning("announcements: row template " + prefabAnn + " holds no row");
            if (obj) obj->destroy();
            return;
        }
        obj->setName(announcementRowName(obj->name(), a, list.size()));
        // Without its parent view a row could not ask for the table to be laid out after its
        // tweens.
        row->setParentView(this);
        row->setData(list[a]);
        m_items.emplace_back(row);
    }
    table->reposition();
    if (panel) {
        // Scroll position and clip origin go back to zero together, so a new list does not open at
        // the offset of the one before. The panel's depth and the size of the clip range are kept.
        panel->node().setLocalPosition({0, 0, panel->node().localPosition().z});
        platform::ui::Panel::Range r = panel->clipRange();
        r.x = 0;
        r.y = 0;
        panel->setClipRange(r);
    }
}

// Drives every row to the same state, whatever each was before. A row opened by its own click
// changes its isOpen but not m_openAll.
void AnnouncementViewer2::OnInfomation() {
    m_openAll = !m_openAll;
    if (labelInfoButton) labelInfoButton->setText(ConstDict::Instance().Get(m_openAll ? kTextOpen : kTextClosed));
    for (auto& row : m_items)
        if (AnnouncementItem* r = row.get()) r->OnInfomation(m_openAll);
}

// Many rows can finish together, and the flag turns their calls into one layout: the first call
// starts the delay of 0.08 seconds, the others within it return at once and do not extend it.
void AnnouncementViewer2::resetTable() {
    if (m_resetTableFlag) return;
    m_resetTableFlag = true;
    // The method is called by name, so the string has to match the one registered in TK_MESSAGES.
    invoke("resetTableNow", kResetDelay);
}

void AnnouncementViewer2::resetTableNow() {
    if (table) table->reposition();
    // Cleared even without a table, or no later layout could be scheduled.
    m_resetTableFlag = false;
}

// Templates refer to classes and fields by these strings, so renaming a C++ member must not change
// them. State such as isOpen or m_types is not offered to templates.
void registerAnnouncementClasses(platform::res::ComponentClasses& classes) {
    classes.add<AnnouncementViewer2>("AnnouncementViewer2")
        .field("mNotice", &AnnouncementViewer2::mNotice)
        .field("mNoNotice", &AnnouncementViewer2::mNoNotice)
        .field("detailButton", &AnnouncementViewer2::detailButton)
        .field("labelTitle", &AnnouncementViewer2::labelTitle)
        .field("labelTempContent", &AnnouncementViewer2::labelTempContent)
        .field("table", &AnnouncementViewer2::table)
        .field("panel", &AnnouncementViewer2::panel)
        .field("prefabAnn", &AnnouncementViewer2::prefabAnn)
        .field("grid", &AnnouncementViewer2::grid)
        .field("nCountry", &AnnouncementViewer2::nCountry)
        .field("labelInfoButton", &AnnouncementViewer2::labelInfoButton);
    classes.add<AnnouncementButtonItem>("AnnouncementButtonItem")
        .field("spriteBackground", &AnnouncementButtonItem::spriteBackground)
        .field("labelTitle", &AnnouncementButtonItem::labelTitle);
    classes.add<AnnouncementItem>("AnnouncementItem")
        .field("labelTitle", &AnnouncementItem::labelTitle)
        .field("labelContent", &AnnouncementItem::labelContent)
        .field("spriteArrow", &AnnouncementItem::spriteArrow)
        .field("tweenRoot", &AnnouncementItem::tweenRoot);
    classes.add<AnnouncementLabel>("AnnouncementLabel");
    classes.add<NoticeQuestCountry>("NoticeQuestCountry")
        .field("labelCountryName", &NoticeQuestCountry::labelCountryName)
        .field("roleRoot", &NoticeQuestCountry::roleRoot)
        .field("prefab", &NoticeQuestCountry::prefab)
        .field("uGrid", &NoticeQuestCountry::uGrid)
        .field("MParnt", &NoticeQuestCountry::MParnt)
        .field("figureCover", &NoticeQuestCountry::figureCover);
}

}  // namespace com::varn::social
