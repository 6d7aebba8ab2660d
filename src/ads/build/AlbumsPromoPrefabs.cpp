// The albums teaser: the title its promo names, three album pictures in a row (grey until they
// arrive), a line on what albums are, the try button and the close cross.

#include "ads/build/AlbumsPromoPrefabs.h"

#include "ads/promo/PopupPromoAlbums.h"
#include "core/constants/EnumNames.h"
#include "economy/build/EconomyLook.h"
#include "engine/Prefabs.h"
#include "engine/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "ui/UiBuild.h"
#include "ui/popups/PopupFrame.h"

namespace Tintora::Ads {
namespace {

namespace Build = UI::Build;
namespace Palette = UI::Palette;
using Engine::TextAnchor;
using Engine::Vector2;

// The offsets named Top run downwards from the panel's top edge and are therefore negative. The
// slots start at -205 and are 240 high, so they end at -445, 25 above the description at -470.
// Changing one size means moving what lies below it.
constexpr Vector2 Panel{900.0f, 900.0f};
constexpr float TitleTop = -70.0f;
constexpr Vector2 TitleSize{700.0f, 90.0f};
constexpr int SlotCount = 3;
constexpr float SlotSide = 240.0f;
constexpr float SlotGap = 30.0f;
constexpr float SlotsTop = -205.0f;
constexpr Vector2 DescriptionSize{780.0f, 110.0f};
constexpr float DescriptionTop = -470.0f;
constexpr Vector2 TryButton{440.0f, 132.0f};
constexpr float ButtonBottom = 60.0f;

Engine::SceneObject& BuildAlbumsPromo(Engine::SceneObject& parent) {
    auto frame = Build::PopupFrame<PopupPromoAlbums>(parent, "PopupPromoAlbums", Panel);
    PopupPromoAlbums& popup = frame.popup;
    Engine::SceneObject& title = Build::Placed(frame.panel, "Title", UI::Anchors::Top, {0.0f, TitleTop}, TitleSize);
    Build::Label(title, "Albums", 56, Palette::Ink, TextAnchor::MiddleCenter, true);
    // The popup keeps this label to put in its promo's title; "Albums" is what stands there until
    // then, which is why no localisation key is set, unlike for the description.
    popup._titleLabel = &title.AddComponent<UI::UniversalText>();
    // 3 * 240 + 2 * 30 = 780, the same width as the description, which leaves 60 at each side of
    // the 900 panel.
    const float rowWidth = SlotCount * SlotSide + (SlotCount - 1) * SlotGap;
    for (int slot = 0; slot < SlotCount; ++slot) {
        // Centres the row on the panel: the first slot lies at -390 + 120 = -270, and each next
        // one 270 further, at 0 and 270.
        const float x = -rowWidth / 2.0f + SlotSide / 2.0f + static_cast<float>(slot) * (SlotSide + SlotGap);
        Engine::SceneObject& cell = Build::Placed(frame.panel, "Album" + std::to_string(slot), UI::Anchors::Top,
                                                  {x, SlotsTop}, {SlotSide, SlotSide});
        auto& image = cell.AddComponent<Engine::UI::RawImage>();
        image.SetColor(Palette::Groove);
        // Pushed from left to right, so the index in _albumImages is the slot number.
        popup._albumImages.push_back(&image);
    }
    Engine::SceneObject& description =
        Build::Placed(frame.panel, "Description", UI::Anchors::Top, {0.0f, DescriptionTop}, DescriptionSize);
    Build::Label(description, "Collect pictures of one theme into albums and colour them one after another.", 38,
                 Palette::InkSoft, TextAnchor::MiddleCenter, false)
        .SetWrap(true);
    Build::Localised(description, "AlbumsPromoDescription");
    Engine::UI::Button& open = Build::PillButton(frame.panel, "TryButton", UI::Anchors::Bottom, {0.0f, ButtonBottom},
                                                 TryButton, Palette::Violet, "Open albums");
    // Child(0) is the pill button's label; the key has to go on it, not on the button object
    // itself.
    Build::Localised(*open.GameObject().Child(0), "AlbumsPromoTry");
    // The listener tests this reference on each press, so a press after the popup is gone does
    // nothing.
    const Engine::Ref<PopupPromoAlbums> self = &popup;
    open.OnClick().AddListener([self] {
        if (PopupPromoAlbums* pressed = self.Get()) pressed->OnPressTry();
    });
    Economy::Look::CloseCross(frame.panel);
    return frame.root;
}

}  // namespace

void RegisterAlbumsPromoPrefabs(Engine::Prefabs& prefabs) {
    // The address comes from the POPUP member's name, while the object's name in the builder is a
    // separate literal; only the address matters for finding the template.
    prefabs.Register("Popups/" + EnumToString(POPUP::PopupPromoAlbums), BuildAlbumsPromo);
}

}  // namespace Tintora::Ads
