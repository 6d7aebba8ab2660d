#pragma once
// A content: one downloadable item of the game, in practice one colour-by-number picture. In
// memory it is its catalogue id, its manifest and the files it holds by file name: bytes for
// Binary files, textures for Texture and TextureJPG files, clips for AudioClip files. The content
// load service creates, fills, shares and frees contents; the picture class of the colouring
// core derives from Content and reads its files by name.
//
// A content owns its textures: one that is replaced by another, removed or cleared is destroyed
// at once, also when someone else still holds it. Files are added only once the manifest is set
// (the load service always sets it first); a cleared content holds nothing and is not reused.
//
// A published texture fetched from the CDN can come with the file it was decoded from (its
// source bytes): the first save of the device copy writes that file as it was published instead
// of encoding the pixels again. The bytes go with the texture: replacing, removing or clearing
// the file drops them.
//
// A texture whose pixels the content reads in a form of its own comes with that form, its digest
// (TextureDigest.h), and without a CPU copy; the digest goes with the texture as its source
// bytes do. Such a texture keeps its source bytes, however it was loaded: they are the only way
// left to write its file again.

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "content/ContentManifest.h"
#include "content/FileProperties.h"
#include "content/TextureDigest.h"
#include "core/files/IFilesLoader.h"
#include "engine/EventSource.h"

namespace Tintora::ContentApp {

using Core::Files::AudioClipPtr;
using Core::Files::FileBytes;
using Core::Files::TexturePtr;
using SourceBytes = std::shared_ptr<const FileBytes>;

class Content {
public:
    explicit Content(std::string id);
    virtual ~Content();
    Content(const Content&) = delete;
    Content& operator=(const Content&) = delete;

    // The catalogue id, also the content's folder name on the CDN and on the device.
    const std::string& ID() const { return _id; }
    // Null until the loader sets it, null again after Clear.
    const ContentManifest* Manifest() const { return _manifest ? &*_manifest : nullptr; }
    ContentManifest* Manifest() { return _manifest ? &*_manifest : nullptr; }
    // Logs "Content <ID> : OverrideManifest" and replaces the manifest.
    void OverrideManifest(ContentManifest newManifest);

    // Raised with the file name after every successful add.
    Engine::EventSource<const std::string&>& FileAddedToContentEvent() { return _fileAddedToContentEvent; }

    // The concrete content's initialisation; the base only logs "Content : <ID> : Init :
    // reinit=<True|False>". The load service calls it with true after a picture's progress was
    // deleted.
    virtual void Init(bool reinit);
    // The colouring progress, 0 to 1.
    virtual float GetProgress() const = 0;
    // The progress files a content of this kind saves, as its saves list them in the manifest;
    // none for the base. The load service looks for them in a device copy whose manifest is lost.
    virtual std::vector<FileProperties> ProgressFiles() const { return {}; }
    // Why bytes read from the device for the named Binary file can't serve as that file; empty
    // when they can (the base takes any bytes). The device copy's reader keeps refused bytes
    // aside and fetches the file again, so a damaged copy never reaches the content.
    virtual std::string CheckFileBytes(std::string_view fileName, const FileBytes& bytes) const;

    // Each stores the file under its name (replacing what that map held there), lists the entry
    // in the manifest unless its name is listed already (then the listed entry stays as it is)
    // and raises FileAddedToContentEvent. A null file, or a content without a manifest, is
    // refused with an error log and changes nothing. False when refused. A texture's digest, when
    // it comes with one, is held by the time the event is raised.
    bool AddBinaryToContent(std::optional<FileBytes> binary, const FileProperties& fileProperties);
    bool AddTextureToContent(TexturePtr texture, const FileProperties& fileProperties,
                             std::shared_ptr<const TextureDigest> digest = nullptr);
    bool AddAudioClipToContent(AudioClipPtr audioClip, const FileProperties& fileProperties);
    // Removes the entry from the manifest (the entry must be one of the manifest's own, see
    // ContentManifest::RemoveFileFromList) and the file from memory. A format the content does
    // not know is logged as an error after the entry left the manifest; the file then stays in
    // memory and the answer is false.
    bool RemoveFileFromContent(const FileProperties& fileProperties);

    bool ContainsFile(std::string_view fileName) const;
    // The held file, or null when that map does not hold the name.
    const FileBytes* GetBinary(std::string_view fileName) const;
    TexturePtr GetTexture(std::string_view fileName) const;
    AudioClipPtr GetAudioClip(std::string_view fileName) const;

    // The source bytes of a held texture (see above); KeepSourceBytes is refused (false) for a
    // name that holds no texture. Null when none are kept.
    bool KeepSourceBytes(std::string_view fileName, SourceBytes bytes);
    SourceBytes GetSourceBytes(std::string_view fileName) const;
    void DropSourceBytes(std::string_view fileName);

    // A new digest for the named texture file to come with, when the content reads that file's
    // pixels in a form of its own; null (the default) when the texture keeps its pixels.
    virtual std::shared_ptr<TextureDigest> MakeTextureDigest(std::string_view fileName) const;
    // Whether the named texture file's CPU copy is kept as runs of equal pixels (RunImage) rather
    // than as pixels: for pictures of flat areas; false by default.
    virtual bool KeepsPixelsAsRuns(std::string_view fileName) const;
    // The digest the held texture came with, or was given later (KeepTextureDigest, refused with
    // false for a name that holds no texture); null when none.
    std::shared_ptr<const TextureDigest> GetTextureDigest(std::string_view fileName) const;
    bool KeepTextureDigest(std::string_view fileName, std::shared_ptr<const TextureDigest> digest);

    // Frees every file (destroying the textures) and drops the manifest; logs "Content <ID> :
    // Clear" and "Content <ID> : Cleared!".
    void Clear();

private:
    // Steps shared by the three adds before the file is stored: the log line and the refusals.
    bool AcceptFile(std::string_view operation, bool isNull, std::string_view nullError,
                    const FileProperties& fileProperties) const;
    void FinishAdd(const FileProperties& fileProperties);
    void DropTextureDigest(std::string_view fileName);

    std::string _id;
    std::optional<ContentManifest> _manifest;
    Engine::EventSource<const std::string&> _fileAddedToContentEvent;
    std::map<std::string, FileBytes, std::less<>> _binaries;
    std::map<std::string, TexturePtr, std::less<>> _textures;
    std::map<std::string, AudioClipPtr, std::less<>> _audioClips;
    std::map<std::string, SourceBytes, std::less<>> _sourceBytes;
    std::map<std::string, std::shared_ptr<const TextureDigest>, std::less<>> _digests;
};

}  // namespace Tintora::ContentApp
