# casino_unit_tests(TARGET [SHARDS N] [ENVIRONMENT VAR=VALUE...])
# Registers a GoogleTest program as N ctest tests labelled "unit", each
# running one shard of its tests in one process. A suite whose name ends in
# "Slow" (a long simulation or a whole enumeration that needs the program's
# fixtures) is left out of those and runs as one more test, TARGET.slow,
# labelled "slow". One process per test would
# spend more time starting sanitised processes than testing; a failing test is
# named in its shard's output, and `TARGET --gtest_filter=NAME` runs it alone.
set(CASINO_UNIT_SHARDS 4 CACHE STRING "Processes each unit test program is split into")
# The suites of a unit program that run under the "slow" label only (plain,
# fixture and parameterised suites alike).
set(CASINO_SLOW_SUITES "*Slow.*")

# Every unit program, so that a tree can build just those (test.sh builds them
# in the optimised tree as well).
if(NOT TARGET unit_tests)
  add_custom_target(unit_tests)
endif()

function(casino_unit_tests target)
  add_dependencies(unit_tests ${target})
  cmake_parse_arguments(arg "" "SHARDS" "ENVIRONMENT" ${ARGN})
  set(shards ${CASINO_UNIT_SHARDS})
  if(arg_SHARDS)
    set(shards ${arg_SHARDS})
  endif()
  math(EXPR last "${shards} - 1")
  foreach(i RANGE ${last})
    set(name ${target}.shard${i})
    add_test(NAME ${name} COMMAND ${target} --gtest_color=no "--gtest_filter=-${CASINO_SLOW_SUITES}")
    # No audio hardware in tests: OpenAL Soft's null backend.
    set_tests_properties(${name} PROPERTIES LABELS unit TIMEOUT 600
      ENVIRONMENT "GTEST_TOTAL_SHARDS=${shards};GTEST_SHARD_INDEX=${i};ALSOFT_DRIVERS=null")
    if(arg_ENVIRONMENT)
      set_property(TEST ${name} APPEND PROPERTY ENVIRONMENT ${arg_ENVIRONMENT})
    endif()
  endforeach()
  add_test(NAME ${target}.slow COMMAND ${target} --gtest_color=no "--gtest_filter=${CASINO_SLOW_SUITES}")
  set_tests_properties(${target}.slow PROPERTIES LABELS slow TIMEOUT 1800 ENVIRONMENT ALSOFT_DRIVERS=null)
  if(arg_ENVIRONMENT)
    set_property(TEST ${target}.slow APPEND PROPERTY ENVIRONMENT ${arg_ENVIRONMENT})
  endif()
  if(TARGET slow_tests)
    add_dependencies(slow_tests ${target})
  endif()
endfunction()
