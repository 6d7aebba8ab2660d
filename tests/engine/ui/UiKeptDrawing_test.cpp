// The UI renderer keeps each canvas's drawing while nothing it is made from changes: an idle
// frame draws what the frame before drew without making it again, and each kind of change
// between two frames shows in the next one, drawn as a renderer that keeps nothing draws it.

#include <memory>
#include <string>

#include "RecordingDevice.h"
#include "UiDrawFixture.h"
#include "engine/render/Material.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Clipping.h"

using namespace UiTests;

namespace {

// Relies on the types' own == and adds no tolerance, so a remade vertex has to come out equal, not
// just close.
bool SameVertex(const Vertex& a, const Vertex& b) {
    return a.position == b.position && a.uv == b.uv && a.color == b.color;
}

// Glyph pages are textures of each renderer: the same page of another renderer has its name.
bool SameTexture(const RecordedDraw& a, const RecordedDraw& b) {
    // Two textures with different identities still match when both carry the same "Glyphs " name;
    // for other textures an equal name is not enough.
    return a.texture == b.texture || (a.textureName.starts_with("Glyphs ") && a.textureName == b.textureName);
}

// Empty when both frames hand the device the same draws; else where they first differ.
std::string Difference(const RecordedFrame& a, const RecordedFrame& b) {
    // Checked first because the loop below indexes b with a's positions.
    if (a.size() != b.size()) return std::to_string(a.size()) + " draws against " + std::to_string(b.size());
    for (size_t i = 0; i < a.size(); ++i) {
        const RecordedDraw& x = a[i];
        const RecordedDraw& y = b[i];
        const std::string draw = "draw " + std::to_string(i) + ": ";
        // Equal vertex counts are what let the vertex loop index y.vertices with x's positions. Of
        // the indices only the number is compared, so a change in their order alone would go
        // unnoticed.
        if (x.vertices.size() != y.vertices.size() || x.indexCount != y.indexCount) return draw + "its size";
        if (x.material != y.material || x.blend != y.blend) return draw + "its material";
        if (!SameTexture(x, y)) return draw + "its texture, " + x.textureName + " against " + y.textureName;
        // A draw with a scissor also differs from one without, which is how switching a rect mask
        // off can show.
        if (x.scissor != y.scissor) return draw + "its scissor";
        for (size_t v = 0; v < x.vertices.size(); ++v) {
            if (!SameVertex(x.vertices[v], y.vertices[v])) return draw + "vertex " + std::to_string(v);
        }
    }
    return {};
}

// The yes-or-no form suits checks that expect a difference; checks that expect equality can
// compare Difference with "" so that a failure says where the frames part.
bool SameFrame(const RecordedFrame& a, const RecordedFrame& b) { return Difference(a, b).empty(); }

// A scene with something of every kind the drawing reads: placed images, a filled image, a
// label stretched across its panel, nested canvas groups, a rect mask and a mask with its
// graphic, a nested canvas that sorts by itself under a group, and a second root canvas.
struct KeptScene {
    // These pointers own nothing. The DestroyedGraphic case destroys the object that holds back,
    // so a test must not read back after applying a change.
    SceneObject* panel = nullptr;
    UI::Image* back = nullptr;
    UI::Image* fill = nullptr;
    Text* label = nullptr;
    CanvasGroup* panelGroup = nullptr;
    CanvasGroup* innerGroup = nullptr;
    SceneObject* inner = nullptr;
    SceneObject* clip = nullptr;
    RectMask2D* rectMask = nullptr;
    Mask* mask = nullptr;
    CanvasGroup* holderGroup = nullptr;
    Canvas* nested = nullptr;
    UI::Image* top = nullptr;
    Canvas* front = nullptr;
    UI::Image* frontImage = nullptr;
    CanvasScaler* scaler = nullptr;
    // Made up front but used by no graphic until the Sprite case assigns it.
    std::shared_ptr<Sprite> otherSprite;
};

class UiKeptDrawingTest : public UiDrawTest {
protected:
    // The device is set before the first step, so that every frame of the built scene is recorded.
    // The three steps have to leave nothing to remake, since the change tests assert zero built
    // canvases on their very first Frame(). The draws recorded so far are then thrown away, so
    // that this first Frame() returns only its own.
    void SetUp() override {
        UiDrawTest::SetUp();
        ui.frames.loop.Render().SetDevice(device);
        Build();
        ui.frames.Step(3);
        device->TakeDraws();
    }

