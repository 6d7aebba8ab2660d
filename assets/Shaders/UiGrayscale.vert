#version 300 es
// UI quads: position through the transform, texture coordinate and vertex colour on.
in vec3 a_Position;
in vec2 a_TexCoord;
in vec4 a_Color;
uniform mat4 _MatrixMVP;
out vec2 v_TexCoord;
out vec4 v_Color;
void main() {
    v_TexCoord = a_TexCoord;
    v_Color = a_Color;
    gl_Position = _MatrixMVP * vec4(a_Position, 1.0);
}
