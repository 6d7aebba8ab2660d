/*
 * Turns finished web results into textures and audio clips. Each function first checks that the
 * request succeeded and logs the URL if not, so only the body of a successful result reaches a
 * decoder. The synchronous functions read the result and leave it intact, while the asynchronous
 * one empties its body.
 */
#include "engine/web/WebAssets.h"

#include <stdexcept>

#include "engine/Log.h"
#include "engine/LoopServices.h"
#include "engine/audio/AudioClip.h"
#include "engine/render/Texture2D.h"

namespace Engine {
namespace {

bool CheckSucceeded(const WebResult& result, const std::string& url, const char* what) {
    if (result.IsSuccess()) return true;
    Log::Warning(std::string("WebAssets: no ") + what + " from " + url + ": " + result.error);
    return false;
}

}  // namespace

std::shared_ptr<Texture2D> TextureFromWebResult(const WebResult& result, const std::string& url) {
    if (!CheckSucceeded(result, url, "texture")) return nullptr;
    auto texture = Texture2D::FromImageBytes(result.body, url);
    if (!texture) {
        Log::Error("WebAssets: " + url + " is not a PNG or JPEG image");
        return nullptr;
    }
    return texture;
}

// The result is held by reference, so it must stay alive until its body has been taken; the URL is
// the coroutine's own copy.
Task<std::shared_ptr<Texture2D>> TextureFromWebResultAsync(WebResult& result, std::string url,
                                                           TextureDecodeOptions options, CancellationToken token) {
    if (!CheckSucceeded(result, url, "texture")) co_return nullptr;
    Loop* loop = Loop::Current();
    if (!loop) throw std::logic_error("TextureFromWebResultAsync: no loop is running to decode " + url);
    // Shared ownership lets the decoder hold the bytes without depending on the caller's result.
    auto bytes = std::make_shared<const std::vector<uint8_t>>(std::move(result.body));
    Task<DecodedTexture> decode = loop->TextureDecoding().Decode(std::move(bytes), url, options, token);
    DecodedTexture decoded = co_await decode;
    if (!decoded.error.empty()) Log::Error("WebAssets: " + url + " is not a PNG or JPEG image");
    co_return std::move(decoded.texture);
}

std::shared_ptr<const AudioClip> AudioClipFromWebResult(const WebResult& result, const std::string& url) {
    if (!CheckSucceeded(result, url, "audio clip")) return nullptr;
    // The result is const, so the clip gets a copy of the body.
    return AudioClip::FromBytes(url, std::make_shared<const std::vector<uint8_t>>(result.body));
}

}  // namespace Engine
