// The user-tag service over the ledger, a stored save and an ads double: the tag walk at load,
// the new-player tag, tags opened by ads while the game runs, the currency mirror, and the
// bounds and fallbacks of its configuration.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/services/Service.h"
#include "core/user/IUserInfoService.h"
#include "economy/EconomyTestSupport.h"
#include "economy/ledger/CurrencyService.h"
#include "progression/usertags/UserTagService.h"
#include "support/FakeAdsManager.h"
#include "support/FakeRemoteConfigManager.h"

namespace Tintora::ProgressionTests {
namespace {

using Progression::UserTagService;

// Stands in for the user info service, with the install date as its one adjustable answer.
// IsNewPlayer() and IsFirstLaunch() both answer false, so a new-player tag seen in these tests can
// come from neither of them.
class InstalledUser final : public Core::Service, public Core::IUserInfoService {
    TINTORA_LOCATOR_CLASS(Tintora::ProgressionTests::InstalledUser)
    TINTORA_SERVICE_BIND(Tintora::Core::IUserInfoService)
public:
    bool IsFirstLaunch() const override { return false; }
    Engine::DateTime InstallDate() override { return installDate; }
    Engine::DateTime PreviousLaunchDate() const override { return installDate; }
    int PlayingDaysCount() const override { return 1; }
    int SessionCount() const override { return 0; }
    const std::string& DeepLink() const override { return _text; }
    void SetDeepLink(std::string) override {}
    const std::string& PlayerName() const override { return _text; }
    void SetPlayerName(std::string) override {}
    std::string UserID() override { return "user"; }
    bool IsNewPlayer() override { return false; }

    // Has to be filled before UserTagService is loaded, because the tags are worked out during
    // that load.
    Engine::DateTime installDate;

private:
    // DeepLink() and PlayerName() return references to this member. It stays empty, since both
    // setters discard their argument.
    std::string _text;
};

// Every balance starts at 0, so "Level" shows no level before the first walk, and "Coins" stays
// below the 1000 that "Rich" asks for. "Master" is therefore out of reach in these tests.
constexpr const char* Currencies = R"({"CurrencyTypes":[{"UniqueID":"Coins","DefaultValue":0},
    {"UniqueID":"ContentCompleted","DefaultValue":0},{"UniqueID":"SessionStart","DefaultValue":0},
    {"UniqueID":"Level","DefaultValue":0}]})";

// Tags of two groups: the painter levels 0 to 2 (level 1 after one finished picture, mirrored
// into "Level") and a viewer tag of its own group that two rewarded ads in a day open.
std::string TagsConfig(const std::string& levels = "", const std::string& extra = "") {
    // "User" leads to two tags. "Painter" shares its group and takes its place, while "Viewer"
    // belongs to another group and is held beside it.
    const std::string defaultLevels = R"(
        {"Name":"User","Group":"Painter","GroupLevel":0,"TagCode":"U","NextLevels":["Painter","Viewer"]},
        {"Name":"Painter","Group":"Painter","GroupLevel":1,"UseAsCurrency":"Level","TagCode":"P",
         "ConditionToGet":"Finished","NextLevels":["Master"]},
        {"Name":"Master","Group":"Painter","GroupLevel":2,"UseAsCurrency":"Level","ConditionToGet":"Rich"},
        {"Name":"Viewer","Group":"Ads","GroupLevel":1,"TagCode":"V","ConditionToGet":"Viewer"})";
    // A non-empty extra is pasted between two members of the object, so it must end with its own
    // comma. levels is the inside of the array, without brackets, and an empty one selects the
    // default list. "Unknown" is defined nowhere: the OR can still be met through "TwoAds" alone,
    // and the load reports the missing name.
    return R"({"NewPlayerTag":"Newcomer","NewPlayTagPeriodInDays":3,)" + extra + R"(
        "CurencyConditions":[{"Name":"Finished","Currency":"ContentCompleted","MinValue":1},
                             {"Name":"Rich","Currency":"Coins","MinValue":1000}],
        "AdsConditions":[{"Name":"TwoAds","AdsType":"Rewarded","Places":"All","Period":"Day","CompleteCount":2}],
        "Conditions":[{"Name":"Viewer","Type":"OR","ConditionList":["TwoAds","Unknown"]}],
        "UserLevels":[)" + (levels.empty() ? defaultLevels : levels) + "]}";
}

