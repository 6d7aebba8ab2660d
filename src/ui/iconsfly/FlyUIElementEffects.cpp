/*
 * Turns the effect parameters into a plan plus a path shape and hands both to the shared runner.
 * StartFly does the gating and capping once for the whole family; the variants override only
 * CreateInternalTween.
 */
#include "ui/iconsfly/FlyUIElementEffects.h"

#include <algorithm>

namespace Tintora::UI {

void FlyUIElementLinearEffect::StartFly(int count, bool force) {
    if (_runner.IsFlying() && !force) return;
    _runner.SetFlying(true);
    // With no maximum set the cap is 50, so a request for 80 copies flies 50.
    CreateInternalTween(std::min(count, _parameters.MaxElements()));
}

// Built anew from _parameters for each flight, so edited parameters take effect at the next start.
FlyElementsPlan FlyUIElementLinearEffect::Plan() const {
    return {_parameters.startTarget,      _parameters.flyTarget,
            _parameters.flyElementTemplate, _parameters.duration,
            _parameters.elementInsertTimeMultipler, _parameters.flyEasing};
}

void FlyUIElementLinearEffect::CreateInternalTween(int count) {
    _runner.FlyLinear(Plan(), count, {LinearPath::Straight, {}, 1.0f, true});
}

void FlyUIElementLinearCurvedEffect::CreateInternalTween(int count) {
    _runner.FlyLinear(Plan(), count,
                      {LinearPath::Curved, {_parameters.horizontalRange, _parameters.verticalRange}, 1.0f, true});
}

void FlyUIElementLinearScaledEffect::CreateInternalTween(int count) {
    _runner.FlyLinear(Plan(), count, {LinearPath::Scaled, {}, _parameters.maxScale, false});
}

void FlyUIElementFromCircleEffect::CreateInternalTween(int count) {
    _runner.FlyFromCircle(Plan(), count,
                          {_parameters.radius, _parameters.radiusShiftX, _parameters.radiusShiftY, _parameters.flyCurved,
                           _parameters.horizontalRange, _parameters.verticalRange});
}

}  // namespace Tintora::UI
