# One static library per folder of cmake/Layers.txt, one test executable per folder of tests/,
# one benchmark program per file of bench/. Sources are found by glob so that adding a file
# needs no edit here; CONFIGURE_DEPENDS re-runs the glob on every build.

set(TINTORA_WARNINGS -Wall -Wextra -Werror)

# Outside SDKs of each library, linked privately: only the library that wraps an SDK compiles
# against its headers (cmake/Layers.txt lists which folder may include which SDK). The engine's
# records expose nlohmann json to every layer, so that one is public.
set(TINTORA_PUBLIC_SDKS_engine nlohmann_json::nlohmann_json)
set(TINTORA_PRIVATE_SDKS_engine Threads::Threads CURL::libcurl OpenSSL::Crypto PkgConfig::SPNG
    PkgConfig::TURBOJPEG SDL2::SDL2 PkgConfig::FREETYPE PkgConfig::HARFBUZZ PkgConfig::FRIBIDI PkgConfig::SDL2_MIXER
    PkgConfig::GLES PkgConfig::LIBAV)
set(TINTORA_PRIVATE_SDKS_tools_atlas pugixml::pugixml)
set(TINTORA_PRIVATE_SDKS_coloring pugixml::pugixml)
set(TINTORA_PRIVATE_SDKS_analytics pugixml::pugixml)
set(TINTORA_PRIVATE_SDKS_platform PkgConfig::DBUS)

# Reads cmake/Layers.txt: TINTORA_LAYERS is the folders lowest first, TINTORA_USES_<name> the
# folders each names (name: the folder with "/" as "_").
function(tintora_read_layers)
  file(STRINGS "${PROJECT_SOURCE_DIR}/cmake/Layers.txt" lines)
  set(layers "")
  foreach(line IN LISTS lines)
    string(REGEX REPLACE "#.*$" "" line "${line}")
    string(STRIP "${line}" line)
    if(line STREQUAL "" OR line MATCHES "^sdk ")
      continue()
    endif()
    string(REGEX REPLACE "[ \t]+" ";" words "${line}")
    list(POP_FRONT words folder)
    string(REPLACE "/" "_" name "${folder}")
    list(APPEND layers "${folder}")
    set(TINTORA_USES_${name} ${words} PARENT_SCOPE)
  endforeach()
  set(TINTORA_LAYERS ${layers} PARENT_SCOPE)
endfunction()

# The libraries a folder links: each folder it names that has a library, and for a named folder
# without one (no sources yet) what that folder names, and so on down.
function(tintora_resolve_links folder out)
  string(REPLACE "/" "_" name "${folder}")
  set(result "")
  foreach(used IN LISTS TINTORA_USES_${name})
    string(REPLACE "/" "_" used_name "${used}")
    if(TARGET tintora_${used_name})
      list(APPEND result tintora_${used_name})
    else()
      tintora_resolve_links("${used}" below)
      list(APPEND result ${below})
    endif()
  endforeach()
  list(REMOVE_DUPLICATES result)
  set(${out} ${result} PARENT_SCOPE)
endfunction()

# One static library per folder of cmake/Layers.txt that has sources; the executables' main
# functions (src/app/main.cpp and src/app/<tool>/main.cpp) are not in it.
function(tintora_add_libraries)
  tintora_read_layers()
  set(nested_folders "")
  foreach(folder IN LISTS TINTORA_LAYERS)
    if(folder MATCHES "/")
      list(APPEND nested_folders "${folder}")
    endif()
  endforeach()
  foreach(folder IN LISTS TINTORA_LAYERS)
    string(REPLACE "/" "_" name "${folder}")
    set(dir "${PROJECT_SOURCE_DIR}/src/${folder}")
    if(NOT EXISTS "${dir}")
      continue()
    endif()
    # Without the debug tools their folder has no library, and the app links what it would use.
    if(folder STREQUAL "debugtools" AND NOT TINTORA_DEBUG_TOOLS)
      continue()
    endif()
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS "${dir}/*.cpp")
    list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
    # A folder nested in another (tools/atlas in tools) is a library of its own.
    foreach(nested IN LISTS nested_folders)
      if(NOT nested STREQUAL folder)
        list(FILTER sources EXCLUDE REGEX "/src/${nested}/")
      endif()
    endforeach()
    if(NOT sources)
      continue()
    endif()
    tintora_resolve_links("${folder}" links)
    add_library(tintora_${name} STATIC ${sources})
    target_include_directories(tintora_${name} PUBLIC "${PROJECT_SOURCE_DIR}/src")
    target_compile_options(tintora_${name} PRIVATE ${TINTORA_WARNINGS})
    target_link_libraries(tintora_${name} PUBLIC ${links} ${TINTORA_PUBLIC_SDKS_${name}}
                          PRIVATE ${TINTORA_PRIVATE_SDKS_${name}})
  endforeach()
  if(TINTORA_DEBUG_TOOLS)
    target_compile_definitions(tintora_app PRIVATE TINTORA_DEBUG_TOOLS=1)
  endif()
  set(TINTORA_ALL_LIBS tintora_app PARENT_SCOPE)
  set(TINTORA_ALL_LIBS tintora_app CACHE INTERNAL "the top library, which links all below it")

  add_executable(tintora "${PROJECT_SOURCE_DIR}/src/app/main.cpp")
  target_compile_options(tintora PRIVATE ${TINTORA_WARNINGS})
  target_link_libraries(tintora PRIVATE tintora_app)
