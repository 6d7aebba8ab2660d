#pragma once
// The graphics side of an open picture: a private copy of the fill material, the progress render
// texture, and the bake that commits fills into it. Progress stays on the graphics side during
// play; only a save reads it back.
//
// The material's inputs are the fill shader's (assets/Shaders/ColoringFill): in draw mode it
// shows the picture from the key texture, the current progress, the optional details, the active
// colour and the growing fill of the current segment; in bake mode it writes the progress with
// the current segment committed.
//
// A texture can't be read and drawn into at once, so a bake draws the progress with its commit
// into a small bake tile and copies the tile back in place, a tile at a time. A bake of one
// segment only touches that segment's bounding box (known from a scan of the key texture); a bake
// without a known box goes over the whole texture. The shader reads each texel of the key and
// the progress for the same texel it writes, so a commit in tiles writes what one pass over the
// whole texture would. BakeSegments commits any number of segments at once through a lookup
// texture of 256 x 256 keys.
//
// A save reads the progress back into a CPU texture that already holds it as it was at the last
// read (or at the restore it came from), so only what changed since is read again: the boxes of
// the segments committed since, or everything after a commit whose box is not known. A save is
// then a few small reads instead of one of the whole texture.

#include <algorithm>
#include <memory>
#include <span>
#include <vector>

#include "coloring/SegmentKeyMap.h"
#include "coloring/format/PatternMetaData.h"
#include "engine/Color.h"
#include "engine/Math.h"
#include "engine/Rect.h"
#include "engine/render/Material.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Texture2D.h"

namespace Tintora::Coloring {

class FillRenderer final {
public:
    static constexpr std::string_view ShaderPath = "Shaders/ColoringFill";
    // The plain copy that keeps the second progress texture equal to the first.
    static constexpr std::string_view CopyShaderPath = "Shaders/BlitCopy";
    static constexpr std::string_view BakeLookupTex = "_BakeLookupTex";
    static constexpr int DrawMode = 0;
    static constexpr int BakeMode = 1;
    static constexpr int BakeSegmentsMode = 2;
    static constexpr int NoKey = -1;
    // The side of the tiles a commit is drawn in.
    static constexpr int BakeTileSide = 512;

    // A material of the fill shader, for controllers that are given none.
    static std::shared_ptr<Engine::Material> DefaultMaterial();

    // Copies the template; the copy starts in draw mode with no fill and no active colour.
    explicit FillRenderer(const Engine::Material& materialTemplate);
    ~FillRenderer();
    FillRenderer(const FillRenderer&) = delete;
    FillRenderer& operator=(const FillRenderer&) = delete;

    const std::shared_ptr<Engine::Material>& GetMaterial() const { return _material; }

    // Makes the progress texture side x side (transparent black, point filtered, clamped). It is
    // made in the background (RenderTexture::Creation), so that no frame waits for the large
    // allocation: ArePrepared says when it is there, and a use before that makes it at once. A
    // texture of that side held already is kept, cleared; so is one another picture gave back
    // (RenderTexture::GetTemporary), which is taken first.
    void CreateProgressTextures(int side);
    bool AreProgressTexturesPrepared() const;
    // Made in the background and not there yet (false when none are held).
    bool AreProgressTexturesPending() const;
    // Copies a saved progress into texture one, the current one.
    void RestoreProgress(const Engine::Texture& saved);
    // A key other than the one held forgets the segment boxes scanned from that one.
    void SetKeyTexture(std::shared_ptr<Engine::Texture2D> keyTexture);
    // Null switches the details off.
    void SetDetails(std::shared_ptr<Engine::Texture2D> details);
    // Learns each segment's bounding box from the key's segment key map, for bounded bakes.
    // Until then bakes run over the whole texture.
    void ScanSegmentBounds(const SegmentKeyMap& keys, const PatternMetaData& meta);
    // The same in two steps: the scan, which reads only its arguments (any thread), and the
    // boxes it found taken in, by flat index.
    static std::vector<Engine::RectInt> FindSegmentBounds(const SegmentKeyMap& keys, const PatternMetaData& meta);
    void SetSegmentBounds(const PatternMetaData& meta, std::vector<Engine::RectInt> bounds);
    bool HasSegmentBounds() const { return _boundsMeta != nullptr; }
    // Bakes run over the whole texture even where a segment's box is known (the reference the
    // bounded bake must equal).
    void SetBoundedBakes(bool bounded) { _boundedBakes = bounded; }
    // The side of the bake tile made at the next commit (BakeTileSide unless changed; at most
    // the progress texture's side). Only a tile not yet made takes it.
    void SetBakeTileSide(int side) { _bakeTileSide = std::max(1, side); }

