# Packs one bundled picture (cmake -P, a step of the picture build in cmake/pictures): links the
# picture's source folder SOURCE into a work folder's Content/ADDRESS, runs PACKER on it, and on
# success puts the package in PICTURES_DIR/cdn/ADDRESS in place of the one before. Everything
# the packer prints goes to PICTURES_DIR/logs/ADDRESS.log. The other files it keeps in
# PICTURES_DIR, each named by the address:
#   stamps/   the step's output, touched when the picture was packed
#   run/      touched when packed, so the build that started the step can count what it packed
#   failed/   the packer's one-line reason when the picture failed, removed once it packs
# On failure the package before stays in place and the step fails.

set(work_dir "${PICTURES_DIR}/work/${ADDRESS}")
set(log_file "${PICTURES_DIR}/logs/${ADDRESS}.log")
set(failed_file "${PICTURES_DIR}/failed/${ADDRESS}")
set(cdn_dir "${PICTURES_DIR}/cdn")

file(REMOVE_RECURSE "${work_dir}")
file(MAKE_DIRECTORY "${work_dir}/Content" "${PICTURES_DIR}/logs" "${PICTURES_DIR}/failed" "${PICTURES_DIR}/run"
     "${PICTURES_DIR}/stamps" "${cdn_dir}")
file(CREATE_LINK "${SOURCE}" "${work_dir}/Content/${ADDRESS}" SYMBOLIC)
# The GL driver keeps memory until exit; in a sanitizer build that is not the packer's leak.
set(ENV{ASAN_OPTIONS} "detect_leaks=0")
execute_process(COMMAND "${PACKER}" --data-dir "${work_dir}" "${ADDRESS}" RESULT_VARIABLE result
                OUTPUT_FILE "${log_file}" ERROR_FILE "${log_file}")

if(NOT result EQUAL 0 OR NOT IS_DIRECTORY "${work_dir}/Packaged/${ADDRESS}")
  # The packer prints "tintora-pack: FAILED <address>: <reason>" for a picture that failed.
  file(STRINGS "${log_file}" failure REGEX "^tintora-pack: FAILED " LIMIT_COUNT 1)
  if(NOT failure)
    set(failure "tintora-pack: FAILED ${ADDRESS}: the packer ended (${result}) without packing it")
  endif()
  file(WRITE "${failed_file}" "${failure}\n")
  file(REMOVE_RECURSE "${work_dir}")
  message(FATAL_ERROR "${failure}")
endif()

file(REMOVE_RECURSE "${cdn_dir}/${ADDRESS}")
file(RENAME "${work_dir}/Packaged/${ADDRESS}" "${cdn_dir}/${ADDRESS}")
file(REMOVE_RECURSE "${work_dir}")
file(REMOVE "${failed_file}")
file(TOUCH "${PICTURES_DIR}/run/${ADDRESS}" "${PICTURES_DIR}/stamps/${ADDRESS}")
