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
# A layer with no sources yet is an interface library, so the tree builds while it grows.
function(pelmora_layer name)
  cmake_parse_arguments(ARG "" "" "FOLDERS;DEPENDS" ${ARGN})
  set(sources "")
  foreach(folder IN LISTS ARG_FOLDERS)
    file(GLOB_RECURSE found CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/${folder}/*.cpp)
    list(APPEND sources ${found})
  endforeach()
  if(sources)
    add_library(${name} STATIC ${sources})
    target_include_directories(${name} PUBLIC ${CMAKE_SOURCE_DIR})
    target_link_libraries(${name} PUBLIC ${ARG_DEPENDS})
    pelmora_warnings(${name})
  else()
    add_library(${name} INTERFACE)
    target_include_directories(${name} INTERFACE ${CMAKE_SOURCE_DIR})
    target_link_libraries(${name} INTERFACE ${ARG_DEPENDS})
  endif()
endfunction()
