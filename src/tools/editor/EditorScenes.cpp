/*
 * Builds the editor's four scenes (startup, catalogue, edit and test) and registers their builders
 * with the engine's loop. The startup scene makes the kept EditorRoot, and the other scenes find
 * it by name to reach its service and packager. From the catalogue a click packs a folder and
 * opens it in the edit scene, which shows what the packager holds and leads on to the test play.
 * State passes between scenes through that root alone, so a builder reads the current picture when
 * its scene is built, and button handlers look the root up again at each click.
 */
#include "tools/editor/EditorScenes.h"

#include <algorithm>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "coloring/ColoringControllerByNumbers.h"
#include "coloring/ColoringUtils.h"
#include "coloring/build/ColoringBuildParts.h"
#include "coloring/camera/CameraControllerEventsZone.h"
#include "coloring/outline/Outline.h"
#include "coloring/palette/PalletNumbersViewNumbers.h"
#include "content/ContentAppConstants.h"
#include "engine/Log.h"
#include "engine/Loop.h"
#include "engine/io/Files.h"
#include "engine/render/Camera.h"
#include "engine/render/Texture2D.h"
#include "engine/tasks/Cancellation.h"
#include "engine/text/Format.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "core/services/ServiceLocator.h"
#include "ui/popups/IPopupsManager.h"
#include "tools/editor/EditSceneFigures.h"
#include "tools/editor/EditSceneOutline.h"
#include "tools/editor/EditScenePicture.h"
#include "tools/editor/EditorControls.h"
#include "tools/editor/EditorPopups.h"
#include "tools/editor/EditorRoot.h"
#include "tools/editor/EditorToolViews.h"
#include "tools/editor/TestSceneManager.h"
#include "tools/packager/ColoringContentPackager.h"
#include "ui/UiBuild.h"

