/*
 * Declares three viewers and the row components they fill, tied together by messages in both
 * directions. Server answers enter through the set...Response methods, two viewers taking theirs
 * through a targets interface, while clicks enter through handlers registered by name in
 * TK_MESSAGES. The handlers take no arguments, so what they act on has to be stored in the object
 * beforehand. The viewers also share static state: the last weed-out result is kept outside any
 * screen instance, and two of the viewers publish their live instance. CrossFightState passes one
 * of those instance checks on to the battle code, which then needs to know only its own interface.
 */
#pragma once
// The cross-server kings war's weed-out (screens::kCrossWeedOut): each round the player gives
// the three opponents chosen by the server one supply tier each by ordering three troop markers,
// the markers march, the server fights the three battles and answers with the results, the
// points and the new rank; then the player confirms, asks for new opponents or goes on to the
// next round. The fight details (screens::kCrossWeedOutResult) list the three fights of the last
// result with a replay each, and the score list (screens::kCrossScoreRank) the weed-out ranking
// and the player's round-by-round supplies.

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "battle/view/result/FightResultHooks.h"
#include "data/cache/PlayerManager.h"
#include "framework/SceneViewer.h"
#include "framework/targets/PvpTargets.h"
#include "framework/widgets/DragDropItems.h"
#include "framework/widgets/UIButtonEventScript.h"
#include "platform/core/Component.h"
#include "platform/ui/Grid.h"
#include "platform/ui/Label.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/SpriteAnimation.h"

namespace platform::world {
// A declaration is enough here because the header only names the type inside a ComponentRef; code
// that calls into the animation must include its full definition.
class Animation;
}

namespace com::varn::messages {
// The message classes appear below only as shared_ptr arguments and members, which may point to
// incomplete types. This keeps the message headers out of everything that includes this one, so a
// source file that reads a message's fields must include that message's header itself.
class NewCrossFightResultConfirmResponse;
class NewCrossPlayerFightLogResponse;
class NewCrossRefreshFoeResponse;
class NewCrossScoreRankResponse;
class NewCrossServerKingsFightLogResponse;
class NewCrossServerKingsFightWeedOutResponse;
class NewCrossServerKingsFightWeedOutResultResponse;
class NewCrossWeedOutPlayerResponse;
class NewCrossWeedOutScoreRankPlayerResponse;
}  // namespace com::varn::messages

namespace com::varn::pvp::cross {

// Where a dragged marker is lifted while the weed-out is open.
class CSDragDropRoot : public platform::Component {
    TK_MESSAGES(CSDragDropRoot, platform::Component) {}
    // Shared by all markers without a lookup. It is set in awake(), so it can't be relied on
    // before the component has woken, and if a second root wakes, its node replaces the first.
    static inline platform::NodeRef root;

protected:
    void awake() override { root = node().ref(); }
};

// A troop marker: its order number gives its opponent's supply tier.
class CSPointItem : public manager::DraggableItem {
    // The names are plain text, so the compiler can't check them against whoever sends the
    // message: renaming a method here means keeping its string or changing every sender too.
    // Methods missing from this map, such as HideTip and GoBackPosition, can't be reached by name
    // and are called directly.
    TK_MESSAGES(CSPointItem, manager::DraggableItem) {
        t.on("PlayAttackAnimation", &CSPointItem::PlayAttackAnimation);
        t.on("ShowTip", &CSPointItem::ShowTip);
        t.on("ResetPoint", &CSPointItem::ResetPoint);
    }

    // Channels run from 0 to 1. The .f suffix matters: 247 / 255.f is about 0.97, while 247 / 255
    // would be an integer division and give 0.
    static constexpr platform::Color Color_Gold{1, 247 / 255.f, 0, 1};
    static constexpr platform::Color Color_Silver{251 / 255.f, 142 / 255.f, 1, 1};
    static constexpr platform::Color Color_Cuprum{177 / 255.f, 253 / 255.f, 1, 1};
    // At this rate a frame stays up for 125 ms, so a clip of 8 frames lasts one second.
    static constexpr int kFramesPerSecond = 8;
    // These three tables hold std::string, so they are built at start-up and shared by all
    // markers. Don't read them from another static object's initialiser, which may run earlier.
    static inline const std::array<std::string, 3> spriteAniName = {"Bing_", "Che_", "Qi_"};
    static inline const std::array<std::string, 4> spriteMoveDir = {"Up_", "Down_", "Left_", "Right_"};
    static inline const std::array<std::string, 2> spriteAction = {"Attack", "Run"};

