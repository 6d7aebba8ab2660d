/*
 * Provides the blocks from which the interface is put together in code: canvases, placed and
 * stretched rects, sprites, labels and buttons. Sprites are given by name, and a small component
 * looks the name up in an atlas, waiting for the atlas when it is not there yet. Another component
 * keeps a group transparent until the sprites beneath it are set. The helpers build on each other:
 * a pill button is a placed rect with a sprite and a filling label.
 */
#include "ui/UiBuild.h"

#include <algorithm>

#include "engine/LoopServices.h"
#include "engine/SceneObject.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteAtlas.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "ui/text/LocalizedText.h"
#include "ui/text/UniversalText.h"

namespace Tintora::UI {
namespace {
constexpr int ButtonLabelSize = 46;
// Matches the width on phones and the height on wider screens alike.
constexpr float ScalerMatch = 0.5f;
// The button sprite's lip is this share of its height: the label sits on the face above it.
constexpr float ButtonLipShare = 4.0f / 56.0f;
// A pill's label keeps clear of its round ends; a longer one is made smaller to fit.
constexpr float ButtonLabelInset = 28.0f;
}  // namespace

void UiAtlasSprite::Awake() {
    if (TryApply()) return;
    _registered = OwnerLoop().Atlases().AtlasRegistered().Subscribe([this](const Engine::SpriteAtlas& atlas) {
        // Other atlases are ignored. If the right one comes but the sprite still cannot be set,
        // the subscription stays for a later registration.
        if (atlas.Name() == atlasName && TryApply()) {
            OwnerLoop().Atlases().AtlasRegistered().Unsubscribe(_registered);
            _registered = 0;
        }
    });
}

void UiAtlasSprite::OnDestroy() {
    // The handler captures this, so it must not outlive the component. An id of 0 means there is
    // no subscription, either because none was needed or because it has already ended.
    if (_registered != 0) OwnerLoop().Atlases().AtlasRegistered().Unsubscribe(_registered);
    _registered = 0;
}

bool UiAtlasSprite::TryApply() {
    auto* image = GetComponent<Engine::UI::Image>();
    // Asks for the atlas when it is not bound, so a late-binding service can load it.
    std::shared_ptr<Engine::Sprite> sprite = OwnerLoop().Atlases().FindSprite(atlasName, spriteName);
    if (!image || !sprite) return false;
    // Read before the sprite pointer is moved into the image below, which leaves it empty. One
    // edge above zero is enough to make the image sliced.
    const Engine::Vector4 border = sprite->Border();
    const bool sliced = border.x > 0 || border.y > 0 || border.z > 0 || border.w > 0;
    image->SetSprite(std::move(sprite));
    // A filled image keeps its type: it shows a part of the sprite.
    if (sliced && image->Type() == Engine::UI::ImageType::Simple) image->SetType(Engine::UI::ImageType::Sliced);
    _applied = true;
    return true;
}

void RevealWhenSpritesApplied::Awake() { ShowIf(AllApplied()); }

void RevealWhenSpritesApplied::LateUpdate() {
    const bool applied = AllApplied();
    ShowIf(applied);
    // Sprites added beneath the group after this point are no longer waited for.
    if (applied) SetEnabled(false);  // shown for good: nothing more to look at
}

bool RevealWhenSpritesApplied::AllApplied() const {
    // Inactive children are searched too, so an unapplied sprite on one of them holds the whole
    // group back. With no sprites at all the group counts as ready and is shown.
    for (const UiAtlasSprite* sprite : GameObject().GetComponentsInChildren<UiAtlasSprite>(true)) {
        if (!sprite->IsApplied()) return false;
    }
    return true;
}

void RevealWhenSpritesApplied::ShowIf(bool shown) {
    if (auto* group = GetComponent<Engine::UI::CanvasGroup>()) group->SetAlpha(shown ? 1.0f : 0.0f);
}

namespace Build {

Engine::UI::Canvas& RootCanvas(Engine::SceneObject& object, int sortingOrder) {
    Engine::UI::Canvas& canvas = DisplayCanvas(object, sortingOrder);
    // The raycaster is the only difference from DisplayCanvas, whose canvas gets none and so takes
    // no presses through its graphics.
    object.AddComponent<Engine::UI::GraphicRaycaster>();
    return canvas;
}

Engine::UI::Canvas& DisplayCanvas(Engine::SceneObject& object, int sortingOrder) {
    auto& canvas = object.AddComponent<Engine::UI::Canvas>();
    canvas.SetSortingOrder(sortingOrder);
    auto& scaler = object.AddComponent<Engine::UI::CanvasScaler>();
    scaler.SetReferenceResolution(ReferenceResolution);
    scaler.SetMatchWidthOrHeight(ScalerMatch);
    return canvas;
}

Engine::SceneObject& Placed(Engine::SceneObject& parent, std::string name, Engine::Vector2 anchor,
                            Engine::Vector2 position, Engine::Vector2 size) {
    Engine::SceneObject& object = parent.CreateChild(std::move(name));
    Engine::RectTransform& rect = object.GetRectTransform();
    // One point serves as both anchors and the pivot, so position is the offset between that point
    // of the object and the same point of the parent. With equal anchors, sizeDelta is the size
    // itself.
    rect.anchorMin = rect.anchorMax = rect.pivot = anchor;
    rect.anchoredPosition = position;
    rect.sizeDelta = size;
    return object;
}

Engine::UI::Image& SoftShadow(Engine::SceneObject& card, float outset, float drop, float alpha) {
    // A negative margin spreads beyond the card: an outset of 10 makes the shadow 20 wider and 20
    // higher than the card.
    Engine::SceneObject& shadow = Filling(card, "Shadow", -outset);
    shadow.GetRectTransform().anchoredPosition.y = -drop;
    return Sprite(shadow, "panel_shadow", {Palette::Ink.r, Palette::Ink.g, Palette::Ink.b, alpha});
}

Engine::SceneObject& Filling(Engine::SceneObject& parent, std::string name, float margin) {
    Engine::SceneObject& object = parent.CreateChild(std::move(name));
    Engine::RectTransform& rect = object.GetRectTransform();
    rect.anchorMin = {0.0f, 0.0f};
    rect.anchorMax = {1.0f, 1.0f};
    rect.anchoredPosition = {0.0f, 0.0f};
    // With the anchors on the parent's corners, sizeDelta is the difference from the parent's
    // size: a margin of 10 in a parent 200 wide leaves 180.
    rect.sizeDelta = {-2.0f * margin, -2.0f * margin};
    return object;
}

Engine::UI::Image& Sprite(Engine::SceneObject& object, std::string_view spriteName, Engine::Color color,
                          bool raycastTarget) {
    auto& image = object.AddComponent<Engine::UI::Image>();
    image.SetColor(color);
    image.SetRaycastTarget(raycastTarget);
    // Without a name the image stays a plain rectangle in its colour, looks up no atlas and does
    // not delay a reveal.
    if (!spriteName.empty()) object.AddComponent<UiAtlasSprite>().spriteName = std::string(spriteName);
    return image;
}

Engine::UI::Text& Label(Engine::SceneObject& object, std::string_view text, int size, Engine::Color color,
                        Engine::TextAnchor alignment, bool bold) {
    auto& label = object.AddComponent<Engine::UI::Text>();
    label.SetText(text);
    label.SetFontSize(size);
    label.SetColor(color);
    label.SetAlignment(alignment);
    label.SetWrap(true);
    // Lets a press on the words reach the button or panel behind them.
    label.SetRaycastTarget(false);
    if (bold) label.SetStyle(Engine::FontStyle::Bold);
    return label;
}

void FitInRect(Engine::UI::Text& label) {
    const int size = label.FontSize();
    // The present font size becomes the upper limit, so it must be set before this call. The lower
    // limit is cut to a whole number and kept at 1 or more; text too long even then ends in an
    // ellipsis.
    label.SetBestFit(true, std::max(1, static_cast<int>(static_cast<float>(size) * SmallestFitShare)), size);
    label.SetOverflow(Engine::TextOverflow::Ellipsis);
}

void FitOnOneLine(Engine::UI::Text& label) {
    label.SetWrap(false);
    FitInRect(label);
}

void Localised(Engine::SceneObject& object, std::string key) {
    // A UniversalText already on the object is kept, so a second one is not added.
    if (!object.GetComponent<UniversalText>()) object.AddComponent<UniversalText>();
    LocalizedText& localized = object.AddComponent<LocalizedText>();
    // On an object in the scene the label has awoken already, with no key: it takes it now. A
    // template's label takes its key when it awakes.
    if (localized.IsInited()) {
        localized.SetKey(key);
    } else {
        localized.mTerm = std::move(key);
    }
}

Engine::UI::Text& LocalisedLabel(Engine::SceneObject& object, std::string key, std::string_view english, int size,
                                 Engine::Color color, Engine::TextAnchor alignment, bool bold) {
    Engine::UI::Text& text = Label(object, english, size, color, alignment, bold);
    Localised(object, std::move(key));
    return text;
}

Engine::UI::Button& PillButton(Engine::SceneObject& parent, std::string name, Engine::Vector2 anchor,
                               Engine::Vector2 position, Engine::Vector2 size, Engine::Color color,
                               std::string_view label, std::string_view spriteName) {
    Engine::SceneObject& object = Placed(parent, std::move(name), anchor, position, size);
    // The pill's own image takes the press, since its label does not.
    Sprite(object, spriteName, color, true);
    auto& button = object.AddComponent<Engine::UI::Button>();
    Engine::SceneObject& text = Filling(object, "Label");
    // Raises the bottom of the label's rect: on a button 112 high it starts 8 above the edge, 112
    // × 4 / 56.
    text.GetRectTransform().anchorMin.y = ButtonLipShare;
    // Takes 28 off each side, so a button 300 wide leaves 244 for the words.
    text.GetRectTransform().sizeDelta.x = -2.0f * ButtonLabelInset;
    FitOnOneLine(Label(text, label, ButtonLabelSize, Palette::White, Engine::TextAnchor::MiddleCenter, true));
    return button;
}

Engine::UI::Button& FillingPillButton(Engine::SceneObject& parent, std::string name, Engine::Color color, std::string key,
                                      std::string_view english) {
    // The zero size matters: once the anchors are stretched below, it makes the button exactly as
    // large as its parent.
    Engine::UI::Button& button = PillButton(parent, std::move(name), Anchors::Centre, {0.0f, 0.0f}, {0.0f, 0.0f}, color, english);
    Engine::SceneObject& object = button.GameObject();
    object.GetRectTransform().anchorMin = {0.0f, 0.0f};
    object.GetRectTransform().anchorMax = {1.0f, 1.0f};
    // Child 0 is the label, the only child PillButton makes. A child added ahead of it there would
    // receive the key instead.
    Localised(*object.Child(0), std::move(key));
    return button;
}

}  // namespace Build
}  // namespace Tintora::UI
