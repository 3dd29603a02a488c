# Shared build rules. Sources are globbed per folder so that adding a file needs no edit here.

# Rebuilds after a branch switch or a fresh clone cost seconds instead of minutes where ccache is
# installed; the build is the same without it.
find_program(PELMORA_CCACHE ccache)
if(PELMORA_CCACHE)
  set(CMAKE_C_COMPILER_LAUNCHER ${PELMORA_CCACHE})
  set(CMAKE_CXX_COMPILER_LAUNCHER ${PELMORA_CCACHE})
endif()

function(pelmora_warnings target)
  target_compile_options(${target} PRIVATE -Wall -Wextra -Wpedantic -Wshadow -Wnon-virtual-dtor
                                           -Wold-style-cast -Wcast-align -Woverloaded-virtual
                                           -Wnull-dereference -Werror)
endfunction()

if(PELMORA_SANITIZE)
  # g++'s maybe-uninitialized analysis reports false positives inside the standard library once
  # the sanitizers instrument it (std::regex's std::function, for one); the sanitizers themselves
  # catch real uses of uninitialised memory.
  add_compile_options(-fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer
                      -Wno-maybe-uninitialized)
  add_link_options(-fsanitize=address,undefined -fno-sanitize-recover=all)
endif()

# Fuzz builds instrument every layer for coverage; the fuzz programs add the driver.
if(PELMORA_FUZZ)
  add_compile_options(-fsanitize=fuzzer-no-link,address,undefined -fno-sanitize-recover=all)
  add_link_options(-fsanitize=address,undefined)
endif()

# pelmora_layer(name FOLDERS f... DEPENDS d...): a static library of every .cpp under the folders.
function(pelmora_layer name)
  cmake_parse_arguments(ARG "" "" "FOLDERS;DEPENDS" ${ARGN})
  set(sources "")
  foreach(folder IN LISTS ARG_FOLDERS)
    file(GLOB_RECURSE found CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/${folder}/*.cpp)
    list(APPEND sources ${found})
  endforeach()
  add_library(${name} STATIC ${sources})
  target_include_directories(${name} PUBLIC ${CMAKE_SOURCE_DIR})
  target_link_libraries(${name} PUBLIC ${ARG_DEPENDS})
  pelmora_warnings(${name})
endfunction()

# pelmora_program_per_folder(PREFIX p OUT var LINKS l... [SKIP folder...]): one program for each
# folder beside the calling CMakeLists.txt that holds sources, named p_<folder> (tests/engine ->
# test_engine); the names made go to `var`.
function(pelmora_program_per_folder)
  cmake_parse_arguments(ARG "" "PREFIX;OUT" "LINKS;SKIP" ${ARGN})
  file(GLOB folders LIST_DIRECTORIES true CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*)
  set(made "")
  foreach(folder IN LISTS folders)
    get_filename_component(area ${folder} NAME)
    if(NOT IS_DIRECTORY ${folder} OR area IN_LIST ARG_SKIP)
      continue()
    endif()
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${folder}/*.cpp)
    if(NOT sources)
      continue()
    endif()
    set(program ${ARG_PREFIX}_${area})
    add_executable(${program} ${sources})
    target_link_libraries(${program} PRIVATE ${ARG_LINKS})
    target_compile_definitions(${program} PRIVATE PELMORA_SOURCE_DIR="${CMAKE_SOURCE_DIR}")
    pelmora_warnings(${program})
    list(APPEND made ${program})
  endforeach()
  set(${ARG_OUT} ${made} PARENT_SCOPE)
endfunction()
