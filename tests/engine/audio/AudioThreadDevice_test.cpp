// The audio device on its own thread: commands reach the real device on the worker, in order,
// and what ends there is seen on the main thread; without an output every play ends at once.

#include <gtest/gtest.h>

#include <atomic>
#include <mutex>
#include <thread>
#include <vector>

#include "SoundFiles.h"
#include "engine/audio/AudioThreadDevice.h"

using namespace Engine;
using namespace AudioTests;

namespace {

// A real device's stand-in that records on which thread it was called and holds its voices busy
// until told they ended.
class RecordingDevice final : public IAudioDevice {
public:
    // What the test and the device both use. It belongs to the test, because the device itself is
    // handed over to the AudioThreadDevice. The worker writes calls and threads while the test's
    // thread may look, so both need the mutex; the two flags are atomic and need no lock. It must
    // outlive the device, so the tests declare it first.
    struct Shared {
        std::mutex mutex;
        std::vector<std::string> calls;
        std::vector<std::thread::id> threads;
        // One flag for both voices and the music.
        std::atomic<bool> voiceEnded{false};
        std::atomic<bool> refusePlays{false};
    };
    explicit RecordingDevice(Shared& shared) : _shared(shared) {}

    int VoiceCount() const override { return 2; }
    // Clears voiceEnded, so a play that has run reads as busy until the test sets the flag again.
    // A refused play is recorded too, then answered with false.
    bool PlayVoice(int voice, const std::shared_ptr<const AudioClip>&, float, float, bool) override {
        Record("play " + std::to_string(voice));
        _shared.voiceEnded = false;
        return !_shared.refusePlays;
    }
    void StopVoice(int voice) override { Record("stop " + std::to_string(voice)); }
    void PauseVoice(int) override { Record("pause"); }
    void ResumeVoice(int) override { Record("resume"); }
    void SetVoiceVolume(int, float) override { Record("volume"); }
    // Not recorded: the worker asks this as often as it likes without changing the list of
    // commands.
    bool IsVoiceBusy(int) const override { return !_shared.voiceEnded; }
    bool PlayMusic(const std::shared_ptr<const AudioClip>&, bool, double, float) override {
        Record("music");
        return true;
    }
    void StopMusic(double) override { Record("stop music"); }
    void SetMusicVolume(float) override {}
    void PauseMusic() override {}
    void ResumeMusic() override {}
    bool IsMusicPlaying() const override { return !_shared.voiceEnded; }

private:
    // Adds to both lists under one lock, so calls[i] ran on threads[i].
    void Record(std::string call) {
        std::lock_guard lock(_shared.mutex);
        _shared.calls.push_back(std::move(call));
        _shared.threads.push_back(std::this_thread::get_id());
    }
    Shared& _shared;
};

std::shared_ptr<const AudioClip> Clip() { return AudioClip::FromBytes("Tone", Shared(MakeWav({}))); }

// Posts commands from the test's thread, waits for the worker and then compares what was recorded.
// WaitUntilIdle comes before each look at the worker's results, which would otherwise depend on
// timing.
TEST(AudioThreadDevice, CommandsRunInOrderOnTheWorkerAndEndsAreSeenOnTheMainThread) {
    RecordingDevice::Shared shared;
    AudioThreadDevice device(2, [&shared] { return std::make_unique<RecordingDevice>(shared); });
    auto clip = Clip();
    EXPECT_TRUE(device.PlayVoice(1, clip, 1.0f, 1.0f, false));
    // True whether or not the worker has got to the play yet.
    EXPECT_TRUE(device.IsVoiceBusy(1)) << "busy from the play posted";
    EXPECT_FALSE(device.IsVoiceBusy(0));
    device.PauseVoice(1);
    device.ResumeVoice(1);
    device.WaitUntilIdle();
    EXPECT_TRUE(device.HasOutput());
    EXPECT_TRUE(device.IsVoiceBusy(1));

    // Set after the wait, because the play clears this flag when it runs; set any earlier, it
    // could be lost.
    shared.voiceEnded = true;
    device.SetVoiceVolume(0, 0.5f);  // a batch, after which the worker looks what has ended
    device.WaitUntilIdle();
    EXPECT_FALSE(device.IsVoiceBusy(1));
    {
        std::lock_guard lock(shared.mutex);
        EXPECT_EQ(shared.calls, (std::vector<std::string>{"play 1", "pause", "resume", "volume"}));
        // Each recorded call ran on some thread other than this one.
        for (const std::thread::id thread : shared.threads) EXPECT_NE(thread, std::this_thread::get_id());
    }
}

TEST(AudioThreadDevice, AStopEndsAVoiceAtOnceAndARefusedPlayEndsOnTheWorker) {
    RecordingDevice::Shared shared;
    AudioThreadDevice device(2, [&shared] { return std::make_unique<RecordingDevice>(shared); });
    device.PlayVoice(0, Clip(), 1.0f, 1.0f, true);
    device.StopVoice(0);
    // Asked without waiting for the worker, so the stop has to count on the calling thread at
    // once.
    EXPECT_FALSE(device.IsVoiceBusy(0));
    shared.refusePlays = true;
    device.PlayVoice(1, Clip(), 1.0f, 1.0f, false);
    device.WaitUntilIdle();
    EXPECT_FALSE(device.IsVoiceBusy(1));
}

TEST(AudioThreadDevice, WithoutAnOutputEveryPlayEndsAndNothingFails) {
    // The function that should make the device gives none, as on a machine without sound.
    AudioThreadDevice device(4, [] { return std::unique_ptr<IAudioDevice>(); });
    // A play is accepted before anyone knows whether there is an output. Even looping sounds must
    // end then, or a game waiting for them would wait forever.
    EXPECT_TRUE(device.PlayVoice(3, Clip(), 1.0f, 1.0f, true));
    EXPECT_TRUE(device.PlayMusic(Clip(), true, 0.0, 1.0f));
    device.WaitUntilIdle();
    EXPECT_FALSE(device.HasOutput());
    EXPECT_FALSE(device.IsVoiceBusy(3));
    EXPECT_FALSE(device.IsMusicPlaying());
    // The count given to the constructor, as there is no device to ask.
    EXPECT_EQ(device.VoiceCount(), 4);
}

}  // namespace
