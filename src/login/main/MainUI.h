#pragma once
// The head-up display of the main screen: the shared player panel, status line
// and task tracker (MainHud), plus a scrolling ticker of chat lines, the pop-up
// hint of server activities, four rows of feature buttons filled from the
// function table, the reserved top slots (award menu, last function), the
// city and world modes of the conquest map and the country panel of world mode.
//
// It is a panel of the conquest map screen, which calls InitButton() when it
// comes to the front, ShowIcon() after collection lists and world map
// responses, ShowCountryInfro() and ShowAddtionCdTime() after each world map
// response.

#include <deque>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "framework/widgets/UIButtonEventScript.h"
#include "game/MainHooks.h"
#include "login/main/MainHud.h"
#include "platform/core/Math.h"
#include "platform/res/Resources.h"
#include "protocol/rules/ScreenIds.h"

namespace com::varn::messages {
class ChatResponse;
class OpenWorldMapResponse;
}  // namespace com::varn::messages

namespace com::varn::manager::mainui {

class MainUI : public MainHud, public IChatUpdater, public IActiviteUpdater, public IActiviteHost {
    TK_MESSAGES(MainUI, MainHud) {
        t.on("OnChat", &MainUI::OnChat);
        t.on("StopChatTip", &MainUI::StopChatTip);
        t.on("openDetail", &MainUI::openDetail);
        t.on("closeDetail", &MainUI::closeDetail);
        t.on("OnDelActivite", &MainUI::OnDelActivite);
        t.on("AddChatByTime", &MainUI::AddChatByTime);
        t.on("EndChatPosition", &MainUI::EndChatPosition);
        t.on("EndCloseChat", &MainUI::EndCloseChat);
        t.on("OnFunction", &MainUI::OnFunction);
        t.on("OnRecharge", &MainUI::OnRecharge);
        t.on("ShowShaDiBang", &MainUI::ShowShaDiBang);
        t.on("HideShiliButton", &MainUI::HideShiliButton);
        t.on("BuyAddtion", &MainUI::BuyAddtion);
        t.on("GetGuoJiaJiangli", &MainUI::GetGuoJiaJiangli);
        t.on("OnOpenDrumPanel", &MainUI::OnOpenDrumPanel);
        t.on("UpdateCdTime", &MainUI::UpdateCdTime);
        t.on("EndAwardTip", &MainUI::EndAwardTip);
        t.on("AddAwardLight", &MainUI::AddAwardLight);
        t.on("CloseAwardLight", &MainUI::CloseAwardLight);
        t.on("OnChangeNotifyState", &MainUI::OnChangeNotifyState);
    }

    using Button = platform::ComponentRef<UIButtonEventScript>;

    static constexpr int kAwardHighLight = 10086;
    static constexpr int kTrackerFunctionId = 50102007;
    static constexpr int kShopEvent = 60227;
    static constexpr int kWonderfulActivityEvent = 60074;
    static constexpr int kBannerTemplateBase = 72039;
    // Text ids of the country panel.
    static constexpr int kTextAwardOpen = 10011;
    static constexpr int kTextAwardTaken = 10013;
    static constexpr int kTextProvinces = 10286;
    static constexpr int kTextClanRes = 10287;
    static constexpr int kTextContribute = 10288;
    static constexpr int kTextAwardContent = 10289;
    static constexpr int kTextAddtionReady = 10290;

    // The HUD that woke last; the response dispatcher refreshes its award button.
    static MainUI* award() { return s_award; }

