// Particles. Colours are premultiplied, so one with no alpha adds its light.

varying vec3 uv;  // z: 0 at the floor, 1 clear of it
flat varying vec4 paint;

#ifdef VERTEX

layout(location = 0) in vec3 position;
layout(location = 1) in vec3 coordinates;
layout(location = 2) in vec4 color;

void main() {
    relay();
    uv = coordinates;
    paint = color;
    gl_Position = viewProjection * vec4(position, 1.0);
}

#else

uniform sampler2D picture;

void main() {
    float clear = saturate(uv.z);
    vec4 color = texture(picture, uv.xy) * paint * (clear * clear * (3.0 - 2.0 * clear));
    result = vec4(color.rgb * vignette() + dither(), color.a);
}

#endif
