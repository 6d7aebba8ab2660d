# Run by Content.cmake at build time (cmake -P): packs SOURCE_DIR's picture folders with PACKER in
# WORK_DIR, then replaces CDN_DIR with the packages. Everything the packer prints goes to LOG_FILE;
# the build shows a line for each picture that failed and a one-line summary. Fails the build when
# a picture fails.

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
execute_process(COMMAND "${PACKER}" --data-dir "${WORK_DIR}" RESULT_VARIABLE result
                OUTPUT_FILE "${LOG_FILE}" ERROR_FILE "${LOG_FILE}")

# The packer ends with "tintora-pack: N packed, M failed" and a "tintora-pack: FAILED <address>: ..."
# line for each failure.
file(STRINGS "${LOG_FILE}" failures REGEX "^tintora-pack: FAILED ")
foreach(failure IN LISTS failures)
  message("${failure}")
endforeach()
file(STRINGS "${LOG_FILE}" summary REGEX "^tintora-pack: [0-9]+ packed, [0-9]+ failed$")
if(NOT summary)
  set(summary "tintora-pack: ended before its summary (${result})")
endif()
message("${summary}; its log: ${LOG_FILE}")
if(NOT result EQUAL 0)
  message(FATAL_ERROR "the bundled pictures were not packed")
endif()
file(REMOVE_RECURSE "${CDN_DIR}")
file(RENAME "${WORK_DIR}/Packaged" "${CDN_DIR}")
file(REMOVE_RECURSE "${WORK_DIR}")
file(TOUCH "${STAMP}")