    void Build() {
        auto white = Sprite::FromTexture(SolidTexture({255, 255, 255, 255}));
        scene.otherSprite = Sprite::FromTexture(SolidTexture({200, 200, 255, 255}));
        // The reference starts as the fixture's default screen size, which gives the CanvasScaler
        // case's 100 x 100 something to differ from.
        scene.scaler = &ui.canvasObject->AddComponent<CanvasScaler>();
        scene.scaler->SetReferenceResolution(DefaultScreen);

        // First among the canvas's children, so that it draws first once it stops sorting by itself.
        SceneObject& holder = ui.Box("Holder", {150, 0, 50, 50}, false);
        scene.holderGroup = &holder.AddComponent<CanvasGroup>();
        SceneObject& nestedObject = ui.Box("Nested", holder, {0, 0, 50, 50}, false);
        scene.nested = &nestedObject.AddComponent<Canvas>();
        scene.nested->SetOverrideSorting(true);
        // Order 1 lies between the root canvas's 0 and Front's 2, so the nested canvas draws over
        // the root's images until its override is switched off.
        scene.nested->SetSortingOrder(1);
        scene.top = &AddImage(nestedObject, {0, 0, 50, 50}, Color(0.0f, 1.0f, 1.0f, 1.0f), white, "Top");

        scene.panel = &ui.Box("Panel", {0, 0, 200, 120}, false);
        scene.panelGroup = &scene.panel->AddComponent<CanvasGroup>();
        // Must stay below 1, or GroupIgnoresParents would change nothing: Deep is drawn at 0.8 *
        // 0.5 = 0.4 and goes to 0.5 once the inner group ignores this one. With the inner group
        // disabled it goes to 0.8.
        scene.panelGroup->SetAlpha(0.8f);
        scene.back = &AddImage(*scene.panel, {10, 10, 80, 40}, Color::Red(), white, "Back");
        scene.fill = &AddImage(*scene.panel, {100, 10, 80, 40}, Color::Green(), nullptr, "Fill");
        scene.fill->SetType(ImageType::Filled);
        scene.label = &AddText(*scene.panel, {10, 60, 180, 30}, "Kept", 16);
        scene.label->SetAlignment(Engine::TextAnchor::MiddleCenter);
        // The panel has no graphic and its other children don't stretch, so this label is what
        // makes ParentSizeStretchesAChild visible: its width falls from 200 - 20 = 180 to 150 - 20
        // = 130, and the centred text moves with it.
        RectTransform& labelRect = scene.label->GameObject().GetRectTransform();
        labelRect.anchorMax.x = 1.0f;  // stretched: 20 narrower than the panel
        labelRect.sizeDelta.x = -20.0f;
        scene.inner = &ui.Box("Inner", *scene.panel, {100, 60, 90, 50}, false);
        scene.innerGroup = &scene.inner->AddComponent<CanvasGroup>();
        scene.innerGroup->SetAlpha(0.5f);
        AddImage(*scene.inner, {0, 0, 40, 40}, Color::White(), white, "Deep");

        // The child runs from x = 50 to 150 inside a clip 100 wide, so half of it is cut off.
        // Narrowing the clip to 60 or disabling the mask therefore both change what is left of it.
        scene.clip = &ui.Box("Clip", {0, 130, 100, 60}, false);
        scene.rectMask = &scene.clip->AddComponent<RectMask2D>();
        AddImage(*scene.clip, {50, 0, 100, 60}, Color::Blue(), white, "Clipped");
        UI::Image& maskImage = AddImage({110, 130, 80, 60}, Color(1.0f, 1.0f, 0.0f, 1.0f), nullptr);
        scene.mask = &maskImage.GameObject().AddComponent<Mask>();
        AddImage(maskImage.GameObject(), {10, 10, 20, 20}, Color(1.0f, 0.0f, 1.0f, 1.0f), white, "Masked");

        // A root canvas of its own, outside the first canvas's hierarchy. It lets a test change
        // one canvas and see whether the others are left alone, and its order can drop below 0 to
        // move it behind them.
        SceneObject& frontObject = ui.NewCanvas("Front", 2);
        scene.front = frontObject.GetComponent<Canvas>();
        scene.frontImage = &AddImage(frontObject, {0, 0, 30, 30}, Color::Black(), white, "FrontImage");
    }

