#pragma once
// The privacy and user-agreement notice: a title, a text and links fetched as JSON from the
// privacy address of the endpoint set in use. Accepting asks for the storage permissions
// (and any the notice adds); only when they are granted is the acceptance stored. Consent to
// analytics and to the device report is recorded with the acceptance, also when a stored
// acceptance skips the prompt. AgreementViewScript is the plain agreement panel.

#include "platform/core/Component.h"
#include "platform/core/Handle.h"
#include "platform/core/Handlers.h"
#include "platform/ui/Grid.h"
#include "platform/ui/Label.h"
#include "login/boot/PrivancyPrompt.h"
#include "startup/sdk/SdkHosts.h"
#include "startup/sync/TimedFetch.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

struct PrivancyLink {
    std::string text;
    std::string link;
};

struct PrivancyData {
    std::string title;
    std::string content;
    std::vector<PrivancyLink> links;
    std::string permissions;  // further Android permissions joined by '#'

    // None unless the text is a JSON object.
    static std::optional<PrivancyData> parse(std::string_view json);
};

class PrivancyLinkItem : public platform::Component {
    TK_MESSAGES(PrivancyLinkItem, platform::Component) {
        t.on("OnOpenURL", &PrivancyLinkItem::OnOpenURL);
    }

    platform::ComponentRef<platform::ui::Label> label;
    std::string linkURL;

    void set(const PrivancyLink& link);
    void OnOpenURL();
};

class PrivancyView : public platform::Component, public com::oru::sdk::ISdkPermissionListener,
                     public login::boot::IPrivancyPrompt {
    TK_MESSAGES(PrivancyView, platform::Component) {
        t.on("OnConfirm", &PrivancyView::OnConfirm);
        t.on("OnCancel", &PrivancyView::OnCancel);
        t.on("OnShowDialog", &PrivancyView::OnShowDialog);
    }

    static inline const std::string ST_Prefs = "pp_kw_4_privancy";
    static inline const std::string ST_BasePermissions =
        "android.permission.READ_EXTERNAL_STORAGE#android.permission.WRITE_EXTERNAL_STORAGE";
    // The setting naming the host of the built-in privacy address.
    static inline const std::string kDefaultHostSetting = "privacyHost";
    static constexpr int kDefaultPort = 8481;
    static inline const std::string kDefaultPath = "publisher_#/privancy.txt";
    static constexpr double kFetchTimeout = 10.0;
    static constexpr int kFetchAttempts = 2;

    // The prompt that is awake, or none.
    static PrivancyView* Instance() { return s_instance; }

    // Template fields.
    platform::NodeRef root;
    platform::NodeRef rootDialog;
    platform::ComponentRef<platform::ui::Label> labelTitle;
    platform::ComponentRef<platform::ui::Label> labelContent;
    std::vector<platform::ComponentRef<PrivancyLinkItem>> links;
    platform::ComponentRef<platform::ui::Table> tableLinks;

    void OnStart(bool force, std::function<void()> onSucc, std::function<void()> onFail) override;
    void OnConfirm();
    void OnCancel();
    void OnShowDialog();
    void OnPermissionSuccess() override;
    void OnPermissionFailure() override;
    // Asks the SDK to check the permission list.
    void CheckPermissions();

    static std::string EncodeUrl(const std::string& url);
    // The permissions asked for: the base ones, and the notice's further ones.
    std::string Permissions() const;
    // The address of the notice: the endpoint set's, else the built-in default; empty: none.
    std::string NoticeUrl() const;

protected:
    void awake() override;
    void update() override;
    void onDestroy() override;

private:
    void show(const PrivancyData& data);
    void fail();
    void succeed();

    static inline PrivancyView* s_instance = nullptr;
    std::function<void()> onSuccess;
    std::function<void()> onFailure;
    std::string extendPermissions;
    std::unique_ptr<com::oru::manager::TimedFetch> m_fetch;
    platform::Registration m_permissionListener;
};

class AgreementViewScript : public platform::Component {
    TK_MESSAGES(AgreementViewScript, platform::Component) {
        t.on("OnConfirm", &AgreementViewScript::OnConfirm);
        t.on("OnCancel", &AgreementViewScript::OnCancel);
    }

    static inline const std::string ST_Prefs = "pp_kw_4_useragreement";

    // Template fields: the text, and the continuation (a handler name sent to a node) or none.
    platform::ComponentRef<platform::ui::Label> label;
    platform::NodeRef continueTarget;
    std::string continueFunction;

    void OnConfirm();
    void OnCancel();
};