namespace Tintora::Tools::Editor {
namespace {

namespace Build = UI::Build;
namespace Palette = UI::Palette;
using Engine::Vector2;

// These numbers are the slots that RegisterEditorScenes gives the builders; the scenes are loaded
// by name elsewhere, so an index and its name must stay paired there.
constexpr int StartupSceneIndex = 0;
constexpr int CatalogSceneIndex = 1;  // the run's main scene
constexpr int EditSceneIndex = 2;
constexpr int TestSceneIndex = 3;
constexpr float PaletteBandHeight = 250.0f;
constexpr float TestToolsHeight = 150.0f;
constexpr const char* StartupSceneName = "EditorStartup";
constexpr int CanvasOrder = 0;
constexpr int PanelOrder = 10;
// Three items of 320 with two gaps of 30 take 1020, which fits the 1040 wide grid; a change to the
// count, the item width or the gap has to keep to that.
constexpr int Columns = 3;
constexpr Vector2 ItemSize{320.0f, 380.0f};
constexpr float ItemGap = 30.0f;
constexpr float PreviewSide = 260.0f;
constexpr int PreviewTextureSide = 128;
constexpr float ImageViewSide = 840.0f;
// The edit scene's title and picture start below the free camera's help lines.
constexpr float EditTitleY = -150.0f;
constexpr float EditImageViewTop = -220.0f;
constexpr float DebugBoxSide = 72.0f;

// The tag marks the scene's main camera. The test scene doesn't call this, as its play field
// brings a camera of its own.
void AddCamera(Engine::Scene& scene) {
    Engine::SceneObject& object = scene.CreateObject("Main Camera");
    object.SetTag(std::string(Engine::Camera::MainCameraTag));
    object.AddComponent<Engine::Camera>().SetBackgroundColor(Palette::Cream);
}

Engine::UI::Text& TextAt(Engine::SceneObject& parent, std::string name, Vector2 anchor, Vector2 position, Vector2 size,
                         std::string_view text, int fontSize, Engine::Color color,
                         Engine::TextAnchor alignment = Engine::TextAnchor::MiddleCenter, bool bold = false) {
    Engine::SceneObject& object = Build::Placed(parent, std::move(name), anchor, position, size);
    return Build::Label(object, text, fontSize, color, alignment, bold);
}

// The preview of a source folder, or none (with a warning) when the folder has no preview image.
std::shared_ptr<Engine::Texture2D> LoadPreview(const std::string& path, const std::string& address) {
    if (!Engine::Files::FileExistsAt(path)) {
        Engine::Log::Warning("ContentEditorCatalogItem : Can't find image by address " + path);
        return nullptr;
    }
    const auto bytes = Engine::Files::ReadBytes(path);
    // A failed read also gives no preview, but without a warning from here.
    if (!bytes.ok) return nullptr;
    auto texture = std::make_shared<Engine::Texture2D>(PreviewTextureSide, PreviewTextureSide,
                                                       Engine::PixelFormat::RGBA32, false, address + " catalog preview");
    // The texture is handed out only once the bytes have been decoded into it; on failure the
    // caller gets null and draws a plain tile.
    if (!texture->LoadImage(bytes.value)) {
        Engine::Log::Warning("ContentEditorCatalogItem : Can't read image " + path);
        return nullptr;
    }
    return texture;
}

// A packed picture opens in the edit scene, and its progress popup closes.
void OnPackContentComplete(ContentEditorService& service, const std::string& address) {
    // The address is set before the scene is loaded because BuildEditScene reads it for its title.
    // The popup is closed here, since this function takes the place of the popup's own complete
    // callback. The popups manager lives on the kept root, so it can still be asked after the load
    // call.
    service.SetCurrentContent(address);
    service.LoadEditScene();
    if (auto* popups = Core::ServiceLocator::Get<UI::IPopupsManager>(true)) popups->ClosePopup(POPUP::PopupProgress);
}

// The grid of source folders: one item a folder (its preview and address); a click packs the
// picture (prepare only) and opens it in the edit scene. Rebuilt when the app regains focus.
class ContentEditorCatalog final : public Engine::Component {
public:
    // Set by BuildCatalogScene after the component is added; until then Rebuild does nothing. Its
    // children are all destroyed at a rebuild, so it should hold nothing but the items.
    Engine::SceneObject* container = nullptr;

    void Start() override { Rebuild(); }
    // Folders may have changed while another application was in front, so gaining focus reads them
    // again; losing it changes nothing.
    void OnApplicationFocus(bool focused) override {
        if (focused) Rebuild();
    }

private:
    // Removes all the items, then makes them again from the service's refreshed list. The loop
    // destroys from the last child and relies on DestroyImmediate lowering ChildCount at once; a
    // deferred destroy would never let it end.
    void Rebuild() {
        EditorRoot* root = EditorRoot::Find();
        if (!root || !container) return;
        while (container->ChildCount() > 0) Engine::DestroyImmediate(*container->Child(container->ChildCount() - 1));
        ContentEditorService& service = root->Service();
        // Has to come before ContentList, or the grid would show the list from before the change.
        service.RefreshContent();
        std::vector<std::string> addresses = service.ContentList();
        // Sorted so that an item's place depends on the addresses alone, not on the order in which
        // the service lists them.
        std::sort(addresses.begin(), addresses.end());
        for (size_t i = 0; i < addresses.size(); ++i) AddItem(service, addresses[i], i);
    }

