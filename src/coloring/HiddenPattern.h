#pragma once
// The cover over a hidden (mystery) picture on the play screen: shown while the camera is
// zoomed out, it fades in steps as the zoom grows and vanishes past the first 30 % of the zoom
// range, when a revealing booster is selected, or when the picture is completed.
//
// CheckHiddenPattern(pattern) decides from the catalogue whether the picture is hidden; only
// then is the cover shown, its image ("hiden_pattern.png" from the content CDN) loaded, and the
// zoom, booster and completion followed.

#include <memory>
#include <string>
#include <vector>

#include "coloring/IColoringGameFieldController.h"
#include "coloring/boosters/IBoosterController.h"
#include "coloring/camera/CameraController.h"
#include "coloring/screen/IGameFieldScreen.h"
#include "content/Content.h"
#include "content/catalog/IContentCatalogService.h"
#include "core/files/IFilesLoader.h"
#include "core/services/LocatorMarks.h"
#include "engine/Component.h"
#include "engine/ui/Image.h"

namespace Tintora::Coloring {

class HiddenPattern final : public Engine::Component, public Core::LocatorMarks {
    TINTORA_INJECT_SERVICES(HiddenPattern, Core::LocatorMarks, TINTORA_INJECT_PRIVATE(_cameraController),
                            TINTORA_INJECT_PRIVATE(_gameFieldScreen), TINTORA_INJECT_PRIVATE(_contentCatalogService),
                            TINTORA_INJECT_PRIVATE(_boosterController), TINTORA_INJECT_PRIVATE(_coloringController),
                            TINTORA_INJECT_PRIVATE(_filesLoader))
public:
    static constexpr float FadeStep = 0.008f;
    static constexpr float MinShownAlpha = 0.8f;
    static constexpr const char* ImageAddress = "hiden_pattern.png";

    // The booster ids that reveal the picture.
    explicit HiddenPattern(std::vector<std::string> specialBoosters) : _specialBooster(std::move(specialBoosters)) {}

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

    // A handler of the screen's picture-start event.
    void CheckHiddenPattern(ContentApp::Content& pattern);
    bool CheckHiddenPattern(const std::string& patternID) const;
    void UseSpecialBooster(const std::string& state);
    void CompletedHiddenPattern(ContentApp::Content& pattern);
    void OnZoom(float zoom);

    float Alpha() const { return _digitAlpha; }

private:
    enum class Fade { None, Out, In };
    void SetAlpha(float alpha);
    void StartFadeOut() { _fade = Fade::Out; }
    void StartFadeIn();
    void LoadImage();
    void UnsubscribeZoom();

    Engine::Ref<CameraController> _cameraController;
    Engine::Ref<IGameFieldScreen> _gameFieldScreen;
    Engine::Ref<ContentApp::IContentCatalogService> _contentCatalogService;
    Engine::Ref<Booster::IBoosterController> _boosterController;
    Engine::Ref<IColoringGameFieldController> _coloringController;
    Engine::Ref<Core::Files::IFilesLoader> _filesLoader;
    std::vector<std::string> _specialBooster;
    float _minDigitsZoom = 0.0f;
    float _maxDigitsZoom = 0.0f;
    float _digitAlpha = 1.0f;
    bool _isUseSpecial = false;
    Fade _fade = Fade::None;
    Engine::Ref<Engine::UI::RawImage> _image;
    Engine::SubscriptionId _zoomSubscription = 0;
    Engine::SubscriptionId _completionSubscription = 0;
    Engine::SubscriptionId _boosterSubscription = 0;
};

}  // namespace Tintora::Coloring
