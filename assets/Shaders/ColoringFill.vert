#version 300 es
// The picture quad (or a full-target quad when baking): position through the transform, the
// texture coordinate on.
in vec3 a_Position;
in vec2 a_TexCoord;
uniform mat4 _MatrixMVP;
out vec2 v_TexCoord;
void main() {
    v_TexCoord = a_TexCoord;
    gl_Position = _MatrixMVP * vec4(a_Position, 1.0);
}
