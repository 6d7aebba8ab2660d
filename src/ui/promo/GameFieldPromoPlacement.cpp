/*
 * Counts reported steps and turns the one that reaches the set count into a promo check, at once
 * or through a timer. Control runs from OnEnable or CheckDone through Ready to Check, while
 * OnDisable cuts it short; _delayedCheck and _locked record what is left to undo.
 */
#include "ui/promo/GameFieldPromoPlacement.h"

#include "core/screen/UITouchBlockerHandler.h"
#include "core/services/ServiceLocator.h"
#include "engine/LoopServices.h"

namespace Tintora::UI {

void GameFieldPromoPlacement::OnEnable() {
    Core::ServiceLocator::ResolveServicesInComponent(*this, false);
    _checks = 0;
    if (_lockGameField) {
        Core::UITouchBlockerHandler::LockTouch(LockPlace);
        _locked = true;
    }
    // Comes after the lock, so that with no delay either, Check releases it within this same call.
    if (_checkCount == 0) Ready();
}

void GameFieldPromoPlacement::OnDisable() {
    if (_delayedCheck != 0) OwnerLoop().Timers().Cancel(_delayedCheck);
    _delayedCheck = 0;
    // The lock is counted: one left behind would hold the field's touches for good.
    ReleaseLock();
}

void GameFieldPromoPlacement::CheckDone() {
    ++_checks;
    // Equality rather than >= keeps it to one check: with _checkCount 3 the third call triggers it
    // and a fourth does nothing.
    if (_checks == _checkCount) Ready();
}

void GameFieldPromoPlacement::Ready() {
    if (_showDelay <= 0.0f) {
        Check();
        return;
    }
    _delayedCheck = OwnerLoop().Timers().Schedule(*this, _showDelay, Engine::TimeMode::Scaled, [this] {
        _delayedCheck = 0;
        Check();
    });
}

void GameFieldPromoPlacement::Check() {
    // Released before the manager is looked at, so a missing one can't leave the touches held.
    ReleaseLock();
    if (Ads::IPromoManager* promos = _promoManager.Get()) promos->CheckPromoPlacement(_place);
}

void GameFieldPromoPlacement::ReleaseLock() {
    if (!_locked) return;
    _locked = false;
    Core::UITouchBlockerHandler::UnlockTouch(LockPlace);
}

}  // namespace Tintora::UI
