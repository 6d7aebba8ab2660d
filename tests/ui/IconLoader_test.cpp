/*
 * Loads icon templates by address through the prefab registry and follows a request to its
 * callback, the loaded event and the child object it leaves under the loader. Loads finish on
 * later frames, so the tests step the loop between a request and the checks on its icon. A request
 * can end in four ways here: loaded, failed, replaced by a newer one, or dropped with its
 * destroyed loader.
 */
#include <gmock/gmock.h>

#include <gtest/gtest.h>
#include "engine/Log.h"
#include "engine/Loop.h"
#include "engine/render/Material.h"
#include "engine/ui/Image.h"
#include "support/SteppedLoop.h"
#include "ui/IconLoader.h"

using namespace Tintora::UI;

namespace {

// Icons registered at "Icons/<name>": a root with its image on a child, as icon templates are.
class IconLoaderTest : public ::testing::Test {
protected:
    IconLoaderTest() {
        for (const char* name : {"Coin", "Star"}) {
            // The factory runs when an icon is instantiated, not here, so builds counts real
            // instances. It keeps the name pointer, which stays valid because the names are string
            // literals.
            frames.loop.PrefabRegistry().Register(std::string("Icons/") + name,
                                                  [this, name](Engine::SceneObject& parent) -> Engine::SceneObject& {
                                                      ++builds;
                                                      Engine::SceneObject& root = parent.CreateChild(name);
                                                      root.CreateChild("Image").AddComponent<Engine::UI::Image>();
                                                      return root;
                                                  });
        }
        holder = &frames.Create("Holder");
        loader = &holder->AddComponent<IconLoader>();
        loader->OnIconLoaded().Subscribe([this] { ++loadedEvents; });
    }

    IconLoadedCallback Counting(int& calls) {
        // Captures the counter by reference, so the counter has to live until the last frame in
        // which the callback may run.
        return [&calls] { ++calls; };
    }
    std::vector<std::string> Icons() const {
        std::vector<std::string> names;
        for (size_t i = 0; i < holder->ChildCount(); ++i) names.push_back(holder->Child(i)->Name());
        return names;
    }

    Engine::LogCapture log;
    TestSupport::SteppedLoop frames;
    Engine::SceneObject* holder = nullptr;
    IconLoader* loader = nullptr;
    int loadedEvents = 0;
    int builds = 0;
};

}  // namespace

TEST_F(IconLoaderTest, SuccessAndFailureBothCallBackAfterTheLoad) {
    struct Case {
        const char* address;
        const char* warning;  // null: none
        std::vector<std::string> icons;
    };
    const Case cases[] = {
        {"Icons/Coin", nullptr, {"Coin"}},
        {"Icons/Missing", "IconLoader OnIconLoadedCallback: icon with Icons/Missing NOT loaded on GO Holder status Failed", {}},
        {"", "IconLoader OnIconLoadedCallback: icon with NULL NOT loaded on GO Holder status Failed", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.address);
        log.Clear();
        loadedEvents = 0;
        int calls = 0;
        loader->LoadAsync(c.address, Counting(calls));
        // The callback does not run inside LoadAsync, not even for an empty address that cannot
        // load, so a caller can finish its own work first.
        EXPECT_EQ(calls, 0);
        frames.Step(2);
        EXPECT_EQ(calls, 1);
        EXPECT_EQ(loadedEvents, 1);
        EXPECT_EQ(Icons(), c.icons);
        EXPECT_EQ(loader->IconInstance() != nullptr, !c.icons.empty());
        if (c.warning) EXPECT_TRUE(log.Contains(c.warning));
        else EXPECT_EQ(log.Count(Engine::LogLevel::Warning), 0u);
    }
}

