/*
 * Keeps the files of one content in memory, in one map per kind, keyed by file name. The three
 * adds run the same course: AcceptFile turns a bad call away before anything changes, the add puts
 * the file in its map, and FinishAdd lists it and tells the listeners. Source bytes and digests
 * sit in two side maps that follow the texture map, so no name keeps an entry there once its
 * texture is gone. Removal picks the map by the entry's format.
 */
#include "content/Content.h"

#include <utility>

#include "engine/Log.h"
#include "engine/render/Texture2D.h"

namespace Tintora::ContentApp {
namespace {

using Engine::Log;
using FileFormat = FileProperties::FileFormat;

// The platform the game runs on, named in the error of a format this build cannot remove.
constexpr std::string_view RunningPlatformName = "Linux";

void DestroyTexture(const TexturePtr& texture) {
    if (texture) texture->Destroy();
}

}  // namespace

Content::Content(std::string id) : _id(std::move(id)) {}

Content::~Content() = default;

void Content::OverrideManifest(ContentManifest newManifest) {
    Log::Info("Content " + _id + " : OverrideManifest");
    _manifest = std::move(newManifest);
}

void Content::Init(bool reinit) {
    Log::Info("Content : " + _id + " : Init : reinit=" + (reinit ? "True" : "False"));
}

std::string Content::CheckFileBytes(std::string_view, const FileBytes&) const { return {}; }

// The attempt is logged before the checks, so a refused add leaves two lines: the attempt and its
// error. A null file is reported first, even when the manifest is missing too.
bool Content::AcceptFile(std::string_view operation, bool isNull, std::string_view nullError,
                         const FileProperties& fileProperties) const {
    const std::string prefix = "Content " + _id + " : " + std::string(operation) + " : " + fileProperties.FileName;
    Log::Info(prefix);
    if (isNull) {
        Log::Error(prefix + " : Error - " + std::string(nullError));
        return false;
    }
    // FinishAdd dereferences the manifest without a check of its own and relies on this one.
    if (!_manifest) {
        Log::Error(prefix + " : Error - the content has no manifest!");
        return false;
    }
    return true;
}

void Content::FinishAdd(const FileProperties& fileProperties) {
    // The name is copied first: the entry may belong to a list that the handlers change.
    const std::string fileName = fileProperties.FileName;
    _manifest->AddFileToList(fileProperties);
    // Raised last, so that a handler asking for the file by name finds it both stored and listed.
    _fileAddedToContentEvent.Raise(fileName);
}

bool Content::AddBinaryToContent(std::optional<FileBytes> binary, const FileProperties& fileProperties) {
    if (!AcceptFile("AddBinaryToContent", !binary, "binary is null!", fileProperties)) return false;
    _binaries.insert_or_assign(fileProperties.FileName, std::move(*binary));
    FinishAdd(fileProperties);
    return true;
}

bool Content::AddTextureToContent(TexturePtr texture, const FileProperties& fileProperties,
                                  std::shared_ptr<const TextureDigest> digest) {
    if (!AcceptFile("AddTextureToContent", !texture, "texture is null!", fileProperties)) return false;
    // Both belong to the old pixels and go even when the same texture is added again. Source bytes
    // for the new texture must therefore be handed to KeepSourceBytes after this add, not before.
    DropSourceBytes(fileProperties.FileName);
    DropTextureDigest(fileProperties.FileName);
    // emplace does not overwrite an existing entry; the drop above is what lets the new digest in.
    if (digest) _digests.emplace(fileProperties.FileName, std::move(digest));
    auto held = _textures.find(fileProperties.FileName);
    if (held == _textures.end()) {
        _textures.emplace(fileProperties.FileName, std::move(texture));
    } else {
        // Adding texture B over A destroys A, but adding A over itself must not, or the map would
        // hold a destroyed texture.
        if (held->second != texture) DestroyTexture(held->second);
        held->second = std::move(texture);
    }
    FinishAdd(fileProperties);
    return true;
}

bool Content::AddAudioClipToContent(AudioClipPtr audioClip, const FileProperties& fileProperties) {
    if (!AcceptFile("AddAudioClipToContent", !audioClip, "audio clip is null!", fileProperties)) return false;
    // A replaced clip is only let go of, with no destroy call as for textures; other holders keep
    // it.
    _audioClips.insert_or_assign(fileProperties.FileName, std::move(audioClip));
    FinishAdd(fileProperties);
    return true;
}

bool Content::RemoveFileFromContent(const FileProperties& fileProperties) {
    // Copied before the entry leaves the list: it may be the list's own entry.
    const std::string fileName = fileProperties.FileName;
    const FileFormat format = fileProperties.Format;
    if (_manifest) _manifest->RemoveFileFromList(fileProperties);
    // There is no default case: a format value outside these four falls out of the switch to the
    // error below.
    switch (format) {
        case FileFormat::Binary:
            // A file that was not in memory still counts as removed, so true does not prove that
            // anything was held.
            if (auto held = _binaries.find(fileName); held != _binaries.end()) _binaries.erase(held);
            return true;
        case FileFormat::AudioClip:
            if (auto held = _audioClips.find(fileName); held != _audioClips.end()) _audioClips.erase(held);
            return true;
        case FileFormat::Texture:
        case FileFormat::TextureJPG:
            if (auto held = _textures.find(fileName); held != _textures.end()) {
                DestroyTexture(held->second);
                _textures.erase(held);
            }
            DropSourceBytes(fileName);
            DropTextureDigest(fileName);
            return true;
    }
    Log::Error("Unknown file format - please add realisation for delete this format" + std::string(RunningPlatformName));
    return false;
}

// The maps are independent, so one name can be in two of them: with "a" held as binary and as
// texture, removing the binary leaves this true.
bool Content::ContainsFile(std::string_view fileName) const {
    return _binaries.contains(fileName) || _textures.contains(fileName) || _audioClips.contains(fileName);
}

// The pointer leads into the map. It survives adds of other names, but removing this file or
// calling Clear leaves it dangling, and adding the name again changes the bytes behind it.
const FileBytes* Content::GetBinary(std::string_view fileName) const {
    auto held = _binaries.find(fileName);
    return held == _binaries.end() ? nullptr : &held->second;
}

TexturePtr Content::GetTexture(std::string_view fileName) const {
    auto held = _textures.find(fileName);
    return held == _textures.end() ? nullptr : held->second;
}

AudioClipPtr Content::GetAudioClip(std::string_view fileName) const {
    auto held = _audioClips.find(fileName);
    return held == _audioClips.end() ? nullptr : held->second;
}

bool Content::KeepSourceBytes(std::string_view fileName, SourceBytes bytes) {
    if (!_textures.contains(fileName)) return false;
    // Null bytes for a held texture are a request to forget the kept ones, and succeed.
    if (!bytes) {
        DropSourceBytes(fileName);
        return true;
    }
    _sourceBytes.insert_or_assign(std::string(fileName), std::move(bytes));
    return true;
}

SourceBytes Content::GetSourceBytes(std::string_view fileName) const {
    auto kept = _sourceBytes.find(fileName);
    return kept == _sourceBytes.end() ? nullptr : kept->second;
}

void Content::DropSourceBytes(std::string_view fileName) {
    if (auto kept = _sourceBytes.find(fileName); kept != _sourceBytes.end()) _sourceBytes.erase(kept);
}

std::shared_ptr<TextureDigest> Content::MakeTextureDigest(std::string_view) const { return nullptr; }

bool Content::KeepsPixelsAsRuns(std::string_view) const { return false; }

std::shared_ptr<const TextureDigest> Content::GetTextureDigest(std::string_view fileName) const {
    auto held = _digests.find(fileName);
    return held == _digests.end() ? nullptr : held->second;
}

bool Content::KeepTextureDigest(std::string_view fileName, std::shared_ptr<const TextureDigest> digest) {
    if (!_textures.contains(fileName)) return false;
    DropTextureDigest(fileName);
    if (digest) _digests.emplace(std::string(fileName), std::move(digest));
    return true;
}

void Content::DropTextureDigest(std::string_view fileName) {
    if (auto held = _digests.find(fileName); held != _digests.end()) _digests.erase(held);
}

void Content::Clear() {
    Log::Info("Content " + _id + " : Clear");
    _binaries.clear();
    // The textures are destroyed while the map still holds them; emptying it first would lose the
    // handles this needs.
    for (const auto& [name, texture] : _textures) DestroyTexture(texture);
    _textures.clear();
    _sourceBytes.clear();
    _digests.clear();
    _audioClips.clear();
    // From here AcceptFile refuses every add until OverrideManifest sets another manifest.
    _manifest.reset();
    Log::Info("Content " + _id + " : Cleared!");
}

}  // namespace Tintora::ContentApp
