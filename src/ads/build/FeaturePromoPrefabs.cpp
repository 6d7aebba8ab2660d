// The templates of the feature promos and of rate-us. The feature popups are white cards with a
// bold title, a picture, a line of text, one action button and the close cross: the boosters
// offer (the booster's big icon, the offer, the countdown and the watch button), the daily tasks
// (the calendar) and the stories (a story cover). The rate-us card holds five stars over its
// steps: the star choice, the good-rating step with the store's review and a "not now", and the
// low-rating step with a thank-you.

#include <string>

#include "ads/build/PromoPrefabs.h"
#include "ads/promo/feature/FeaturePromoPopups.h"
#include "ads/promo/feature/PopupPromoBoostersForAd.h"
#include "ads/promo/rateus/RateUsButton.h"
#include "ads/promo/rateus/RateUsPopup.h"
#include "economy/build/EconomyLook.h"
#include "engine/Prefabs.h"
#include "engine/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "ui/IconLoader.h"
#include "ui/UiBuild.h"
#include "ui/popups/PopupFrame.h"
#include "ui/popups/PopupsManager.h"
#include "ui/promo/OneShowPerDay.h"
#include "ui/text/UniversalText.h"

namespace Tintora::Ads {
namespace {

namespace Build = UI::Build;
namespace Look = Economy::Look;
namespace Palette = UI::Palette;
using Engine::Vector2;

// The column of a feature card, measured down from its top edge: the picture covers -170 to -470,
// the text -500 to -670 and the timer -680 to -760. The action button is placed from the bottom
// edge instead, so a taller panel widens the space between the timer and the button.
constexpr Vector2 FeaturePanel{900.0f, 1060.0f};
constexpr Vector2 PictureSide{300.0f, 300.0f};
constexpr float PictureTop = -170.0f;
constexpr float TextTop = -500.0f;
constexpr float TextHeight = 170.0f;
constexpr float TimerTop = -680.0f;
constexpr float TimerHeight = 80.0f;
constexpr int TimerSize = 56;
constexpr Vector2 ActionButton{560.0f, 132.0f};
constexpr float ActionBottom = 60.0f;

// The rate-us column: the stars cover -200 to -332, the review line starts at -350 and the step's
// text at -450. The review line borrows TimerHeight (80) from the feature cards and so ends at
// -430; raising that constant for the countdown moves it towards the step text.
constexpr Vector2 RateUsPanel{920.0f, 1000.0f};
constexpr float StarsTop = -200.0f;
constexpr float StarSide = 132.0f;
constexpr float StarGap = 16.0f;
constexpr float ReviewTop = -350.0f;
constexpr float StepTextTop = -450.0f;
constexpr float StepTextHeight = 200.0f;
constexpr Vector2 HalfButton{380.0f, 132.0f};
// Half of 380 is 190, so buttons centred at -205 and 205 leave 30 between them and reach out to
// 395, inside the panel's half width of 460.
constexpr float HalfButtonOffset = 205.0f;

// The prefix is the popups manager's own constant, so the templates are registered under the
// prefix that the manager defines.
std::string PopupAddress(POPUP id) { return std::string(UI::PopupsManager::PopupsAddressPrefix) + EnumToString(id); }

// A line in the shared body style. With a null key no localisation is attached and the text stays
// as given.
UI::UniversalText& BodyText(Engine::SceneObject& panel, std::string name, float top, float height, const char* english,
                            const char* key) {
    UI::UniversalText& text =
        Look::TextLine(panel, std::move(name), top, height, english, Look::BodySize, Palette::InkSoft, false);
    if (key) Build::Localised(text.GameObject(), key);
    return text;
}

// Returns the button without a listener, so each caller attaches its own action. The key goes on
// Child(0), the label that Look::Action makes.
Engine::UI::Button& ActionButtonOf(Engine::SceneObject& panel, std::string name, const char* english, const char* key) {
    auto& button = Look::Action(panel, std::move(name), {0.0f, ActionBottom}, ActionButton, Palette::Coral, english);
    Build::Localised(*button.GameObject().Child(0), key);
    return button;
}

// A sprite picture under the title.
void Picture(Engine::SceneObject& panel, const char* sprite, Engine::Color color) {
    Engine::SceneObject& picture = Build::Placed(panel, "Picture", UI::Anchors::Top, {0.0f, PictureTop}, PictureSide);
    // Keeping the aspect fits a sprite that is not square inside the 300 by 300 box instead of
    // stretching it.
    Build::Sprite(picture, sprite, color).SetPreserveAspect(true);
}

// A one-show-a-day promo popup: its close marks its promo's day.
template <class TPopup>
Build::PopupFrameParts<TPopup> DailyPromoFrame(Engine::SceneObject& parent, std::string name, const char* promoId) {
    // The day mark needs both the popup it watches and the promo's id. The id has to be the one
    // the promo itself is known by, or the wrong promo's day would be marked. The word "template"
    // before AddComponent is required by the language, because the type of frame depends on
    // TPopup.
    auto frame = Build::PopupFrame<TPopup>(parent, std::move(name), FeaturePanel);
    auto& dayMark = frame.root.template AddComponent<UI::OneShowPerDayPromoTrigger>();
    dayMark._promoPopup = &frame.popup;
    dayMark._promoID = promoId;
    return frame;
}

// Unlike the teasers, this popup fills in its own content: the description and the timer are built
// empty, and title, icon, description and timer are all handed to it as references. Those fields
// have to be set here, since the popup has no other link to the objects built for it.
Engine::SceneObject& BuildBoostersForAd(Engine::SceneObject& parent) {
    auto frame = DailyPromoFrame<PopupPromoBoostersForAd>(parent, "PopupPromoBoostersForAd", BoostersForAdPromoId);
    PopupPromoBoostersForAd& popup = frame.popup;
    UI::UniversalText& title = Look::Title(frame.panel, "Free boosters");
    Build::Localised(title.GameObject(), "PromoBoosterForAdTitle");
    popup._title = &title;
    Engine::SceneObject& icon = Build::Placed(frame.panel, "Icon", UI::Anchors::Top, {0.0f, PictureTop}, PictureSide);
    auto& view = icon.AddComponent<UI::IconView>();
    // The loader sits on a child that fills the icon object, so the loaded picture has a parent of
    // its own, apart from the object that carries the IconView.
    view._iconParent = &Build::Filling(icon, "Holder").AddComponent<UI::IconLoader>();
    popup._icon = &view;
    popup._description = &Look::TextLine(frame.panel, "Description", TextTop, TextHeight, "", Look::BodySize,
                                         Palette::InkSoft, false);
    popup._timerLabel = &Look::TextLine(frame.panel, "Timer", TimerTop, TimerHeight, "", TimerSize, Palette::Coral, true);
    // The press goes through a reference tested at that moment, so a button that outlives its
    // popup does nothing.
    const Engine::Ref<PopupPromoBoostersForAd> self = &popup;
    ActionButtonOf(frame.panel, "WatchButton", "Watch an ad", "PromoBoosterForAdWatch").OnClick().AddListener([self] {
        if (PopupPromoBoostersForAd* shown = self.Get()) shown->OnPressWatchAds();
    });
    Look::CloseCross(frame.panel);
    return frame.root;
}

// The shared card of the promos whose content is fixed when they are built: texts and picture come
// in as arguments, and the popup class only supplies the action. TPopup must have an OnPressTry
// method, or the template does not compile. The "Let's go" label and its key are the same for each
// teaser.
template <class TPopup>
Engine::SceneObject& BuildTeaser(Engine::SceneObject& parent, std::string name, const char* promoId, const char* titleText,
                                 const char* titleKey, const char* sprite, Engine::Color spriteColor, const char* text,
                                 const char* textKey) {
    auto frame = DailyPromoFrame<TPopup>(parent, std::move(name), promoId);
    Build::Localised(Look::Title(frame.panel, titleText).GameObject(), titleKey);
    Picture(frame.panel, sprite, spriteColor);
    BodyText(frame.panel, "Description", TextTop, TextHeight, text, textKey);
    const Engine::Ref<TPopup> self = &frame.popup;
    ActionButtonOf(frame.panel, "TryButton", "Let's go", "PromoTry").OnClick().AddListener([self] {
        if (TPopup* shown = self.Get()) shown->OnPressTry();
    });
    Look::CloseCross(frame.panel);
    return frame.root;
}

// The calendar is tinted violet through the sprite's colour.
Engine::SceneObject& BuildDailyTask(Engine::SceneObject& parent) {
    return BuildTeaser<PopupPromoDailyTask>(parent, "PopupPromoDailyTask", DailyTaskPromoId, "Daily tasks",
                                            "PromoDailyTaskTitle", "calendar", Palette::Violet,
                                            "New tasks wait every day. Finish them for coins and boosters!",
                                            "PromoDailyTaskDescription");
}

// White as the tint leaves the cover in its own colours, where the calendar of the daily tasks
// takes its colour from the tint.
Engine::SceneObject& BuildStory(Engine::SceneObject& parent) {
    return BuildTeaser<PopupPromoStory>(parent, "PopupPromoStory", StoryPromoId, "Stories", "PromoStoryTitle",
                                        "story_cover_garden", Palette::White,
                                        "Colour a story picture by picture and watch it come alive!",
                                        "PromoStoryDescription");
}

// The five stars in a row; a press on the n-th rates n.
void BuildStars(Engine::SceneObject& panel, RateUsPopup& popup) {
    // With five stars this is 5 * 132 + 4 * 16 = 724, which fits the 920 panel. The row is exactly
    // as wide as its content, and the layout group places the stars, so they get a size but no
    // position.
    const float width = RateUsPopup::HighestRating * StarSide + (RateUsPopup::HighestRating - 1) * StarGap;
    Engine::SceneObject& row = Build::Placed(panel, "Stars", UI::Anchors::Top, {0.0f, StarsTop}, {width, StarSide});
    Look::Stack<Engine::UI::HorizontalLayoutGroup>(row, StarGap, Engine::UI::TextAnchor::MiddleCenter);
    const Engine::Ref<RateUsPopup> self = &popup;
    // Counts from 1 so that the number is the rating itself; the star's index in popup.Stars is
    // one less. The listener captures it by value, because the loop variable changes with each
    // round.
    for (int star = 1; star <= RateUsPopup::HighestRating; ++star) {
        Engine::SceneObject& object = row.CreateChild("Star" + std::to_string(star));
        object.GetRectTransform().sizeDelta = {StarSide, StarSide};
        // The colour of a star not chosen is read from the popup, so the row starts out unrated
        // and matches the colour the popup holds for that state.
        Engine::UI::Image& image = Build::Sprite(object, "star_filled", popup.NotChoisedStarColor, true);
        image.SetPreserveAspect(true);
        popup.Stars.emplace_back(&image);
        object.AddComponent<Engine::UI::Button>().OnClick().AddListener([self, star] {
            if (RateUsPopup* shown = self.Get()) shown->StarChoised(star);
        });
    }
}

// The index is used only in the object's name. The place in popup.Steps comes from the order of
// the calls, so the steps must be built in ascending order without a gap. Each step starts hidden,
// and this builder shows none of them.
Engine::SceneObject& Step(Engine::SceneObject& panel, RateUsPopup& popup, int index) {
    Engine::SceneObject& step = Build::Filling(panel, "Step" + std::to_string(index));
    step.SetActive(false);
    popup.Steps.emplace_back(&step);
    return step;
}

// A button that records the answer without a review and closes the popup.
void DeclineButton(Engine::SceneObject& step, RateUsPopup& popup, std::string name, Vector2 position, Vector2 size,
                   Engine::Color color, const char* english, const char* key) {
    auto& button = Look::Action(step, std::move(name), position, size, color, english);
    Build::Localised(*button.GameObject().Child(0), key);
    // Two parts share this one button: the added component records the answer, and the listener
    // below does no more than close the popup.
    button.GameObject().AddComponent<RateUsSaveVersionButton>();
    const Engine::Ref<RateUsPopup> self = &popup;
    button.OnClick().AddListener([self] {
        if (RateUsPopup* shown = self.Get()) shown->Close();
    });
}

void BuildGoodRatingStep(Engine::SceneObject& step, RateUsPopup& popup) {
    BodyText(step, "Text", StepTextTop, StepTextHeight, "Thank you! Would you tell others in the store?", "RateUsGood");
    auto& rate = Look::Action(step, "RateButton", {HalfButtonOffset, ActionBottom}, HalfButton, Palette::Coral, "Rate");
    Build::Localised(*rate.GameObject().Child(0), "RateUsRate");
    auto& review = rate.GameObject().AddComponent<RateUsButton>();
    const Engine::Ref<RateUsPopup> self = &popup;
    // Rated is tied to the RateUsButton's own ClickedEvent, not to the button's OnClick, so the
    // popup hears of the rating from the component that handles the review.
    review.ClickedEvent.Subscribe([self] {
        if (RateUsPopup* shown = self.Get()) shown->Rated();
    });
    // The offset with its sign turned mirrors the rate button: "Not now" on the left at -205,
    // "Rate" on the right at 205, both at the same height.
    DeclineButton(step, popup, "NotNowButton", {-HalfButtonOffset, ActionBottom}, HalfButton, Palette::Violet, "Not now",
                  "RateUsNotNow");
}

// There is no way to the store from here: the only button records the answer and closes. Standing
// alone, it is centred and has the full action size instead of the half size.
void BuildLowRatingStep(Engine::SceneObject& step, RateUsPopup& popup) {
    BodyText(step, "Text", StepTextTop, StepTextHeight, "Thank you! We will keep making the game better for you.",
             "RateUsLow");
    DeclineButton(step, popup, "OkButton", {0.0f, ActionBottom}, ActionButton, Palette::Coral, "OK", "OK");
}

// The stars and the review line are children of the panel, not of a step, so they stay in view
// when the popup changes from one step to another.
Engine::SceneObject& BuildRateUs(Engine::SceneObject& parent) {
    auto frame = Build::PopupFrame<RateUsPopup>(parent, "RateUsPopup", RateUsPanel);
    RateUsPopup& popup = frame.popup;
    Build::Localised(Look::Title(frame.panel, "Do you enjoy colouring?").GameObject(), "RateUsTitle");
    BuildStars(frame.panel, popup);
    popup.ReviewText = &Look::TextLine(frame.panel, "Review", ReviewTop, TimerHeight, "", Look::BodySize, Palette::Ink, true);
    // One localisation key for each star, from the lowest rating to the highest; a change of
    // HighestRating needs a matching change of this list.
    popup.ReviewTexts = {"RateUsStars1", "RateUsStars2", "RateUsStars3", "RateUsStars4", "RateUsStars5"};
    Engine::SceneObject& choose = Step(frame.panel, popup, RateUsPopup::StarsStep);
    BodyText(choose, "Text", StepTextTop, StepTextHeight, "Tap a star to rate the game", "RateUsChoose");
    // This step has no content, but it must stay: its entry takes index 1 in popup.Steps, which
    // puts the good-rating step at 2 and the low-rating step at 3. Without it both would move down
    // by one and no longer match their order.
    Step(frame.panel, popup, 1);
    BuildGoodRatingStep(Step(frame.panel, popup, RateUsPopup::GoodRatingStep), popup);
    BuildLowRatingStep(Step(frame.panel, popup, RateUsPopup::LowRatingStep), popup);
    Look::CloseCross(frame.panel);
    return frame.root;
}

}  // namespace

// The addresses follow the POPUP members, not the object names in the builders: the rate-us card
// is registered under RateUs although its object is called "RateUsPopup". A new popup here needs
// both its builder and a line in this list.
void RegisterFeaturePromoPrefabs(Engine::Prefabs& prefabs) {
    prefabs.Register(PopupAddress(POPUP::PopupPromoBoostersForAd), BuildBoostersForAd);
    prefabs.Register(PopupAddress(POPUP::PopupPromoDailyTask), BuildDailyTask);
    prefabs.Register(PopupAddress(POPUP::PopupPromoStory), BuildStory);
    prefabs.Register(PopupAddress(POPUP::RateUs), BuildRateUs);
}

}  // namespace Tintora::Ads
