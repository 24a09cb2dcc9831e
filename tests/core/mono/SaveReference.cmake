# The BinaryFormatter reference of the save file tests, compiled with Mono's C# compiler into the build tree.
# Without Mono the reference tests skip, or fail when CI=true (scripts/deps.sh installs it: group "test").
find_program(GS_MCS mcs)
find_program(GS_MONO mono)
set(GS_SAVE_REFERENCE_SOURCE ${CMAKE_CURRENT_LIST_DIR}/SaveReference.cs)
set(GS_SAVE_REFERENCE ${CMAKE_CURRENT_BINARY_DIR}/SaveReference.exe)
if(TARGET test_core)
  add_dependencies(test_core savefile)
  if(GS_MCS AND GS_MONO)
    add_custom_command(OUTPUT ${GS_SAVE_REFERENCE}
      COMMAND ${GS_MCS} -nologo -warnaserror -out:${GS_SAVE_REFERENCE} ${GS_SAVE_REFERENCE_SOURCE}
      DEPENDS ${GS_SAVE_REFERENCE_SOURCE}
      COMMENT "Compiling the save file reference with mcs")
    add_custom_target(save_reference DEPENDS ${GS_SAVE_REFERENCE})
    add_dependencies(test_core save_reference)
    target_compile_definitions(test_core PRIVATE GS_MONO="${GS_MONO}" GS_SAVE_REFERENCE="${GS_SAVE_REFERENCE}")
  else()
    target_compile_definitions(test_core PRIVATE GS_MONO="" GS_SAVE_REFERENCE="")
  endif()
endif()
