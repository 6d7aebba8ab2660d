#pragma once
// PopupsManager: the popup service (see IPopupsManager.h). Popups are created under the
// manager's object, from the prefab at "Popups/<id name>" (or the configured override), and
// destroyed when they close; none is reused. Every popup opened and closed is reported to
// analytics ("tn_popup_opened" / "tn_popup_closed" with "pr_content_id"), and with
// ControlTimeScale the game's time scale is 0 while any popup is open. The config follows the
// remote updates: a template override that an update brings applies from the next popup on
// (ControlTimeScale is read once, at the load).

#include <string>
#include <vector>

#include "core/contracts/AnalyticsNames.h"
#include "core/services/ServiceConfig.h"
#include "core/services/ServiceWithConfig.h"
#include "engine/Prefabs.h"
#include "ui/popups/IPopupsManager.h"

namespace Tintora::UI {

// For this id the template's address is "Popups/" followed by StringValue.
struct PopupStringPair {
    POPUP PopupType{};
    std::string StringValue;
    TINTORA_RECORD(PopupStringPair, PopupType, StringValue)
};

struct PopupsManagerConfig : Core::ServiceConfig {
    // Game time stands still while a popup is open.
    bool ControlTimeScale = false;
    std::vector<PopupStringPair> PopupTemplateOverrides;
    TINTORA_RECORD(PopupsManagerConfig, RemoteVarID, ControlTimeScale, PopupTemplateOverrides)
};

class PopupsManager : public Core::ServiceWithConfig<PopupsManagerConfig>, public IPopupsManager {
    TINTORA_LOCATOR_CLASS(Tintora::UI::PopupsManager)
    TINTORA_SERVICE_BIND(IPopupsManager)
public:
    static constexpr const char* PopupsAddressPrefix = "Popups/";
    static constexpr const char* OpenedEvent = Analytics::Events::PopupOpened;
    static constexpr const char* ClosedEvent = Analytics::Events::PopupClosed;
    static constexpr const char* ContentIdParameter = Analytics::Properties::ContentId;

    using IPopupsManager::GetCurrentPopup;
    using IPopupsManager::ShowPopup;
    using IPopupsManager::ShowPopupAsync;
    using IPopupsManager::ShowPopupAsyncWithParams;

    // Logs "PopupsManager: Load", loads the config, and with ControlTimeScale follows its own
    // events to set the time scale.
    void Load() override;
    void OnDestroy() override;

    Engine::EventSource<>& PopupOpenedEvent() override { return _popupOpenedEvent; }
    Engine::EventSource<>& PopupsAllClosedEvent() override { return _popupsAllClosedEvent; }

    void CloseAllPopups() override;
    void CloseCurrentPopup() override;
    void ClosePopup(POPUP type) override;
    int GetOpenPopupsCount() const override { return static_cast<int>(_popups.size()); }
    bool IsPopupShowing() const override { return _current.Get() != nullptr; }
    bool IsPopupShowing(POPUP type) const override;
    bool IsPopupWasShowed(POPUP type) const override;
    Popup* GetCurrentPopup() const override { return _current.Get(); }

    Engine::Task<void> ShowPopupAsync(POPUP type, PopupShow option = PopupShow::STACK,
                                      std::any optionalParams = {}) override;
    Engine::Task<void> ShowPopupAsyncWithParams(POPUP type, PopupShow option,
                                                std::optional<PopupArgs> optionalParams) override;
    Engine::Task<void> ShowPopupAsyncWithInit(POPUP type, PopupShow option, PopupInitCallback initCallback,
                                              std::any data) override;
    Popup* ShowPopup(POPUP type, PopupShow option = PopupShow::STACK, std::any optionalParams = {}) override;
    Popup* ShowPopupWithParams(POPUP type, PopupShow option, std::optional<PopupArgs> optionalParams) override;

    // The show core: applies the option to a created popup and shows it. Null when popup is
    // null or the option discarded it.
    Popup* ShowPopupInstance(Popup* popup, PopupShow option, const std::any& data);

    // "Popups/" and the id's name, or the first configured override for the id.
    std::string PopupPath(POPUP type) const;

    // A built-in template of the synchronous path, found by its legacy id when no prefab is
    // registered at the popup's address.
    void AddBasePopup(POPUP legacyId, Engine::PrefabBuilder builder);

private:
    struct BasePopup {
        POPUP legacyId;
        Engine::PrefabBuilder builder;
    };

    // The synchronous path's template, already instantiated under the manager; null when none.
    Popup* InstantiatePopupTemplate(POPUP type);
    void ListenTo(Popup& popup);
    void OnPopupOpened(Popup& popup);
    void OnOnePopupClosed(Popup& popup);
    // A listed popup whose object went without closing (destroyed by other code).
    void OnPopupDestroyed(const Popup& popup);
    void ForgetPopup(const Popup& popup);
    void ReportToAnalytics(const char* eventKey, const Popup& popup) const;

    Engine::EventSource<> _popupOpenedEvent;
    Engine::EventSource<> _popupsAllClosedEvent;
    Engine::Ref<Popup> _current;
    std::vector<Engine::Ref<Popup>> _popups;
    std::vector<BasePopup> _basePopups;
    std::vector<POPUP> _showedPopups;
    bool _destroying = false;
};

}  // namespace Tintora::UI
