// Puts the camera's picture on the screen. Variants: LENS, SMOOTH_EDGES, BLOOM.

varying vec2 uv;
flat varying vec2 texel;
flat varying float bloom;

#ifdef VERTEX

uniform vec4 sceneRect;
uniform vec2 texelSize;
uniform float bloomStrength;

void main() {
    gl_Position = vec4(viewportCorner(), 0.0, 1.0);
    texel = texelSize;
    bloom = bloomStrength;
    uv = sceneRect.xy + (gl_Position.xy * 0.5 + 0.5) * sceneRect.zw;
}

#else

uniform sampler2D picture;
uniform sampler2D glow;
uniform vec4 lens;  // centre, and the strength along each axis

// Finds the direction of an edge from the brightness at the pixel's corners, and averages along it.
vec3 smoothed(vec2 at) {
    vec2 corner = 0.5 * texel;
    float falling = texture(picture, at + vec2(-corner.x, corner.y)).g - texture(picture, at + vec2(corner.x, -corner.y)).g;
    float rising = texture(picture, at + corner).g - texture(picture, at - corner).g;
    vec2 along = vec2(rising + falling, falling - rising);
    vec2 size = abs(along);
    float steepest = max(size.x, size.y);
    along *= min(1.0 / (min(size.x, size.y) + 0.04), 2.4 / (steepest + 1e-4)) * 0.3 * saturate(steepest * 8.0 - 0.4);
    return 0.5 * (texture(picture, at + along * texel).rgb + texture(picture, at - along * texel).rgb);
}

void main() {
    vec2 at = uv;
#if LENS
    vec2 offset = at - lens.xy;
    // Scaled so that the rim stays within the picture whichever way it bends.
    at = lens.xy + offset * (1.0 + lens.zw * 2.0 * dot(offset, offset)) / (1.0 + max(lens.zw, 0.25 * lens.zw));
#endif
#if SMOOTH_EDGES
    vec3 color = smoothed(at);
#else
    vec3 color = texture(picture, at).rgb;
#endif
#if BLOOM
    color += texture(glow, at).rgb * bloom * (1.0 - 0.6 * color);
#endif
    result = vec4(color, 1.0);
}

#endif
