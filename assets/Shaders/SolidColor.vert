#version 300 es
// Position only.
in vec3 a_Position;
uniform mat4 _MatrixMVP;
void main() {
    gl_Position = _MatrixMVP * vec4(a_Position, 1.0);
}
