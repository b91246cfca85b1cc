// Every mesh. Vertices arrive in world space and carry their finish, so that one draw serves many objects.
// Variants: PICTURE, RELIEF, DISSOLVE, BLENDED, LAMPS (count; 0 is unlit), SHADOW_TAPS, RELAY. Where the frame has
// shadows, surfaces without a picture read a white texel.

varying vec4 fromEye;  // w: fog
varying vec3 facing;
varying vec2 uv;
// The finish, packed so that the values that most shaders leave unread lie apart, in `rarer`: a software renderer
// pays for each value handed on, in every vertex and every triangle.
flat varying vec4 paint;    // a: metal
flat varying vec4 emitted;  // a: gloss
#if BLENDED
flat varying vec4 rarer;  // opacity, bump, dissolve, and how much of what lies behind it hides: 0 where it adds light
#else
flat varying vec3 rarer;  // opacity, bump, dissolve
#endif
#if SHADOW_TAPS
varying vec4 keyPlace;
varying vec3 fillPlace;
#endif

#ifdef VERTEX

layout(location = 0) in vec3 position;
layout(location = 1) in vec3 normal;
layout(location = 2) in vec2 coordinates;
layout(location = 3) in vec4 color;
layout(location = 4) in vec4 emission;
layout(location = 5) in vec4 surface;

const float brightestEmission = 4.0;

void main() {
    relay();
    gl_Position = viewProjection * vec4(position, 1.0);
    fromEye = vec4(position - eye.xyz, gl_Position.w * fogRamp.x + fogRamp.y);
    facing = normal * inversesqrt(dot(normal, normal) + 1e-30);
    uv = coordinates;
    paint = vec4(color.rgb * color.rgb, surface.x);
#if LAMPS == 0
    paint.rgb *= tint.rgb;
#endif
    emitted.rgb = emission.rgb * brightestEmission;
    emitted = vec4(emitted.rgb * emitted.rgb * tint.rgb, surface.y);
#if BLENDED
    rarer = vec4(color.a, surface.zw, emission.a);
#else
    rarer = vec3(color.a, surface.zw);
#endif
#if SHADOW_TAPS
    float lift = shadowLift.x * (keyShadowMatrix * vec4(position, 1.0)).w;
    keyPlace = keyShadowMatrix * vec4(position + facing * lift, 1.0);
    fillPlace = (fillShadowMatrix * vec4(position + facing * shadowLift.y, 1.0)).xyz;
#endif
}

#else

uniform sampler2D picture;
uniform sampler2D relief;
uniform sampler2DShadow keyShadow;
uniform sampler2DShadow fillShadow;

float shadowAt(sampler2DShadow map, vec3 at) {
    // A map of fixed-point depth clamps the depth that a lookup compares to 1, which would light all that lies beyond
    // its far plane; that stays in shade, as in a map of floats.
    float within = step(at.z, 1.0);
    if (SHADOW_TAPS == 1) return within * texture(map, at);
    float texel = 1.0 / float(textureSize(map, 0).x);
    vec3 a = vec3(1.1, 0.4, 0.0) * texel, b = vec3(-0.4, 1.1, 0.0) * texel;
    return within * 0.25 *
           (texture(map, at + a) + texture(map, at - a) + texture(map, at + b) + texture(map, at - b));
}

// Tilts the normal by the relief's slopes. The picture's axes come from derivatives, so meshes need no tangents.
vec3 roughen(vec3 normal) {
    vec2 slope = (texture(relief, uv).xy - 128.0 / 255.0) * rarer.y;
    vec3 right = dFdx(fromEye.xyz);
    vec3 across = cross(dFdy(fromEye.xyz), normal), along = cross(normal, right);
    vec2 stepX = dFdx(uv), stepY = dFdy(uv);
    float area = dot(right, across), pictureArea = stepX.x * stepY.y - stepX.y * stepY.x;
    float scale = sign(area) * inversesqrt(abs(area * pictureArea) + 1e-30);
    // Where the picture is smeared along one axis, the tilt would know no bounds.
    vec3 tilt = (across * dot(slope, stepX) + along * dot(slope, stepY)) * scale;
    tilt *= min(1.0, 1.5 * inversesqrt(dot(tilt, tilt) / (dot(slope, slope) + 1e-12) + 1e-12));
    return normalize(normal - tilt);
}

float grain(vec3 at) {
    vec3 wave = abs(fract(at + 0.6 * abs(fract(at.yzx * 0.73) - 0.5) + at.zxy * 0.31) - 0.5);
    return dot(wave, vec3(2.0 / 3.0));
}

#if LAMPS > 0

struct Shading {
    vec3 normal;
    vec3 mirror;
    float sharpness;
    vec3 diffuse;
    vec3 specular;
};

void addLight(inout Shading shading, vec3 direction, vec3 color, float strength) {
    color *= max(dot(shading.normal, direction), 0.0) * strength;
    float lobe = 1.0 / (1.0 + shading.sharpness * (1.001 - dot(shading.mirror, direction)));
    shading.diffuse += color;
    shading.specular += color * (lobe * lobe);
}

