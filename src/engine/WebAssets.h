#pragma once
// The texture and audio-clip forms of a web result: a downloaded PNG / JPEG becomes a texture,
// a downloaded WAV / Ogg file an audio clip. A failed request or bytes that are not such a file
// give nullptr, with a log line naming the URL.

#include <memory>
#include <string>

#include "engine/WebResult.h"

namespace Engine {

class Texture2D;
class AudioClip;

std::shared_ptr<Texture2D> TextureFromWebResult(const WebResult& result, const std::string& url);
std::shared_ptr<const AudioClip> AudioClipFromWebResult(const WebResult& result, const std::string& url);

}  // namespace Engine
