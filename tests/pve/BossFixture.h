#pragma once
// The boss fight screen over the PvE fixture: responses go through the dispatcher's rows as
// the network would hand them over, and the virtual clock runs the marches, rounds and
// countdowns.

#include <memory>
#include <optional>
#include <string>

#include "PveFixture.h"
#include "dispatch/Handlers.h"
#include "dispatch/ResponseParser.h"
#include "framework/LoadingViews.h"
#include "protocol/pve/BossFight.h"
#include "protocol/pve/Expedition.h"
#include "pve/boss/BossFightViewScript.h"

namespace tk::test {

namespace msg = com::varn::messages;
using com::varn::pve::boss::BossFightViewScript;

class BossTest : public PveTest {
protected:
    void SetUp() override {
        PveTest::SetUp();
        com::varn::manager::registerLoadingClasses(app->classes());  // the overlay the server's menu opens behind
        auto& node = app->app().scene().createRoot("Parser");
        parser = &node.addComponent<com::varn::io::ResponseParser>();
        PlayerManager::instance().SetProperty(Property::user_id, std::int32_t{7001});
        PlayerManager::instance().SetProperty(Property::userName, std::string{"刘备"});
    }

    void push(int id, std::shared_ptr<::protocol::TBase> response) {
        com::varn::io::handlers::rows().at(id)(*parser, response);
        app->stepFrames(3);
    }

    static std::shared_ptr<msg::BossFightMenuResponse> menu(std::int32_t hp, std::int32_t maxHp = 100000,
                                                            std::int32_t dateTime = 0, std::int32_t icon = 0) {
        auto m = std::make_shared<msg::BossFightMenuResponse>();
        m->setActivityId(3);
        m->setBossName("董卓");
        m->setIcon(icon);
        m->setDateTime(dateTime);
        m->setInspire(20);
        m->setForcesTime(0);
        m->setMaxHp(maxHp);
        m->setHp(hp);
        m->setEffect(1);
        m->setPlayer_hp(3000);
        return m;
    }
    static std::shared_ptr<msg::PlayerBossFightResponse> player(std::int32_t id, const std::string& name) {
        auto p = std::make_shared<msg::PlayerBossFightResponse>();
        p->setUser_id(id);
        p->setSignals(name);
        p->setEffect(2);
        return p;
    }
    static std::shared_ptr<msg::PlayerBossFightHarmResponse> harm(std::int32_t id, std::int32_t value, std::int32_t hp = 3000) {
        auto h = std::make_shared<msg::PlayerBossFightHarmResponse>();
        h->setUser_id(id);
        h->setHarm(value);
        h->setHp(hp);
        return h;
    }

    // The boss screen opened by its menu, as the server opens it.
    BossFightViewScript* openBoss(std::shared_ptr<msg::BossFightMenuResponse> m) {
        push(79, m);
        waitForTheOverlay();
        auto* v = dynamic_cast<BossFightViewScript*>(sm->getSceneViewer(screens::kBossFight));
        EXPECT_NE(v, nullptr);
        return v;
    }

    // Until the loading overlay the screen opened behind has gone.
    void waitForTheOverlay() {
        for (int i = 0; i < 100 && shown("Loading"); ++i) app->advance(0.1);
    }

    // Requests of one id and type since the last drain.
    static std::vector<SentRequest> ofType(const std::vector<SentRequest>& all, int id, int type) {
        std::vector<SentRequest> out;
        for (const auto& r : all)
            if (r.id == id && r.fields.value("type", -1) == type) out.push_back(r);
        return out;
    }

    std::string text(const std::string& path) {
        auto* l = label(path);
        return l ? l->text : "<no label " + path + ">";
    }

    com::varn::io::ResponseParser* parser = nullptr;
};

}  // namespace tk::test
