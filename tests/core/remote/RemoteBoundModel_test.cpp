// A plain model bound to the remote configuration takes the remote values when bound and at
// every update, and stops when unbound, rebound or gone; either side may go first.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/remote/RemoteBoundModel.h"
#include "engine/Log.h"
#include "support/FakeRemoteConfigManager.h"
#include "support/SteppedLoop.h"

namespace {

using Tintora::Core::FakeRemoteConfigManager;
using Tintora::Core::IRemoteConfigManager;
using Tintora::Core::RemoteBoundModel;
using FirstApply = RemoteBoundModel::FirstApply;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

// Keeps every value of the variable "drops" it was given.
class DropTable final : public RemoteBoundModel {
public:
    // Gets one entry per apply, in order, so the tests can check how often values came as well as
    // what came last.
    std::vector<std::string> applied;

private:
    void ApplyRemoteValues(const IRemoteConfigManager& remote) override { applied.push_back(remote.GetValue("drops")); }
};

class RemoteBoundModels : public ::testing::Test {
protected:
    // Each call makes another scene object with its own service, so a test can hold two side by
    // side. The value is set before the return, so a model bound right afterwards can read it.
    FakeRemoteConfigManager& Remote(const std::string& drops) {
        auto& remote = frames.Create("Remote").AddComponent<FakeRemoteConfigManager>();
        remote.SetValue("drops", drops);
        return remote;
    }

    TestSupport::SteppedLoop frames;
};

TEST_F(RemoteBoundModels, TheFirstValuesComeAsAskedAndEveryUpdateBringsTheNewOnes) {
    struct Case {
        FirstApply first;
        std::vector<std::string> afterBind;
    };
    const Case cases[] = {{FirstApply::Now, {"a"}}, {FirstApply::OnFirstUpdate, {}}};
    for (const Case& c : cases) {
        FakeRemoteConfigManager& remote = Remote("a");
        DropTable table;
        table.BindRemote(remote, c.first);
        EXPECT_EQ(table.applied, c.afterBind);
        EXPECT_TRUE(table.IsBoundRemote());
        remote.SetValue("drops", "b");
        remote.UpdateRemoteConfig();
        remote.UpdateRemoteConfig();
        std::vector<std::string> expected = c.afterBind;
        // The second update brings an unchanged value and is applied all the same: Now ends with
        // a, b, b and OnFirstUpdate with b, b.
        expected.insert(expected.end(), {"b", "b"});
        EXPECT_EQ(table.applied, expected);
    }
}

TEST_F(RemoteBoundModels, AnUnboundOrReboundModelHearsOnlyTheServiceItFollows) {
    FakeRemoteConfigManager& first = Remote("first");
    FakeRemoteConfigManager& second = Remote("second");
    DropTable table;
    table.BindRemote(first);
    // Rebinding without an unbind in between. Both binds apply at once, giving "first" and then
    // "second"; of the two updates that follow, only the one from the second service adds an
    // entry.
    table.BindRemote(second);
    first.UpdateRemoteConfig();
    second.UpdateRemoteConfig();
    EXPECT_THAT(table.applied, ElementsAre("first", "second", "second"));
    // A count of zero shows that the handler was taken off the old service, not merely that its
    // calls were ignored.
    EXPECT_EQ(first.ConfigUpdated().Count(), 0u);

    table.UnbindRemote();
    second.UpdateRemoteConfig();
    EXPECT_FALSE(table.IsBoundRemote());
    EXPECT_EQ(table.applied.size(), 3u);
    EXPECT_EQ(second.ConfigUpdated().Count(), 0u);
}

TEST_F(RemoteBoundModels, EitherSideMayGoFirst) {
    FakeRemoteConfigManager& remote = Remote("a");
    {
        // The inner block ends the model's life while it is still bound and the service lives on.
        DropTable gone;
        gone.BindRemote(remote);
    }
    EXPECT_EQ(remote.ConfigUpdated().Count(), 0u) << "a model gone leaves no handler behind";
    // Would call into the destroyed model if its handler were still subscribed.
    remote.UpdateRemoteConfig();

    auto table = std::make_unique<DropTable>();
    table->BindRemote(remote);
    // Now the service goes while the model is bound. The model has to drop the binding by itself,
    // and both the explicit unbind and its destruction must then work without a service to turn
    // to.
    Engine::DestroyImmediate(remote.GameObject());
    EXPECT_FALSE(table->IsBoundRemote());
    table->UnbindRemote();
    table.reset();
}

// A service that is no engine object: nothing would tell the model that it went.
class LooseRemote final : public IRemoteConfigManager {
public:
    void Load() override {}
    bool IsLoaded() const override { return true; }
    Engine::EventSource<>& ConfigUpdated() override { return updated; }
    std::string GetValue(std::string_view) const override { return "loose"; }
    void UpdateRemoteConfig() override { updated.Raise(); }
    void SetUserTags(std::vector<std::string>) override {}
    Engine::EventSource<> updated;
};

TEST_F(RemoteBoundModels, AServiceThatIsNoEngineObjectIsRefused) {
    Engine::LogCapture log;
    LooseRemote remote;
    DropTable table;
    table.BindRemote(remote);
    EXPECT_FALSE(table.IsBoundRemote());
    // An accepted bind would have applied "loose" at once, so the empty list shows that the
    // refusal comes before the first read.
    EXPECT_THAT(table.applied, IsEmpty());
    EXPECT_EQ(remote.updated.Count(), 0u);
    EXPECT_THAT(log.Messages(Engine::LogLevel::Error),
                ElementsAre("RemoteBoundModel: the remote configuration service is no engine object; not bound"));
}

}  // namespace
