/*
 * Feeds the fill shader through one material and commits fills into the progress texture. SetFill
 * puts a segment into the material and marks it pending, AdvanceTime moves its front, and Bake
 * turns the segment's key box into a progress box and draws it through Commit. BakeSegments takes
 * the same path for many segments at once. Both note the changed area, which ReadChangedProgress
 * later reads and clears. Set the key texture before its segment boxes, since a new key drops
 * them, and bake a pending fill before the next SetFill, which overwrites it.
 */
#include "coloring/FillRenderer.h"

#include <algorithm>
#include <cmath>

#include "coloring/format/ColoringConstants.h"
#include "engine/Log.h"
#include "engine/render/Graphics.h"
#include "engine/render/Shader.h"

namespace Tintora::Coloring {
namespace {

namespace Names = ColoringConstants;
using Engine::RectInt;

constexpr int LookupSide = 256;
// The changed boxes kept apart before they are folded into one; reserved, so noting one never
// allocates.
constexpr size_t MaxUnreadBoxes = 32;

RectInt Union(RectInt a, RectInt b) {
    const int left = std::min(a.x, b.x), bottom = std::min(a.y, b.y);
    const int right = std::max(a.XMax(), b.XMax()), top = std::max(a.YMax(), b.YMax());
    return {left, bottom, right - left, top - bottom};
}

// One another picture gave back (see Release), or a new one made in the background.
std::shared_ptr<Engine::RenderTexture> MakeProgressTexture(int side, const char* name) {
    return Engine::RenderTexture::GetTemporary(side, side, name, Engine::TextureFilter::Point, Engine::TextureWrap::Clamp,
                                               Engine::RenderTexture::Creation::InBackground);
}

bool HasSide(const std::shared_ptr<Engine::RenderTexture>& texture, int side) {
    return texture && texture->Width() == side && texture->Height() == side;
}

// Grows the box of each key's segment by the runs of one key row.
void ScanRow(std::span<const SegmentKeyMap::Run> runs, int y, const PatternMetaData& meta, std::vector<RectInt>& bounds) {
    // Runs lie end to end: each starts where the one before ended, so x has to advance even for
    // runs that belong to no segment.
    int x = 0;
    for (const SegmentKeyMap::Run& run : runs) {
        const int end = run.end;
        // Red carries the colour index offset by RedMin, green the segment's index within that
        // colour; a red below RedMin belongs to no segment.
        const int flat = run.red >= Names::RedMin ? meta.FlatIndexOf(run.red - Names::RedMin, run.green) : -1;
        if (flat >= 0) {
            RectInt& box = bounds[static_cast<size_t>(flat)];
            if (box.IsEmpty()) {
                box = {x, y, end - x, 1};
            } else {
                const int left = std::min(box.x, x), right = std::max(box.XMax(), end);
                // Rows come in ascending order, so the box keeps its bottom and its top moves to
                // this row: a box begun in row 10 and met again in row 14 gets height 5, the rows
                // between included.
                box = {left, box.y, right - left, y + 1 - box.y};
            }
        }
        x = end;
    }
}

}  // namespace

std::shared_ptr<Engine::Material> FillRenderer::DefaultMaterial() {
    return std::make_shared<Engine::Material>(Engine::Shader::Find(ShaderPath), "ColoringFill");
}

FillRenderer::FillRenderer(const Engine::Material& materialTemplate)
    : _material(std::make_shared<Engine::Material>(materialTemplate)),
      _copyMaterial(Engine::Shader::Find(CopyShaderPath), "ColoringProgressCopy") {
    _unreadBoxes.reserve(MaxUnreadBoxes);
    // Opaque blending replaces the target, alpha included. With alpha blending, copying the blank
    // texel would leave the old progress standing.
    _copyMaterial.SetBlend(Engine::BlendMode::Opaque);
    _material->SetName(materialTemplate.Name() + " (copy)");
    // The bake writes every channel as it is; the picture is opaque.
    _material->SetBlend(Engine::BlendMode::Opaque);
    _material->SetInt(Names::ProgressMode, DrawMode);
    _material->SetInt(Names::CurrentColorRedKey, NoKey);
    _material->SetInt(Names::CurrentColorGreenKey, NoKey);
    _material->SetInt(Names::ActiveColorRedKey, NoKey);
    _material->SetInt(Names::DetailsTexEnabled, 0);
    _material->SetColor(Names::CurrentColor, Engine::Color::Clear());
    _material->SetVector(Names::ColoringStartCoord, {});
    _material->SetFloat(Names::TimeCurrent, 0.0f);
    _material->SetFloat(Names::TimeColoringStart, 0.0f);
    _material->SetFloat(Names::TimeColoringLenght, 0.0f);
}

FillRenderer::~FillRenderer() { Release(); }

void FillRenderer::CreateProgressTextures(int side) {
    if (!HasSide(_progress, side)) {
        ReleaseProgressTextures();
        _progress = MakeProgressTexture(side, "progressRenderTexture");
    }
    // Held already or given back by another picture: cleared. One still on its way arrives blank.
    if (_progress->IsCreated()) ClearProgress(_progress);
    // The texture a save reads into may still hold something else, so everything counts as changed
    // until it is read in full or MarkProgressRead is called.
    NoteUnread(std::nullopt);
    _material->SetTexture(Names::ProgressTex, _progress);
}

void FillRenderer::ClearProgress(const std::shared_ptr<Engine::RenderTexture>& texture) {
    if (!_blank) _blank = std::make_shared<Engine::Texture2D>(1, 1, Engine::PixelFormat::RGBA32, false, "progressBlank");
    Engine::Graphics::Blit(*_blank, texture, _copyMaterial);
}

bool FillRenderer::AreProgressTexturesPrepared() const { return _progress && _progress->IsPrepared(); }

bool FillRenderer::AreProgressTexturesPending() const { return _progress && !_progress->IsPrepared(); }

void FillRenderer::RestoreProgress(const Engine::Texture& saved) {
    if (!_progress) return;
    Engine::Graphics::Blit(saved, _progress, _copyMaterial);
    NoteUnread(std::nullopt);
}

void FillRenderer::SetKeyTexture(std::shared_ptr<Engine::Texture2D> keyTexture) {
    // The segment boxes belong to the key they were scanned from (and its picture's meta).
    if (keyTexture != _keyTexture.lock()) ForgetSegmentBounds();
    _keyTexture = keyTexture;
    _keyWidth = keyTexture ? keyTexture->Width() : 0;
    _keyHeight = keyTexture ? keyTexture->Height() : 0;
    _material->SetTexture(Names::SegmentsTex, std::move(keyTexture));
}

void FillRenderer::SetDetails(std::shared_ptr<Engine::Texture2D> details) {
    _material->SetInt(Names::DetailsTexEnabled, details ? 1 : 0);
    if (details) _material->SetTexture(Names::DetailsTex, std::move(details));
}

void FillRenderer::ForgetSegmentBounds() {
    _boundsMeta = nullptr;
    _segmentBounds.clear();
}

std::vector<RectInt> FillRenderer::FindSegmentBounds(const SegmentKeyMap& keys, const PatternMetaData& meta) {
    // One empty box per segment, by flat index. A segment with no texels in the key keeps it, and
    // an empty box later means a bake over the whole texture.
    std::vector<RectInt> bounds(meta.SegmentsFlatList().size(), RectInt{});
    for (int y = 0; y < keys.Height(); ++y) ScanRow(keys.Row(y), y, meta, bounds);
    return bounds;
}

void FillRenderer::SetSegmentBounds(const PatternMetaData& meta, std::vector<RectInt> bounds) {
    // Only the address is kept, so the meta must stay alive until the boxes are replaced or
    // forgotten.
    _boundsMeta = &meta;
    _segmentBounds = std::move(bounds);
}

void FillRenderer::ScanSegmentBounds(const SegmentKeyMap& keys, const PatternMetaData& meta) {
    SetSegmentBounds(meta, FindSegmentBounds(keys, meta));
}

void FillRenderer::SetFill(const SegmentModel& segment, Engine::Vector2 start, Engine::Color color, double startTime,
                           float length) {
    _material->SetColor(Names::CurrentColor, color);
    _material->SetInt(Names::CurrentColorRedKey, segment.KeyR());
    _material->SetInt(Names::CurrentColorGreenKey, segment.KeyG());
    _material->SetVector(Names::ColoringStartCoord, {start.x, start.y, 0.0f, 0.0f});
    _material->SetFloat(Names::TimeColoringStart, static_cast<float>(startTime));
    _material->SetFloat(Names::TimeColoringLenght, length);
    // Resolved once, with the meta held at this moment. If the first boxes arrive only after this
    // call, the index stays -1 and this fill is baked over the whole texture.
    _currentFlatIndex = _boundsMeta ? _boundsMeta->FlatIndexOf(segment.ColorIndex(), segment.Index()) : -1;
    _fillPending = true;
    _fillStart = startTime;
    _fillLength = length;
}

void FillRenderer::SetActiveRedKey(int redKey) { _material->SetInt(Names::ActiveColorRedKey, redKey); }

void FillRenderer::SetActiveColorKey(Engine::Color colorKey) { _material->SetColor(Names::ActiveColorKey, colorKey); }

void FillRenderer::SetTime(double gameTime) {
    _timeShown = gameTime;
    _material->SetFloat(Names::TimeCurrent, static_cast<float>(gameTime));
}

bool FillRenderer::FillGrowing() const {
    if (!_fillPending || _fillLength <= 0.0f || _keyWidth <= 0) return false;
    // The front has travelled (time - start) / length key widths; the farthest texel from any
    // start is less than the key's diagonal away.
    const double diagonalInWidths = std::hypot(static_cast<double>(_keyWidth), static_cast<double>(_keyHeight)) / _keyWidth;
    // For a 2000 x 1500 key the diagonal is 2500, or 1.25 widths, so a fill with a length of 2
    // seconds grows until 2.5 seconds after its start.
    return _timeShown < _fillStart + _fillLength * diagonalInWidths;
}

void FillRenderer::AdvanceTime(double gameTime) {
    // FillGrowing judges the time shown before this call, so the first time past the end is still
    // handed over and the front is drawn complete; only later calls change nothing.
    if (FillGrowing()) SetTime(gameTime);
}

RectInt FillRenderer::SegmentBox(int flatIndex) const {
    if (flatIndex < 0 || static_cast<size_t>(flatIndex) >= _segmentBounds.size()) return {};
    return _segmentBounds[static_cast<size_t>(flatIndex)];
}

RectInt FillRenderer::ProgressBoxOf(RectInt key) const {
    if (key.IsEmpty() || _keyWidth <= 0 || _keyHeight <= 0 || !_progress) return {};
    // Progress texels sample the key at their centres; one texel more on each side covers
    // rounding (the progress is square, the key as wide as it or wider).
    const int side = _progress->Width();
    const double rowsPerKeyRow = static_cast<double>(side) / _keyHeight;
    const double columnsPerKeyColumn = static_cast<double>(side) / _keyWidth;
    // With a key height of 2048 and a progress side of 1024, key rows 101 to 150 scale to the span
    // 50.5 to 75.5, which gives progress rows 49 to 76 with the extra texel on each side.
    const int bottom = std::max(0, static_cast<int>(std::floor(key.y * rowsPerKeyRow)) - 1);
    const int top = std::min(side, static_cast<int>(std::ceil(key.YMax() * rowsPerKeyRow)) + 1);
    // Columns map one to one when the progress is as wide as the key.
    const int margin = side == _keyWidth ? 0 : 1;
    const int left = std::max(0, static_cast<int>(std::floor(key.x * columnsPerKeyColumn)) - margin);
    const int right = std::min(side, static_cast<int>(std::ceil(key.XMax() * columnsPerKeyColumn)) + margin);
    return {left, bottom, right - left, top - bottom};
}

bool FillRenderer::EnsureBakeTile() {
    if (_bakeTile) return true;
    const int side = std::min(_bakeTileSide, _progress->Width());
    _bakeTile = Engine::RenderTexture::GetTemporary(side, side, "progressBakeTile", Engine::TextureFilter::Point,
                                                    Engine::TextureWrap::Clamp, Engine::RenderTexture::Creation::Now);
    return _bakeTile != nullptr;
}

void FillRenderer::Commit(const std::optional<RectInt>& box) {
    if (!_progress || !EnsureBakeTile()) return;
    const RectInt whole{0, 0, _progress->Width(), _progress->Height()};
    const RectInt area = box && _boundedBakes ? box->Intersect(whole) : whole;
    const int tileSide = _bakeTile->Width();
    _material->SetTexture(Names::ProgressTex, _progress);
    for (int y = area.y; y < area.YMax(); y += tileSide) {
        for (int x = area.x; x < area.XMax(); x += tileSide) {
            // The last tile of a row or column is cut to what is left: an area 1200 wide with
            // tiles of 512 is drawn as 512, 512 and 176.
            const RectInt tile{x, y, std::min(tileSide, area.XMax() - x), std::min(tileSide, area.YMax() - y)};
            const RectInt onBakeTile{0, 0, tile.width, tile.height};
            // The first blit applies the material's commit, the second copies the result back
            // unchanged. Both belong to one step of the loop, because the next tile overwrites the
            // bake tile.
            Engine::Graphics::BlitRect(*_progress, tile, _bakeTile, onBakeTile, *_material);
            Engine::Graphics::BlitRect(*_bakeTile, onBakeTile, _progress, tile, _copyMaterial);
        }
    }
}

void FillRenderer::Bake() {
    if (!_fillPending) return;
    _material->SetInt(Names::ProgressMode, BakeMode);
    const RectInt box = ProgressBoxOf(SegmentBox(_currentFlatIndex));
    const std::optional<RectInt> area = box.IsEmpty() ? std::nullopt : std::optional<RectInt>(box);
    Commit(area);
    NoteUnread(area);
    _material->SetInt(Names::ProgressMode, DrawMode);
    _fillPending = false;
}

// Leaves _fillPending alone, so a fill still growing is committed by its own Bake. Colours come
// from the meta given here but boxes from the meta of the scan, so both must describe the same
// picture.
void FillRenderer::BakeSegments(std::span<const SegmentModel* const> segments, const PatternMetaData& meta) {
    if (segments.empty()) return;
    if (!_bakeLookup) {
        _bakeLookup = std::make_shared<Engine::Texture2D>(LookupSide, LookupSide, Engine::PixelFormat::RGBA32, false,
                                                          "bakeLookup");
        _bakeLookup->SetFilter(Engine::TextureFilter::Point);
        _bakeLookupPixels.assign(static_cast<size_t>(LookupSide) * LookupSide, Engine::Color32{0, 0, 0, 0});
    }
    RectInt keyBox;
    // One segment without a box is enough to send the pass over the full texture, as the joined
    // box could miss that segment.
    bool everyBoxKnown = HasSegmentBounds();
    for (const SegmentModel* segment : segments) {
        const RectInt box = SegmentBox(_boundsMeta ? _boundsMeta->FlatIndexOf(*segment) : -1);
        everyBoxKnown = everyBoxKnown && !box.IsEmpty();
        if (!box.IsEmpty()) keyBox = keyBox.IsEmpty() ? box : Union(keyBox, box);
        const Engine::Color32 color = meta.GetColorByIndex(segment->ColorIndex());
        // Green picks the row and red the column: red 10 and green 3 give entry 3 * 256 + 10 =
        // 778. Both keys must lie in 0 to 255, or the write lands in another row or outside the
        // table. Alpha 255 sets the entry apart from unused ones, whose alpha is 0.
        _bakeLookupPixels[static_cast<size_t>(segment->KeyG()) * LookupSide + static_cast<size_t>(segment->KeyR())] = {
            color.r, color.g, color.b, 255};
    }
    _bakeLookup->SetPixels32(_bakeLookupPixels);
    _bakeLookup->Apply(false);
    _material->SetTexture(BakeLookupTex, _bakeLookup);
    _material->SetInt(Names::ProgressMode, BakeSegmentsMode);
    const RectInt box = everyBoxKnown ? ProgressBoxOf(keyBox) : RectInt{};
    const std::optional<RectInt> area = box.IsEmpty() ? std::nullopt : std::optional<RectInt>(box);
    Commit(area);
    NoteUnread(area);
    _material->SetInt(Names::ProgressMode, DrawMode);
    // Clears just the entries this call wrote, so the next call starts from an empty table without
    // refilling all 65536; a leftover could commit its segment again.
    for (const SegmentModel* segment : segments) {
        _bakeLookupPixels[static_cast<size_t>(segment->KeyG()) * LookupSide + static_cast<size_t>(segment->KeyR())] = {};
    }
}

void FillRenderer::NoteUnread(const std::optional<RectInt>& box) {
    if (!box) {
        _unreadEverywhere = true;
        _unreadBoxes.clear();
        return;
    }
    if (_unreadEverywhere) return;
    if (_unreadBoxes.size() == MaxUnreadBoxes) {
        RectInt all = _unreadBoxes.front();
        for (const RectInt& unread : _unreadBoxes) all = Union(all, unread);
        // The 32 boxes shrink to one that covers them all, and the new box becomes the second.
        // More texels may then be read than changed, but none is missed.
        _unreadBoxes.assign(1, all);
    }
    _unreadBoxes.push_back(*box);
}

void FillRenderer::MarkProgressRead() {
    _unreadEverywhere = false;
    _unreadBoxes.clear();
}

bool FillRenderer::ReadChangedProgress(Engine::Texture2D& into) {
    // Nothing changed since the last read: nothing to read, with the textures or without them.
    if (!_unreadEverywhere && _unreadBoxes.empty()) return true;
    const std::shared_ptr<Engine::RenderTexture>& current = CurrentProgress();
    if (!current) return false;
    Engine::RenderTexture::SetActive(current);
    bool read = true;
    if (_unreadEverywhere) {
        read = into.ReadPixels({0, 0, current->Width(), current->Height()}, 0, 0);
    } else {
        // ReadPixels stands before read in the condition, so a failed box does not keep the others
        // from being read.
        for (const RectInt& box : _unreadBoxes) read = into.ReadPixels(box, box.x, box.y) && read;
    }
    // After a failure the whole list stays, and the next call reads these areas again.
    if (read) MarkProgressRead();
    return read;
}

void FillRenderer::ReleaseProgressTextures() {
    if (!_progress && !_bakeTile) return;
    // The texture should be neither the active target nor bound in the material when it is given
    // back for another picture to take.
    Engine::RenderTexture::SetActive(nullptr);
    _material->SetTexture(Names::ProgressTex, nullptr);
    for (std::shared_ptr<Engine::RenderTexture>* texture : {&_progress, &_bakeTile}) {
        // One held elsewhere too is not given back; its device memory goes now all the same.
        if (*texture && texture->use_count() > 1) (*texture)->Release();
        Engine::RenderTexture::ReleaseTemporary(std::move(*texture));
        texture->reset();
    }
}

void FillRenderer::Release() {
    ReleaseProgressTextures();
    // The lookup and the blank texel are made again when next needed, so the renderer can take
    // another picture after this.
    if (_bakeLookup) _bakeLookup->Destroy();
    _bakeLookup.reset();
    if (_blank) _blank->Destroy();
    _blank.reset();
}

}  // namespace Tintora::Coloring
