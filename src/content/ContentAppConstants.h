#pragma once
// Folders of the content tools under the persistent data folder: one source folder per picture
// address in ContentFolder (what the artist supplies), one package folder per address in
// PackagedFolder (what the packager writes and the game downloads).

#include <string>

namespace Tintora::Content {

struct ContentAppConstants final {
    static constexpr const char* ContentFolderName = "Content";
    static constexpr const char* PackagedFolderName = "Packaged";

    // The persistent data folder followed by "/Content".
    static std::string ContentFolder();
    // The persistent data folder followed by "/Packaged".
    static std::string PackagedFolder();
};

}  // namespace Tintora::Content
