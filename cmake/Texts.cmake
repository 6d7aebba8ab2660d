# The shipped translations: the game's texts sheet (content-src/texts/texts.csv) becomes the
# text asset "PoEditor/Translations" of ${TINTORA_BUILD_ASSETS_DIR} at build time, through
# tintora-texts (main in src/app/texts, code in src/localisation/sheet). A malformed sheet fails
# the build with its line number. The made file is not committed. Include after Fonts.cmake,
# which sets TINTORA_BUILD_ASSETS_DIR and lists the targets that read it.

add_executable(tintora-texts "${PROJECT_SOURCE_DIR}/src/app/texts/main.cpp")
target_compile_options(tintora-texts PRIVATE ${TINTORA_WARNINGS})
target_link_libraries(tintora-texts PRIVATE tintora_localisation)

set(texts_sheet "${PROJECT_SOURCE_DIR}/content-src/texts/texts.csv")
set(TINTORA_SHIPPED_TRANSLATIONS "${TINTORA_BUILD_ASSETS_DIR}/PoEditor/Translations.json")
add_custom_command(
  OUTPUT "${TINTORA_SHIPPED_TRANSLATIONS}"
  COMMAND tintora-texts "${texts_sheet}" "${TINTORA_SHIPPED_TRANSLATIONS}"
  DEPENDS tintora-texts "${texts_sheet}"
  COMMENT "Making the shipped translations from the texts sheet"
  VERBATIM)
add_custom_target(tintora_translations ALL DEPENDS "${TINTORA_SHIPPED_TRANSLATIONS}")

foreach(target IN LISTS TINTORA_BUILD_ASSET_READERS)
  add_dependencies(${target} tintora_translations)
endforeach()
