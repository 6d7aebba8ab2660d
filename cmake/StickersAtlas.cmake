# The stickers' atlas: the sticker drawings of content-src/stickers (listed in its stickers.json)
# rasterised with rsvg-convert and packed by tintora-atlas into ${TINTORA_BUILD_ASSETS_DIR}/Stickers
# (StickersAtlas.png + StickersAtlas.json), with a contact sheet in ${CMAKE_BINARY_DIR}/stickers-atlas.
# Include after UiAtlas.cmake, which makes the tool.

set(sticker_source_dir "${PROJECT_SOURCE_DIR}/content-src/stickers")
set(sticker_manifest "${sticker_source_dir}/stickers.json")
set(TINTORA_STICKERS_ATLAS_DIR "${TINTORA_BUILD_ASSETS_DIR}/Stickers")
set(sticker_contact_sheet "${CMAKE_BINARY_DIR}/stickers-atlas/StickersAtlas_contact.png")
file(GLOB sticker_svgs CONFIGURE_DEPENDS "${sticker_source_dir}/*.svg")
add_custom_command(
  OUTPUT "${TINTORA_STICKERS_ATLAS_DIR}/StickersAtlas.png" "${TINTORA_STICKERS_ATLAS_DIR}/StickersAtlas.json"
         "${sticker_contact_sheet}"
  COMMAND tintora-atlas --manifest "${sticker_manifest}" --output-dir "${TINTORA_STICKERS_ATLAS_DIR}"
          --name StickersAtlas --scale "${TINTORA_UI_SCALE}" --rsvg "${TINTORA_RSVG_CONVERT}"
          --contact-sheet "${sticker_contact_sheet}"
  DEPENDS tintora-atlas "${sticker_manifest}" ${sticker_svgs}
  COMMENT "Building the stickers' atlas"
  VERBATIM)
add_custom_target(tintora_stickers_atlas ALL DEPENDS "${TINTORA_STICKERS_ATLAS_DIR}/StickersAtlas.json")

foreach(target IN LISTS TINTORA_BUILD_ASSET_READERS)
  add_dependencies(${target} tintora_stickers_atlas)
endforeach()
