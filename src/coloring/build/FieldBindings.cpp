/*
 * Connects events to handlers and disconnects them on destruction. One component moves its segment
 * subscription from picture to picture, holding the followed Pattern so that it can unsubscribe
 * from that same object; the other turns button clicks into booster use. Callbacks fetch their
 * references anew and skip null ones.
 */
#include "coloring/build/FieldBindings.h"

#include "coloring/Pattern.h"
#include "coloring/boosters/BoosterButtonParts.h"
#include "coloring/boosters/GameFieldBoosterButton.h"
#include "coloring/fieldui/ProgressPercentLabel.h"
#include "coloring/screen/GameFieldScreenBase.h"

namespace Tintora::Coloring {

void PercentLabelFollowsPicture::Awake() {
    GameFieldScreenBase* screen = _screen.Get();
    if (!screen) return;
    _initSubscription = screen->OnInitPattern().Subscribe([this](PatternContent&) {
        // Content that is not a Pattern casts to null; Follow then drops the old picture and only
        // refreshes the label.
        if (GameFieldScreenBase* opened = _screen.Get()) Follow(std::dynamic_pointer_cast<Pattern>(opened->CurrentContent()));
    });
}

void PercentLabelFollowsPicture::OnDestroy() {
    Unfollow();
    if (GameFieldScreenBase* screen = _screen.Get()) screen->OnInitPattern().Unsubscribe(_initSubscription);
    _initSubscription = 0;
}

void PercentLabelFollowsPicture::Follow(const std::shared_ptr<Pattern>& pattern) {
    // Must come before _pattern is replaced, because the stored id belongs to the old picture's
    // event.
    Unfollow();
    _pattern = pattern;
    if (_pattern) {
        _segmentSubscription = _pattern->ProgressMetaData().SegmentColoredEvent().Subscribe([this](const SegmentModel&) {
            if (ProgressPercentLabel* label = _label.Get()) label->UpdatePercentLabel();
        });
    }
    if (ProgressPercentLabel* label = _label.Get()) label->UpdatePercentLabel();
}

void PercentLabelFollowsPicture::Unfollow() {
    if (_pattern) _pattern->ProgressMetaData().SegmentColoredEvent().Unsubscribe(_segmentSubscription);
    _segmentSubscription = 0;
    _pattern.reset();
}

void BoosterButtonClick::Start() {
    auto* button = GetComponent<Engine::UI::Button>();
    if (!button) return;
    // The shop part is looked up at each click, so one added after Start still counts.
    _clickListener = button->OnClick().AddListener([this] {
        // A shop part in the button takes its clicks.
        if (GameObject().GetComponentInChildren<Booster::IShopBoosterButton>()) return;
        if (Booster::GameFieldBoosterButton* booster = _boosterButton.Get()) booster->UseBooster();
    });
}

void BoosterButtonClick::OnDestroy() {
    if (auto* button = GetComponent<Engine::UI::Button>()) button->OnClick().RemoveListener(_clickListener);
    _clickListener = 0;
}

}  // namespace Tintora::Coloring
