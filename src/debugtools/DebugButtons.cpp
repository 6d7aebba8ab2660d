/*
 * Carries out the debug panel's clicks by passing each to the service or engine part that owns the
 * data. Services are looked up at the click or, for the tutorials, in Start, and the click goes no
 * further when one is missing. Showing the console and deleting the save are started and not
 * waited for. ClearAllLocalCache runs its steps one after another and can end by quitting.
 */
#include "debugtools/DebugButtons.h"

#include "ads/platform/AdsPlatformApplovin.h"
#include "core/constants/Constants.h"
#include "core/files/FileStorageUtils.h"
#include "core/files/IFilesLoader.h"
#include "core/save/ISaveService.h"
#include "core/services/ServiceLocator.h"
#include "engine/Find.h"
#include "engine/Log.h"
#include "engine/io/Preferences.h"
#include "platform/ApplicationQuit.h"
#include "ui/popups/IPopupsManager.h"

namespace Tintora::DebugTools {

void ButtonAdsDebugger::OnButtonClick() {
    UI::ButtonClickListener::OnButtonClick();
    if (auto* ads = Engine::FindObjectOfType<Ads::AdsPlatformApplovin>()) {
        ads->ShowMediationDebugger();
    } else {
        Engine::Log::Warning("ButtonAdsDebugger: no ads mediation SDK in the game", this);
    }
}

void ButtonClearCache::OnButtonClick() {
    UI::ButtonClickListener::OnButtonClick();
    if (auto* files = Core::ServiceLocator::Get<Core::Files::IFilesLoader>()) files->ClearCache();
}

void ButtonClearPreferences::OnButtonClick() {
    UI::ButtonClickListener::OnButtonClick();
    Engine::Preferences::DeleteAll();
    // Deleting isn't enough, the emptied preferences have to be saved too. When that fails, the
    // error is logged and the success line is skipped.
    if (const Engine::FileResult saved = Engine::Preferences::Save(); !saved) {
        Engine::Log::Error("ButtonClearPreferences: the cleared preferences can't be saved: " + saved.error, this);
        return;
    }
    Engine::Log::Warning("ButtonClearPreferences: PlayerPrefs cleared", this);
}

void ButtonShowDebugConsole::OnButtonClick() {
    UI::ButtonClickListener::OnButtonClick();
    if (auto* popups = Core::ServiceLocator::Get<UI::IPopupsManager>()) {
        popups->ShowPopupAsync(POPUP::PopupDebugConsole).Forget();
    }
}

void ButtonDeleteSave::OnButtonClick() {
    UI::ButtonClickListener::OnButtonClick();
    if (auto* save = Core::ServiceLocator::Get<Core::ISaveService>()) save->DeleteSaveData().Forget();
}

void TutorialContentSaveClearButton::Start() {
    // The click doesn't look again, so a tutorial service registered after this point isn't found.
    _tutorialService = Core::ServiceLocator::Get<Progression::ITutorialContentService>();
    UI::ButtonClickListener::Start();
}

void TutorialContentSaveClearButton::OnButtonClick() {
    UI::ButtonClickListener::OnButtonClick();
    if (auto* tutorials = _tutorialService.Get()) tutorials->ClearTutorialsSave();
}

void ClearAllLocalCache::ClearAssetCache() {
    auto* files = Core::ServiceLocator::Get<Core::Files::IFilesLoader>(true);
    // Unlike ButtonClearCache, this leaves a loader alone that hasn't loaded yet.
    if (files && files->IsLoaded()) files->ClearCache();
}

void ClearAllLocalCache::DeleteAllPersistentFiles() { Core::Files::FileStorageUtils::DeleteAllPersistent(); }

void ClearAllLocalCache::DeleteAllPreferences() {
    Engine::Preferences::DeleteAll();
    if (const Engine::FileResult saved = Engine::Preferences::Save(); !saved) {
        Engine::Log::Error("ClearAllLocalCache: the cleared preferences can't be saved: " + saved.error, this);
    }
}

// No step reports a result, so a failed preferences save is logged and the quit still follows. The
// quit has to stay last, after the clearing calls.
void ClearAllLocalCache::ClearAll() {
    ClearAssetCache();
    DeleteAllPersistentFiles();
    DeleteAllPreferences();
    if (_quitAfterClearAll) Core::Platform::RunApplicationQuit()->Quit();
}

}  // namespace Tintora::DebugTools
