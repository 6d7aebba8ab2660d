# The bundled content of a build kind (cmake -P, run by Content.cmake on every build): packs the
# pictures of SOURCE_DIR once for all build kinds, with release tools, into the shared folder
# PICTURES_DIR, and points the kind's CDN_LINK at PICTURES_DIR/cdn.
#
#  1. The tools: PACKER and SHEET_TOOL when given (the tests pass the ones beside them), else
#     tintora-pack and tintora-contact-sheet built by a Release tree of PROJECT_DIR in
#     PACKER_DIR (no sanitizers, no tests), configured the first time.
#  2. The picture build (cmake/pictures) in PICTURES_DIR/build: packs the pictures whose
#     sources, shaders or packer changed, and draws the contact sheet.
#  3. Packages and reasons of pictures no longer in SOURCE_DIR are removed; CDN_LINK becomes a
#     link to the shared CDN, the catalogue files of CATALOG_DIR are copied beside the pictures,
#     the wallpaper textures of WALLPAPER_DIR into its "background" folder, and the contact
#     sheet to SHEET_COPY.
#
# What the tools print goes to logs in PACKER_DIR and PICTURES_DIR. The build shows its progress
# as it goes (cmake/BuildProgress.sh): the release packer's build lines, one every few seconds,
# and a line for each picture as its packing ends; then a line for each picture that failed and
# a summary when something was packed or failed, and fails when a picture failed. Two builds at
# once (debug and release) take turns through a lock.

cmake_minimum_required(VERSION 3.25)

set(cdn_dir "${PICTURES_DIR}/cdn")
set(picture_build "${PICTURES_DIR}/build")
set(build_log "${PICTURES_DIR}/build.log")

if(DEFINED ENV{TINTORA_BUILD_JOBS} AND NOT "$ENV{TINTORA_BUILD_JOBS}" STREQUAL "")
  set(jobs "$ENV{TINTORA_BUILD_JOBS}")
else()
  cmake_host_system_information(RESULT jobs QUERY NUMBER_OF_LOGICAL_CORES)
endif()

# The release packer's build prints a line at most this often (seconds): on a first build it
# compiles for minutes, and a line for each of its hundreds of steps would bury the rest.
set(packer_progress_interval 2)
set(progress_script "${CMAKE_CURRENT_LIST_DIR}/BuildProgress.sh")

# Builds the Ninja tree build_dir (the further arguments go to cmake --build), keeping what it
# prints in log and showing its status lines with label in front as they come, at most one every
# interval seconds (0: all). Sets out to the build's exit code.
function(build_showing_progress build_dir label interval log out)
  execute_process(COMMAND "${CMAKE_COMMAND}" --build "${build_dir}" -j "${jobs}" ${ARGN}
                  COMMAND bash "${progress_script}" "${label}" "${interval}" "${log}"
                  RESULTS_VARIABLE results ERROR_VARIABLE errors)
  file(APPEND "${log}" "${errors}")
  list(GET results 0 result)
  list(GET results 1 shown)
  if(NOT shown EQUAL 0)
    message(WARNING "bundled pictures: the progress of ${build_dir} could not be shown (${shown})")
  endif()
  set(${out} "${result}" PARENT_SCOPE)
endfunction()

# Lines of a log that tell why a build failed, for the build's own output.
function(show_build_failure log what)
  set(lines "")
  if(EXISTS "${log}")
    file(STRINGS "${log}" lines REGEX "(error:|Error|FAILED:)")
  endif()
  list(LENGTH lines count)
  if(count GREATER 30)
    list(SUBLIST lines 0 30 lines)
  endif()
  foreach(line IN LISTS lines)
    message("${line}")
  endforeach()
  message(FATAL_ERROR "${what} did not build; its log: ${log}")
endfunction()