    void AddItem(ContentEditorService& service, const std::string& address, size_t index) {
        // Places the item in a grid centred on the container's top. Columns 0, 1 and 2 become -1,
        // 0 and 1, so x is -350, 0 or 350. Index 4, for example, gives column 0 and row 1, and so
        // the position (0, -410). The cast of index / Columns comes after the whole-number
        // division, which is what makes it a row.
        const float column = static_cast<float>(index % Columns) - (Columns - 1) / 2.0f;
        const float row = static_cast<float>(index / Columns);
        Engine::SceneObject& item = Build::Placed(*container, address, UI::Anchors::Top,
                                                  {column * (ItemSize.x + ItemGap), -row * (ItemSize.y + ItemGap)},
                                                  ItemSize);
        Build::Sprite(item, "", Palette::White, true);
        auto& button = item.AddComponent<Engine::UI::Button>();
        Engine::SceneObject& previewObject =
            Build::Placed(item, "Preview", UI::Anchors::Top, {0.0f, -20.0f}, {PreviewSide, PreviewSide});
        auto& preview = previewObject.AddComponent<Engine::UI::RawImage>();
        if (auto texture = LoadPreview(service.GetPreviewImage(address), address)) {
            preview.SetTexture(texture);
        } else {
            preview.SetColor(Palette::Groove);
        }
        Engine::UI::Text& label = TextAt(item, "Label", UI::Anchors::Bottom, {0.0f, 20.0f}, {ItemSize.x - 20.0f, 70.0f},
                                         address, 30, Palette::Ink);
        Build::FitOnOneLine(label);
        // The address is copied into the listener, since the string it refers to belongs to a list
        // that ends with Rebuild.
        button.OnClick().AddListener([this, address] { Pack(address); });
    }

