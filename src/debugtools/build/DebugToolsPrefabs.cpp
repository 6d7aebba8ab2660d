// The panel and the console share the game's popup frame; their parts are plain pills and labels
// in English, as testers read them.

#include "debugtools/build/DebugToolsPrefabs.h"

#include <string>

#include "coloring/build/ColoringPrefabs.h"
#include "core/constants/EnumNames.h"
#include "debugtools/ColoringCheatButtons.h"
#include "debugtools/CurrencyCheats.h"
#include "debugtools/DebugBuild.h"
#include "debugtools/DebugButtons.h"
#include "debugtools/DebugCounters.h"
#include "debugtools/VisibilitySwitches.h"
#include "debugtools/build/DebugToolsLook.h"
#include "debugtools/console/DebugConsole.h"
#include "debugtools/console/DebugConsolePopup.h"
#include "engine/Prefabs.h"
#include "engine/SceneObject.h"
#include "engine/ui/Clipping.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/Text.h"
#include "lobby/build/LobbyPrefabs.h"
#include "ui/UiBuild.h"
#include "ui/popups/PopupButtons.h"
#include "ui/popups/PopupFrame.h"

namespace Tintora::DebugTools {
namespace {

namespace Build = UI::Build;
namespace Palette = UI::Palette;
using Engine::TextAnchor;
using Engine::Vector2;

// Offsets ending in Top are negative, since y grows upwards from the top anchor; those ending in
// Bottom are positive, measured up from the bottom edge.
constexpr Vector2 PanelSize{960.0f, 960.0f};
constexpr float Inset = 40.0f;
constexpr float TitleTop = -50.0f;
constexpr Vector2 TitleSize{600.0f, 80.0f};
constexpr int TitleTextSize = 56;
constexpr Vector2 CloseSize{200.0f, 80.0f};
constexpr float CountersTop = -150.0f;
constexpr Vector2 CounterSize{400.0f, 60.0f};
constexpr int CounterTextSize = 40;
constexpr float GridTop = -240.0f;
constexpr Vector2 GridButton{420.0f, 104.0f};
constexpr float GridGap = 24.0f;
constexpr float CurrencyBottom = 60.0f;
constexpr Vector2 CurrencyListSize{380.0f, 96.0f};
constexpr Vector2 AmountSize{200.0f, 96.0f};
constexpr Vector2 AddSize{240.0f, 96.0f};
constexpr float CurrencyItemHeight = 64.0f;
constexpr int SmallTextSize = 34;
constexpr Vector2 ConsoleSize{1000.0f, 1600.0f};
constexpr float LinesTop = -140.0f;
constexpr float LinesHeight = 1060.0f;
constexpr int LineTextSize = 24;
constexpr float ActionsBottom = 220.0f;
constexpr float VariablesBottom = 80.0f;
constexpr Vector2 ColoringButtonSize{240.0f, 88.0f};
constexpr float ColoringButtonGap = 20.0f;
constexpr const char* ClearAllLabel = "Clear all + quit";

void Title(Engine::SceneObject& panel, std::string_view text) {
    Engine::SceneObject& title = Build::Placed(panel, "Title", UI::Anchors::Top, {0.0f, TitleTop}, TitleSize);
    Build::Label(title, text, TitleTextSize, Palette::Ink, TextAnchor::MiddleCenter, true);
}

void CloseButton(Engine::SceneObject& panel) {
    Engine::UI::Button& close = Build::PillButton(panel, "CloseButton", {1.0f, 1.0f}, {-Inset, -Inset}, CloseSize,
                                                  Palette::InkSoft, "Close");
    // The pivot moves to the top right corner, so the inset is a true gap to both edges: the
    // button spans from 240 to 40 left of the panel's right edge.
    close.GameObject().GetRectTransform().pivot = {1.0f, 1.0f};
    close.GameObject().AddComponent<UI::ButtonCloseCurrent>();
}

template <class TCounter>
void Counter(Engine::SceneObject& panel, const char* name, float x) {
    Engine::SceneObject& object = Build::Placed(panel, name, UI::Anchors::Top, {x, CountersTop}, CounterSize);
    // The counter looks for a Text on its own object in Awake, so the label goes on before the
    // counter does.
    Build::Label(object, "", CounterTextSize, Palette::InkSoft);
    object.AddComponent<TCounter>();
}

// The i-th button of the two-column grid.
template <class TBehaviour>
TBehaviour& GridButtonOf(Engine::SceneObject& panel, size_t index, const char* label) {
    // Even indices go left and odd ones right, two to a row. Index 3 gives column 1 and row 1, so
    // x = (420 + 24) / 2 = 222 and y = -240 - 128 = -368.
    const float column = index % 2 == 0 ? -1.0f : 1.0f;
    const float row = static_cast<float>(index / 2);
    const Vector2 at{column * (GridButton.x + GridGap) * 0.5f, GridTop - row * (GridButton.y + GridGap)};
    // The label doubles as the object's name, so changing the wording also renames the object.
    Engine::UI::Button& button = Build::PillButton(panel, label, UI::Anchors::Top, at, GridButton, Palette::Violet, label);
    return button.GameObject().AddComponent<TBehaviour>();
}

// Clears all local data, then quits: a tester's fresh start.
class ButtonClearAll : public UI::ButtonClickListener {
public:
    void OnButtonClick() override {
        UI::ButtonClickListener::OnButtonClick();
        // The component is looked up at the click because BuildDebugPanel adds it to the button's
        // object only after this one. Without it the click clears nothing.
        if (auto* clear = GetComponent<ClearAllLocalCache>()) clear->ClearAll();
    }
};

// The dropdown calls this for its items; `chosen` changes only the background colour.
void DressCurrencyItem(Engine::SceneObject& item, const Engine::UI::Dropdown::OptionData& option, bool chosen) {
    Build::Sprite(Build::Filling(item, "Background"), "", chosen ? Palette::VioletMist : Palette::White);
    Build::Label(Build::Filling(item, "Label"), option.text, SmallTextSize, Palette::Ink);
}

void CurrencyCheatRow(Engine::SceneObject& panel) {
    // The row is laid out from the panel's middle by centres and half widths. The left edge is
    // -480 + 40 = -440, which puts the list at -250, the amount at 64 and the add button at 308.
    // That button ends at 428, 12 short of the right inset, so there is little room to widen any
    // of the three.
    const float left = -PanelSize.x * 0.5f + Inset;
    Engine::SceneObject& list = Build::Placed(panel, "CurrencyList", UI::Anchors::Bottom,
                                              {left + CurrencyListSize.x * 0.5f, CurrencyBottom}, CurrencyListSize);
    Build::Sprite(list, "input_field", Palette::Groove, true);
    // No options are set here: ButtonAddCurrencyCheat fills the list when it is enabled and finds
    // it empty.
    auto& dropdown = list.AddComponent<Engine::UI::Dropdown>();
    dropdown.SetItemHeight(CurrencyItemHeight);
    dropdown.SetItemBuilder(DressCurrencyItem);
    dropdown.SetCaptionText(&Build::Label(Build::Filling(list, "Caption"), "", SmallTextSize, Palette::Ink));
    const float amountX = left + CurrencyListSize.x + GridGap + AmountSize.x * 0.5f;
    Engine::SceneObject& amount = Build::Placed(panel, "Amount", UI::Anchors::Bottom, {amountX, CurrencyBottom}, AmountSize);
    Build::Sprite(amount, "input_field", Palette::Groove, true);
    auto& field = amount.AddComponent<Engine::UI::InputField>();
    // This doesn't replace the check at the click: an emptied field still reaches ParseAmount,
    // which rejects it.
    field.SetContentType(Engine::UI::InputField::ContentType::IntegerNumber);
    field.SetTextWithoutNotify("100");
    auto& mirror = amount.AddComponent<InputFieldLabel>();
    mirror._field = &field;
    mirror._label = &Build::Label(Build::Filling(amount, "Text"), "", SmallTextSize, Palette::Ink);
    const float addX = amountX + AmountSize.x * 0.5f + GridGap + AddSize.x * 0.5f;
    Engine::UI::Button& add =
        Build::PillButton(panel, "AddCurrency", UI::Anchors::Bottom, {addX, CurrencyBottom}, AddSize, Palette::Coral, "Add");
    auto& cheat = add.GameObject().AddComponent<ButtonAddCurrencyCheat>();
    // OnEnable fills the list only if this reference is already set, so the wiring has to be done
    // before the button is enabled.
    cheat._currencyList = &dropdown;
    cheat._amountInput = &field;
}

Engine::SceneObject& BuildDebugPanel(Engine::SceneObject& parent) {
    auto frame = Build::PopupFrame<UI::Popup>(parent, EnumToString(POPUP::PopupDebugPanel), PanelSize);
    // The console action sits on the root and the debug switch on the panel. Outside a debug build
    // the switch turns off only the panel, so the action may still be registered and AddCurrency
    // makes its own check.
    frame.root.AddComponent<ConsoleCurrencyAddCheats>();
    frame.panel.AddComponent<EnableInDebugBuild>();
    Title(frame.panel, "Debug");
    CloseButton(frame.panel);
    Counter<DebugFPSCounter>(frame.panel, "FPS", -CounterSize.x * 0.5f - GridGap);
    Counter<DebugMemoryCounter>(frame.panel, "Memory", CounterSize.x * 0.5f + GridGap);
    // The order of these calls is the order on the panel. Seven buttons fill three rows and the
    // left half of a fourth, at y = -240 - 3 * 128 = -624; a ninth button would open a fifth row
    // at -752, nearer the currency row, which is placed from the bottom.
    size_t index = 0;
    GridButtonOf<ButtonShowDebugConsole>(frame.panel, index++, "Log console");
    GridButtonOf<ButtonAdsDebugger>(frame.panel, index++, "Ads debugger");
    GridButtonOf<ButtonClearCache>(frame.panel, index++, "Clear cache");
    GridButtonOf<ButtonClearPreferences>(frame.panel, index++, "Clear preferences");
    GridButtonOf<ButtonDeleteSave>(frame.panel, index++, "Delete save");
    GridButtonOf<TutorialContentSaveClearButton>(frame.panel, index++, "Clear tutorials");
    ButtonClearAll& clearAll = GridButtonOf<ButtonClearAll>(frame.panel, index++, ClearAllLabel);
    // ButtonClearAll searches its own object, so the component must be added there. Its quit flag
    // is off by default and is set here to keep what the label says.
    clearAll.GameObject().AddComponent<ClearAllLocalCache>()._quitAfterClearAll = true;
    CurrencyCheatRow(frame.panel);
    return frame.root;
}

Engine::SceneObject& BuildConsole(Engine::SceneObject& parent) {
    auto frame = Build::PopupFrame<DebugConsolePopup>(parent, EnumToString(POPUP::PopupDebugConsole), ConsoleSize);
    frame.panel.AddComponent<EnableInDebugBuild>();
    Title(frame.panel, "Log console");
    CloseButton(frame.panel);
    Engine::SceneObject& lines = Build::Placed(frame.panel, "Lines", UI::Anchors::Top, {0.0f, LinesTop},
                                               {ConsoleSize.x - 2.0f * Inset, LinesHeight});
    Build::Sprite(lines, "", Palette::Groove);
    // The newest lines stand at the bottom; older ones run out of the top, clipped.
    lines.AddComponent<Engine::UI::RectMask2D>();
    Engine::UI::Text& text =
        Build::Label(Build::Filling(lines, "Text", 12.0f), "", LineTextSize, Palette::Ink, TextAnchor::LowerLeft);
    text.SetWrap(true);
    // The popup is handed the three places it works with: the text for the lines and the two rows,
    // which are built empty here.
    frame.popup._linesText = &text;
    // A row is 1000 - 80 = 920 wide. At SmallButton's size and RowSlot's spacing three pills take
    // 722, while a fourth would end at 968, past the row's edge.
    const Vector2 rowSize{ConsoleSize.x - 2.0f * Inset, Look::SmallButtonSize.y};
    frame.popup._actionsRow =
        &Build::Placed(frame.panel, "Actions", {0.5f, 0.0f}, {0.0f, ActionsBottom}, rowSize);
    frame.popup._variablesRow =
        &Build::Placed(frame.panel, "Variables", {0.5f, 0.0f}, {0.0f, VariablesBottom}, rowSize);
    return frame.root;
}

Engine::SceneObject& BuildSettingsButton(Engine::SceneObject& parent) {
    Engine::SceneObject& object =
        Build::FillingPillButton(parent, "DebugButton", Palette::Violet, "Debug/Open", "Open").GameObject();
    // Here the switch is on the button's own object, so the whole button goes away outside a debug
    // build or an editor run.
    object.AddComponent<EnableInDebugBuild>();
    object.AddComponent<UI::ButtonOpenPopup>().PopupUniqueID = POPUP::PopupDebugPanel;
    return object;
}

Engine::SceneObject& BuildColoringButtons(Engine::SceneObject& parent) {
    Engine::SceneObject& buttons = Build::Filling(parent, "DebugButtons");
    // One switch on the shared parent covers both buttons.
    buttons.AddComponent<EnableInDebugBuild>();
    const Vector2 top{0.0f, 1.0f};
    Engine::UI::Button& complete =
        Build::PillButton(buttons, "TestCompleteButton", top, {0.0f, 0.0f}, ColoringButtonSize, Palette::Coral, "Complete");
    complete.GameObject().AddComponent<TestCompleteButton>();
    // The second button hangs below the first: 88 for the button and 20 for the gap put it at y =
    // -108.
    Engine::UI::Button& fill = Build::PillButton(buttons, "TestFillColorButton", top,
                                                 {0.0f, -ColoringButtonSize.y - ColoringButtonGap}, ColoringButtonSize,
                                                 Palette::Violet, "Fill colour");
    fill.GameObject().AddComponent<TestFillColorButton>();
    return buttons;
}

}  // namespace

void RegisterDebugToolsPrefabs(Engine::Prefabs& prefabs) {
    // The address and the name that the builder gives its frame both come from the same POPUP
    // member, so renaming the member changes both together.
    prefabs.Register("Popups/" + EnumToString(POPUP::PopupDebugPanel), BuildDebugPanel);
    prefabs.Register("Popups/" + EnumToString(POPUP::PopupDebugConsole), BuildConsole);
    prefabs.Register(Lobby::SettingsDebugButtonAddress, BuildSettingsButton);
    prefabs.Register(Coloring::DebugButtonsAddress, BuildColoringButtons);
}

void InstallDebugTools(Engine::Prefabs& prefabs) {
    // The mark belongs to the current run context, so this has to be called inside the run it is
    // meant for. It also has to come before any of these prefabs is created, because
    // EnableInDebugBuild reads it once, in Awake, and deactivates its object if neither the mark
    // nor the log's switches are set.
    MarkDebugBuild(true);
    DebugConsole::Run();
    RegisterDebugToolsPrefabs(prefabs);
}

}  // namespace Tintora::DebugTools
