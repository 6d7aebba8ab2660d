// Costs of laying out text: a cached layout asked again (every frame of a static label), a
// counter label whose digits change (glyphs cached), a wrapped paragraph, and best fit; and a
// wrapped paragraph in English, Arabic and Japanese shaped anew each time (its glyphs already
// rendered) or asked again unchanged.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>

#include "BenchMain.h"
#include "engine/text/FontLibrary.h"
#include "engine/text/GlyphCache.h"
#include "engine/text/TextLayout.h"

using namespace Engine;

namespace {

constexpr const char* Paragraph =
    "Colour each numbered area with its colour to reveal the picture. Привет! 日本語のテキストも折り返します. "
    "Tap a number in the palette, then tap or drag over the cells that show it.";

// An English, an Arabic and a Japanese paragraph, by the benchmark's argument.
constexpr const char* LanguageParagraphs[] = {
    "Colour each numbered area with its colour to reveal the picture. Tap a number in the palette, then tap "
    "or drag over the cells that show it. Finished pictures wait for you in your gallery.",
    "لوّن كل منطقة مرقمة بلونها لتظهر الصورة. اضغط على رقم في لوحة الألوان، ثم اضغط أو اسحب فوق الخلايا "
    "التي تحمله. تنتظرك الصور المكتملة في معرضك مع 3 مكافآت.",
    "番号のついた部分をその色で塗って絵を完成させましょう。パレットの番号をタップしてから、"
    "その番号のマスをタップするかなぞってください。完成した絵はギャラリーで待っています。",
};
constexpr const char* LanguageNames[] = {"English", "Arabic", "Japanese"};

struct TextBench {
    TextBench() { fonts.RegisterStandardFonts(std::filesystem::path(TINTORA_BUILD_ASSETS_DIR) / "Fonts"); }

    TextLayout& Prepare(const char* text, TextSettings settings, Vector2 rect) {
        layout.SetText(text);
        layout.SetSettings(settings);
        layout.SetRectSize(rect);
        layout.Build();
        return layout;
    }

    FontLibrary fonts;
    GlyphCache glyphs{fonts};
    TextLayout layout{glyphs};
};

// Lays out again each time by moving the rectangle's width by one pixel and back.
void RelayoutLoop(benchmark::State& state, TextLayout& layout, Vector2 rect) {
    float width = rect.x;
    for (auto _ : state) {
        width = width == rect.x ? rect.x + 1.0f : rect.x;
        layout.SetRectSize({width, rect.y});
        benchmark::DoNotOptimize(layout.Build().quads.data());
    }
}

TextSettings Wrapped(int size) {
    TextSettings settings;
    settings.size = size;
    settings.wrap = true;
    return settings;
}

}  // namespace

static void BM_TextBuildCached(benchmark::State& state) {
    TextBench bench;
    TextLayout& layout = bench.Prepare(Paragraph, Wrapped(18), {300.0f, 400.0f});
    for (auto _ : state) benchmark::DoNotOptimize(layout.Build().quads.data());
}
BENCHMARK(BM_TextBuildCached);

static void BM_TextCounterLabel(benchmark::State& state) {
    TextBench bench;
    TextLayout& layout = bench.Prepare("Coins 0", Wrapped(24), {200.0f, 40.0f});
    std::string text = "Coins 0000";
    int value = 0;
    for (auto _ : state) {
        for (int digit = 9, rest = value++; digit >= 6; --digit, rest /= 10) text[digit] = static_cast<char>('0' + rest % 10);
        layout.SetText(text);
        benchmark::DoNotOptimize(layout.Build().quads.data());
    }
}
BENCHMARK(BM_TextCounterLabel);

static void BM_TextParagraphRelayout(benchmark::State& state) {
    TextBench bench;
    RelayoutLoop(state, bench.Prepare(Paragraph, Wrapped(18), {300.0f, 400.0f}), {300.0f, 400.0f});
}
BENCHMARK(BM_TextParagraphRelayout);

static void BM_TextBestFit(benchmark::State& state) {
    TextBench bench;
    TextSettings settings = Wrapped(18);
    settings.bestFit = true;
    settings.minSize = 8;
    settings.maxSize = 48;
    RelayoutLoop(state, bench.Prepare(Paragraph, settings, {300.0f, 200.0f}), {300.0f, 200.0f});
}
BENCHMARK(BM_TextBestFit);

// Shaping and layout of a new text each time: the paragraph and the same with one more full
// stop take turns, so every Build shapes.
static void BM_TextParagraphCold(benchmark::State& state) {
    TextBench bench;
    const std::string text = LanguageParagraphs[state.range(0)];
    const std::string variant = text + ".";
    TextLayout& layout = bench.Prepare(text.c_str(), Wrapped(18), {300.0f, 400.0f});
    layout.SetText(variant);
    layout.Build();
    bool odd = false;
    for (auto _ : state) {
        odd = !odd;
        layout.SetText(odd ? text : variant);
        benchmark::DoNotOptimize(layout.Build().quads.data());
    }
    state.SetLabel(LanguageNames[state.range(0)]);
}
BENCHMARK(BM_TextParagraphCold)->DenseRange(0, 2);

static void BM_TextParagraphCached(benchmark::State& state) {
    TextBench bench;
    TextLayout& layout = bench.Prepare(LanguageParagraphs[state.range(0)], Wrapped(18), {300.0f, 400.0f});
    for (auto _ : state) benchmark::DoNotOptimize(layout.Build().quads.data());
    state.SetLabel(LanguageNames[state.range(0)]);
}
BENCHMARK(BM_TextParagraphCached)->DenseRange(0, 2);

TINTORA_BENCHMARK_MAIN()