class UserTags : public EconomyTests::EconomyTest {
protected:
    UserTags() {
        // Written in the constructor so that a test can replace either config before Launch(),
        // which is when the services read them.
        WriteConfig("CurrencyService", Currencies);
        WriteConfig("UserTagService", TagsConfig());
    }

    // A new run: the ledger (with the finished pictures given), the user, the ads and the tags.
    UserTagService& Launch(int finishedPictures = 0) {
        // Ends the previous run but keeps what was saved, so a second Launch() in a test behaves
        // like the player's next start. The ledger, user, ads and remote configuration must all be
        // in place before the tags are loaded.
        Restart();
        ledger = &LoadService<Economy::CurrencyService>("CurrencyService");
        // Set on every launch, so Launch(0) after Launch(1) really takes the finished picture back
        // instead of going on with the saved balance. One picture meets the MinValue 1 of
        // "Finished"; zero does not.
        ledger->SetCurrencyBalance(CURRENCY::ContentCompleted, finishedPictures, REASON::Cheat, "", PLACE::Project);
        user = &CreateService<InstalledUser>("UserInfo");
        user->installDate = installDate;
        ads = &CreateService<Ads::FakeAdsManager>("Ads");
        remote = &CreateService<Core::FakeRemoteConfigManager>("RemoteConfig");
        // Loaded last: the load already walks the tags, reading balances and the install date, and
        // passes the result to the remote configuration.
        tags = &LoadService<UserTagService>("UserTagService");
        return *tags;
    }
    int Balance(CURRENCY currency) const { return ledger->GetCurrency(currency); }

    // The earliest date by default, so the three days of the new-player tag are long over and
    // "Newcomer" does not appear in tests about other tags.
    Engine::DateTime installDate = Engine::DateTime::MinValue();
    // These pointers are refilled by every Launch(). After a second launch, use the members again
    // rather than a reference kept from the first run.
    Economy::CurrencyService* ledger = nullptr;
    InstalledUser* user = nullptr;
    Ads::FakeAdsManager* ads = nullptr;
    Core::FakeRemoteConfigManager* remote = nullptr;
    UserTagService* tags = nullptr;
};

TEST_F(UserTags, WithoutTagsThePlayerIsAUserWithTheMessage) {
    // This config has no "UserLevels" at all, so the service has to make the "User" tag by itself.
    WriteConfig("UserTagService", R"({"NewPlayerTag":"Newcomer","NewPlayTagPeriodInDays":3})");
    Launch();
    EXPECT_EQ(tags->GetUserTags(), std::vector<std::string>{"User"});
    EXPECT_TRUE(log.Contains("UserTagService: Not found default user, make -User-"));
    EXPECT_TRUE(tags->HasTag("User"));
}

