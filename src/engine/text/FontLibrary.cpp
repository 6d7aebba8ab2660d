/*
 * Keeps the registered font files and answers which face draws a character. RegisterFont maps a
 * file, proves that it opens and files its id under a family name and style. ResolveStack turns a
 * name and style into an ordered list of face ids, FaceForCharacter picks from that list, and
 * OpenFace opens a face at a pixel size on first use and keeps it. Face ids are indexes into
 * _faces, which only grows here, so an id stays valid for the life of the library.
 */
#include "engine/text/FontLibrary.h"

#include <algorithm>
#include <utility>

#include "engine/Log.h"
#include "engine/io/Files.h"
#include "engine/io/MappedFile.h"
#include "engine/text/NumberText.h"

namespace Engine {

namespace {

// Size at which a new font file is opened to check that it is a font.
constexpr int ValidationPixelSize = 16;

struct StandardFontFile {
    std::string_view family;
    FontStyle style;
    std::string_view fileName;
};

constexpr StandardFontFile StandardFontFiles[] = {
    {StandardFonts::DejaVuSans, FontStyle::Normal, "DejaVuSans.ttf"},
    {StandardFonts::DejaVuSans, FontStyle::Bold, "DejaVuSans-Bold.ttf"},
    {StandardFonts::NotoSans, FontStyle::Normal, "NotoSans-Regular.ttf"},
    {StandardFonts::NotoSans, FontStyle::Bold, "NotoSans-Bold.ttf"},
    {StandardFonts::NotoSansArabic, FontStyle::Normal, "NotoSansArabic-Regular.ttf"},
    {StandardFonts::NotoSansArabic, FontStyle::Bold, "NotoSansArabic-Bold.ttf"},
    {StandardFonts::NotoSansHebrew, FontStyle::Normal, "NotoSansHebrew-Regular.ttf"},
    {StandardFonts::NotoSansHebrew, FontStyle::Bold, "NotoSansHebrew-Bold.ttf"},
    {StandardFonts::NotoSansDevanagari, FontStyle::Normal, "NotoSansDevanagari-Regular.ttf"},
    {StandardFonts::NotoSansDevanagari, FontStyle::Bold, "NotoSansDevanagari-Bold.ttf"},
    {StandardFonts::NotoSansThai, FontStyle::Normal, "NotoSansThai-Regular.ttf"},
    {StandardFonts::NotoSansThai, FontStyle::Bold, "NotoSansThai-Bold.ttf"},
    {StandardFonts::Cjk, FontStyle::Normal, "DroidSansFallbackFull.ttf"},
    {StandardFonts::FontAwesome, FontStyle::Normal, "fontawesome-webfont.ttf"},
};

}  // namespace

// One registered file with the sizes opened from it so far, keyed by clamped pixel size. A null
// entry marks a size that failed to open.
struct FontLibrary::Face {
    std::string family;
    FontStyle style = FontStyle::Normal;
    std::filesystem::path file;
    // Mapped, not read: of a font only the tables looked up are ever read in (a fallback font
    // of many scripts is mostly never touched).
    MappedFile bytes;
    // Declared after `bytes`, which the open fonts read from, so they close first.
    std::unordered_map<int, std::unique_ptr<FreeTypeFont>> sizes;
};

FontLibrary::FontLibrary() {
    if (!_runtime.IsReady()) Log::Error("FontLibrary: FreeType failed to start: " + _runtime.Error());
}

// Defined here, where Face is a complete type, because destroying the owned faces needs its
// definition.
FontLibrary::~FontLibrary() = default;

int FontLibrary::ClampPixelSize(int pixelSize) { return std::clamp(pixelSize, MinPixelSize, MaxPixelSize); }

bool FontLibrary::RegisterFont(std::string_view name, const std::filesystem::path& file, FontStyle style) {
    const std::string where = "FontLibrary: font '" + std::string(name) + "' from '" + file.string() + "'";
    if (name.empty()) {
        Log::Error(where + ": the name is empty");
        return false;
    }
    // The next id is the current face count, so this keeps NoFace from being given to a real face.
    if (_faces.size() >= NoFace) {
        Log::Error(where + ": too many fonts");
        return false;
    }
    if (!Files::Exists(file)) {
        Log::Error(where + ": the file does not exist");
        return false;
    }
    FileRead<MappedFile> read = MappedFile::Open(file);
    if (!read) return false;  // logged why
    auto face = std::make_unique<Face>();
    face->family = std::string(name);
    face->style = style;
    face->file = file;
    // The bytes move into the Face before the probe opens, because an open font goes on reading
    // from them.
    face->bytes = std::move(read.value);
    std::string error;
    std::unique_ptr<FreeTypeFont> probe = FreeTypeFont::Open(_runtime, face->bytes.Bytes(), ValidationPixelSize, error);
    if (!probe) {
        Log::Error(where + " is not a readable font: " + error);
        return false;
    }
    // The probe is kept as the 16 px entry, so a later request for that size does not open the
    // file again.
    face->sizes.emplace(ValidationPixelSize, std::move(probe));

    const auto id = static_cast<FontFaceId>(_faces.size());
    _faces.push_back(std::move(face));
    auto family = _families.find(name);
    if (family == _families.end()) family = _families.emplace(std::string(name), Family{}).first;
    (style == FontStyle::Bold ? family->second.bold : family->second.normal) = id;
    // The first font registered is the default until SetDefaultFont chooses another.
    if (_defaultFamily.empty()) _defaultFamily = std::string(name);
    if (const auto warned = _warnedNames.find(name); warned != _warnedNames.end()) _warnedNames.erase(warned);
    // Raised by each change that can alter what ResolveStack returns: a new font, another default
    // or other fallbacks.
    ++_revision;
    return true;
}

bool FontLibrary::RegisterStandardFonts(const std::filesystem::path& folder) {
    bool allLoaded = true;
    for (const StandardFontFile& font : StandardFontFiles)
        allLoaded = RegisterFont(font.family, folder / font.fileName, font.style) && allLoaded;
    // Without this font the default stays as it was, and the check avoids a warning from
    // SetDefaultFont.
    if (HasFont(StandardFonts::DejaVuSans)) SetDefaultFont(StandardFonts::DejaVuSans);
    // The order matters, since the first face that has a character wins. Names that failed to
    // register may stay in the list; ResolveStack skips them.
    SetFallbackFonts({std::string(StandardFonts::NotoSans), std::string(StandardFonts::NotoSansArabic),
                      std::string(StandardFonts::NotoSansHebrew), std::string(StandardFonts::NotoSansDevanagari),
                      std::string(StandardFonts::NotoSansThai), std::string(StandardFonts::Cjk),
                      std::string(StandardFonts::FontAwesome)});
    return allLoaded;
}

bool FontLibrary::HasFont(std::string_view name) const { return FindFamily(name) != nullptr; }

bool FontLibrary::SetDefaultFont(std::string_view name) {
    if (!HasFont(name)) {
        Log::Warning("FontLibrary: cannot make '" + std::string(name) + "' the default font: it is not registered");
        return false;
    }
    _defaultFamily = std::string(name);
    ++_revision;
    return true;
}

void FontLibrary::SetFallbackFonts(std::vector<std::string> names) {
    _fallbacks = std::move(names);
    ++_revision;
}

const FontLibrary::Family* FontLibrary::FindFamily(std::string_view name) const {
    const auto found = _families.find(name);
    return found == _families.end() ? nullptr : &found->second;
}

// Falls back to the other style when the wanted one is missing: the Cjk family has only a normal
// standard file, so Bold gives that face too. RegisterFont sets a style in each family it creates,
// so one of the two is present.
FontFaceId FontLibrary::FaceOfStyle(const Family& family, FontStyle style) {
    if (style == FontStyle::Bold && family.bold != NoFace) return family.bold;
    return family.normal != NoFace ? family.normal : family.bold;
}

void FontLibrary::ResolveStack(std::string_view name, FontStyle style, FontStack& stack) {
    stack.faces.clear();
    const Family* primary = FindFamily(name);
    // Each unknown name is reported once, as text may ask for it again and again. An empty name
    // means the default font and gives no warning.
    if (!primary && !name.empty() && !_defaultFamily.empty() && _warnedNames.find(name) == _warnedNames.end()) {
        _warnedNames.emplace(name);
        Log::Warning("FontLibrary: no font named '" + std::string(name) + "'; using the default font '" +
                     _defaultFamily + "'");
    }
    // With no default set this looks up the empty name, which RegisterFont refuses, so the result
    // is null.
    if (!primary) primary = FindFamily(_defaultFamily);
    if (!primary) {
        if (!_warnedEmpty) Log::Error("FontLibrary: no fonts are registered; text is not drawn");
        _warnedEmpty = true;
        return;
    }
    // Keeps each face once. If NotoSans is asked for and is also a fallback, it stays first and is
    // not searched twice.
    auto add = [&stack](FontFaceId face) {
        if (std::find(stack.faces.begin(), stack.faces.end(), face) == stack.faces.end()) stack.faces.push_back(face);
    };
    add(FaceOfStyle(*primary, style));
    for (const std::string& fallback : _fallbacks)
        if (const Family* family = FindFamily(fallback)) add(FaceOfStyle(*family, style));
}

// Faces are opened in stack order and only until one has the glyph, so later fallbacks stay
// unopened at this size until a character needs them. When none has it, the primary face is
// returned; NoFace comes back only for an empty stack.
FontFaceId FontLibrary::FaceForCharacter(const FontStack& stack, int pixelSize, char32_t codepoint) {
    if (stack.IsEmpty()) return NoFace;
    for (const FontFaceId face : stack.faces) {
        const FreeTypeFont* font = OpenFace(face, pixelSize);
        if (font && font->HasGlyph(codepoint)) return face;
    }
    return stack.faces.front();
}

// The library owns the returned font. It sits behind a unique_ptr, so opening further sizes does
// not move it.
const FreeTypeFont* FontLibrary::OpenFace(FontFaceId faceId, int pixelSize) {
    if (faceId >= _faces.size()) return nullptr;
    Face& face = *_faces[faceId];
    // Clamped before the lookup, so sizes beyond a limit share the entry of that limit.
    pixelSize = ClampPixelSize(pixelSize);
    const auto open = face.sizes.find(pixelSize);
    if (open != face.sizes.end()) return open->second.get();
    std::string error;
    std::unique_ptr<FreeTypeFont> font = FreeTypeFont::Open(_runtime, face.bytes.Bytes(), pixelSize, error);
    if (!font)
        Log::Error("FontLibrary: cannot open " + FaceName(faceId) + " at " + NumberText::FromInt64(pixelSize) +
                   " px: " + error);
    // A failed size is remembered as null so that it is reported once.
    return face.sizes.emplace(pixelSize, std::move(font)).first->second.get();
}

std::string FontLibrary::FaceName(FontFaceId face) const {
    if (face >= _faces.size()) return "(no font)";
    return _faces[face]->family + (_faces[face]->style == FontStyle::Bold ? " Bold" : "");
}

const std::string& FontLibrary::FamilyOfFace(FontFaceId face) const {
    // The function returns a reference, so an unknown id needs an empty string that outlives the
    // call.
    static const std::string none;
    return face < _faces.size() ? _faces[face]->family : none;
}

}  // namespace Engine
