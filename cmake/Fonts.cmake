# Fonts the game ships, copied from Debian packages (installed by scripts/setup) into the build
# tree's asset folder at build time; they are not committed. The app adds
# ${CMAKE_BINARY_DIR}/assets as a second asset root; tests and benchmarks get it as the compile
# definition TINTORA_BUILD_ASSETS_DIR. The file names match Engine::StandardFonts.

set(TINTORA_BUILD_ASSETS_DIR "${CMAKE_BINARY_DIR}/assets")
set(TINTORA_FONTS_DIR "${TINTORA_BUILD_ASSETS_DIR}/Fonts")

# package | source file
set(TINTORA_FONT_SOURCES
  "fonts-dejavu-core|/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf"
  "fonts-dejavu-core|/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf"
  "fonts-noto-core|/usr/share/fonts/truetype/noto/NotoSans-Regular.ttf"
  "fonts-noto-core|/usr/share/fonts/truetype/noto/NotoSans-Bold.ttf"
  "fonts-noto-core|/usr/share/fonts/truetype/noto/NotoSansArabic-Regular.ttf"
  "fonts-noto-core|/usr/share/fonts/truetype/noto/NotoSansArabic-Bold.ttf"
  "fonts-noto-core|/usr/share/fonts/truetype/noto/NotoSansHebrew-Regular.ttf"
  "fonts-noto-core|/usr/share/fonts/truetype/noto/NotoSansHebrew-Bold.ttf"
  "fonts-noto-core|/usr/share/fonts/truetype/noto/NotoSansDevanagari-Regular.ttf"
  "fonts-noto-core|/usr/share/fonts/truetype/noto/NotoSansDevanagari-Bold.ttf"
  "fonts-noto-core|/usr/share/fonts/truetype/noto/NotoSansThai-Regular.ttf"
  "fonts-noto-core|/usr/share/fonts/truetype/noto/NotoSansThai-Bold.ttf"
  "fonts-droid-fallback|/usr/share/fonts/truetype/droid/DroidSansFallbackFull.ttf"
  "fonts-font-awesome|/usr/share/fonts/truetype/font-awesome/fontawesome-webfont.ttf")

set(font_outputs "")
foreach(entry IN LISTS TINTORA_FONT_SOURCES)
  string(REPLACE "|" ";" parts "${entry}")
  list(GET parts 0 package)
  list(GET parts 1 source)
  if(NOT EXISTS "${source}")
    message(FATAL_ERROR "Font ${source} is missing: install the Debian package ${package} (scripts/setup)")
  endif()
  get_filename_component(file_name "${source}" NAME)
  set(output "${TINTORA_FONTS_DIR}/${file_name}")
  add_custom_command(OUTPUT "${output}"
    COMMAND "${CMAKE_COMMAND}" -E make_directory "${TINTORA_FONTS_DIR}"
    COMMAND "${CMAKE_COMMAND}" -E copy_if_different "${source}" "${output}"
    DEPENDS "${source}"
    COMMENT "Copying font ${file_name}")
  list(APPEND font_outputs "${output}")
endforeach()
add_custom_target(tintora_fonts ALL DEPENDS ${font_outputs})

# The game, its tests and benchmarks read the build asset folder (UiAtlas.cmake adds to it too).
set(TINTORA_BUILD_ASSET_READERS "")
get_property(tintora_targets DIRECTORY "${PROJECT_SOURCE_DIR}" PROPERTY BUILDSYSTEM_TARGETS)
foreach(target IN LISTS tintora_targets)
  if(target STREQUAL "tintora" OR target MATCHES "_tests$" OR target MATCHES "^bench_")
    list(APPEND TINTORA_BUILD_ASSET_READERS ${target})
  endif()
endforeach()
foreach(target IN LISTS TINTORA_BUILD_ASSET_READERS)
  add_dependencies(${target} tintora_fonts)
  target_compile_definitions(${target} PRIVATE TINTORA_BUILD_ASSETS_DIR="${TINTORA_BUILD_ASSETS_DIR}")
endforeach()
