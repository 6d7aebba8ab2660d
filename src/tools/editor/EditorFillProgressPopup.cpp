/*
 * Builds the fill-progress popup and fills it with one picture's progress, segment and colour
 * counts, image and per-colour swatches. The prefab builder creates the views and stores them in
 * the popup's fields; Show then takes the picture ID and starts a load that nobody waits for, and
 * the views are filled when it completes. A successful load takes a reference on the picture,
 * which the popup keeps until it is destroyed. If the popup goes first, the load returns the
 * reference itself.
 */
#include "tools/editor/EditorFillProgressPopup.h"

#include <algorithm>

#include "coloring/Pattern.h"
#include "core/services/ServiceLocator.h"
#include "engine/Log.h"
#include "engine/Prefabs.h"
#include "engine/io/SafePath.h"
#include "engine/text/Format.h"
#include "ui/LoadingViews.h"
#include "ui/UiBuild.h"
#include "ui/popups/PopupFrame.h"
#include "ui/popups/PopupShow.h"

namespace Tintora::Tools::Editor {
namespace {

namespace Build = UI::Build;
namespace Palette = UI::Palette;
using Engine::TextAnchor;
using Engine::Vector2;
using UI::Anchors::Bottom;
using UI::Anchors::Top;

constexpr Vector2 PanelSize{880.0f, 1520.0f};
constexpr float ContentWidth = 760.0f;
constexpr float PictureSide = 380.0f;
constexpr Vector2 SwatchCell{126.0f, 104.0f};
constexpr float SwatchSide = 56.0f;
constexpr int FigureSize = 40;

// The offset is measured from the panel's top edge, so lower lines have more negative values. Text
// too long for the content width is fitted on one line, not wrapped.
Engine::UI::Text& Line(Engine::SceneObject& panel, std::string name, float top, std::string_view text, int size,
                       Engine::Color color, bool bold = false) {
    Engine::SceneObject& object = Build::Placed(panel, std::move(name), Top, {0.0f, top}, {ContentWidth, 64.0f});
    Engine::UI::Text& label = Build::Label(object, text, size, color, TextAnchor::MiddleCenter, bold);
    Build::FitOnOneLine(label);
    return label;
}

// The fields set here are the popup's only link to its views. Show, Start and ShowPicture test
// each one before use, so a view can be left out without breaking the others.
Engine::SceneObject& BuildFillProgress(Engine::SceneObject& parent) {
    auto frame = Build::PopupFrame<EditorFillProgressPopup>(parent, "PopupFillProgress", PanelSize);
    EditorFillProgressPopup& popup = frame.popup;
    Engine::SceneObject& panel = frame.panel;
    popup._titleText = &Line(panel, "Title", -60.0f, "", 56, Palette::Ink, true);
    Engine::SceneObject& picture = Build::Placed(panel, "Picture", Top, {0.0f, -130.0f}, {PictureSide, PictureSide});
    // With the pivot on the top edge, the picture hangs down from its offset: from -130 to -130 -
    // 380 = -510, ending above the progress line at -560.
    picture.GetRectTransform().pivot = Top;
    popup._pictureImage = &picture.AddComponent<Engine::UI::RawImage>();
    popup._progressText = &Line(panel, "Progress", -560.0f, "", FigureSize, Palette::Ink, true);
    popup._progressImage = &UI::BuildProgressBar(panel, "Bar", Top, {0.0f, -630.0f}, {ContentWidth, 40.0f},
                                                 Palette::Groove, Palette::Success, 0.0f);
    popup._segmentsText = &Line(panel, "Segments", -700.0f, "", FigureSize, Palette::InkSoft);
    popup._colorsText = &Line(panel, "Colours", -770.0f, "", FigureSize, Palette::InkSoft);
    // The area is as wide as its columns together, and its height of 520 holds five rows of 104.
    Engine::SceneObject& swatches = Build::Placed(panel, "Swatches", Top, {0.0f, -820.0f},
                                                  {SwatchCell.x * EditorFillProgressPopup::SwatchColumns, 520.0f});
    swatches.GetRectTransform().pivot = Top;
    popup._swatches = &swatches;
    popup._closeButton = &Build::PillButton(panel, "CloseButton", Bottom, {0.0f, 50.0f}, {440.0f, 120.0f},
                                            Palette::Coral, "OK");
    return frame.root;
}

}  // namespace

void EditorFillProgressPopup::Show(const std::any& data) {
    UI::Popup::Show(data);
    // Without a usable ID the popup stays open with its texts blank, and no load starts.
    const std::string* id = UI::PopupArgAs<std::string>(data, 0);
    if (!id || id->empty()) {
        Engine::Log::Error("EditorFillProgressPopup : no picture ID to show");
        return;
    }
    _pictureID = *id;
    if (Engine::UI::Text* title = _titleText.Get()) title->SetText(_pictureID);
    if (!_contentLoadService) _contentLoadService = Core::ServiceLocator::Get<ContentApp::IContentLoadService>(true);
    // Show returns at once; the title is already set while the remaining views wait for the load.
    LoadPicture().Forget();
}

void EditorFillProgressPopup::Start() {
    UI::Popup::Start();
    if (Engine::UI::Button* button = _closeButton.Get()) {
        // Captures a bare this, which is why OnDestroy removes the listener.
        _closeListener = button->OnClick().AddListener([this] { Close(); });
    }
}

void EditorFillProgressPopup::OnDestroy() {
    if (Engine::UI::Button* button = _closeButton.Get()) button->OnClick().RemoveListener(_closeListener);
    // The flag is set only when a load finished while the popup was alive. In the other case
    // LoadPicture has given the reference back, so the two paths don't both release it.
    if (ContentApp::IContentLoadService* loader = _contentLoadService.Get(); loader && _holdsReference) {
        loader->DecreaseReferences(_pictureID);
    }
    _holdsReference = false;
    UI::Popup::OnDestroy();
}

Engine::Task<void> EditorFillProgressPopup::LoadPicture() {
    // Tells after the wait whether the popup still exists. The loader and ID are local copies for
    // the same reason: members must not be touched once it is gone.
    const Engine::Ref<EditorFillProgressPopup> self(this);
    const Engine::Ref<ContentApp::IContentLoadService> loader = _contentLoadService;
    const std::string id = _pictureID;
    if (!loader) {
        Engine::Log::Error("EditorFillProgressPopup : no content load service for " + Engine::SafePath::Printable(id));
        co_return;
    }
    const auto load = loader->LoadContentAsync<Coloring::Pattern>(id, {}, "");
    std::shared_ptr<Coloring::Pattern> pattern = co_await load;
    // A failed load leaves the views as they were built, and there is no reference to release.
    if (!pattern) co_return;
    if (!self) {
        // Gone while it loaded: the reference the load took goes back.
        if (loader) loader->DecreaseReferences(id);
        co_return;
    }
    // Set before the picture is read, so from here on OnDestroy is responsible for the reference.
    _holdsReference = true;
    // Its palette and progress are read from its files once it is initialised.
    if (!pattern->IsInited()) pattern->Init(false);
    ShowPicture(*pattern);
}

void EditorFillProgressPopup::ShowPicture(const Coloring::Pattern& pattern) {
    const float progress = pattern.GetProgress();
    // Progress is a fraction: 0.25 is written as 25 and fills a quarter of the bar. Only the bar
    // is clamped to 0..1; the text shows the value as it is.
    if (Engine::UI::Text* text = _progressText.Get()) text->SetText(Engine::Format(ProgressFormat, progress * 100.0));
    if (Engine::UI::Image* bar = _progressImage.Get()) bar->SetFillAmount(std::clamp(progress, 0.0f, 1.0f));
    const int colors = pattern.GetColorsCount();
    int coloured = 0;
    int all = 0;
    // Totals are summed over the colours: 3 of 5 in one and 2 of 4 in another give 5 of 9.
    for (int i = 0; i < colors; ++i) {
        coloured += pattern.GetSegmentsColoredCount(i);
        all += pattern.GetSegmentsInColorCount(i);
    }
    if (Engine::UI::Text* text = _segmentsText.Get()) text->SetText(Engine::Format(SegmentsFormat, coloured, all));
    if (Engine::UI::Text* text = _colorsText.Get()) text->SetText(Engine::Format(ColorsFormat, colors));
    if (Engine::UI::RawImage* image = _pictureImage.Get()) {
        // The saved progress is preferred; a picture without one shows its segments texture, and
        // with neither the image is left alone.
        ContentApp::TexturePtr texture = pattern.TextureSavedProgress();
        if (!texture) texture = pattern.TextureSegments();
        if (texture) image->SetTexture(texture);
    }
    // Old swatches are cleared first so that they don't pile up. The loop ends when the child
    // count reaches zero, so each child must be destroyed immediately; a deferred destruction
    // would leave the count unchanged and the loop running.
    Engine::SceneObject* container = _swatches.Get();
    if (!container) return;
    while (container->ChildCount() > 0) Engine::DestroyImmediate(*container->Child(container->ChildCount() - 1));
    // Only the swatches are capped; the segment and colour figures above count every colour.
    for (int i = 0; i < std::min(colors, MaxSwatches); ++i) {
        AddSwatch(*container, pattern.GetColorByIndex(i), pattern.GetSegmentsColoredCount(i),
                  pattern.GetSegmentsInColorCount(i), i);
    }
}

void EditorFillProgressPopup::AddSwatch(Engine::SceneObject& container, Engine::Color32 color, int coloured, int all,
                                        int index) {
    // Columns are centred on the container's middle. With six columns, for example, index 7 falls
    // in column 1 of row 1: 1 - 2.5 = -1.5, so x is -1.5 * 126 = -189 and y is -104.
    const float column = static_cast<float>(index % SwatchColumns) - (SwatchColumns - 1) / 2.0f;
    const float row = static_cast<float>(index / SwatchColumns);
    Engine::SceneObject& cell = Build::Placed(container, "Swatch " + std::to_string(index), Top,
                                              {column * SwatchCell.x, -row * SwatchCell.y}, SwatchCell);
    cell.GetRectTransform().pivot = Top;
    Engine::SceneObject& swatch = Build::Placed(cell, "Color", Top, {0.0f, -4.0f}, {SwatchSide, SwatchSide});
    swatch.GetRectTransform().pivot = Top;
    Build::Sprite(swatch, "palette_swatch", Engine::Color::FromColor32(color));
    Engine::SceneObject& count = Build::Placed(cell, "Count", Bottom, {0.0f, 0.0f}, {SwatchCell.x, 40.0f});
    count.GetRectTransform().pivot = Bottom;
    // The label shows this colour's own coloured and total segments, shrunk to one line within the
    // cell's width.
    Build::FitOnOneLine(Build::Label(count, Engine::Format(SwatchFormat, coloured, all), 28, Palette::InkSoft));
}

// Must run before the popup is first requested, since the prefab is found by this registered path.
void RegisterEditorFillProgressPopupPrefab(Engine::Prefabs& prefabs) {
    prefabs.Register("Popups/PopupFillProgress", BuildFillProgress);
}

}  // namespace Tintora::Tools::Editor
