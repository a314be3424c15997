# The game played through its input.

function(playtest_test name)
    cmake_parse_arguments(arg "" "RESULT;LAST_LINE" "" ${ARGN})
    add_test(NAME Play.${name} COMMAND playtest ${arg_UNPARSED_ARGUMENTS})
    set_tests_properties(Play.${name} PROPERTIES TIMEOUT 900)
    if(arg_RESULT)
        set(arg_LAST_LINE "\"result\":\"${arg_RESULT}\"")
    endif()
    # Matching the output replaces the exit code, so what would have set that is looked for too.
    if(arg_LAST_LINE)
        set_tests_properties(Play.${name} PROPERTIES
            PASS_REGULAR_EXPRESSION "${arg_LAST_LINE}.*\"faults\":0}"
            FAIL_REGULAR_EXPRESSION "Sanitizer|runtime error")
    endif()
endfunction()

# The normal mode of every map is played in battle/chapter_maps_test.cpp.
foreach(chapter RANGE 2)
    foreach(map 3 7)
        foreach(mode 1 2)
            playtest_test(Chapter${chapter}Map${map}Mode${mode}
                level --chapter ${chapter} --map ${map} --mode ${mode} RESULT won)
        endforeach()
    endforeach()
endforeach()
playtest_test(IdleHeroLoses level --chapter 0 --map 0 --policy idle RESULT lost)
# Two quick taps, as a new player makes them, are enough for the first maps.
foreach(map RANGE 3)
    foreach(mode 0 1)
        playtest_test(TapsChapter0Map${map}Mode${mode}
            level --chapter 0 --map ${map} --mode ${mode} --policy taps RESULT won)
    endforeach()
endforeach()
# A newcomer runs and shoots without let-up and taps jump late; no pit may take it twice, nor anything hold it up.
foreach(map RANGE 3)
    playtest_test(NewcomerChapter0Map${map}
        level --chapter 0 --map ${map} --policy newcomer
        LAST_LINE "\"result\":\"won\".*\"pitFallsAfterPutBack\":0,\"secondsStuck\":([0-9](\\.[0-9]+)?|10(\\.0+)?),")
endforeach()
playtest_test(Campaign campaign LAST_LINE "\"mapsWon\":24,")
playtest_test(CampaignNeedsUpgrades campaign --improve nothing LAST_LINE "\"mapsWon\":1?[0-9],")
playtest_test(Monkey monkey --frames 100000)

# These two draw, and the graphics driver's own leaks would drown the sanitizer's report.
if(NOT ZENTRIX_SANITIZE)
    playtest_test(Screens screens ${CMAKE_BINARY_DIR}/screens)
    add_test(NAME Play.InAWindow COMMAND xvfb-run --auto-servernum "--server-args=-screen 0 1280x720x24"
        ${CMAKE_CURRENT_SOURCE_DIR}/desktop/window_test.sh ${CMAKE_BINARY_DIR})
    set_tests_properties(Play.InAWindow PROPERTIES TIMEOUT 400 RUN_SERIAL ON)
endif()
