// The content load service's paths on the device, its addresses on the CDN, and the preview and
// title images. Every name that comes from outside is checked before it becomes part of a path,
// and URL-encoded before it becomes part of an address.

#include <exception>

#include "content/ContentLoadService.h"
#include "core/files/FilesLoadService.h"
#include "core/links/UrlUtils.h"
#include "engine/Log.h"
#include "engine/io/Files.h"
#include "engine/io/PersistentFolder.h"
#include "engine/io/Resources.h"
#include "engine/io/SafePath.h"
#include "engine/render/Texture2D.h"

namespace Tintora::ContentApp {
namespace {

using Engine::Log;

// The name when it is one plain file or folder name; nothing, with an error log, otherwise.
bool IsPlainName(std::string_view kind, std::string_view name, const Engine::ILogContext* context) {
    // Names are refused, not repaired, so callers must stop on false. The log gets the Printable
    // form because the raw name may hold anything.
    if (Engine::SafePath::IsSafeName(name)) return true;
    Log::Error("ContentLoadService : refused the " + std::string(kind) + " '" + Engine::SafePath::Printable(name) +
                   "': it is not a plain file name",
               context);
    return false;
}

// Gives a device file the form of an address, so that LoadPreviewTexture can fetch device and CDN
// images through the same loader call.
std::string LocalFileUrl(const std::filesystem::path& file) {
    return Core::Files::FilesLoadService::FileUrl(file.string());
}

}  // namespace

// Trailing slashes of the base are dropped so that exactly one separates the parts: base "cdn//",
// id "c1" and file "preview" give "cdn/c1/preview". The id and the file name are escaped one by
// one, before the slashes are put in, while the base is used as it stands.
std::string ContentLoadService::FileAddress(std::string_view base, std::string_view contentID,
                                            std::string_view fileName) {
    while (!base.empty() && base.back() == '/') base.remove_suffix(1);
    return std::string(base) + "/" + Core::UrlUtils::EscapeDataString(contentID) + "/" +
           Core::UrlUtils::EscapeDataString(fileName);
}

std::optional<std::filesystem::path> ContentLoadService::ContentRoot() const {
    return Engine::PersistentFolder::Resolve(_contentStorageLocalPath);
}

// An empty string means that the content root could not be resolved; callers have to test for it
// before building on the result.
std::string ContentLoadService::DeviceBaseUrl() const {
    const std::optional<std::filesystem::path> root = ContentRoot();
    return root ? LocalFileUrl(*root) : std::string();
}

// Computes a path without looking at the disk, so a result does not mean that the folder exists.
// The check must precede the join: an absolute id would replace the root in the path operator, and
// ".." would climb out of it.
std::optional<std::filesystem::path> ContentLoadService::LocalFolderOf(std::string_view contentID) const {
    if (!IsPlainName("content id", contentID, this)) return std::nullopt;
    const std::optional<std::filesystem::path> root = ContentRoot();
    if (!root) return std::nullopt;
    return *root / contentID;
}

std::optional<std::filesystem::path> ContentLoadService::GetLocalContentPath(std::string_view contentID) const {
    return LocalFolderOf(contentID);
}

std::optional<std::filesystem::path> ContentLoadService::GetLocalContentPartPath(std::string_view contentID,
                                                                                 std::string_view partFileName) const {
    std::optional<std::filesystem::path> folder = LocalFolderOf(contentID);
    // A refused content id ends the call before the file name is checked, so one call logs at most
    // one refused name.
    if (!folder || !IsPlainName("file name", partFileName, this)) return std::nullopt;
    return *folder / partFileName;
}

// Titles lie directly in a root of their own, with no folder per title, so the id here is the
// whole file name, extension included.
std::optional<std::filesystem::path> ContentLoadService::GetLocalTitlesPath(std::string_view titleID) const {
    if (!IsPlainName("title id", titleID, this)) return std::nullopt;
    const std::optional<std::filesystem::path> titles = Engine::PersistentFolder::Resolve(_titlesStorageLocalPath);
    if (!titles) return std::nullopt;
    return *titles / titleID;
}

// Builds the path in a buffer of the service and returns a pointer to it, or null when a name is
// refused or the root is unresolved. The next call overwrites the text, so use or copy it before
// calling again, and never hold it across a co_await.
const std::string* ContentLoadService::LocalPathText(std::string_view contentID, std::string_view partFileName) const {
    if (!IsPlainName("content id", contentID, this)) return nullptr;
    // An empty part name is no error here: it asks for the content's folder itself.
    if (!partFileName.empty() && !IsPlainName("file name", partFileName, this)) return nullptr;
    // The root is resolved once and its text kept. A failure is not kept, so a later call tries
    // again.
    if (!_contentRootText) {
        const std::optional<std::filesystem::path> root = ContentRoot();
        if (!root) return nullptr;
        // Joining an empty name leaves a trailing separator, so the id can be appended directly:
        // root "/data/content" becomes "/data/content/", and with "c1" and "preview" the result is
        // "/data/content/c1/preview".
        _contentRootText = (*root / "").string();
    }
    _localPathText.assign(*_contentRootText).append(contentID);
    if (!partFileName.empty()) _localPathText.append("/").append(partFileName);
    return &_localPathText;
}

bool ContentLoadService::IsLocalContentExist(std::string_view contentID) const {
    // Has to come before the look at the disk, because a save still under way could change the
    // answer.
    FinishBackgroundSaves();
    const std::string* folder = LocalPathText(contentID);
    return folder && Engine::Files::DirectoryExistsAt(*folder);
}

// Completeness is judged by the presence of the marker file alone; the content's other files are
// not looked at. Whoever writes the marker must therefore do so after them.
bool ContentLoadService::IsLocalContentCompleted(std::string_view contentID) const {
    FinishBackgroundSaves();
    const std::string* marker = LocalPathText(contentID, ContentAppConstants::FileCompleted);
    return marker && Engine::Files::FileExistsAt(*marker);
}

// ---- previews ----

std::optional<std::string> ContentLoadService::LocalPreviewAddress(std::string_view contentID) const {
    FinishBackgroundSaves();
    const std::string* preview = LocalPathText(contentID, ContentAppConstants::FilePreview);
    if (!preview || !Engine::Files::FileExistsAt(*preview)) return std::nullopt;
    // Returns a string of its own, so the address outlives the shared path buffer and may be kept
    // across an await.
    return LocalFileUrl(*preview);
}

// The strings are taken by value because the coroutine still needs them after it suspends. A
// missing loader, a failed fetch and an exception all reach the caller as a null texture. After
// the await only locals and parameters are used, not members, as the service may be gone by then.
Engine::Task<TexturePtr> ContentLoadService::LoadPreviewTexture(std::string address, std::string cacheGroup,
                                                                std::string name, CancellationSourcePtr cancellation,
                                                                Engine::PixelSize shownSize) {
    try {
        Core::Files::IFilesLoader* files = _filesLoader.Get();
        if (!files) {
            Log::Error("ContentLoadService : there is no files loader for the preview " + name, this);
            co_return nullptr;
        }
        Engine::Task<TexturePtr> fetch = files->GetTextureFromUrl(address, cacheGroup, cancellation, nullptr, nullptr,
                                                                  true, shownSize, Engine::TextureSource{MaxPreviewSide, nullptr, {}, false});
        TexturePtr texture = co_await fetch;
        if (texture) texture->SetName(name);
        co_return texture;
    } catch (...) {
        Log::Exception(std::current_exception());
    }
    co_return nullptr;
}

Engine::Task<TexturePtr> ContentLoadService::LoadContentPreview(std::string contentID, CancellationSourcePtr cancellation,
                                                                Engine::PixelSize shownSize) {
    // This is a plain function, not a coroutine, so the check and the address building run at
    // once, during the call. A refused id yields a finished task holding null.
    if (!IsPlainName("content id", contentID, this)) return Engine::Tasks::FromResult(TexturePtr());
    // Built in its own statement because it reads contentID, which the next line moves from;
    // within one call the order of the arguments would not be certain.
    std::string server = FileAddress(_contentStorageURL, contentID, ContentAppConstants::FilePreview);
    return LoadDeviceOrServerPreview(std::move(contentID), std::move(server), std::move(cancellation), shownSize);
}

Engine::Task<TexturePtr> ContentLoadService::LoadHiddenContentPreview(std::string contentID,
                                                                      CancellationSourcePtr cancellation,
                                                                      Engine::PixelSize shownSize) {
    if (!IsPlainName("content id", contentID, this)) return Engine::Tasks::FromResult(TexturePtr());
    std::string_view base = _contentStorageURL;
    while (!base.empty() && base.back() == '/') base.remove_suffix(1);
    // The CDN address is the same for every content; the id serves for the device lookup and the
    // texture's name. The pattern path is joined without escaping, so any slashes in it remain
    // separators.
    std::string server = std::string(base) + "/" + std::string(ContentAppConstants::ContentHiddenPatternPath);
    return LoadDeviceOrServerPreview(std::move(contentID), std::move(server), std::move(cancellation), shownSize);
}

// Tries the device's preview first and goes to the CDN when there is none or it gives no texture.
// The id must have been checked by the caller, since serverAddress was already built from it.
Engine::Task<TexturePtr> ContentLoadService::LoadDeviceOrServerPreview(std::string contentID, std::string serverAddress,
                                                                       CancellationSourcePtr cancellation,
                                                                       Engine::PixelSize shownSize) {
    const std::string group(ContentPreviewCacheGroup);
    if (std::optional<std::string> local = LocalPreviewAddress(contentID)) {
        // Taken before the await, because afterwards the service may have been destroyed and its
        // members could not be asked.
        const std::weak_ptr<const bool> alive = _alive;
        Engine::Task<TexturePtr> device = LoadPreviewTexture(std::move(*local), group, contentID, cancellation, shownSize);
        TexturePtr texture = co_await device;
        // Null alone does not prove a damaged file. A cancelled load can give null too, and must
        // not get a good file put aside; with the service gone, nothing below may run, as it uses
        // members.
        if (texture || alive.expired() || (cancellation && cancellation->IsCancellationRequested())) co_return texture;
        // The device's preview can't be shown: kept aside, and the CDN's is shown until the next save writes one.
        const std::optional<std::filesystem::path> file = GetLocalContentPartPath(contentID, ContentAppConstants::FilePreview);
        // The path is worked out anew and the file looked for again, since it may have been
        // removed or replaced while the load was suspended.
        if (file && Engine::Files::Exists(*file)) {
            KeepDamagedFileAside(*file, contentID + " : " + std::string(ContentAppConstants::FilePreview) +
                                            " on the device can't be read : the CDN's preview is shown in its place");
        }
    }
    Engine::Task<TexturePtr> server = LoadPreviewTexture(std::move(serverAddress), group, std::move(contentID),
                                                         std::move(cancellation), shownSize);
    co_return co_await server;
}

// Picks one source before loading: the device's file if it exists, else the CDN. Unlike content
// previews, a device file that fails to load gives null with no second try.
Engine::Task<TexturePtr> ContentLoadService::LoadContentPreviewTitle(std::string titleID,
                                                                     CancellationSourcePtr cancellation,
                                                                     std::string fileType) {
    // Id and type are joined before the check, so the name is judged as it will be used: "t1" and
    // ".png" are checked as "t1.png".
    const std::string fileName = titleID + fileType;
    const std::optional<std::filesystem::path> local = GetLocalTitlesPath(fileName);
    // Null covers both a refused name and an unresolved titles root; in either case the CDN is not
    // asked.
    if (!local) return Engine::Tasks::FromResult(TexturePtr());
    std::string address = Engine::Files::Exists(*local) ? LocalFileUrl(*local)
                                                        : FileAddress(_contentStorageURL, TitlesFolderName, fileName);
    return LoadPreviewTexture(std::move(address), std::string(TitlePreviewCacheGroup), titleID, std::move(cancellation));
}

// Runs synchronously and keeps no texture here, so a caller that needs the image often should hold
// on to the result.
TexturePtr ContentLoadService::GetContentHiddenPatternPreview() const {
    const std::string& asset = Config().ContentHiddenPreview;
    // An empty setting gives null quietly, while a named asset that cannot be loaded is logged as
    // an error.
    if (asset.empty()) return nullptr;
    const std::shared_ptr<const std::vector<uint8_t>> bytes = Engine::Resources::LoadBytes(asset);
    if (!bytes) {
        Log::Error("ContentLoadService : the hidden preview " + asset + " is not in the asset folder", this);
        return nullptr;
    }
    return Engine::Texture2D::FromImageBytes(*bytes, asset);
}

}  // namespace Tintora::ContentApp
