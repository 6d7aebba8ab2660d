# One static library per folder of src/, one test executable per folder of tests/,
# one benchmark program per file of bench/. Sources are found by glob so that adding a file
# needs no edit here; CONFIGURE_DEPENDS re-runs the glob on every build.

set(TINTORA_WARNINGS -Wall -Wextra -Werror)

# Link dependencies of each library folder, lowest first. A folder that is not listed links
# only the engine.
set(TINTORA_LIB_ORDER engine platform core ui content coloring lobby economy progression ads
    analytics services presentation tools)
set(TINTORA_DEPS_engine Threads::Threads CURL::libcurl OpenSSL::Crypto nlohmann_json::nlohmann_json
    PkgConfig::SPNG PkgConfig::TURBOJPEG SDL2::SDL2 PkgConfig::SDL2_TTF PkgConfig::SDL2_MIXER PkgConfig::GLES
    pugixml::pugixml)

function(tintora_add_libraries)
  set(previous "")
  foreach(folder IN LISTS TINTORA_LIB_ORDER)
    set(dir "${PROJECT_SOURCE_DIR}/src/${folder}")
    if(NOT EXISTS "${dir}")
      continue()
    endif()
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS "${dir}/*.cpp")
    # The atlas builder is a library of its own (UiAtlas.cmake).
    list(FILTER sources EXCLUDE REGEX "/src/tools/atlas/")
    if(sources)
      add_library(tintora_${folder} STATIC ${sources})
      target_include_directories(tintora_${folder} PUBLIC "${PROJECT_SOURCE_DIR}/src")
      target_compile_options(tintora_${folder} PRIVATE ${TINTORA_WARNINGS})
      target_link_libraries(tintora_${folder} PUBLIC ${previous} ${TINTORA_DEPS_${folder}})
      set(previous tintora_${folder})
    endif()
  endforeach()
  # The executables' code except their main functions is a library too, so tests can run it.
  file(GLOB app_sources CONFIGURE_DEPENDS "${PROJECT_SOURCE_DIR}/src/app/*.cpp")
  list(FILTER app_sources EXCLUDE REGEX "/main\\.cpp$")
  add_library(tintora_app STATIC ${app_sources})
  target_include_directories(tintora_app PUBLIC "${PROJECT_SOURCE_DIR}/src")
  target_compile_options(tintora_app PRIVATE ${TINTORA_WARNINGS})
  target_link_libraries(tintora_app PUBLIC ${previous})
  set(previous tintora_app)
  set(TINTORA_ALL_LIBS ${previous} PARENT_SCOPE)
  set(TINTORA_ALL_LIBS ${previous} CACHE INTERNAL "the top library, which links all below it")

  add_executable(tintora "${PROJECT_SOURCE_DIR}/src/app/main.cpp")
  target_compile_options(tintora PRIVATE ${TINTORA_WARNINGS})
  target_link_libraries(tintora PRIVATE tintora_app)
endfunction()

function(tintora_add_tests)
  set(support_dir "${PROJECT_SOURCE_DIR}/tests/support")
  file(GLOB_RECURSE support_sources CONFIGURE_DEPENDS "${support_dir}/*.cpp")
  add_library(tintora_test_support STATIC ${support_sources})
  target_include_directories(tintora_test_support PUBLIC "${PROJECT_SOURCE_DIR}/tests")
  target_compile_options(tintora_test_support PRIVATE ${TINTORA_WARNINGS})
  target_link_libraries(tintora_test_support PUBLIC ${TINTORA_ALL_LIBS} GTest::gtest GTest::gmock
                        PkgConfig::HTTPLIB)

  file(GLOB folders LIST_DIRECTORIES true "${PROJECT_SOURCE_DIR}/tests/*")
  foreach(dir IN LISTS folders)
    get_filename_component(name "${dir}" NAME)
    if(NOT IS_DIRECTORY "${dir}" OR name STREQUAL "support")
      continue()
    endif()
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS "${dir}/*.cpp")
    if(NOT sources)
      continue()
    endif()
    add_executable(${name}_tests ${sources})
    target_compile_options(${name}_tests PRIVATE ${TINTORA_WARNINGS})
    target_link_libraries(${name}_tests PRIVATE tintora_test_support GTest::gtest_main)
    target_compile_definitions(${name}_tests PRIVATE
      TINTORA_SOURCE_DIR="${PROJECT_SOURCE_DIR}" TINTORA_ASSETS_DIR="${PROJECT_SOURCE_DIR}/assets")
    gtest_discover_tests(${name}_tests DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 120
                         WORKING_DIRECTORY "${PROJECT_BINARY_DIR}")
  endforeach()
endfunction()

function(tintora_add_benchmarks)
  file(GLOB sources CONFIGURE_DEPENDS "${PROJECT_SOURCE_DIR}/bench/*.cpp")
  foreach(source IN LISTS sources)
    get_filename_component(name "${source}" NAME_WE)
    add_executable(bench_${name} ${source})
    target_compile_options(bench_${name} PRIVATE ${TINTORA_WARNINGS})
    target_link_libraries(bench_${name} PRIVATE ${TINTORA_ALL_LIBS} benchmark::benchmark PkgConfig::HTTPLIB)
    target_compile_definitions(bench_${name} PRIVATE TINTORA_SOURCE_DIR="${PROJECT_SOURCE_DIR}")
    set_target_properties(bench_${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY "${PROJECT_BINARY_DIR}/bench")
  endforeach()
endfunction()