    // Template fields.
    platform::NodeRef mFire;
    platform::ComponentRef<platform::ui::SpriteAnimation> mSpritePlayer;
    platform::ComponentRef<platform::ui::Sprite> mSprite;
    platform::ComponentRef<platform::ui::Label> labelScore;
    platform::ComponentRef<platform::world::Animation> mAnimation;
    platform::NodeRef xX;

    // Stays 0 until a number is given, so 0 means that the marker has no place in the order yet.
    // Change it through setIndex(): the field is public, but a direct assignment runs none of the
    // setter's code.
    int index = 0;  // the order number 1, 2 or 3
    std::uint8_t state = 0;
    int AttackDir = 0;
    platform::NodeRef ParentTransfrom;

    int Index() const { return index; }
    void setIndex(int value);
    const std::string& CurrentClip() const { return currentClip; }
    // The first non-empty name wins and later calls are ignored. After setCurrentClip("a"), a call
    // with "b" still leaves "a", so the marker keeps one clip name however often it is set. An
    // empty argument changes nothing and leaves the slot open for the next call.
    void setCurrentClip(const std::string& clip) {
        if (currentClip.empty()) currentClip = clip;
    }

    void InitMoveAtcion();
    void PlayAttackAnimation();
    void GoBackPosition(std::uint8_t fightState);
    void ShowTip();
    void HideTip();
    void ResetPoint();
    void RefrehTransfrom();
    void Drop() override;
    void beginDrag() override;

protected:
    void awake() override;

private:
    // Private and absent from the message map, so the prefix can come only from this class's own
    // code.
    void frames(const std::string& prefix);
    platform::Node* tag() const;
    std::string currentClip;
    platform::Vec3 mScorePos;
};

// One opponent of the round.
class CSFightPlayerItem : public platform::Component {
    TK_MESSAGES(CSFightPlayerItem, platform::Component) {
        t.on("OnClickPlayrDetails", &CSFightPlayerItem::OnClickPlayrDetails);
        t.on("ShowFire", &CSFightPlayerItem::ShowFire);
        t.on("ShowTex", &CSFightPlayerItem::ShowTex);
    }

    // The badge ids are separate from the captions below, which stand in when a picture can't be
    // shown. Change an id and its caption together, or a row could say one thing with the picture
    // and another without it.
    static constexpr int kWonBadge = 10291;
    static constexpr int kLostBadge = 10290;
    // What the two badges say where their pictures are missing.
    static constexpr const char* kWonCaption = "胜利";
    static constexpr const char* kLostCaption = "失败";

    // Template fields.
    platform::ComponentRef<platform::ui::Label> mLblPlayerName;
    platform::ComponentRef<platform::ui::Label> mLblFighting;
    platform::ComponentRef<platform::ui::Sprite> mPlayerIcon;
    platform::NodeRef fightFire;
    platform::ComponentRef<platform::ui::Texture> mTexFightResult;
    platform::NodeRef mDragPoints;
    int mDradIndex = 0;
    platform::ComponentRef<platform::ui::Label> mLblTip;

    float mAniTime = 0.5f;
    platform::Vec3 mLocPos{5.6629638671875f, -53, -0.03f};

