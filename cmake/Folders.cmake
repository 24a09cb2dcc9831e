# One library per source folder, and an include layout that holds each folder's headers apart.
#
# build/include/<folder>/<folder> links to the folder's sources, and only that directory is the folder's
# public include path. A target therefore sees the headers of its own folder and of the folders it links,
# and nothing else: an include of a folder it does not depend on does not resolve and fails the build.
# The allowed direction is written in docs/architecture.md.

set(GS_INCLUDE_ROOT ${CMAKE_BINARY_DIR}/include)

# Source locations (log lines, assertions) name files from the top of the tree, "lab/LabPlayer.cpp", however
# the file was reached; the later, more specific mappings win.
add_compile_options(-fmacro-prefix-map=${CMAKE_SOURCE_DIR}/=)
foreach(folder platform core presentation uikit monetization lab race rewards hud app gl desktop web)
  add_compile_options(-fmacro-prefix-map=${GS_INCLUDE_ROOT}/${folder}/=)
endforeach()

# The include directory that exposes exactly `folder`.
function(gs_folder_include_dir out_var folder)
  set(root ${GS_INCLUDE_ROOT}/${folder})
  file(MAKE_DIRECTORY ${root})
  if(NOT IS_SYMLINK ${root}/${folder})
    file(CREATE_LINK ${CMAKE_SOURCE_DIR}/${folder} ${root}/${folder} SYMBOLIC)
  endif()
  set(${out_var} ${root} PARENT_SCOPE)
endfunction()

# gs_unity_build(<target>): with GS_UNITY_BUILD the target's sources compile in batches of eight, each batch
# one translation unit, so that the headers they share are parsed once per batch instead of once per source.
# Names at namespace scope must therefore differ between the sources of one library, also inside anonymous
# namespaces (two sources holding the same helper is usually one helper written twice).
function(gs_unity_build target)
  if(GS_UNITY_BUILD)
    set_target_properties(${target} PROPERTIES UNITY_BUILD ON)
    if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
      # GCC takes the sources of a batch for headers and would warn about each one's own anonymous types.
      target_compile_options(${target} PRIVATE -Wno-subobject-linkage)
    endif()
  endif()
endfunction()

# gs_folder_library(<folder> [DEPENDS <target>...]): the library gs_<folder> built from every .cpp of the
# folder, linking (and so allowed to include) only the given targets. A folder without sources yet becomes
# an interface target, so that others can depend on it before its first file lands.
function(gs_folder_library folder)
  cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "DEPENDS")
  gs_folder_include_dir(include_dir ${folder})
  gs_sources(sources ${folder})
  if(sources)
    add_library(gs_${folder} STATIC ${sources})
    target_include_directories(gs_${folder} PUBLIC ${include_dir})
    target_link_libraries(gs_${folder} PUBLIC ${arg_DEPENDS})
    gs_strict_warnings(gs_${folder})
    gs_unity_build(gs_${folder})
  else()
    add_library(gs_${folder} INTERFACE)
    target_include_directories(gs_${folder} INTERFACE ${include_dir})
    target_link_libraries(gs_${folder} INTERFACE ${arg_DEPENDS})
  endif()
endfunction()
