# The browser build (Emscripten toolchain, preset web). The toolchain sees only its own sysroot, so the
# header-only libraries the game uses are taken from the host's /usr/include through a folder that holds
# just them (the host's whole include folder would shadow the sysroot's C library).
set(GS_HOST_HEADERS ${CMAKE_BINARY_DIR}/host-headers)
file(MAKE_DIRECTORY ${GS_HOST_HEADERS})
foreach(dir nlohmann stb)
  if(NOT EXISTS /usr/include/${dir})
    message(FATAL_ERROR "/usr/include/${dir} is missing: run scripts/deps.sh web")
  endif()
  file(CREATE_LINK /usr/include/${dir} ${GS_HOST_HEADERS}/${dir} SYMBOLIC)
endforeach()
add_library(gs_host_headers INTERFACE)
target_include_directories(gs_host_headers SYSTEM INTERFACE ${GS_HOST_HEADERS})

# find_package(nlohmann_json) finds this stand-in, which points at the folder above.
set(GS_HOST_PACKAGES ${CMAKE_BINARY_DIR}/host-packages)
file(WRITE ${GS_HOST_PACKAGES}/nlohmann_jsonConfig.cmake
  "if(NOT TARGET nlohmann_json::nlohmann_json)\n"
  "  add_library(nlohmann_json::nlohmann_json INTERFACE IMPORTED)\n"
  "  set_target_properties(nlohmann_json::nlohmann_json PROPERTIES INTERFACE_INCLUDE_DIRECTORIES ${GS_HOST_HEADERS})\n"
  "endif()\n")
file(WRITE ${GS_HOST_PACKAGES}/nlohmann_jsonConfigVersion.cmake
  "set(PACKAGE_VERSION 3.11.2)\nset(PACKAGE_VERSION_COMPATIBLE TRUE)\n")
set(nlohmann_json_DIR ${GS_HOST_PACKAGES} CACHE PATH "nlohmann_json for the browser build" FORCE)

# C++20 headers the toolchain's library lacks.
include_directories(BEFORE SYSTEM ${CMAKE_SOURCE_DIR}/web/compat)

# The game catches exceptions (content parsing); Emscripten leaves catching off unless asked.
add_compile_options(-fexceptions)
add_link_options(-fexceptions)
# Sequences hand over between coroutines with tail calls (in every current browser engine). Only those
# mandatory ones: the toolchain's compiler (clang 14) also turns ordinary calls in tail position into tail
# calls, and when such a call passes a struct by value it passes the address of a copy in the caller's
# stack frame, which the tail call has already released; the callee's own locals then overwrite the
# argument (text drawn in its glyph rectangles' numbers instead of its colour).
add_compile_options(-mtail-call -fno-optimize-sibling-calls)
add_link_options(-mtail-call)
