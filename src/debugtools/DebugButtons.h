#pragma once
// The debug panel's buttons that clear or open something; each runs the base click handling
// first. ClearAllLocalCache offers its operations to scene controls.

#include "core/contracts/ITutorialContentService.h"
#include "engine/Component.h"
#include "engine/Ref.h"
#include "ui/ButtonClickListener.h"

namespace Tintora::DebugTools {

// Opens the ads mediation SDK's debugger.
class ButtonAdsDebugger : public UI::ButtonClickListener {
public:
    void OnButtonClick() override;
};

// Clears the files loader's download cache.
class ButtonClearCache : public UI::ButtonClickListener {
public:
    void OnButtonClick() override;
};

// Deletes every preference.
class ButtonClearPreferences : public UI::ButtonClickListener {
public:
    void OnButtonClick() override;
};

// Shows the in-game log console.
class ButtonShowDebugConsole : public UI::ButtonClickListener {
public:
    void OnButtonClick() override;
};

// Deletes the stored save.
class ButtonDeleteSave : public UI::ButtonClickListener {
public:
    void OnButtonClick() override;
};

// Forgets what every tutorial completed.
class TutorialContentSaveClearButton : public UI::ButtonClickListener {
public:
    void Start() override;
    void OnButtonClick() override;

private:
    Engine::Ref<Progression::ITutorialContentService> _tutorialService;
};

class ClearAllLocalCache : public Engine::Component {
public:
    bool _quitAfterClearAll = false;

    // The download cache, when its loader is there and loaded.
    void ClearAssetCache();
    void DeleteAllPersistentFiles();
    void DeleteAllPreferences();
    // The three in this order, then the quit when _quitAfterClearAll is set.
    void ClearAll();
};

}  // namespace Tintora::DebugTools
