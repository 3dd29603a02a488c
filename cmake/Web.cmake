# The web build: the same layers compiled to WebAssembly by emscripten, against the libraries
# scripts/setup-web builds from Debian's sources (PELMORA_WEB_LIBS, the folder it prints).

if(NOT PELMORA_WEB_LIBS)
  set(PELMORA_WEB_LIBS "$ENV{PELMORA_WEB_LIBS}")
endif()
if(NOT EXISTS "${PELMORA_WEB_LIBS}/VERSIONS")
  message(FATAL_ERROR "the web libraries were not found: run scripts/setup-web and pass the folder it prints "
                      "as PELMORA_WEB_LIBS")
endif()
set(PELMORA_WEB_LIBS "${PELMORA_WEB_LIBS}" CACHE PATH "The web libraries built by scripts/setup-web" FORCE)

# pkg-config finds only the web libraries, never the desktop's.
set(ENV{PKG_CONFIG_LIBDIR} "${PELMORA_WEB_LIBS}/lib/pkgconfig")
set(ENV{PKG_CONFIG_PATH} "")
list(APPEND CMAKE_FIND_ROOT_PATH "${PELMORA_WEB_LIBS}")
# nlohmann_json is headers only; setup-web copies Debian's into the libraries' folder.
set(nlohmann_json_DIR "${PELMORA_WEB_LIBS}/share/cmake/nlohmann_json")

# The engine's worker threads (image prefetch, sound decoding, the picture writer, the host's
# interface thread) run as Web Workers; the error boundary needs C++ exceptions, which
# emscripten leaves off unless asked.
add_compile_options(-pthread -fexceptions)
# Its libc++ has only the Coroutines TS's header (engine/core/Portability.h), which clang 14
# compiles as C++20's but warns about.
add_compile_options(-Wno-deprecated-experimental-coroutine)
add_link_options(-pthread -fexceptions)
set(THREADS_PREFER_PTHREAD_FLAG ON)

# The game as pelmora.js + pelmora.wasm + pelmora.data (the assets, preloaded before main), for
# web/index.html; emcc's own page generator is not used.
function(pelmora_web_page target)
  set(page ${CMAKE_BINARY_DIR}/page)
  set_target_properties(${target} PROPERTIES SUFFIX ".js" RUNTIME_OUTPUT_DIRECTORY ${page})
  # The salons' art (the spa's and the dress-up items', about half the bytes) comes in a second
  # package that the page fetches after the first frame, so the first scenes arrive sooner; the
  # loading screen before a salon waits for it. One small item folder stays in the first, as
  # the game knows its assets folder by its UI/ and Items/ folders.
  file(GLOB later_items LIST_DIRECTORIES true ${CMAKE_SOURCE_DIR}/assets/Items/*)
  list(FILTER later_items EXCLUDE REGEX "/Stars$")
  set(later_folders ${CMAKE_SOURCE_DIR}/assets/Spa ${later_items})
  set(later_exclusions)
  set(later_preloads)
  foreach(folder ${later_folders})
    file(RELATIVE_PATH inside ${CMAKE_SOURCE_DIR}/assets ${folder})
    list(APPEND later_exclusions "SHELL:--exclude-file ${folder}")
    list(APPEND later_preloads "${folder}@/assets/${inside}")
  endforeach()
  target_link_options(${target} PRIVATE
    "SHELL:--preload-file ${CMAKE_SOURCE_DIR}/assets@/assets"
    ${later_exclusions}
    -lidbfs.js
    -sALLOW_MEMORY_GROWTH=1 -sINITIAL_MEMORY=64MB -sMAXIMUM_MEMORY=512MB
    -sPTHREAD_POOL_SIZE=8
    -sEXIT_RUNTIME=0 -sENVIRONMENT=web,worker
    -sEXPORTED_RUNTIME_METHODS=[FS,IDBFS,ENV]
    # Sound: the audio context resumes on the first touch. Read from a file: "$" would not
    # survive the shell.
    -sDEFAULT_LIBRARY_FUNCS_TO_INCLUDE=@${CMAKE_SOURCE_DIR}/web/library-functions.json)
  file(GLOB_RECURSE assets CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/assets/*)
  set_property(TARGET ${target} APPEND PROPERTY LINK_DEPENDS ${assets})
  set(web ${CMAKE_SOURCE_DIR}/web)
  set(sources ${web}/index.html ${web}/page.js)
  add_custom_command(OUTPUT ${page}/index.html ${page}/page.js DEPENDS ${sources}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${page}
    COMMAND ${CMAKE_COMMAND} -E copy_if_different ${sources} ${page})
  file(GLOB_RECURSE later_assets CONFIGURE_DEPENDS ${later_folders})
  find_package(Python3 REQUIRED COMPONENTS Interpreter)
  add_custom_command(OUTPUT ${page}/later.js ${page}/later.data DEPENDS ${later_assets}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${page}
    COMMAND ${Python3_EXECUTABLE} ${EMSCRIPTEN_ROOT_PATH}/tools/file_packager.py later.data
            --preload ${later_preloads} --js-output=later.js --no-node
    WORKING_DIRECTORY ${page})
  # The manifests, icons, service worker and compressed copies, once the game and page are in place.
  find_program(PELMORA_NODE node REQUIRED)
  file(GLOB icons CONFIGURE_DEPENDS ${web}/icons/*.png)
  add_custom_command(OUTPUT ${page}/sw.js
    DEPENDS ${target} ${page}/index.html ${page}/page.js ${page}/later.js ${web}/sw.js ${web}/manifest.json ${web}/finish-page.mjs ${icons}
    COMMAND ${PELMORA_NODE} ${web}/finish-page.mjs ${web} ${page})
  add_custom_target(${target}_page ALL DEPENDS ${page}/index.html ${page}/page.js ${page}/later.js ${page}/sw.js)
endfunction()
