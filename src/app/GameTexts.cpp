/*
 * Keeps a compile-time table that pairs each text key with its English wording and copies it,
 * entry by entry, into the localisation service it is given. The table is private to this code, so
 * other code gets the texts through the service after AddEnglishTexts has run. Nothing is
 * formatted on the way: a placeholder such as {0} reaches the service as written. A new text needs
 * just one new entry, because the loop takes its length from the array.
 */
#include "app/GameTexts.h"

#include "core/standins/FakeLocalisationManager.h"

namespace Tintora::App {
namespace {

// One entry of the table. Both pointers refer to string literals, which live as long as the
// program, so an entry owns nothing and needs no clean-up.
struct Text {
    // Must match, character for character, the key a view asks for. Some keys carry a path-like
    // prefix, as in Quests/UseBooster, and the prefix is part of the key.
    const char* key;
    // May hold {0} where a value belongs: with 40 put in its place, "{0}% coloured" reads "40%
    // coloured". Keep the placeholder when rewording, or the value has nowhere to go.
    const char* english;
};

// Keys are distinct, but wordings may repeat: Completed, Done and QuestsCollected all read "Done",
// and each can be reworded without touching the others. Some texts spell their number out instead
// of taking a placeholder, such as "Finish three pictures" for Quests/CloseContent, so a change to
// that number has to be made in the wording too. The array's size is deduced from its entries.
constexpr Text EnglishTexts[] = {
    {"OK", "OK"},
    // The economy's views.
    {"FreeCoinsAmount", "+{0}"},
    {"RefillIn", "+1 in"},
    {"Full", "Full"},
    {"Hint", "hint"},
    {"Confirm", "Confirm"},
    {"Cancel", "Cancel"},
    {"Error", "Error"},
    // The lobby's pages and categories, by their IDs.
    {"Catalog", "Pictures"},
    {"Daily", "Daily"},
    {"Progress", "My works"},
    {"All", "All"},
    {"AllCategories", "All categories"},
    {"Animals", "Animals"},
    {"Flowers", "Flowers"},
    {"Places", "Places"},
    {"Patterns", "Patterns"},
    {"Mandalas", "Mandalas"},
    {"Vehicles", "Vehicles"},
    {"Food", "Food"},
    {"Ocean", "Ocean"},
    {"FairyTales", "Fairy tales"},
    {"Seasons", "Seasons"},
    {"InProgress", "In progress"},
    {"Completed", "Done"},
    {"DailyTitle", "Daily pictures"},
    {"NewMark", "New"},
    {"RareMark", "Rare"},
    {"TodayMark", "Latest"},
    {"DailyEmpty", "No daily pictures yet: each one opens on its day."},
    {"DailyLockedMessage", "This picture opens on its day. Come back then!"},
    {"AskDeleteMessage", "Delete this picture and its colouring?"},
    {"Delete", "Delete"},
    {"Continue", "Continue"},
    {"ColorAgain", "Colour again"},
    {"Done", "Done"},
    {"Recording", "Recording"},
    {"ContinueTitle", "Continue colouring"},
    {"ContinueBody", "Your pictures in progress"},
    // The colouring screen and its popups.
    {"ColoringPercent", "{0}%"},
    {"MessageAwesome", "Awesome!"},
    {"ExitTitle", "Leave this picture?"},
    {"ExitPercent", "{0}% coloured"},
    {"KeepColouring", "Keep colouring"},
    {"Leave", "Leave"},
    {"CompleteTitle", "Well done!"},
    {"PictureNotLoadedTitle", "Sorry"},
    {"PictureNotLoaded", "This picture could not be loaded."},
    {"SaveFailedTitle", "Progress not saved"},
    {"SaveFailedMessage", "Your colouring could not be saved. Free some space on the device; the game keeps trying."},
    // The economy's popups.
    {"BuyPatterTitle", "Unlock picture"},
    {"BuyAlbumTitle", "Unlock album"},
    {"BuyPackTitle", "Buy this pack"},
    {"HiddenAlbumTitle", "Secret album"},
    {"Buy", "Buy"},
    {"Core_feature_kit/Congratulations", "Congratulations!"},
    {"Core_feature_kit/ClaimX", "Claim x"},
    {"Core_feature_kit/TapToLose", "No, thanks"},
    {"Core_feature_kit/TapToClaim", "Claim"},
    {"RewardYouGot", "You got"},
    {"RewardOpen", "Open"},
    {"VipTitleReward", "Your VIP gift"},
    {"Shop", "Shop"},
    {"ShopBoosterPacks", "Boosters for coins"},
    {"ShopPromo", "Offers"},
    {"ShopQuickTrade", "Quick trade"},
    {"ProductTitle_trade_hint", "One hint"},
    {"ShopFreeCoins", "Free coins"},
    {"ShopFreeGift", "Free gift"},
    {"ShopWatchAd", "Watch an ad"},
    {"Collect", "Collect"},
    {"Watch", "Watch"},
    {"Open", "Open"},
    {"NeedCoinsTitle", "Not enough coins"},
    {"NeedCoinsMessage", "Get more in the shop."},
    {"GoToShop", "Go to shop"},
    // The daily bonus.
    {"DailyBonusButton", "Bonus"},
    {"DailyBonusTitle", "Daily bonus"},
    {"VipDailyBonusTitle", "VIP daily bonus"},
    {"DailyBonusSubtitle", "Come back every day for a reward"},
    {"DailyClaim", "Claim"},
    {"DailyClaimX2", "Claim x2"},
    {"DailyMissed", "Missed"},
    {"DailyStreakBroken", "Streak broken"},
    // The hourly bonus's button names its currency.
    {"Coins", "coins"},
    // The trophy road and the step ladder.
    {"TrophyRoadButton", "Trophies"},
    {"TrophyRoadTitle", "Trophy road"},
    {"TrophySeasonEnds", "Season ends {0}"},
    {"TrophyPictures", "Pictures finished: {0}"},
    {"TrophyColumnPictures", "Pictures"},
    {"TrophyColumnReward", "Reward"},
    {"TrophyColumnVip", "VIP"},
    {"TrophyTake", "Take"},
    {"TrophyReady", "Ready"},
    {"TrophyVipOnly", "VIP"},
    {"StepRewardsTitle", "Step rewards"},
    {"StepRewardReady", "The reward of step {0} is ready"},
    {"StepRewardNext", "Next reward at step {0}"},
    {"StepRewardsDone", "Every step reward is taken"},
    // The daily quests, by their keys.
    {"QuestCompleted", "Quest completed"},
    {"Quests/StartPattern", "Start a new picture"},
    {"Quests/ContentCompleted", "Finish a picture"},
    {"Quests/FinishSection", "Finish {0} picture(s) in"},
    {"Quests/StartSection", "Start {0} picture(s) in"},
    {"Quests/PlayOverNMinutes", "Colour for {0} minutes"},
    {"Quests/UseBooster", "Use {0} hints"},
    {"Quests/CloseContent", "Finish three pictures"},
    {"Quests/EnterContent", "Open five pictures"},
    {"MyFeed", "Feed"},
    {"MyFeedTitle", "My feed"},
    {"DailyQuestsTitle", "Daily quests"},
    {"QuestsNewIn", "New quests in"},
    {"QuestsDayChest", "Collect all three quests for the day's chest"},
    {"QuestsAllDone", "All quests done for today!"},
    {"QuestsSeeAll", "See all"},
    {"QuestsOpen", "Open"},
    {"QuestsCollect", "Collect"},
    {"QuestsCollected", "Done"},
    {"QuestsInProgress", "In progress"},
    {"QuestsDone", "Done:"},
};

}  // namespace

// The service is borrowed for the length of the call, and no reference to it is kept. Keys outside
// the table are not touched here.
void AddEnglishTexts(Localisation::FakeLocalisationManager& localisation) {
    // Entries go in from top to bottom, one call each, with no check for a repeated key. A key
    // added twice would be set twice, the lower entry last, so keep keys unique.
    for (const Text& text : EnglishTexts) localisation.SetTranslation(text.key, text.english);
}

}  // namespace Tintora::App
