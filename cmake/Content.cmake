# The command-line packer (src/app/pack, code in src/tools/packager), the contact sheet tool
# (src/app/contactsheet) and the bundled pictures: every folder content-src/<address> with a
# segments.png becomes a package in ${CMAKE_BINARY_DIR}/cdn/<address>, the local content CDN that
# the desktop game reads as file://, with the catalogue files of assets/Catalog beside them.
#
# The pictures are packed once for every build kind, by release tools: cmake/PackContent.cmake
# builds tintora-pack and tintora-contact-sheet in a Release tree of their own
# (TINTORA_PACKER_DIR, build/packer) and packs into a shared folder (TINTORA_PICTURES_DIR,
# build/pictures) only the pictures whose source files, preview shaders or packer changed. The
# kind's cdn is a link to build/pictures/cdn, and contact-sheet.png in the build folder a copy of
# the sheet of every packed preview. The step runs on every build and costs little when nothing
# changed; the build prints only the pictures that failed and a summary. A missing or empty
# content-src/ packs nothing.

add_executable(tintora-pack "${PROJECT_SOURCE_DIR}/src/app/pack/main.cpp")
target_compile_options(tintora-pack PRIVATE ${TINTORA_WARNINGS})
target_link_libraries(tintora-pack PRIVATE ${TINTORA_ALL_LIBS})
# The preview's shaders come from the source asset folder.
target_compile_definitions(tintora-pack PRIVATE TINTORA_ASSETS_DIR="${PROJECT_SOURCE_DIR}/assets")

add_executable(tintora-contact-sheet "${PROJECT_SOURCE_DIR}/src/app/contactsheet/main.cpp")
target_compile_options(tintora-contact-sheet PRIVATE ${TINTORA_WARNINGS})
target_link_libraries(tintora-contact-sheet PRIVATE ${TINTORA_ALL_LIBS})

# The uploader of packed pictures and the catalogue sheet converter (scripts/upload, scripts/catalog-csv).
add_executable(tintora-upload "${PROJECT_SOURCE_DIR}/src/app/upload/main.cpp")
target_compile_options(tintora-upload PRIVATE ${TINTORA_WARNINGS})
target_link_libraries(tintora-upload PRIVATE ${TINTORA_ALL_LIBS})
add_executable(tintora-catalog-csv "${PROJECT_SOURCE_DIR}/src/app/catalogcsv/main.cpp")
target_compile_options(tintora-catalog-csv PRIVATE ${TINTORA_WARNINGS})
target_link_libraries(tintora-catalog-csv PRIVATE ${TINTORA_ALL_LIBS})

# The packing step's own tests run both tools of the tree they are built in.
if(TARGET tools_tests)
  add_dependencies(tools_tests tintora-pack tintora-contact-sheet)
endif()

set(TINTORA_CDN_DIR "${CMAKE_BINARY_DIR}/cdn")
# The game reads the packed pictures as its content CDN.
target_compile_definitions(tintora PRIVATE TINTORA_CDN_DIR="${TINTORA_CDN_DIR}")

# Off in the Release tree that builds the tools for the packing step.
option(TINTORA_PACK_BUNDLED "Pack the bundled pictures into the build's cdn folder" ON)
if(NOT TINTORA_PACK_BUNDLED)
  return()
endif()

set(TINTORA_CONTENT_SOURCE_DIR "${PROJECT_SOURCE_DIR}/content-src" CACHE PATH "Source folders of the bundled pictures")
set(TINTORA_PACKER_DIR "${PROJECT_SOURCE_DIR}/build/packer" CACHE PATH
    "Release tree of the tools that pack the bundled pictures, shared by the build kinds")
set(TINTORA_PICTURES_DIR "${PROJECT_SOURCE_DIR}/build/pictures" CACHE PATH
    "The bundled pictures packed once for all build kinds, their logs and contact sheet")
# The contact sheet's text is in the game's first font, straight from its package (Fonts.cmake
# checked that it is installed).
list(GET TINTORA_FONT_SOURCES 0 sheet_font_entry)
string(REGEX REPLACE "^[^|]*[|]" "" TINTORA_SHEET_FONT "${sheet_font_entry}")

add_custom_target(tintora_bundled_pictures ALL
  COMMAND "${CMAKE_COMMAND}" -DPROJECT_DIR=${PROJECT_SOURCE_DIR} -DSOURCE_DIR=${TINTORA_CONTENT_SOURCE_DIR}
          -DPACKER_DIR=${TINTORA_PACKER_DIR} -DPICTURES_DIR=${TINTORA_PICTURES_DIR}
          -DSHADERS_DIR=${PROJECT_SOURCE_DIR}/assets/Shaders -DFONT_FILE=${TINTORA_SHEET_FONT}
          -DCATALOG_DIR=${PROJECT_SOURCE_DIR}/assets/Catalog -DCDN_LINK=${TINTORA_CDN_DIR}
          -DWALLPAPER_DIR=${TINTORA_CONTENT_SOURCE_DIR}/wallpapers
          -DSHEET_COPY=${CMAKE_BINARY_DIR}/contact-sheet.png
          -DC_COMPILER=${CMAKE_C_COMPILER} -DCXX_COMPILER=${CMAKE_CXX_COMPILER}
          -P "${PROJECT_SOURCE_DIR}/cmake/PackContent.cmake"
  COMMENT "Bundled pictures: packing what changed into ${TINTORA_PICTURES_DIR}"
  USES_TERMINAL
  VERBATIM)

# What scripts/play builds: the game with what it reads (its build assets through its own
# dependencies and the packed pictures), without the benchmarks.
add_custom_target(tintora_game)
add_dependencies(tintora_game tintora tintora_bundled_pictures)