void addLamp(inout Shading shading, vec4 place, vec4 cone, vec3 color, float visible) {
    vec3 offset = place.xyz - fromEye.xyz;
    float squared = dot(offset, offset);
    vec3 direction = offset * inversesqrt(squared);
    float reach = saturate(1.0 - squared * place.w) * saturate(dot(cone, vec4(direction, 1.0)));
    addLight(shading, direction, color, reach * reach * visible);
}
#define ADD_LAMP(i, visible) addLamp(shading, lampFromEye(i), lampCone(i), lampColor(i), visible)

// The room as a mirror sees it: brighter above, with soft streaks of light that a glossy finish keeps apart. They crowd
// behind the viewer, where flat plates look, and thin out to the sides, so that round things are not striped.
vec3 surroundings(vec3 mirror, float gloss) {
    float across = dot(mirror, streakAxis.xyz);
    float streak = abs(fract(across / (1.0 + 0.9 * abs(across)) + streakAxis.w) * 2.0 - 1.0);
    streak *= streak * (3.0 - 2.0 * streak);
    streak = mix(0.4, streak * streak, saturate(gloss * 1.5));
    return (vec3(0.3, 0.2, 0.13) + 1.9 * streak) * (0.85 + 0.55 * mirror.y);
}

vec3 lit(vec3 albedo, vec3 view) {
    float metal = paint.a, gloss = emitted.a;
    vec3 normal = normalize(facing);
    float keyVisible = 1.0, fillVisible = 1.0;
#if SHADOW_TAPS
    keyVisible = shadowAt(keyShadow, keyPlace.xyz / max(keyPlace.w, 1e-3));
    fillVisible = 0.1 + 0.9 * shadowAt(fillShadow, fillPlace);
#endif
#if RELIEF
    normal = roughen(normal);
#endif
    float headOn = abs(dot(normal, view));
    float polish = 1.2 + 10.0 * gloss * gloss;
    Shading shading = Shading(normal, 2.0 * headOn * normal - view, polish * polish, vec3(0.0), vec3(0.0));

    vec3 offStage = fromEye.xyz - stageFromEye;
    float away = dot(offStage, offStage) * stageFalloff;
    float onStage = 1.0 / (1.0 + 0.3 * away * away);
    addLight(shading, fillDirection, fillColor, 0.85 * onStage * fillVisible);
    // The rest of the fill comes from the eye, for the faces that are turned away from its direction.
    shading.diffuse += fillColor * (0.25 * onStage * headOn);
    ADD_LAMP(0, keyVisible);
    for (int i = 1; i < LAMPS; ++i) ADD_LAMP(i, 1.0);

    float grazing = (1.0 - headOn) * (1.0 - headOn);
    vec3 reflectance = mix(vec3((0.04 + 0.3 * grazing * grazing) * gloss), albedo, metal);
    // A metal's highlights burn out towards white, and a varnish needs its own to be seen at all.
    vec3 highlight = (reflectance + 0.1 * gloss * gloss) * shading.specular * (0.7 * polish);
    vec3 mirrored = surroundings(shading.mirror, gloss) * ((0.1 + 0.9 * onStage) * (0.35 + 0.65 * fillVisible));
    vec3 ambient = ambientColor * (1.0 + 0.45 * normal.y);
    return albedo * (1.0 - 0.85 * metal) * (ambient + shading.diffuse) + reflectance * reflectionColor * mirrored + highlight;
}

#endif

void main() {
    vec4 base = vec4(paint.rgb, rarer.x);
    vec3 glowing = emitted.rgb;
#if PICTURE
    vec4 texel = texture(picture, uv);
#if BLENDED
    texel.rgb /= max(texel.a, 1e-3);
    base.a *= texel.a;
#else
    texel.rgb += 1.0 - texel.a;
#endif
    base.rgb *= texel.rgb * texel.rgb;
    glowing *= texel.rgb * texel.rgb;
#endif
#if DISSOLVE
    vec3 place = fromEye.xyz + eye.xyz;
    float left = 0.5 * (grain(place * 9.0) + grain(place * 31.0)) - mix(0.1, 0.9, rarer.z);
    if (left < 0.0) discard;
    glowing += vec3(3.0, 1.0, 0.2) * saturate(1.0 - left * 25.0);
#endif

#if LAMPS > 0
    vec3 view = -normalize(fromEye.xyz);
    // A lamp is brightest where it faces the eye, as if it burned inside.
    float core = dot(facing, view);
    glowing *= 0.4 + 0.6 * core * core;
    vec3 light = lit(base.rgb, view) + glowing;
#else
    vec3 light = base.rgb + glowing;
#endif
    vec3 color = develop(mix(light, fogColor, saturate(fromEye.w)));

#if BLENDED
    result = vec4(color, rarer.w) * base.a;
#else
    // Alpha tells the bloom how much of this pixel glows.
    result = vec4(color, dot(glowing, vec3(0.6)) + max(0.2 * luminance(light) - 0.25, 0.0));
#endif
}

#endif
