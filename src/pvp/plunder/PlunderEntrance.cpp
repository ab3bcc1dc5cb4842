/*
 * Runs the plunder entrance with its resource rows, cool-down, slogan, log and banner panel, and
 * the banner detail screen. An answer comes in through setResponse, which passes the banners to
 * BannerInfoScript, the amounts to the rows and the log to PlunderInfoScript. A banner upgrade is
 * a timed chain: SetBannerInfo starts it, the flash and redraw follow, and UnLockBannerUpgrade
 * ends it; until then the lock holds back further upgrade requests. The cool-down label is written
 * from cache updates, while a repeating request asks for fresh values.
 */
#include "pvp/plunder/PlunderEntrance.h"

#include <algorithm>

#include "data/cache/CDTimeManager.h"
#include "data/cache/GameCache.h"
#include "data/cache/PlayerManager.h"
#include "data/tables/ConstDict.h"
#include "framework/Color_.h"
#include "framework/Param.h"
#include "framework/SceneManager.h"
#include "framework/Utils.h"
#include "net/RequestFactory.h"
#include "platform/core/App.h"
#include "platform/lang/Text.h"
#include "platform/res/Templates.h"
#include "platform/ui/Grid.h"
#include "platform/ui/ScrollView.h"
#include "protocol/account/CityEconomy.h"
#include "protocol/pvp/Plunder.h"
#include "protocol/rules/ScreenIds.h"
#include "protocol/rules/pvp/PlunderRules.h"
#include "startup/ComponentPrefabManager.h"
#include "framework/widgets/RefSetters.h"

