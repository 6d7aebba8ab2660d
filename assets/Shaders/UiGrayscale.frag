#version 300 es
// The texture in greys (its luminance, lifted a little so it reads as a picture still to
// colour), tinted by the vertex colour and the material's _Color (white when not set).
precision highp float;
in vec2 v_TexCoord;
in vec4 v_Color;
uniform sampler2D _MainTex;
uniform vec4 _Color;
out vec4 fragColor;
void main() {
    vec4 texel = texture(_MainTex, v_TexCoord);
    float grey = dot(texel.rgb, vec3(0.299, 0.587, 0.114));
    grey = 0.25 + 0.75 * grey;
    fragColor = vec4(vec3(grey), texel.a) * v_Color * _Color;
}
