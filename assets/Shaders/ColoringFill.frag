#version 300 es
// The colour-by-number picture.
//
// Key texel (R, G, B) of _SegmentsTex: R >= 1 names a segment's colour (R - 1) and G its index
// in that colour; R = 0 is outline or background and never matches. B darkens toward the
// outline (255 on it, 204 / 153 / 102 / 51 on its soft rings, 0 elsewhere).
// Progress texel RGB of _ProgressTex: (0, 0, 0) uncoloured, else the colour it was filled with
// (pure black is stored as 1, 1, 1). Alpha carries nothing.
//
// _ProgressMode 0 draws the picture; 1 writes the progress with the current fill committed (the
// texels of the segment named by _CurrentColorRedKey / _CurrentColorGreenKey take
// _CurrentColor); 2 does the same for every segment whose entry in _BakeLookupTex (R across, G
// up) has alpha, taking the entry's colour.
precision highp float;
precision highp int;
in vec2 v_TexCoord;
uniform sampler2D _SegmentsTex;
uniform sampler2D _ProgressTex;
uniform sampler2D _DetailsTex;
uniform sampler2D _BakeLookupTex;
uniform int _ProgressMode;
uniform int _DetailsTexEnabled;
uniform int _CurrentColorRedKey;
uniform int _CurrentColorGreenKey;
uniform int _ActiveColorRedKey;
uniform vec4 _CurrentColor;
uniform vec4 _ColoringStartCoord;
uniform float _TimeCurrent;
uniform float _TimeColoringStart;
uniform float _TimeColoringLenght;
out vec4 fragColor;

// The active colour's uncoloured texels: diagonal stripes of two light greys, HatchPeriod
// texels wide each.
const int HatchPeriod = 4;
const vec3 HatchDark = vec3(0.78);
const vec3 HatchLight = vec3(0.9);

int Byte(float channel) { return int(floor(channel * 255.0 + 0.5)); }

ivec2 TexelOf(sampler2D image, vec2 uv) {
    ivec2 size = textureSize(image, 0);
    return clamp(ivec2(floor(uv * vec2(size))), ivec2(0), size - 1);
}

bool IsCurrentFill(int r, int g) {
    return r >= 1 && r == _CurrentColorRedKey && g == _CurrentColorGreenKey;
}

vec3 StoredColor(vec3 color) {
    ivec3 bytes = ivec3(Byte(color.r), Byte(color.g), Byte(color.b));
    return bytes == ivec3(0) ? vec3(1.0 / 255.0) : vec3(bytes) / 255.0;
}

bool CoveredByFront(ivec2 keyTexel, ivec2 keySize) {
    if (_TimeColoringLenght <= 0.0) return true;
    vec2 start = floor(_ColoringStartCoord.xy * vec2(keySize));
    float travelled = length(vec2(keyTexel) - start) / float(keySize.x);
    return travelled <= (_TimeCurrent - _TimeColoringStart) / _TimeColoringLenght;
}

void main() {
    ivec2 keySize = textureSize(_SegmentsTex, 0);
    ivec2 keyTexel = TexelOf(_SegmentsTex, v_TexCoord);
    vec3 key = texelFetch(_SegmentsTex, keyTexel, 0).rgb;
    int r = Byte(key.r);
    int g = Byte(key.g);
    vec3 progress = texelFetch(_ProgressTex, TexelOf(_ProgressTex, v_TexCoord), 0).rgb;

    if (_ProgressMode == 1) {
        fragColor = vec4(IsCurrentFill(r, g) ? StoredColor(_CurrentColor.rgb) : progress, 1.0);
        return;
    }
    if (_ProgressMode == 2) {
        vec4 entry = r >= 1 ? texelFetch(_BakeLookupTex, ivec2(r, g), 0) : vec4(0.0);
        fragColor = vec4(entry.a > 0.5 ? StoredColor(entry.rgb) : progress, 1.0);
        return;
    }

    vec3 color = vec3(1.0);
    if (any(greaterThan(progress, vec3(0.5 / 255.0)))) {
        color = progress;
    } else if (IsCurrentFill(r, g) && CoveredByFront(keyTexel, keySize)) {
        color = _CurrentColor.rgb;
    } else if (r >= 1 && r == _ActiveColorRedKey) {
        color = ((keyTexel.x + keyTexel.y) / HatchPeriod) % 2 == 0 ? HatchDark : HatchLight;
    }
    if (_DetailsTexEnabled != 0) color *= texture(_DetailsTex, v_TexCoord).rgb;
    color *= 1.0 - float(Byte(key.b)) / 255.0;
    fragColor = vec4(color, 1.0);
}
