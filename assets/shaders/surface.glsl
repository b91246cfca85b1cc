// Every mesh. Vertices arrive in world space and carry their finish, so that one draw serves many objects.
// Variants: PICTURE, RELIEF, DISSOLVE, BLENDED, LAMPS (count; 0 is unlit), KEY_SHADOW and FILL_SHADOW (taps).

varying vec3 place;
varying vec3 facing;
varying vec2 uv;
flat varying vec4 paint;
flat varying vec3 emitted;
flat varying vec4 finish;  // metal, gloss, bump, dissolve

#ifdef VERTEX

layout(location = 0) in vec3 position;
layout(location = 1) in vec3 normal;
layout(location = 2) in vec2 coordinates;
layout(location = 3) in vec4 color;
layout(location = 4) in vec4 emission;
layout(location = 5) in vec4 surface;

const float brightestEmission = 4.0;

void main() {
    place = position;
    facing = normal * inversesqrt(dot(normal, normal) + 1e-30);
    uv = coordinates;
    paint = color;
    emitted = emission.rgb * brightestEmission;
    emitted *= emitted;
    finish = surface;
    gl_Position = viewProjection * vec4(position, 1.0);
}

#else

uniform sampler2D picture;
uniform sampler2D relief;
uniform sampler2DShadow keyShadow;
uniform sampler2DShadow fillShadow;

float shadowAt(sampler2DShadow map, vec3 at, int taps) {
    if (taps == 1) return texture(map, at);
    float texel = 1.0 / float(textureSize(map, 0).x);
    vec3 a = vec3(1.1, 0.4, 0.0) * texel, b = vec3(-0.4, 1.1, 0.0) * texel;
    return 0.25 * (texture(map, at + a) + texture(map, at - a) + texture(map, at + b) + texture(map, at - b));
}

// Tilts the normal by the relief's slopes. The picture's axes come from derivatives, so meshes need no tangents.
vec3 roughen(vec3 normal) {
    vec2 slope = (texture(relief, uv).xy - 128.0 / 255.0) * (2.0 * finish.z);
    vec3 across = cross(dFdy(place), normal), along = cross(normal, dFdx(place));
    vec2 stepX = dFdx(uv), stepY = dFdy(uv);
    float area = dot(dFdx(place), across), pictureArea = stepX.x * stepY.y - stepX.y * stepY.x;
    float scale = sign(area) * inversesqrt(abs(area * pictureArea) + 1e-30);
    return normalize(normal - (across * dot(slope, stepX) + along * dot(slope, stepY)) * scale);
}

float grain(vec3 at) {
    vec3 wave = abs(fract(at + 0.6 * abs(fract(at.yzx * 0.73) - 0.5) + at.zxy * 0.31) - 0.5);
    return dot(wave, vec3(2.0 / 3.0));
}

struct Shading {
    vec3 normal;
    vec3 mirror;
    float sharpness;
    vec3 diffuse;
    vec3 specular;
};

void addLight(inout Shading shading, vec3 direction, vec3 color) {
    color *= max(dot(shading.normal, direction), 0.0);
    float lobe = 1.0 / (1.0 + shading.sharpness * (1.001 - dot(shading.mirror, direction)));
    shading.diffuse += color;
    shading.specular += color * (lobe * lobe);
}

void addLamp(inout Shading shading, Lamp lamp, float visible) {
    vec3 offset = lamp.position.xyz - place;
    float squared = dot(offset, offset);
    vec3 direction = offset * inversesqrt(squared);
    float reach = saturate(1.0 - squared * lamp.position.w) * saturate(dot(lamp.cone, vec4(direction, 1.0)));
    addLight(shading, direction, lamp.color.rgb * (reach * reach * visible));
}

// The room as a mirror sees it: brighter above, and crossed by soft streaks that a glossy finish keeps apart.
float surroundings(vec3 mirror, float gloss) {
    float streak = abs(fract(dot(mirror, streakAxis.xyz) + streakAxis.w) * 2.0 - 1.0);
    streak *= streak * (3.0 - 2.0 * streak);
    return mix(0.55, 0.1 + 1.1 * streak, gloss) * (0.75 + 0.5 * mirror.y);
}

