/*
 * Runs actor tests on an app of their own, with its own clock and scene. A test nests motion() or
 * simple() in roleTemplate(), hands the result to makeRole() and gets back a Role3D pointing into
 * the live scene. makeRole() uses the template twice, for the engine clips and as the role's data,
 * so clip names agree on both sides. Recorder and Bar keep the calls they receive for later
 * comparison. The time scale and the random source outlive a single test, so SetUp puts both in a
 * known state.
 */
#pragma once
// A role built as the loader builds it: the role object with its host and components, the
// model object with the animation, the skin, a figure and the anchors; and helpers that
// write motion templates in a line.

#include <gtest/gtest.h>

#include <any>
#include <memory>
#include <string>
#include <vector>

#include "battle/actors/AIOrder.h"
#include "battle/actors/TavStudioTimeScale.h"
#include "support/TestApp.h"

namespace actors_test {

using namespace com::oru::ai;
using namespace com::oru::message;
using platform::Vec3;

// Field order matters, as the helpers fill this by position: {7, 0.3} is clip 7 lasting 0.3,
// without events, at speed 1.
struct ClipSpec {
    int name = 0;
    double duration = 0.5;
    std::vector<std::shared_ptr<RoleAnimationEvent>> events{};
    double animSpeed = 1.0;
};

inline std::shared_ptr<RoleAnimationEvent> event(double delay) {
    auto e = std::make_shared<RoleAnimationEvent>();
    e->setStartDelay(delay);
    return e;
}

// A motion of animations, each a list of clips.
inline std::shared_ptr<RoleMotion> motion(int id, BehaviorState state, std::vector<std::vector<ClipSpec>> anims) {
    auto m = std::make_shared<RoleMotion>();
    m->setMotionId(id);
    m->setBehaviorState(static_cast<uint8_t>(state));
    auto list = std::make_shared<std::vector<std::shared_ptr<RoleAnimation>>>();
    for (auto& clips : anims) {
        auto a = std::make_shared<RoleAnimation>();
        auto cl = std::make_shared<std::vector<std::shared_ptr<RoleAnimationClip>>>();
        for (auto& c : clips) {
            auto clip = std::make_shared<RoleAnimationClip>();
            clip->setAnimationName(c.name);
            clip->setAnimDuration(c.duration);
            clip->setAnimSpeed(c.animSpeed);
            // A clip without events gets no list at all rather than an empty one. The vector is
            // copied, but the event objects stay shared with the spec, so a test can still change
            // them.
            if (!c.events.empty())
                clip->setEvents(std::make_shared<std::vector<std::shared_ptr<RoleAnimationEvent>>>(c.events));
            cl->push_back(clip);
        }
        a->setClips(cl);
        list->push_back(a);
    }
    m->setAnimtions(list);
    return m;
}

// The single clip takes the motion id as its name: simple(60, BehaviorState::Skill) is motion 60
// playing clip 60 for 0.5.
inline std::shared_ptr<RoleMotion> simple(int id, BehaviorState state, double duration = 0.5) {
    return motion(id, state, {{{id, duration}}});
}

inline std::shared_ptr<Role> roleTemplate(std::vector<std::shared_ptr<RoleMotion>> motions) {
    auto r = std::make_shared<Role>();
    r->setImageId(1001);
    auto attr = std::make_shared<RoleModelAttribute>();
    // The four speeds all differ, so a result shows which one was used.
    attr->setRunSpeed(4);
    attr->setWalkSpeed(1);
    attr->setTurnSpeed(5);
    attr->setJumpSpeed(10);
    r->setModelAttribute(attr);
    r->setMotionList(std::make_shared<std::vector<std::shared_ptr<RoleMotion>>>(std::move(motions)));
    return r;
}

inline std::shared_ptr<RoleBaseAttribute> vitals(int hp, int maxHp, int dander = 0, int maxDander = 100) {
    auto a = std::make_shared<RoleBaseAttribute>();
    a->setHealth(hp);
    a->setMaxHealth(maxHp);
    a->setDander(dander);
    a->setMaxDander(maxDander);
    return a;
}

// Records every callback of a bundle with the frame it came on.
struct Recorder {
    // Entries keep their order of arrival. When several bundles share a recorder, the tag in front
    // tells them apart.
    std::vector<std::string> calls;
    std::vector<Args> stopMotionArgs;
    // The callbacks hold a pointer to this recorder, so it must outlive the bundle and must not be
    // moved after the call.
    AIOrderEventPtr bundle(const std::string& tag = "") {
        auto e = std::make_shared<AIOrderEvent>();
        e->onActive = [this, tag](AIOrder*, const Args&) { calls.push_back(tag + "active"); };
        e->onStopMotion = [this, tag](AIOrder*, const Args& a) {
            calls.push_back(tag + "stopMotion");
            stopMotionArgs.push_back(a);
        };
        e->onStop = [this, tag](AIOrder*, const Args&) { calls.push_back(tag + "stop"); };
        e->onLanuch = [this, tag](AIOrder*, const Args& a) {
            // The type must be exactly int32_t. With tag "a:" a first argument of 3 gives
            // "a:lanuch:3"; an empty list or another type gives "a:lanuch:skill".
            if (!a.empty() && a[0].type() == typeid(int32_t))
                calls.push_back(tag + "lanuch:" + std::to_string(std::any_cast<int32_t>(a[0])));
            else
                calls.push_back(tag + "lanuch:skill");
        };
        return e;
    }
    int count(const std::string& what) const { return static_cast<int>(std::count(calls.begin(), calls.end(), what)); }
};

struct Bar : AIRoleUIListener {
    struct Hp {
        int hp, maxHp, change;
        uint8_t damageType;
        bool slide;
        uint8_t defenseType;
        int defenseValue;
        bool last;
    };
    std::vector<Hp> hp;
    std::vector<std::vector<int>> dander;
    std::vector<int> skillDander;
    std::vector<int> defense;
    void UpdateHp(int h, int m, int c, uint8_t dt, bool s, uint8_t df, int dv, bool l) override {
        hp.push_back({h, m, c, dt, s, df, dv, l});
    }
    // The flag becomes a fourth int, so a whole call compares with one list such as {20, 100, 5,
    // 1}.
    void UpdateDander(int d, int m, int c, bool s) override { dander.push_back({d, m, c, s ? 1 : 0}); }
    void SetDamageType(uint8_t) override {}
    void UpdateSkillDander(int c) override { skillDander.push_back(c); }
    void UpdateDefense(uint8_t t, int, uint8_t) override { defense.push_back(t); }
};

// Plain pointers that own nothing and hold only while the role's nodes live. The order sits on the
// root; anim, body and skin sit on the model.
struct Role3D {
    platform::Node* root = nullptr;
    platform::Node* model = nullptr;
    AIOrder* order = nullptr;
    AIData* data = nullptr;
    platform::world::Animation* anim = nullptr;
    platform::world::SkinnedMeshRenderer* body = nullptr;
    AIModelSkin* skin = nullptr;
};

class ActorTest : public ::testing::Test {
protected:
    tk::test::TestApp t;