TEST_F(IconLoaderTest, ASecondRequestReplacesTheFirstAndEachCallbackRunsOnce) {
    int first = 0;
    int second = 0;
    loader->LoadAsync("Icons/Coin", Counting(first));
    loader->LoadAsync("Icons/Star", Counting(second));
    // The replaced request is over at once, without its icon.
    EXPECT_EQ(first, 1);
    frames.Step(3);
    EXPECT_EQ(first, 1);
    EXPECT_EQ(second, 1);
    // Both callbacks ran, but the event fired once: a replaced request ends with its own callback
    // and does not raise OnIconLoaded.
    EXPECT_EQ(loadedEvents, 1);
    EXPECT_EQ(Icons(), std::vector<std::string>{"Star"});

    // A new request releases the icon held before.
    loader->LoadAsync("Icons/Coin");
    frames.Step(3);
    EXPECT_EQ(Icons(), std::vector<std::string>{"Coin"});
}

TEST_F(IconLoaderTest, RequestsWhileInactiveLoadTheLastOnceEnabled) {
    holder->SetActive(false);
    int first = 0;
    int last = 0;
    loader->LoadAsync("Icons/Coin", Counting(first));
    loader->LoadAsync("Icons/Star", Counting(last));
    frames.Step(3);
    // Nothing is built while the holder is inactive; the latest request is kept. The first
    // callback has run all the same, because the second request replaced it.
    EXPECT_EQ(builds, 0);
    EXPECT_EQ(first, 1);
    holder->SetActive(true);
    frames.Step(3);
    EXPECT_EQ(builds, 1);
    EXPECT_EQ(last, 1);
    EXPECT_EQ(Icons(), std::vector<std::string>{"Star"});
}

TEST_F(IconLoaderTest, ADestroyedLoaderIsNotCalledBack) {
    int calls = 0;
    loader->LoadAsync("Icons/Coin", Counting(calls));
    Engine::DestroyImmediate(*holder);
    frames.Step(3);
    EXPECT_EQ(calls, 0);
    EXPECT_EQ(loadedEvents, 0);

    // Destroyed with its object's parent still there: the arriving icon is not left behind.
    Engine::SceneObject& row = frames.Create("Row");
    Engine::SceneObject& cell = row.CreateChild("Cell");
    auto& cellLoader = cell.AddComponent<IconLoader>();
    cellLoader.LoadAsync("Icons/Star", Counting(calls));
    // Only the component goes; the cell lives on and could still receive the icon, which is why
    // its child count is checked.
    Engine::DestroyImmediate(cellLoader);
    frames.Step(3);
    EXPECT_EQ(calls, 0);
    EXPECT_EQ(cell.ChildCount(), 0u);
}

TEST_F(IconLoaderTest, IconViewLoadsWithItsMaterialAndCopesWithAnEmptyHolder) {
    Engine::SceneObject& cell = frames.Create("Reward");
    auto& view = cell.AddComponent<IconView>();
    auto grey = std::make_shared<Engine::Material>(nullptr, "Grey");
    // The view has no _iconParent yet, so these two calls have no loader to work with and must
    // return quietly; builds stays 0.
    view.DisableImageColor(grey);
    view.Init(grey, "Icons/Coin");
    EXPECT_EQ(builds, 0);

    view._iconParent = loader;
    // An empty address leaves the loader idle, so no load is pending when the next Init asks for
    // the coin.
    view.Init(grey, "");
    EXPECT_FALSE(loader->IsLoading());
    view.Init(grey, "Icons/Coin");
    frames.Step(2);
    // The first Child(0) is the icon's root, the second its Image child; the material has to reach
    // that nested image.
    auto* image = holder->Child(0)->Child(0)->GetComponent<Engine::UI::Image>();
    EXPECT_EQ(image->MaterialOverride(), grey);

    auto& count = cell.CreateChild("Count").AddComponent<Engine::UI::Text>();
    view._countText = &count;
    view.UpdateView("x3", grey);
    EXPECT_EQ(count.GetText(), "x3");
    EXPECT_EQ(count.MaterialOverride(), grey);
}
