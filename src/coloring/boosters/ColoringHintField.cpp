/*
 * Answers the hints' questions by forwarding them to the colouring controller and its current
 * pattern. Both are looked up anew on each call and not kept, so a change of picture needs no
 * notice here; when one is absent, the calls return a neutral value or do nothing.
 */
#include "coloring/boosters/ColoringHintField.h"

#include "core/services/ServiceLocator.h"

namespace Tintora::Coloring {

ColoringController* ColoringHintField::Controller() const {
    if (ColoringController* controller = _coloringController.Get()) return controller;
    return Core::ServiceLocator::Get<ColoringController>(true);
}

Pattern* ColoringHintField::OpenPattern() const {
    const ColoringController* controller = Controller();
    Pattern* pattern = controller ? controller->CurrentPattern().get() : nullptr;
    // A pattern that is not initialised yet counts as no open picture, which keeps callers away
    // from its metadata.
    return pattern && pattern->IsInited() ? pattern : nullptr;
}

int ColoringHintField::ActiveColorKey() const {
    const ColoringController* controller = Controller();
    return controller ? controller->ActiveColorKey() : -1;
}

std::optional<std::vector<IHintField::Segment>> ColoringHintField::SegmentsOfColor(int colorKey) const {
    const Pattern* pattern = OpenPattern();
    const std::vector<SegmentModel>* segments = pattern ? pattern->MetaData().GetSegmentsByColorKey(colorKey) : nullptr;
    // No list for the colour gives nullopt, while an existing but empty list gives an empty
    // vector.
    if (!segments) return std::nullopt;
    std::vector<Segment> result;
    result.reserve(segments->size());
    for (const SegmentModel& segment : *segments) {
        // The coloured flag is copied at the time of the call and does not follow later colouring.
        result.push_back({segment.NumberPlace(), pattern->ProgressMetaData().IsSegmentColored(segment)});
    }
    return result;
}

void ColoringHintField::AddBoosterUsed() {
    if (Pattern* pattern = OpenPattern()) pattern->ProgressMetaData().AddBoosterUsed();
}

Engine::Vector2 ColoringHintField::ScalePlane() const {
    const ColoringController* controller = Controller();
    return controller ? controller->ScalePlane() : Engine::Vector2{};
}

Engine::Vector2 ColoringHintField::TextureSize() const {
    const ColoringController* controller = Controller();
    return controller ? controller->TextureSize() : Engine::Vector2{};
}

}  // namespace Tintora::Coloring
