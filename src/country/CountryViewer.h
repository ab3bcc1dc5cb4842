#pragma once
// The country screen: the three countries one at a time as a card with its banner, days of
// rule, counties held and officer seats whose holders stand as figures. The player pages
// between the countries, worships the own king, opens the officer arena, the affairs and the
// election, changes country or enters the country war; a king appoints the queen (or prince)
// and the chancellor on their seats.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "data/cache/PlayerManager.h"
#include "framework/SceneViewer.h"
#include "framework/targets/CountryTargets.h"
#include "framework/widgets/UIButtonEventScript.h"
#include "platform/core/Handle.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Label.h"
#include "platform/ui/Sprite.h"

namespace com::oru::ai {
class AIOrder;
}
namespace com::varn::messages {
class ClanOfficerResponse;
}

namespace com::varn::country {

class CountryInfo;

// One officer seat of the card.
class CountryPlayer : public platform::Component {
    TK_MESSAGES(CountryPlayer, platform::Component) {
        t.on("OnSelection", &CountryPlayer::OnSelection);
        t.on("MoveEnd", &CountryPlayer::MoveEnd);
    }

    static constexpr const char* kEmptySeatSprite = "17";
    // What the empty seat's picture says where it has no art.
    static constexpr const char* kEmptySeatCaption = "空缺";
    static constexpr float kRedrawDelay = 0.5f;

    // Template fields.
    platform::ComponentRef<platform::ui::Label> labelName1, labelName2, labelName3;
    platform::ComponentRef<platform::ui::Sprite> spritePlayer;
    platform::NodeRef objEffect;
    platform::NodeRef roleRoot;
    std::string functionName = "MoveEnd";
    float delayAlpha = 0.3f;
    float durationAlpha = 0.3f;

    CountryInfo* MParnt = nullptr;
    std::int32_t ClanId = 0;

    const std::shared_ptr<messages::ClanOfficerResponse>& Response() const { return response; }
    void setResponse(std::shared_ptr<messages::ClanOfficerResponse> value);
    bool held() const;
    com::oru::ai::AIOrder* figure() const;
    void UpdatePlayer();
    void OnSelection();
    void OnLoadRole(com::oru::ai::AIOrder* loaded);
    void MoveEnd(platform::tween::Tweener* tween);

private:
    void dropFigure();
    void finishFigure(com::oru::ai::AIOrder& loaded);

    std::shared_ptr<messages::ClanOfficerResponse> response;
    platform::ComponentHandle order;
    std::int32_t m_figureHolder = 0;
};

// The card of one country (component 71002).
class CountryInfo : public platform::Component {
    TK_MESSAGES(CountryInfo, platform::Component) {}

    // Template fields.
    platform::ComponentRef<platform::ui::Label> countryNum, labelCountryData;
    platform::ComponentRef<platform::ui::Sprite> spriteBanner;
    platform::ComponentRef<CountryPlayer> playerGuoWang, playerWangHou, playerChengXiang;
    std::vector<platform::ComponentRef<CountryPlayer>> players;

    platform::Node* MParnt = nullptr;
    int PageIndex = 0;

    const std::shared_ptr<messages::ClanResponse>& Response() const { return response; }
    void setResponse(std::shared_ptr<messages::ClanResponse> value);
    // The player is the king of the shown country.
    bool IsBigBoss() const { return isBigBoss; }

private:
    std::shared_ptr<messages::ClanResponse> response;
    bool isBigBoss = false;
};

// The detail panel under the screen (component 71001): the country list, the page and the
// function buttons.
class CountryDetail : public platform::Component, public com::varn::data::cache::PlayerPropertyUpdater {
    TK_MESSAGES(CountryDetail, platform::Component) {
        t.on("OnOperation", &CountryDetail::OnOperation);
        t.on("OnCountry", &CountryDetail::OnCountry);
        t.on("SendRequest", &CountryDetail::SendRequest);
        t.on("UnLock", &CountryDetail::UnLock);
    }

    static constexpr int kCardTemplate = 71002;
    static constexpr int kTalkTemplate = 50000;
    static constexpr float kPageDrawDelay = 0.45f;
    static constexpr std::int32_t kElectionFunction = 60800005;
    static constexpr const char* kOwnCaption = "国战";
    static constexpr const char* kForeignCaption = "转国";
    static constexpr const char* clanTip = "你确定要转投&吗？转国会清空你的贡献！";

