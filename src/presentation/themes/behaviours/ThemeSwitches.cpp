/*
 * Switches the active theme of a group from a timed setup, a toggle or a button. All three go
 * through SkinsManager::SetActiveSkin and then RequestSave, which does nothing when no save
 * service is bound. The toggle takes its first state from the active theme and afterwards flips
 * its own flag.
 */
#include "presentation/themes/behaviours/ThemeSwitches.h"

#include "core/contracts/ILocalisationManager.h"
#include "core/save/ISaveService.h"
#include "core/services/ServiceLocator.h"
#include "engine/Log.h"
#include "engine/SceneObject.h"
#include "engine/anim/Animator.h"
#include "engine/text/Format.h"
#include "presentation/themes/engine/SkinsManager.h"
#include "ui/text/UniversalText.h"

namespace Tintora::Themes {
namespace {

void RequestSave() {
    if (auto* save = Core::ServiceLocator::Get<Core::ISaveService>(true)) save->Save(false);
}

}  // namespace

void DefaultSkinSetup::Start() {
    if (_autoChangeSkin) StartRoutine(SetupAfterWait());
}

Engine::Routine DefaultSkinSetup::SetupAfterWait() {
    co_await Engine::WaitForGameSeconds{_waitTimeBeforeChange};
    // Read again after the wait, so clearing the flag in the meantime cancels the change.
    if (!_autoChangeSkin) co_return;
    bool changed = false;
    // ChangeSkin stands left of the || so that it runs for every listed theme; the other way
    // round, the first change would skip the rest.
    for (const SkinId& skin : Skins) changed = ChangeSkin(skin) || changed;
    if (changed) RequestSave();
}

bool DefaultSkinSetup::ChangeSkin(const SkinId& skin) {
    if (SkinsManager::GetActiveSkinIndex(skin.groupID) == skin.skinId) return false;
    Engine::Log::Info(Engine::Format("Skin group {0} change to {1}", skin.groupID, skin.skinId));
    SkinsManager::SetActiveSkin(skin.skinId, skin.groupID);
    return true;
}

void SkinSwitchTumbler::SetEnabled(bool enabled) {
    _isToggleEnabled = enabled;
    Redraw();
}

void SkinSwitchTumbler::Start() {
    // A switched-off tumbler hides its whole object and leaves label and state untouched.
    if (!_enabled) {
        GameObject().SetActive(false);
        return;
    }
    if (!_tumblerLabelText.empty() && _tumblerLabel) {
        if (const auto* texts = Core::ServiceLocator::Get<Localisation::ILocalisationManager>(true)) {
            _tumblerLabel->SetText(texts->GetTranslation(_tumblerLabelText));
        }
    }
    // Any theme of the group other than the "on" one counts as off: with "on" as 1 and "off" as 0,
    // an active theme 2 also shows off.
    SetEnabled(SkinsManager::GetActiveSkinIndex(_onModeSkin.groupID) == _onModeSkin.skinId);
}

void SkinSwitchTumbler::OnToggle() {
    SetEnabled(!_isToggleEnabled);
    // The flag has just been flipped, so it names the new state: a toggle from off picks the "on"
    // theme.
    const SkinId& chosen = _isToggleEnabled ? _onModeSkin : _offModeSkin;
    SkinsManager::SetActiveSkin(chosen.skinId, chosen.groupID);
    RequestSave();
    Redraw();
}

void SkinSwitchTumbler::Redraw() {
    if (_animator) _animator->SetBool(StateParameter, _isToggleEnabled);
}

void ButtonSkinSwitch::OnButtonClick() {
    // Reading the group first gives it its save entry, so the first tap of a player whose group
    // nothing has shown yet is not ignored.
    SkinsManager::GetActiveSkinIndex(skinId.groupID);
    SkinsManager::SetActiveSkin(skinId.skinId, skinId.groupID);
    RequestSave();
}

}  // namespace Tintora::Themes