    // Opens the popup first, then swaps in its own complete callback and starts the run; progress
    // and failure still go to the popup.
    void Pack(const std::string& address) {
        EditorRoot* root = EditorRoot::Find();
        if (!root) return;
        EditorRunCallbacks callbacks = OpenProgressPopup();
        ContentEditorService& service = root->Service();
        // Works without a popup too, when the complete callback was empty. The service is held by
        // reference because it belongs to the root, which outlives this scene, while the catalogue
        // may not.
        callbacks.complete = [&service, address] { OnPackContentComplete(service, address); };
        service.PackOneContent(address, std::move(callbacks), std::make_shared<Engine::CancellationTokenSource>());
    }
};

// Buttons are 300 wide, so the callers' x positions of -330, 0 and 330 leave gaps of 30 between
// neighbours.
void AddToolButton(Engine::SceneObject& parent, std::string name, Vector2 position, std::string_view label,
                   std::function<void()> onClick) {
    Engine::UI::Button& button = Build::PillButton(parent, std::move(name), UI::Anchors::Bottom, position,
                                                   {300.0f, 110.0f}, Palette::Violet, label);
    button.OnClick().AddListener(std::move(onClick));
}

// The address of a packed picture to test-play, typed, and its play button.
void AddTestAddressRow(Engine::SceneObject& canvas) {
    Engine::SceneObject& box = Build::Placed(canvas, "Test Address", UI::Anchors::Bottom, {-170.0f, 210.0f},
                                             {620.0f, 100.0f});
    Build::Sprite(box, "", Palette::White, true);
    auto& field = box.AddComponent<Engine::UI::InputField>();
    Engine::UI::Text& label = TextAt(box, "Text", UI::Anchors::Centre, {}, {580.0f, 90.0f}, "", 40, Palette::Ink,
                                     Engine::TextAnchor::MiddleLeft);
    Build::FitOnOneLine(label);
    Engine::UI::Button& play = Build::PillButton(canvas, "Test Play", UI::Anchors::Bottom, {330.0f, 210.0f},
                                                 {300.0f, 110.0f}, Palette::Coral, "Play");
    // The component sits on the canvas rather than on the box, as it ties together the field, its
    // label and a button that is a sibling of the box.
    auto& row = canvas.AddComponent<MobileContentEditorCatalog>();
    row._field = &field;
    row._label = &label;
    row._loadButton = &play;
}

// The packager's debug mode as a check box with its label.
void AddDebugToggle(Engine::SceneObject& canvas, Vector2 position) {
    Engine::SceneObject& row = Build::Placed(canvas, "Debug", UI::Anchors::Bottom, position, {300.0f, 110.0f});
    Engine::SceneObject& box = Build::Placed(row, "Box", {0.0f, 0.5f}, {20.0f, 0.0f}, {DebugBoxSide, DebugBoxSide});
    // With the pivot at the left middle, x is the box's left edge: it runs from 20 to 92 within
    // the row.
    box.GetRectTransform().pivot = {0.0f, 0.5f};
    Engine::UI::Image& background = Build::Sprite(box, "panel_rounded", Palette::Groove, true);
    Engine::UI::Image& check = Build::Sprite(Build::Filling(box, "Check", 12.0f), "panel_rounded", Palette::Violet);
    TextAt(row, "Label", {0.0f, 0.5f}, {DebugBoxSide + 36.0f, 0.0f}, {180.0f, 80.0f}, "Debug", 40, Palette::Ink,
           Engine::TextAnchor::MiddleLeft);
    auto& toggle = row.AddComponent<Engine::UI::Toggle>();
    toggle.SetTargetGraphic(&background);
    toggle.SetCheckGraphic(&check);
    row.AddComponent<EditorDebugToggle>()._toggle = &toggle;
}

void BuildCatalogScene(Engine::Scene& scene) {
    AddCamera(scene);
    Engine::SceneObject& canvas = scene.CreateObject("Editor Catalog");
    Build::RootCanvas(canvas, CanvasOrder);
    TextAt(canvas, "Title", UI::Anchors::Top, {0.0f, -80.0f}, {1000.0f, 90.0f}, "Content editor", 60, Palette::Ink,
           Engine::TextAnchor::MiddleCenter, true);
    Engine::SceneObject& grid = Build::Placed(canvas, "Folders", UI::Anchors::Top, {0.0f, -170.0f}, {1040.0f, 1500.0f});
    auto& catalog = canvas.AddComponent<ContentEditorCatalog>();
    catalog.container = &grid;
    // Takes the whole content list as it stands at the click, not at the build of the scene. The
    // task is not awaited; its outcome comes back through the popup's callbacks.
    AddToolButton(canvas, "Pack All", {-330.0f, 60.0f}, "Pack all", [] {
        if (EditorRoot* root = EditorRoot::Find()) {
            ContentEditorService& service = root->Service();
            service.PrepareContentAsync(service.ContentList(), false, OpenProgressPopup(),
                                        std::make_shared<Engine::CancellationTokenSource>()).Forget();
        }
    });
    AddToolButton(canvas, "Upload All", {0.0f, 60.0f}, "Upload all", [] {
        if (EditorRoot* root = EditorRoot::Find()) {
            ContentEditorService& service = root->Service();
            service.UploadPackagesToFtp(service.ContentList(), OpenProgressPopup()).Forget();
        }
    });
    // Shares the bottom line with Pack All and Upload All, in the right-hand place.
    AddDebugToggle(canvas, {330.0f, 60.0f});
    AddTestAddressRow(canvas);
    AddToolButton(canvas, "Open Folder", {0.0f, 360.0f}, "Folder",
                  [] { OpenRootFolder(ContentApp::ContentAppConstants::ContentFolder()); });
}

// The prepared picture: its key texture (or the source, or the details), its figures with
// their warnings, and the tools of the scene.
class EditSceneManager final : public Engine::Component {
public:
    // Filled in by BuildEditScene once the component has been added. The image and the outline may
    // be null and are checked before use, but the five labels are used unchecked, so each must be
    // set before Start runs.
    Engine::UI::RawImage* imageView = nullptr;
    Coloring::Outline* outline = nullptr;
    Engine::UI::Text* infoTextColorsCount = nullptr;
    Engine::UI::Text* infoTextSegmentsCount = nullptr;
    Engine::UI::Text* infoTextSegmentsAreaMin = nullptr;
    Engine::UI::Text* infoTextSegmentsAreaMax = nullptr;
    Engine::UI::Text* infoTextOutlineVertices = nullptr;

