# Makes the pack a second time and compares it with the build's: first the
# stamps, which give every resource's digest and so name the resources that
# differ, then every file's bytes. The steps are handed out last first, so
# the workers group them unlike the build did and a step that leans on what
# another left behind shows too.
file(REMOVE_RECURSE ${WORK})
execute_process(COMMAND ${MKRESOURCES} --out ${WORK} --strings ${STRINGS} --fonts ${FONTS} --speech ${SPEECH}
                        --backwards
                RESULT_VARIABLE result OUTPUT_QUIET)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "mkresources failed: ${result}")
endif()

if(NOT EXISTS ${PACK}/pack.stamp)
  message(FATAL_ERROR "the build has made no pack in ${PACK}")
endif()
file(STRINGS ${WORK}/pack.stamp made_stamp)
file(STRINGS ${PACK}/pack.stamp built_stamp)
if(NOT made_stamp STREQUAL built_stamp)
  set(only_made ${made_stamp})
  set(only_built ${built_stamp})
  if(built_stamp)
    list(REMOVE_ITEM only_made ${built_stamp})
  endif()
  if(made_stamp)
    list(REMOVE_ITEM only_built ${made_stamp})
  endif()
  if(NOT only_made AND NOT only_built)
    message(FATAL_ERROR "two runs of mkresources list the same resources in different orders")
  endif()
  list(SUBLIST only_made 0 20 only_made)
  list(SUBLIST only_built 0 20 only_built)
  list(JOIN only_made "\n  " only_made)
  list(JOIN only_built "\n  " only_built)
  message(FATAL_ERROR "the resources differ between two runs of mkresources (file, name, size, digest)\n"
                      "this run:\n  ${only_made}\nthe build's:\n  ${only_built}")
endif()

file(GLOB_RECURSE made RELATIVE ${WORK} ${WORK}/*)
file(GLOB_RECURSE built RELATIVE ${PACK} ${PACK}/*)
list(SORT made)
list(SORT built)
if(NOT made STREQUAL built)
  message(FATAL_ERROR "the packs hold different files:\n${made}\n${built}")
endif()
foreach(f ${made})
  file(SHA256 ${WORK}/${f} made_digest)
  file(SHA256 ${PACK}/${f} built_digest)
  if(NOT made_digest STREQUAL built_digest)
    message(FATAL_ERROR "${f} differs between two runs of mkresources")
  endif()
endforeach()
file(REMOVE_RECURSE ${WORK})
