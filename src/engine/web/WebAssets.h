#pragma once
// The texture and audio-clip forms of a web result: a downloaded PNG / JPEG becomes a texture,
// a downloaded WAV / Ogg file an audio clip. A failed request or bytes that are not such a file
// give nullptr, with a log line naming the URL.

#include <memory>
#include <string>

#include "engine/render/TextureDecoder.h"
#include "engine/tasks/Cancellation.h"
#include "engine/tasks/Task.h"
#include "engine/web/WebResult.h"

namespace Engine {

class Texture2D;
class AudioClip;

std::shared_ptr<Texture2D> TextureFromWebResult(const WebResult& result, const std::string& url);
// The same, decoded off the main thread by the current loop's TextureDecoding() at the shown
// size the options give. Takes the result's body. A cancelled token gives nullptr without a log line.
Task<std::shared_ptr<Texture2D>> TextureFromWebResultAsync(WebResult& result, std::string url,
                                                           TextureDecodeOptions options, CancellationToken token);
std::shared_ptr<const AudioClip> AudioClipFromWebResult(const WebResult& result, const std::string& url);

}  // namespace Engine