function(build_release_tools)
  set(log "${PACKER_DIR}/tools-build.log")
  file(MAKE_DIRECTORY "${PACKER_DIR}")
  if(NOT EXISTS "${PACKER_DIR}/CMakeCache.txt")
    message("bundled pictures: building the release packer in ${PACKER_DIR} (its log: ${log})")
    execute_process(COMMAND "${CMAKE_COMMAND}" -S "${PROJECT_DIR}" -B "${PACKER_DIR}" -G Ninja
                            -DCMAKE_BUILD_TYPE=Release -DTINTORA_SANITIZE=OFF -DTINTORA_TESTS=OFF
                            -DTINTORA_BENCH=OFF -DTINTORA_PACK_BUNDLED=OFF
                            -DCMAKE_C_COMPILER=${C_COMPILER} -DCMAKE_CXX_COMPILER=${CXX_COMPILER}
                    RESULT_VARIABLE result OUTPUT_FILE "${log}" ERROR_FILE "${log}")
    if(NOT result EQUAL 0)
      file(REMOVE "${PACKER_DIR}/CMakeCache.txt")
      show_build_failure("${log}" "the release packer")
    endif()
  endif()
  build_showing_progress("${PACKER_DIR}" "bundled pictures: release packer " ${packer_progress_interval} "${log}"
                         result --target tintora-pack tintora-contact-sheet)
  if(NOT result EQUAL 0)
    show_build_failure("${log}" "the release packer")
  endif()
  set(PACKER "${PACKER_DIR}/tintora-pack" PARENT_SCOPE)
  set(SHEET_TOOL "${PACKER_DIR}/tintora-contact-sheet" PARENT_SCOPE)
endfunction()

# Configures the picture build the first time and whenever what it is given changes.
function(configure_picture_build)
  set(settings "PACKER=${PACKER}\nSHEET_TOOL=${SHEET_TOOL}\nSOURCE_DIR=${SOURCE_DIR}\nPICTURES_DIR=${PICTURES_DIR}\n"
               "SHADERS_DIR=${SHADERS_DIR}\nFONT_FILE=${FONT_FILE}\n")
  string(CONCAT settings ${settings})
  set(settings_file "${picture_build}/settings.txt")
  if(EXISTS "${settings_file}" AND EXISTS "${picture_build}/build.ninja")
    file(READ "${settings_file}" previous)
    if(previous STREQUAL settings)
      return()
    endif()
  endif()
  file(MAKE_DIRECTORY "${picture_build}")
  execute_process(COMMAND "${CMAKE_COMMAND}" -S "${PROJECT_DIR}/cmake/pictures" -B "${picture_build}" -G Ninja
                          -DPACKER=${PACKER} -DSHEET_TOOL=${SHEET_TOOL} -DSOURCE_DIR=${SOURCE_DIR}
                          -DPICTURES_DIR=${PICTURES_DIR} -DSHADERS_DIR=${SHADERS_DIR} -DFONT_FILE=${FONT_FILE}
                  RESULT_VARIABLE result OUTPUT_FILE "${build_log}" ERROR_FILE "${build_log}")
  if(NOT result EQUAL 0)
    show_build_failure("${build_log}" "the picture build")
  endif()
  file(WRITE "${settings_file}" "${settings}")
endfunction()

# The addresses of SOURCE_DIR's pictures.
function(source_addresses out)
  file(GLOB segments "${SOURCE_DIR}/*/segments.png")
  set(addresses "")
  foreach(file IN LISTS segments)
    get_filename_component(folder "${file}" DIRECTORY)
    get_filename_component(address "${folder}" NAME)
    list(APPEND addresses "${address}")
  endforeach()
  set(${out} ${addresses} PARENT_SCOPE)
endfunction()

# Removes what is kept for a picture that is no longer a source.
function(remove_stale_pictures addresses)
  file(GLOB packages LIST_DIRECTORIES true RELATIVE "${cdn_dir}" "${cdn_dir}/*")
  file(GLOB kept RELATIVE "${PICTURES_DIR}" "${PICTURES_DIR}/stamps/*" "${PICTURES_DIR}/failed/*"
       "${PICTURES_DIR}/logs/*.log")
  foreach(package IN LISTS packages)
    if(IS_DIRECTORY "${cdn_dir}/${package}" AND NOT package IN_LIST addresses AND NOT package STREQUAL "background")
      file(REMOVE_RECURSE "${cdn_dir}/${package}")
    endif()
  endforeach()
  foreach(file IN LISTS kept)
    get_filename_component(address "${file}" NAME)
    string(REGEX REPLACE "\\.log$" "" address "${address}")
    if(NOT address IN_LIST addresses)
      file(REMOVE "${PICTURES_DIR}/${file}")
    endif()
  endforeach()
