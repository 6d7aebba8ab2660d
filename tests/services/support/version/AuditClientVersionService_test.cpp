// The version audit at start-up with the real popups: an app below the minimum gets the update
// popup without a close button and the audit never ends; one below the released version gets
// both buttons and either ends it (the update button opens the store page too); an up-to-date
// app, a text that is no version, or a popup that can't be made end it at once.

#include "services/support/version/AuditClientVersionService.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/AppVersion.h"
#include "services/support/SupportTestSupport.h"
#include "services/support/version/UpdateClientVersionPopup.h"

namespace Tintora::SupportTests {
namespace {

using Support::AuditClientVersionService;
using Support::UpdateClientVersionPopup;

// Enough for a popup to animate in or out.
constexpr int PopupFrames = 60;
constexpr const char* StorePage = "https://play.google.com/store/apps/details?id=com.tintora.colorbynumber";

class AuditTest : public SupportTest {
protected:
    // Runs one whole audit: the app's version and the project settings are in place before Load,
    // which judges them, and the frames after it let a popup animate in. A test that expects a
    // popup has to call StartPopups first. The audit returned may still be waiting for the player.
    AuditClientVersionService& RunAudit(const std::string& appVersion, const std::string& minimum,
                                        const std::string& released) {
        version.Set(appVersion);
        LoadProjectConfig(ProjectConfigJson("TNTR", minimum, released));
        auto& audit = CreateService<AuditClientVersionService>("AuditClientVersionService");
        audit.Load();
        World().Step(PopupFrames);
        return audit;
    }
    // Null when no popups layer was made, and also once the update popup has closed, so tests can
    // use it for both "shown" and "gone".
    UpdateClientVersionPopup* Shown() const { return popups ? popups->GetCurrentPopup<UpdateClientVersionPopup>() : nullptr; }

    // Declared before the scope that refers to it: members are destroyed in reverse order, so the
    // scope ends while this version still exists.
    Core::Platform::FixedAppVersion version{"1.0.0"};
    Core::Platform::ScopedAppVersion versionScope{version};
};

TEST_F(AuditTest, BelowTheMinimumTheUpdatePopupHasNoWayOutButTheStoreAndStartUpWaits) {
    StartPopups();
    // 1.4.0 is below the minimum 1.5.0, which outranks being below the released version as well:
    // the verdict is the hard one.
    AuditClientVersionService& audit = RunAudit("1.4.0", "1.5.0", "1.5.0");
    UpdateClientVersionPopup* popup = Shown();
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->GetPopupUniqueID(), POPUP::Update);
    EXPECT_TRUE(popup->IsHardUpdate());
    EXPECT_FALSE(popup->_closeButton->GameObject().ActiveInHierarchy());
    // Hiding the close button isn't enough; the back key and a click on the background would be
    // ways out too.
    EXPECT_FALSE(popup->CloseByBackButton);
    EXPECT_FALSE(popup->CloseByBackgroundClick);
    Click(popup->_updateButton.Get());
    // Long enough for a closing animation, so a popup that had wrongly begun to close would be
    // gone by the checks below.
    World().Step(PopupFrames);
    EXPECT_EQ(launcher.Links(), std::vector<std::string>{StorePage});
    EXPECT_EQ(Shown(), popup) << "the hard popup stays";
    EXPECT_FALSE(audit.IsLoaded());
    EXPECT_TRUE(log.Contains("AuditClientVersionService Load"));
}

TEST_F(AuditTest, BelowTheReleasedVersionEitherButtonOfTheSoftPopupLetsStartUpGoOn) {
    struct Case {
        bool update;
        std::vector<std::string> opened;
    };
    for (const Case& c : {Case{false, {}}, Case{true, {StorePage}}}) {
        SCOPED_TRACE(c.update ? "update" : "close");
        Restart();
        // Emptied for each case, so that the links compared at the end are only those this case
        // opened.
        launcher.launches.clear();
        StartPopups();
        // 1.5.0 equals the minimum, so the update isn't forced, but it is below 1.6 because 5 is
        // less than 6 in the second part.
        AuditClientVersionService& audit = RunAudit("1.5.0", "1.5.0", "1.6");
        UpdateClientVersionPopup* popup = Shown();
        ASSERT_NE(popup, nullptr);
        EXPECT_FALSE(popup->IsHardUpdate());
        // The soft popup holds up start-up as well; the audit ends only once the popup is closed.
        EXPECT_FALSE(audit.IsLoaded());
        Click((c.update ? popup->_updateButton : popup->_closeButton).Get());
        World().Step(PopupFrames);
        EXPECT_TRUE(audit.IsLoaded());
        EXPECT_EQ(Shown(), nullptr);
        EXPECT_EQ(launcher.Links(), c.opened);
    }
}

TEST_F(AuditTest, TheBackKeyOnTheSoftPopupLetsStartUpGoOnToo) {
    StartPopups();
    AuditClientVersionService& audit = RunAudit("1.5.0", "1.5.0", "1.6");
    ASSERT_NE(Shown(), nullptr);
    // Closes the popup without either button. The audit's end must therefore follow from the
    // closing itself and not from the button handlers, or start-up would hang here.
    Shown()->Close();
    World().Step(PopupFrames);
    EXPECT_TRUE(audit.IsLoaded());
}

TEST_F(AuditTest, AnUpToDateAppOrAVersionTextThatIsNoVersionEndsTheAuditAtOnce) {
    struct Case {
        const char* app;
        const char* minimum;
        const char* released;
        size_t errors;
    };
    // 1.6.0 equals the released version and passes silently. In each of the other two rows one
    // text can't be parsed, "1.0-beta" or "newest", which gives one error and still ends the
    // audit, so a bad setting never blocks start-up.
    const Case cases[] = {
        {"1.6.0", "1.5.0", "1.6.0", 0},
        {"1.0-beta", "1.5.0", "1.6.0", 1},
        {"1.0.0", "1.5.0", "newest", 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.app);
        Restart();
        StartPopups();
        // Cleared after the popups are up, so the error count covers the audit alone.
        log.Clear();
        AuditClientVersionService& audit = RunAudit(c.app, c.minimum, c.released);
        EXPECT_TRUE(audit.IsLoaded());
        EXPECT_EQ(Shown(), nullptr);
        EXPECT_EQ(log.Count(Engine::LogLevel::Error), c.errors);
    }
}

TEST_F(AuditTest, AnUpdatePopupThatCantBeShownOrNoProjectSettingsEndTheAuditWithAnError) {
    // Popups without the update popup's template.
    World().loop.Ui().SetScreen({{1080.0f, 1920.0f}});
    // The layer is built and works, but it has no update popup to make, so the hard verdict can't
    // be shown. Waiting would leave the player stuck with nothing to press, so the audit ends
    // instead.
    popups = &UI::BuildPopupsLayer(CreateObject("PopupsLayer"));
    World().Step();
    AuditClientVersionService& audit = RunAudit("1.4.0", "1.5.0", "1.5.0");
    World().Step(PopupFrames);
    EXPECT_TRUE(audit.IsLoaded());
    EXPECT_TRUE(log.Contains("AuditClientVersionService: the update popup could not be shown"));

    // After the restart no project settings are loaded, so the audit has nothing to compare with.
    // It ends inside Load itself, with no frame stepped.
    Restart();
    auto& alone = CreateService<AuditClientVersionService>("AuditClientVersionService");
    alone.Load();
    EXPECT_TRUE(alone.IsLoaded());
    EXPECT_TRUE(log.Contains("AuditClientVersionService: no project settings; the audit is skipped"));
}

}  // namespace
}  // namespace Tintora::SupportTests
