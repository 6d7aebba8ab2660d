#pragma once
// A shader and a table of named properties (int, float, colour, vector, texture). The device
// sends each property to the shader uniform of the same name when drawing; tests read them back.
// A material is made from a shader or copied from a template material.
//
// Reading a property that is not set logs an error and gives zero (a null texture). Int and
// float read as each other, and so do colour and vector. When drawing, a shader uniform the
// material does not set receives 0 (numbers), 1, 1, 1, 1 (vectors, so an unset _Color tints
// nothing) or a white texture (samplers).

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Color.h"
#include "engine/Math.h"
#include "engine/render/RenderTypes.h"
#include "engine/render/Shader.h"
#include "engine/render/Texture.h"

namespace Engine {

enum class MaterialPropertyType : uint8_t { Int, Float, Color, Vector, Texture };
const char* MaterialPropertyTypeName(MaterialPropertyType type);

struct MaterialProperty {
    std::string name;
    MaterialPropertyType type = MaterialPropertyType::Float;
    int intValue = 0;
    Vector4 vector;  // a float in x; a colour as r, g, b, a
    std::shared_ptr<Texture> texture;

    float FloatValue() const { return type == MaterialPropertyType::Int ? static_cast<float>(intValue) : vector.x; }
};

class Material final {
public:
    // A null shader draws with the error shader.
    explicit Material(std::shared_ptr<Shader> shader, std::string name = {});
    // The template's shader, blend mode and properties (textures shared, values copied).
    Material(const Material& source) = default;
    Material& operator=(const Material& source) = default;

    const std::string& Name() const { return _name; }
    void SetName(std::string name) { _name = std::move(name); }
    const std::shared_ptr<Shader>& GetShader() const { return _shader; }
    void SetShader(std::shared_ptr<Shader> shader) { _shader = std::move(shader); }
    BlendMode Blend() const { return _blend; }
    void SetBlend(BlendMode blend) { _blend = blend; }

    void SetInt(std::string_view name, int value);
    void SetFloat(std::string_view name, float value);
    void SetColor(std::string_view name, Color value);
    void SetVector(std::string_view name, Vector4 value);
    void SetTexture(std::string_view name, std::shared_ptr<Texture> texture);

    int GetInt(std::string_view name) const;
    float GetFloat(std::string_view name) const;
    Color GetColor(std::string_view name) const;
    Vector4 GetVector(std::string_view name) const;
    std::shared_ptr<Texture> GetTexture(std::string_view name) const;

    bool HasProperty(std::string_view name) const { return FindProperty(name) != nullptr; }
    const MaterialProperty* FindProperty(std::string_view name) const;
    const std::vector<MaterialProperty>& Properties() const { return _properties; }

    // The shader's program on this device (the error shader's when it has none or it failed).
    ProgramId ProgramOn(IRenderDevice& device) const;

private:
    MaterialProperty& Slot(std::string_view name, MaterialPropertyType type);
    // The property when it exists and reads as `type`; logs and gives null otherwise.
    const MaterialProperty* Read(std::string_view name, MaterialPropertyType type) const;

    std::shared_ptr<Shader> _shader;
    std::string _name;
    BlendMode _blend = BlendMode::Alpha;
    std::vector<MaterialProperty> _properties;
};

}  // namespace Engine
