/*
 * Fetches the notice, shows it and turns the player's answer into one of two callbacks. OnStart
 * begins a timed fetch that update polls, and a result that parses goes to show. OnConfirm asks
 * the SDK for the permissions, whose answer comes back through the permission listener. The paths
 * end in succeed or fail, and succeed records consent before it calls on.
 */
#include "login/boot/PrivancyView.h"

#include "platform/core/App.h"
#include "platform/core/Log.h"
#include "platform/core/Node.h"
#include "platform/core/Scene.h"
#include "platform/http/UrlPolicy.h"
#include "platform/lang/Json.h"
#include "platform/store/KeyValueStore.h"
#include "startup/sdk/DeviceInfo.h"
#include "startup/sdk/KWGameSdkCallback.h"
#include "startup/sdk/KWGameSdkPlugin.h"
#include "startup/sdk/SDKInfo.h"
#include "startup/sdk/TrakingIOMonitor.h"
#include "startup/sync/URLSelector.h"
#include "startup/sync/VersionController.h"

#include <algorithm>

namespace {

// May be null. Acceptance can then be neither read nor saved, so OnStart goes on to fetch the
// notice even when not forced.
platform::store::KeyValueStore* store() { return com::oru::manager::VersionController::services().store; }

void recordConsent() {
    com::oru::sdk::TrakingIOMonitor::SetConsent(true);
    com::oru::sdk::DeviceInfo::setConsent(true);
}

}  // namespace

std::optional<PrivancyData> PrivancyData::parse(std::string_view json) {
    auto doc = platform::lang::parseJson(json);
    if (!doc || !doc->is_object()) return std::nullopt;
    using platform::lang::jsonText;
    PrivancyData d;
    d.title = jsonText(*doc, "title", {});
    d.content = jsonText(*doc, "content", {});
    d.permissions = jsonText(*doc, "permissions", {});
    // A "links" value that is not an array gives no links, and entries that are not objects are
    // dropped: [{"text":"A"}, 5] yields one link.
    if (auto it = doc->find("links"); it != doc->end() && it->is_array())
        for (const auto& l : *it)
            if (l.is_object()) d.links.push_back({jsonText(l, "text", {}), jsonText(l, "link", {})});
    return d;
}

void PrivancyLinkItem::set(const PrivancyLink& link) {
    if (label) label->setText(link.text);
    linkURL = link.link;
}

void PrivancyLinkItem::OnOpenURL() { com::oru::sdk::KWGameSdkPlugin::OpenUrl(PrivancyView::EncodeUrl(linkURL)); }

std::string PrivancyView::EncodeUrl(const std::string& url) {
    const std::string publisher = std::to_string(com::oru::data::SDKInfo::instance().Publisher());
    std::string out;
    // Every '#' becomes the publisher number: for publisher 12, "publisher_#/privancy.txt" turns
    // into "publisher_12/privancy.txt". An address passed through here therefore cannot carry a
    // '#' fragment.
    for (char c : url) out += c == '#' ? publisher : std::string(1, c);
    return out;
}

void PrivancyView::awake() {
    s_instance = this;
    m_permissionListener = com::oru::sdk::KWGameSdkCallback::permissionListener.add(*this);
}

void PrivancyView::onDestroy() {
    // Cleared only if this prompt is still the current one; a prompt that woke later has replaced
    // the pointer and must keep it.
    if (s_instance == this) s_instance = nullptr;
    m_permissionListener.release();
}

std::string PrivancyView::NoticeUrl() const {
    if (auto current = com::oru::data::URLSelector::Instance().Current();
        current && current->PrivancyUrl() && !current->PrivancyUrl()->empty())
        return *current->PrivancyUrl();
    platform::App* app = scene().app();
    const std::string host = app ? app->settings().value(kDefaultHostSetting) : std::string();
    if (host.empty()) return {};
    return "https://" + host + ":" + std::to_string(kDefaultPort) + "/" + kDefaultPath;
}

void PrivancyView::OnStart(bool force, std::function<void()> onSucc, std::function<void()> onFail) {
    // Stored before anything else, because the two early exits below call them from within
    // OnStart.
    onSuccess = std::move(onSucc);
    onFailure = std::move(onFail);
    if (!force && store() && store()->getInt(ST_Prefs, 0) != 0) {
        succeed();
        return;
    }
    const std::string address = NoticeUrl();
    if (address.empty()) {
        fail();
        return;
    }
    const std::string url = EncodeUrl(address);
    platform::Log::info("PrivancyView:::url=" + platform::http::urlForLog(url));
    // A second OnStart replaces a fetch still under way, whose result is then never delivered.
    m_fetch = std::make_unique<com::oru::manager::TimedFetch>([this] { return clock().realtimeSinceStartup(); });
    m_fetch->start(com::oru::manager::VersionController::services().http, url, kFetchTimeout, kFetchAttempts);
}