    // Returns the stored pointer by reference and without a copy. It is null until setResponse()
    // has supplied an opponent, so check it before reading, and copy the shared_ptr if the message
    // must outlast a later setResponse().
    const std::shared_ptr<messages::NewCrossWeedOutPlayerResponse>& Response() const { return response; }
    void setResponse(std::shared_ptr<messages::NewCrossWeedOutPlayerResponse> value);
    // The opponent and the fight log are set separately, since the log exists only once the battle
    // has been fought. Between the two calls the row has an opponent but no result to show.
    void setLogResponse(std::shared_ptr<messages::NewCrossServerKingsFightLogResponse> value);
    void OnClickPlayrDetails();
    void ShowFire();
    void ShowTex();
    // The marker in this row's slot.
    CSPointItem* Marker() const;

private:
    std::shared_ptr<messages::NewCrossWeedOutPlayerResponse> response;
    std::shared_ptr<messages::NewCrossServerKingsFightLogResponse> logResponse;
    // Kept at 64 bits, the same width as Point::UserID below; storing it in an int could cut off
    // large ids.
    std::int64_t m_userId = 0;
};

// SceneViewer supplies the screen's life cycle, the targets interface lets server answers arrive
// without the sender knowing this class, and PlayerPropertyUpdater delivers changes to the
// player's own data.
class CrossServerWar2ViewScript : public manager::SceneViewer,
                                  public manager::targets::ICrossServerWar2ViewScript,
                                  public data::cache::PlayerPropertyUpdater {
    // Fourteen handlers for the fourteen mBtn nodes below. The strings carry the same unusual
    // spellings as the methods, and a name given to bind() has to match one of them letter for
    // letter.
    TK_MESSAGES(CrossServerWar2ViewScript, manager::SceneViewer) {
        t.on("OnClickToReady", &CrossServerWar2ViewScript::OnClickToReady);
        t.on("OnClickToEixt", &CrossServerWar2ViewScript::OnClickToEixt);
        t.on("OnClickToAttack", &CrossServerWar2ViewScript::OnClickToAttack);
        t.on("OnClickToBuZhen", &CrossServerWar2ViewScript::OnClickToBuZhen);
        t.on("OnClickToResetBtn", &CrossServerWar2ViewScript::OnClickToResetBtn);
        t.on("OnClickToScoreList", &CrossServerWar2ViewScript::OnClickToScoreList);
        t.on("OnClickGoToNextFight", &CrossServerWar2ViewScript::OnClickGoToNextFight);
        t.on("OnClickFightAgain", &CrossServerWar2ViewScript::OnClickFightAgain);
        t.on("OnClickConfirmFightResult", &CrossServerWar2ViewScript::OnClickConfirmFightResult);
        t.on("OnClickMoveFight", &CrossServerWar2ViewScript::OnClickMoveFight);
        t.on("OnClickSwapUp", &CrossServerWar2ViewScript::OnClickSwapUp);
        t.on("OnClickSwapDown", &CrossServerWar2ViewScript::OnClickSwapDown);
        t.on("OnClickHelp", &CrossServerWar2ViewScript::OnClickHelp);
        t.on("OnClickGoToLookFightDetails", &CrossServerWar2ViewScript::OnClickGoToLookFightDetails);
    }

    // These five codes run from 8 to 12 and CSResultItem::kReplay is 7, so the six stay distinct.
    // Give a new action a value outside 7 to 12. They are uint8_t, so the limit is 255.
    static constexpr std::uint8_t kNextRound = 8;
    static constexpr std::uint8_t kAttack = 9;
    static constexpr std::uint8_t kScoreList = 10;
    static constexpr std::uint8_t kConfirm = 11;
    static constexpr std::uint8_t kFightAgain = 12;
    static constexpr float kSwapDistance = 200;
    static constexpr float kMaskSeconds = 2.5f;

    struct Point {
        std::int64_t UserID = 0;
        std::string Name;
    };
    // Holds its Point by value, so reordering or editing Point2s leaves the entries of Points as
    // they were.
    struct Point2 {
        Point point;
        int sortType = 0;
    };

    // Template fields.
    platform::ComponentRef<platform::ui::Label> mLblScore;
    platform::ComponentRef<platform::ui::Label> mLblRank;
    platform::ComponentRef<platform::ui::Label> mLblSurplusNum;
    platform::ComponentRef<platform::ui::Label> mLblName;
    platform::ComponentRef<platform::ui::Label> mLblHomeName;
    platform::ComponentRef<platform::ui::Label> mLblZhanli;
    platform::ComponentRef<platform::ui::Sprite> mSpIcon;
    // The length of this and the other template vectors is set by the template and not by the
    // type, unlike the fixed arrays Points and Point2s. Check an index against size() before using
    // it.
    std::vector<platform::ComponentRef<CSFightPlayerItem>> mPlayerItems;
    platform::NodeRef mBtnHelp, mBtnReady, mBtnBuZhen, mBtnAttack, mBtnReset, mBtnNext, mBtnFightAgain, mBtnBack,
        mBtnScoreList, mBtnLookFightDetails, mBtnConfirm, mBtnMoveFight, mBtnSwapUp, mBtnSwapDown;
    platform::NodeRef mDragPoint;
    std::vector<platform::NodeRef> mFightHides;
    std::vector<platform::NodeRef> mXx;
    platform::NodeRef mBottomLabel;
    std::vector<platform::NodeRef> hideObj;
    std::vector<platform::NodeRef> mPoints;
    std::vector<std::string> mAniClip;
    platform::ComponentRef<platform::ui::Sprite> mask;
    std::vector<platform::NodeRef> mTexs;
    std::vector<platform::NodeRef> mTips;
    float SendFightTime = 4;

    bool isHadAttack = false;
    // Exactly three entries, one for each opponent of a round, so a loop over a server list must
    // stop at three before writing here. Entries start with UserID 0 and an empty name, which
    // marks a place not filled yet.
    std::array<Point, 3> Points;
    std::array<Point2, 3> Point2s;

    // The last result; it outlives the screen and the fight details read it.
    static inline std::shared_ptr<messages::NewCrossServerKingsFightWeedOutResultResponse> weedOutResponse;
    static CrossServerWar2ViewScript* Instance() { return s_instance.get(); }
    // Tells whether a weed-out screen exists; it closes nothing. It is false exactly when
    // Instance() returns null, so either can serve as the check before the pointer is used.
    static bool Exit() { return s_instance.get() != nullptr; }

    void setResponse(std::shared_ptr<messages::NewCrossServerKingsFightWeedOutResponse> value) override;
    // Unlike the other answers, the weed-out result has a static home in weedOutResponse. That
    // pointer is null until a first result is stored, so readers must allow for null.
    void setWeedOutResponse(std::shared_ptr<messages::NewCrossServerKingsFightWeedOutResultResponse> value) override;
    // Takes the answer to the confirmation. The method of the same name in
    // CrossServerWar4ViewScript takes the ranking, a different message type, so the two interfaces
    // are not interchangeable.
    void setScoreResponse(std::shared_ptr<messages::NewCrossFightResultConfirmResponse> value) override;
    void setRefightResponse(std::shared_ptr<messages::NewCrossRefreshFoeResponse> value) override;
    // Called with one property at a time, so an implementation has to pick out the properties it
    // shows and leave its other labels alone.
    void UpdatePlayerProperty(data::cache::Property p, const data::cache::PropertyValue& value) override;

    void OnClickToReady();
    void OnClickToEixt();
    void OnClickToAttack();
    void OnClickToBuZhen();
    void OnClickToResetBtn();
    void OnClickToScoreList();
    void OnClickGoToNextFight();
    void OnClickFightAgain();
    void OnClickConfirmFightResult();
    void OnClickMoveFight();
    void OnClickSwapUp();
    void OnClickSwapDown();
    void OnClickHelp();
    void OnClickGoToLookFightDetails();
    // The slot's marker, or none.
    CSPointItem* MarkerAt(std::size_t slot) const;

protected:
    void _OnAwake() override;
    // The spelling has to stay that of the base class's virtual method. Because of override, a
    // corrected name here alone would fail to compile instead of silently never being called.
    void _OnEable() override;
    void _OnDisable() override;
    void _OnDestroy() override;

private:
    // Takes the handler as text, so a misspelt name still compiles. The private methods below are
    // not in the message map and can't be given to it.
    void bind(const platform::NodeRef& button, const char* handler);
    void lockReady();
    // The positions are unsigned: one step up from 0 computed as a - 1 gives the largest size_t
    // and not -1. Compare with 0 and with the number of slots before doing the arithmetic.
    void swap(std::size_t a, std::size_t b);
    void SendAttack();
    void AfterAniButton();

    // These three answers are members of the instance, so the screen's hold on them ends with the
    // screen. Only the weed-out result is static and can be read by another viewer after that.
    std::shared_ptr<messages::NewCrossServerKingsFightWeedOutResponse> response;
    std::shared_ptr<messages::NewCrossRefreshFoeResponse> refightResponse;
    std::shared_ptr<messages::NewCrossFightResultConfirmResponse> scoreresponse;
    static inline platform::ComponentRef<CrossServerWar2ViewScript> s_instance;
};

// ---- the score list and the fight details ----

class CSkuaFuPlayerGradeItem : public platform::Component {
    TK_MESSAGES(CSkuaFuPlayerGradeItem, platform::Component) {}