TEST_F(UserTags, TheWalkAtLoadUpgradesTheDefaultTagWithinItsGroupAndMirrorsTheLevel) {
    Launch(1);
    EXPECT_EQ(tags->GetUserTags(), std::vector<std::string>{"Painter"});
    EXPECT_EQ(tags->GetUserTagsCodes(), std::vector<std::string>{"P"});
    // HasTag() asks whether a tag is defined, HasActiveTag() whether it is held now. "User" stays
    // defined after "Painter" has replaced it.
    EXPECT_TRUE(tags->HasTag("User"));
    EXPECT_FALSE(tags->HasActiveTag("User"));
    EXPECT_EQ(tags->GetTagGroupLevel("Painter"), 1);
    EXPECT_EQ(tags->GetTagAsCurrency("Painter"), CURRENCY::Level);
    EXPECT_EQ(Balance(CURRENCY::Level), 1);
    EXPECT_TRUE(log.Contains("UserTagService: Current User Tag User  G:Painter L:0 UPGRADE to : Painter I: L: 1"));
    EXPECT_TRUE(log.Contains("UserTagService: Don't have condition with Name: Unknown"));

    // The saved "Level" is still 1 from the run before. It equals the level of the lost "Painter"
    // tag, so the service resets it to 0.
    Launch(0);
    EXPECT_EQ(tags->GetUserTags(), std::vector<std::string>{"User"}) << "a condition no longer met loses the tag";
    EXPECT_EQ(Balance(CURRENCY::Level), 0) << "the mirror is reset while it still shows the lost level";
    // "Painter" is still defined in the config, but these three getters answer for held tags:
    // none, an empty group and level 0 when the tag is not held.
    EXPECT_EQ(tags->GetTagAsCurrency("Painter"), std::nullopt);
    EXPECT_EQ(tags->GetTagGroup("Painter"), "");
    EXPECT_EQ(tags->GetTagGroupLevel("Painter"), 0);
}

TEST_F(UserTags, TheMirrorWritesOnlyWhatDiffers) {
    Launch(1);
    EXPECT_TRUE(log.Contains("UserTagService: Set TAG currency Level for Tag: Painter to 1"));
    // Cleared so that the check below judges the messages of the second run alone.
    log.Clear();
    Launch(1);
    EXPECT_FALSE(log.ContainsSubstring("UserTagService: Set TAG currency")) << "the balance already holds the level";
    // The lost "Painter" level is 1 and the balance is 5. They differ, so the service does not
    // take the balance for its own mirror and leaves it alone.
    ledger->SetCurrencyBalance(CURRENCY::Level, 5, REASON::Cheat, "", PLACE::Project);
    Launch(0);
    EXPECT_EQ(Balance(CURRENCY::Level), 5) << "a balance that is not the lost tag's level stays";
}

TEST_F(UserTags, AdsOpenATagOfAnotherGroupTwoFixedStepsLaterAndTheirCountIsSaved) {
    Launch();
    // "TwoAds" accepts all places, so this ad in the shop and the later one in the lobby add up:
    // 1, then 2, which is its CompleteCount.
    ads->RewardCompleted().Raise(PLACE::Shop, "");
    const auto& saved = document.root["UserTagService"]["TriggerConditions"][0];
    EXPECT_EQ(saved["Name"], "TwoAds");
    EXPECT_EQ(saved["CurrentValue"], 1.0) << "an ad that only counts is written at once";
    EXPECT_FALSE(tags->HasActiveTag("Viewer"));

    ads->RewardCompleted().Raise(PLACE::Lobby, "");
    EXPECT_FALSE(tags->HasActiveTag("Viewer")) << "the walk waits for the fixed steps";
    // Four frames of 0.05 make 0.2 seconds of game time, enough for the fixed steps the walk waits
    // for.
    PassFrames(4, 0.05);
    EXPECT_EQ(tags->GetUserTags(), (std::vector<std::string>{"User", "Viewer"}));
    EXPECT_TRUE(log.Contains("UserTagService: Current User ADD TAG  : Viewer L: 1"));
    EXPECT_EQ(document.root["UserTagService"]["TriggerConditions"][0]["State"], true);

    // No ad is raised in this run. The saved "State" alone keeps the condition met.
    Launch();
    EXPECT_TRUE(tags->HasActiveTag("Viewer")) << "a met condition without reset stays met";
}