    // Chat ticker and activity hint.
    platform::ComponentRef<platform::ui::Label> labelChat;
    // The object carrying the activity hint item.
    platform::NodeRef aItem;
    // Feature rows.
    std::vector<Button> leftButtons, topButtons, bottomButtons, rightButtons;
    // Award menu template (a layout path) and the menu made from it.
    std::string prefabAwards;
    platform::NodeRef awards;
    platform::NodeRef tellScript;
    platform::NodeRef shopTipObj;
    platform::NodeRef worldInfomation;
    platform::ComponentRef<platform::ui::Sprite> topBack;
    platform::NodeRef Banner;
    std::shared_ptr<const platform::res::Template> bannerPrefab;
    platform::NodeRef bannerGo;
    // Country panel.
    platform::ComponentRef<platform::ui::Label> m_countryCount, m_gongxian, m_zhiyuan, m_addtion;
    platform::NodeRef m_GetButton;
    std::string content;
    bool isGeted = false;
    int cdTime = 0;
    platform::Color C_Templete1{1.0f, 0.925f, 0.8157f, 1.0f};

    // Chat state. The ticker shows one line at a time: of the lines that wait their turn, the
    // newest kMaxWaitingChat are kept.
    static constexpr std::size_t kMaxWaitingChat = 30;
    std::deque<std::string> chatLists;
    // Per queued line: shown without colour mark-up (a player's line).
    std::deque<bool> chatPlainList;
    std::deque<std::uint8_t> chatTypeList;
    std::uint8_t currentChatType = 0;
    bool chatCapLogged = false;

    platform::Node* notifyCollection() const { return m_notifyCollection.get(); }
    void setNotifyCollection(platform::Node* n) { m_notifyCollection = n ? n->ref() : platform::NodeRef{}; }

    void InitComponentData() override;

    // IChatUpdater, IActiviteUpdater, ILastFunctionUpdater.
    std::uint8_t getChatType() override { return 127; }
    void UpdateChat(const std::shared_ptr<com::varn::messages::ChatResponse>& chat) override;
    int GetActiviteLevel() override { return 0; }
    void UpdateActiviteUpdate(const SkipHintItem& hint, ActiviteType type) override;
    void UpdateLastFunction(const com::varn::data::function::FunctionItemPtr& entry) override;

    void AddChat(const std::string& text, bool plain);
    void AddChatByTime();
    void EndChatPosition();
    void EndCloseChat();
    void OnChat();
    void StopChatTip() {}
    void OnDelActivite() override;

    // Rows and buttons.
    void InitButton();
    void SetButton(UIButtonEventScript* button, const com::varn::data::function::FunctionItemPtr& entry);
    void resetAwardButton();
    void AddAwardLight();
    void CloseAwardLight();
    void OnChangeNotifyState(platform::Component* notice);
    void OnFunction(int keyEvent);
    void OnRecharge();
    void ShowShaDiBang();
    void HideShiliButton();
    void OnOpenDrumPanel();

    // Modes and country panel.
    void ShowIcon();
    void ShowCountryInfro(const std::shared_ptr<com::varn::messages::OpenWorldMapResponse>& r);
    void AddCountryBanner(int clanId);
    void ShowAddtionCdTime(std::int64_t seconds);
    void UpdateCdTime();
    void BuyAddtion();
    void GetGuoJiaJiangli();
    void EndAwardTip(platform::Component* tween);

protected:
    void awake() override;
    void onDestroy() override;
    void registHints() override;
    void unregistHints() override;
    void registChat() override;
    void unregistChat() override;
    void onCoolDown(const ItemPtr& item) override;
    void openTaskScreen(std::uint8_t questType) override;

private:
    std::optional<platform::Vec3> m_topBackSize;  // the top bar as the screen lays it out
    // The ticker panel (third ancestor of labelChat) and its sliding part (second).
    platform::Node* chatPanel() const;
    platform::Node* chatSlider() const;
    IActiviteItem* activiteItem() const;
    // The right button before the last, and the sprite on it that shows the mode.
    UIButtonEventScript* shiliButton() const;
    void showShili(bool show);
    void showTell(bool show, bool refresh);

    static inline MainUI* s_award = nullptr;
    platform::NodeRef m_notifyCollection;
};

}  // namespace com::varn::manager::mainui
