#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "framework/TavRuntimeUtils.h"
#include "platform/audio/AudioBackend.h"
#include "platform/audio/AudioSource.h"
#include "platform/ui/UIRoot.h"
#include "startup/ClientApp.h"
#include "support/TestApp.h"

namespace tk::test {
namespace {

using com::oru::core::TavRuntimeUtils;
using platform::audio::AudioListener;

// The null audio backend with the clips "Audio/101" and "Audio/102", and a UI camera.
class PlaySound : public ::testing::Test {
protected:
    void SetUp() override {
        TavRuntimeUtils::mListener = nullptr;
        TavRuntimeUtils::soundSwitch.install(&soundSwitch);
        com::oru::core::ClientApp::app.install(&t.app());
        const auto folder = t.dataFolder() / "clips";
        std::filesystem::create_directories(folder / "Audio");
        for (const char* name : {"101", "102"}) std::ofstream(folder / "Audio" / (std::string(name) + ".ogg")) << "clip";
        audio.setAcceptAll(true);
        clips = std::make_unique<platform::audio::ClipLibrary>(audio, std::vector<std::string>{folder.string()});
        t.scene().createRoot("Audio").addComponent<platform::audio::AudioSystem>().attach(&audio, clips.get());
        camera = &t.scene().createRoot("Camera");
        camera->addComponent<platform::ui::UICamera>();
    }
    void TearDown() override {
        TavRuntimeUtils::mListener = nullptr;
        TavRuntimeUtils::soundSwitch.reset();
        com::oru::core::ClientApp::app.reset();
    }
    // (clip stem, volume) of each clip started.
    std::vector<std::pair<std::string, float>> played() const {
        std::vector<std::pair<std::string, float>> out;
        for (const auto& c : audio.calls())
            if (c.op == "play") out.emplace_back(std::filesystem::path(c.clip).stem().string(), c.volume);
        return out;
    }
    using Played = std::vector<std::pair<std::string, float>>;

    struct Switch final : com::oru::core::ISoundSwitch {
        bool on = true;
        bool soundOn() override { return on; }
    } soundSwitch;
    platform::audio::NullAudio audio;
    std::unique_ptr<platform::audio::ClipLibrary> clips;
    TestApp t;
    platform::Node* camera = nullptr;
};

TEST_F(PlaySound, WithoutAListenerTheCameraGetsOneAndTheClipPlaysOnce) {
    TavRuntimeUtils::playSound(3, 0.5f, 101);
    EXPECT_EQ(played(), (Played{{"101", 0.5f}}));
    ASSERT_NE(TavRuntimeUtils::mListener.get(), nullptr);
    EXPECT_EQ(&TavRuntimeUtils::mListener->node(), camera);

    TavRuntimeUtils::playSound(0, 1.0f, 102);
    EXPECT_EQ(played(), (Played{{"101", 0.5f}, {"102", 1.0f}})) << "the second does not interrupt the first";
    EXPECT_EQ(camera->getComponents<AudioListener>().size(), 1u) << "the cached listener is reused";
}

TEST_F(PlaySound, AnEnabledListenerInTheSceneIsPreferred) {
    platform::Node& ears = t.scene().createRoot("Ears");
    ears.addComponent<AudioListener>();
    TavRuntimeUtils::playSound(0, 1.0f, 101);
    EXPECT_EQ(TavRuntimeUtils::mListener.get(), ears.getComponent<AudioListener>());
    EXPECT_TRUE(camera->getComponents<AudioListener>().empty());
    EXPECT_EQ(played().size(), 1u);
}

TEST_F(PlaySound, NothingPlays) {
    struct Case {
        const char* what;
        bool soundOn;
        int audioId;
        bool disabledListenerCached;
    };
    const Case cases[] = {
        {"sound switched off", false, 101, false},
        {"the cached listener is disabled and no other exists", true, 101, true},
        {"no such clip", true, 999, false},
    };
    for (const auto& c : cases) {
        audio.clearCalls();
        TavRuntimeUtils::mListener = nullptr;
        if (c.disabledListenerCached) {
            auto& l = t.scene().createRoot(std::string("Off ") + c.what).addComponent<AudioListener>();
            l.setEnabled(false);
            TavRuntimeUtils::mListener = &l;
        }
        soundSwitch.on = c.soundOn;
        TavRuntimeUtils::playSound(0, 1.0f, c.audioId);
        EXPECT_TRUE(played().empty()) << c.what;
        if (c.disabledListenerCached) {
            EXPECT_TRUE(camera->getComponents<AudioListener>().empty()) << "a cached listener that still exists is not replaced";
        }
    }
}

TEST_F(PlaySound, ADestroyedCachedListenerIsReplacedOnTheCamera) {
    platform::Node& ears = t.scene().createRoot("Ears");
    TavRuntimeUtils::mListener = &ears.addComponent<AudioListener>();
    ears.destroyNow();
    TavRuntimeUtils::playSound(0, 1.0f, 101);
    EXPECT_EQ(played().size(), 1u);
    EXPECT_EQ(camera->getComponents<AudioListener>().size(), 1u);
}

}  // namespace
}  // namespace tk::test
