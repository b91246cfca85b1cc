# The English texts, kept in the program itself as well: the last fallback for every text, when the file is damaged.

set(english_source ${CMAKE_SOURCE_DIR}/assets/languages/English.txt)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${english_source})
file(READ ${english_source} english_texts)
string(FIND "${english_texts}" ")texts\"" english_closes)
if(NOT english_closes EQUAL -1)
  message(FATAL_ERROR "${english_source} holds the end of the string that keeps it in the program")
endif()
file(CONFIGURE OUTPUT ${GENERATED_DIR}/BuiltInEnglish.h @ONLY CONTENT
"// Made by the build from assets/languages/English.txt.
#pragma once

#include <string_view>

namespace hx {

inline constexpr std::string_view builtInEnglish = R\"texts(@english_texts@)texts\";

}  // namespace hx
")
