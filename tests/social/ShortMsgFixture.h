#pragma once
// The message and announcement screens over the framework's test app: the built-in screen,
// component and text tables, the real scene manager, dialog queue and dialog host, the
// response dispatcher's own rows, and the requests read back as the server reads them.

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "data/cache/MessageManager.h"
#include "framework/ScreenFixture.h"
#include "framework/dialog/DialogClasses.h"
#include "framework/dialog/DialogManager.h"
#include "framework/dialog/DialogViews.h"
#include "framework/targets/SocialTargets.h"
#include "game/FunctionManager.h"
#include "platform/ui/Label.h"
#include "protocol/account/Social.h"
#include "protocol/country/ClanNotice.h"
#include "social/SocialClasses.h"
#include "startup/ComponentPrefabManager.h"
#include "startup/ScenePrefabManager.h"

namespace tk::test {

namespace msg = com::varn::messages;
using com::varn::data::cache::GameCache;
using com::varn::data::cache::MessageManager;
using com::varn::data::cache::MessageType;
using com::varn::manager::dialog::DialogManager;

inline std::shared_ptr<msg::ShortMsgResponse> shortMsg(std::int64_t id, int type, const std::string& text,
                                                       int target = 0) {
    auto m = std::make_shared<msg::ShortMsgResponse>();
    m->setMsgID(id);
    m->setMsgType(static_cast<std::uint8_t>(type));
    m->setMsgContent(text);
    m->setTargetID(target);
    return m;
}

inline std::shared_ptr<msg::ShortMsgListResponse> inbox(std::vector<std::shared_ptr<msg::ShortMsgResponse>> list) {
    auto l = std::make_shared<msg::ShortMsgListResponse>();
    l->setShortMsgResponseList(std::make_shared<std::vector<std::shared_ptr<msg::ShortMsgResponse>>>(std::move(list)));
    return l;
}

class SocialScreenTest : public ScreenTest {
protected:
    void registerClasses(platform::res::ComponentClasses& classes) override {
        com::varn::manager::dialog::registerDialogClasses(classes);
        com::varn::social::registerSocialClasses(classes);
    }
    void resetFeature() override {
        DialogManager::reset();
        MessageManager::resetInstance();
        com::varn::data::function::FunctionManager::resetInstance();
        com::varn::manager::targets::IAnnouncementViewer2::mResponse = nullptr;
    }
    void SetUp() override {
        ScreenTest::SetUp();
        // The function table as the client ships it.
        com::varn::data::function::FunctionManager::instance().setTextSource([] {
            std::ifstream in(TK_FUNCTIONS_JSON);
            return std::optional<std::string>(std::string(std::istreambuf_iterator<char>(in), {}));
        });
    }

    // A response through the dispatcher's own row for its id.
    void push(int id, std::shared_ptr<protocol::TBase> response) {
        com::varn::io::handlers::rows().at(id)(*parser, response);
        app->stepFrames(2);
    }

    // The dialog on show, if any.
    com::varn::manager::dialog::AbstractDialogView* dialogView() {
        auto* host = sm->getSceneViewer<com::varn::manager::dialog::DialogManageView>(screens::kDialogHost);
        return host ? host->node().getComponentInChildren<com::varn::manager::dialog::AbstractDialogView>() : nullptr;
    }
    std::string dialogText() {
        auto* v = dialogView();
        auto* label = v ? v->node().getComponentInChildren<platform::ui::Label>() : nullptr;
        return label ? label->text : "<no dialog>";
    }
    // The player presses the dialog's confirm or cancel button.
    void answer(bool confirm) {
        auto* v = dialogView();
        ASSERT_NE(v, nullptr) << "no dialog shows";
        platform::sendMessage(v->node(), confirm ? "OnApply" : "OnCanel");
        app->advance(0.6);
        app->stepFrames(2);
    }
    // The active children of a node under the UI root, top to bottom.
    std::vector<platform::Node*> shownRows(const std::string& path) {
        std::vector<platform::Node*> out;
        platform::Node* parent = app->node("Manager/UI Root/" + path);
        if (!parent) return out;
        for (platform::Node* n : parent->children())
            if (n->activeSelf() && !n->isDestroying()) out.push_back(n);
        std::stable_sort(out.begin(), out.end(), [](auto* a, auto* b) { return a->localPosition().y > b->localPosition().y; });
        return out;
    }
    std::string text(const std::string& path) {
        platform::Node* n = app->node("Manager/UI Root/" + path);
        auto* l = n ? n->getComponent<platform::ui::Label>() : nullptr;
        return l ? l->text : "<none>";
    }
    bool shown(const std::string& path) {
        platform::Node* n = app->node("Manager/UI Root/" + path);
        return n && n->activeInHierarchy();
    }
};

}  // namespace tk::test