endfunction()

# The test doubles of tests/support that need no test framework, which the benchmarks use too.
set(TINTORA_TEST_DOUBLES "${PROJECT_SOURCE_DIR}/tests/support/FakeRemoteConfigManager.cpp")

function(tintora_add_test_doubles)
  add_library(tintora_test_doubles STATIC ${TINTORA_TEST_DOUBLES})
  target_include_directories(tintora_test_doubles PUBLIC "${PROJECT_SOURCE_DIR}/tests")
  target_compile_options(tintora_test_doubles PRIVATE ${TINTORA_WARNINGS})
  target_link_libraries(tintora_test_doubles PUBLIC ${TINTORA_ALL_LIBS})
endfunction()

function(tintora_add_tests)
  set(support_dir "${PROJECT_SOURCE_DIR}/tests/support")
  file(GLOB_RECURSE support_sources CONFIGURE_DEPENDS "${support_dir}/*.cpp")
  list(REMOVE_ITEM support_sources ${TINTORA_TEST_DOUBLES})
  add_library(tintora_test_support STATIC ${support_sources})
  target_include_directories(tintora_test_support PUBLIC "${PROJECT_SOURCE_DIR}/tests")
  target_compile_options(tintora_test_support PRIVATE ${TINTORA_WARNINGS})
  target_link_libraries(tintora_test_support PUBLIC tintora_test_doubles GTest::gtest GTest::gmock
                        PkgConfig::HTTPLIB)

  file(GLOB folders LIST_DIRECTORIES true "${PROJECT_SOURCE_DIR}/tests/*")
  foreach(dir IN LISTS folders)
    get_filename_component(name "${dir}" NAME)
    if(NOT IS_DIRECTORY "${dir}" OR name STREQUAL "support")
      continue()
    endif()
    if(name STREQUAL "debugtools" AND NOT TINTORA_DEBUG_TOOLS)
      continue()
    endif()
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS "${dir}/*.cpp")
    if(NOT sources)
      continue()
    endif()
    add_executable(${name}_tests ${sources})
    target_compile_options(${name}_tests PRIVATE ${TINTORA_WARNINGS})
    target_link_libraries(${name}_tests PRIVATE tintora_test_support)
    # The tests of a folder may include the SDKs that folder wraps.
    target_link_libraries(${name}_tests PRIVATE ${TINTORA_PRIVATE_SDKS_${name}})
    target_compile_definitions(${name}_tests PRIVATE
      TINTORA_SOURCE_DIR="${PROJECT_SOURCE_DIR}" TINTORA_ASSETS_DIR="${PROJECT_SOURCE_DIR}/assets")
    if(name STREQUAL "app")
      # The app tests also start the game itself, as a second process.
      add_dependencies(app_tests tintora)
      target_compile_definitions(app_tests PRIVATE TINTORA_GAME_EXECUTABLE="$<TARGET_FILE:tintora>")
    endif()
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
    # Benchmarks of the engine read GL and image codecs directly.
    target_link_libraries(bench_${name} PRIVATE tintora_test_doubles ${TINTORA_PRIVATE_SDKS_engine}
                          benchmark::benchmark PkgConfig::HTTPLIB)
    # The build folder holds what the build made: the packed pictures in cdn/ among them.
    target_compile_definitions(bench_${name} PRIVATE TINTORA_SOURCE_DIR="${PROJECT_SOURCE_DIR}"
                               TINTORA_BUILD_DIR="${PROJECT_BINARY_DIR}")
    set_target_properties(bench_${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY "${PROJECT_BINARY_DIR}/bench")
  endforeach()
endfunction()
