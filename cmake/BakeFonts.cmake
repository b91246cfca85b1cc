# The faces of the interface, copied from the system's font packages under the names that the game knows them by.
function(hexcrate_font name file package)
  find_file(FONT_${name} ${file} PATHS /usr/share/fonts /usr/local/share/fonts NO_DEFAULT_PATH PATH_SUFFIXES
    truetype/vollkorn truetype/fonts-oldstandard truetype/ancient-scripts opentype/font-awesome)
  if(NOT FONT_${name})
    message(FATAL_ERROR "The font ${file} is missing: install ${package}")
  endif()
  configure_file(${FONT_${name}} ${ASSET_DIR}/fonts/${name} COPYONLY)
endfunction()

hexcrate_font(display.ttf Vollkorn-Black.ttf fonts-vollkorn)
hexcrate_font(text.ttf OldStandard-Bold.ttf fonts-oldstandard)
hexcrate_font(icons.otf FontAwesome.otf fonts-font-awesome)
hexcrate_font(symbols.ttf Symbola_hint.ttf fonts-symbola)