    // Template fields.
    platform::NodeRef panelCountry;
    platform::ComponentRef<platform::ui::Label> mElectiontimelbl;
    platform::ComponentRef<platform::ui::Label> labelFightName;
    std::vector<platform::NodeRef> functionButtons;
    platform::ComponentRef<platform::ui::Sprite> spriteTempCountryBanner;
    platform::ComponentRef<platform::tween::TweenScale> atg;

    bool viewLock = false;
    int page = 0;

    CountryInfo* currentCountry() const { return m_card.get(); }
    const std::shared_ptr<messages::ClanListResponse>& clanList() const { return m_clanList; }
    void setClanList(std::shared_ptr<messages::ClanListResponse> value);
    void setResponse(std::shared_ptr<messages::ClanResponse> value);
    void Init(const std::shared_ptr<messages::ClanResponse>& country);
    void OnOperation(int keyEvent);
    void OnCountry(int keyEvent);
    void SendRequest();
    void UnLock();
    void UpdatePlayerProperty(com::varn::data::cache::Property p,
                              const com::varn::data::cache::PropertyValue& value) override;

    // The worship talk lines, one picked at random for the king's bubble.
    static const std::vector<std::string>& muBaiTask();

protected:
    void start() override;
    void onDestroy() override;

private:
    std::shared_ptr<messages::ClanResponse> shown() const;
    void drawPage();
    // The function buttons close up around the worship button when it comes or goes.
    void closeUpButtons();

    std::shared_ptr<messages::ClanListResponse> m_clanList;
    platform::ComponentRef<CountryInfo> m_card;
    // A worship went out; the next country list says whether it counted.
    bool m_observing = false;
};

// The king's menu on a held queen or chancellor seat (component 71003).
class CountryMenu : public platform::Component {
    TK_MESSAGES(CountryMenu, platform::Component) {
        t.on("OnCountryOperation", &CountryMenu::OnCountryOperation);
        t.on("OnCloseMenu", &CountryMenu::OnCloseMenu);
    }

    static constexpr int kInputTemplate = 71004;

    // Template fields.
    platform::NodeRef buttonBack;

    std::uint8_t OfficeType = 0;
    std::int32_t UserId = 0;
    std::int32_t ClanId = 0;

    platform::Node* MParnt() const { return mParnt; }
    // Places the back button over the whole detail panel, under the menu.
    void setMParnt(platform::Node* value);
    void OnCountryOperation(int keyEvent);
    void OnCloseMenu();

private:
    platform::Node* mParnt = nullptr;
};

// A text input panel (component 71004): a name for an appointment, or the announcement.
class CountryInput : public platform::Component, public com::varn::manager::targets::ICountryInput {
    TK_MESSAGES(CountryInput, platform::Component) {
        t.on("OnAffect", &CountryInput::OnAffect);
        t.on("OnClose", &CountryInput::OnClose);
        t.on("OnClose2", &CountryInput::OnClose2);
    }

    static constexpr int kNameLength = 6;
    static constexpr int kNoticeLength = 120;
    static constexpr int kAnnouncement = 3;

    // Template fields.
    platform::ComponentRef<platform::ui::UIInput> inputTxt;
    platform::ComponentRef<platform::ui::Label> labelTitle;
    platform::ComponentRef<platform::tween::TweenPosition> twennMove;

    platform::Node* MParnt = nullptr;
    void setMParnt(platform::Node* owner) override { MParnt = owner; }

    int OperationType() const { return operationType; }
    void setOperationType(int value) override;
    void OnAffect();
    void OnClose();
    void OnClose2();

private:
    int operationType = 0;
};

// Screen screens::kCountry.
class CountryViewer : public com::varn::manager::SceneViewer, public com::varn::manager::targets::ICountryViewer {
    TK_MESSAGES(CountryViewer, com::varn::manager::SceneViewer) {}

    static constexpr int kDetailTemplate = 71001;

    // Template fields.
    platform::NodeRef transCountry;

    static CountryViewer* Instance() { return s_instance; }
    static bool Exit() { return s_instance != nullptr; }

    CountryDetail* countryDetail();
    void setClanList(std::shared_ptr<messages::ClanListResponse> value) override;
    void UpdateCountryResponse(std::shared_ptr<messages::ClanResponse> value) override;
    void OnBack() override;

protected:
    void _OnAwake() override;
    void _OnStart() override;
    void _OnDestroy() override;

private:
    platform::ComponentRef<CountryDetail> m_detail;
    static inline CountryViewer* s_instance = nullptr;
};

}  // namespace com::varn::country
