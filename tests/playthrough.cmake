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

# What the tool cannot honour is refused before anything is played: one line, and nothing else, since a refusal
# alone prints that line and ends with a failing exit.
function(refusal_test name pattern)
    add_test(NAME Play.Refuses${name} COMMAND playtest ${ARGN})
    set_tests_properties(Play.Refuses${name} PROPERTIES PASS_REGULAR_EXPRESSION "^playtest: ${pattern}[^\n]*\n$")
endfunction()
foreach(line "wait 1e9" "wait 40000000" "wait nan" "wait -5" "key Escape 1e9" "tap")
    string(MAKE_C_IDENTIFIER "${line}" name)
    file(WRITE ${CMAKE_CURRENT_BINARY_DIR}/refused/${name}.txt "wait 1\n${line}\n")
    refusal_test(Line_${name} "\"${line}\": " script ${CMAKE_CURRENT_BINARY_DIR}/refused/${name}.txt)
endforeach()
refusal_test(EveryZero "--every: \"0\" " level --chapter 0 --map 0 --every 0)
refusal_test(EveryBelowZero "--every: \"-2\" " level --chapter 0 --map 0 --every -2)
refusal_test(NegativeFrames "--frames: \"-5\" " monkey --frames -5)
refusal_test(NegativeSeed "--seed: \"-1\" " --seed -1 monkey --frames 1)
refusal_test(SeedBeyond64Bits "--seed: \"18446744073709551616\" " --seed 18446744073709551616 monkey --frames 1)

# These two draw, and the graphics driver's own leaks would drown the sanitizer's report.
if(NOT ZENTRIX_SANITIZE)
    playtest_test(Screens screens ${CMAKE_BINARY_DIR}/screens)
    add_test(NAME Play.InAWindow COMMAND xvfb-run --auto-servernum "--server-args=-screen 0 1280x720x24"
        ${CMAKE_CURRENT_SOURCE_DIR}/desktop/window_test.sh ${CMAKE_BINARY_DIR})
    set_tests_properties(Play.InAWindow PROPERTIES TIMEOUT 400 RUN_SERIAL ON)
endif()