void PrivancyView::update() {
    if (!m_fetch) return;
    m_fetch->Update();
    if (!m_fetch->done()) return;
    // The result is copied and the fetch dropped before any callback runs. The result is thus
    // handled once, and a callback may call OnStart again without its new fetch being reset here.
    const auto result = m_fetch->result();
    m_fetch.reset();
    if (!result.ok) {
        platform::Log::info("PrivancyView:::error=" + result.error);
        fail();
        return;
    }
    auto data = PrivancyData::parse(result.text);
    if (!data) {
        platform::Log::info("PrivancyView:::not a notice");
        fail();
        return;
    }
    platform::Log::info("PrivancyView:::data=" + std::to_string(result.text.size()) + " bytes/" + data->title);
    show(*data);
}

void PrivancyView::show(const PrivancyData& data) {
    if (root) root->setActive(true);
    // An empty title or content leaves the text already in the label.
    if (labelTitle && !data.title.empty()) labelTitle->setText(data.title);
    if (labelContent && !data.content.empty()) labelContent->setText(data.content);
    if (!data.permissions.empty()) extendPermissions = data.permissions;
    if (!tableLinks) return;
    if (data.links.empty()) {
        tableLinks->node().setActive(false);
        return;
    }
    tableLinks->node().setActive(true);
    // Hides every row first, so rows left over from a longer notice do not stay visible.
    for (auto& row : links)
        if (row) row->node().setActive(false);
    // Five links with three rows show the first three; the other two are left out.
    const std::size_t n = std::min(data.links.size(), links.size());
    platform::Log::info("PrivancyView:::size=" + std::to_string(n));
    for (std::size_t i = 0; i < n; ++i) {
        if (!links[i]) {
            platform::Log::warning("PrivancyView:::link row " + std::to_string(i) + " is missing");
            continue;
        }
        links[i]->set(data.links[i]);
        links[i]->node().setActive(true);
    }
    tableLinks->reposition();
}

std::string PrivancyView::Permissions() const {
    // The list is joined by '#': a notice that adds "X" gives the two base permissions followed by
    // "#X".
    return extendPermissions.empty() ? ST_BasePermissions : ST_BasePermissions + "#" + extendPermissions;
}

void PrivancyView::OnConfirm() {
    // Only the dialog closes here. Nothing is stored and no callback runs until the SDK reports on
    // the permissions.
    if (rootDialog) rootDialog->setActive(false);
    platform::Log::info("RequestPermissions");
    com::oru::sdk::KWGameSdkPlugin::RequestPermission(Permissions());
}

void PrivancyView::CheckPermissions() { com::oru::sdk::KWGameSdkPlugin::CheckPermission(Permissions()); }

void PrivancyView::OnPermissionSuccess() {
    platform::Log::info("OnPermissionSuccess");
    // Saved before onSuccess runs. A refusal never gets here, so the next unforced OnStart fetches
    // the notice again.
    if (auto* s = store()) {
        s->setInt(ST_Prefs, 1);
        s->save();
    }
    succeed();
}

void PrivancyView::OnPermissionFailure() {
    platform::Log::info("OnPermissionFailure");
    fail();
}

void PrivancyView::OnCancel() {
    if (rootDialog) rootDialog->setActive(false);
    fail();
}

// Brings back the dialog that OnConfirm or OnCancel hid; it neither fetches again nor touches the
// callbacks.
void PrivancyView::OnShowDialog() {
    if (rootDialog) rootDialog->setActive(true);
}

void PrivancyView::succeed() {
    // Comes first so that whatever onSuccess starts already finds the consent recorded.
    recordConsent();
    if (onSuccess) onSuccess();
}

void PrivancyView::fail() {
    if (onFailure) onFailure();
}

void AgreementViewScript::OnConfirm() {
    node().setActive(false);
    if (auto* s = store()) {
        // Uses this class's own key, so accepting the agreement does not count as accepting the
        // privacy notice.
        s->setInt(ST_Prefs, 1);
        s->save();
    }
    // The continuation is copied out and cleared before it is sent. The handler can then set a new
    // one without losing it, and a second confirm sends nothing.
    platform::NodeRef target = continueTarget;
    const std::string function = continueFunction;
    continueTarget = {};
    continueFunction.clear();
    if (target && !function.empty()) target->sendMessage(function);
}

void AgreementViewScript::OnCancel() {
    node().setActive(false);
    com::oru::sdk::KWGameSdkPlugin::exitGame();
}
