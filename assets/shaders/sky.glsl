// The backdrop, drawn where no solid was.

varying vec3 ray;
flat varying vec3 above, level, below;

#ifdef VERTEX

uniform mat4 unproject;
uniform vec3 zenith, horizon, ground;

void main() {
    relay();
    above = zenith * tint.rgb;
    level = horizon * tint.rgb;
    below = ground * tint.rgb;
    gl_Position = vec4(viewportCorner(), 1.0, 1.0);
    vec4 far = unproject * vec4(gl_Position.xy, 0.0, 1.0);
    ray = far.xyz / far.w - eye.xyz;
}

#else

void main() {
    float height = ray.y * inversesqrt(dot(ray, ray));
    float fromHorizon = 1.0 - abs(height);
    result = vec4(develop(mix(height > 0.0 ? above : below, level, fromHorizon * fromHorizon)), 0.0);
}

#endif
