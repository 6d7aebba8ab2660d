// Downloads as textures and audio clips, over a real loopback server.

#include <gtest/gtest.h>

#include "../audio/SoundFiles.h"
#include "engine/Log.h"
#include "engine/audio/AudioClip.h"
#include "engine/image/ImageCodecs.h"
#include "engine/render/Texture2D.h"
#include "engine/web/WebAssets.h"
#include "engine/web/WebService.h"
#include "support/LoopbackHttpServer.h"

using namespace Engine;

namespace {

std::string AsText(const std::vector<uint8_t>& bytes) { return std::string(bytes.begin(), bytes.end()); }

WebResult Fetch(WebService& web, const std::string& url) {
    WebResult out;
    web.Send(WebRequest::Get(url), [&](const WebResult& result) { out = result; });
    web.PumpUntilIdle(10.0);
    return out;
}

}  // namespace

TEST(WebAssets, DownloadsBecomeTexturesAndClipsAndBadOnesAreRefused) {
    Image picture(3, 2, PixelFormat::RGBA32);
    picture.SetPixel32(0, 0, {255, 0, 0, 255});
    const std::string png = AsText(EncodePng(picture).bytes);
    const std::string wav = AsText(AudioTests::MakeWav({}));

    TestSupport::LoopbackHttpServer server;
    server.Http().Get("/p.png", [&](const httplib::Request&, httplib::Response& r) { r.set_content(png, "image/png"); });
    server.Http().Get("/s.wav", [&](const httplib::Request&, httplib::Response& r) { r.set_content(wav, "audio/wav"); });
    server.Http().Get("/junk", [](const httplib::Request&, httplib::Response& r) { r.set_content("junk", "text/plain"); });
    server.Start();

    WebService web;
    auto texture = TextureFromWebResult(Fetch(web, server.Url("/p.png")), server.Url("/p.png"));
    ASSERT_TRUE(texture);
    EXPECT_EQ(texture->Width(), 3);
    EXPECT_EQ(texture->GetPixel(0, 0), Color::Red());

    auto clip = AudioClipFromWebResult(Fetch(web, server.Url("/s.wav")), server.Url("/s.wav"));
    ASSERT_TRUE(clip);
    EXPECT_NEAR(clip->Length(), 0.1, 1e-9);

    LogCapture log;
    EXPECT_FALSE(TextureFromWebResult(Fetch(web, server.Url("/junk")), "junk"));
    EXPECT_TRUE(log.Contains("WebAssets: junk is not a PNG or JPEG image"));
    EXPECT_FALSE(AudioClipFromWebResult(Fetch(web, server.Url("/missing")), "missing"));
    EXPECT_TRUE(log.ContainsSubstring("WebAssets: no audio clip from missing: "));
}
