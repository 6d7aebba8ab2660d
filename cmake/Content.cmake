# The bundled pictures: every folder content-src/<address> with a segments.png is packed by
# tintora-pack (src/app/pack, code in src/tools/packager) into ${CMAKE_BINARY_DIR}/cdn/<address>,
# the local content CDN that the desktop game reads as file://. The sources are linked into a
# temporary data folder's Content folder, packed into its Packaged folder, and that folder is put
# in place of the CDN folder. The packer's log goes to content-pack.log in the build folder; the
# build prints only the pictures that failed and a summary. The step runs again only when a source
# file changes. A missing or empty content-src/ packs nothing.

add_executable(tintora-pack "${PROJECT_SOURCE_DIR}/src/app/pack/main.cpp")
target_compile_options(tintora-pack PRIVATE ${TINTORA_WARNINGS})
target_link_libraries(tintora-pack PRIVATE ${TINTORA_ALL_LIBS})
# The preview's shaders come from the source asset folder.
target_compile_definitions(tintora-pack PRIVATE TINTORA_ASSETS_DIR="${PROJECT_SOURCE_DIR}/assets")

set(TINTORA_CONTENT_SOURCE_DIR "${PROJECT_SOURCE_DIR}/content-src" CACHE PATH "Source folders of the bundled pictures")
set(TINTORA_CDN_DIR "${CMAKE_BINARY_DIR}/cdn")
file(GLOB content_segments CONFIGURE_DEPENDS "${TINTORA_CONTENT_SOURCE_DIR}/*/segments.png")
if(content_segments)
  file(GLOB content_files CONFIGURE_DEPENDS "${TINTORA_CONTENT_SOURCE_DIR}/*/*")
  set(content_stamp "${CMAKE_BINARY_DIR}/content-pack.stamp")
  add_custom_command(
    OUTPUT "${content_stamp}"
    COMMAND "${CMAKE_COMMAND}" -DPACKER=$<TARGET_FILE:tintora-pack> -DSOURCE_DIR=${TINTORA_CONTENT_SOURCE_DIR}
            -DWORK_DIR=${CMAKE_BINARY_DIR}/content-pack -DCDN_DIR=${TINTORA_CDN_DIR} -DSTAMP=${content_stamp}
            -DLOG_FILE=${CMAKE_BINARY_DIR}/content-pack.log
            -P "${PROJECT_SOURCE_DIR}/cmake/PackContent.cmake"
    DEPENDS tintora-pack ${content_files} "${PROJECT_SOURCE_DIR}/cmake/PackContent.cmake"
    COMMENT "Packing the bundled pictures into ${TINTORA_CDN_DIR}"
    VERBATIM)
  add_custom_target(tintora_bundled_pictures ALL DEPENDS "${content_stamp}")
endif()

# The catalogue files sit beside the packed pictures, as on the catalogue storage server: the
# desktop game's catalogue storage is the same folder. Copied again after every packing, which
# replaces the folder.
file(GLOB catalog_files CONFIGURE_DEPENDS "${PROJECT_SOURCE_DIR}/assets/Catalog/*.json")
if(catalog_files)
  set(catalog_stamp "${CMAKE_BINARY_DIR}/catalog-copy.stamp")
  set(catalog_after_pack "")
  if(content_segments)
    set(catalog_after_pack "${content_stamp}")
  endif()
  add_custom_command(
    OUTPUT "${catalog_stamp}"
    COMMAND "${CMAKE_COMMAND}" -E make_directory "${TINTORA_CDN_DIR}"
    COMMAND "${CMAKE_COMMAND}" -E copy ${catalog_files} "${TINTORA_CDN_DIR}"
    COMMAND "${CMAKE_COMMAND}" -E touch "${catalog_stamp}"
    DEPENDS ${catalog_files} ${catalog_after_pack}
    COMMENT "Placing the catalogue files beside the packed pictures in ${TINTORA_CDN_DIR}"
    VERBATIM)
  add_custom_target(tintora_bundled_catalog ALL DEPENDS "${catalog_stamp}")
endif()

# The game reads the packed pictures as its content CDN.
target_compile_definitions(tintora PRIVATE TINTORA_CDN_DIR="${TINTORA_CDN_DIR}")

# What scripts/play builds: the game with what it reads (its build assets through its own
# dependencies, the packed pictures and their packer), without the benchmarks.
add_custom_target(tintora_game)
add_dependencies(tintora_game tintora tintora-pack)
if(TARGET tintora_bundled_pictures)
  add_dependencies(tintora_game tintora_bundled_pictures)
endif()
