# Installs the build into a scratch prefix and runs the installed velmora-cli
# from an unrelated folder: it must find its data under share/velmora.
file(REMOVE_RECURSE ${PREFIX})
execute_process(COMMAND ${CMAKE_COMMAND} --install ${BUILD} --prefix ${PREFIX}
                RESULT_VARIABLE rc OUTPUT_QUIET)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "cmake --install failed (${rc})")
endif()
foreach(file bin/velmora-cli share/velmora/units.txt share/velmora/Currency.txt share/velmora/help.txt
             share/velmora/validunits.txt)
  if(NOT EXISTS ${PREFIX}/${file})
    message(FATAL_ERROR "not installed: ${file}")
  endif()
endforeach()
if(EXISTS ${PREFIX}/bin/units.txt)
  message(FATAL_ERROR "the data belongs in share/velmora, not bin/")
endif()
file(MAKE_DIRECTORY ${PREFIX}/elsewhere)
execute_process(COMMAND ${PREFIX}/bin/velmora-cli calc --category Currencies 1 "US Dollar" "Saudi Riyal"
                WORKING_DIRECTORY ${PREFIX}/elsewhere
                OUTPUT_VARIABLE out ERROR_VARIABLE err RESULT_VARIABLE rc)
if(NOT rc EQUAL 0 OR NOT out STREQUAL " 3.755\n" OR NOT err MATCHES "rates")
  message(FATAL_ERROR "installed calc: exit ${rc}, out '${out}', err '${err}'")
endif()
execute_process(COMMAND ${PREFIX}/bin/velmora-cli units Length
                WORKING_DIRECTORY ${PREFIX}/elsewhere OUTPUT_VARIABLE out RESULT_VARIABLE rc)
if(NOT rc EQUAL 0 OR NOT out MATCHES "(^|\n)ft\n")
  message(FATAL_ERROR "installed units Length: exit ${rc}, out '${out}'")
endif()
file(REMOVE_RECURSE ${PREFIX})
