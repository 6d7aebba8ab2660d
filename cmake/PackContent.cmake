# Run by Content.cmake at build time (cmake -P): packs SOURCE_DIR's picture folders with PACKER in
# WORK_DIR, then replaces CDN_DIR with the packages. Fails the build when a picture fails.

file(REMOVE_RECURSE "${WORK_DIR}")
file(MAKE_DIRECTORY "${WORK_DIR}/Content")
file(GLOB folders LIST_DIRECTORIES true "${SOURCE_DIR}/*")
foreach(folder IN LISTS folders)
  if(IS_DIRECTORY "${folder}" AND EXISTS "${folder}/segments.png")
    get_filename_component(address "${folder}" NAME)
    file(CREATE_LINK "${folder}" "${WORK_DIR}/Content/${address}" SYMBOLIC)
  endif()
endforeach()
# The GL driver keeps memory until exit; in a sanitizer build that is not the packer's leak.
set(ENV{ASAN_OPTIONS} "detect_leaks=0")
execute_process(COMMAND "${PACKER}" --data-dir "${WORK_DIR}" RESULT_VARIABLE result)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "tintora-pack failed (${result}); see its messages above")
endif()
file(REMOVE_RECURSE "${CDN_DIR}")
file(RENAME "${WORK_DIR}/Packaged" "${CDN_DIR}")
file(REMOVE_RECURSE "${WORK_DIR}")
file(TOUCH "${STAMP}")
