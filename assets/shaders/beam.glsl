// The far wall of a cone of lit haze. Whatever stands in the beam hides that wall, and so stays crisp.

flat varying vec4 haze;  // w: time
varying vec3 ray;
varying vec3 outward;
varying vec2 onCone;  // around, and from the lamp (0) to the end (1)

#ifdef VERTEX

layout(location = 0) in vec3 position;
layout(location = 1) in vec3 normal;
layout(location = 2) in vec2 coordinates;
uniform vec3 color;

void main() {
    relay();
    haze = vec4(color, eye.w);
    ray = position - eye.xyz;
    outward = normal;
    onCone = coordinates;
    gl_Position = viewProjection * vec4(position, 1.0);
}

#else

float wave(float x) {
    float ramp = abs(fract(x) * 2.0 - 1.0);
    return ramp * ramp * (3.0 - 2.0 * ramp);
}

void main() {
    // A ray crosses the most haze through the middle of the cone, and none at its outline.
    float depth = dot(normalize(ray), outward);
    float shafts = 0.72 + 0.16 * wave(onCone.x * 13.0 + haze.w * 0.03) + 0.12 * wave(onCone.x * 31.0 - haze.w * 0.05);
    float fade = saturate(onCone.y * 12.0) * saturate((1.0 - onCone.y) * 4.0) * (1.0 - 0.55 * onCone.y);
    result = vec4(haze.rgb * (depth * depth * shafts * fade * vignette()) + dither(), 0.0);
}

#endif