namespace com::varn::pvp::plunder {

namespace {

using com::varn::manager::setActive;

using com::varn::data::cache::CDTimeManager;
using com::varn::data::cache::PlayerManager;
using com::varn::data::cache::Property;
using com::varn::manager::Param;
using com::varn::manager::SceneManager;
using com::varn::manager::Utils;

// The key a button hands to BannerInfoScript::OnPlunderOneration; other values do nothing there.
constexpr int kUpgradeKey = 2;
constexpr int kDetailKey = 1;
// This and the next two are the first argument of SendNewPlunderRequest and choose the action.
// kPlunderCdRequest belongs to sendCDTimeRequest instead, so its 2 has nothing to do with the 2 of
// kPlunderEntranceFindTarget.
constexpr std::uint8_t kUpgradeBanner = 9;
constexpr std::uint8_t kPlunderEntranceFindTarget = 2;
constexpr std::uint8_t kSetSlogan = 1;
constexpr std::uint8_t kPlunderCdRequest = 2;
// The expanded log.
constexpr int kOpenLineWidth = 1000;
constexpr int kClosedLineWidth = 540;
// The open layout is fixed here. The closed label position and clip have no constants, because
// they are read from the live nodes.
constexpr platform::Vec3 kOpenLabelAt{-564, 465, -0.5f};
constexpr platform::Vec3 kOpenClipCenter{-45, 215, 0};
constexpr platform::Vec3 kOpenClipSize{1080, 510, 0};
constexpr float kOpenButtonHeight = 540;
constexpr float kClosedButtonHeight = 5;

using com::oru::data::constFormat;
using com::oru::data::constText;


void tip(const std::string& message) {
    if (auto* sm = SceneManager::Instance()) sm->AddTips(message);
}

// A key without a mapping gives an empty name, so its tip or attribute line shows just the number.
std::string propertyName(std::uint8_t key) {
    const auto& names = com::varn::data::cache::GameCache::PropertiesNameMapping();
    auto it = names.find(key);
    return it == names.end() ? std::string{} : it->second;
}

}  // namespace

// Codes count from 1 and the table from 0: code 1 reads slot 0, and with five entries code 5 reads
// slot 4 while 0 and 6 give an empty string. The lower test is needed for 0, which would pass the
// size test and then index before the start.
std::string resourceIcon(int type) {
    if (type < 1 || static_cast<std::size_t>(type) > Param::SOURCE_ICON.size()) return {};
    return Param::SOURCE_ICON[static_cast<std::size_t>(type - 1)];
}

// The same numbering as resourceIcon, but checked against the length of the name table.
std::string resourceName(int type) {
    if (type < 1 || static_cast<std::size_t>(type) > Param::SOURCE_NAME.size()) return {};
    return Param::SOURCE_NAME[static_cast<std::size_t>(type - 1)];
}

// ---- PlunderResourseItem ----

void PlunderResourseItem::SetResourseInfo(std::int32_t num, const std::string& icon) {
    setPlayerText(labelNum.get(), constFormat(kAmountTextId, {Utils::GetValString(num, kShortAbove)}));
    if (auto* s = spriteIcon.get()) {
        s->setSpriteName(icon);
        s->node().setActive(true);
    }
}

// The amount is shown as given, without the kAmountTextId format that the other overload applies.
void PlunderResourseItem::SetResourseInfo(const std::string& num, const std::string& name, const std::string& icon) {
    setPlayerText(labelNum.get(), num);
    setPlayerText(labelName.get(), name);
    if (auto* s = spriteIcon.get()) {
        s->setSpriteName(icon);
        s->node().setActive(true);
    }
}

// ---- BannerInfoScript ----

void BannerInfoScript::schedule(float seconds, void (BannerInfoScript::*step)()) {
    invoke("banner step", seconds, [this, step] { (this->*step)(); });
}

// The first banner is just stored and drawn, as there is nothing to compare it with. Later calls
// compare the new banner with the stored one, so the comparison must come before the fields are
// overwritten. A null current banner is no upgrade: the panel keeps its look, and the next call
// counts as a first one again.
void BannerInfoScript::SetBannerInfo(BannerPtr currentBanner, BannerPtr nextBanner) {
    if (!currentBannerResponse) {
        currentBannerResponse = std::move(currentBanner);
        nextBannerResponse = std::move(nextBanner);
        Init();
        return;
    }
    const bool upgrade = currentBanner && protocol::rules::pvp::isBannerUpgrade(*currentBannerResponse, *currentBanner);
    if (upgrade) {
        float slide = 0;
        if (auto* position = tweenPositionBanner.get()) {
            // An earlier EndBannerUpgrade leaves UnLockBannerUpgrade as this tween's finish call.
            // Unless it is cleared, the slide out would lift the lock as soon as it ended.
            position->eventReceiver = nullptr;
            position->callWhenFinished.clear();
            position->playForward();
            slide = position->duration;
        }
        if (auto* scale = tweenScaleBanner.get()) scale->playForward();
        // The flash is due when the slide ends; without a position tween the delay is 0.
        invoke("banner flash", slide, [this] { AddUpgradeBannerFlash(); });
        lockBannerUpgrade = true;
        // The changes are worked out now, while the old banner is still stored, and wait in the
        // queue until the panel unlocks. Only gains need a sign added: 5 becomes "+5", while -3
        // already carries its minus.
        for (const auto& [key, change] : protocol::rules::pvp::bannerBonusChanges(*currentBannerResponse, *currentBanner))
            m_attributeTips.push_back(propertyName(key) + (change >= 1 ? "+" : "") + std::to_string(change));
    }
    currentBannerResponse = std::move(currentBanner);
    nextBannerResponse = std::move(nextBanner);
    // Without an upgrade the panel follows the new banner and score at once; an upgrade
    // redraws it at its flash.
    if (!upgrade) Init();
}

// Redraws the whole panel from the stored banners and the player's current score, so it can be
// called again at any time.
void BannerInfoScript::Init() {
    if (!currentBannerResponse) return;
    const auto& b = *currentBannerResponse;
    if (auto* icon = spriteBannerName.get()) icon->setSpriteName(std::to_string(b.Banner_icon()));
    setPlayerText(labelBannerPlayer.get(), b.Banner_flag().value_or(""));
    if (auto* name = labelBannerName.get()) {
        setPlayerText(name, b.Banner_name().value_or(""));
        name->color = com::varn::manager::Color_::GetTraitColor(b.Trait());
    }
    const std::int64_t score = com::varn::data::cache::PropertyAsInt64(PlayerManager::instance().GetProperty(Property::plunder_score));
    const std::int32_t needed = b.Upgrade_score();
    setPlayerText(labelBannerIntegration.get(), constFormat(kScoreTextId, {std::to_string(score), std::to_string(needed)}));
    // The bar stops at full: 150 of 200 gives 0.75 and 300 of 200 gives 1. A needed score of 0 is
    // shown as full, which also avoids dividing by it.
    if (auto* slider = sliderBanner.get())
        slider->setValue(needed == 0 ? 1.0f : std::min(1.0f, static_cast<float>(static_cast<double>(score) / needed)));
    // Without a next banner the button and its light stay hidden, however high the score is.
    const bool canUpgrade = nextBannerResponse && score >= needed;
    setActive(buttonUpgrade.get(), canUpgrade);
    setActive(spriteUpgradeLight.get(), canUpgrade);
}

void BannerInfoScript::AddUpgradeBannerFlash() {
    if (auto* alpha = tweenAlphaBanner.get()) {
        alpha->eventReceiver = &node();
        // The tween calls this method by its name, so renaming OnUpdateBanner means changing the
        // string too.
        alpha->callWhenFinished = "OnUpdateBanner";
        alpha->playForward();
    }
    auto effect = com::oru::data::ComponentPrefabManager::Instance().LoadPrefab(Param::PLUNDER_BANNER_UPGRADE);
    if (effect && transBannerUpgrade) Utils::getInst(effect, transBannerUpgrade.get());
    // The animation ends with or without its effect, so the panel never stays locked.
    schedule(kEffectSeconds, &BannerInfoScript::EndBannerUpgrade);
}

// Runs when the alpha tween has played forward: the new banner is drawn at that point, and then
// the tween goes back.
void BannerInfoScript::OnUpdateBanner() {
    Init();
    if (auto* alpha = tweenAlphaBanner.get()) {
        // Without this the end of the reverse play would call OnUpdateBanner again, and the tween
        // would be reversed anew.
        alpha->eventReceiver = nullptr;
        alpha->callWhenFinished.clear();
        alpha->playReverse();
    }
}

void BannerInfoScript::EndBannerUpgrade() {
    if (auto* scale = tweenScaleBanner.get()) scale->playReverse();
    if (auto* position = tweenPositionBanner.get()) {
        // The lock lasts until the slide back has finished. With no position tween there is no
        // finish to wait for, so the unlocking is done directly.
        position->eventReceiver = &node();
        position->callWhenFinished = "UnLockBannerUpgrade";
        position->playReverse();
    } else {
        UnLockBannerUpgrade();
    }
}

void BannerInfoScript::UnLockBannerUpgrade() {
    lockBannerUpgrade = false;
    if (!m_attributeTips.empty()) AddBannerAttributeTips();
}

// Shows the front tip, removes it and schedules itself for the rest, so three tips take two waits
// of kTipSeconds. A tip leaves the queue even when there is no owner to show it, which lets the
// chain end.
void BannerInfoScript::AddBannerAttributeTips() {
    if (m_attributeTips.empty()) return;
    if (auto* owner = MParnt.get()) owner->AddViewTip2(Param::OTHER_Tip2, &owner->node(), m_attributeTips.front());
    m_attributeTips.erase(m_attributeTips.begin());
    if (!m_attributeTips.empty()) schedule(kTipSeconds, &BannerInfoScript::AddBannerAttributeTips);
}

void BannerInfoScript::OnPlunderOneration(int keyEvent) {
    if (keyEvent == kUpgradeKey) {
        if (lockBannerUpgrade || !currentBannerResponse) return;
        // No next banner means the top one is reached, and the player gets a tip in place of a
        // request.
        if (!nextBannerResponse) {
            tip(constText(kTopBannerTextId));
            return;
        }
        // Nothing changes on the panel yet; the animation starts when an answer brings the
        // upgraded banner to SetBannerInfo.
        com::varn::io::RequestFactory::SendNewPlunderRequest(kUpgradeBanner, 0, 0, {});
    } else if (keyEvent == kDetailKey) {
        if (!currentBannerResponse) return;
        auto* sm = SceneManager::Instance();
        if (!sm) return;
        if (auto* detail = sm->loadScene<PlunderBannerVierew>(screens::kPlunderBanner))
            detail->SetBannerDetail(currentBannerResponse, nextBannerResponse);
    }
}

// ---- PlunderInfoScript ----

void PlunderInfoScript::start() {
    // Opening the log moves the label, so its closed place has to be noted before that.
    if (auto* label = labelPlunderDetail.get()) m_labelStart = label->node().localPosition();
}

// A null or empty log changes nothing, so the text of an earlier one stays.
void PlunderInfoScript::setPlunderInfo(const std::shared_ptr<std::vector<std::string>>& log) {
    if (!log || log->empty()) return;
    std::string joined;
    // Entries are parted by a blank line, with none before the first.
    for (std::size_t i = 0; i < log->size(); ++i) joined += (i ? "\n\n" : "") + (*log)[i];
    if (auto* label = labelPlunderDetail.get()) {
        setPlayerText(label, joined);
        // Added only if absent, so repeated answers don't pile up colliders on the label.
        if (!label->node().getComponent<platform::ui::BoxCollider>()) label->node().addComponent<platform::ui::BoxCollider>();
    }
    if (auto* panel = panelPlunderDetail.get()) {
        // Closing the log restores this clip; the position is put back on opening as well as on
        // closing.
        m_clipCenter = panel->clipCenter;
        m_clipSize = panel->clipSize;
        m_panelPosition = panel->node().localPosition();
    }
    m_isHasInfo = true;
}

void PlunderInfoScript::OnPlunderOneration() {
    // Before a log has arrived there is no text to show and no stored clip to go back to.
    if (!m_isHasInfo) return;
    m_isOpenDetail = !m_isOpenDetail;
    const bool open = m_isOpenDetail;
    setActive(spriteInfoBackground.get(), open);
    setActive(spriteDetailBackground.get(), open);
    setActive(spriteDetailBackground2.get(), open);
    setActive(objButtonDetail.get(), open);
    setActive(buttonDetail.get(), !open);
    auto* panel = panelPlunderDetail.get();
    // Done before either branch, so that a panel moved by scrolling starts from its stored place.
    if (panel) panel->node().setLocalPosition(m_panelPosition);
    auto* label = labelPlunderDetail.get();
    auto* collider = label ? label->node().getComponent<platform::ui::BoxCollider>() : nullptr;
    if (open) {
        if (label) {
            label->lineWidth = kOpenLineWidth;
            label->node().setLocalPosition(kOpenLabelAt);
        }
        if (collider) collider->setEnabled(true);
        if (panel) {
            panel->clipCenter = kOpenClipCenter;
            panel->clipSize = kOpenClipSize;
        }
    } else {
        if (collider) collider->setEnabled(false);
        if (label) {
            label->lineWidth = kClosedLineWidth;
            label->node().setLocalPosition(m_labelStart);
        }
        if (panel) {
            panel->clipCenter = m_clipCenter;
            panel->clipSize = m_clipSize;
        }
    }
    if (platform::Node* button = buttonDetail.get())
        if (auto* box = button->getComponent<platform::ui::BoxCollider>())
            box->size = {box->size.x, open ? kOpenButtonHeight : kClosedButtonHeight, box->size.z};
    if (auto* arrow = spriteArrow.get()) {
        arrow->resetToBeginning();
        arrow->play(open);
    }
}

// ---- PlunderEntranceViewer ----

void PlunderEntranceViewer::_OnStart() { requestUpdateCDTime(); }

// Repeats by scheduling itself every kPollSeconds. The next round is set even if the cache has no
// cool-down yet, so requests begin once one turns up.
void PlunderEntranceViewer::requestUpdateCDTime() {
    if (auto cd = CDTimeManager::instance().GetCDTimeResponseByType(cdType))
        com::varn::io::RequestFactory::sendCDTimeRequest(kPlunderCdRequest, cd->Id());
    ExecuteAction([this](platform::Node*) { requestUpdateCDTime(); }, kPollSeconds, &node());
}

// Gives the row at the index, or a clone of the first row when the list is too short and mayAdd
// allows it; otherwise null. setResponse moves its index on only after getting a row, so the index
// never passes the list's size and a new row lands exactly there.
PlunderResourseItem* PlunderEntranceViewer::rowAt(std::size_t index, bool mayAdd) {
    if (index < resourseItems.size()) return resourseItems[index].get();
    if (!mayAdd || resourseItems.empty() || !resourseItems.front() || !gridResourse) return nullptr;
    platform::App* app = node().scene().app();
    if (!app) return nullptr;
    platform::Node* copy = app->templates().clone(resourseItems.front()->node(), gridResourse.get());
    auto* row = copy ? copy->getComponent<PlunderResourseItem>() : nullptr;
    if (!row) return nullptr;
    resourseItems.push_back(row);
    // The size already counts the new row: a clone added to three rows is numbered 4.
    copy->setName(platform::lang::formatComposite(plunderItemName, {std::to_string(resourseItems.size())}));
    return row;
}

void PlunderEntranceViewer::setResponse(std::shared_ptr<messages::NewPlunderResponse> value) {
    if (!value) return;
    response = std::move(value);
    const auto& r = *response;
    if (auto* b = banner.get()) b->SetBannerInfo(r.Banner(), r.Next_banner());
    // The first three kinds rely on the template's rows; the later ones may add rows.
    std::size_t index = 0;
    for (const auto& amount : protocol::rules::pvp::plunderEntranceAmounts(r)) {
        namespace res = protocol::rules::pvp::resource;
        const bool mayAdd = amount.code != res::kGeneralSoul && amount.code != res::kMoney && amount.code != res::kExploit;
        PlunderResourseItem* row = rowAt(index, mayAdd);
        // The index stays put when an amount gets no row, so the next amount tries the same slot
        // and no gap appears.
        if (!row) continue;
        row->node().setActive(true);
        // The icon depends on the amount's code and not on the slot, since a skipped amount shifts
        // the later ones.
        row->SetResourseInfo(amount.amount, resourceIcon(amount.code));
        if (auto* icon = row->spriteIcon.get()) icon->setCaption(std::string(Param::sourceCaption(amount.code)));
        ++index;
    }
    // Rows this answer does not fill are hidden, so no amount of an earlier answer stays.
    for (std::size_t i = index; i < resourseItems.size(); ++i)
        if (auto* row = resourseItems[i].get()) row->node().setActive(false);
    if (platform::Node* grid = gridResourse.get()) {
        if (auto* layout = grid->getComponent<platform::ui::Grid>()) layout->reposition();
        if (index > 0)
            for (const auto& row : resourseItems)
                if (row && !row->node().getComponent<platform::ui::DragContents>())
                    row->node().addComponent<platform::ui::DragContents>();
    }
    if (auto* log = plunderInfo.get()) log->setPlunderInfo(r.Plunder_log());
    // A missing or empty slogan leaves the label's text as it is.
    if (r.Slogan() && !r.Slogan()->empty()) setPlayerText(labelSlogan.get(), *r.Slogan());
}

void PlunderEntranceViewer::OnSubmit(std::string value) {
    if (value.empty()) return;
    com::varn::io::RequestFactory::SendNewPlunderRequest(kSetSlogan, 0, 0, value);
}

// A cool-down that is not in the cache counts as ready; only a known one still running stops the
// request and shows the tip.
void PlunderEntranceViewer::OnPlunderOneration() {
    auto cd = CDTimeManager::instance().GetCDTimeResponseByType(cdType);
    if (cd && !cd->IsCanUse()) {
        tip(constText(kPlunderCoolingTextId));
        return;
    }
    com::varn::io::RequestFactory::SendNewPlunderRequest(kPlunderEntranceFindTarget, 0, 0, {});
}

void PlunderEntranceViewer::UpdateItem(const com::varn::data::cache::ItemPtr& item, com::varn::data::cache::UpdateType) {
    // Cache updates of other kinds arrive here too. The kind, the actual class and the cool-down's
    // own type are tested in turn, so that another timer can't overwrite this label.
    if (!item || item->GetUpdateItemType() != com::varn::data::cache::UpdateItemType::CDTime) return;
    const auto* cd = dynamic_cast<const com::varn::data::cache::CDTimeItem*>(item.get());
    if (!cd || !cd->Response || cd->Response->Type() != cdType) return;
    if (auto* label = labelPlunderCd.get()) {
        setPlayerText(label, Utils::GetDurationTimeString(cd->Response->CdTime()));
        label->color = com::varn::manager::Color_::GetCdColor(cd->Response->Color());
    }
}

// ---- PlunderBannerVierew ----

std::optional<std::string> PlunderBannerVierew::GetBannerAttribute(const messages::BannerResponse& banner) {
    // No attributes gives nullopt and not an empty string, which lets the caller leave the label's
    // text alone. Values of 10 and 5 make two lines, each a name followed by "+10" or "+5",
    // without a line break at the end.
    const auto& map = banner.AttributeMap();
    if (!map || map->empty()) return std::nullopt;
    std::string out;
    for (const auto& [key, value] : *map) {
        if (!out.empty()) out += "\n";
        out += propertyName(key) + "+" + std::to_string(value);
    }
    return out;
}

void PlunderBannerVierew::SetBannerDetail(const BannerPtr& currentResponse, const BannerPtr& nextResponse) {
    // Serves both banners, with the target widgets passed in; flagSlot is 0 for the current and 1
    // for the next.
    auto fill = [&](const messages::BannerResponse& b, platform::ui::Label* name, std::size_t flagSlot,
                    platform::ui::Sprite* icon, platform::ui::Label* attributes) {
        if (name) {
            setPlayerText(name, b.Banner_name().value_or(""));
            name->color = com::varn::manager::Color_::GetTraitColor(b.Trait());
        }
        // The list is filled by the template and may be shorter than two, so the slot is tested
        // first.
        if (flagSlot < labelBanner.size()) setPlayerText(labelBanner[flagSlot].get(), b.Banner_flag().value_or(""));
        if (icon) icon->setSpriteName(std::to_string(b.Banner_icon()));
        if (b.AttributeMap())
            if (auto text = GetBannerAttribute(b)) setPlayerText(attributes, *text);
    };
    if (currentResponse)
        fill(*currentResponse, labelBannerName.get(), 0, spriteBannerCurrent.get(), labelAttribute.get());
    // Without a next banner the current one is the highest: the maximum notice takes the place of
    // the comparison, and the widgets for the next banner are not filled.
    if (!nextResponse) {
        setActive(objMaxBanner.get(), true);
        setActive(objNextBanner.get(), false);
        return;
    }
    setActive(objMaxBanner.get(), false);
    setActive(objNextBanner.get(), true);
    fill(*nextResponse, labelBannerNameNext.get(), 1, spriteBannerNext.get(), labelAttributeNext.get());
}

}  // namespace com::varn::pvp::plunder