    UI::UiRenderer& Renderer() { return ui.frames.loop.UiRendering(); }

    // Steps exactly one frame, so LastBuiltCanvases() read straight after a call tells what that
    // frame had to make.
    RecordedFrame Frame() {
        ui.frames.Step();
        return device->TakeDraws();
    }

    // What a renderer that keeps nothing draws for the scene as it is now.
    RecordedFrame FreshFrame() {
        // A second renderer over the same UI and glyph source, with nothing kept yet. It draws
        // directly, without stepping the loop, so the scene doesn't move on and the count of
        // Renderer() stays as the last frame left it. Call it only after Frame() has taken its
        // draws, as both record into the same device.
        UI::UiRenderer fresh(ui.frames.loop.Ui(), ui.frames.loop.Glyphs());
        fresh.DrawOverlay(*device);
        return device->TakeDraws();
    }

    std::shared_ptr<RecordingDevice> device = std::make_shared<RecordingDevice>(200, 200);
    KeptScene scene;
};

// The action is a plain function pointer, so its lambda can't capture anything and reaches the
// scene only through its two arguments.
struct Change {
    const char* name;
    void (*apply)(KeptScene& scene, UiScene& ui);
};

// GoogleTest finds this by argument-dependent lookup and prints the case's name in place of the
// raw bytes of the struct.
void PrintTo(const Change& change, std::ostream* out) { *out << change.name; }

// Each entry has to alter the recorded draws, because the test requires a difference from the
// frame before. The name also becomes part of the test's name, so it must be unique and made of
// letters and digits.
const Change Changes[] = {
    {"Colour", [](KeptScene& s, UiScene&) { s.back->SetColor(Color::Blue()); }},
    {"Tint", [](KeptScene& s, UiScene&) { s.back->SetTintColor(Color(0.5f, 0.5f, 0.5f, 1.0f)); }},
    {"Sprite", [](KeptScene& s, UiScene&) { s.back->SetSprite(s.otherSprite); }},
    {"FillAmount", [](KeptScene& s, UiScene&) { s.fill->SetFillAmount(0.5f); }},
    {"Text", [](KeptScene& s, UiScene&) { s.label->SetText("Changed"); }},
    {"Material",
     [](KeptScene& s, UiScene&) { s.back->SetMaterial(std::make_shared<Engine::Material>(*s.back->Material())); }},
    {"GraphicDisabled", [](KeptScene& s, UiScene&) { s.back->SetEnabled(false); }},
    {"ObjectInactive", [](KeptScene& s, UiScene&) { s.back->GameObject().SetActive(false); }},
    {"ParentInactive", [](KeptScene& s, UiScene&) { s.inner->SetActive(false); }},
    {"AnchoredPosition", [](KeptScene& s, UiScene&) { s.back->GameObject().GetRectTransform().anchoredPosition.x += 3; }},
    {"SizeDelta", [](KeptScene& s, UiScene&) { s.back->GameObject().GetRectTransform().sizeDelta.y -= 10; }},
    {"Pivot", [](KeptScene& s, UiScene&) { s.back->GameObject().GetRectTransform().pivot = {0.5f, 0.5f}; }},
    {"Anchors",
     [](KeptScene& s, UiScene&) {
         // Both anchors move together, so the image keeps its size and only shifts, by 0.25 * 200
         // = 50 units across the panel.
         RectTransform& rect = s.back->GameObject().GetRectTransform();
         rect.anchorMin = rect.anchorMax = {0.25f, 0.0f};
     }},
    {"Rotation", [](KeptScene& s, UiScene&) { s.back->GameObject().GetTransform().rotationZ = 30.0f; }},
    {"Scale", [](KeptScene& s, UiScene&) { s.back->GameObject().GetTransform().scale = {0.5f, 2.0f, 1.0f}; }},
    {"ParentSizeStretchesAChild", [](KeptScene& s, UiScene&) { s.panel->GetRectTransform().sizeDelta.x = 150; }},
    {"Parent", [](KeptScene& s, UiScene&) { s.back->GameObject().SetParent(s.inner); }},
    {"SiblingOrder", [](KeptScene& s, UiScene&) { s.fill->GameObject().SetSiblingIndex(0); }},
    {"NewGraphic", [](KeptScene& s, UiScene& ui) {
         // Created without the plain Graphic that Box adds by default, since the image added next
         // is the object's graphic.
         SceneObject& object = ui.Box("New", *s.panel, {20, 20, 10, 10}, false);
         object.AddComponent<UI::Image>().SetColor(Color(1.0f, 0.0f, 1.0f, 1.0f));
     }},
    {"DestroyedGraphic", [](KeptScene& s, UiScene&) { DestroyImmediate(s.back->GameObject()); }},
    {"GroupAlpha", [](KeptScene& s, UiScene&) { s.panelGroup->SetAlpha(0.3f); }},
    {"GroupDisabled", [](KeptScene& s, UiScene&) { s.innerGroup->SetEnabled(false); }},
    {"GroupIgnoresParents", [](KeptScene& s, UiScene&) { s.innerGroup->SetIgnoreParentGroups(true); }},
    {"RectMaskResized", [](KeptScene& s, UiScene&) { s.clip->GetRectTransform().sizeDelta.x = 60; }},
    {"RectMaskDisabled", [](KeptScene& s, UiScene&) { s.rectMask->SetEnabled(false); }},
    {"MaskGraphicHidden", [](KeptScene& s, UiScene&) { s.mask->SetShowMaskGraphic(false); }},
    {"CanvasScaler", [](KeptScene& s, UiScene&) { s.scaler->SetReferenceResolution({100, 100}); }},
    {"ScreenSize", [](KeptScene&, UiScene& ui) { ui.frames.loop.Ui().SetScreen({{300.0f, 300.0f}}); }},
    {"CanvasSortingOrder", [](KeptScene& s, UiScene&) { s.front->SetSortingOrder(-1); }},
    {"CanvasDisabled", [](KeptScene& s, UiScene&) { s.front->SetEnabled(false); }},
    {"GraphicOfAnotherCanvas", [](KeptScene& s, UiScene&) { s.frontImage->SetColor(Color::White()); }},
    {"GraphicOfANestedCanvas", [](KeptScene& s, UiScene&) { s.top->SetColor(Color::White()); }},
    {"NestedCanvasStopsSortingByItself", [](KeptScene& s, UiScene&) { s.nested->SetOverrideSorting(false); }},
    {"GroupAboveANestedCanvas", [](KeptScene& s, UiScene&) { s.holderGroup->SetAlpha(0.5f); }},
};

// Joins the built scene to a parameter, so each change starts from a scene of its own and can't
// affect the next.
class UiKeptDrawingChangeTest : public UiKeptDrawingTest, public ::testing::WithParamInterface<Change> {};

}  // namespace

