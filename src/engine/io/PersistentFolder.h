#pragma once
// The app's data folder, where saves, preferences, logs and caches live. The run is given it
// once, at its start (the app passes --data-dir); otherwise it is, in order, the environment
// variable TINTORA_DATA_DIR, $XDG_DATA_HOME/tintora, ~/.local/share/tintora. It is created when
// first used.
//
// Code reaches files there only through Resolve, by relative names that are checked, so a name
// that comes from outside can never lead out of the folder. The folder belongs to the run (see
// RunContext.h): once the run has used it, it never moves.

#include <filesystem>
#include <optional>
#include <string_view>

#include "engine/io/FileResult.h"
#include "engine/io/SafePath.h"

namespace Engine {

// A name in the persistent folder written in the code ("save.json", "Cache"), checked by the
// compiler: a name that could lead out of the folder does not compile.
class FixedName final {
public:
    consteval FixedName(const char* text) : FixedName(std::string_view(text)) {}
    consteval FixedName(std::string_view text) : _text(text) {
        if (!SafePath::IsSafeRelativePath(text)) throw "a fixed name in the persistent folder must be a safe relative path";
    }
    constexpr std::string_view Text() const { return _text; }

private:
    std::string_view _text;
};

class PersistentFolder final {
public:
    static constexpr const char* DataDirVariable = "TINTORA_DATA_DIR";
    static constexpr const char* FolderName = "tintora";
    // The file whose lock marks the folder as taken by a run.
    static constexpr const char* LockFileName = ".lock";

    // Gives the run its folder. Refused, with an error log and false, once the run has used its
    // folder or was given another one: every file of a run stays in one folder.
    static bool Set(std::filesystem::path folder);
    // The folder itself, created if it is not there yet (a failure to create it is logged).
    static std::filesystem::path Root();
    // A file or folder in it by a relative name ("save.json", "Cache/database"); nothing, with
    // an error log, for a name that could lead out of it ("..", a leading "/", a NUL, ...). The
    // empty name is the folder itself.
    static std::optional<std::filesystem::path> Resolve(std::string_view relativeName);
    // A file or folder in it by a name written in the code.
    static std::filesystem::path At(FixedName name);
    // Makes the folder and takes it for this run, so that no other run of the game (in this
    // process or another) uses it at the same time: a lock on LockFileName in it, held until
    // the run ends. Fails, saying why, when the folder can't be made or used (a file in the way,
    // no permission) or another run holds it.
    static FileResult Claim();
    // The folder the environment points at, without creating it.
    static std::filesystem::path ResolveDefault();
};

}  // namespace Engine
