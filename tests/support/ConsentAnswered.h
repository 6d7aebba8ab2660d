#pragma once
// A data folder whose player has already answered the desktop consent request (every vendor
// given), as a returning player's: a game started on it shows no consent layer.

#include <gtest/gtest.h>

#include <filesystem>

#include "consent/ConsentVendors.h"
#include "platform/consent/DesktopConsentSdk.h"

namespace TestSupport {

inline std::filesystem::path ConsentDecisionFile(const std::filesystem::path& dataDir) {
    return dataDir / std::string(Tintora::Core::Platform::DesktopConsentSdk::DecisionFile.Text());
}

inline void AnswerConsent(const std::filesystem::path& dataDir, bool given = true) {
    using Tintora::Core::Platform::DesktopConsentSdk;
    const auto response = DesktopConsentSdk::ResponseFor(Tintora::Consent::ConsentVendorTemplateIds(), given);
    EXPECT_TRUE(DesktopConsentSdk::WriteDecision(ConsentDecisionFile(dataDir), response).ok);
}

}  // namespace TestSupport
