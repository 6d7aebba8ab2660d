#pragma once
// Shared by the lobby tests: a stepped loop with a 1080 x 1920 screen and a root canvas, page
// templates registered at "Pages/<id>", and a pages list on a horizontal scroll view.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Log.h"
#include "engine/Loop.h"
#include "engine/Prefabs.h"
#include "engine/io/Resources.h"
#include "engine/render/Screen.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/UiSystem.h"
#include "lobby/pages/Page.h"
#include "lobby/pages/PagesScrollList.h"
#include "support/WebSteppedLoop.h"
#include "ui/UiBuild.h"
#include "ui/screens/IScreenService.h"

namespace Tintora::LobbyTests {

using namespace Tintora;
using namespace Tintora::Lobby;

constexpr Engine::Vector2 PhoneScreen{1080.0f, 1920.0f};

// A scene object filling its parent.
inline Engine::SceneObject& FillingChild(Engine::SceneObject& parent, std::string name) {
    Engine::SceneObject& child = parent.CreateChild(std::move(name));
    Engine::RectTransform& rect = child.GetRectTransform();
    rect.anchorMin = {0.0f, 0.0f};
    rect.anchorMax = {1.0f, 1.0f};
    rect.sizeDelta = {0.0f, 0.0f};
    return child;
}

// Makes the horizontal scroll view of a pages list under parent (its content grows rightwards
// from the left edge) and adds the list, inactive until the caller activates it.
inline PagesScrollList& MakePagesList(Engine::SceneObject& parent, std::string name = "Pages") {
    Engine::SceneObject& root = FillingChild(parent, std::move(name));
    root.SetActive(false);
    auto& scroll = root.AddComponent<Engine::UI::ScrollRect>();
    scroll.SetVertical(false);
    scroll.SetInertia(false);
    Engine::SceneObject& content = root.CreateChild("Content");
    Engine::RectTransform& rect = content.GetRectTransform();
    rect.anchorMin = {0.0f, 0.0f};
    rect.anchorMax = {0.0f, 1.0f};
    rect.pivot = {0.0f, 0.5f};
    rect.sizeDelta = {0.0f, 0.0f};
    scroll.SetContent(&content);
    return root.AddComponent<PagesScrollList>();
}

// The screens asked for, none shown.
class RecordingScreens final : public Engine::Component, public UI::IScreenService {
public:
    Engine::EventSource<std::optional<SCREEN>>& ScreenShowEvent() override { return _show; }
    Engine::EventSource<std::optional<SCREEN>>& ScreenShowedEvent() override { return _show; }
    Engine::EventSource<>& ScreenStartCloseEvent() override { return _close; }
    void ShowScreenAsync(std::optional<SCREEN> type, std::any given, bool, bool) override {
        shown.push_back(type);
        data.push_back(std::move(given));
    }
    Engine::Task<void> CloseCurrentScreen() override { return Engine::Tasks::CompletedTask(); }
    UI::Screen* GetCurrentScreen() const override { return nullptr; }
    bool EnabledBackButton() const override { return true; }
    void SetEnabledBackButton(bool) override {}
    bool EnabledWaitAnim() const override { return false; }
    void SetEnabledWaitAnim(bool) override {}
    std::vector<std::optional<SCREEN>> shown;
    std::vector<std::any> data;

private:
    Engine::EventSource<std::optional<SCREEN>> _show;
    Engine::EventSource<> _close;
};

class LobbyTest : public ::testing::Test {
protected:
    LobbyTest() {
        Engine::Resources::SetRoot(TINTORA_ASSETS_DIR);
        SetScreen(PhoneScreen, false);
        canvas = &frames.Create("Canvas");
        UI::Build::RootCanvas(*canvas, 0);
    }

    // The screen the UI lays out for and the device the screen utility reads.
    void SetScreen(Engine::Vector2 size, bool tablet) {
        frames.loop.Ui().SetScreen({size});
        Engine::Screen& screen = frames.loop.Render().GetScreen();
        screen.SetSize(static_cast<int>(size.x), static_cast<int>(size.y));
        screen.SetProfile(tablet ? Engine::DeviceProfile::Tablet() : Engine::DeviceProfile::Phone());
    }

    // A template at "Pages/<id>": a root with a Page (or a T derived from it).
    template <class T = Page>
    void RegisterPage(const std::string& id) {
        frames.loop.PrefabRegistry().Register(std::string(PagesScrollList::PagesAddressPrefix) + id,
                                              [](Engine::SceneObject& parent) -> Engine::SceneObject& {
                                                  Engine::SceneObject& root = FillingChild(parent, "PageTemplate");
                                                  root.AddComponent<T>();
                                                  return root;
                                              });
    }

    // A list under the canvas, built from the ids, stepped until built (or a frame limit).
    PagesScrollList& BuiltList(const std::vector<std::string>& ids, int defaultIndex = 0) {
        PagesScrollList& list = MakePagesList(*canvas);
        list.SetDefaultPageIndex(defaultIndex);
        list.GameObject().SetActive(true);
        frames.Step();
        list.Init(ids);
        StepUntil([&] { return list.IsInited(); });
        return list;
    }

    template <class Predicate>
    bool StepUntil(Predicate done, int maxFrames = 60) {
        for (int i = 0; i < maxFrames && !done(); ++i) frames.Step();
        return done();
    }

    static std::vector<std::string> Names(const PageList& pages) {
        std::vector<std::string> names;
        for (const auto& page : pages) names.push_back(page ? page->UniqueID() : "<gone>");
        return names;
    }

    Engine::LogCapture log;
    TestSupport::WebSteppedLoop frames{TestSupport::SteppedLoop::FrameSeconds};
    // Dates read the stepped clock.
    Engine::ScopedCurrentClock dates{frames.clock};
    Engine::SceneObject* canvas = nullptr;
};

}  // namespace Tintora::LobbyTests

namespace LobbyTests = Tintora::LobbyTests;
