/*
 * Funnels the different ways of requesting a popup into one list, in call order, with the type,
 * option and data of each. Nothing opens: asynchronous requests come back already completed and
 * the others return null. What the manager claims to be showing comes solely from a field the test
 * sets, independent of the recorded requests.
 */
#pragma once
// A popups manager that records the show requests it is given and shows none of them.

#include <any>
#include <optional>
#include <vector>

#include "engine/Component.h"
#include "engine/EventSource.h"
#include "engine/tasks/Task.h"
#include "ui/popups/IPopupsManager.h"

namespace TestSupport {

// The popups manager's show requests, none of them shown.
class RecordingPopups final : public Engine::Component, public Tintora::UI::IPopupsManager {
public:
    struct Shown {
        Tintora::POPUP type;
        Tintora::UI::PopupShow option;
        std::any data;
    };
    std::vector<Shown> shown;
    // Answers IsPopupShowing(type) with true for this one.
    std::optional<Tintora::POPUP> current;

    // Recording a request raises neither event; a test that needs listeners to react raises them
    // through these accessors.
    Engine::EventSource<>& PopupOpenedEvent() override { return _opened; }
    Engine::EventSource<>& PopupsAllClosedEvent() override { return _allClosed; }
    void CloseAllPopups() override {}
    void CloseCurrentPopup() override {}
    void ClosePopup(Tintora::POPUP) override {}
    // Stays 0 even when current is set, so the count and IsPopupShowing can differ.
    int GetOpenPopupsCount() const override { return 0; }
    bool IsPopupShowing() const override { return current.has_value(); }
    // An empty optional equals no popup type, so this is false for any type until a test sets
    // current.
    bool IsPopupShowing(Tintora::POPUP type) const override { return current == type; }
    bool IsPopupWasShowed(Tintora::POPUP) const override { return false; }
    Tintora::UI::Popup* GetCurrentPopup() const override { return nullptr; }
    Engine::Task<void> ShowPopupAsync(Tintora::POPUP type, Tintora::UI::PopupShow option, std::any data) override {
        return Record(type, option, std::move(data));
    }
    Engine::Task<void> ShowPopupAsyncWithParams(Tintora::POPUP type, Tintora::UI::PopupShow option,
                                                std::optional<Tintora::UI::PopupArgs> data) override {
        // Given arguments are stored as an any holding PopupArgs, to be read back with any_cast to
        // that type. Absent arguments become an empty any, so has_value tells the two apart.
        return Record(type, option, data ? std::any(std::move(*data)) : std::any());
    }
    Tintora::UI::Popup* ShowPopup(Tintora::POPUP type, Tintora::UI::PopupShow option, std::any data) override {
        // The returned task is already complete, so dropping it loses no work.
        Record(type, option, std::move(data));
        return nullptr;
    }
    Tintora::UI::Popup* ShowPopupWithParams(Tintora::POPUP type, Tintora::UI::PopupShow option,
                                            std::optional<Tintora::UI::PopupArgs> data) override {
        Record(type, option, data ? std::any(std::move(*data)) : std::any());
        return nullptr;
    }
    // The init callback is neither stored nor run, because there is no popup to pass to it.
    Engine::Task<void> ShowPopupAsyncWithInit(Tintora::POPUP type, Tintora::UI::PopupShow option,
                                              Tintora::UI::PopupInitCallback, std::any data) override {
        return Record(type, option, std::move(data));
    }

    // Counts requests, not distinct popups: types A, B, A give 2 for A.
    int Count(Tintora::POPUP type) const {
        int count = 0;
        for (const Shown& entry : shown) count += entry.type == type ? 1 : 0;
        return count;
    }

private:
    Engine::Task<void> Record(Tintora::POPUP type, Tintora::UI::PopupShow option, std::any data) {
        shown.push_back({type, option, std::move(data)});
        // A completed task lets a caller that awaits the popup carry on without anyone closing it.
        return Engine::Tasks::CompletedTask();
    }
    Engine::EventSource<> _opened;
    Engine::EventSource<> _allClosed;
};

}  // namespace TestSupport
