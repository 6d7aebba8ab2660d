#pragma once
// The graphics side of an open picture: a private copy of the fill material, the two progress
// render textures used in turn, and the bake that commits fills into them. Progress stays on the
// graphics side during play; only a save reads it back.
//
// The material's inputs are the fill shader's (assets/Shaders/ColoringFill): in draw mode it
// shows the picture from the key texture, the current progress, the optional details, the active
// colour and the growing fill of the current segment; in bake mode, drawn over a whole progress
// texture, it writes that progress with the current segment committed.
//
// Both progress textures hold the same progress after every bake, so a bake of one segment only
// needs to touch that segment's bounding box (known from a scan of the key texture): it writes
// the box into the other texture and copies the same box back into the first. A bake without a
// known box does the same over the whole texture. A bake with nothing new to commit only flips
// the textures (copying the current one over the other first if they differ, as after a
// restore). BakeSegments commits any number of segments in one pass through a lookup texture of
// 256 x 256 keys.
//
// A save reads the progress back into a CPU texture that already holds it as it was at the last
// read (or at the restore it came from), so only what changed since is read again: the boxes of
// the segments committed since, or everything after a commit whose box is not known. A save is
// then a few small reads instead of one of the whole texture.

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

    // A material of the fill shader, for controllers that are given none.
    static std::shared_ptr<Engine::Material> DefaultMaterial();

    // Copies the template; the copy starts in draw mode with no fill and no active colour.
    explicit FillRenderer(const Engine::Material& materialTemplate);
    ~FillRenderer();
    FillRenderer(const FillRenderer&) = delete;
    FillRenderer& operator=(const FillRenderer&) = delete;

    const std::shared_ptr<Engine::Material>& GetMaterial() const { return _material; }

    // Makes both progress textures side x side (transparent black, point filtered, clamped) and
    // makes texture one current. They are made in the background (RenderTexture::Creation), so
    // that no frame waits for the two large allocations: ArePrepared says when they are there, and
    // a use before that makes them at once. Textures of that side held already are kept, cleared;
    // so are ones another picture gave back (RenderTexture::GetTemporary), which are taken first.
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

    // Commits the current fill into the progress; the other texture becomes current.
    void Bake();
    // Commits these segments of the meta, each in its palette colour, in one pass.
    void BakeSegments(std::span<const SegmentModel* const> segments, const PatternMetaData& meta);

    const std::shared_ptr<Engine::RenderTexture>& CurrentProgress() const {
        return _textureOneNow ? _progressOne : _progressTwo;
    }
    bool IsTextureOneCurrent() const { return _textureOneNow; }
    const std::shared_ptr<Engine::RenderTexture>& ProgressTextureOne() const { return _progressOne; }
    const std::shared_ptr<Engine::RenderTexture>& ProgressTextureTwo() const { return _progressTwo; }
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
    // Gives both progress textures back for the next picture (RenderTexture::ReleaseTemporary);
    // the material samples none after. Bakes do nothing from then on, and a read of changes finds
    // none only when every change was read before.
    void ReleaseProgressTextures();
    bool HoldsProgressTextures() const { return _progressOne || _progressTwo; }
    // Gives the progress textures back and frees the lookup texture.
    void Release();

private:
    const std::shared_ptr<Engine::RenderTexture>& OtherProgress() const {
        return _textureOneNow ? _progressTwo : _progressOne;
    }
    // A box of key texels in progress texels.
    Engine::RectInt ProgressBoxOf(Engine::RectInt keyBox) const;
    // The box of a flat index in key texels; empty when unknown.
    Engine::RectInt SegmentBox(int flatIndex) const;
    // Writes the current texture with the material's commit into the other one and copies the
    // result back, inside the box (everywhere without one, or while the two differ), then flips.
    void CommitAndFlip(const std::optional<Engine::RectInt>& box);
    // Nothing to commit: only the flip, after making the other texture equal to the current one.
    void FlipOnly();
    // Transparent black everywhere.
    void ClearProgress(const std::shared_ptr<Engine::RenderTexture>& texture);
    // Progress texels inside the box (everywhere without one) changed and are not read yet.
    void NoteUnread(const std::optional<Engine::RectInt>& box);
    void ForgetSegmentBounds();

    std::shared_ptr<Engine::Material> _material;
    std::shared_ptr<Engine::RenderTexture> _progressOne;
    std::shared_ptr<Engine::RenderTexture> _progressTwo;
    bool _textureOneNow = true;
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
    // Both progress textures hold the same progress.
    bool _identical = true;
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