    // Without a packager the scene keeps its empty image and labels. Otherwise the figures are
    // worked out once, from what the packager holds at this moment; the view buttons don't change
    // them.
    void Start() override {
        EditorRoot* root = EditorRoot::Find();
        _packager = root ? root->Packager() : nullptr;
        if (!_packager) return;
        ShowSegmentImageInView();
        ShowOutlineFigure();
        const EditSceneFigureSet figures = MakeEditSceneFigures(_packager->SourcePalletColors().size(), _packager->Segments());
        Show(*infoTextColorsCount, figures.colorsCount);
        Show(*infoTextSegmentsCount, figures.segmentsCount);
        Show(*infoTextSegmentsAreaMin, figures.segmentsAreaMin);
        Show(*infoTextSegmentsAreaMax, figures.segmentsAreaMax);
    }

    // The three views differ only in the packager's texture they pass on. A null texture leaves
    // the current picture in place instead of clearing the view.
    void ShowSegmentImageInView() { ShowInView(_packager ? _packager->SegmentsTexture() : nullptr); }
    void ShowColorImageInView() { ShowInView(_packager ? _packager->SourceSegmentsTexture() : nullptr); }
    void ShowFinalImageInView() { ShowInView(_packager ? _packager->SourceDetailsTexture() : nullptr); }

private:
    // The label takes its colour from the figure's warning state, while the error text goes only
    // to the log.
    static void Show(Engine::UI::Text& label, const Figure& figure) {
        label.SetText(figure.text);
        label.SetColor(figure.color == WarningColor ? Palette::Danger : Palette::Ink);
        if (!figure.error.empty()) Engine::Log::Error(figure.error);
    }

    // Scaled to the picture's proportions: the configured width, the height by height / width.
    void ShowInView(const std::shared_ptr<Engine::Texture2D>& texture) {
        // The width is checked because it divides the height below.
        if (!texture || !imageView || texture->Width() <= 0) return;
        imageView->SetTexture(texture);
        // A texture of 1000 by 1500 has an aspect of 1.5 and is shown at 840 by 1260; one of 1500
        // by 1000 at 840 by 560.
        const float aspect = static_cast<float>(texture->Height()) / static_cast<float>(texture->Width());
        imageView->GameObject().GetRectTransform().sizeDelta = {ImageViewSide, ImageViewSide * aspect};
    }

    // The outline's vertex figure, and its vector pieces over the key texture unless the
    // packager keeps a pixel outline; a part too large for one mesh shows the error popup.
    void ShowOutlineFigure() {
        // The bytes are converted once, and the result serves both the drawing and the vertex
        // figure, so the figure is shown even when there is no outline view.
        const PreparedOutline prepared = ConvertPreparedOutline(
            _packager->SourceOutlineBytes(), [](const std::string& error) { ShowErrorPopup(error, std::nullopt); });
        if (outline) outline->Init(OutlineToDraw(prepared, _packager->Options().pixelOutline));
        const Figure figure = OutlineVerticesFigure(prepared.vertexCount);
        infoTextOutlineVertices->SetText(figure.text);
        infoTextOutlineVertices->SetColor(figure.color == WarningColor ? Palette::Danger : Palette::Ink);
    }

