/*
 * Puts the outcome and the moment of each remote answer into the hands of the test.
 * ScriptedBackend moves values in two steps: a fetch copies them from the scripted set, and an
 * activation makes the fetched ones readable. Failures are counted down before an attempt
 * succeeds, and they travel as exceptions inside the returned task. Held answers, from the backend
 * as well as from FakeFilesLoader, poll a shared flag, so the engine loop must step after the flag
 * is set before a waiting caller goes on.
 */
#pragma once
// Stand-ins for the remote configuration tests: a remote-variable source whose readiness and
// per-attempt outcomes the test scripts, and a files loader that answers URL fetches from a
// table (and can hold an answer back until the test releases it).

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/files/IFilesLoader.h"
#include "core/remote/IRemoteConfigBackend.h"
#include "core/services/Service.h"
#include "engine/Loop.h"
#include "engine/tasks/Task.h"
#include "engine/tasks/TaskWaits.h"

namespace RemoteConfigTests {

using Values = std::map<std::string, std::string, std::less<>>;

// Completes once *released is true (at once when it already is).
inline Engine::Task<void> WaitForRelease(std::shared_ptr<bool> released) {
    // The predicate has its own share of the flag, so the flag lives as long as the wait, even
    // after the test or the backend has let go of it.
    std::function<bool()> isReleased = [released] { return *released; };
    co_await Engine::Tasks::WaitUntil(isReleased);
}

// The co_return is never reached, but it makes this a coroutine. Without it the exception would be
// thrown straight out of FetchAsync instead of being met where the task is awaited.
inline Engine::Task<void> FailWith(std::string message) {
    throw std::runtime_error(message);
    co_return;
}

class ScriptedBackend final : public Tintora::Core::IRemoteConfigBackend {
public:
    // Read anew at each call, so a test can change it while a cycle is waiting.
    Tintora::Core::RemoteConfigDependencyStatus status = Tintora::Core::RemoteConfigDependencyStatus::Available;
    // What a successful fetch brings.
    Values remote;
    // The next attempts that fail.
    int fetchFailures = 0;
    // Counted apart from the fetch failures, so one cycle can fail in both stages: one of each
    // gives two fetches and two activations.
    int activationFailures = 0;
    // While set, a fetch waits until it is released.
    std::shared_ptr<bool> fetchReleased;
    // Game time of each fetch attempt.
    std::vector<double> fetchTimes;
    // Includes the failed attempts: two failures and the success after them make 3.
    int activationCalls = 0;

    Tintora::Core::RemoteConfigDependencyStatus DependencyStatus() const override { return status; }

    Engine::Task<void> FetchAsync() override {
        // Noted before the outcome is decided, so failed attempts appear too. A current loop must
        // exist, because its pointer is used unchecked.
        fetchTimes.push_back(Engine::Loop::Current()->FrameTime().GameTime());
        if (fetchFailures > 0) {
            // A failure comes before the hold: with both set, the attempt fails at once and does
            // not wait. The values fetched earlier stay as they were.
            --fetchFailures;
            return FailWith("the server is not reachable");
        }
        // Copied when the fetch is asked for, not when it is released. A change to the scripted
        // values during a held fetch arrives with the next one.
        _fetched = remote;
        // A null flag means no hold, and the fetch is complete on return.
        return fetchReleased ? WaitForRelease(fetchReleased) : Engine::Tasks::CompletedTask();
    }
    Engine::Task<bool> ActivateAsync() override {
        ++activationCalls;
        if (activationFailures > 0) {
            --activationFailures;
            return ActivationFailure();
        }
        // A copy, so activating again without a new fetch gives the same values. The whole map is
        // replaced: a key missing from the fetched set is gone afterwards.
        _active = _fetched;
        return Engine::Tasks::FromResult(true);
    }
    std::string GetValue(std::string_view key) const override {
        // The transparent comparison of the map lets the view be looked up without building a
        // string. A missing key and a key with an empty value give the same answer.
        const auto found = _active.find(key);
        return found == _active.end() ? std::string() : found->second;
    }
    Engine::Task<std::string> GetInstallationTokenAsync() override { return Engine::Tasks::FromResult(std::string("token")); }

    // Makes values readable without a fetch or an activation, like those kept from an earlier
    // session. They last until the next successful activation.
    void SetActive(Values values) { _active = std::move(values); }

private:
    // A coroutine for the same reason as FailWith: the awaiting code meets the exception, not the
    // plain call.
    static Engine::Task<bool> ActivationFailure() {
        throw std::runtime_error("activation refused");
        co_return false;
    }

    // Waits here for an activation; GetValue does not look at it.
    Values _fetched;
    Values _active;
};

class FakeFilesLoader final : public Tintora::Core::Service, public Tintora::Core::Files::IFilesLoader {
public:
    using FileBytes = Tintora::Core::Files::FileBytes;
    // Despite its name this is a task that yields an optional, so the result has to be awaited
    // before it can be tested for a value.
    template <class T>
    using Optional = Engine::Task<std::optional<T>>;

    // Answers by URL; a URL without an entry has no result.
    std::map<std::string, std::string> files;
    // URLs whose answer waits until the flag is set.
    std::map<std::string, std::shared_ptr<bool>> held;
    // In the order of the calls, including addresses that are held or have no answer.
    std::vector<std::string> requested;

