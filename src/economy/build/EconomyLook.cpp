/*
 * Builds the pieces that the economy's popups and header buttons are put together from, out of
 * scene objects placed, tinted and labelled through UI::Build. The builders hang their objects
 * under the parent they are given and answer references into that tree, so a caller can go on
 * adjusting what it got. Text helpers put a UniversalText beside the plain label and answer that
 * component, through which the words can be changed later. The one thing kept between calls is the
 * grey material, held in the current run's state.
 */
#include "economy/build/EconomyLook.h"

#include "engine/RunContext.h"
#include "engine/SceneObject.h"
#include "engine/render/Material.h"
#include "engine/render/Shader.h"
#include "engine/ui/Button.h"
#include "engine/ui/Clipping.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMath.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "ui/popups/PopupButtons.h"
#include "ui/text/UniversalText.h"

namespace Tintora::Economy::Look {
namespace {

// Vertical offsets from a top anchor are negative downwards: the title covers the band from 60 to
// 144 below the panel's top edge.
constexpr float TitleTop = -60.0f;
constexpr float TitleHeight = 84.0f;
constexpr float TitleWidth = 620.0f;
constexpr float CrossSide = 96.0f;
constexpr float CrossInset = 28.0f;
// The coin is this much of the price's height, and stands this far left of the amount.
constexpr float CoinShare = 0.9f;
constexpr float CoinGap = 14.0f;
constexpr float HeaderCaptionHeight = 36.0f;
constexpr const char* GreyShaderPath = "Shaders/UiGrayscale";

// State held by the run context rather than in a static, so the material belongs to the run; it is
// null until GreyMaterial is first called.
struct LookRunState {
    std::shared_ptr<Engine::Material> grey;
};

}  // namespace

// The top value goes straight into the anchored position, so a line further down takes a more
// negative number, unlike the positive margins of VerticalScrollList.
UI::UniversalText& TextLine(Engine::SceneObject& panel, std::string name, float top, float height,
                            std::string_view text, int size, Engine::Color color, bool bold) {
    Engine::SceneObject& object =
        UI::Build::Placed(panel, std::move(name), UI::Anchors::Top, {0.0f, top}, {ContentWidth, height});
    UI::Build::FitInRect(UI::Build::Label(object, text, size, color, Engine::TextAnchor::MiddleCenter, bold));
    return object.AddComponent<UI::UniversalText>();
}

UI::UniversalText& Title(Engine::SceneObject& panel, std::string_view text) {
    UI::UniversalText& title = TextLine(panel, "Title", TitleTop, TitleHeight, text, TitleSize, UI::Palette::Ink, true);
    // Clear of the close cross in the corner.
    title.GameObject().GetRectTransform().sizeDelta.x = TitleWidth;
    // Comes after the width is cut from 760 to 620, the room the text has to fit in; a title
    // without a text component is left as it is.
    if (Engine::UI::Text* label = title.GetTextUI()) UI::Build::FitOnOneLine(*label);
    return title;
}

Engine::UI::Button& Action(Engine::SceneObject& panel, std::string name, Engine::Vector2 position, Engine::Vector2 size,
                           Engine::Color color, std::string_view english) {
    return UI::Build::PillButton(panel, std::move(name), UI::Anchors::Bottom, position, size, color, english);
}

UI::UniversalText& ButtonLabel(Engine::UI::Button& button) {
    // Relies on the label being the button's first child, so nothing may be inserted before it.
    // Asking twice is fine: the component found the first time is answered again instead of adding
    // a second.
    Engine::SceneObject& label = *button.GameObject().Child(0);
    if (auto* text = label.GetComponent<UI::UniversalText>()) return *text;
    return label.AddComponent<UI::UniversalText>();
}

UI::UniversalText& CoinPrice(Engine::SceneObject& parent, std::string name, Engine::Vector2 anchor,
                             Engine::Vector2 position, int size, Engine::Color color) {
    // For size 56 the row is 78.4 high and the coin 70.56 wide. The coin's middle lies 42.28 left
    // of the centre, so its right edge is at -7, while the amount starts at +7: together the gap
    // of 14.
    const float height = static_cast<float>(size) * 1.4f;
    Engine::SceneObject& row = UI::Build::Placed(parent, std::move(name), anchor, position, {ContentWidth, height});
    const float coin = height * CoinShare;
    // The coin ends just left of the row's centre and the amount starts just right of it.
    Engine::SceneObject& amount =
        UI::Build::Placed(row, "Amount", UI::Anchors::Centre, {CoinGap / 2.0f, 0.0f}, {ContentWidth / 2.0f, height});
    // With the pivot on the left edge a longer amount grows to the right and its first digit stays
    // beside the coin.
    amount.GetRectTransform().pivot = {0.0f, 0.5f};
    UI::Build::Label(amount, "0", size, color, Engine::TextAnchor::MiddleLeft, true);
    Engine::SceneObject& icon = UI::Build::Placed(row, "Coin", UI::Anchors::Centre,
                                                  {-(coin + CoinGap) / 2.0f, 0.0f}, {coin, coin});
    UI::Build::Sprite(icon, "coin", UI::Palette::White).SetPreserveAspect(true);
    return amount.AddComponent<UI::UniversalText>();
}

HeaderButton RoundHeaderButton(Engine::SceneObject& parent, std::string name, Engine::Color color,
                               std::string_view sprite, float captionOverhang) {
    Engine::SceneObject& root = UI::Build::Filling(parent, std::move(name));
    Engine::SceneObject& face = UI::Build::Filling(root, "Face");
    // Lifts the face's lower edge by the caption's height, which leaves a band of 36 at the bottom
    // of the root. The button sits on the face, so that band is not part of it.
    Engine::UI::SetOffsetMin(face, {0.0f, HeaderCaptionHeight});
    UI::Build::SoftShadow(face, 14.0f, 5.0f, 0.14f);
    Engine::UI::Image& background = UI::Build::Sprite(UI::Build::Filling(face, "Background"), "button_round", color, true);
    face.AddComponent<Engine::UI::Button>().SetTargetGraphic(&background);
    UI::Build::Sprite(UI::Build::Filling(face, "Icon", 16.0f), sprite, UI::Palette::White).SetPreserveAspect(true);
    Engine::SceneObject& caption = UI::Build::Filling(root, "Caption");
    // Pins both vertical anchors to the root's bottom edge before the offsets are set, since
    // offsets are measured from the anchors. The band then stays 36 high whatever the root's
    // height, and reaches past it by the overhang on both sides.
    caption.GetRectTransform().anchorMax.y = 0.0f;
    Engine::UI::SetOffsetMin(caption, {-captionOverhang, 0.0f});
    Engine::UI::SetOffsetMax(caption, {captionOverhang, HeaderCaptionHeight});
    return {root, face, caption};
}

UI::UniversalText& HeaderCaption(Engine::SceneObject& caption, std::string name, Engine::Color color, int size) {
    Engine::SceneObject& label = UI::Build::Filling(caption, std::move(name));
    UI::Build::FitOnOneLine(UI::Build::Label(label, "", size, color, Engine::TextAnchor::MiddleCenter, true));
    return label.AddComponent<UI::UniversalText>();
}

std::shared_ptr<Engine::Material> GreyMaterial() {
    // Created on first use and then shared: a property changed on the answered material shows on
    // everything that uses it.
    auto& state = Engine::RunContext::Current().State<LookRunState>();
    if (!state.grey) state.grey = std::make_shared<Engine::Material>(Engine::Shader::Find(GreyShaderPath), "UI-Grey");
    return state.grey;
}

ScrollList VerticalScrollList(Engine::SceneObject& panel, std::string name, float top, float bottom, float spacing) {
    Engine::SceneObject& view = UI::Build::Filling(panel, std::move(name));
    Engine::RectTransform& area = view.GetRectTransform();
    // Shrinks the view by both margins, then shifts its middle by half their difference. With top
    // 200 and bottom 100 it loses 300 in height and moves down 50, which leaves 200 above and 100
    // below.
    area.sizeDelta.y = -(top + bottom);
    area.anchoredPosition.y = (bottom - top) / 2.0f;
    view.AddComponent<Engine::UI::Graphic>();
    view.AddComponent<Engine::UI::RectMask2D>();
    auto& scroll = view.AddComponent<Engine::UI::ScrollRect>();
    scroll.SetHorizontal(false);
    scroll.SetVertical(true);
    Engine::SceneObject& content = view.CreateChild("Content");
    Engine::RectTransform& rect = content.GetRectTransform();
    // Anchored and pivoted at the view's top edge, so the content takes the view's width and grows
    // downwards as the fitter raises its height from zero; the first child stays at the top.
    rect.anchorMin = {0.0f, 1.0f};
    rect.anchorMax = {1.0f, 1.0f};
    rect.pivot = {0.5f, 1.0f};
    rect.sizeDelta = {0.0f, 0.0f};
    scroll.SetContent(&content);
    Stack<Engine::UI::VerticalLayoutGroup>(content, spacing, Engine::UI::TextAnchor::UpperCenter);
    content.AddComponent<Engine::UI::ContentSizeFitter>().SetVerticalFit(
        Engine::UI::ContentSizeFitter::FitMode::PreferredSize);
    return {view, scroll, content};
}

Engine::UI::Button& CloseCross(Engine::SceneObject& panel) {
    Engine::SceneObject& cross = UI::Build::Placed(panel, "CloseButton", {1.0f, 1.0f},
                                                   {-CrossInset - CrossSide / 2.0f, -CrossInset - CrossSide / 2.0f},
                                                   {CrossSide, CrossSide});
    UI::Build::Sprite(cross, "button_round", UI::Palette::Groove, true);
    UI::Build::Sprite(UI::Build::Filling(cross, "Icon", CrossSide * 0.28f), "close_x", UI::Palette::InkSoft)
        .SetPreserveAspect(true);
    auto& button = cross.AddComponent<Engine::UI::Button>();
    // Closing comes from this component, so the caller needs no click handler of its own for it.
    cross.AddComponent<UI::ButtonCloseCurrent>();
    return button;
}

}  // namespace Tintora::Economy::Look