endfunction()

function(pack_pictures addresses)
  if(NOT PACKER)
    build_release_tools()
  endif()
  configure_picture_build()
  file(REMOVE_RECURSE "${PICTURES_DIR}/run")
  file(MAKE_DIRECTORY "${PICTURES_DIR}/run")
  # A line for each picture whose packing ended; -k 0: every picture is tried, whichever fail.
  build_showing_progress("${picture_build}" "bundled pictures: " 0 "${build_log}" result -- -k 0)
  file(GLOB packed "${PICTURES_DIR}/run/*")
  list(LENGTH packed packed_count)
  set(failed_count 0)
  foreach(address IN LISTS addresses)
    if(EXISTS "${PICTURES_DIR}/failed/${address}")
      file(STRINGS "${PICTURES_DIR}/failed/${address}" reason)
      message("${reason}")
      math(EXPR failed_count "${failed_count} + 1")
    endif()
  endforeach()
  list(LENGTH addresses count)
  math(EXPR current_count "${count} - ${packed_count} - ${failed_count}")
  if(packed_count GREATER 0 OR failed_count GREATER 0)
    message("bundled pictures: ${packed_count} packed, ${current_count} up to date, ${failed_count} failed; "
            "logs in ${PICTURES_DIR}/logs")
  endif()
  if(failed_count GREATER 0)
    message(FATAL_ERROR "the bundled pictures were not all packed")
  endif()
  if(NOT result EQUAL 0)
    show_build_failure("${build_log}" "the picture build")
  endif()
endfunction()

# The kind's CDN folder is a link to the shared one; a real folder left by an older build goes.
function(link_cdn)
  if(IS_SYMLINK "${CDN_LINK}")
    file(READ_SYMLINK "${CDN_LINK}" target)
    if(target STREQUAL "${cdn_dir}")
      return()
    endif()
    file(REMOVE "${CDN_LINK}")
  elseif(EXISTS "${CDN_LINK}")
    file(REMOVE_RECURSE "${CDN_LINK}")
  endif()
  file(CREATE_LINK "${cdn_dir}" "${CDN_LINK}" SYMBOLIC)
endfunction()

file(MAKE_DIRECTORY "${cdn_dir}")
file(LOCK "${PICTURES_DIR}/.lock" GUARD PROCESS TIMEOUT 7200 RESULT_VARIABLE locked)
if(NOT locked EQUAL 0)
  message(FATAL_ERROR "bundled pictures: can't lock ${PICTURES_DIR}: ${locked}")
endif()

source_addresses(addresses)
remove_stale_pictures("${addresses}")
if(addresses)
  pack_pictures("${addresses}")
  if(SHEET_COPY AND EXISTS "${PICTURES_DIR}/contact-sheet.png")
    get_filename_component(sheet_dir "${SHEET_COPY}" DIRECTORY)
    file(MAKE_DIRECTORY "${sheet_dir}")
    file(COPY_FILE "${PICTURES_DIR}/contact-sheet.png" "${SHEET_COPY}" ONLY_IF_DIFFERENT)
  endif()
elseif(SHEET_COPY)
  file(REMOVE "${PICTURES_DIR}/contact-sheet.png" "${SHEET_COPY}")
endif()
link_cdn()
if(CATALOG_DIR)
  file(GLOB catalog_files "${CATALOG_DIR}/*.json")
  foreach(file IN LISTS catalog_files)
    get_filename_component(name "${file}" NAME)
    file(COPY_FILE "${file}" "${cdn_dir}/${name}" ONLY_IF_DIFFERENT)
  endforeach()
endif()
# The wallpapers' textures go to the CDN's "background" folder, where the game asks for them.
if(WALLPAPER_DIR)
  file(MAKE_DIRECTORY "${cdn_dir}/background")
  file(GLOB wallpaper_files "${WALLPAPER_DIR}/*.png")
  foreach(file IN LISTS wallpaper_files)
    get_filename_component(name "${file}" NAME)
    file(COPY_FILE "${file}" "${cdn_dir}/background/${name}" ONLY_IF_DIFFERENT)
  endforeach()
endif()