    platform::ComponentRef<platform::ui::Label> mLblRank;
    platform::ComponentRef<platform::ui::Label> mLblName;
    platform::ComponentRef<platform::ui::Label> mLblScore;
    platform::ComponentRef<platform::ui::Label> mLblWheelNum;

    void setResponse(std::shared_ptr<messages::NewCrossWeedOutScoreRankPlayerResponse> value);
    // The row has no field for this flag, so it can't work it out or recall it later; the caller
    // decides and must pass it again when the row is reused for another player.
    void setIsSixteen(bool value);

private:
    std::shared_ptr<messages::NewCrossWeedOutScoreRankPlayerResponse> response;
};

// RoundText() is static and works from its two arguments alone, so a round's text can be built
// without a row. In a message such as "a,10|b,20" the bar separates two parts, and the comma in
// each divides the name from the amount: a with 10 and b with 20.
class CSKuaFuPlayerResultItem : public platform::Component {
    TK_MESSAGES(CSKuaFuPlayerResultItem, platform::Component) {}

    platform::ComponentRef<platform::ui::Label> mLbl;

    void setResponse(std::shared_ptr<messages::NewCrossPlayerFightLogResponse> value);
    // The text of a round's message of "name,amount" parts separated by "|".
    static std::string RoundText(std::int32_t wheelNum, const std::string& fightMsg);

private:
    std::shared_ptr<messages::NewCrossPlayerFightLogResponse> response;
};

// One ranking answer feeds both lists, the score rows and the round rows, which are kept in
// separate vectors.
class CrossServerWar4ViewScript : public manager::SceneViewer, public manager::targets::ICrossServerWar4ViewScript {
    TK_MESSAGES(CrossServerWar4ViewScript, manager::SceneViewer) {
        t.on("OnClickEixt", &CrossServerWar4ViewScript::OnClickEixt);
        t.on("OnClickShowRecordView", &CrossServerWar4ViewScript::OnClickShowRecordView);
        t.on("OnClickShowScoreView", &CrossServerWar4ViewScript::OnClickShowScoreView);
    }

