// Depth as a light sees it. Vertices arrive projected.

#ifdef VERTEX

layout(location = 0) in vec4 projected;

void main() { gl_Position = projected; }

#else

void main() {}

#endif