    // Taken from the root in Start and null before that, which is why the view methods test it: a
    // button can call them at any time.
    Packager::ColoringContentPackager* _packager = nullptr;
};

// Reads the packager's textures and the current address while building, so the picture has to be
// prepared and set as current before this scene is loaded. With no root it still builds, with an
// empty title.
void BuildEditScene(Engine::Scene& scene) {
    AddCamera(scene);
    EditorRoot* editor = EditorRoot::Find();
    Packager::ColoringContentPackager* packager = editor ? editor->Packager() : nullptr;
    // The inspection gets the key texture as it is now; the view buttons later change only the
    // image view.
    AddPictureInspection(scene, packager ? packager->SegmentsTexture() : nullptr);
    Engine::SceneObject& canvas = scene.CreateObject("Editor Edit");
    Build::RootCanvas(canvas, CanvasOrder);
    EditorRoot* root = EditorRoot::Find();
    const std::string address = root ? root->Service().CurrentContent() : std::string();
    TextAt(canvas, "Title", UI::Anchors::Top, {0.0f, EditTitleY}, {1000.0f, 90.0f}, address, 56, Palette::Ink,
           Engine::TextAnchor::MiddleCenter, true);
    Engine::SceneObject& view = Build::Placed(canvas, "Image View", UI::Anchors::Top, {0.0f, EditImageViewTop},
                                              {ImageViewSide, ImageViewSide});
    // With the pivot on the top edge, that edge stays at 220 below the canvas top, and a taller
    // picture grows downwards only.
    view.GetRectTransform().pivot = UI::Anchors::Top;
    auto& manager = canvas.AddComponent<EditSceneManager>();
    manager.imageView = &view.AddComponent<Engine::UI::RawImage>();
    manager.outline = &AddOutlineView(view);
    // Pointers to the manager's own label fields, so that the loop can both make each label and
    // store it. The order here is the order on screen, from the top down.
    Engine::UI::Text** figures[] = {&manager.infoTextColorsCount, &manager.infoTextSegmentsCount,
                                    &manager.infoTextSegmentsAreaMin, &manager.infoTextSegmentsAreaMax,
                                    &manager.infoTextOutlineVertices};
    // Each line is 62 below the one before: the five y positions are 640, 578, 516, 454 and 392.
    for (size_t i = 0; i < std::size(figures); ++i) {
        *figures[i] = &TextAt(canvas, "Figure " + std::to_string(i), UI::Anchors::Bottom,
                              {0.0f, 640.0f - 62.0f * static_cast<float>(i)}, {900.0f, 60.0f}, "", 40, Palette::Ink,
                              Engine::TextAnchor::MiddleLeft);
    }
    // The three view buttons hold the manager by reference, which works because it is a component
    // of the same canvas that the buttons are under.
    AddToolButton(canvas, "Key", {-330.0f, 190.0f}, "Key", [&manager] { manager.ShowSegmentImageInView(); });
    AddToolButton(canvas, "Colours", {0.0f, 190.0f}, "Colours", [&manager] { manager.ShowColorImageInView(); });
    AddToolButton(canvas, "Final", {330.0f, 190.0f}, "Final", [&manager] { manager.ShowFinalImageInView(); });
    // ClearMemory is called only on the ways back to the catalogue. The Test button and the test
    // scene's Edit button leave it out, and the edit scene, when built again, takes its textures
    // from the packager.
    AddToolButton(canvas, "Back", {-330.0f, 60.0f}, "Catalogue", [] {
        if (EditorRoot* editor = EditorRoot::Find()) {
            editor->Service().ClearMemory();
            editor->Service().LoadCatalogScene();
        }
    });
    AddToolButton(canvas, "Test", {330.0f, 60.0f}, "Test", [] {
        if (EditorRoot* editor = EditorRoot::Find()) editor->Service().LoadTestScene();
    });
    AddToolButton(canvas, "Upload", {0.0f, 60.0f}, "Upload", [] {
        if (EditorRoot* editor = EditorRoot::Find()) {
            ContentEditorService& service = editor->Service();
            // Uploads a list of one address, through the same call as the catalogue's Upload All.
            service.UploadPackagesToFtp({service.CurrentContent()}, OpenProgressPopup()).Forget();
        }
    });
}

// Shows the fill-progress popup of the picture being tested.
void AddFillProgressButton(Engine::SceneObject& canvas, Vector2 position) {
    Engine::UI::Button& button = Build::PillButton(canvas, "Fill Progress", UI::Anchors::Bottom, position,
                                                   {300.0f, 110.0f}, Palette::Violet, "Progress");
    // The click needs no listener here; the added component is what makes this the progress
    // button.
    button.GameObject().AddComponent<EditorPopupFillProgressButton>();
}

// The test play of the current picture: the game's play field (its camera, the picture, the
// numbers and the colouring controller) with its palette strip, and the way back.
void BuildTestScene(Engine::Scene& scene) {
    Engine::SceneObject& canvas = scene.CreateObject("Editor Test");
    Build::RootCanvas(canvas, CanvasOrder);
    Engine::SceneObject& touchZone = Build::Filling(canvas, "Touch Zone");
    Build::Sprite(touchZone, "", Engine::Color::Clear(), true);
    Coloring::FieldParts field = Coloring::BuildField(canvas);
    // The touch zone and the zoom text below are given the same camera controller, the one made
    // with the field, so the text follows the zoom that the touches change.
    touchZone.AddComponent<Coloring::CameraControllerEventsZone>()._cameraController = &field.camera;
    Engine::SceneObject& band = Build::Placed(canvas, "Palette", UI::Anchors::Bottom, {0.0f, TestToolsHeight},
                                              {1080.0f, PaletteBandHeight});
    // The pivot at the bottom puts the band's lower edge at 150, above the strip left for the
    // buttons; with its height of 250 it ends at 400.
    band.GetRectTransform().pivot = UI::Anchors::Bottom;
    Build::Sprite(band, "", Palette::White, true);
    Coloring::PalletNumbersViewNumbers& palette = Coloring::BuildPaletteStrip(Build::Filling(band, "Pallet"));
    AddToolButton(canvas, "Back To Edit", {-330.0f, 20.0f}, "Edit", [] {
        if (EditorRoot* editor = EditorRoot::Find()) editor->Service().LoadEditScene();
    });
    AddToolButton(canvas, "Back To Catalog", {330.0f, 20.0f}, "Catalogue", [] {
        if (EditorRoot* editor = EditorRoot::Find()) {
            editor->Service().ClearMemory();
            editor->Service().LoadCatalogScene();
        }
    });
    AddFillProgressButton(canvas, {0.0f, 20.0f});
    auto& zoom = canvas.AddComponent<ZoomText>();
    zoom._text = &TextAt(canvas, "Zoom", UI::Anchors::Top, {380.0f, -70.0f}, {260.0f, 70.0f}, "", 44, Palette::Ink,
                         Engine::TextAnchor::MiddleRight);
    zoom._cameraController = &field.camera;
    Coloring::TieWorldTo(field.root, canvas);
    auto& manager = canvas.AddComponent<TestSceneManager>();
    manager._coloringController = &field.controller;
    // Runs when the manager has opened a picture, since the palette has nothing to show before.
    // The any holds a std::shared_ptr of Pattern, so it shares ownership, and a reader has to cast
    // to exactly that type. The palette is held by reference and lies under the same canvas as the
    // manager.
    manager.onPatternOpened = [&palette](const std::shared_ptr<Coloring::Pattern>& pattern) {
        palette.InitElement(std::any(pattern));
    };
}

// The order matters: the object gets the name that EditorRoot::Find searches for and is marked as
// kept before anything is loaded. Service() dereferences a pointer that is filled in
// EditorRoot::Awake, so Awake must have run by the time AddComponent returns.
void BuildStartupScene(Engine::Scene& scene) {
    AddCamera(scene);
    Engine::SceneObject& object = scene.CreateObject(EditorRoot::ObjectName);
    Engine::DontDestroyOnLoad(object);
    auto& root = object.AddComponent<EditorRoot>();
    root.Service().Load();
}

}  // namespace

// Call once before the startup scene is loaded. The popup templates go in first, because that
// scene's root adds the popups layer as it wakes. The builders are only handed over here; none of
// them runs yet.
void RegisterEditorScenes(Engine::Loop& loop) {
    RegisterEditorPopupPrefabs(loop.PrefabRegistry());
    Engine::SceneManager& scenes = loop.Scenes();
    scenes.RegisterScene(StartupSceneIndex, StartupSceneName, BuildStartupScene);
    scenes.RegisterScene(CatalogSceneIndex, MobileCatalogScene, BuildCatalogScene);
    scenes.RegisterScene(EditSceneIndex, EditScene, BuildEditScene);
    scenes.RegisterScene(TestSceneIndex, MobileTestScene, BuildTestScene);
}

}  // namespace Tintora::Tools::Editor