    void SetUp() override {
        TavStudioTimeScale::clock.install(&t.clock());
        TavStudioTimeScale::reset();
        AIData::random().seed(7);
    }
    void TearDown() override {
        TavStudioTimeScale::reset();
        // The installed clock belongs to t, so it is taken out before t is destroyed with the
        // fixture.
        TavStudioTimeScale::clock.reset();
    }

    // A role with engine clips named after the clip ids, each `clipLength` long.
    Role3D makeRole(const std::string& name, std::shared_ptr<Role> tpl, uint8_t team = 1, int grid = -1,
                    float clipLength = 1.0f) {
        Role3D r;
        r.root = &t.scene().createRoot(name);
        r.model = &r.root->createChild("Model");
        r.anim = &r.model->addComponent<platform::world::Animation>();
        r.anim->playAutomatically = false;
        // A null template or motion list adds no clips. Past that, each motion needs animations
        // and each animation needs clips, which motion() guarantees.
        if (tpl && tpl->MotionList())
            for (const auto& m : *tpl->MotionList())
                for (const auto& a : *m->Animtions())
                    for (const auto& c : *a->Clips()) {
                        const auto n = std::to_string(c->AnimationName());
                        // A clip used by several motions is added once. Its engine length is
                        // clipLength whatever the template's duration says, so a motion of 0.5 has
                        // a clip of 1.0 by default.
                        if (!r.anim->GetClip(n))
                            r.anim->AddClip(std::make_shared<platform::world::AnimationClip>(n, clipLength));
                    }
        r.body = &r.model->addComponent<platform::world::SkinnedMeshRenderer>();
        r.skin = &r.model->addComponent<AIModelSkin>();
        r.skin->renders.emplace_back(r.body);
        auto& host = r.root->addComponent<AIHost>();
        auto& model = r.root->addComponent<AIModel>();
        model.characterAnimation = r.anim;
        r.data = host._Data();
        r.data->_Data(tpl);
        host._Team()->teamId = team;
        host._Grid()->gridIndex = grid;
        // Added last, so that template, team and grid index are already set when the component
        // joins the root.
        r.order = &r.root->addComponent<AIOrder>();
        return r;
    }
};

}  // namespace actors_test
