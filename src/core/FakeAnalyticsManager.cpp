/*
 * Turns each reporting call into one line of text, the method name and then its arguments
 * separated by spaces, and appends it to one list, so a test can compare what was reported, and in
 * which order, as plain strings.
 */
#include "core/FakeAnalyticsManager.h"

#include "engine/NumberText.h"

namespace Tintora::Analytics {

void FakeAnalyticsManager::LoadingStart() { _calls.emplace_back("LoadingStart"); }

void FakeAnalyticsManager::LoadingStep(int stepNumber, int time) {
    _calls.push_back("LoadingStep " + Engine::NumberText::FromInt64(stepNumber) + " " +
                     Engine::NumberText::FromInt64(time));
}

void FakeAnalyticsManager::LoadingEnd(int time) { _calls.push_back("LoadingEnd " + Engine::NumberText::FromInt64(time)); }

void FakeAnalyticsManager::CustomEvent(const std::string& eventKey, int amount,
                                       const std::map<std::string, std::string>& parameters) {
    std::string call = "CustomEvent " + eventKey + " " + Engine::NumberText::FromInt64(amount);
    // An empty map adds nothing, so the text then ends with the amount.
    for (const auto& [key, value] : parameters) call += " " + key + "=" + value;
    _calls.push_back(std::move(call));
}

}  // namespace Tintora::Analytics
