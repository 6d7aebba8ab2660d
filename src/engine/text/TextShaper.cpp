/*
 * Shape copies the styled characters, cuts them at newlines and hands each paragraph to
 * ShapeParagraph, which settles levels, scripts and faces before ShapeRun passes each uniform
 * stretch to HarfBuzz. The member arrays are scratch space indexed from the start of the current
 * paragraph, while the output is indexed from the start of the whole text, so `begin` is added
 * whenever one is mapped to the other. Because these arrays and the one HarfBuzz buffer are
 * overwritten by later paragraphs and runs, a shaper can serve only one Shape call at a time.
 */
#include "engine/text/TextShaper.h"

#include <hb.h>

#include <algorithm>

#include "engine/Log.h"

namespace Engine {

namespace {

// Shaped in place of control characters, which take no room and draw nothing.
constexpr char32_t ZeroWidthSpace = 0x200B;

// HarfBuzz positions of fonts made by hb_ft are in 26.6 fixed point: to whole pixels.
int RoundPixels(hb_position_t value) { return (value + 32) >> 6; }

bool IsNeutralScript(hb_script_t script) {
    return script == HB_SCRIPT_COMMON || script == HB_SCRIPT_INHERITED || script == HB_SCRIPT_UNKNOWN;
}

hb_script_t ScriptOf(char32_t codepoint) {
    return hb_unicode_script(hb_unicode_funcs_get_default(), static_cast<hb_codepoint_t>(codepoint));
}

// Characters that go with the run around them when its face has them.
bool FollowsTheRun(char32_t codepoint) {
    // Tabs, newlines and the like count as following too, not only characters of a neutral script.
    return KindOf(codepoint) != CharacterKind::Visible || IsNeutralScript(ScriptOf(codepoint));
}

}  // namespace

void ShapedText::Clear() {
    characters.clear();
    glyphs.clear();
    runs.clear();
    paragraphs.clear();
}

TextShaper::TextShaper(FontLibrary& fonts) : _fonts(fonts), _buffer(hb_buffer_create()) {
    // HarfBuzz returns an inert buffer rather than null when allocation fails, so the destructor
    // can destroy it either way.
    if (!hb_buffer_allocation_successful(_buffer)) Log::Error("TextShaper: HarfBuzz could not make a buffer");
}

TextShaper::~TextShaper() { hb_buffer_destroy(_buffer); }

void TextShaper::Shape(std::span<const StyledCharacter> text, const StyleStacks& stacks, int pixelSize,
                       ShapedText& out) {
    // Cleared before the stack check, so an empty stack leaves an empty result and not the
    // previous text.
    out.Clear();
    if (stacks.normal.IsEmpty()) return;
    out.characters.reserve(text.size());
    for (size_t index = 0; index < text.size(); ++index) {
        ShapedCharacter& character = out.characters.emplace_back();
        character.codepoint = text[index].codepoint;
        character.kind = KindOf(character.codepoint);
        character.styledIndex = static_cast<uint32_t>(index);
        // A provisional face: ShapeRun replaces it for every character inside a paragraph, so only
        // newlines keep it.
        character.face = stacks.For(text[index].bold).faces.front();
    }
    const int count = static_cast<int>(out.characters.size());
    int begin = 0;
    // Runs one step past the last character to close the final paragraph. "a\n" gives [0, 1) and
    // the empty [2, 2), and an empty text gives one empty paragraph.
    for (int index = 0; index <= count; ++index) {
        if (index < count && out.characters[index].kind != CharacterKind::Newline) continue;
        ShapeParagraph(text, stacks, pixelSize, begin, index, out);
        begin = index + 1;
    }
}

void TextShaper::ShapeParagraph(std::span<const StyledCharacter> text, const StyleStacks& stacks, int pixelSize,
                                int begin, int end, ShapedText& out) {
    const auto length = static_cast<size_t>(end - begin);
    _codepoints.resize(length);
    for (size_t index = 0; index < length; ++index) {
        const ShapedCharacter& character = out.characters[begin + index];
        char32_t codepoint = character.codepoint;
        if (codepoint == '\t') codepoint = U' ';
        if (character.kind == CharacterKind::Ignored) codepoint = ZeroWidthSpace;
        _codepoints[index] = codepoint;
    }
    _levels.resize(length);
    const BidiLevel baseLevel = _bidi.Resolve(_codepoints, _levels);
    // Recorded before the early return, so a blank line still has a paragraph with a base level.
    out.paragraphs.push_back({begin, end, baseLevel});
    if (length == 0) return;

    ResolveScripts();
    ChooseFaces(text, stacks, pixelSize, begin);
    // Must be zeroed for each paragraph, since ShapeRun only sets the entries where a cluster
    // begins.
    _clusterStarts.assign(length, 0);
    size_t runStart = 0;
    // The extra step at `length` flushes the last run. Comparing with the run's first character is
    // enough, because all those already in the run equal it.
    for (size_t index = 1; index <= length; ++index) {
        if (index < length && _levels[index] == _levels[runStart] && _items[index].face == _items[runStart].face &&
            _items[index].script == _items[runStart].script)
            continue;
        ShapeRun(pixelSize, begin, static_cast<int>(runStart), static_cast<int>(index), out);
        runStart = index;
    }
    // A character that no glyph names as its cluster lies inside another's. If "fi" becomes one
    // ligature glyph, 'f' starts the cluster and 'i' is marked inCluster.
    for (size_t index = 0; index < length; ++index) out.characters[begin + index].inCluster = !_clusterStarts[index];
}

void TextShaper::ResolveScripts() {
    // Neutral characters (spaces, digits, punctuation, marks) take the script before them, or
    // at the start of a paragraph the first one after them.
    _items.resize(_codepoints.size());
    // INVALID marks neutral characters that have no script before them yet. In "1 a" the digit and
    // the space get it here, and the backward pass then gives them the Latin script of 'a'.
    hb_script_t previous = HB_SCRIPT_INVALID;
    for (size_t index = 0; index < _codepoints.size(); ++index) {
        const hb_script_t script = ScriptOf(_codepoints[index]);
        if (!IsNeutralScript(script)) previous = script;
        _items[index].script = static_cast<uint32_t>(IsNeutralScript(script) ? previous : script);
    }
    // A paragraph with only neutral characters has nothing to borrow, so all of it becomes COMMON.
    // Otherwise its last entry already has a script, and the INVALID start value is replaced
    // before it can be handed out.
    hb_script_t next = previous == HB_SCRIPT_INVALID ? HB_SCRIPT_COMMON : HB_SCRIPT_INVALID;
    for (size_t index = _codepoints.size(); index-- > 0;) {
        if (_items[index].script != static_cast<uint32_t>(HB_SCRIPT_INVALID))
            next = static_cast<hb_script_t>(_items[index].script);
        else
            _items[index].script = static_cast<uint32_t>(next);
    }
}

void TextShaper::ChooseFaces(std::span<const StyledCharacter> text, const StyleStacks& stacks, int pixelSize,
                             int begin) {
    FontFaceId current = 0;
    bool hasCurrent = false;
    bool currentBold = false;
    for (size_t index = 0; index < _codepoints.size(); ++index) {
        const bool bold = text[begin + index].bold;
        const char32_t codepoint = _codepoints[index];
        // A change of boldness ends the run's hold on a neutral character, since the other stack
        // may have different faces.
        const bool keep = hasCurrent && bold == currentBold && FollowsTheRun(codepoint);
        const FreeTypeFont* font = keep ? _fonts.OpenFace(current, pixelSize) : nullptr;
        // Reached when the character chooses for itself, or when the current face cannot be opened
        // or lacks the glyph. A digit after a Chinese character thus stays in that face if it has
        // digits, and otherwise gets its own face and splits the run.
        if (!font || !font->HasGlyph(codepoint)) current = _fonts.FaceForCharacter(stacks.For(bold), pixelSize, codepoint);
        hasCurrent = true;
        currentBold = bold;
        _items[index].face = current;
    }
}

void TextShaper::ShapeRun(int pixelSize, int paragraphBegin, int begin, int end, ShapedText& out) {
    ShapedRun& run = out.runs.emplace_back();
    run.begin = paragraphBegin + begin;
    run.end = paragraphBegin + end;
    run.level = _levels[begin];
    run.firstGlyph = static_cast<int>(out.glyphs.size());
    const FontFaceId face = _items[begin].face;
    for (int index = begin; index < end; ++index) out.characters[paragraphBegin + index].face = face;
    const FreeTypeFont* font = _fonts.OpenFace(face, pixelSize);
    if (!font) {
        // Without glyphs nothing would mark these characters, and they would all look like the
        // inside of a cluster. Returning here also leaves glyphCount at 0.
        std::fill(_clusterStarts.begin() + begin, _clusterStarts.begin() + end, uint8_t{1});
        return;  // logged by the library: the run takes no room
    }
    hb_buffer_clear_contents(_buffer);
    // The whole paragraph is passed with the run as a window, so HarfBuzz sees the neighbouring
    // letters. It also makes the cluster values indices into the paragraph, not into the run.
    hb_buffer_add_utf32(_buffer, reinterpret_cast<const uint32_t*>(_codepoints.data()),
                        static_cast<int>(_codepoints.size()), static_cast<unsigned>(begin), end - begin);
    // Clearing the buffer also reset its direction and script, so they are set again for each run.
    hb_buffer_set_direction(_buffer, IsRightToLeft(run.level) ? HB_DIRECTION_RTL : HB_DIRECTION_LTR);
    hb_buffer_set_script(_buffer, static_cast<hb_script_t>(_items[begin].script));
    // Fills in only what is still unset, which here is the language.
    hb_buffer_guess_segment_properties(_buffer);
    hb_shape(font->ShapingFont(), _buffer, nullptr, 0);
    ++_runsShaped;

    unsigned count = 0;
    const hb_glyph_info_t* infos = hb_buffer_get_glyph_infos(_buffer, &count);
    const hb_glyph_position_t* positions = hb_buffer_get_glyph_positions(_buffer, nullptr);
    for (unsigned index = 0; index < count; ++index) {
        ShapedGlyph& glyph = out.glyphs.emplace_back();
        glyph.glyph = infos[index].codepoint;
        glyph.face = face;
        glyph.character = static_cast<uint32_t>(paragraphBegin) + infos[index].cluster;
        // Each glyph is rounded by itself, so widths are sums of whole pixels: 416 in 26.6 is 6.5
        // pixels and becomes 7.
        glyph.advance = RoundPixels(positions[index].x_advance);
        glyph.offsetX = RoundPixels(positions[index].x_offset);
        glyph.offsetY = RoundPixels(positions[index].y_offset);
        ShapedCharacter& character = out.characters[glyph.character];
        // The tab was shaped as a space, so a 5 pixel space makes a 20 pixel tab. The width is
        // fixed and does not align to columns.
        if (character.codepoint == '\t') glyph.advance *= TabWidthInSpaces;
        // Adds up because a cluster can have several glyphs: a letter of 9 pixels and its mark of
        // 0 give the first character 9, and the others in the cluster receive nothing.
        character.advance += glyph.advance;
        _clusterStarts[infos[index].cluster] = 1;
    }
    run.glyphCount = static_cast<int>(count);
}

bool TextShaper::ShapeCharacter(FontFaceId face, int pixelSize, char32_t codepoint, ShapedGlyph& glyph) {
    const FreeTypeFont* font = _fonts.OpenFace(face, pixelSize);
    hb_codepoint_t id = 0;
    // Looks up the plain glyph without shaping, so no ligature or context applies. On failure
    // `glyph` is left untouched.
    if (!font || !hb_font_get_nominal_glyph(font->ShapingFont(), codepoint, &id)) return false;
    glyph = {};
    glyph.glyph = id;
    glyph.face = face;
    glyph.advance = RoundPixels(hb_font_get_glyph_h_advance(font->ShapingFont(), id));
    return true;
}

}  // namespace Engine
