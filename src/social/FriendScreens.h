#pragma once
// The two screens of the friends panel: the blacklist (60087), whose rows take a player off
// the list after a confirm dialog, and the follow-by-name screen (60086).

#include <memory>
#include <vector>

#include "data/cache/FriendManager.h"
#include "framework/SceneViewer.h"
#include "game/FriendItem.h"
#include "platform/res/Resources.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Grid.h"

namespace com::varn::social {

// Screen screens::kFriendBlackListView. It follows the blacklist from its start while it is
// enabled: hidden it lets go of the cache and shown again it takes the current list.
class FriendBlackListView : public com::varn::manager::SceneViewer, public com::varn::data::cache::IFriendUpdater {
    TK_MESSAGES(FriendBlackListView, com::varn::manager::SceneViewer) {
        t.on("OnSelectionFriend", &FriendBlackListView::OnSelectionFriend);
        t.on("DelFriend", &FriendBlackListView::DelFriend);
        t.on("CancelDel", &FriendBlackListView::CancelDel);
    }

public:
    using FriendPtr = com::varn::data::cache::FriendPtr;
    using FriendListPtr = com::varn::data::cache::FriendListPtr;
    using UpdateType = com::varn::data::cache::friend_::UpdateType;

    static constexpr int kConfirmTextId = 10072;
    static constexpr std::uint8_t kTakeOff = 8;
    // Above this many rows the scroll mark shows.
    static constexpr std::size_t kRowsWithoutScroll = 16;

    // Template fields.
    platform::NodeRef objectMove;
    platform::ComponentRef<platform::ui::Grid> grid;
    // The line on how to take a player off, shown while there is a row to press, and the
    // note that stands in for an empty list.
    platform::NodeRef hint;
    platform::NodeRef emptyNote;

    std::uint8_t getFriendType() override { return 1; }
    void UpdateFriendList(const FriendListPtr& list) override;
    void UpdateFriend(const FriendPtr& entry, UpdateType type) override;

    void OnSelectionFriend(FriendItem* row);
    void DelFriend();
    void CancelDel();

    const std::vector<platform::ComponentRef<FriendItem>>& lists() const { return m_lists; }
    const FriendPtr& currentResponse() const { return m_currentResponse; }

protected:
    void _OnStart() override;
    void _OnEable() override;
    void _OnDisable() override;
    void _OnDestroy() override;

private:
    void AddFriendBlask(const FriendPtr& entry, bool relayout);
    FriendItem* rowOf(std::int32_t userId) const;
    void relayout();
    // The scroll mark, the hint and the empty note follow the number of rows.
    void showMarks();
    void follow();
    void unfollow();

    std::shared_ptr<const platform::res::Template> objFriend;
    std::vector<platform::ComponentRef<FriendItem>> m_lists;
    FriendPtr m_currentResponse;
    bool m_registered = false;
};

// Screen screens::kFriendAddView: the typed name is followed and the screen closes.
class FriendAddView : public com::varn::manager::SceneViewer {
    TK_MESSAGES(FriendAddView, com::varn::manager::SceneViewer) { t.on("OnSubmit", &FriendAddView::OnSubmit); }

public:
    static constexpr std::uint8_t kFollowByName = 3;

    // Template field.
    platform::ComponentRef<platform::ui::UIInput> input;

    void OnSubmit();
};

}  // namespace com::varn::social
