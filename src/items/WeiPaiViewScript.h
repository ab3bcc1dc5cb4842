#pragma once
// The ordnance hunting screen (screens::kWeiPaiViewScript): five merchant panels, the list of
// pieces the merchants found, and the operation buttons (the ordnance bag, three hunts, the
// automatic hunt). A found piece is picked up with a press and flies to the armoury icon; a piece
// the server takes away unpicked floats its price up. The screen changes its pieces only from the
// server's answers; a one-key hunt and a picked-up batch are drawn one piece every 0.1 s with the
// operation buttons locked.

#include <array>
#include <cstdint>
#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "data/cache/PlayerManager.h"
#include "framework/SceneViewer.h"
#include "framework/targets/ItemsTargets.h"
#include "platform/core/Handle.h"
#include "platform/res/Resources.h"
#include "platform/ui/Grid.h"
#include "platform/ui/Label.h"
#include "platform/ui/Sprite.h"

namespace com::varn::manager {
class UIButtonEventScript;
namespace guide {
class FunctionNotify;
}
}  // namespace com::varn::manager

namespace platform::tween {
class Tweener;
}

namespace com::varn::items {

// One merchant panel; pressing it sends that merchant out.
class WeiPaiShangRenInfoScript : public platform::Component {
    TK_MESSAGES(WeiPaiShangRenInfoScript, platform::Component) {
        t.on("OnClick", &WeiPaiShangRenInfoScript::OnPressWeiPai);
    }

    platform::ComponentRef<platform::ui::Label> labelName;
    platform::ComponentRef<platform::ui::Label> labelMoney;
    platform::ComponentRef<platform::ui::Sprite> scriptIcon;

    const std::shared_ptr<messages::OrdnanceBusinessmanResponse>& Response() const { return response; }
    void setResponse(std::shared_ptr<messages::OrdnanceBusinessmanResponse> value);
    void Init();
    void OpenShangRen();
    void CloseShangRen();
    bool lit() const { return m_lit; }
    void OnPressWeiPai();

private:
    void look(bool light);
    std::shared_ptr<messages::OrdnanceBusinessmanResponse> response;
    bool m_lit = false;
};

// One found piece in the list; a press picks it up.
class WeiPaiItemInfo_G_Script : public platform::Component {
    TK_MESSAGES(WeiPaiItemInfo_G_Script, platform::Component) {
        t.on("OnClick", &WeiPaiItemInfo_G_Script::OnPressWeiPaiItem);
    }

    platform::NodeRef parentViewer;
    platform::ComponentRef<platform::ui::Label> labelName;
    platform::ComponentRef<platform::ui::Label> labelLv;
    platform::ComponentRef<platform::ui::Sprite> spriteIcon;

    const std::shared_ptr<messages::OrdnanceBagResponse>& Response() const { return response; }
    void setResponse(std::shared_ptr<messages::OrdnanceBagResponse> value) { response = std::move(value); }
    void Init();
    void OnPressWeiPaiItem();

private:
    std::shared_ptr<messages::OrdnanceBagResponse> response;
};

// A two-button prompt: each button sends its event number back to the receiver ("OnEventBack").
class WeiPaiTipsScript : public manager::SceneViewer {
    TK_MESSAGES(WeiPaiTipsScript, manager::SceneViewer) {
        t.on("OnOk", &WeiPaiTipsScript::OnOk);
        t.on("OnCancel", &WeiPaiTipsScript::OnCancel);
    }

    // An event number that hides its button.
    static constexpr int kNoButton = 20000;

    platform::ComponentRef<platform::ui::Label> labelText;
    platform::NodeRef buttonLeft, buttonRight;

