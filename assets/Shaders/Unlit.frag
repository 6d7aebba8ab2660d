#version 300 es
// The texture tinted by the vertex colour and the material's _Color (white when not set).
precision highp float;
in vec2 v_TexCoord;
in vec4 v_Color;
uniform sampler2D _MainTex;
uniform vec4 _Color;
out vec4 fragColor;
void main() {
    fragColor = texture(_MainTex, v_TexCoord) * v_Color * _Color;
}