// Each idle frame is compared with the first one and not with its neighbour, so a slow drift would
// show. The zero count proves that the drawing was kept, and the fresh frame at the end proves
// that what was kept is right.
TEST_F(UiKeptDrawingTest, AnIdleFrameDrawsTheLastFrameAgainWithoutMakingIt) {
    const RecordedFrame first = Frame();
    ASSERT_FALSE(first.empty());
    for (int i = 0; i < 3; ++i) {
        EXPECT_TRUE(SameFrame(Frame(), first)) << "frame " << i;
        EXPECT_EQ(Renderer().LastBuiltCanvases(), 0) << "frame " << i;
    }
    EXPECT_TRUE(SameFrame(FreshFrame(), first));
}

TEST_P(UiKeptDrawingChangeTest, TheChangeShowsInTheNextFrameAsAFreshDrawingHasIt) {
    const RecordedFrame before = Frame();
    // Nothing may be pending before the change; otherwise a difference seen later could have
    // another cause.
    ASSERT_EQ(Renderer().LastBuiltCanvases(), 0);

    GetParam().apply(scene, ui);
    // One step only: a change that took two frames to appear would fail here.
    const RecordedFrame after = Frame();
    EXPECT_FALSE(SameFrame(after, before)) << "the change is drawn";
    // Being different isn't enough, as a half-updated drawing would differ too; it also has to
    // equal one made from nothing.
    EXPECT_EQ(Difference(after, FreshFrame()), "") << "drawn as a renderer that keeps nothing draws it";

    // Kept again from then on (a mesh remade while drawing is compared once more first).
    Frame();
    // The frame before this one may still remake a canvas and isn't checked. This one must make
    // none and must still draw what the changed frame drew.
    const RecordedFrame idle = Frame();
    EXPECT_EQ(Renderer().LastBuiltCanvases(), 0);
    EXPECT_EQ(Difference(idle, after), "");
}

