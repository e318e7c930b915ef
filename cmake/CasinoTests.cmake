# casino_unit_tests(TARGET [SHARDS N] [ENVIRONMENT VAR=VALUE...])
# Registers a GoogleTest program as N ctest tests labelled "unit", each
# running one shard of its tests in one process. One process per test would
# spend more time starting sanitised processes than testing; a failing test is
# named in its shard's output, and `TARGET --gtest_filter=NAME` runs it alone.
set(CASINO_UNIT_SHARDS 4 CACHE STRING "Processes each unit test program is split into")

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
    add_test(NAME ${name} COMMAND ${target} --gtest_color=no)
    # No audio hardware in tests: OpenAL Soft's null backend.
    set_tests_properties(${name} PROPERTIES LABELS unit TIMEOUT 600
      ENVIRONMENT "GTEST_TOTAL_SHARDS=${shards};GTEST_SHARD_INDEX=${i};ALSOFT_DRIVERS=null")
    if(arg_ENVIRONMENT)
      set_property(TEST ${name} APPEND PROPERTY ENVIRONMENT ${arg_ENVIRONMENT})
    endif()
  endforeach()
endfunction()
