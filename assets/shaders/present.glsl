// Puts the camera's picture on the screen. Variants: WARPED, SMOOTH_EDGES, BLOOM. Unless WARPED (by the lens, or with
// the picture moved or scaled), each pixel of the screen lies on a texel of the scene.

varying vec2 uv;
// The bloom's passes hand on the same values, so that the software renderer sets up their triangles alike.
flat varying vec2 texel;

#ifdef VERTEX

uniform vec4 sceneRect;
uniform vec2 texelSize;

void main() {
    gl_Position = vec4(viewportCorner(), 0.0, 1.0);
    texel = texelSize;
    uv = sceneRect.xy + (gl_Position.xy * 0.5 + 0.5) * sceneRect.zw;
}

#else

uniform sampler2D picture;
uniform sampler2D glow;
uniform vec4 lens;  // centre, and the strength along each axis
uniform float bloomStrength;

float brightness(vec4 color) { return dot(color.rg, vec2(0.4, 0.6)); }

// Finds the direction of an edge from the brightness at the pixel's corners, and averages along it.
vec3 smoothed(vec2 at) {
#if WARPED
    vec2 up = 0.5 * texel, down = vec2(up.x, -up.y);
    float rising = brightness(texture(picture, at + up)) - brightness(texture(picture, at - up));
    float falling = brightness(texture(picture, at - down)) - brightness(texture(picture, at + down));
#else
    // A corner's brightness is the mean of the four texels about it, and the texel in the middle falls out of both
    // differences: eight plain fetches cost the software renderer less than four filtered ones.
    ivec2 middle = ivec2(at / texel), low = max(middle - 1, 0), high = min(middle + 1, textureSize(picture, 0) - 1);
#define AT(x, y) brightness(texelFetch(picture, ivec2(x, y), 0))
    float north = AT(middle.x, high.y), south = AT(middle.x, low.y), east = AT(high.x, middle.y);
    float west = AT(low.x, middle.y), northEast = AT(high.x, high.y), northWest = AT(low.x, high.y);
    float southEast = AT(high.x, low.y), southWest = AT(low.x, low.y);
#undef AT
    float rising = 0.25 * ((east + north + northEast) - (west + south + southWest));
    float falling = 0.25 * ((west + north + northWest) - (east + south + southEast));
#endif
    vec2 along = vec2(rising + falling, falling - rising);
    vec2 size = abs(along);
    float steepest = max(size.x, size.y);
    // The flatter the edge, the longer its stairs and the further to reach. Faint detail is left sharp.
    along *= min(1.0 / (min(size.x, size.y) + 0.03), 3.5 / (steepest + 1e-4)) * saturate(steepest * 8.0 - 0.4) * texel;
    // A loop is the one thing that the software renderer leaves early, and away from edges one fetch is enough.
    float tap = along == vec2(0.0) ? 3.0 : 0.0;
    vec4 sum = vec4(0.0);
    do {
        bool outer = tap < 2.0;
        sum += vec4(texture(picture, at + (outer ? 0.6 : 0.17) * along).rgb, 1.0) * (outer ? 0.2 : 0.3);
        along = -along;
    } while (++tap < 4.0);
    return sum.rgb / sum.a;
}

void main() {
    vec2 at = uv;
#if WARPED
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
    color += texture(glow, at).rgb * bloomStrength * (1.0 - 0.6 * color);
#endif
    result = vec4(color, 1.0);
}

#endif
