# The fuzzers of tools/fuzz, which a build with HEXCRATE_FUZZ makes in place of the game. See docs/fuzzing.md.

if(NOT CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
  message(FATAL_ERROR "The fuzzers need clang: use the preset 'fuzz'")
endif()

# Each takes only the sources around its reader. Their calls into the rest of the game stay unresolved: none is reached,
# and one that were would end the run.
add_compile_options(-fsanitize=fuzzer,address,undefined,float-cast-overflow -fno-sanitize-recover=all -gline-tables-only
  -D_GLIBCXX_ASSERTIONS)
add_link_options(-fsanitize=fuzzer,address,undefined -fuse-ld=bfd -no-pie -Wl,--unresolved-symbols=ignore-all)

add_library(fuzzing OBJECT tools/fuzz/Main.cpp src/engine/core/Bytes.cpp src/engine/core/Log.cpp src/engine/math/Math.cpp)
target_link_libraries(fuzzing PUBLIC common)

function(hexcrate_fuzzer name)
  string(TOLOWER fuzz-${name} program)
  list(TRANSFORM ARGN PREPEND src/)
  add_executable(${program} tools/fuzz/${name}.cpp ${ARGN})
  target_link_libraries(${program} PRIVATE fuzzing)
endfunction()

hexcrate_fuzzer(Save framework/PlayerSaveFormat.cpp)
hexcrate_fuzzer(Keyframes framework/AnimationSystem.cpp framework/AnimationWriter.cpp)
hexcrate_fuzzer(Language framework/Localization.cpp engine/ui/TextLayout.cpp engine/ui/Fonts.cpp engine/core/Files.cpp)
hexcrate_fuzzer(Hints framework/walkthrough/HintBundle.cpp framework/walkthrough/Nrbf.cpp
  framework/walkthrough/RecordingStream.cpp framework/walkthrough/RecordingPoses.cpp engine/scene/SceneObject.cpp
  engine/scene/Component.cpp engine/core/Ref.cpp)

hexcrate_fuzzer(Packages network/NetSerialized.cpp network/DatagramCompression.cpp engine/core/Files.cpp)
pkg_check_modules(ZLIB REQUIRED IMPORTED_TARGET zlib)
target_link_libraries(fuzz-packages PRIVATE PkgConfig::ZLIB)

include(cmake/BakeFonts.cmake)