// The remote values may be keyed on the tags: the remote configuration hears the held tags once
// the load's walk is done, and again when a tag opens while the game runs.
TEST_F(UserTags, TheRemoteConfigurationHearsTheHeldTagsAtLoadAndWhenOneOpens) {
    Launch(1);
    EXPECT_EQ(remote->UserTags(), std::vector<std::string>{"Painter"});
    // With no finished pictures "Painter" is lost, and the newly created double must hear "User"
    // rather than the tag of the run before.
    Launch();
    EXPECT_EQ(remote->UserTags(), std::vector<std::string>{"User"});
    ads->RewardCompleted().Raise(PLACE::Shop, "");
    ads->RewardCompleted().Raise(PLACE::Lobby, "");
    PassFrames(4, 0.05);
    EXPECT_EQ(remote->UserTags(), (std::vector<std::string>{"User", "Viewer"}));
}

TEST_F(UserTags, TheNewPlayerTagIsHeldForItsDaysAfterTheInstallationOnly) {
    const Engine::DateTime now = Engine::DateTime::Now();
    struct Case {
        double daysInstalled;
        bool newPlayer;
    };
    // The period is 3 days and its end is excluded: 2.5 days is new, exactly 3.0 is not. With -1.0
    // the install date lies a day in the future, which does not count as new either.
    for (const Case c : {Case{2.5, true}, Case{3.0, false}, Case{-1.0, false}}) {
        installDate = now.AddDays(-c.daysInstalled);
        Launch();
        EXPECT_EQ(tags->HasActiveTag("Newcomer"), c.newPlayer) << c.daysInstalled;
        EXPECT_FALSE(tags->HasTag("Newcomer")) << "made for the run, not defined";
        if (c.newPlayer) {
            // "Newcomer" is held beside "User" and comes after it, with the code "NEW", which the
            // config does not give.
            EXPECT_EQ(tags->GetUserTagsCodes(), (std::vector<std::string>{"U", "NEW"}));
        }
    }
}

TEST_F(UserTags, ATagListOverItsBoundIsRefusedAtLoad) {
    std::string levels;
    // The <= makes one tag more than the bound: indices 0 to 256 give 257 tags. They form a chain
    // of rising levels in one group, so a list that was merely cut short would leave a tag other
    // than "User".
    for (size_t i = 0; i <= UserTagService::MaxUserTags; ++i) {
        if (i > 0) levels += ",";
        levels += R"({"Name":"Tag)" + std::to_string(i) + R"(","Group":"G","GroupLevel":)" + std::to_string(i) +
                  R"(,"NextLevels":["Tag)" + std::to_string(i + 1) + R"("]})";
    }
    WriteConfig("UserTagService", TagsConfig(levels));
    Launch();
    // The whole list is dropped, and the player falls back to "User" as if no tags had been
    // configured.
    EXPECT_EQ(tags->GetUserTags(), std::vector<std::string>{"User"});
    EXPECT_TRUE(log.ContainsSubstring("user tags configured, more than 256; the tag list is refused"));
}

TEST_F(UserTags, ADuplicateTagIsSkippedAndAChainOfLevelsIsWalkedToItsEnd) {
    // The links form a loop, since "B" and "C" also point back to lower levels. The walk climbs A
    // (0), B (1), C (2) and must stop there instead of circling. If the second "B" had replaced
    // the first, its missing "NextLevels" would end the walk at "B".
    WriteConfig("UserTagService", TagsConfig(R"(
        {"Name":"A","Group":"G","GroupLevel":0,"NextLevels":["B"]},
        {"Name":"B","Group":"G","GroupLevel":1,"NextLevels":["C","A"]},
        {"Name":"B","Group":"G","GroupLevel":9},
        {"Name":"C","Group":"G","GroupLevel":2,"NextLevels":["A","B"]})"));
    Launch();
    EXPECT_EQ(tags->GetUserTags(), std::vector<std::string>{"C"});
    EXPECT_TRUE(log.Contains("UserTagService: User Tags already Has NAME: B"));
}

}  // namespace
}  // namespace Tintora::ProgressionTests
