/*
 * Drives the cover's alpha in two ways: OnZoom sets it at once, while a fade started by a booster
 * or by completion moves it a little on each Update. _digitAlpha keeps the zoom's own level and a
 * fade leaves it alone, so a fade-in knows where to stop. CheckHiddenPattern subscribes to the
 * zoom, booster and completion events once it finds the picture hidden, and OnDestroy unsubscribes
 * from them.
 */
#include "coloring/HiddenPattern.h"

#include <algorithm>
#include <cmath>

#include "core/services/ServiceLocator.h"
#include "engine/Log.h"

namespace Tintora::Coloring {
namespace {

// The zoom range is cut in ten steps; the cover's alpha drops a tenth per step.
constexpr float ZoomSteps = 10.0f;

}  // namespace

void HiddenPattern::Awake() { _image = GameObject().GetComponent<Engine::UI::RawImage>(); }

void HiddenPattern::Start() {
    GameObject().SetActive(false);
    Core::ServiceLocator::ResolveServicesInComponent(*this, true);
    if (CameraController* camera = _cameraController.Get()) {
        _minDigitsZoom = camera->MinZoom();
        _maxDigitsZoom = camera->MaxZoom();
    }
}

bool HiddenPattern::CheckHiddenPattern(const std::string& patternID) const {
    const ContentApp::IContentCatalogService* catalog = _contentCatalogService.Get();
    // Without a catalogue the picture counts as not hidden, so the cover stays off.
    return catalog && catalog->IsHiddenPatternByID(patternID);
}

void HiddenPattern::CheckHiddenPattern(ContentApp::Content& pattern) {
    // Resolved here too, so the catalogue lookup below doesn't depend on Start having run.
    Core::ServiceLocator::ResolveServicesInComponent(*this, true);
    const bool hidden = CheckHiddenPattern(pattern.ID());
    GameObject().SetActive(hidden);
    if (!hidden) return;
    LoadImage();
    if (IGameFieldScreen* screen = _gameFieldScreen.Get()) {
        _completionSubscription =
            screen->OnCompletedPattern().Subscribe([this](ContentApp::Content& completed) { CompletedHiddenPattern(completed); });
    }
    if (CameraController* camera = _cameraController.Get()) {
        _zoomSubscription = camera->ZoomEvent().Subscribe([this](float zoom) { OnZoom(zoom); });
    }
    if (Booster::IBoosterController* boosters = _boosterController.Get()) {
        _boosterSubscription =
            boosters->OnChangeSelectedBooster().Subscribe([this](const std::string& state) { UseSpecialBooster(state); });
    }
}

void HiddenPattern::LoadImage() {
    Core::Files::IFilesLoader* files = _filesLoader.Get();
    if (!files) return;
    // The load may finish after this component is gone, so the callback holds a Ref and checks it
    // instead of capturing this.
    Engine::Ref<HiddenPattern> self(this);
    const auto shown = [self](const ContentApp::TexturePtr& texture) {
        if (HiddenPattern* overlay = self.Get(); overlay && overlay->_image) overlay->_image->SetTexture(texture);
    };
    const auto failed = [] { Engine::Log::Warning("HiddenPattern : the cover image could not be loaded"); };
    files->GetTextureFromCdn(ImageAddress, "", nullptr, shown, failed, true).Forget();
}

void HiddenPattern::OnZoom(float zoom) {
    const float range = _maxDigitsZoom - _minDigitsZoom;
    // With limits 1 and 11, zoom 3.5 is 2.5 steps, cut to 2, so alpha is 0.8 and the cover still
    // shows; zoom 4.5 is cut to 3 steps, and 0.7 is under MinShownAlpha, so alpha becomes 0. An
    // empty range counts as step 0, fully opaque, and avoids a division by zero.
    const float steps = range > 0.0f ? (zoom - _minDigitsZoom) / range * ZoomSteps : 0.0f;
    float alpha = 1.0f - std::floor(steps) / ZoomSteps;
    IColoringGameFieldController* coloring = _coloringController.Get();
    if (alpha < MinShownAlpha) {
        alpha = 0.0f;
        if (coloring) coloring->SetColorPreview(false);
    } else if (coloring) {
        coloring->SetColorPreview(true);
    }
    // Alpha changes only from step to step, so zooming within one step leaves the image untouched.
    if (alpha != _digitAlpha) SetAlpha(alpha);
}

void HiddenPattern::UseSpecialBooster(const std::string& state) {
    IColoringGameFieldController* coloring = _coloringController.Get();
    if (std::find(_specialBooster.begin(), _specialBooster.end(), state) != _specialBooster.end()) {
        _isUseSpecial = true;
        if (coloring) {
            coloring->SetColorPreview(true);
            coloring->SetPreviewColor(Engine::Color::White());
        }
        StartFadeOut();
    } else if (_isUseSpecial) {
        // The flag lets only the first change away from a revealing booster bring the cover back;
        // switching between other boosters starts no fade.
        _isUseSpecial = false;
        StartFadeIn();
    }
}

void HiddenPattern::CompletedHiddenPattern(ContentApp::Content&) {
    // The zoom is let go before the fade, since OnZoom would otherwise write its own alpha over
    // the fading one.
    UnsubscribeZoom();
    if (IGameFieldScreen* screen = _gameFieldScreen.Get()) screen->OnCompletedPattern().Unsubscribe(_completionSubscription);
    _completionSubscription = 0;
    StartFadeOut();
}

void HiddenPattern::StartFadeIn() {
    // A finished fade-out has switched the object off, so it is switched on again for the fade to
    // be seen.
    GameObject().SetActive(true);
    _fade = Fade::In;
    if (_image) {
        Engine::Color color = _image->GetColor();
        color.a = 0.0f;
        _image->SetColor(color);
    }
}

void HiddenPattern::Update() {
    if (_fade == Fade::None || !_image) return;
    Engine::Color color = _image->GetColor();
    if (_fade == Fade::Out) {
        // The step is per update, not per second: from alpha 1 the fade takes about 125 updates,
        // from 0.8 about 100.
        color.a -= FadeStep;
        _image->SetColor(color);
        if (color.a <= 0.0f) {
            _fade = Fade::None;
            GameObject().SetActive(false);
        }
        return;
    }
    color.a += FadeStep;
    // The fade-in stops at the level the zoom last set, and an overshoot is cut back to it. If the
    // zoom had already hidden the cover, the target is 0 and the first update ends the fade.
    const float target = std::min(1.0f, _digitAlpha);
    if (color.a >= target) {
        color.a = target;
        _fade = Fade::None;
        // The preview colour and mode set for the booster are put back only when the cover has
        // reached its level.
        if (IColoringGameFieldController* coloring = _coloringController.Get()) {
            coloring->SetPreviewColor(Engine::Color::Black());
            coloring->SetColorPreview(false);
        }
    }
    _image->SetColor(color);
}

void HiddenPattern::SetAlpha(float alpha) {
    _digitAlpha = alpha;
    if (!_image) return;
    Engine::Color color = _image->GetColor();
    color.a = alpha;
    _image->SetColor(color);
}

void HiddenPattern::UnsubscribeZoom() {
    if (CameraController* camera = _cameraController.Get()) camera->ZoomEvent().Unsubscribe(_zoomSubscription);
    _zoomSubscription = 0;
}

void HiddenPattern::OnDestroy() {
    UnsubscribeZoom();
    if (Booster::IBoosterController* boosters = _boosterController.Get()) {
        boosters->OnChangeSelectedBooster().Unsubscribe(_boosterSubscription);
    }
    if (IGameFieldScreen* screen = _gameFieldScreen.Get()) screen->OnCompletedPattern().Unsubscribe(_completionSubscription);
}

}  // namespace Tintora::Coloring
