/*
 * Builds the menus for the mode the screen is opened in, turns a chosen menu into a server request
 * and draws the reply as rows. A choice runs from an entry's check box through OnSelection to
 * OnFunction, which only records the key and sends the request; rows appear later, when OpenType
 * hands a reply to one of the two Init methods. Both clear the old rows, build new ones from a
 * template and end in slideIn, which compares the recorded key with the drawn one to tell a change
 * of menu from a refresh.
 */
#include "items/SoulStoneExchangeView.h"

#include <array>

#include "framework/SceneManager.h"
#include "framework/Utils.h"
#include "items/SoulStoneDetailView.h"
#include "items/SoulStonePackageViewScript.h"
#include "net/RequestFactory.h"
#include "platform/core/App.h"
#include "platform/core/Node.h"
#include "platform/core/Scene.h"
#include "platform/res/Templates.h"
#include "platform/ui/Panel.h"
#include "platform/ui/ScrollView.h"
#include "protocol/generals/GeneralRecord.h"
#include "protocol/items/SoulStone.h"
#include "protocol/rules/ScreenIds.h"
#include "protocol/rules/items/SoulStoneRules.h"

namespace com::varn::items {

namespace {
// A label and the key its entry passes to OnFunction. The keys of the shop and merge tables must
// not overlap, because OnFunction tells the two apart by the key alone.
struct Menu {
    const char* name;
    std::int32_t key;
};
// The shop's currencies; the names "GeneralExchange", "GlodExchange" and "VolumeExchange" stand
// for the same three entries.
constexpr std::array<Menu, 3> ShopMenus{{{"将魂兑换", 1}, {"元宝购买", 2}, {"暗金将魂兑换", 3}}};
constexpr std::array<Menu, 6> HeChengMenus{
    {{"武攻魂石", 11}, {"法攻魂石", 12}, {"技攻魂石", 13}, {"武防魂石", 14}, {"法防魂石", 15}, {"技防魂石", 16}}};
// Indexed by stone kind minus one, so kind 1 reads "武攻+" and kind 6 "技防+". The order must follow
// the kind numbers.
constexpr const char* kMergeRowTexts[] = {"武攻+", "法攻+", "技攻+", "武防+", "法防+", "技防+"};


// Runs fill before returning, which is why the callers' lambdas can capture their arguments by
// reference. Without a scene manager or popup, fill is not run.
void showDetail(const std::function<void(SoulStoneDetailView&)>& fill) {
    auto* sm = manager::SceneManager::Instance();
    if (auto* popup = sm ? sm->loadScene<SoulStoneDetailView>(screens::kSoulStoneDetailView) : nullptr) fill(*popup);
}
}  // namespace

// --- menu entries ---

platform::ui::UICheckbox* SoulStoneExchangeMenuItem::box() {
    // Looked up on first use and then kept; while no box has been found, the next call looks
    // again.
    if (!ucb) ucb = platform::ComponentRef<platform::ui::UICheckbox>(node().getComponent<platform::ui::UICheckbox>());
    return ucb.get();
}

void SoulStoneExchangeMenuItem::SetData(const std::string& text, std::int32_t code, SoulStoneExchangeView* parent) {
    if (labelMenu) labelMenu->setText(text);
    m_keyCode = code;
    Parent = platform::ComponentRef<SoulStoneExchangeView>(parent);
    if (platform::ui::UICheckbox* b = box()) {
        // The entries' common parent is the root of the radio group, so checking one entry
        // unchecks the others. The box reports back by name, so the string must match the one
        // registered in TK_MESSAGES.
        b->radioButtonRoot = platform::NodeRef(node().parent());
        b->eventReceiver = platform::NodeRef(&node());
        b->functionName = "OnSelection";
    }
}

void SoulStoneExchangeMenuItem::Selection() {
    if (platform::ui::UICheckbox* b = box()) b->Set(true, true);
}

void SoulStoneExchangeMenuItem::OnSelection() {
    platform::ui::UICheckbox* b = box();
    // The entry that loses its check is ignored, so a change of menu sends one request, for the
    // newly checked entry. An entry without a box still passes its key on.
    if (b && !b->isChecked()) return;
    if (SoulStoneExchangeView* p = Parent.get()) p->OnFunction(m_keyCode);
}

// --- merge rows ---

void SoulStoneExchangItem::Init(std::shared_ptr<SoulStoneItemDetailData> detail) {
    m_detail = std::move(detail);
    if (!m_detail) return;
    // The callback lives in shared data that may outlive the row, so it captures a handle and
    // checks it instead of capturing this.
    platform::ComponentRef<SoulStoneExchangItem> self(this);
    m_detail->Detail = [self](SoulStoneItemDetailData& d) {
        if (SoulStoneExchangItem* row = self.get()) row->Deatil(d);
    };
    const SoulStoneItemDetailData& d = *m_detail;
    if (Icon) Icon->setSpriteName(std::to_string(d.Icon_id));
    if (Name) Name->setText(d.Stone_name);
    // The range check keeps the table index within 0 to 5. Kind 2 with a value of 30 gives
    // "法攻+30"; a kind outside 1 to 6 gives an empty text.
    if (Attribute)
        Attribute->setText(d.Kind >= 1 && d.Kind <= 6
                               ? kMergeRowTexts[d.Kind - 1] + std::to_string(d.kindValue())
                               : std::string());
    // The material is the stone one level below the result, so a row for level 5 reads "4级魂石拥有数量".
    if (Previous) Previous->setText(std::to_string(d.Level - 1) + "级魂石拥有数量");
    if (Consume) {
        std::string cost = "(";
        cost += std::to_string(d.ConsumeNum);
        cost += "铜钱)";
        Consume->setText(cost);
    }
    // The owned count is red while it is short of the need and green once it reaches it: 2 of 3
    // gives "[FF0000]2[-][FFEA00]/3", and 3 of 3 starts with "[00FF00]".
    if (HaveNumber)
        HaveNumber->setText(std::string(d.MaterialBagNum < d.MaterialNum ? "[FF0000]" : "[00FF00]") +
                            std::to_string(d.MaterialBagNum) + "[-][FFEA00]/" + std::to_string(d.MaterialNum));
    if (Background)
        if (auto c = soulstone::colour(d.Kind)) Background->setColor(*c);
    if (auto* p = node().getComponent<platform::ui::Panel>()) p->destroy();
}

// Reached through the callback set in Init. The popup gets an empty action here, whereas a stone
// in a slot or bag cell passes one that equips or takes off.
void SoulStoneExchangItem::Deatil(SoulStoneItemDetailData& detail) {
    showDetail([&](SoulStoneDetailView& v) { v.Show(SoulStoneItemOperate::Detail, detail, {}); });
}

// Both row messages go to the data object, so the row itself sends nothing to the server.
void SoulStoneExchangItem::ItemClick() {
    if (m_detail) m_detail->OperateFunction(SoulStoneItemOperate::Detail);
}

void SoulStoneExchangItem::Merge() {
    if (m_detail) m_detail->OperateFunction(SoulStoneItemOperate::Merge);
}

// --- exchange rows ---

void SoulStoneMergeItem::Init(std::shared_ptr<SoulStoneItemData> offer) {
    m_offer = std::move(offer);
    if (!m_offer) return;
    // As in the merge row, the callback holds a handle because the shared offer may outlive the
    // row.
    platform::ComponentRef<SoulStoneMergeItem> self(this);
    m_offer->DescriptionAction = [self](SoulStoneItemData& o) {
        if (SoulStoneMergeItem* row = self.get()) row->Detail(o);
    };
    if (Icon) Icon->setSpriteName(std::to_string(m_offer->Icon));
    if (Name) Name->setText(m_offer->Name);
    // Kind is the currency of the offer here, not the kind of stone; the background therefore
    // takes its colour from Color, where a merge row uses Kind.
    SetConsumeType(m_offer->Kind);
    if (ConsumeSource) ConsumeSource->setText(std::to_string(m_offer->Price));
    if (HaveNumber) HaveNumber->setText(std::to_string(m_offer->Item_bag_num));
    if (IconBackground)
        if (auto c = soulstone::colour(m_offer->Color)) IconBackground->setColor(*c);
}

void SoulStoneMergeItem::SetConsumeType(std::int32_t kind) {
    if (!spriteConsume) return;
    spriteConsume->setSpriteName(kind == 1 ? "10092" : kind == 2 ? "10083" : kind == 3 ? "20428" : "");
}

void SoulStoneMergeItem::Detail(SoulStoneItemData& offer) {
    showDetail([&](SoulStoneDetailView& v) { v.Show(SoulStoneItemOperate::Detail, offer); });
}

void SoulStoneMergeItem::OnClick() {
    if (m_offer) m_offer->OperateFunction(SoulStoneItemOperate::Detail);
}

// The same message name as on a merge row, but here it is passed on as Exchange.
void SoulStoneMergeItem::Merge() {
    if (m_offer) m_offer->OperateFunction(SoulStoneItemOperate::Exchange);
}

// --- the screen ---

SoulStoneExchangeView* SoulStoneExchangeView::open(items::SoulWindowOpenType mode) {
    auto* sm = manager::SceneManager::Instance();
    auto* view = sm ? sm->loadScene<SoulStoneExchangeView>(screens::kSoulStoneExchangeView) : nullptr;
    if (view) view->OnOpen(mode);
    return view;
}

// Returns null without an app or a grid. Callers must also check for the component they expect and
// destroy the node if it is missing.
platform::Node* SoulStoneExchangeView::make(const std::string& tmpl, platform::ui::Grid* under) {
    platform::App* app = node().scene().app();
    return app && under ? app->templates().instantiate(tmpl, &under->node()) : nullptr;
}

void SoulStoneExchangeView::OnOpen(items::SoulWindowOpenType mode) {
    // Menus are built once per view. A later call leaves the entries and the current choice as
    // they are, whichever mode it passes.
    if (!menuList.empty()) return;
    const bool exchange = mode == items::SoulWindowOpenType::Exchange;
    std::vector<Menu> menus = exchange ? std::vector<Menu>(ShopMenus.begin(), ShopMenus.end())
                                       : std::vector<Menu>(HeChengMenus.begin(), HeChengMenus.end());
    for (const Menu& m : menus) {
        platform::Node* made = make(menuTemplate, gridMenu.get());
        auto* entry = made ? made->getComponent<SoulStoneExchangeMenuItem>() : nullptr;
        if (!entry) {
            // A node without the entry component is removed so that it takes no place in the grid.
            if (made) made->destroy();
            continue;
        }
        entry->SetData(m.name, m.key, this);
        menuList.emplace_back(entry);
    }
    // The shop starts on its second menu (key 2), the merge screen on its first (key 11). The
    // index counts the entries actually built, so a skipped one shifts it. Selecting checks the
    // box, and that leads to the first request.
    const std::size_t first = exchange ? 1 : 0;
    if (first < menuList.size() && menuList[first]) menuList[first]->Selection();
    if (gridMenu) gridMenu->reposition();
}

void SoulStoneExchangeView::OnFunction(std::int32_t keyCode) {
    // _currentIndex changes only in slideIn, so a menu counts as current once its reply has been
    // drawn. Both indices start at -1: choosing key 2 sets lastestIndex to 2, and the reply then
    // sets _currentIndex to 2. Until then, choosing it again asks again.
    if (keyCode == _currentIndex) return;
    lastestIndex = keyCode;
    // Merge keys are tried first, then shop keys. A key that neither rule knows sends nothing.
    if (const auto kind = ::protocol::rules::items::mergeMenuKind(keyCode))
        io::RequestFactory::SendSoulStoneSystemRequest(soulstone::kAskMerges, *kind, 0, 0, 0, 0);
    else if (const auto offers = ::protocol::rules::items::shopMenuKind(keyCode))
        io::RequestFactory::SendSoulStoneSystemRequest(soulstone::kAskOffers, *offers, 0, 0, 0, 0);
}

void SoulStoneExchangeView::OpenType(std::uint8_t type, std::shared_ptr<messages::LivingStoneShopResponse> shop,
                                     std::shared_ptr<messages::LivingStoneUpgradeListResponse> upgrades) {
    // The type decides which reply counts and the other is ignored. If the matching one is null,
    // the rows on screen stay.
    if (type == Exchange) {
        if (shop) InitExchangeStone(*shop);
    } else if (type == Merge) {
        if (upgrades) InitUpgradeStone(*upgrades);
    }
}

void SoulStoneExchangeView::ClearItem() {
    for (const auto& n : items)
        if (platform::Node* row = n.get()) {
            // Hidden first because destroy() need not remove the node at once, and old rows could
            // otherwise show among the new ones.
            row->setActive(false);
            row->destroy();
        }
    items.clear();
}

void SoulStoneExchangeView::slideIn() {
    // A new reply for the menu already drawn stops here, so the rows are replaced without moving
    // the scroll position or sliding in again.
    if (_currentIndex == lastestIndex) return;
    _currentIndex = lastestIndex;
    if (panel) {
        // Scrolling is held in both the clip offset and the panel's position, so both go back to
        // zero together. The clip size is kept.
        if (auto* clip = panel->node().getComponent<platform::ui::Panel>()) {
            auto r = clip->clipRange();
            clip->setClipRange({0, 0, r.w, r.h});
        }
        panel->node().setLocalPosition({0, 0, 0});
    }
    std::vector<platform::Node*> rows;
    for (const auto& n : items)
        if (n) rows.push_back(n.get());
    manager::Utils::TweenInScreen(rows, true, -1200, 0.2f, 0.1f);
}

void SoulStoneExchangeView::InitExchangeStone(const messages::LivingStoneShopResponse& shop) {
    ClearItem();
    // A reply without a list still clears the old rows and reaches slideIn, so the menu counts as
    // drawn, only empty.
    if (shop.LivingStoneShopList())
        for (const auto& o : *shop.LivingStoneShopList()) {
            if (!o) continue;
            platform::Node* made = make(shopTemplate, gridShop.get());
            auto* row = made ? made->getComponent<SoulStoneMergeItem>() : nullptr;
            if (!row) {
                if (made) made->destroy();
                continue;
            }
            // The row gets its own copy of the fields. A missing name or description becomes an
            // empty text.
            auto offer = std::make_shared<SoulStoneItemData>();
            offer->Description = o->Description().value_or("");
            offer->Icon = o->Icon();
            offer->Id = o->Id();
            offer->Item_id = o->Item_id();
            offer->Kind = o->Kind();
            offer->Name = o->Name().value_or("");
            offer->Need_level = o->Need_level();
            offer->Price = o->Price();
            offer->Color = o->Color();
            offer->Item_bag_num = o->Item_bag_num();
            row->Init(std::move(offer));
            // Kept so that slideIn can animate the row and the next ClearItem can remove it.
            items.emplace_back(made);
        }
    if (gridShop) gridShop->reposition();
    slideIn();
}

void SoulStoneExchangeView::InitUpgradeStone(const messages::LivingStoneUpgradeListResponse& list) {
    ClearItem();
    if (list.LivingStoneUpgradeList())
        for (const auto& s : *list.LivingStoneUpgradeList()) {
            if (!s) continue;
            platform::Node* made = make(mergeTemplate, MergeGrid.get());
            auto* row = made ? made->getComponent<SoulStoneExchangItem>() : nullptr;
            if (!row) {
                if (made) made->destroy();
                continue;
            }
            auto detail = SoulStoneItemDetailData::from(*s);
            // Must be set before Init, which writes the owned count and picks its colour from it.
            detail->MaterialBagNum = s->MaterialBagNum();
            row->Init(std::move(detail));
            items.emplace_back(made);
        }
    if (MergeGrid) MergeGrid->reposition();
    slideIn();
}

// If the soul stone screen is open with a general, its bag is asked for again, so stones gained or
// spent here show up there once the reply arrives.
void SoulStoneExchangeView::OnBack() {
    if (auto* sm = manager::SceneManager::Instance())
        if (auto* package = sm->getSceneViewer<SoulStonePackageViewScript>(screens::kSoulStonePackageViewScript))
            if (const auto& g = package->CurrentGeneral())
                io::RequestFactory::SendSoulStoneSystemRequest(soulstone::kAskBag, 0, 0, g->General_id(), 0, 0);
    SceneViewer::OnBack();
}

}  // namespace com::varn::items