    // Starts the fill of a segment: its colour, keys, start (texture coordinates), start time and length.
    void SetFill(const SegmentModel& segment, Engine::Vector2 start, Engine::Color color, double startTime, float length);
    void SetActiveRedKey(int redKey);
    void SetActiveColorKey(Engine::Color colorKey);
    // Hands the game time to the shader.
    void SetTime(double gameTime);
    // The shader reads the time only for the growing front of the current fill: the time is
    // handed over while that front grows, and then stays, so that a picture with nothing
    // growing keeps its material as it was and its frames can be left out as unchanged.
    void AdvanceTime(double gameTime);
    // A fill is set and not yet committed, and at the time last handed over its front had not
    // yet reached the far corner of the key texture from its start.
    bool FillGrowing() const;

    // Commits the current fill into the progress.
    void Bake();
    // Commits these segments of the meta, each in its palette colour, in one pass.
    void BakeSegments(std::span<const SegmentModel* const> segments, const PatternMetaData& meta);

    const std::shared_ptr<Engine::RenderTexture>& CurrentProgress() const { return _progress; }
    // The small target that each commit draws a tile of the progress into before it is copied
    // back; null before the first commit.
    const std::shared_ptr<Engine::RenderTexture>& BakeTile() const { return _bakeTile; }
    // Reads the current progress into the texture's CPU pixels at (0, 0) where it changed since
    // that texture last held it (see MarkProgressRead); everything when that is not known. True
    // without reading when nothing changed.
    bool ReadChangedProgress(Engine::Texture2D& into);
    // The texture that ReadChangedProgress reads into holds the current progress as it is now:
    // the progress was restored from it, or both are blank.
    void MarkProgressRead();
    // Whether the next ReadChangedProgress reads the whole texture.
    bool IsWholeProgressUnread() const { return _unreadEverywhere; }
    // Every change of the progress was read (ReadChangedProgress would read nothing).
    bool IsProgressAllRead() const { return !_unreadEverywhere && _unreadBoxes.empty(); }
    // Gives the progress texture and the bake tile back for the next picture
    // (RenderTexture::ReleaseTemporary);
    // the material samples none after. Bakes do nothing from then on, and a read of changes finds
    // none only when every change was read before.
    void ReleaseProgressTextures();
    bool HoldsProgressTextures() const { return _progress || _bakeTile; }
    // Gives the progress textures back and frees the lookup texture.
    void Release();

private:
    // A box of key texels in progress texels.
    Engine::RectInt ProgressBoxOf(Engine::RectInt keyBox) const;
    // The box of a flat index in key texels; empty when unknown.
    Engine::RectInt SegmentBox(int flatIndex) const;
    // Writes the material's commit of the progress inside the box (everywhere without one), a
    // tile at a time: each tile is drawn into the bake tile and copied back in place. A texture
    // can't be read and drawn into at once; a tile keeps the second copy small where a second
    // progress texture would double it.
    void Commit(const std::optional<Engine::RectInt>& box);
    // The bake tile, made on first use; null, with the device's error, when it can't be made.
    bool EnsureBakeTile();
    // Transparent black everywhere.
    void ClearProgress(const std::shared_ptr<Engine::RenderTexture>& texture);
    // Progress texels inside the box (everywhere without one) changed and are not read yet.
    void NoteUnread(const std::optional<Engine::RectInt>& box);
    void ForgetSegmentBounds();

    std::shared_ptr<Engine::Material> _material;
    std::shared_ptr<Engine::RenderTexture> _progress;
    std::shared_ptr<Engine::RenderTexture> _bakeTile;
    int _bakeTileSide = BakeTileSide;
    // The key texture last set, which the segment boxes were scanned from.
    std::weak_ptr<const Engine::Texture2D> _keyTexture;
    int _keyWidth = 0;
    int _keyHeight = 0;
    // Per flat index, the segment's box in key texels; empty before the scan.
    std::vector<Engine::RectInt> _segmentBounds;
    const PatternMetaData* _boundsMeta = nullptr;
    int _currentFlatIndex = -1;
    // A fill was set and not yet committed.
    bool _fillPending = false;
    // The current fill's start and length (seconds), and the time last handed to the shader.
    double _fillStart = 0.0;
    float _fillLength = 0.0f;
    double _timeShown = 0.0;
    bool _boundedBakes = true;
    // The areas changed since the last read: a few boxes (folded into one when there are many),
    // or everywhere.
    std::vector<Engine::RectInt> _unreadBoxes;
    bool _unreadEverywhere = true;
    Engine::Material _copyMaterial;
    std::shared_ptr<Engine::Texture2D> _bakeLookup;
    // One transparent black texel: copied over a progress texture, it clears it.
    std::shared_ptr<Engine::Texture2D> _blank;
    std::vector<Engine::Color32> _bakeLookupPixels;
};

}  // namespace Tintora::Coloring
