set(DRAVIK_COMMON_HEADERS
    <algorithm> <array> <cmath> <cstdint> <filesystem> <functional> <limits> <map> <memory> <numbers> <numeric>
    <optional> <set> <span> <stdexcept> <string> <string_view> <unordered_map> <unordered_set> <utility> <variant>
    <vector>)

# dravik_layer(<target> <folder> [HOT] USES <libraries> HIDES <libraries>)
#
# A shared library of every source under <folder>. What it USES shows in its headers; what it HIDES does not.
# A HOT layer holds inner loops and is optimised in every build, so that the tests stay quick.
function(dravik_layer target folder)
  cmake_parse_arguments(LAYER "HOT" "" "USES;HIDES" ${ARGN})
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/${folder}/*.cpp)
  add_library(${target} SHARED ${sources})
  target_include_directories(${target} PUBLIC $<BUILD_INTERFACE:${PROJECT_SOURCE_DIR}>)
  target_link_libraries(${target} PUBLIC ${LAYER_USES} PRIVATE ${LAYER_HIDES})
  target_precompile_headers(${target} PRIVATE ${DRAVIK_COMMON_HEADERS})
  if(LAYER_HOT)
    target_compile_options(${target} PRIVATE $<$<CONFIG:Debug>:-O1>)
  endif()
endfunction()

# The libraries that the tests or benchmarks in <folder> of the mirrored tree exercise.
function(dravik_subject_of folder result)
  string(REGEX MATCH "^(host/[a-z]+|containers|runner)" layer ${folder})
  string(REPLACE "/" "_" layer "${layer}")
  if(layer MATCHES "^(containers|host_(runtime|types|geometry|app|kernel|sequencing))$")
    set(${result} ${layer} PARENT_SCOPE)
  elseif(folder STREQUAL "CAD/Dravik/package")
    # The package as a whole is driven by jobs.
    set(${result} test_kit runner PARENT_SCOPE)
  else()
    set(${result} test_kit ${layer} PARENT_SCOPE)
  endif()
endfunction()

# The folders under the current one that hold sources matching <pattern>.
function(dravik_source_folders pattern result)
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS RELATIVE ${CMAKE_CURRENT_SOURCE_DIR} ${pattern})
  list(TRANSFORM sources REPLACE "/[^/]+$" "")
  list(REMOVE_DUPLICATES sources)
  set(${result} ${sources} PARENT_SCOPE)
endfunction()

# "CAD/Dravik/leads" is called "leads", "host/types" is called "host_types".
function(dravik_folder_name folder result)
  string(REGEX REPLACE "^CAD/Dravik/" "" name ${folder})
  string(REPLACE "/" "_" name ${name})
  set(${result} ${name} PARENT_SCOPE)
endfunction()
