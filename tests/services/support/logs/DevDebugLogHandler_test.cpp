// The development log of debug builds: the current run's file with its header and every line,
// kept as the last run's file at the next start, and the button that shares it (hidden outside
// debug builds, and until there is a last log).

#include "services/support/logs/DevDebugLogHandler.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/SceneObject.h"
#include "engine/io/Files.h"
#include "engine/io/PersistentFolder.h"
#include "engine/ui/Button.h"
#include "services/support/SupportTestSupport.h"
#include "services/support/logs/LastLogShareButton.h"
#include "support/RecordingShareSheet.h"

namespace Tintora::SupportTests {
namespace {

using Support::DevDebugLogHandler;
using Support::LastLogShareButton;

// The log's debug switch on for the test, and back as it was after it.
class DebugBuild final {
public:
    // The member is initialized before the constructor body runs, so _before holds the earlier
    // setting and not the new one.
    explicit DebugBuild(bool on) : _before(Engine::Log::IsDebugBuild()) { Engine::Log::SetDebugBuild(on); }
    // Runs on every way out of the test, including the early return of a failed ASSERT, so the
    // switch does not leak into the next test.
    ~DebugBuild() { Engine::Log::SetDebugBuild(_before); }
    // A copy would put the setting back a second time, at the end of its own life.
    DebugBuild(const DebugBuild&) = delete;
    DebugBuild& operator=(const DebugBuild&) = delete;

private:
    bool _before;
};

class DevLogTest : public SupportTest {
protected:
    // Points the persistent folder at the same directory on every start, so a second run finds the
    // file the first one left. The step after creation lets the handler start before the test logs
    // anything.
    DevDebugLogHandler& StartHandler() {
        Engine::PersistentFolder::Set(temp.Path() / "data");
        auto& handler = CreateService<DevDebugLogHandler>("DebugLogHandler");
        World().Step();
        return handler;
    }
    // The Button is added first, since LastLogShareButton works with the button on its own object
    // and hands it out through GetButton().
    LastLogShareButton& CreateShareButton() {
        Engine::SceneObject& object = CreateObject("ShareLastLogButton");
        object.AddComponent<Engine::UI::Button>();
        return object.AddComponent<LastLogShareButton>();
    }
    static std::string Read(const std::string& path) { return Engine::Files::ReadText(path).value; }
    static std::filesystem::path Data(const char* name) { return Engine::PersistentFolder::Root() / name; }
};

TEST_F(DevLogTest, ASecondStartMakesTheFirstRunsLogTheLastLogAndTheButtonSharesIt) {
    const DebugBuild debug(true);
    DevDebugLogHandler* handler = &StartHandler();
    // On the first start there is no file from an earlier run, so nothing can become the last log.
    EXPECT_FALSE(handler->IsLastLogAvailable());
    Engine::Log::Warning("DevLogTest: from the first run");
    // The handler of the first run ends here, so the pointer must be taken again from the next
    // StartHandler(). That start turns the current file into the last one.
    Restart();
    handler = &StartHandler();
    ASSERT_TRUE(handler->IsLastLogAvailable());
    EXPECT_EQ(handler->LastLogPathCombined(), Data("DevDebugLogLast.txt").string());
    const std::string last = Read(handler->LastLogPathCombined());
    EXPECT_TRUE(last.starts_with("Product Tintora \ndevice : "));
    EXPECT_NE(last.find(" \nudid : "), std::string::npos);
    EXPECT_NE(last.find(" Warning DevLogTest: from the first run\n"), std::string::npos);
    Engine::Log::Warning("DevLogTest: from the second run");
    const std::string current = Read(Data("DevDebugLogCurrent.txt").string());
    EXPECT_NE(current.find(" Warning DevLogTest: from the second run\n"), std::string::npos) << "written as it comes";
    // The current file was begun anew, not continued: the first run's line is found in the last
    // log alone.
    EXPECT_EQ(current.find("from the first run"), std::string::npos);

    TestSupport::RecordingShareSheet sheet;
    // Declared after the sheet and therefore destroyed before it, so the scope never refers to a
    // sheet that is gone.
    const Core::Platform::ScopedShareSheet sheetScope(sheet);
    LastLogShareButton& button = CreateShareButton();
    World().Step(2);
    ASSERT_TRUE(button.GameObject().ActiveSelf());
    button.GetButton()->OnClick().Invoke();
    EXPECT_EQ(sheet.shared, std::vector<std::string>{"DevDebugLogLast.txt "});
}

TEST_F(DevLogTest, TheButtonStaysHiddenWhileThereIsNoLastLog) {
    const DebugBuild debug(true);
    // Debug is on and the handler runs, but this is the first start in an empty folder. The
    // missing last log is thus the reason the button hides.
    StartHandler();
    LastLogShareButton& button = CreateShareButton();
    World().Step(2);
    EXPECT_FALSE(button.GameObject().ActiveSelf());
}

TEST_F(DevLogTest, OutsideDebugBuildsNoFileIsWrittenAndTheButtonHidesItself) {
    const DebugBuild release(false);
    DevDebugLogHandler& handler = StartHandler();
    Engine::Log::Warning("DevLogTest: not written");
    EXPECT_FALSE(handler.IsWriting());
    EXPECT_TRUE(log.Contains("DevDebugLogHandler no init cause not dev build"));
    EXPECT_FALSE(Engine::Files::Exists(Data("DevDebugLogCurrent.txt")));
    // Without a last log this returns the path of the current file, even though that file does not
    // exist here. A path from it is no proof of a file; IsLastLogAvailable() answers that.
    EXPECT_EQ(handler.LastLogPathCombined(), Data("DevDebugLogCurrent.txt").string());
    LastLogShareButton& button = CreateShareButton();
    World().Step();
    EXPECT_FALSE(button.GameObject().ActiveSelf());
}

TEST_F(DevLogTest, APressWithoutAHandlerOnlyLogsTheError) {
    const DebugBuild debug(true);
    TestSupport::RecordingShareSheet sheet;
    const Core::Platform::ScopedShareSheet sheetScope(sheet);
    // No handler is started in this test, so the button finds none. The press is invoked directly
    // on its event and does not depend on the button being visible.
    LastLogShareButton& button = CreateShareButton();
    World().Step();
    button.GetButton()->OnClick().Invoke();
    EXPECT_TRUE(log.Contains("_logHandler is null"));
    // The press ends at the missing handler, before anything reaches the share sheet.
    EXPECT_TRUE(sheet.shared.empty());
}

}  // namespace
}  // namespace Tintora::SupportTests
