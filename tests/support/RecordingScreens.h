#pragma once
// A screen service that records the show requests it is given and shows none of them; tests
// raise its show events themselves.

#include <any>
#include <optional>
#include <vector>

#include "engine/Component.h"
#include "engine/EventSource.h"
#include "engine/tasks/Task.h"
#include "ui/screens/IScreenService.h"

namespace TestSupport {

// The screen service's show requests, none of them shown.
class RecordingScreens final : public Engine::Component, public Tintora::UI::IScreenService {
public:
    struct Shown {
        std::optional<Tintora::SCREEN> type;
        std::any data;
        bool returnedShow;
        bool waitAnimBeforeDestroy;
    };
    std::vector<Shown> shown;

    Engine::EventSource<std::optional<Tintora::SCREEN>>& ScreenShowEvent() override { return _show; }
    Engine::EventSource<std::optional<Tintora::SCREEN>>& ScreenShowedEvent() override { return _showed; }
    Engine::EventSource<>& ScreenStartCloseEvent() override { return _startClose; }
    void ShowScreenAsync(std::optional<Tintora::SCREEN> type, std::any data, bool returnedShow,
                         bool waitAnimBeforeDestroy) override {
        shown.push_back({type, std::move(data), returnedShow, waitAnimBeforeDestroy});
    }
    Engine::Task<void> CloseCurrentScreen() override { return Engine::Tasks::CompletedTask(); }
    Tintora::UI::Screen* GetCurrentScreen() const override { return nullptr; }
    bool EnabledBackButton() const override { return true; }
    void SetEnabledBackButton(bool) override {}
    bool EnabledWaitAnim() const override { return false; }
    void SetEnabledWaitAnim(bool) override {}

private:
    Engine::EventSource<std::optional<Tintora::SCREEN>> _show;
    Engine::EventSource<std::optional<Tintora::SCREEN>> _showed;
    Engine::EventSource<> _startClose;
};

}  // namespace TestSupport
