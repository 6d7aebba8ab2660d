// The support mail: the "mailto:" link with its parts escaped (a space as "%20", never "+"),
// what the support button puts in it (the device block, then exactly the last 16000 characters
// of the rendered log), its subject from the project settings, the web form of the desktop
// stores, and the press before the settings are there.

#include "services/support/mail/SupportEmailButton.h"

#include <gtest/gtest.h>

#include <string>

#include "core/links/UrlUtils.h"
#include "engine/SceneObject.h"
#include "engine/ui/Button.h"
#include "platform/DeviceIdentity.h"
#include "services/support/SupportTestSupport.h"
#include "services/support/logs/DebugLogHandler.h"
#include "services/support/mail/EmailUtil.h"

namespace Tintora::SupportTests {
namespace {

using Support::EmailUtil;
using Support::SupportEmailButton;

// Each row goes through MailtoLink and is compared as a whole link, so the order of the parts, the
// "&body=" between them and the escaping are all pinned at once.
TEST(EmailUtil, SubjectAndBodyArePercentEncodedWithSpacesAsPercentTwenty) {
    struct Case {
        const char* subject;
        const char* body;
        const char* link;
    };
    // Escaping works on UTF-8 bytes: "ü" is the two bytes C3 BC and becomes "%C3%BC". The "&",
    // "=", "?" and "#" inside a part have to be escaped, or a mail app would end the part there.
    // Empty parts still keep their "subject=" and "body=" keys.
    const Case cases[] = {
        {"Support TNTR", "a b", "mailto:s@t.invalid?subject=Support%20TNTR&body=a%20b"},
        {"1+1 = 2", "x&y=z?#", "mailto:s@t.invalid?subject=1%2B1%20%3D%202&body=x%26y%3Dz%3F%23"},
        {"Grüße", "line\none", "mailto:s@t.invalid?subject=Gr%C3%BC%C3%9Fe&body=line%0Aone"},
        {"", "", "mailto:s@t.invalid?subject=&body="},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.link);
        const std::string link = EmailUtil::MailtoLink("s@t.invalid", c.subject, c.body);
        EXPECT_EQ(link, c.link);
        // Form encoding writes a space as "+", which a mail app shows as a real plus sign. A
        // literal plus has to arrive as "%2B", so no "+" may be left anywhere in the link.
        EXPECT_EQ(link.find('+'), std::string::npos);
    }
}

class SupportButtonTest : public SupportTest {
protected:
    // The button comes back before any frame has run, so it isn't inited yet. Tests can still
    // preset its fields here, and the next World().Step() runs its first search for the settings.
    SupportEmailButton& CreateButton() {
        Engine::SceneObject& object = CreateObject("SupportButton");
        object.AddComponent<Engine::UI::Button>();
        return object.AddComponent<SupportEmailButton>();
    }
    // The button once its settings search has run, the project settings loaded before it.
    SupportEmailButton& ReadyButton(const std::string& code = "TNTR") {
        // The settings come before the button so that its first search finds them and one step is
        // enough; the other way round the button has to wait for its next search.
        LoadProjectConfig(ProjectConfigJson(code, "0.0.0", "0.0.0"));
        SupportEmailButton& button = CreateButton();
        World().Step();
        // EXPECT and not ASSERT, because a gtest ASSERT can't be used in a function that returns a
        // value.
        EXPECT_TRUE(button.Inited);
        return button;
    }
    // Raises the click event directly, so neither layout nor pointer input plays a part.
    static void Press(SupportEmailButton& button) { button.GetButton()->OnClick().Invoke(); }
    // Needs at least one opened link, since it reads the last. The first "&body=" is the
    // separator, because an "&" in the subject would be escaped, and 6 is that separator's length.
    // The result is still escaped and must be compared with escaped text.
    std::string OpenedBody() const {
        const std::string link = launcher.Links().back();
        return link.substr(link.find("&body=") + 6);
    }
};

TEST_F(SupportButtonTest, APressBeforeTheSettingsAreLoadedOnlyWarnsAndTheyAreLookedForEverySecond) {
    SupportEmailButton& button = CreateButton();
    World().Step();
    Press(button);
    EXPECT_TRUE(log.Contains("SupportEmailButton not inited yet"));
    EXPECT_TRUE(launcher.launches.empty());
    EXPECT_TRUE(journal.empty());
    LoadProjectConfig(ProjectConfigJson("TNTR", "0.0.0", "0.0.0"));
    // The arrival of the settings alone doesn't make the button ready: a second has to pass for
    // the next search before Inited can be expected.
    PassSeconds(1);
    World().Step();
    ASSERT_TRUE(button.Inited);
    EXPECT_EQ(button.SupportEmail, "support@tintora.invalid");
    EXPECT_EQ(button.MailTheme, "Support TNTR");
}

TEST_F(SupportButtonTest, TheMailCarriesTheDeviceBlockAndTheLogsLastCharactersAndIsReported) {
    // The handler is made and stepped first, so that the warnings below land in its log.
    auto& handler = CreateService<Support::DebugLogHandler>("DebugLogHandler");
    World().Step();
    // The texts alone come to 18,690 characters (10 of 45, 90 of 46 and 300 of 47), more than the
    // 16000 the mail may carry, so the log has to be cut.
    for (int i = 0; i < 400; ++i) Engine::Log::Warning("SupportTest: warning line number " + std::to_string(i) + " of the run");
    SupportEmailButton& button = ReadyButton();
    Press(button);
    ASSERT_EQ(launcher.Links().size(), 1u);
    // Rendered after the press, so the comparison holds only while the line that the press itself
    // logs doesn't show in this rendering.
    const std::string rendered = handler.GetLogAsString(false, true, true, true);
    // Stops the test if the log is too short: the unsigned subtraction below would wrap round and
    // substr would throw.
    ASSERT_GT(rendered.size(), static_cast<size_t>(SupportEmailButton::DefaultMaxCharsInLog));
    // This cut counts bytes while the button counts characters; the two agree only as long as the
    // log's tail is plain ASCII.
    const std::string expectedBody =
        button.GetDefaultDeviceInfo() + rendered.substr(rendered.size() - SupportEmailButton::DefaultMaxCharsInLog);
    EXPECT_EQ(launcher.Links().front(),
              "mailto:support@tintora.invalid?subject=Support%20TNTR&body=" + Core::UrlUtils::EscapeDataString(expectedBody));
    EXPECT_EQ(journal, std::vector<std::string>{"tn_support_send 0"});
    EXPECT_TRUE(log.ContainsSubstring("EmailUtil:SendEmail email:support@tintora.invalid subject:Support TNTR body lenght:"));
}

TEST_F(SupportButtonTest, TheDeviceBlockNamesProductDeviceSystemVersionAndIdentifier) {
    SupportEmailButton& button = ReadyButton();
    const std::string block = button.GetDefaultDeviceInfo();
    const auto& device = Core::Platform::CurrentDeviceIdentity();
    EXPECT_TRUE(block.starts_with("\n Describe your problem please: \n \n" + device.ProductName() + " \n device:"));
    // The block is checked in two pieces, its start and its end, so the device and system texts
    // between them may differ from machine to machine.
    EXPECT_NE(block.find(" version:\n1.0.0 \n udid:" + device.DeviceUniqueIdentifier() + " \n \n "), std::string::npos);
    // Without a log handler the mail is the device block alone.
    Press(button);
    EXPECT_EQ(OpenedBody(), Core::UrlUtils::EscapeDataString(block));
}

TEST_F(SupportButtonTest, WithoutAProjectCodeTheSubjectIsThePresetOneOrElseTheProductName) {
    struct Case {
        std::string preset;
        std::string subject;
    };
    for (const Case& c : {Case{"", Core::Platform::CurrentDeviceIdentity().ProductName()}, Case{"Help me", "Help me"}}) {
        SCOPED_TRACE(c.subject);
        Restart();
        LoadProjectConfig(ProjectConfigJson("", "0.0.0", "0.0.0"));
        SupportEmailButton& button = CreateButton();
        // The preset must be set before the step, because the search in that step settles the
        // subject: an empty preset is replaced by the product name, "Help me" stays.
        button.MailTheme = c.preset;
        World().Step();
        EXPECT_EQ(button.MailTheme, c.subject);
    }
}

// The limit counts characters, not bytes. "xäöü" has 7 bytes, and its last 2 bytes would be "ü"
// alone, but 2 characters are "öü". A cut by bytes could also split a character and leave broken
// UTF-8 in the mail.
TEST(SupportEmailButtonRules, TheLastCharactersOfTheLogAreTakenWholeCharacters) {
    struct Case {
        std::string text;
        int maxChars;
        std::string tail;
    };
    // 21000 characters whose last 16000 are all "b": a cut one too early would bring in an "a",
    // one too late would lose a "b".
    const std::string longLog = std::string(5000, 'a') + std::string(16000, 'b');
    const Case cases[] = {
        {longLog, 16000, std::string(16000, 'b')},
        {"short log", 16000, "short log"},
        {"", 16000, ""},
        {"abc", 0, ""},
        {"xäöü", 2, "öü"},
        {"日本語のログ", 3, "のログ"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.maxChars);
        EXPECT_EQ(SupportEmailButton::LastCharacters(c.text, c.maxChars), c.tail);
    }
}

// Both conditions are needed: a desktop store without a form address falls back to the mail, and a
// form address doesn't move a phone store away from it.
TEST(SupportEmailButtonRules, OnlyTheDesktopStoresWithAFormUseTheForm) {
    EXPECT_TRUE(SupportEmailButton::UsesSupportForm(STORE::WindowsStore, "https://tintora.invalid/support"));
    EXPECT_TRUE(SupportEmailButton::UsesSupportForm(STORE::MacStore, "https://tintora.invalid/support"));
    EXPECT_FALSE(SupportEmailButton::UsesSupportForm(STORE::MacStore, ""));
    EXPECT_FALSE(SupportEmailButton::UsesSupportForm(STORE::WindowsStore, ""));
    EXPECT_FALSE(SupportEmailButton::UsesSupportForm(STORE::GooglePlay, "https://tintora.invalid/support"));
}

}  // namespace
}  // namespace Tintora::SupportTests
