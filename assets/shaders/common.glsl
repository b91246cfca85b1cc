// Precedes every shader. A shader's file holds both stages: VERTEX is defined for the first.

precision highp float;
// Integers too: the frame's values are unpacked from 32 bits.
precision highp int;
precision highp sampler2DShadow;
// A fragment stage's pictures are otherwise read at low precision, which the software renderer rounds to half floats
// value by value.
precision highp sampler2D;

#ifdef VERTEX
#define varying out
#else
#define varying in
out vec4 result;
#endif

// Mirrors FrameUniforms, which explains the fields.
layout(std140) uniform Frame {
    mat4 viewProjection;
    mat4 keyShadowMatrix;
    mat4 fillShadowMatrix;
    vec4 eye;
    vec4 fogRamp;
    vec4 shadowLift;
    vec4 tint;
    vec4 perPixel[19];
    uvec4 perPixelPairs[10];
};

// The software renderer loads a uniform anew, lane by lane, for every few pixels, and pays for each value that the
// vertices hand on once per triangle. Where triangles are large (RELAY, which the meshes choose, and in every other
// shader), what a pixel needs is handed on by the vertices. Either way it pays by the 32 bits, and so it takes the
// frame's values two to 32 bits, each the upper half of its float (`perPixelPairs`).
#ifdef LAMPS
#define RELAYED (LAMPS > 0 ? 7 + 3 * LAMPS : 2)
#else
#define RELAYED 2
#endif
#ifndef RELAY
#define RELAY 1
#endif
#if SOFTWARE && RELAY
flat varying uvec4 relayedPairs[(RELAYED + 1) / 2];
#elif SOFTWARE
#define relayedPairs perPixelPairs
#endif
#if SOFTWARE
#define firstOf(pair) uintBitsToFloat((pair) << 16)
#define secondOf(pair) uintBitsToFloat((pair)&0xffff0000u)
#define relayed(i)                                                                                                     \
    vec4(firstOf(relayedPairs[(i) / 2][(i) % 2 * 2]), secondOf(relayedPairs[(i) / 2][(i) % 2 * 2]),                    \
         firstOf(relayedPairs[(i) / 2][(i) % 2 * 2 + 1]), secondOf(relayedPairs[(i) / 2][(i) % 2 * 2 + 1]))
#else
#define relayed(i) perPixel[i]
#endif

#define screenScale relayed(0).xy
#define vignetteDepth relayed(0).z
#define saturation relayed(0).w
#define fogColor relayed(1).rgb
#define contrast relayed(1).w
#define ambientColor relayed(2).rgb
#define stageFalloff relayed(2).w
#define fillDirection relayed(3).xyz
#define fillColor relayed(4).rgb
#define reflectionColor relayed(5).rgb
#define stageFromEye vec3(relayed(3).w, relayed(4).w, relayed(5).w)
#define streakAxis relayed(6)
#define lampFromEye(i) relayed(7 + 3 * (i))
#define lampCone(i) relayed(8 + 3 * (i))
#define lampColor(i) relayed(9 + 3 * (i)).rgb

float saturate(float x) { return clamp(x, 0.0, 1.0); }
float luminance(vec3 color) { return dot(color, vec3(0.3, 0.59, 0.11)); }

#ifdef VERTEX

// Every shader whose pixels use the frame's values calls this.
void relay() {
#if SOFTWARE && RELAY
    for (int i = 0; i < (RELAYED + 1) / 2; ++i) relayedPairs[i] = perPixelPairs[i];
#endif
}

// The corners of one triangle that covers the viewport.
vec2 viewportCorner() { return vec2(gl_VertexID & 1, gl_VertexID >> 1) * 4.0 - 1.0; }

#else

float vignette() {
    vec2 place = gl_FragCoord.xy * screenScale - 1.0;
    float rim = dot(place, place) * 0.5;
    return 1.0 - vignetteDepth * rim * rim * (3.0 - 2.0 * rim);
}

// A step of eight bits' worth of noise, which keeps dark gradients from banding.
float dither() { return (fract(dot(gl_FragCoord.xy, vec2(0.7548777, 0.5698403))) - 0.5) / 255.0; }

// Turns light into the colour on the screen. Done here and not in a pass of its own, which a software renderer
// would pay dearly for. Gamma is 2 throughout.
vec3 develop(vec3 light) {
    vec3 color = sqrt(light * inversesqrt(1.0 + light * light));
    color = mix(color, color * color * (3.0 - 2.0 * color), contrast);
    return mix(vec3(luminance(color)), color, saturation) * vignette() + dither();
}

#endif
