/*
 * Runs the two screens of an automatic hunt. The waiting screen sends its start request on waking,
 * then counts seconds through the shared second ticker, which also drives a waiting line that
 * shrinks and grows. Button and destruction both end in leaveTick, so the ticker does not keep a
 * pointer to a screen that is gone. The result screen is separate: it stores the reply, fills two
 * totals and rebuilds its rows from the reply's lines.
 */
#include "items/WeiPaiAutoViews.h"

#include <algorithm>
#include <array>

#include "data/tables/RuleManager.h"
#include "framework/SceneManager.h"
#include "framework/Utils.h"
#include "net/RequestFactory.h"
#include "platform/core/App.h"
#include "platform/core/Node.h"
#include "platform/core/Scene.h"
#include "platform/lang/Text.h"
#include "platform/res/Templates.h"
#include "protocol/items/OrdnanceBag.h"

namespace com::varn::items {

namespace {

// A rule text; a missing one shows its number alone.
std::string extra(int id) {
    auto value = data::rule::RuleManager::instance().GetExtraVal(id);
    return value && !value->empty() ? *value : std::string("{0}");
}

// The first n characters of a UTF-8 text.
std::string firstChars(const std::string& s, std::size_t n) {
    // A lead byte is passed first and then its continuation bytes (10xxxxxx), so the cut cannot
    // fall inside a Chinese character. An n beyond the text's length returns the whole text.
    std::size_t at = 0, count = 0;
    while (at < s.size() && count < n) {
        ++at;
        while (at < s.size() && (static_cast<unsigned char>(s[at]) & 0xC0) == 0x80) ++at;
        ++count;
    }
    return s.substr(0, at);
}

std::size_t charCount(const std::string& s) {
    // Counts the bytes that are not continuation bytes, which is one per character; size() would
    // give 3 for most Chinese characters.
    std::size_t n = 0;
    for (unsigned char c : s)
        if ((c & 0xC0) != 0x80) ++n;
    return n;
}

}  // namespace

// ---- the waiting screen ----

void WeiPaiWaitScript::_OnAwake() {
    SceneViewer::_OnAwake();
    // The full line is kept here because OnUpdate overwrites the label with shortened copies.
    if (labelTip) strTip = labelTip->text;
    io::RequestFactory::SendPlayerOrdnanceRequest(20, 0, 0, 0, 0, false, 0, 0);
    // The first line is shown as it stands: a missing text leaves it empty.
    S_Templete1 = data::rule::RuleManager::instance().GetExtraVal(kTitleExtra).value_or("");
    S_Templete2 = extra(kSecondsExtra);
    if (label1) label1->setText(S_Templete1);
    if (label2) label2->setText(platform::lang::formatComposite(S_Templete2, {"0"}));
    // The count and both templates are set before registering, since OnUpdate uses them on each
    // tick.
    time_ = 0;
    if (auto* sm = manager::SceneManager::Instance(); sm && sm->SecondUpdater()) {
        m_ticker = sm->SecondUpdater();
        m_ticker->Regist(this);
    }
}

void WeiPaiWaitScript::leaveTick() {
    // Runs from the button and again on destruction; the cleared handle makes the second call do
    // nothing.
    if (auto* ticker = m_ticker.get()) ticker->Unregist(this);
    m_ticker = nullptr;
}

void WeiPaiWaitScript::_OnDestroy() {
    SceneViewer::_OnDestroy();
    leaveTick();
}

void WeiPaiWaitScript::OnUpdate() {
    ++time_;
    if (label2) label2->setText(platform::lang::formatComposite(S_Templete2, {std::to_string(time_)}));
    // The characters cut from the end, by second. A line of 10 characters shows 9, 8, 7, 8, 9 and
    // 10 of them in seconds 1 to 6, then repeats.
    static constexpr std::array<std::size_t, 6> shrink{0, 1, 2, 3, 2, 1};
    const std::size_t length = charCount(strTip);
    const std::size_t cut = shrink[static_cast<std::size_t>(time_ % 6)];
    // A waiting line shorter than the cut shows nothing rather than failing.
    if (labelTip) labelTip->setText(firstChars(strTip, length > cut ? length - cut : 0));
}

void WeiPaiWaitScript::OnFunction() {
    io::RequestFactory::SendPlayerOrdnanceRequest(21, 0, 0, 0, 0, false, 0, 0);
    // The ticks stop before the screen closes, without waiting for its destruction.
    leaveTick();
    OnBack();
}

// ---- the result list ----

void WaiPaiItemListScript::setResponse(std::shared_ptr<messages::PlayerOrdnanceBagResponse> value) {
    response = std::move(value);
    Init();
}

void WaiPaiItemListScript::Init() {
    if (!response) return;
    S_Templete1 = extra(kSoldExtra);
    S_Templete2 = extra(kSpentExtra);
    if (!labelInfos.empty() && labelInfos[0])
        labelInfos[0]->setText(platform::lang::formatComposite(S_Templete1, {manager::Utils::GetValString(response->SellMoney(), kThreshold)}));
    if (labelInfos.size() > 1 && labelInfos[1])
        labelInfos[1]->setText(platform::lang::formatComposite(S_Templete2, {manager::Utils::GetValString(response->CostMoney(), kThreshold)}));
    if (!grid) return;
    // A later run replaces the rows of the earlier one.
    platform::Node& parent = grid->node();
    while (parent.childCount() > 0) parent.child(0)->destroyNow();
    const auto& lines = response->OrdanceResultList();
    // The earlier rows are already gone here, so a run without results shows an empty list under
    // its totals.
    if (!lines || lines->empty()) return;
    platform::App* app = node().scene().app();
    for (const std::string& line : *lines) {
        platform::Node* row = app ? app->templates().instantiate(prefabObj, &parent) : nullptr;
        if (!row) continue;
        if (auto* label = row->getComponentInChildren<platform::ui::Label>(true)) label->setText(line);
    }
    grid->reposition();
}

}  // namespace com::varn::items
