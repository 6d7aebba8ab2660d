#version 300 es
// The source texture as it is.
precision highp float;
in vec2 v_TexCoord;
uniform sampler2D _MainTex;
out vec4 fragColor;
void main() {
    fragColor = texture(_MainTex, v_TexCoord);
}
