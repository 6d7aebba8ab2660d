/*
 * Puts a real audio device behind a worker thread, so that a slow call on it doesn't hold up the
 * caller. Calls become commands in a queue, which the worker runs in order on the device it opened
 * itself. Answers can't wait for the worker, so each sound gets a serial: the caller's side notes
 * what it issued and stopped, and the worker publishes through atomics the serial of the last
 * sound that ended. The busy queries work from these two records and never touch the device.
 */
#include "engine/audio/AudioThreadDevice.h"

#include <algorithm>
#include <chrono>

namespace Engine {
namespace {

// How often the worker looks whether sounds have ended when no command wakes it.
constexpr auto EndedPollInterval = std::chrono::milliseconds(10);

// Stands in for an output that could not be opened: every play is refused, so it ends at once.
class NoOutputDevice final : public IAudioDevice {
public:
    explicit NoOutputDevice(int voices) : _voices(voices) {}
    int VoiceCount() const override { return _voices; }
    bool PlayVoice(int, const std::shared_ptr<const AudioClip>&, float, float, bool) override { return false; }
    void StopVoice(int) override {}
    void PauseVoice(int) override {}
    void ResumeVoice(int) override {}
    void SetVoiceVolume(int, float) override {}
    bool IsVoiceBusy(int) const override { return false; }
    bool PlayMusic(const std::shared_ptr<const AudioClip>&, bool, double, float) override { return false; }
    void StopMusic(double) override {}
    void SetMusicVolume(float) override {}
    void PauseMusic() override {}
    void ResumeMusic() override {}
    bool IsMusicPlaying() const override { return false; }

private:
    int _voices;
};

}  // namespace

// At least one voice is kept, so a count of 0 or less gives 1. The output is opened by the worker
// inside Run, and the constructor doesn't wait for the result.
AudioThreadDevice::AudioThreadDevice(int voiceCount, Opener open, std::function<void()> atExit)
    : _issued(static_cast<size_t>(std::max(voiceCount, 1))),
      _ended(std::make_unique<std::atomic<uint64_t>[]>(_issued.size())),
      _thread([this, open = std::move(open), atExit = std::move(atExit)] { Run(open, atExit); }) {}

// Commands still queued are run before the worker leaves, because Run looks at _stopping only when
// the queue is empty.
AudioThreadDevice::~AudioThreadDevice() {
    {
        std::lock_guard lock(_mutex);
        _stopping = true;
    }
    _wake.notify_all();
    _thread.join();
}

void AudioThreadDevice::WaitUntilIdle() {
    std::unique_lock lock(_mutex);
    // An empty queue is not enough: the worker takes the commands out before it runs them, and
    // _busy covers that time.
    _idle.wait(lock, [this] { return !_busy && _commands.empty(); });
}

void AudioThreadDevice::Post(Command command) {
    {
        std::lock_guard lock(_mutex);
        _commands.push_back(std::move(command));
    }
    _wake.notify_one();
}

void AudioThreadDevice::Run(const Opener& open, const std::function<void()>& atExit) {
    _device = open ? open() : nullptr;
    _hasOutput.store(_device != nullptr);
    if (!_device) _device = std::make_unique<NoOutputDevice>(VoiceCount());
    std::deque<Command> batch;
    std::unique_lock lock(_mutex);
    while (true) {
        if (_commands.empty()) {
            _busy = false;
            _idle.notify_all();
            if (_stopping) break;
            // On a timeout the loop goes on with an empty batch. That is intended: RunBatch still
            // ends in PublishEnded, which is how a sound that runs out with no command around gets
            // noticed.
            _wake.wait_for(lock, EndedPollInterval, [this] { return _stopping || !_commands.empty(); });
        }
        _busy = true;
        // RunBatch left the batch empty, so the swap takes the whole queue in order and the lock
        // is held only for a moment.
        batch.swap(_commands);
        lock.unlock();
        RunBatch(batch);
        lock.lock();
    }
    lock.unlock();
    // The device is destroyed on the thread that opened it, and before atExit, which can therefore
    // undo what the device needed while it lived.
    _device.reset();
    if (atExit) atExit();
}

// Runs outside the lock: the main thread posts on while the real device works.
void AudioThreadDevice::RunBatch(std::deque<Command>& batch) {
    for (Command& command : batch) {
        command(*_device);
    }
    batch.clear();
    PublishEnded();
}

void AudioThreadDevice::PublishEnded() {
    for (size_t voice = 0; voice < _issued.size(); ++voice) {
        const uint64_t playing = _issued[voice].playing;
        // With playing at 7 and ended at 5, a voice the device no longer reports busy moves ended
        // to 7; the next rounds then skip it until a new sound starts. This runs after a whole
        // batch, so a voice restarted within it is judged by its latest sound.
        if (playing > _ended[voice].load() && !_device->IsVoiceBusy(static_cast<int>(voice))) {
            _ended[voice].store(playing);
        }
    }
    if (_music.playing > _musicEnded.load() && !_device->IsMusicPlaying()) _musicEnded.store(_music.playing);
}

// True means the play was queued, not that it sounds. A refusal by the device comes later, as a
// sound that has ended at once. The command holds its own reference to the clip, which keeps it
// alive while it waits.
bool AudioThreadDevice::PlayVoice(int voice, const std::shared_ptr<const AudioClip>& clip, float volume, float pitch,
                                  bool loop) {
    if (!IsVoice(voice) || !clip) return false;
    Track& track = _issued[static_cast<size_t>(voice)];
    const uint64_t serial = _nextSerial++;
    // Noted before the command is posted, so the caller's record already has the new sound while
    // the worker may still be busy with older commands.
    track.issued = serial;
    track.stopped = false;
    Post([this, voice, clip, volume, pitch, loop, serial](IAudioDevice& device) {
        Track& worker = _issued[static_cast<size_t>(voice)];
        worker.playing = serial;
        if (!device.PlayVoice(voice, clip, volume, pitch, loop)) _ended[static_cast<size_t>(voice)].store(serial);
    });
    return true;
}

void AudioThreadDevice::StopVoice(int voice) {
    if (!IsVoice(voice)) return;
    // Noted at once on the caller's side; the device itself stops when the worker gets to the
    // command. The next PlayVoice clears the mark.
    _issued[static_cast<size_t>(voice)].stopped = true;
    Post([voice](IAudioDevice& device) { device.StopVoice(voice); });
}

void AudioThreadDevice::PauseVoice(int voice) {
    if (IsVoice(voice)) Post([voice](IAudioDevice& device) { device.PauseVoice(voice); });
}

void AudioThreadDevice::ResumeVoice(int voice) {
    if (IsVoice(voice)) Post([voice](IAudioDevice& device) { device.ResumeVoice(voice); });
}

void AudioThreadDevice::SetVoiceVolume(int voice, float volume) {
    if (IsVoice(voice)) Post([voice, volume](IAudioDevice& device) { device.SetVoiceVolume(voice, volume); });
}

bool AudioThreadDevice::IsVoiceBusy(int voice) const {
    return IsVoice(voice) && Busy(_issued[static_cast<size_t>(voice)], _ended[static_cast<size_t>(voice)]);
}

bool AudioThreadDevice::PlayMusic(const std::shared_ptr<const AudioClip>& clip, bool loop, double fadeSeconds,
                                  float volume) {
    if (!clip) return false;
    const uint64_t serial = _nextSerial++;
    _music.issued = serial;
    _music.stopped = false;
    Post([this, clip, loop, fadeSeconds, volume, serial](IAudioDevice& device) {
        _music.playing = serial;
        if (!device.PlayMusic(clip, loop, fadeSeconds, volume)) _musicEnded.store(serial);
    });
    return true;
}

void AudioThreadDevice::StopMusic(double fadeSeconds) {
    // Only a stop without a fade counts as stopped right away. With a fade of 2 seconds the mark
    // is left alone, and the end is published once the device says the music is no longer playing.
    if (fadeSeconds <= 0.0) _music.stopped = true;
    Post([fadeSeconds](IAudioDevice& device) { device.StopMusic(fadeSeconds); });
}

void AudioThreadDevice::SetMusicVolume(float volume) {
    Post([volume](IAudioDevice& device) { device.SetMusicVolume(volume); });
}

// No check is needed for music already started: the queue keeps the order of the calls, so a pause
// posted after PlayMusic reaches the device after it.
void AudioThreadDevice::PauseMusic() {
    Post([](IAudioDevice& device) { device.PauseMusic(); });
}

void AudioThreadDevice::ResumeMusic() {
    Post([](IAudioDevice& device) { device.ResumeMusic(); });
}

bool AudioThreadDevice::IsMusicPlaying() const { return Busy(_music, _musicEnded); }

// The bus itself is shared: the real device's mixing reads its gains as they change, with no
// command in between. Only the music volume, which the device sets itself, needs telling.
void AudioThreadDevice::UseMixerBus(std::shared_ptr<const MixerBus> bus) {
    Post([bus = std::move(bus)](IAudioDevice& device) { device.UseMixerBus(bus); });
}

void AudioThreadDevice::SetVoiceGroup(int voice, int group) {
    if (IsVoice(voice)) Post([voice, group](IAudioDevice& device) { device.SetVoiceGroup(voice, group); });
}

void AudioThreadDevice::SetMusicGroup(int group) {
    Post([group](IAudioDevice& device) { device.SetMusicGroup(group); });
}

void AudioThreadDevice::MixerGainsChanged() {
    Post([](IAudioDevice& device) { device.MixerGainsChanged(); });
}

}  // namespace Engine
