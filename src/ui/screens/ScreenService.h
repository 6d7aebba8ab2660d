#pragma once
// ScreenService: the screen service (see IScreenService.h). Screens are created under the
// service's object from the prefab at "Screens/<id name>" and registered by id until they are
// removed; a screen that stays on the scene is kept (deactivated) and shown again without
// loading. Every show pushes an entry (id and data) on the back stack; going back pops the
// current entry and the one below and shows that one again, without its show animation. The
// screen left is hidden and removed once the new one has opened.
//
// Sorting: the current screen's canvas has order 1, the one before it 0; a screen the player
// goes back from has 2 while the previous one loads, so it stays on top until that one opens.
//
// Going back to a screen whose template fails to load keeps the back stack as it was and the
// player on the screen they were on.

#include <any>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/contracts/AnalyticsNames.h"
#include "core/services/Service.h"
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "ui/screens/IScreenService.h"
#include "ui/screens/Screen.h"

namespace Tintora::UI {

class ScreenService : public Core::Service, public IScreenService {
    TINTORA_LOCATOR_CLASS(Tintora::UI::ScreenService)
    TINTORA_SERVICE_BIND(Tintora::UI::IScreenService)
public:
    static constexpr const char* ScreensAddressPrefix = "Screens/";
    static constexpr const char* OpenedEvent = Analytics::Events::ScreenOpened;
    static constexpr const char* ContentIdParameter = Analytics::Properties::ContentId;
    static constexpr int PreviousSortingOrder = 0;
    static constexpr int CurrentSortingOrder = 1;
    static constexpr int LeavingSortingOrder = 2;

    // One entry of the back stack.
    struct ScreenShowCall {
        std::optional<SCREEN> screenType;
        std::any data;

        const std::optional<SCREEN>& ScreenType() const { return screenType; }
        const std::any& Data() const { return data; }
    };

    Engine::EventSource<std::optional<SCREEN>>& ScreenShowEvent() override { return _screenShowEvent; }
    Engine::EventSource<std::optional<SCREEN>>& ScreenShowedEvent() override { return _screenShowedEvent; }
    Engine::EventSource<>& ScreenStartCloseEvent() override { return _screenStartCloseEvent; }

    void ShowScreenAsync(std::optional<SCREEN> type, std::any data = {}, bool returnedShow = false,
                         bool waitAnimBeforeDestroy = false) override;
    Engine::Task<void> CloseCurrentScreen() override;
    Screen* GetCurrentScreen() const override { return _current.Get(); }

    bool EnabledBackButton() const override { return _enabledBackButton; }
    void SetEnabledBackButton(bool enabled) override { _enabledBackButton = enabled; }
    bool EnabledWaitAnim() const override { return _enabledWaitAnim; }
    void SetEnabledWaitAnim(bool enabled) override { _enabledWaitAnim = enabled; }

    // The show step: makes screen current, pushes its entry and shows it. Null (with a warning)
    // for a null screen; the screen itself, changing nothing, when it is current already.
    Screen* ShowScreen(Screen* screen, const std::any& data, bool returnedShow);

    // The screen that was current before the current one; null once it is removed.
    Screen* GetPreviousScreen() const { return _previous.Get(); }
    // Bottom entry first, the current screen's entry last.
    const std::vector<ScreenShowCall>& BackStack() const { return _screensStack; }
    // The registered instance of the id; null when none.
    Screen* GetLoadedScreen(std::optional<SCREEN> type) const;

    // "Screens/" and the id's member name.
    static std::string ScreenAddress(std::optional<SCREEN> type);
    static std::string ScreenName(std::optional<SCREEN> type);

    // The back key goes back one screen while EnabledBackButton is set.
    void Update() override;
    void OnDestroy() override;

private:
    struct LoadedScreen {
        Engine::Ref<Screen> screen;
        Engine::SubscriptionId opened = 0;
        Engine::SubscriptionId closed = 0;
    };
    // What a back step took off the stack, put back when the screen below fails to load.
    struct BackStep {
        ScreenShowCall leaving;
        ScreenShowCall target;
        Engine::Ref<Screen> leavingScreen;
    };

    void StartLoad(std::optional<SCREEN> type, std::any data, bool returnedShow, bool waitAnimBeforeDestroy,
                   std::optional<BackStep> backStep);
    Engine::Routine LoadAndShow(std::optional<SCREEN> type, std::any data, bool returnedShow, bool waitAnimBeforeDestroy,
                                std::optional<BackStep> backStep);
    Engine::Routine CloseCurrentAndWait();
    // The new instance's screen, registered; null (the instance released) when it has none.
    Screen* RegisterInstance(std::optional<SCREEN> type, Engine::SceneObject& instance);
    void KeepStackAfterFailedBackStep(BackStep backStep);
    void OnScreenOpenCompleted(Screen& screen);
    void OnScreenClosedCompleted(Screen& screen);
    void StopListening(LoadedScreen& loaded) const;
    static void SetSortingOrder(Screen* screen, int order);

    Engine::EventSource<std::optional<SCREEN>> _screenShowEvent;
    Engine::EventSource<std::optional<SCREEN>> _screenShowedEvent;
    Engine::EventSource<> _screenStartCloseEvent;
    bool _enabledBackButton = true;
    bool _enabledWaitAnim = false;
    Engine::Ref<Screen> _current;
    Engine::Ref<Screen> _previous;
    std::vector<ScreenShowCall> _screensStack;
    std::map<std::optional<SCREEN>, LoadedScreen> _loadedScreens;
};

}  // namespace Tintora::UI
