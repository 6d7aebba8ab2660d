#pragma once
// A run of the sound service on the null audio device (32 voices, sounds last their clip's
// length on the stepped game time) with the save service kept in memory, over an assets folder
// made in the test: WAV clips and the service's configuration.

#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/audio/AudioSystem.h"
#include "engine/audio/NullAudioDevice.h"
#include "engine/audio/SoundFiles.h"
#include "engine/io/Resources.h"
#include "presentation/sound/SoundService.h"
#include "support/FakeSaveService.h"
#include "support/SteppedLoop.h"
#include "support/TestPaths.h"

namespace PresentationTests {

inline constexpr int RealVoices = 32;
// 0.1 s at 8 kHz: five frames of the stepped loop.
inline constexpr int ShortClipFrames = 800;

class SoundWorld : public ::testing::Test {
protected:
    SoundWorld() {
        audio.UseDevice(std::make_unique<Engine::NullAudioDevice>(frames.loop.FrameTime(), RealVoices));
        WriteClip("tap");
        WriteClip("loop");
        WriteConfig({{{"id", "tap"}, {"audioClip", "Sounds/tap"}}, {{"id", "loop"}, {"audioClip", "Sounds/loop"}}});
        Engine::Resources::SetRoot(assets.Path());
    }
    ~SoundWorld() override { Engine::Resources::SetRoot(TINTORA_ASSETS_DIR); }

    void WriteClip(const std::string& name) {
        std::filesystem::create_directories(assets / "Sounds");
        const std::vector<uint8_t> wav = AudioTests::MakeWav({.frames = ShortClipFrames});
        std::ofstream(assets / ("Sounds/" + name + ".wav"), std::ios::binary)
            .write(reinterpret_cast<const char*>(wav.data()), static_cast<std::streamsize>(wav.size()));
    }
    // The effects, and any other fields of the configuration.
    void WriteConfig(const nlohmann::json& soundInfos, nlohmann::json fields = nlohmann::json::object()) {
        std::filesystem::create_directories(assets / "ServiceConfigs");
        fields["soundInfos"] = soundInfos;
        std::ofstream(assets / "ServiceConfigs/SoundService.json") << fields.dump();
    }

    // A launch of the game: a save service on the document and a sound service, loaded.
    Tintora::Presentation::SoundService& Launch() {
        Engine::SceneObject& saveObject = frames.Create("SaveService");
        save = &saveObject.AddComponent<Tintora::CoreTests::FakeSaveService>();
        save->UseDocument(document);
        frames.Step();
        Engine::SceneObject& object = frames.Create("SoundService");
        auto& service = object.AddComponent<Tintora::Presentation::SoundService>();
        frames.Step();
        EXPECT_TRUE(service.IsLoaded());
        return service;
    }

    // The end of that launch: its services are gone, the document stays.
    void Quit(Tintora::Presentation::SoundService& service) {
        Engine::DestroyImmediate(service.GameObject());
        Engine::DestroyImmediate(save->GameObject());
        frames.Step();
    }

    TestSupport::TempDir assets;
    TestSupport::SteppedLoop frames;
    Engine::AudioSystem& audio = frames.loop.Audio();
    Tintora::CoreTests::FakeSaveDocument document;
    Tintora::CoreTests::FakeSaveService* save = nullptr;
};

}  // namespace PresentationTests