    static constexpr std::size_t kGreenRows = 16;

    // Template fields.
    platform::ComponentRef<platform::ui::Grid> mGriScoreList;
    platform::ComponentRef<platform::ui::Grid> mGriResultList;
    // The scrolling panels of the two grids.
    platform::ComponentRef<platform::ui::ScrollView> mDragScoreList;
    platform::ComponentRef<platform::ui::ScrollView> mDragResultList;
    platform::NodeRef mBtnBack, mBtnScoreView, mBtnRecordView;
    // Row prefabs are found by path at run time, so moving or renaming one isn't noticed at
    // compile time. The last part of each path is the name of the row component the viewer keeps
    // in gradeRows or resultRows.
    std::string mPreKuaFuPlayerGrade = "Prefabs/pvp/cross/CSkuaFuPlayerGradeItem";
    std::string mPreKuaFuPlayerResult = "Prefabs/pvp/cross/CSKuaFuPlayerResultItem";
    std::vector<platform::ComponentRef<platform::ui::Sprite>> mSprSelectBg;
    platform::NodeRef mLbl, mLblTip;
    std::vector<platform::ComponentRef<platform::ui::Label>> mSelfInfo;

    int index = 0;

    void setScoreResponse(std::shared_ptr<messages::NewCrossScoreRankResponse> value) override;
    void OnClickEixt();
    void OnClickShowRecordView();
    void OnClickShowScoreView();
    // Gives a view of the viewer's own list and not a copy. Don't hold the reference beyond the
    // viewer's life, and expect the contents to change when the rows are rebuilt.
    const std::vector<platform::ComponentRef<CSkuaFuPlayerGradeItem>>& Ranking() const { return gradeRows; }
    const std::vector<platform::ComponentRef<CSKuaFuPlayerResultItem>>& Rounds() const { return resultRows; }

protected:
    void _OnAwake() override;

private:
    void showTab(int tab);
    std::shared_ptr<messages::NewCrossScoreRankResponse> scoreResponse;
    std::vector<platform::ComponentRef<CSkuaFuPlayerGradeItem>> gradeRows;
    std::vector<platform::ComponentRef<CSKuaFuPlayerResultItem>> resultRows;
};

// One fight in the details screen. The click handler gets no argument, so the row keeps its own
// log, and that log is null until setResponse() has been called.
class CSResultItem : public platform::Component {
    TK_MESSAGES(CSResultItem, platform::Component) {
        t.on("OnClickFightDetail", &CSResultItem::OnClickFightDetail);
    }

