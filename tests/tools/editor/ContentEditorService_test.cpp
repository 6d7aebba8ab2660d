/*
 * Drives the content editor service through preparing, packing and uploading, with a scripted
 * packager and a recording FTP service standing in for the collaborators. The fixture lays out
 * content and package folders in a temporary directory and hands the service both paths, the two
 * fakes and a callback that collects scene names. A run is a task that the stepped loop advances
 * until it completes, while its progress, completion and failures land in a RunRecord. The tests
 * compare that record with the order of calls the fakes wrote down. Records and fakes must outlive
 * the runs, because the callbacks and the service point into them.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/Log.h"
#include "engine/tasks/TaskWaits.h"
#include "support/SteppedLoop.h"
#include "support/TestPaths.h"
#include "tools/editor/ContentEditorService.h"
#include "tools/upload/PackageUpload.h"

namespace Tintora::Tools::Editor {
namespace {

// A packager that reports 0, 0.5 and 1 for every address and fails the ones it is told to, in
// the way it is told to; it records each call.
class ScriptedPackager final : public Packager::IContentPackager {
public:
    // Message calls the error callback and returns false, FalseOnly returns false in silence, and
    // Exception throws out of the coroutine. PackWrite lets the preparation succeed, so that the
    // failure comes from the pack step.
    enum class Failure { Message, FalseOnly, Exception, PackWrite };

    void Init() override { calls.push_back("Init"); }
    // The address is taken by value, so it lives in the coroutine frame and stays valid across the
    // waits below.
    Engine::Task<bool> PrepareContent(std::string address, std::shared_ptr<Engine::CancellationTokenSource>,
                                      Packager::ProgressCallback progress, Packager::PrepareErrorCallback error) override {
        calls.push_back("Prepare " + address);
        // Kept for PackPreparedContent, which receives no address and looks its failure up under
        // this one.
        _current = address;
        // The wait after each value spreads the preparation over several frames. A scripted
        // failure takes effect after the loop, so a failing address has already reported 1 by
        // then.
        for (const float value : {0.0f, 0.5f, 1.0f}) {
            if (progress) progress(value);
            co_await Engine::Tasks::NextFrame();
        }
        const auto failure = failures.find(address);
        if (failure == failures.end()) co_return true;
        switch (failure->second) {
            case Failure::Message:
                if (error) error("too many colours", Engine::Color32{255, 0, 0, 255});
                co_return false;
            case Failure::FalseOnly: co_return false;
            case Failure::Exception: throw std::runtime_error("the source image is truncated");
            // Counts as prepared; the entry still standing in failures makes the following pack
            // step return its error.
            case Failure::PackWrite: co_return true;
        }
        co_return true;
    }
    Engine::Task<Engine::OperationResult> PackPreparedContent() override {
        calls.push_back("Pack");
        co_await Engine::Tasks::NextFrame();
        // An entry of whatever kind fails the pack, but the other kinds are expected to end the
        // run before it gets here.
        if (failures.contains(_current)) co_return Engine::OperationResult::Failure("the disk is full");
        co_return Engine::OperationResult{};
    }
    void SetDebugMode(bool debugMode) override { _debug = debugMode; }
    bool GetDebugMode() const override { return _debug; }
    void ClearMemory() override { calls.push_back("Clear"); }

    std::vector<std::string> calls;
    // Keyed by address; an address without an entry succeeds in both preparation and pack.
    std::map<std::string, Failure> failures;

private:
    std::string _current;
    bool _debug = false;
};

// An FTP service that records each operation and fails the stores it is told to.
class RecordingFtp final : public Upload::IFtpLoadService {
public:
    Engine::Task<void> CreateDirectory(std::string name) override {
        calls.push_back("MKD " + name);
        co_await Engine::Tasks::NextFrame();
    }
    Engine::Task<void> DeleteFile(std::string address) override {
        calls.push_back("DELE " + address);
        co_await Engine::Tasks::NextFrame();
    }
    Engine::Task<void> UploadFile(std::string address, std::string) override {
        calls.push_back("STOR " + address);
        co_await Engine::Tasks::NextFrame();
        // The store was recorded before this throw, so a failed address is still the last entry in
        // calls. The exception's text is what the service is expected to pass on after the
        // address.
        if (address == failingStore) throw Upload::FtpUploadError("upload of '" + address + "' failed: 550");
    }
    std::vector<std::string> calls;
    std::string failingStore;
};

// Collects what a run reports. The two failure lists grow together, so one index names the same
// failure in both, and a failure without a colour stores an empty optional.
struct RunRecord {
    std::vector<std::pair<float, std::string>> progress;
    std::vector<std::string> fails;
    std::vector<std::optional<Engine::Color32>> failColors;
    int completes = 0;

    // The lambdas capture this, so the record must not move or end while a run still holds them.
    EditorRunCallbacks Callbacks() {
        return {[this](float value, const std::string& text) { progress.emplace_back(value, text); },
                [this] { ++completes; },
                [this](const std::string& text, std::optional<Engine::Color32> color) {
                    fails.push_back(text);
                    failColors.push_back(color);
                }};
    }
};

class ContentEditorServiceTest : public ::testing::Test {
protected:
    ContentEditorServiceTest() {
        // This body runs after the members are built, so the service is constructed before these
        // folders exist and must read them later, when it is loaded or run.
        for (const char* address : {"pic_1", "pic_2", "pic_3"}) std::filesystem::create_directories(data / "Content" / address);
        std::filesystem::create_directories(data / "Packaged/pic_1");
        // Two files in the one package determine the upload steps: one directory, two deletes and
        // two stores.
        for (const char* file : {"meta", "segments.png"}) std::ofstream(data / "Packaged/pic_1" / file) << file;
    }

    template <class T>
    void RunToEnd(const Engine::Task<T>& task) {
        // A failed ASSERT leaves this helper but not the calling test, which goes on to its own
        // checks. The fault check means that a failing address has to come back through the fail
        // callback, not as a faulted task.
        ASSERT_TRUE(loop.StepUntil([&] { return task.IsCompleted(); }));
        ASSERT_FALSE(task.IsFaulted());
    }

    TestSupport::TempDir data;
    TestSupport::SteppedLoop loop;
    ScriptedPackager packager;
    std::shared_ptr<RecordingFtp> ftp = std::make_shared<RecordingFtp>();
    std::vector<std::string> scenes;
    // Must stay below data, packager, scenes and ftp: members are initialised in the order of
    // declaration, and this one is built from those. The packager goes in as a raw pointer, so the
    // fixture keeps owning it.
    ContentEditorService service{&packager,
                                 {(data / "Content").string(), (data / "Packaged").string()},
                                 [this](const std::string& scene) { scenes.push_back(scene); },
                                 ftp,
                                 "preview.png"};
    RunRecord run;
    Engine::LogCapture log;
};

TEST_F(ContentEditorServiceTest, TheSecondOfThreeFailingStopsTheRunWithItsMessage) {
    packager.failures["pic_2"] = ScriptedPackager::Failure::Message;
    RunToEnd(service.PrepareContentAsync({"pic_1", "pic_2", "pic_3"}, false, run.Callbacks(), nullptr));

    // With false as the second argument the memory is cleared after pic_1 is packed. pic_2 fails
    // while preparing, so neither a pack nor a clear follows it, and pic_3 is not started.
    EXPECT_EQ(packager.calls, (std::vector<std::string>{"Prepare pic_1", "Pack", "Clear", "Prepare pic_2"}));
    EXPECT_EQ(run.fails, std::vector<std::string>{"pic_2:\ntoo many colours"});
    EXPECT_EQ(run.failColors, (std::vector<std::optional<Engine::Color32>>{Engine::Color32{255, 0, 0, 255}}));
    EXPECT_EQ(run.completes, 0);
}

TEST_F(ContentEditorServiceTest, EveryKindOfFailureReachesTheFailCallbackWithAMessage) {
    // Here calls is the complete list the packager must have seen. It is empty for the two
    // malformed addresses, which have to be refused before the packager is asked.
    const struct {
        const char* name;
        std::string address;
        std::optional<ScriptedPackager::Failure> failure;
        std::string message;
        std::vector<std::string> calls;
    } cases[] = {
        {"false without a message", "pic_2", ScriptedPackager::Failure::FalseOnly,
         "pic_2:\nthe preparation failed without a message", {"Prepare pic_2"}},
        {"an exception", "pic_2", ScriptedPackager::Failure::Exception, "pic_2:\nthe source image is truncated",
         {"Prepare pic_2"}},
        {"a package not written", "pic_2", ScriptedPackager::Failure::PackWrite, "pic_2:\nthe disk is full",
         {"Prepare pic_2", "Pack"}},
        {"an address that is no folder name", "../pic", std::nullopt, "../pic:\n", {}},
        {"an address with a line break", "pic\n2", std::nullopt, "pic\n2:\n", {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        packager.calls.clear();
        packager.failures.clear();
        if (c.failure) packager.failures[c.address] = *c.failure;
        // A fresh record for each case keeps the count of one failure from adding up over the
        // loop.
        RunRecord record;
        RunToEnd(service.PrepareContentAsync({c.address, "pic_3"}, true, record.Callbacks(), nullptr));
        ASSERT_EQ(record.fails.size(), 1u);
        EXPECT_TRUE(record.fails[0].starts_with(c.message)) << record.fails[0];
        // The malformed addresses give only the start of the message, so this asks for some text
        // behind it. The 2 stands for the colon and the line break: "../pic" has 6 characters, so
        // its message needs more than 8.
        EXPECT_GT(record.fails[0].size(), c.address.size() + 2);
        EXPECT_EQ(packager.calls, c.calls);
        EXPECT_EQ(record.completes, 0);
    }
}

TEST_F(ContentEditorServiceTest, ProgressRunsThroughEachAddressShareWithItsText) {
    RunToEnd(service.PrepareContentAsync({"pic_1", "pic_2"}, true, run.Callbacks(), nullptr));
    // Each address gets an equal share of the bar: (finished addresses + own progress) / count.
    // Half of pic_2 is (1 + 0.5) / 2 = 0.75. The value 0.5 comes twice, as the end of pic_1 and
    // the start of pic_2. These fractions are exact in binary, so comparing floats for equality
    // holds.
    const std::vector<std::pair<float, std::string>> expected = {
        {0.0f, "1/2: pic_1"}, {0.25f, "1/2: pic_1"}, {0.5f, "1/2: pic_1"},
        {0.5f, "2/2: pic_2"}, {0.75f, "2/2: pic_2"}, {1.0f, "2/2: pic_2"},
    };
    EXPECT_EQ(run.progress, expected);
    EXPECT_EQ(run.completes, 1);
    // Prepare only: the last picture stays in memory for the edit scene.
    EXPECT_EQ(packager.calls, (std::vector<std::string>{"Prepare pic_1", "Pack", "Prepare pic_2", "Pack"}));
}

TEST_F(ContentEditorServiceTest, AnEmptyListCompletesAtOnce) {
    // The loop is not stepped here, so a wait of even one frame inside either call would fail the
    // checks. Both runs write to the same record, hence two completions.
    const auto packing = service.PrepareContentAsync({}, false, run.Callbacks(), nullptr);
    const auto uploading = service.UploadPackagesToFtp({}, run.Callbacks());
    EXPECT_TRUE(packing.IsCompleted());
    EXPECT_TRUE(uploading.IsCompleted());
    EXPECT_EQ(run.completes, 2);
}

TEST_F(ContentEditorServiceTest, LoadListsTheFoldersAndOpensTheCatalogueOnlyWithAPackager) {
    ASSERT_TRUE(service.Load());
    std::vector<std::string> listed = service.ContentList();
    // Sorted first, so the test does not depend on the order in which the folders are listed.
    std::sort(listed.begin(), listed.end());
    EXPECT_EQ(listed, (std::vector<std::string>{"pic_1", "pic_2", "pic_3"}));
    EXPECT_EQ(scenes, std::vector<std::string>{"CatalogMobile"});
    EXPECT_EQ(service.GetPreviewImage("pic_1"), (data / "Content").string() + "/pic_1/preview.png");

    // Shares the scenes list with the first service, so a size still at 1 below shows that the
    // refused load opened no scene.
    ContentEditorService without(nullptr, {(data / "Content").string(), (data / "Packaged").string()},
                                 [this](const std::string& scene) { scenes.push_back(scene); }, nullptr, "preview.png");
    EXPECT_FALSE(without.Load());
    EXPECT_FALSE(without.IsLoaded());
    EXPECT_TRUE(log.Contains("ContentEditorService : Cant find IContentPackager on service ContentEditorService: FAILED loading"));
    EXPECT_EQ(scenes.size(), 1u);
}

TEST_F(ContentEditorServiceTest, AnUploadRunReportsItsStepsAndStopsAtAFailedStore) {
    RunToEnd(service.UploadPackagesToFtp({"pic_1"}, run.Callbacks()));
    EXPECT_EQ(ftp->calls, (std::vector<std::string>{"MKD pic_1", "DELE pic_1/meta", "DELE pic_1/segments.png",
                                                     "STOR pic_1/meta", "STOR pic_1/segments.png"}));
    // One report for each of the five steps, with 0 at the first and 1 at the last.
    ASSERT_EQ(run.progress.size(), 5u);
    EXPECT_EQ(run.progress[0], (std::pair<float, std::string>{0.0f, "1/1: pic_1: Create directory on ftp"}));
    EXPECT_EQ(run.progress[4], (std::pair<float, std::string>{1.0f, "1/1: pic_1: Upload file: segments.png"}));
    EXPECT_EQ(run.completes, 1);

    ftp->calls.clear();
    ftp->failingStore = "pic_1/meta";
    RunRecord failed;
    // The address is given twice so that there is more work after the failure. The last call being
    // the store of meta shows that neither the second file nor the second entry was reached.
    RunToEnd(service.UploadPackagesToFtp({"pic_1", "pic_1"}, failed.Callbacks()));
    EXPECT_EQ(failed.fails, std::vector<std::string>{"pic_1:\nupload of 'pic_1/meta' failed: 550"});
    EXPECT_EQ(failed.completes, 0);
    EXPECT_EQ(ftp->calls.back(), "STOR pic_1/meta");

    RunRecord refused;
    // An address with a slash is not a single folder name; it is refused through the fail
    // callback, and the task itself must not fault.
    RunToEnd(service.UploadPackagesToFtp({"a/b"}, refused.Callbacks()));
    ASSERT_EQ(refused.fails.size(), 1u);
    EXPECT_TRUE(refused.fails[0].starts_with("a/b:\n"));
}

}  // namespace
}  // namespace Tintora::Tools::Editor
