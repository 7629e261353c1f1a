# The catalogue is complete: lupdate finds no text in the sources that it lacks and none it holds
# in vain (a fresh run over a copy changes nothing), and lrelease compiles every entry as finished.
# Called with SOURCE_DIR, WORK_DIR, LUPDATE and LRELEASE.
set(catalogue ${SOURCE_DIR}/translations/rundfang_en.ts)
file(REMOVE_RECURSE ${WORK_DIR})
file(MAKE_DIRECTORY ${WORK_DIR})
set(copy ${WORK_DIR}/rundfang_en.ts)
file(COPY_FILE ${catalogue} ${copy})

# The same options as the catalogue is kept with (see the README).
execute_process(COMMAND ${LUPDATE} ${SOURCE_DIR}/src -I ${SOURCE_DIR}/src -locations none -no-obsolete
                        -source-language da -target-language en -ts ${copy}
                RESULT_VARIABLE result OUTPUT_VARIABLE out ERROR_VARIABLE out)
if(NOT result EQUAL 0)
    message(FATAL_ERROR "lupdate failed (${result}):\n${out}")
endif()
file(READ ${catalogue} kept)
file(READ ${copy} fresh)
if(NOT kept STREQUAL fresh)
    execute_process(COMMAND diff -u ${catalogue} ${copy} OUTPUT_VARIABLE difference)
    message(FATAL_ERROR "translations/rundfang_en.ts is not up to date with the sources:\n${out}\n${difference}")
endif()
if(NOT out MATCHES "\\(0 new and [0-9]+ already existing\\)")
    message(FATAL_ERROR "lupdate found new texts:\n${out}")
endif()

execute_process(COMMAND ${LRELEASE} ${catalogue} -qm ${WORK_DIR}/rundfang_en.qm
                RESULT_VARIABLE result OUTPUT_VARIABLE out ERROR_VARIABLE out)
message(STATUS "${out}")
if(NOT result EQUAL 0)
    message(FATAL_ERROR "lrelease failed (${result}):\n${out}")
endif()
if(NOT out MATCHES "Generated ([0-9]+) translation\\(s\\) \\(([0-9]+) finished and ([0-9]+) unfinished\\)")
    message(FATAL_ERROR "lrelease reported no counts:\n${out}")
endif()
set(generated ${CMAKE_MATCH_1})
set(unfinished ${CMAKE_MATCH_3})
if(generated EQUAL 0 OR NOT unfinished EQUAL 0 OR out MATCHES "untranslated")
    message(FATAL_ERROR "the English catalogue has unfinished or untranslated entries:\n${out}")
endif()