    static constexpr std::uint8_t kReplay = 7;

    platform::ComponentRef<platform::ui::Label> mLblName;
    platform::ComponentRef<platform::ui::Label> mLblResult;
    platform::ComponentRef<platform::ui::Label> mLblScore;
    platform::ComponentRef<manager::UIButtonEventScript> mBtnFightDetail;

    void setResponse(std::shared_ptr<messages::NewCrossServerKingsFightLogResponse> value);
    void OnClickFightDetail();

private:
    std::shared_ptr<messages::NewCrossServerKingsFightLogResponse> response;
};

class CrossServerWar6ViewScript : public manager::SceneViewer {
    TK_MESSAGES(CrossServerWar6ViewScript, manager::SceneViewer) {
        t.on("OnClickEixt", &CrossServerWar6ViewScript::OnClickEixt);
    }

    // The rows are placed in the template and not created from a prefab path, as the score list's
    // are, so their number is fixed by the template and may differ from the number of fights in a
    // result.
    std::vector<platform::ComponentRef<CSResultItem>> mCSResultItems;
    platform::NodeRef mBtnBack;

    static CrossServerWar6ViewScript* Instance() { return s_instance.get(); }
    // True while a fight-details screen exists.
    static bool Exit() { return s_instance.get() != nullptr; }
    // Not part of a targets interface, so a caller needs this concrete class, usually through
    // Instance(), which is null while no details screen exists.
    void setResponse(std::shared_ptr<messages::NewCrossServerKingsFightWeedOutResultResponse> value);
    // Goes through the base viewer's OnBack(), so the button and any other way back share one
    // path; clean-up added only here would be skipped by the others.
    void OnClickEixt() { OnBack(); }

protected:
    void _OnAwake() override;
    void _OnStart() override;
    void _OnDestroy() override;

private:
    std::shared_ptr<messages::NewCrossServerKingsFightWeedOutResultResponse> response;
    static inline platform::ComponentRef<CrossServerWar6ViewScript> s_instance;
};

// The fight result screens' cross-server half: the weed-out's fight details are open.
class CrossFightState final : public com::oru::ai::ICrossServerFightState {
public:
    // Holds no state and asks again on each call, so the answer follows the screen as it opens and
    // closes. The battle code should call it when it needs to know instead of storing the result.
    bool CrossServerWar6Exit() const override { return CrossServerWar6ViewScript::Exit(); }
};

}  // namespace com::varn::pvp::cross