    void SetView(const std::string& text, int left, int right, platform::Node* receiver);
    void OnOk();
    void OnCancel();

private:
    int eventLeft = kNoButton, eventRight = kNoButton;
    platform::NodeRef eventParent;
};

class WeiPaiViewScript : public manager::SceneViewer,
                         public manager::targets::IWeiPaiViewScript,
                         public data::cache::PlayerPropertyUpdater {
    TK_MESSAGES(WeiPaiViewScript, manager::SceneViewer) {
        t.on("OnPressWeiPaiOperation", &WeiPaiViewScript::OnPressWeiPaiOperation);
        t.on("OnPressAutoWeiPai", &WeiPaiViewScript::OnPressAutoWeiPai);
        t.on("OnPressZhaoHuan", &WeiPaiViewScript::OnPressZhaoHuan);
        t.on("OnHouGong", &WeiPaiViewScript::OnHouGong);
        t.on("OnMessageTips", &WeiPaiViewScript::OnMessageTips);
    }

    using PiecePtr = std::shared_ptr<messages::OrdnanceBagResponse>;
    using DeletePtr = std::shared_ptr<messages::DeletePlayerOrdnanceResponse>;

    static constexpr int kMerchants = 5;
    static constexpr std::size_t kMaxFound = 16;
    static constexpr double kDrainEvery = 0.1;
    static constexpr float kHuntLock = 2.0f;
    static constexpr float kFlight = 0.6f;
    static constexpr int kMerchantTextId = 10574;
    static constexpr int kPriceTextId = 10575;
    static constexpr int kFullTextId = 10576;
    static constexpr int kAutoLevelExtra = 5, kAutoVipExtra = 6, kAutoTipExtra = 7;
    static constexpr int kPropertyThreshold = 999999;

    // Template fields.
    std::vector<platform::ComponentRef<WeiPaiShangRenInfoScript>> weipaiShangren;
    platform::ComponentRef<platform::ui::Grid> table;
    platform::ComponentRef<platform::ui::Grid> tableTxt;
    platform::NodeRef autoWeiPai;
    platform::NodeRef objectJunXieKu;
    std::vector<platform::ComponentRef<manager::guide::FunctionNotify>> notifsButton;
    platform::NodeRef objButtonZhangDaoLin;
    platform::ComponentRef<platform::ui::Label> labelGold;
    platform::ComponentRef<platform::ui::Label> labelMoney;

    // What the dispatcher hands the screen.
    void UpdateOrdnanceBusinessmanResponse(std::shared_ptr<messages::OrdnanceBusinessmanResponse> value) override;
    void AddOrdnanceBagResponse(PiecePtr value) override;
    void setResponse(std::shared_ptr<messages::PlayerOrdnanceBagResponse> value) override;
    void DelPlayerOrdnanceResponse(DeletePtr value, bool isAutoResosition, bool isDelByList) override;
    void setDelListResponse(std::shared_ptr<messages::ListDeletePlayerOrdnanceResponse> value) override;
    void setYiJianReResponse(std::shared_ptr<messages::PlayerYiJianOrdnanceBagResponse> value) override;

    void UpdatePlayerProperty(data::cache::Property p, const data::cache::PropertyValue& value) override;

    void OnPressWeiPaiOperation(int index);
    void OnPressAutoWeiPai();
    void OnPressWeiPaiItem(const PiecePtr& piece);
    void OnPressZhaoHuan();
    void OnHouGong();
    void OnMessageTips();
    void OnGetOrdnance(platform::tween::Tweener& tween);
    void callAddOrandnce();
    void setButtonState(bool locked);
    void OnBack() override;

    std::size_t foundCount() const { return playerOrdnanceBag.size(); }
    bool draining() const { return m_draining; }
    bool buttonsLocked() const { return m_locked; }
    const std::vector<std::string>& merchantMessages() const { return messages; }

protected:
    void _OnAwake() override;
    void _OnStart() override;
    void _OnDestroy() override;

private:
    void UpdateAll();
    void addItem(const PiecePtr& piece);
    // Queues the merchant messages from `from` on, in tip slots from 0.
    void callTip(std::size_t from);
    void startDrain();
    void unregister();

    std::shared_ptr<const platform::res::Template> prefabeItem;
    std::shared_ptr<const platform::res::Template> moveUpAlphaTips;
    std::vector<platform::ComponentRef<manager::UIButtonEventScript>> btns;
    std::vector<platform::ComponentRef<WeiPaiItemInfo_G_Script>> playerOrdnanceBag;
    std::shared_ptr<messages::PlayerOrdnanceBagResponse> response;
    std::vector<std::string> messages;
    std::size_t queuedMessages = 0;
    std::deque<PiecePtr> addOrdnances;
    std::deque<DeletePtr> removeOrdnances;
    std::shared_ptr<messages::PlayerYiJianOrdnanceBagResponse> yiJianResponse;
    bool m_draining = false;
    bool m_locked = false;
    bool m_registered = false;
};

}  // namespace com::varn::items