vec3 lit(vec3 albedo, vec3 view) {
    float metal = finish.x, gloss = finish.y;
    vec3 normal = normalize(facing);
    float keyVisible = 1.0, fillVisible = 1.0;
#if KEY_SHADOW
    float keyTexel = fillColor.w * (keyShadowMatrix * vec4(place, 1.0)).w;
    vec4 keyPlace = keyShadowMatrix * vec4(place + normal * keyTexel, 1.0);
    keyVisible = shadowAt(keyShadow, keyPlace.xyz / max(keyPlace.w, 1e-3), KEY_SHADOW);
#endif
#if FILL_SHADOW
    vec4 fillPlace = fillShadowMatrix * vec4(place + normal * fillDirection.w, 1.0);
    fillVisible = 0.25 + 0.75 * shadowAt(fillShadow, fillPlace.xyz, FILL_SHADOW);
#endif
#if RELIEF
    normal = roughen(normal);
#endif
    float headOn = abs(dot(normal, view));
    float polish = 1.2 + 10.0 * gloss * gloss;
    Shading shading = Shading(normal, 2.0 * headOn * normal - view, polish * polish, vec3(0.0), vec3(0.0));

    vec3 offStage = place - stage.xyz;
    float away = dot(offStage, offStage) * stage.w;
    float onStage = 1.0 / (1.0 + 0.3 * away * away);
    addLight(shading, fillDirection.xyz, fillColor.rgb * (onStage * fillVisible));
    addLamp(shading, lamps[0], keyVisible);
    for (int i = 1; i < LAMPS; ++i) addLamp(shading, lamps[i], 1.0);

    float grazing = (1.0 - headOn) * (1.0 - headOn);
    vec3 reflectance = mix(vec3((0.035 + 0.3 * grazing * grazing) * gloss), albedo, metal);
    float mirrored = surroundings(shading.mirror, gloss) * (0.1 + 0.9 * onStage) * (0.4 + 0.6 * fillVisible);
    vec3 ambient = ambientLevel.rgb + ambientSlope.rgb * normal.y;
    return albedo * (1.0 - 0.7 * metal) * (ambient + shading.diffuse) +
           reflectance * (shading.specular * (0.7 * polish) + reflection.rgb * mirrored);
}

void main() {
    vec4 base = paint;
    vec3 glowing = emitted;
#if PICTURE
    vec4 texel = texture(picture, uv);
#if BLENDED
    base *= vec4(texel.rgb / max(texel.a, 1e-3), texel.a);
    glowing *= texel.rgb * texel.rgb / max(texel.a * texel.a, 1e-3);
#else
    base.rgb *= texel.rgb + (1.0 - texel.a);
    glowing *= texel.rgb * texel.rgb;
#endif
#endif
#if DISSOLVE
    float left = 0.5 * (grain(place * 9.0) + grain(place * 31.0)) - mix(0.1, 0.9, finish.w);
    if (left < 0.0) discard;
    glowing += vec3(3.0, 1.0, 0.2) * saturate(1.0 - left * 25.0);
#endif

    vec3 view = eye.xyz - place;
    float nearness = inversesqrt(dot(view, view));
    view *= nearness;
#if LAMPS == 0
    vec3 light = base.rgb * base.rgb + glowing;
#else
    // A lamp is brightest where it faces the eye, as if it burned inside.
    float core = dot(facing, view);
    glowing *= 0.45 + 0.55 * core * core;
    vec3 light = lit(base.rgb * base.rgb, view) + glowing;
#endif
    vec3 color = develop(mix(light, fogColor.rgb, fogAt(dot(eye.xyz - place, view))));

#if BLENDED
    result = vec4(color, 1.0) * base.a;
#else
    // Alpha tells the bloom how much of this pixel glows.
    result = vec4(color, dot(glowing, vec3(0.6)) + max(0.2 * luminance(light) - 0.25, 0.0));
#endif
}

#endif
