/*
 * Gives the sound tests a complete audio path without a device: clip files on disk, a library that
 * finds them, a backend that logs each call, and an audio system in the scene tied to both. Tests
 * act through controller() and clip(), then read the log back through played() and playing(). The
 * controller and the cache hooks are shared by the whole process, so they are reset around each
 * test.
 */
#pragma once
// An app with the null audio backend, a clip folder holding the named clips
// and an in-memory settings store installed where the client finds it.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "data/cache/CacheHooks.h"
#include "framework/sound/AudioController.h"
#include "platform/audio/AudioBackend.h"
#include "platform/audio/AudioSource.h"
#include "platform/store/MemoryKeyValueStore.h"
#include "support/TestApp.h"

namespace tk::test {

class SoundTest : public ::testing::Test {
protected:
    SoundTest() {
        com::varn::manager::AudioController::Reset();
        com::varn::data::cache::CacheHooks::store.install(&store);
        const auto folder = t.dataFolder() / "clips";
        std::filesystem::create_directories(folder / "Audio");
        // These names are all that clip() can find; a test relies on "worldboss" being absent. The
        // files hold the word "clip" and no sound data.
        for (const char* name : {"login", "dungeon", "conquer", "hit", "theme"})
            std::ofstream(folder / "Audio" / (std::string(name) + ".ogg")) << "clip";
        audio.setAcceptAll(true);
        clips = std::make_unique<platform::audio::ClipLibrary>(audio, std::vector<std::string>{folder.string()});
        t.scene().createRoot("Audio").addComponent<platform::audio::AudioSystem>().attach(&audio, clips.get());
    }
    ~SoundTest() override {
        // Runs before the members are destroyed, so the hook lets go of the store while it still
        // exists.
        com::varn::data::cache::CacheHooks::ResetAll();
        com::varn::manager::AudioController::Reset();
    }

    com::varn::manager::AudioController& controller() {
        // Not to be used once a test has destroyed the controller's object: Instance then returns
        // null until the next Reset.
        return *com::varn::manager::AudioController::Instance(t.scene());
    }
    std::shared_ptr<platform::audio::AudioClip> clip(const std::string& name) {
        return clips->get("Audio/" + name);
    }
    // Clips started, by file stem, in order.
    std::vector<std::string> played() const {
        std::vector<std::string> out;
        for (const auto& c : audio.calls())
            if (c.op == "play") out.push_back(std::filesystem::path(c.clip).stem().string());
        return out;
    }
    // The stem of each clip that plays now.
    std::vector<std::string> playing() const {
        // Walks the log and not the voices, so a clip started before the last clearCalls() is not
        // listed even while it plays.
        std::vector<std::string> out;
        for (const auto& c : audio.calls())
            if (c.op == "play" && audio.isPlaying(c.voice))
                out.push_back(std::filesystem::path(c.clip).stem().string());
        return out;
    }

    // The order matters: members are destroyed from the last to the first, so the app and its
    // audio system go before the library, backend and store they point to.
    platform::audio::NullAudio audio;
    std::unique_ptr<platform::audio::ClipLibrary> clips;
    platform::store::MemoryKeyValueStore store;
    TestApp t;
};

}  // namespace tk::test
