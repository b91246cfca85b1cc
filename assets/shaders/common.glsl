// Precedes every shader. A shader's file holds both stages: VERTEX is defined for the first.

precision highp float;
precision highp sampler2DShadow;

#ifdef VERTEX
#define varying out
#else
#define varying in
out vec4 result;
#endif

// Any kind of light: a directional one stands far away, and only a spot has a cone.
struct Lamp {
    vec4 position;  // w: 1 / range squared
    vec4 cone;      // dot(cone, vec4(towards the lamp, 1)) runs from 0 at the rim to 1 at the inner angle
    vec4 color;
};

// Mirrors FrameUniforms.
layout(std140) uniform Frame {
    mat4 viewProjection;
    mat4 keyShadowMatrix;
    mat4 fillShadowMatrix;
    vec4 eye;            // w: time
    vec4 fillDirection;  // towards the light; w: a texel of its shadow in world units
    vec4 fillColor;      // w: a texel of the key light's shadow, per unit of distance from that light
    vec4 stage;          // centre; w: 1 / radius squared
    vec4 ambientLevel;   // on a vertical face
    vec4 ambientSlope;   // what facing upwards adds
    vec4 reflection;
    vec4 streakAxis;
    vec4 fogColor;
    vec4 fogRamp;        // scale and offset of the distance
    vec4 screenRamp;     // scale and offset from a fragment's place to -1..1
    vec4 tint;           // includes the exposure
    vec4 grading;        // saturation, contrast, vignette
    Lamp lamps[5];       // the first is the key light
};

float saturate(float x) { return clamp(x, 0.0, 1.0); }
float luminance(vec3 color) { return dot(color, vec3(0.3, 0.59, 0.11)); }
float fogAt(float distance) { return saturate(distance * fogRamp.x + fogRamp.y); }

#ifdef VERTEX

// The corners of one triangle that covers the viewport.
vec2 viewportCorner() { return vec2(gl_VertexID & 1, gl_VertexID >> 1) * 4.0 - 1.0; }

#else

float vignette() {
    vec2 place = gl_FragCoord.xy * screenRamp.xy + screenRamp.zw;
    float rim = dot(place, place) * 0.5;
    return 1.0 - grading.z * rim * rim * (3.0 - 2.0 * rim);
}

// A step of eight bits' worth of noise, which keeps dark gradients from banding.
float dither() { return (fract(dot(gl_FragCoord.xy, vec2(0.7548777, 0.5698403))) - 0.5) / 255.0; }

// Turns light into the colour on the screen. Done here and not in a pass of its own, which a software renderer
// would pay dearly for. Gamma is 2 throughout.
vec3 develop(vec3 light) {
    light *= tint.rgb;
    vec3 color = sqrt(light * inversesqrt(1.0 + light * light));
    color = mix(color, color * color * (3.0 - 2.0 * color), grading.y);
    return mix(vec3(luminance(color)), color, grading.x) * vignette() + dither();
}

#endif
