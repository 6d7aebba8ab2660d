/*
 * Keeps a material's properties in one list, searched by name. Setters go through Slot, which
 * finds or adds the entry and stamps its type; typed getters go through Read, which checks that
 * type and logs a mismatch. The stored type decides which field of an entry holds the value, so it
 * has to be looked at before the value is.
 */
#include "engine/render/Material.h"

#include "engine/Log.h"

namespace Engine {
namespace {

bool IsNumber(MaterialPropertyType type) {
    return type == MaterialPropertyType::Int || type == MaterialPropertyType::Float;
}
bool IsFourFloats(MaterialPropertyType type) {
    return type == MaterialPropertyType::Color || type == MaterialPropertyType::Vector;
}
// Int pairs with float and colour with vector, in both directions; a texture reads only as a
// texture.
bool ReadsAs(MaterialPropertyType stored, MaterialPropertyType wanted) {
    return stored == wanted || (IsNumber(stored) && IsNumber(wanted)) || (IsFourFloats(stored) && IsFourFloats(wanted));
}

}  // namespace

const char* MaterialPropertyTypeName(MaterialPropertyType type) {
    switch (type) {
        case MaterialPropertyType::Int: return "int";
        case MaterialPropertyType::Float: return "float";
        case MaterialPropertyType::Color: return "colour";
        case MaterialPropertyType::Vector: return "vector";
        case MaterialPropertyType::Texture: return "texture";
    }
    return "?";
}

Material::Material(std::shared_ptr<Shader> shader, std::string name) : _shader(std::move(shader)), _name(std::move(name)) {
    // Reads the member, since the shader parameter has already been moved from. A later SetShader
    // leaves the name alone.
    if (_name.empty() && _shader) _name = _shader->Name();
}

// Unlike Read, a miss here is silent, so it suits a mere test for presence. The pointer is good
// only until a property is added, which may move the list's storage.
const MaterialProperty* Material::FindProperty(std::string_view name) const {
    for (const MaterialProperty& property : _properties) {
        if (property.name == name) return &property;
    }
    return nullptr;
}

// Setting a name again reuses its entry, so names stay unique and keep their order even when the
// type changes. Use the returned reference at once: the next added property may invalidate it.
MaterialProperty& Material::Slot(std::string_view name, MaterialPropertyType type) {
    // The const_cast is sound because this method is not const, so the entry found belongs to a
    // list it may modify.
    MaterialProperty* property = const_cast<MaterialProperty*>(FindProperty(name));
    if (!property) {
        property = &_properties.emplace_back();
        property->name = name;
    }
    property->type = type;
    // An entry that turns into a number, colour or vector lets go of its texture, which would
    // otherwise be kept alive unseen.
    if (type != MaterialPropertyType::Texture) property->texture.reset();
    return *property;
}

// Null covers both a missing name and a wrong type, and each getter turns it into its own zero
// value.
const MaterialProperty* Material::Read(std::string_view name, MaterialPropertyType type) const {
    const MaterialProperty* property = FindProperty(name);
    if (!property) {
        Log::Error("Material '" + _name + "' has no property '" + std::string(name) + "'");
        return nullptr;
    }
    if (!ReadsAs(property->type, type)) {
        Log::Error("Material '" + _name + "': '" + std::string(name) + "' is a " +
                   MaterialPropertyTypeName(property->type) + ", not a " + MaterialPropertyTypeName(type));
        return nullptr;
    }
    return property;
}

// Only intValue is written; vector may still hold an earlier float, so readers go by the type.
void Material::SetInt(std::string_view name, int value) { Slot(name, MaterialPropertyType::Int).intValue = value; }

void Material::SetFloat(std::string_view name, float value) {
    Slot(name, MaterialPropertyType::Float).vector = {value, 0, 0, 0};
}

void Material::SetColor(std::string_view name, Color value) {
    Slot(name, MaterialPropertyType::Color).vector = {value.r, value.g, value.b, value.a};
}

void Material::SetVector(std::string_view name, Vector4 value) { Slot(name, MaterialPropertyType::Vector).vector = value; }

void Material::SetTexture(std::string_view name, std::shared_ptr<Texture> texture) {
    // A null texture still makes an entry: HasProperty is then true, and GetTexture gives null
    // without logging.
    Slot(name, MaterialPropertyType::Texture).texture = std::move(texture);
}

int Material::GetInt(std::string_view name) const {
    const MaterialProperty* property = Read(name, MaterialPropertyType::Int);
    if (!property) return 0;
    // A stored float is cut toward zero: 2.7 reads as 2 and -2.7 as -2.
    return property->type == MaterialPropertyType::Int ? property->intValue : static_cast<int>(property->vector.x);
}

float Material::GetFloat(std::string_view name) const {
    const MaterialProperty* property = Read(name, MaterialPropertyType::Float);
    return property ? property->FloatValue() : 0.0f;
}

Vector4 Material::GetVector(std::string_view name) const {
    const MaterialProperty* property = Read(name, MaterialPropertyType::Vector);
    return property ? property->vector : Vector4{};
}

Color Material::GetColor(std::string_view name) const {
    const MaterialProperty* property = Read(name, MaterialPropertyType::Color);
    if (!property) return Color::Clear();
    // Colour and vector share the same four floats, so a vector (1, 0, 0, 1) reads as opaque red.
    return {property->vector.x, property->vector.y, property->vector.z, property->vector.w};
}

std::shared_ptr<Texture> Material::GetTexture(std::string_view name) const {
    const MaterialProperty* property = Read(name, MaterialPropertyType::Texture);
    return property ? property->texture : nullptr;
}

ProgramId Material::ProgramOn(IRenderDevice& device) const {
    // The error shader stands in here only for a null shader; a shader that is set answers for
    // itself.
    return (_shader ? _shader : Shader::ErrorShader())->ProgramOn(device);
}

}  // namespace Engine