// Makes one test for each entry of Changes and names it after the entry, so a single kind of
// change can be run by a filter.
INSTANTIATE_TEST_SUITE_P(EachKind, UiKeptDrawingChangeTest, ::testing::ValuesIn(Changes),
                         [](const ::testing::TestParamInfo<Change>& info) { return std::string(info.param.name); });

// The scene has three canvases: the root, the nested one and Front. Recolouring Front's image must
// give a count of 1, so neither of the others is remade with it.
TEST_F(UiKeptDrawingTest, AChangeInOneCanvasMakesOnlyThatCanvasAgain) {
    Frame();
    scene.frontImage->SetColor(Color::White());
    Frame();
    EXPECT_EQ(Renderer().LastBuiltCanvases(), 1);
}

// The UI screen keeps its size while the target grows from 200 to 400 pixels, so a unit now covers
// two pixels. Scissors are in target pixels, so those kept from the smaller device would clip at
// half the size.
TEST_F(UiKeptDrawingTest, ALargerTargetMakesTheScissorsAgain) {
    const RecordedFrame before = Frame();
    auto larger = std::make_shared<RecordingDevice>(400, 400);
    ui.frames.loop.Render().SetDevice(larger);
    ui.frames.Step();
    const RecordedFrame after = larger->TakeDraws();
    EXPECT_GE(Renderer().LastBuiltCanvases(), 1);
    EXPECT_FALSE(SameFrame(after, before));
    bool doubled = false;
    for (const RecordedDraw& draw : after) {
        // 100 units * 400 / 200 = 200 pixels. One such scissor among the draws is enough.
        if (draw.scissor) doubled = doubled || draw.scissor->width == 200;  // the rect mask, 100 units wide
    }
    EXPECT_TRUE(doubled);
    UI::UiRenderer fresh(ui.frames.loop.Ui(), ui.frames.loop.Glyphs());
    // Drawn on the larger device too, so that both sides have scissors in the same pixels.
    fresh.DrawOverlay(*larger);
    EXPECT_TRUE(SameFrame(after, larger->TakeDraws()));
}

// A screen of zero size must give no draws at all, and that empty frame must not stay as the kept
// drawing: with the old size back, the draws have to equal those from before.
TEST_F(UiKeptDrawingTest, AFrameWithoutAScreenDrawsNothingAndTheNextOneDrawsAgain) {
    const RecordedFrame before = Frame();
    ui.frames.loop.Ui().SetScreen({{0.0f, 0.0f}});
    EXPECT_TRUE(Frame().empty());
    ui.frames.loop.Ui().SetScreen({DefaultScreen});
    EXPECT_TRUE(SameFrame(Frame(), before));
}
