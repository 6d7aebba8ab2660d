#include "core/standins/FakeAnalyticsManager.h"

#include "engine/Log.h"
#include "engine/text/NumberText.h"

namespace Tintora::Analytics {

namespace {

struct ValueTextVisitor {
    std::string operator()(const std::string& text) const { return text; }
    std::string operator()(int64_t number) const { return Engine::NumberText::FromInt64(number); }
    std::string operator()(double number) const { return Engine::NumberText::FromDouble(number); }
    std::string operator()(bool flag) const { return Engine::NumberText::FromBool(flag); }
};

}  // namespace

std::string FakeAnalyticsManager::ValueText(const AnalyticsValue& value) { return std::visit(ValueTextVisitor{}, value); }

void FakeAnalyticsManager::LoadingStart() { Note("LoadingStart"); }

void FakeAnalyticsManager::LoadingStep(int stepNumber, int time) {
    Note("LoadingStep " + Engine::NumberText::FromInt64(stepNumber) + " " +
                     Engine::NumberText::FromInt64(time));
}

void FakeAnalyticsManager::LoadingEnd(int time) { Note("LoadingEnd " + Engine::NumberText::FromInt64(time)); }

void FakeAnalyticsManager::CustomEvent(const std::string& eventKey, int amount, const AnalyticsParameters& parameters) {
    std::string call = "CustomEvent " + eventKey + " " + Engine::NumberText::FromInt64(amount);
    for (const auto& [key, value] : parameters) call += " " + key + "=" + ValueText(value);
    Note(std::move(call));
}

void FakeAnalyticsManager::LoadingConfigs(const std::string& loadingStage, const std::string& loadingReason,
                                          int iterationCount) {
    Note("LoadingConfigs " + loadingStage + " " + loadingReason + " " +
                     Engine::NumberText::FromInt64(iterationCount));
}

void FakeAnalyticsManager::SetGeneralParameterToAllEvents(const std::string& parameterKey,
                                                          const AnalyticsValue& parameterValue) {
    Note("SetGeneralParameter " + parameterKey + "=" + ValueText(parameterValue));
}

void FakeAnalyticsManager::Note(std::string call) {
    if (_mode == Mode::Log) {
        Engine::Log::Info("Analytics: " + call, this);
        return;
    }
    _calls.push_back(std::move(call));
}

}  // namespace Tintora::Analytics
