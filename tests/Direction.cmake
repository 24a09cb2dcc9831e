# The include direction between folders holds: each probe is preprocessed with exactly the include paths a
# folder's library gets, and an include against the direction must fail to resolve while one along it works.
set(GS_PROBES ${CMAKE_SOURCE_DIR}/cmake/direction)

function(gs_direction_probe name library probe)
  add_test(NAME direction.${name}
    COMMAND ${CMAKE_CXX_COMPILER} -std=c++20 -E -o /dev/null
      "-I$<JOIN:$<TARGET_PROPERTY:${library},INTERFACE_INCLUDE_DIRECTORIES>,;-I>"
      ${GS_PROBES}/${probe}
    COMMAND_EXPAND_LISTS)
  if(ARGN)
    set_tests_properties(direction.${name} PROPERTIES PASS_REGULAR_EXPRESSION "${ARGN}: No such file")
  endif()
endfunction()

gs_direction_probe(LabMayIncludeMonetization gs_lab lab_includes_monetization.cpp)
gs_direction_probe(LabMayNotIncludeRace gs_lab lab_includes_race.cpp "race/GameResources.h")
gs_direction_probe(CoreMayNotIncludeLab gs_core core_includes_lab.cpp "lab/DNA.h")
gs_direction_probe(HudMayIncludeRace gs_hud hud_includes_race.cpp)
gs_direction_probe(RaceMayNotIncludeHud gs_race race_includes_hud.cpp "hud/StageScript.h")
gs_direction_probe(HudMayNotIncludeRewards gs_hud hud_includes_rewards.cpp "rewards/IconMover.h")
