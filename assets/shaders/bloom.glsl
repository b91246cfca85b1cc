// GATHER collects what glows into a small picture; otherwise this blurs along `stride`.

varying vec2 uv;

#ifdef VERTEX

void main() {
    gl_Position = vec4(viewportCorner(), 0.0, 1.0);
    uv = gl_Position.xy * 0.5 + 0.5;
}

#else

uniform sampler2D picture;
uniform vec2 stride;

vec3 tap(vec2 offset) {
    vec4 texel = texture(picture, uv + stride * offset);
#if GATHER
    return texel.rgb * texel.a;
#else
    return texel.rgb;
#endif
}

void main() {
#if GATHER
    vec3 sum = 0.25 * (tap(vec2(1, 1)) + tap(vec2(-1, 1)) + tap(vec2(1, -1)) + tap(vec2(-1, -1)));
    // Counted by the renderer, which blooms nothing when all is dark here.
    if (sum == vec3(0.0)) discard;
#else
    vec3 sum = 0.2 * tap(vec2(0.0)) + 0.25 * (tap(vec2(1.4)) + tap(vec2(-1.4))) +
               0.11 * (tap(vec2(3.3)) + tap(vec2(-3.3))) + 0.04 * (tap(vec2(5.3)) + tap(vec2(-5.3)));
#endif
    result = vec4(sum, 1.0);
}

#endif
