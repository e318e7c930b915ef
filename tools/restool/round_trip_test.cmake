# restool end to end: pack loose files, list the archive, extract an entry,
# and refuse a damaged archive with status 1.
# Run with -DRESTOOL=<program> -DWORK=<scratch folder>.

file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK})
file(WRITE ${WORK}/3504000.txt "SID_A hello\n")
file(WRITE ${WORK}/12.TEX "abc")
file(WRITE ${WORK}/5.ogg "x")

function(run expected_status)
  execute_process(COMMAND ${RESTOOL} ${ARGN} WORKING_DIRECTORY ${WORK}
                  RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE err)
  if(NOT status EQUAL expected_status)
    message(FATAL_ERROR "restool ${ARGN}: status ${status}, expected ${expected_status}\n${out}${err}")
  endif()
  set(out "${out}" PARENT_SCOPE)
  set(err "${err}" PARENT_SCOPE)
endfunction()

run(0 pack out.prf 3504000.txt 12.TEX 5.ogg)
run(0 list out.prf)
set(expected "OGG 5 1\nTEX 12 3\nTXT 3504000 12\n")
if(NOT out STREQUAL expected)
  message(FATAL_ERROR "list gave:\n${out}\nexpected:\n${expected}")
endif()

run(0 extract out.prf txt 3504000 got.txt)
file(READ ${WORK}/got.txt got)
if(NOT got STREQUAL "SID_A hello\n")
  message(FATAL_ERROR "extract gave '${got}'")
endif()

run(1 extract out.prf TXT 99 none.txt)
run(1 pack bad.prf notanumber.txt)

# A missing archive and one that is not an archive are refused with a message.
run(1 list missing.prf)
file(WRITE ${WORK}/junk.zip "this is not an archive at all, just text that is long enough")
run(1 list junk.zip)
if(NOT err MATCHES "damaged")
  message(FATAL_ERROR "no clear error for a damaged archive: ${err}")
endif()
