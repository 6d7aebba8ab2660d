#pragma once
// A share sheet that keeps what it is handed ("<file name> <type>" or "text <text>") instead of
// writing it anywhere.

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "platform/ShareSheet.h"

namespace TestSupport {

class RecordingShareSheet final : public Tintora::Core::Platform::IShareSheet {
public:
    bool ShareFile(const std::filesystem::path& file, std::string_view type) override {
        shared.push_back(file.filename().string() + " " + std::string(type));
        return true;
    }
    bool ShareText(std::string_view text) override {
        shared.push_back("text " + std::string(text));
        return true;
    }
    std::vector<std::string> shared;
};

}  // namespace TestSupport