    // The answer is settled at the call and only its delivery can be delayed, so later changes to
    // the table do not reach a held request. The callbacks are not called; the result comes
    // through the task alone.
    Optional<FileBytes> GetFileFromUrl(std::string address, std::string, Tintora::Core::Files::CancellationSourcePtr,
                                       Tintora::Core::Files::SuccessCallback<FileBytes>,
                                       Tintora::Core::Files::FailedCallback) override {
        requested.push_back(address);
        const auto found = files.find(address);
        std::optional<FileBytes> result;
        // An entry with empty text gives a present result of zero bytes, which differs from the
        // absent result for an unknown address.
        if (found != files.end()) result = FileBytes(found->second.begin(), found->second.end());
        const auto hold = held.find(address);
        // An address that is not held gets a flag that is already true, so both kinds take the
        // same path. The hold must be entered before the request, as it is looked up here.
        return Answer(hold == held.end() ? std::make_shared<bool>(true) : hold->second, std::move(result));
    }

    // Not used by these tests.
    Optional<FileBytes> GetFileFromLocal(std::string, std::string, Tintora::Core::Files::CancellationSourcePtr,
                                         Tintora::Core::Files::SuccessCallback<FileBytes>,
                                         Tintora::Core::Files::FailedCallback) override {
        return Engine::Tasks::FromResult(std::optional<FileBytes>());
    }
    Optional<FileBytes> GetFileFromCdn(std::string, std::string, Tintora::Core::Files::CancellationSourcePtr,
                                       Tintora::Core::Files::SuccessCallback<FileBytes>,
                                       Tintora::Core::Files::FailedCallback) override {
        return Engine::Tasks::FromResult(std::optional<FileBytes>());
    }
    Engine::Task<Tintora::Core::Files::AudioClipPtr> GetAudioClipFromLocal(
        std::string, std::string, Engine::AudioEncoding, Tintora::Core::Files::CancellationSourcePtr,
        Tintora::Core::Files::SuccessCallback<Tintora::Core::Files::AudioClipPtr>,
        Tintora::Core::Files::FailedCallback) override {
        return Engine::Tasks::FromResult(Tintora::Core::Files::AudioClipPtr());
    }
    Engine::Task<Tintora::Core::Files::AudioClipPtr> GetAudioClipFromUrl(
        std::string, std::string, Engine::AudioEncoding, Tintora::Core::Files::CancellationSourcePtr,
        Tintora::Core::Files::SuccessCallback<Tintora::Core::Files::AudioClipPtr>,
        Tintora::Core::Files::FailedCallback) override {
        return Engine::Tasks::FromResult(Tintora::Core::Files::AudioClipPtr());
    }
    Engine::Task<Tintora::Core::Files::AudioClipPtr> GetAudioClipFromCdn(
        std::string, std::string, Engine::AudioEncoding, Tintora::Core::Files::CancellationSourcePtr,
        Tintora::Core::Files::SuccessCallback<Tintora::Core::Files::AudioClipPtr>,
        Tintora::Core::Files::FailedCallback) override {
        return Engine::Tasks::FromResult(Tintora::Core::Files::AudioClipPtr());
    }
    Engine::Task<Tintora::Core::Files::TexturePtr> GetTextureFromLocal(
        std::string, std::string, Tintora::Core::Files::CancellationSourcePtr,
        Tintora::Core::Files::SuccessCallback<Tintora::Core::Files::TexturePtr>, Tintora::Core::Files::FailedCallback,
        bool, Engine::PixelSize,
        Engine::TextureSource) override {
        return Engine::Tasks::FromResult(Tintora::Core::Files::TexturePtr());
    }
    Engine::Task<Tintora::Core::Files::TexturePtr> GetTextureFromUrl(
        std::string, std::string, Tintora::Core::Files::CancellationSourcePtr,
        Tintora::Core::Files::SuccessCallback<Tintora::Core::Files::TexturePtr>, Tintora::Core::Files::FailedCallback,
        bool, Engine::PixelSize,
        Engine::TextureSource) override {
        return Engine::Tasks::FromResult(Tintora::Core::Files::TexturePtr());
    }
    Engine::Task<Tintora::Core::Files::TexturePtr> GetTextureFromCdn(
        std::string, std::string, Tintora::Core::Files::CancellationSourcePtr,
        Tintora::Core::Files::SuccessCallback<Tintora::Core::Files::TexturePtr>, Tintora::Core::Files::FailedCallback,
        bool, Engine::PixelSize,
        Engine::TextureSource) override {
        return Engine::Tasks::FromResult(Tintora::Core::Files::TexturePtr());
    }
    void WriteToCache(const std::string&, const std::string&, FileBytes) override {}
    std::string CachedAssetPath(const std::string&) const override { return {}; }
    void ClearCache() override {}

private:
    // Static, with parameters taken by value: they live in the coroutine itself, so a waiting
    // answer uses nothing of the loader and can outlast it.
    static Optional<FileBytes> Answer(std::shared_ptr<bool> released, std::optional<FileBytes> result) {
        std::function<bool()> isReleased = [released] { return *released; };
        co_await Engine::Tasks::WaitUntil(isReleased);
        co_return result;
    }
};

}  // namespace RemoteConfigTests
