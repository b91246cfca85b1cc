// The backdrop, drawn where no solid was.

varying vec3 ray;

#ifdef VERTEX

uniform mat4 unproject;

void main() {
    gl_Position = vec4(viewportCorner(), 1.0, 1.0);
    vec4 far = unproject * vec4(gl_Position.xy, 0.0, 1.0);
    ray = far.xyz / far.w - eye.xyz;
}

#else

uniform vec3 zenith, horizon, ground;

void main() {
    float height = ray.y * inversesqrt(dot(ray, ray));
    float fromHorizon = 1.0 - abs(height);
    result = vec4(develop(mix(height > 0.0 ? zenith : ground, horizon, fromHorizon * fromHorizon)), 0.0);
}

#endif
