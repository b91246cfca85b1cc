// Particles. Colours are premultiplied, so one with no alpha adds its light.

varying vec2 uv;
flat varying vec4 paint;

#ifdef VERTEX

layout(location = 0) in vec3 position;
layout(location = 1) in vec2 coordinates;
layout(location = 2) in vec4 color;

void main() {
    uv = coordinates;
    paint = color;
    gl_Position = viewProjection * vec4(position, 1.0);
}

#else

uniform sampler2D picture;

void main() {
    vec4 color = texture(picture, uv) * paint;
    result = vec4(color.rgb * vignette() + dither(), color.a);
}

#endif
