// The desktop's identity: a stable identifier derived from the machine's id, and an advertising
// id request that answers on a later frame.

#include "platform/DeviceIdentity.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <string>

#include "engine/Log.h"
#include "engine/RunContext.h"
#include "support/SteppedLoop.h"
#include "support/TestPaths.h"

namespace {

using Tintora::Core::Platform::DesktopDeviceIdentity;

// Writes the id with a line end, as a one-line file. The stream is a temporary that closes at the
// end of its statement, so the file is complete when its path is returned.
std::filesystem::path WriteMachineId(const std::filesystem::path& folder, const std::string& name,
                                     const std::string& id) {
    std::filesystem::create_directories(folder);
    const std::filesystem::path file = folder / name;
    std::ofstream(file) << id << "\n";
    return file;
}

TEST(DesktopDeviceIdentity, TheIdentifierIsStablePerMachineAndHidesTheMachineId) {
    Engine::RunContext run;
    const TestSupport::TempDir temp;
    const std::filesystem::path& folder = temp.Path();
    const std::string machineId = "4f1c2a9e0b7d4e33a1c5d6e7f8091a2b";
    const DesktopDeviceIdentity device(WriteMachineId(folder, "machine-id", machineId));
    const std::string id = device.DeviceUniqueIdentifier();
    EXPECT_EQ(id.size(), 64u);
    // The identifier has 64 characters while the machine id has 32, and the raw id must not appear
    // anywhere inside it.
    EXPECT_EQ(id.find(machineId), std::string::npos);
    // The same id in a file of another name gives the same identifier, so the content decides and
    // not the path; the different content "0000" changes it.
    EXPECT_EQ(DesktopDeviceIdentity(WriteMachineId(folder, "same", machineId)).DeviceUniqueIdentifier(), id);
    EXPECT_NE(DesktopDeviceIdentity(WriteMachineId(folder, "other", "0000")).DeviceUniqueIdentifier(), id);
}

TEST(DesktopDeviceIdentity, AMachineWithoutAnIdHasNoIdentifierAndSaysSo) {
    Engine::RunContext run;
    Engine::LogCapture log;
    const TestSupport::TempDir temp;
    // Nothing is written at this path, so the read fails. The caller gets an empty identifier, and
    // the reason is only in the log.
    const DesktopDeviceIdentity device(temp / "missing");
    EXPECT_EQ(device.DeviceUniqueIdentifier(), "");
    EXPECT_TRUE(log.ContainsSubstring("DeviceIdentity: can't read the machine id from"));
}

TEST(DesktopDeviceIdentity, TheAdvertisingIdAnswersEmptyOnALaterFrame) {
    Engine::RunContext run;
    TestSupport::SteppedLoop world;
    DesktopDeviceIdentity device;
    std::optional<std::string> answer;
    // These start as the opposite of what is expected, so an answer that did not pass them on
    // would be noticed. The optional likewise separates no answer yet from an empty one.
    bool tracking = true;
    std::string error = "unset";
    ASSERT_TRUE(device.RequestAdvertisingIdentifierAsync([&](const std::string& id, bool enabled, const std::string& why) {
        answer = id;
        tracking = enabled;
        error = why;
    }));
    EXPECT_FALSE(answer) << "never inside the request";
    world.Step();
    ASSERT_TRUE(answer);
    EXPECT_EQ(*answer, "");
    EXPECT_FALSE(tracking);
    EXPECT_EQ(error, "");
}

TEST(DesktopDeviceIdentity, WithoutARunningLoopTheRequestIsRefused) {
    Engine::RunContext run;
    Engine::LogCapture log;
    DesktopDeviceIdentity device;
    bool called = false;
    // Unlike the test above, no stepped loop exists here, so no later frame could deliver the
    // answer. The request returns false and drops the callback, and a caller must not wait for it.
    EXPECT_FALSE(device.RequestAdvertisingIdentifierAsync([&](const std::string&, bool, const std::string&) { called = true; }));
    EXPECT_FALSE(called);
    EXPECT_TRUE(log.ContainsSubstring("no loop is running"));
}

}  // namespace
