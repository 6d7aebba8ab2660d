#pragma once
// The download of all translations into one grid: the languages list, then every offered
// language's terms side by side, each added to the grid as it arrives; the grid is then written
// to the device (the files loader's cache entry "Translations", group "localisation") in its
// JSON form, also when some languages failed. A terms answer the grid cannot take fails the
// whole download: nothing is written.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/contracts/ILocalisationManager.h"
#include "engine/tasks/Cancellation.h"
#include "engine/tasks/Task.h"
#include "engine/web/WebRequest.h"
#include "localisation/api/TranslationServiceAccess.h"
#include "localisation/cached/CachedTranslations.h"

namespace Tintora::Core::Files {
class IFilesLoader;
}

namespace Tintora::Localisation {

inline constexpr int TranslationTransferAttempts = 10;
inline constexpr const char* DeviceTranslationsName = "Translations";
inline constexpr const char* LocalisationCacheGroup = "localisation";

struct TranslationDownloadSettings {
    TranslationServiceAccess access;
    int64_t projectId = 0;
    // Only these codes are downloaded, in the order the service lists them.
    std::vector<std::string> availableLanguages;
};

// The languages of the service's list; none without an answer holding its result.
Engine::Task<std::optional<std::vector<Language>>> GetAvailableLanguages(std::string address, Engine::WebFormFields form,
                                                                         Engine::CancellationToken alive);
// Adds the language's answer to the grid as its row (an empty row without an answer); throws
// std::runtime_error when the grid cannot take the answer.
Engine::Task<void> GetLocalisation(std::string address, std::string languageCode, Engine::WebFormFields form,
                                   std::shared_ptr<CachedTranslations> grid, Engine::CancellationToken alive);
// The new grid (written to the device through the files loader when one is given); null when
// the languages list did not come.
Engine::Task<std::shared_ptr<CachedTranslations>> LoadTranslationInPoEditor(TranslationDownloadSettings settings,
                                                                             Core::Files::IFilesLoader* filesLoader,
                                                                             Engine::CancellationToken alive);
// The projects list's answer text, posted at most maxAttempts times; with print set every
// project is logged as an error line "<name> <id>".
Engine::Task<std::optional<std::string>> GetProjectsIds(TranslationServiceAccess access, int maxAttempts, bool print,
                                                        Engine::CancellationToken alive);

}  // namespace Tintora::Localisation
