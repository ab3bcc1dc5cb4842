/*
 * Builds server answers as protocol objects and hands them straight to the dispatcher, so a test
 * drives a screen without encoding any bytes. The builders nest: skills and conditions go into an
 * adviser, advisers into a list, and receive() passes the result with the parser to the handler
 * row of its id. SetUp creates that parser in the scene, so receive() works only after it. The
 * cooldown and player caches are singletons that outlive a test and are reset in TearDown, so that
 * money or timers set by one test do not reach the next.
 */
#pragma once
// The adviser screens and the altar under test: the generals' fixture with the dispatcher's
// rows for the answers, advisers made to order, and a tap that waits out the button's lock.

#include "../GeneralsFixture.h"

#include <fstream>
#include <initializer_list>
#include <sstream>

#include "data/cache/CDTimeManager.h"
#include "data/cache/PlayerManager.h"
#include "dispatch/Handlers.h"
#include "dispatch/ResponseParser.h"
#include "framework/widgets/UIButtonEventScript.h"
#include "game/FunctionNotify.h"
#include "platform/ui/BoxCollider.h"
#include "platform/ui/Controls.h"
#include "protocol/generals/Adviser.h"
#include "protocol/generals/ArmyUnits.h"
#include "protocol/pve/AltarMine.h"
#include "pve/PveClasses.h"

namespace tk::test {

namespace advisers_msg = com::varn::messages;

// Id and icon share one number, so a sprite name such as "9" tells which skill was drawn. The
// description is derived from the name for the same reason.
inline std::shared_ptr<advisers_msg::ArmyAdviserSkillResponse> skill(int icon, const std::string& name) {
    auto s = std::make_shared<advisers_msg::ArmyAdviserSkillResponse>();
    s->setId(icon);
    s->setIcon(icon);
    s->setName(name);
    s->setDescription(name + "的说明");
    return s;
}

// The screens read state 0 as not obtained, 1 as obtained and 2 as fighting. The icon id is 1000
// plus the id, so adviser 11 shows sprite "1011". No condition list is set; tests add one to the
// returned object when they need it.
inline std::shared_ptr<advisers_msg::ArmyAdviserResponse> adviser(
    int id, int state, const std::string& name,
    std::vector<std::shared_ptr<advisers_msg::ArmyAdviserSkillResponse>> skills) {
    auto a = std::make_shared<advisers_msg::ArmyAdviserResponse>();
    a->setId(id);
    a->setState(static_cast<std::uint8_t>(state));
    a->setName(name);
    a->setIconID(1000 + id);
    a->setDescription(name + "的说明");
    a->setSkillList(std::make_shared<std::vector<std::shared_ptr<advisers_msg::ArmyAdviserSkillResponse>>>(std::move(skills)));
    return a;
}

inline std::shared_ptr<advisers_msg::ArmyAdviserConditionResponse> condition(const std::string& name, int number,
                                                                            const std::string& findMap, int state) {
    auto c = std::make_shared<advisers_msg::ArmyAdviserConditionResponse>();
    c->setName(name);
    c->setNumber(number);
    // Without a target the field stays unset instead of holding an empty string.
    if (!findMap.empty()) c->setFindMap(findMap);
    c->setState(static_cast<std::uint8_t>(state));
    return c;
}

inline std::shared_ptr<std::vector<std::shared_ptr<advisers_msg::ArmyAdviserConditionResponse>>> conditions(
    std::vector<std::shared_ptr<advisers_msg::ArmyAdviserConditionResponse>> list) {
    return std::make_shared<std::vector<std::shared_ptr<advisers_msg::ArmyAdviserConditionResponse>>>(std::move(list));
}

// The vector is taken by value, but the advisers in it are shared pointers, so a caller can keep
// its own list and send it again after changing an entry.
inline std::shared_ptr<advisers_msg::ArmyAdviserListResponse> adviserList(
    std::vector<std::shared_ptr<advisers_msg::ArmyAdviserResponse>> list) {
    auto r = std::make_shared<advisers_msg::ArmyAdviserListResponse>();
    r->setArmyAdviserList(std::make_shared<std::vector<std::shared_ptr<advisers_msg::ArmyAdviserResponse>>>(std::move(list)));
    return r;
}

class AdvisersFixture : public GeneralsTest {
protected:
    void SetUp() override {
        // The base comes first because the lines below need its app.
        GeneralsTest::SetUp();
        // The scene's node holds the component; this pointer is a plain reference, valid while the
        // app lives.
        parser = &app->app().scene().createRoot("Parser").addComponent<com::varn::io::ResponseParser>();
        com::varn::data::cache::CDTimeManager::resetInstance();
        com::varn::pve::registerPveClasses(app->classes());
        // The shipped function table, so the HUD's rows are the ones under test.
        com::varn::data::function::FunctionManager::instance().setTextSource([] {
            std::ifstream in(TK_FUNCTIONS_TABLE);
            std::stringstream text;
            text << in.rdbuf();
            return std::optional<std::string>(text.str());
        });
    }
    void TearDown() override {
        // The caches are reset before the base takes down what it set up.
        com::varn::data::cache::CDTimeManager::resetInstance();
        com::varn::data::cache::PlayerManager::resetInstance();
        GeneralsTest::TearDown();
    }
    // An answer through the dispatcher's row of its id, then a frame.
    void receive(int id, std::shared_ptr<protocol::TBase> response) {
        com::varn::io::handlers::rows().at(id)(*parser, response);
        app->step();
    }
    void receive(std::shared_ptr<advisers_msg::ArmyAdviserListResponse> list) { receive(186, std::move(list)); }
    // A press and release, then the button's lock waited out.
    void tap(com::varn::manager::UIButtonEventScript& button) {
        button.OnPress(true);
        button.OnPress(false);
        // This moves all timed things on by 0.6 s, not just the lock, so a state that lasts less
        // cannot be seen after a tap.
        app->advance(0.6);
    }

    com::varn::io::ResponseParser* parser = nullptr;
};

}  // namespace tk::test
