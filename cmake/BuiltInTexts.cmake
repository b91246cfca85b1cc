# Texts that the program keeps in itself: its shaders, which it reads from nowhere else, and the English texts, the last
# fallback for every text when their file is damaged. Each header HEADER.h (a path under the generated folder, of the
# layer that includes it) holds an array NAME of {name, text}.

function(keep_in_program header name)
  set(entries "")
  foreach(source ${ARGN})
    set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${source})
    file(READ ${source} text)
    string(FIND "${text}" ")text\"" closes)
    if(NOT closes EQUAL -1)
      message(FATAL_ERROR "${source} holds the end of the string that keeps it in the program")
    endif()
    cmake_path(GET source STEM stem)
    string(APPEND entries "    {\"${stem}\", R\"text(${text})text\"},\n")
  endforeach()
  file(WRITE ${GENERATED_DIR}/${header}.h.new "// Made by the build from the files of the same names under assets.
#pragma once

#include <string_view>

namespace hx {

#ifndef HEXCRATE_BUILT_IN_TEXT
#define HEXCRATE_BUILT_IN_TEXT
struct BuiltInText {
    std::string_view name;
    std::string_view text;
};
#endif

inline constexpr BuiltInText ${name}[] = {
${entries}};

}  // namespace hx
")
  # Left alone when unchanged, so that nothing is compiled again.
  cmake_path(GET header PARENT_PATH folder)
  file(MAKE_DIRECTORY ${GENERATED_DIR}/${folder})
  file(COPY_FILE ${GENERATED_DIR}/${header}.h.new ${GENERATED_DIR}/${header}.h ONLY_IF_DIFFERENT)
  file(REMOVE ${GENERATED_DIR}/${header}.h.new)
endfunction()

file(GLOB shader_sources CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/assets/shaders/*.glsl)
keep_in_program(engine/render/BuiltInShaders builtInShaders ${shader_sources})
keep_in_program(framework/BuiltInEnglish builtInEnglish ${CMAKE_SOURCE_DIR}/assets/languages/English.txt)
