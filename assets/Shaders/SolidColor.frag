#version 300 es
// The material's _Color everywhere.
precision highp float;
uniform vec4 _Color;
out vec4 fragColor;
void main() {
    fragColor = _Color;
}
