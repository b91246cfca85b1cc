// With `gather` this collects what glows into a small picture; otherwise it blurs along `stride`. One program serves
// both, as a program costs a megabyte and these passes cover few pixels.

varying vec2 uv;

#ifdef VERTEX

void main() {
    gl_Position = vec4(viewportCorner(), 0.0, 1.0);
    uv = gl_Position.xy * 0.5 + 0.5;
}

#else

uniform sampler2D picture;
uniform vec2 stride;
uniform bool gather;

vec3 tap(vec2 offset) { return texture(picture, uv + stride * offset).rgb; }

vec3 gatheredTap(vec2 offset) {
    vec4 texel = texture(picture, uv + stride * offset);
    return texel.rgb * texel.a;
}

void main() {
    vec3 sum;
    if (gather) {
        sum = 0.25 * (gatheredTap(vec2(1, 1)) + gatheredTap(vec2(-1, 1)) + gatheredTap(vec2(1, -1)) +
                      gatheredTap(vec2(-1, -1)));
        // Counted by the renderer, which blooms nothing when all is dark here.
        if (sum == vec3(0.0)) discard;
    } else {
        sum = 0.2 * tap(vec2(0.0)) + 0.25 * (tap(vec2(1.4)) + tap(vec2(-1.4))) +
              0.11 * (tap(vec2(3.3)) + tap(vec2(-3.3))) + 0.04 * (tap(vec2(5.3)) + tap(vec2(-5.3)));
    }
    result = vec4(sum, 1.0);
}

#endif
