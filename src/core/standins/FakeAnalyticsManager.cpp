/*
 * Turns each analytics call into one line of text and hands it to Note, which either keeps it or
 * logs it, depending on the mode. Reports that carry parameters go through NoteReport, which joins
 * the name, the arguments and the key=value pairs; the loading calls and
 * SetGeneralParameterToAllEvents build their line themselves. Overloads that take enums change
 * them to text first, and where a Named variant exists they pass on to it, so both forms give the
 * same line. LogDebug stays outside this path.
 */
#include "core/standins/FakeAnalyticsManager.h"

#include "engine/Log.h"
#include "engine/text/NumberText.h"

namespace Tintora::Analytics {

namespace {

// One overload for each kind of value, picked by std::visit from the type held at run time. A new
// alternative in AnalyticsValue that no overload accepts stops the build here.
struct ValueTextVisitor {
    std::string operator()(const std::string& text) const { return text; }
    std::string operator()(int64_t number) const { return Engine::NumberText::FromInt64(number); }
    std::string operator()(double number) const { return Engine::NumberText::FromDouble(number); }
    std::string operator()(bool flag) const { return Engine::NumberText::FromBool(flag); }
    // A null value and the text "null" read the same in a recorded line.
    std::string operator()(AnalyticsNull) const { return "null"; }
};

}  // namespace

std::string FakeAnalyticsManager::ValueText(const AnalyticsValue& value) { return std::visit(ValueTextVisitor{}, value); }

namespace {

std::string Int(int64_t value) { return Engine::NumberText::FromInt64(value); }
// No currency gives empty text, but NoteReport still adds its blank: ResourcesBalance without a
// currency and with amount 5 is written with two blanks before the 5.
std::string CurrencyName(std::optional<CURRENCY> currency) { return currency ? EnumToString(*currency) : std::string(); }

}  // namespace

void FakeAnalyticsManager::LoadingConfigs(const std::string& loadingStage, const std::string& loadingReason,
                                          int iterationCount) {
    // The loading calls have no custom parameters, so they skip NoteReport and go straight to
    // Note.
    Note("LoadingConfigs " + loadingStage + " " + loadingReason + " " + Int(iterationCount));
}
void FakeAnalyticsManager::LoadingStart() { Note("LoadingStart"); }
// Step 2 with time 7 gives "LoadingStep 2 7"; the numbers are told apart only by their order.
void FakeAnalyticsManager::LoadingStep(int stepNumber, int time) { Note("LoadingStep " + Int(stepNumber) + " " + Int(time)); }
void FakeAnalyticsManager::LoadingEnd(int time) { Note("LoadingEnd " + Int(time)); }

void FakeAnalyticsManager::TutorialCompleted(int step, const AnalyticsParameters& customParameters) {
    // The parameters are kept apart from the arguments so that NoteReport can write them last, as
    // key=value.
    NoteReport("TutorialCompleted", {Int(step)}, customParameters);
}
void FakeAnalyticsManager::TutorialStarted(const AnalyticsParameters& customParameters) {
    NoteReport("TutorialStarted", {}, customParameters);
}
void FakeAnalyticsManager::UserLevelAchieved(int level, const AnalyticsParameters& customParameters) {
    NoteReport("UserLevelAchieved", {Int(level)}, customParameters);
}
void FakeAnalyticsManager::LevelCompleted(int level, const std::string& levelType, int score,
                                          const AnalyticsParameters& customParameters) {
    // The order of this list is the order in the recorded line, so changing it changes what a test
    // has to compare with.
    NoteReport("LevelCompleted", {Int(level), levelType, Int(score)}, customParameters);
}
void FakeAnalyticsManager::LevelFailed(int level, const std::string& levelType, int score,
                                       const AnalyticsParameters& customParameters) {
    NoteReport("LevelFailed", {Int(level), levelType, Int(score)}, customParameters);
}
void FakeAnalyticsManager::LevelOpened(int level, const std::string& levelType, const AnalyticsParameters& customParameters) {
    NoteReport("LevelOpened", {Int(level), levelType}, customParameters);
}
void FakeAnalyticsManager::LevelStarted(int level, const std::string& levelType, const AnalyticsParameters& customParameters) {
    NoteReport("LevelStarted", {Int(level), levelType}, customParameters);
}
void FakeAnalyticsManager::NewScore(int level, const std::string& levelType, int score,
                                    const AnalyticsParameters& customParameters) {
    NoteReport("NewScore", {Int(level), levelType, Int(score)}, customParameters);
}
void FakeAnalyticsManager::AchievementUnlocked(const std::string& achievementID,
                                               const AnalyticsParameters& customParameters) {
    NoteReport("AchievementUnlocked", {achievementID}, customParameters);
}
void FakeAnalyticsManager::ResourcesBalance(std::optional<CURRENCY> currency, int amount,
                                            const AnalyticsParameters& customParameters) {
    NoteReport("ResourcesBalance", {CurrencyName(currency), Int(amount)}, customParameters);
}
void FakeAnalyticsManager::ResourceAdd(std::optional<CURRENCY> currency, int amount, const std::string& itemID,
                                       const std::string& itemType, PLACE placement, int userBalance,
                                       const AnalyticsParameters& customParameters) {
    // Hands over to the Named form, which is the only place that writes the "ResourceAdd" line.
    ResourceAddNamed(CurrencyName(currency), amount, itemID, itemType, EnumToString(placement), userBalance,
                     customParameters);
}
void FakeAnalyticsManager::ResourceAddNamed(const std::string& currency, int amount, const std::string& itemID,
                                            const std::string& itemType, const std::string& placement, int userBalance,
                                            const AnalyticsParameters& customParameters) {
    // Recorded without "Named", so a line does not show which overload was called. For example,
    // "Coins", 50, "pack", "shop", "Menu" and 150 give "ResourceAdd Coins 50 pack shop Menu 150".
    NoteReport("ResourceAdd", {currency, Int(amount), itemID, itemType, placement, Int(userBalance)}, customParameters);
}
void FakeAnalyticsManager::ResourceRemove(std::optional<CURRENCY> currency, int amount, const std::string& itemID,
                                          const std::string& itemType, PLACE placement, int userBalance,
                                          const AnalyticsParameters& customParameters) {
    ResourceRemoveNamed(CurrencyName(currency), amount, itemID, itemType, EnumToString(placement), userBalance,
                        customParameters);
}
void FakeAnalyticsManager::ResourceRemoveNamed(const std::string& currency, int amount, const std::string& itemID,
                                               const std::string& itemType, const std::string& placement,
                                               int userBalance, const AnalyticsParameters& customParameters) {
    // The amount is written as it was passed, with no minus sign added; only the report's name
    // marks it as a removal.
    NoteReport("ResourceRemove", {currency, Int(amount), itemID, itemType, placement, Int(userBalance)},
               customParameters);
}
void FakeAnalyticsManager::AdRevenue(const std::string& currency, double revenue, const std::string& networkName,
                                     const std::string& adFormat, const std::string& placement) {
    // Takes no custom parameters, hence the empty list at the end. The revenue goes through the
    // same number formatting as a double parameter value.
    NoteReport("AdRevenue", {currency, Engine::NumberText::FromDouble(revenue), networkName, adFormat, placement}, {});
}
void FakeAnalyticsManager::RequestCheckout(const std::string& id, PLACE placement,
                                           const AnalyticsParameters& customParameters) {
    RequestCheckoutNamed(id, EnumToString(placement), customParameters);
}
void FakeAnalyticsManager::RequestCheckoutNamed(const std::string& id, const std::string& placement,
                                                const AnalyticsParameters& customParameters) {
    // Both checkout overloads end here, the enum one after turning its placement into text.
    NoteReport("RequestCheckout", {id, placement}, customParameters);
}
void FakeAnalyticsManager::RequestSuccess(const std::string& id, PLACE placement,
                                          const AnalyticsParameters& customParameters) {
    RequestSuccessNamed(id, EnumToString(placement), customParameters);
}
void FakeAnalyticsManager::RequestSuccessNamed(const std::string& id, const std::string& placement,
                                               const AnalyticsParameters& customParameters) {
    NoteReport("RequestSuccess", {id, placement}, customParameters);
}
void FakeAnalyticsManager::ShareCheckout(const std::string& id, PLACE placement,
                                         const AnalyticsParameters& customParameters) {
    // The share reports have no Named variant in this class, so each turns the placement into text
    // itself.
    NoteReport("ShareCheckout", {id, EnumToString(placement)}, customParameters);
}
void FakeAnalyticsManager::ShareSuccess(const std::string& id, PLACE placement,
                                        const AnalyticsParameters& customParameters) {
    NoteReport("ShareSuccess", {id, EnumToString(placement)}, customParameters);
}
void FakeAnalyticsManager::ShareFailed(const std::string& id, PLACE placement,
                                       const AnalyticsParameters& customParameters) {
    NoteReport("ShareFailed", {id, EnumToString(placement)}, customParameters);
}
void FakeAnalyticsManager::SocialSignUp(const AnalyticsParameters& customParameters) {
    NoteReport("SocialSignUp", {}, customParameters);
}

void FakeAnalyticsManager::CustomEvent(const std::string& eventKey, int amount, const AnalyticsParameters& parameters) {
    // The amount is always written, even when it is 0, so the parameters start after the second
    // argument.
    NoteReport("CustomEvent", {eventKey, Int(amount)}, parameters);
}

void FakeAnalyticsManager::LogDebug(const std::string& newMessage, bool force) {
    // A message without force is dropped. A forced one goes to the log in both modes and never
    // into the recorded calls, so debug text can't disturb a test's list.
    if (force) Engine::Log::Info("AnalyticsService: " + newMessage, this);
}

void FakeAnalyticsManager::SetGeneralParameterToAllEvents(const std::string& parameterKey,
                                                          const AnalyticsValue& parameterValue) {
    // Only the call itself is noted. The parameter is not stored, so later reports do not carry
    // it; a test checks for this line instead.
    Note("SetGeneralParameter " + parameterKey + "=" + ValueText(parameterValue));
}

// The report's name is taken by value and grows into the whole line, which is then moved on to
// Note.
void FakeAnalyticsManager::NoteReport(std::string report, std::initializer_list<std::string> arguments,
                                      const AnalyticsParameters& parameters) {
    for (const std::string& argument : arguments) report += " " + argument;
    // Pairs follow the arguments in the iteration order of the parameters. Neither keys nor values
    // are quoted, so a blank inside a value looks like a separator.
    for (const auto& [key, value] : parameters) report += " " + key + "=" + ValueText(value);
    Note(std::move(report));
}

// Every recorded call passes through here, so this is the one place where the mode matters.
void FakeAnalyticsManager::Note(std::string call) {
    if (_mode == Mode::Log) {
        Engine::Log::Info("Analytics: " + call, this);
        return;
    }
    // Reached only in Record mode. Calls are appended, so the list keeps their order and repeated
    // calls stay as separate entries.
    _calls.push_back(std::move(call));
}

}  // namespace Tintora::Analytics
