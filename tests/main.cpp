#include <gmock/gmock.h>

#ifdef __SANITIZE_ADDRESS__
// The leak checker finds what is still in use through pointers in the memory of the loaded libraries. The GL driver
// keeps a few blocks that only its own data points to, and it is unloaded whenever the last window closes, after which
// they read as leaks. The tests open and close many windows, so here libraries stay loaded until the end.
extern "C" int dlclose(void*) {
    return 0;
}
#endif

int main(int argc, char** argv) {
    testing::InitGoogleMock(&argc, argv);
    return RUN_ALL_TESTS();
}
