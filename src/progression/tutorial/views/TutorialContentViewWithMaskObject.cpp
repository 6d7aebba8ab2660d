/*
 * Carries out the timed changes of the dim, the highlight and the arrow for derived views. Each
 * operation either writes the end state directly or sets a start state and hands the rest to a
 * tween. The shorter MoveMask and MoveArrow overloads fill in the element's current place as the
 * start and pass on to the longer ones, which end in MoveMaskObject.
 */
#include "progression/tutorial/views/TutorialContentViewWithMaskObject.h"

#include <cmath>

#include "engine/SceneObject.h"
#include "engine/tween/TweenShortcuts.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/UiTweens.h"

namespace Tintora::Progression {
namespace {

// Sizes this close (squared distance) count as equal.
constexpr float SameSizeSquared = 1e-10f;
constexpr float FullTurn = 360.0f;

Engine::Color WithAlpha(Engine::Color color, float alpha) {
    color.a = alpha;
    return color;
}

Engine::Vector3 PlaceOf(const Engine::SceneObject& object) {
    const Engine::Vector2 place = object.GetRectTransform().anchoredPosition;
    return {place.x, place.y, 0.0f};
}

void SetPlace(Engine::SceneObject& object, Engine::Vector3 place) {
    object.GetRectTransform().anchoredPosition = {place.x, place.y};
}

// The end angle reached from start the shorter way round.
float ShortestEnd(float start, float end) {
    // The remainder lies between -360 and 360, and one full turn more or less brings it within
    // half a turn. From 350 to 10 the difference of -340 becomes 20 and the end is 370; from 330
    // to -30 nothing is left to turn.
    float delta = std::fmod(end - start, FullTurn);
    if (delta > FullTurn / 2.0f) delta -= FullTurn;
    if (delta < -FullTurn / 2.0f) delta += FullTurn;
    return start + delta;
}

}  // namespace

void TutorialContentViewWithMaskObject::ChangeMaskAlpha(float startA, float endA, double showTime,
                                                        OnCompleteAction onComplete) {
    CutOutBackground* background = _maskBG.Get();
    Engine::UI::Graphic* highlight = _maskObject.Get();
    if (showTime == 0.0) {
        if (background) background->SetColor(WithAlpha(background->GetColor(), endA));
        if (highlight) highlight->SetColor(WithAlpha(highlight->GetColor(), endA));
        return;
    }
    if (highlight) {
        // The start alpha is written before the tween is made, so the fade begins there and not at
        // the alpha the highlight had.
        highlight->SetColor(WithAlpha(highlight->GetColor(), startA));
        Engine::Tweens::ColorTo(*highlight, WithAlpha(highlight->GetColor(), endA), showTime);
    }
    if (background) {
        background->SetColor(WithAlpha(background->GetColor(), startA));
        // The background is a component with its own colour, so the tween goes through its getter
        // and setter, and each new value reaches all four strips. The callback hangs on this tween
        // alone, so it runs once and not a second time for the highlight.
        Engine::Tweens::Property(*background, &CutOutBackground::GetColor, &CutOutBackground::SetColor,
                                 WithAlpha(background->GetColor(), endA), showTime)
            .OnComplete([onComplete] {
                if (onComplete) onComplete();
            });
    }
}

void TutorialContentViewWithMaskObject::MoveMaskObject(Engine::SceneObject& target, Engine::Vector3 startPos,
                                                       Engine::Vector3 endPos, double moveTime, bool /*loop*/,
                                                       OnCompleteAction onComplete) {
    if (moveTime == 0.0) {
        SetPlace(target, endPos);
        if (onComplete) onComplete();
        return;
    }
    // Puts the target at startPos first, because the tween is given only an end. The z of both
    // positions is ignored.
    SetPlace(target, startPos);
    Engine::Tweens::AnchorPosition(target, {endPos.x, endPos.y}, moveTime).OnComplete([onComplete] {
        if (onComplete) onComplete();
    });
}

void TutorialContentViewWithMaskObject::RotateMaskObject(Engine::SceneObject& target, float startRotation,
                                                         float endRotation, double moveTime, bool /*loop*/) {
    if (moveTime == 0.0) {
        target.GetTransform().rotationZ = endRotation;
        return;
    }
    target.GetTransform().rotationZ = startRotation;
    // The tween's end may lie outside one turn, such as 370 for 10, so the angle afterwards equals
    // endRotation only up to full turns.
    Engine::Tweens::RotateZ(target, ShortestEnd(startRotation, endRotation), moveTime);
}

// The end comes before the start here and in MoveArrow, the reverse of MoveMaskObject; both are
// the same type, so the compiler won't notice a swap.
void TutorialContentViewWithMaskObject::MoveMask(Engine::Vector3 endPos, Engine::Vector3 startPos, double moveTime,
                                                 bool loop, OnCompleteAction onMoveEnd) {
    // Recorded even when there is no highlight to move, and before the move ends, so it tells the
    // target and not the present place.
    _maskEndPosition = endPos;
    if (Engine::UI::Graphic* highlight = _maskObject.Get()) {
        MoveMaskObject(highlight->GameObject(), startPos, endPos, moveTime, loop, std::move(onMoveEnd));
    }
}

void TutorialContentViewWithMaskObject::MoveMask(Engine::Vector3 endPos, double moveTime, bool loop,
                                                 OnCompleteAction onMoveEnd) {
    const Engine::UI::Graphic* highlight = _maskObject.Get();
    // Without a highlight the start has no use, and endPos merely fills the parameter.
    MoveMask(endPos, highlight ? PlaceOf(highlight->GameObject()) : endPos, moveTime, loop, std::move(onMoveEnd));
}

void TutorialContentViewWithMaskObject::MoveArrow(Engine::Vector3 endPos, Engine::Vector3 startPos, double moveTime) {
    _arrowEndPosition = endPos;
    if (Engine::SceneObject* arrow = _arrow.Get()) MoveMaskObject(*arrow, startPos, endPos, moveTime, false);
}

void TutorialContentViewWithMaskObject::MoveArrow(Engine::Vector3 endPos, double moveTime) {
    const Engine::SceneObject* arrow = _arrow.Get();
    MoveArrow(endPos, arrow ? PlaceOf(*arrow) : endPos, moveTime);
}

void TutorialContentViewWithMaskObject::СhangeMaskSize(Engine::Vector2 newSize, double moveTime) {
    Engine::UI::Graphic* highlight = _maskObject.Get();
    if (!highlight) return;
    Engine::SceneObject& object = highlight->GameObject();
    const Engine::Vector2 current = object.GetRectTransform().sizeDelta;
    const float dx = current.x - newSize.x;
    const float dy = current.y - newSize.y;
    // Avoids starting a tween that would change nothing, as when two steps in a row use the same
    // hole.
    if (dx * dx + dy * dy < SameSizeSquared) return;
    if (moveTime == 0.0) {
        object.GetRectTransform().sizeDelta = newSize;
        return;
    }
    Engine::Tweens::SizeDelta(object, newSize, moveTime);
}

}  // namespace Tintora::Progression
