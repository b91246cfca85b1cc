// The interface. Variants: MASK. Plain quads read a white texel.

varying vec2 uv;
varying vec2 maskUv;
varying vec4 paint;

#ifdef VERTEX

layout(location = 0) in vec2 position;
layout(location = 1) in vec2 coordinates;
layout(location = 2) in vec2 maskCoordinates;
layout(location = 3) in vec4 color;
uniform vec2 screenSize;

void main() {
    uv = coordinates;
    maskUv = maskCoordinates;
    paint = vec4(color.rgb * color.a, color.a);
    gl_Position = vec4(position / screenSize * 2.0 - 1.0, 0.0, 1.0);
}

#else

uniform sampler2D picture;
uniform sampler2D mask;

void main() {
    result = paint * texture(picture, uv);
#if MASK
    result *= texture(mask, maskUv).a * float(maskUv == clamp(maskUv, 0.0, 1.0));
#endif
}

#endif
