#pragma once
// An audio device that keeps the real one on a worker thread of its own, so that nothing the
// main thread does waits for the audio output: opening the output (which may take a while on a
// sound server), decoding a clip on its first play, and every call into the mixer (which takes
// the lock its mixing callback holds) happen on the worker. The main thread only posts commands
// and reads what the worker last published.
//
// - Commands run on the worker in the order they were posted.
// - A voice or the music counts as busy from the play that the main thread posted until the
//   worker sees it end (it looks after every batch of commands and every few milliseconds), or
//   at once after a stop posted from the main thread (a fading music stop counts until the fade
//   has ended). A play the real device refuses ends at once.
// - When the output can't be opened (the opener answers null), every play ends at once: the game
//   goes on silent.

#include <atomic>
#include <condition_variable>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

#include "engine/audio/AudioDevice.h"

namespace Engine {

class AudioThreadDevice final : public IAudioDevice {
public:
    // Opens the real device on the worker; it may answer null (no output).
    using Opener = std::function<std::unique_ptr<IAudioDevice>()>;

    // atExit runs last on the worker, after the real device closed (a library's per-thread state).
    AudioThreadDevice(int voiceCount, Opener open, std::function<void()> atExit = {});
    // Ends the worker after the commands posted so far; the real device closes on it.
    ~AudioThreadDevice() override;
    AudioThreadDevice(const AudioThreadDevice&) = delete;
    AudioThreadDevice& operator=(const AudioThreadDevice&) = delete;

    // Blocks until every command posted so far has run and its outcome is published. For tests
    // and tools; the game never calls it.
    void WaitUntilIdle();
    // False until the worker has tried to open the output, and when that failed.
    bool HasOutput() const { return _hasOutput.load(); }

    int VoiceCount() const override { return static_cast<int>(_issued.size()); }
    bool PlayVoice(int voice, const std::shared_ptr<const AudioClip>& clip, float volume, float pitch, bool loop) override;
    void StopVoice(int voice) override;
    void PauseVoice(int voice) override;
    void ResumeVoice(int voice) override;
    void SetVoiceVolume(int voice, float volume) override;
    bool IsVoiceBusy(int voice) const override;

    bool PlayMusic(const std::shared_ptr<const AudioClip>& clip, bool loop, double fadeSeconds, float volume) override;
    void StopMusic(double fadeSeconds) override;
    void SetMusicVolume(float volume) override;
    void PauseMusic() override;
    void ResumeMusic() override;
    bool IsMusicPlaying() const override;
    void UseMixerBus(std::shared_ptr<const MixerBus> bus) override;
    void SetVoiceGroup(int voice, int group) override;
    void SetMusicGroup(int group) override;
    void MixerGainsChanged() override;

private:
    using Command = std::function<void(IAudioDevice&)>;
    // What a play posted with a serial has become on the worker.
    struct Track {
        uint64_t issued = 0;   // main thread: the serial of the last play posted
        bool stopped = false;  // main thread: a stop posted since
        uint64_t playing = 0;  // worker: the serial the real device plays
    };

    bool IsVoice(int voice) const { return voice >= 0 && voice < VoiceCount(); }
    void Post(Command command);
    void Run(const Opener& open, const std::function<void()>& atExit);
    void RunBatch(std::deque<Command>& batch);
    void PublishEnded();
    static bool Busy(const Track& track, const std::atomic<uint64_t>& ended) {
        return track.issued != 0 && !track.stopped && ended.load() < track.issued;
    }

    std::vector<Track> _issued;
    std::unique_ptr<std::atomic<uint64_t>[]> _ended;  // worker: the last serial seen to end, per voice
    Track _music;
    std::atomic<uint64_t> _musicEnded{0};
    uint64_t _nextSerial = 1;

    std::unique_ptr<IAudioDevice> _device;  // worker only; never null once the worker runs
    std::atomic<bool> _hasOutput{false};
    std::mutex _mutex;
    std::condition_variable _wake;
    std::condition_variable _idle;
    std::deque<Command> _commands;
    bool _busy = true;  // the worker is opening the output or running a batch
    bool _stopping = false;
    std::thread _thread;
};

}  // namespace Engine
