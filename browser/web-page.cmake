# The page: labirinto.js + .wasm + .data (content and fonts, preloaded), the
# page itself, its manifest and icons, all in build-web/site.
set(_site ${CMAKE_BINARY_DIR}/site)
set(_web ${CMAKE_SOURCE_DIR}/browser)
set(_fonts /usr/share/fonts/truetype/dejavu)
foreach(f DejaVuSans-Bold.ttf DejaVuSansCondensed-Bold.ttf)
  if(NOT EXISTS ${_fonts}/${f})
    message(FATAL_ERROR "${_fonts}/${f} is missing (package fonts-dejavu-core)")
  endif()
endforeach()
file(GLOB_RECURSE _content CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/content/*)
set_target_properties(labirinto PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${_site} SUFFIX ".js"
  LINK_DEPENDS "${_web}/pre.js;${_web}/gl.js;${_content}")
# The fonts keep their system paths, where FontCache looks for them.
target_link_options(labirinto PRIVATE
  -sALLOW_MEMORY_GROWTH=1 -sINITIAL_MEMORY=67108864 -sENVIRONMENT=web -lidbfs.js
  "SHELL:--pre-js ${_web}/pre.js"
  "SHELL:--pre-js ${_web}/gl.js"
  "SHELL:--preload-file ${CMAKE_SOURCE_DIR}/content@/content"
  "SHELL:--preload-file ${_fonts}/DejaVuSans-Bold.ttf@${_fonts}/DejaVuSans-Bold.ttf"
  "SHELL:--preload-file ${_fonts}/DejaVuSansCondensed-Bold.ttf@${_fonts}/DejaVuSansCondensed-Bold.ttf"
  -sEXPORTED_FUNCTIONS=_main,_labirinto_state_dump,_labirinto_page_texts,_labirinto_frame_stats,_labirinto_buttons,_labirinto_layout
  # SDL's audio calls back into wasm through dynCall.
  -sDYNCALLS=1 -sEXPORTED_RUNTIME_METHODS=FS,UTF8ToString,dynCall)

find_package(Python3 REQUIRED COMPONENTS Interpreter)
# The page, its service worker and manifest, written once the game is linked: the
# build's name (a hash of its files) goes into them, and every served file gets
# its gzip and brotli copies beside it for the server to send as they are.
set(_outputs ${_site}/index.html ${_site}/sw.js ${_site}/manifest.webmanifest ${_site}/build.json)
add_custom_command(OUTPUT ${_outputs}
  COMMAND Python3::Interpreter ${_web}/pagina.py ${_site} ${_web} ${CMAKE_SOURCE_DIR}/content/textos/pagina.json
  DEPENDS $<TARGET_FILE:labirinto> ${_web}/pagina.py ${_web}/index.html ${_web}/sw.js ${_web}/manifest.webmanifest
          ${CMAKE_SOURCE_DIR}/content/textos/pagina.json
  COMMENT "Naming and compressing the page" VERBATIM)
# Home-screen icons drawn from the hero's own sprite.
set(_icons ${_site}/icons/icon-192.png ${_site}/icons/icon-512.png)
add_custom_command(OUTPUT ${_icons}
  COMMAND Python3::Interpreter ${_web}/icons.py ${CMAKE_SOURCE_DIR}/content/sprites ${_site}/icons
  DEPENDS ${_web}/icons.py ${CMAKE_SOURCE_DIR}/content/sprites/hero/hero.txt ${CMAKE_SOURCE_DIR}/content/sprites/palette.txt
  VERBATIM)
add_custom_target(labirinto_page ALL DEPENDS ${_outputs} ${_icons})
