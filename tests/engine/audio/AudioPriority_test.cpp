// Which sound gives up its voice when every voice is busy: a new sound of higher priority takes
// the voice of the lowest-priority one; one of the same priority takes the oldest that does not
// loop; otherwise it is refused.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "SoundFiles.h"
#include "engine/Log.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/NullAudioDevice.h"
#include "support/SteppedLoop.h"

using namespace Engine;
using namespace AudioTests;

namespace {

// Fills every voice of a three-voice null device, plays one more sound and checks which voice it
// takes, or that it is refused with a warning. A smaller number is a higher priority: 0 is the
// highest and 256 the lowest. Each case runs on a new loop and audio system, so no voices carry
// over. No frame is stepped, so a sound can lose its voice to the new one but can't end by itself.
constexpr int Voices = 3;
// The voice number in the handle of a play that was refused. It matches no real voice, so the
// check in the loop below then expects all the old sounds to be busy still.
constexpr int Refused = -1;

struct Playing {
    int priority;
    bool loop;
};

// A case with a warning expects just that one line; without one, the new sound must be playing.
struct PriorityCase {
    const char* name;
    std::vector<Playing> playing;  // started in this order, one per voice
    int newPriority;
    int takenVoice;  // or Refused
    const char* warning = nullptr;
};

TEST(AudioPriority, AtTheVoiceLimitAHigherPriorityTakesTheLowestOneAndAnEqualOrLowerIsRefused) {
    // The lowest priority is looked for first, then sounds that don't loop, then age: with three
    // sounds at 256 of which the second doesn't loop, a new one at 128 takes voice 1 although
    // voice 0 is older. At equal priority a looping sound isn't taken at all. 999 counts as 256,
    // so it equals the others and takes voice 0; as a lower priority it would be refused.
    const PriorityCase cases[] = {
        {"higher takes the lowest, looping or not", {{128, false}, {256, true}, {128, false}}, 0, 1},
        {"among the lowest, the oldest", {{256, true}, {256, true}, {200, false}}, 128, 0},
        {"among the lowest, one that does not loop first", {{256, true}, {256, false}, {256, true}}, 128, 1},
        {"lower is refused", {{128, false}, {128, false}, {128, false}}, 256, Refused,
         "AudioSystem: all 3 voices play sounds of a higher priority than 256; 'New' is not played"},
        {"equal takes the oldest that does not loop", {{256, true}, {256, false}, {256, false}}, 256, 1},
        {"equal is refused by looping sounds", {{256, true}, {256, true}, {256, true}}, 256, Refused,
         "AudioSystem: all 3 voices play looping sounds; 'New' is not played"},
        {"out of range is clamped", {{256, false}, {256, false}, {256, false}}, 999, 0},
    };
    const auto clip = AudioClip::FromBytes("Tone", Shared(MakeWav({})));
    const auto newClip = AudioClip::FromBytes("New", Shared(MakeWav({})));
    for (const PriorityCase& test : cases) {
        SCOPED_TRACE(test.name);
        TestSupport::SteppedLoop frames;
        AudioSystem& audio = frames.loop.Audio();
        audio.UseDevice(std::make_unique<NullAudioDevice>(frames.loop.FrameTime(), Voices));
        std::vector<VoiceHandle> handles;
        for (const Playing& playing : test.playing) {
            // Voices are handed out in order, so handles[i] is the sound on voice i.
            handles.push_back(audio.Play({.clip = clip, .loop = playing.loop, .group = {}, .priority = playing.priority}));
        }
        LogCapture log;
        const VoiceHandle added = audio.Play({.clip = newClip, .group = {}, .priority = test.newPriority});
        EXPECT_EQ(added.voice, test.takenVoice);
        for (int voice = 0; voice < Voices; ++voice) {
            // A handle stands for one sound, not for its voice: the old handle of the taken voice
            // is no longer busy, though the voice now plays the new sound.
            EXPECT_EQ(audio.IsBusy(handles[static_cast<size_t>(voice)]), voice != test.takenVoice) << "voice " << voice;
        }
        if (test.warning) {
            EXPECT_EQ(log.Messages(LogLevel::Warning), std::vector<std::string>{test.warning});
        } else {
            EXPECT_TRUE(audio.IsPlaying(added));
        }
    }
}

}  // namespace
