// With `gather` this collects what glows into a small picture; otherwise it blurs along `stride`. One program serves
// both, as a program costs a megabyte. Both read the same seven texels, where the gathering needs four, and take each
// sum as the program of each alone did, so that the passes cost about as they did: the software renderer runs both
// sides of a branch, reads and all.

varying vec2 uv;
// Handed on as the presenting pass hands on its texel, so that the software renderer sets up the triangles of both alike.
flat varying vec2 stride;

#ifdef VERTEX

uniform vec2 strideOfPass;

void main() {
    gl_Position = vec4(viewportCorner(), 0.0, 1.0);
    uv = gl_Position.xy * 0.5 + 0.5;
    stride = strideOfPass;
}

#else

uniform sampler2D picture;
uniform bool gather;

vec4 tap(vec2 gathering, vec2 blurring) { return texture(picture, uv + stride * (gather ? gathering : blurring)); }

vec3 glowOf(vec4 texel) { return texel.rgb * texel.a; }

void main() {
    vec4 t0 = tap(vec2(1, 1), vec2(0.0));
    vec4 t1 = tap(vec2(-1, 1), vec2(1.4));
    vec4 t2 = tap(vec2(1, -1), vec2(-1.4));
    vec4 t3 = tap(vec2(-1, -1), vec2(3.3));
    vec4 t4 = tap(vec2(0.0), vec2(-3.3));
    vec4 t5 = tap(vec2(0.0), vec2(5.3));
    vec4 t6 = tap(vec2(0.0), vec2(-5.3));
    vec3 sum;
    if (gather) {
        sum = 0.25 * (glowOf(t0) + glowOf(t1) + glowOf(t2) + glowOf(t3));
        // Counted by the renderer, which blooms nothing when all is dark here.
        if (sum == vec3(0.0)) discard;
    } else {
        sum = 0.2 * t0.rgb + 0.25 * (t1.rgb + t2.rgb) + 0.11 * (t3.rgb + t4.rgb) + 0.04 * (t5.rgb + t6.rgb);
    }
    result = vec4(sum, 1.0);
}

#endif
