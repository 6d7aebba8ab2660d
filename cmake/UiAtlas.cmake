# The UI atlas: the sprites drawn by hand as SVG in assets-src/ui (listed in its sprites.json)
# are rasterised with librsvg's rsvg-convert and packed by tintora-atlas (src/tools/atlas, main in src/app/atlas) into
# ${TINTORA_BUILD_ASSETS_DIR}/UI at build time (UiAtlas.png + UiAtlas.json); the atlas is not
# committed. A contact sheet of every sprite goes to ${CMAKE_BINARY_DIR}/ui-atlas for people to
# look at. Include after Fonts.cmake, which sets TINTORA_BUILD_ASSETS_DIR and passes it to the
# game, the tests and the benchmarks (TINTORA_BUILD_ASSET_READERS).

set(TINTORA_UI_SCALE 2 CACHE STRING "Atlas pixels per 1x pixel of the UI sprites")
find_program(TINTORA_RSVG_CONVERT rsvg-convert)
if(NOT TINTORA_RSVG_CONVERT)
  message(FATAL_ERROR "rsvg-convert is missing: install the Debian package librsvg2-bin (scripts/setup)")
endif()

# The builder's code is the library tintora_tools_atlas (the tests run it); its main function
# is the tool.
add_executable(tintora-atlas "${PROJECT_SOURCE_DIR}/src/app/atlas/main.cpp")
target_compile_options(tintora-atlas PRIVATE ${TINTORA_WARNINGS})
target_link_libraries(tintora-atlas PRIVATE tintora_tools_atlas)

set(ui_source_dir "${PROJECT_SOURCE_DIR}/assets-src/ui")
set(ui_manifest "${ui_source_dir}/sprites.json")
set(TINTORA_UI_ATLAS_DIR "${TINTORA_BUILD_ASSETS_DIR}/UI")
set(ui_contact_sheet "${CMAKE_BINARY_DIR}/ui-atlas/UiAtlas_contact.png")
file(GLOB ui_svgs CONFIGURE_DEPENDS "${ui_source_dir}/*.svg")
add_custom_command(
  OUTPUT "${TINTORA_UI_ATLAS_DIR}/UiAtlas.png" "${TINTORA_UI_ATLAS_DIR}/UiAtlas.json" "${ui_contact_sheet}"
  COMMAND tintora-atlas --manifest "${ui_manifest}" --output-dir "${TINTORA_UI_ATLAS_DIR}" --name UiAtlas
          --scale "${TINTORA_UI_SCALE}" --rsvg "${TINTORA_RSVG_CONVERT}" --contact-sheet "${ui_contact_sheet}"
  DEPENDS tintora-atlas "${ui_manifest}" ${ui_svgs}
  COMMENT "Building the UI atlas"
  VERBATIM)
add_custom_target(tintora_ui_atlas ALL DEPENDS "${TINTORA_UI_ATLAS_DIR}/UiAtlas.json")

# The game, its tests and benchmarks read the atlas.
foreach(target IN LISTS TINTORA_BUILD_ASSET_READERS)
  add_dependencies(${target} tintora_ui_atlas)
endforeach()
