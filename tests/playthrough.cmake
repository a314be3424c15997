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

# What the tool cannot honour is refused before anything is played: one line on the error output, nothing on the
# standard output and a failing exit code. A script's line is refused with its text, an option with its name.
function(refusal_test name pattern)
    add_test(NAME Play.Refuses${name}
        COMMAND ${CMAKE_COMMAND} "-DREFUSAL=playtest: ${pattern}" -P ${CMAKE_CURRENT_SOURCE_DIR}/expect_refusal.cmake
            -- $<TARGET_FILE:playtest> ${ARGN})
endfunction()
foreach(line "wait 1e9" "wait 40000000" "wait nan" "wait -5" "wait" "wait 1 2" "key Escape 1e9" "key Right 5 extra"
        "key" "key Nope" "tap" "clock 9999-99-99T99:99:99" "clock 2027-02-29T12:00:00" "clock 2027-03-05 17:59:00"
        "clock" "until" "until nowhere" "until menu now" "video x" "video" "shot /no/such/dir/x.png" "shot" "store"
        "store a b" "fight now" "texts x" "buttons x" "restart x" "bogus")
    string(MAKE_C_IDENTIFIER "${line}" name)
    string(REGEX REPLACE "[][.*+?^$()|\\]" "\\\\\\0" quoted "${line}")
    file(WRITE ${CMAKE_CURRENT_BINARY_DIR}/refused/${name}.txt "wait 1\n${line}\n")
    refusal_test(Line_${name} "\"${quoted}\": " script ${CMAKE_CURRENT_BINARY_DIR}/refused/${name}.txt)
endforeach()
refusal_test(EveryZero "--every: \"0\" " level --chapter 0 --map 0 --every 0)
refusal_test(EveryBelowZero "--every: \"-2\" " level --chapter 0 --map 0 --every -2)
refusal_test(NegativeFrames "--frames: \"-5\" " monkey --frames -5)
refusal_test(FramesBeyondADay "--frames: \"5184001\" " monkey --frames 5184001)
refusal_test(FramesBeyond63Bits "--frames: \"9223372036854775807\" " monkey --frames 9223372036854775807)
refusal_test(NegativeSeed "--seed: \"-1\" " --seed -1 monkey --frames 1)
refusal_test(SeedBeyond64Bits "--seed: \"18446744073709551616\" " --seed 18446744073709551616 monkey --frames 1)
refusal_test(MissingScript "cannot read " script ${CMAKE_CURRENT_BINARY_DIR}/refused/none.txt)

# These two draw, and the graphics driver's own leaks would drown the sanitizer's report.
if(NOT ZENTRIX_SANITIZE)
    playtest_test(Screens screens ${CMAKE_BINARY_DIR}/screens)
    add_test(NAME Play.InAWindow COMMAND xvfb-run --auto-servernum "--server-args=-screen 0 1280x720x24"
        ${CMAKE_CURRENT_SOURCE_DIR}/desktop/window_test.sh ${CMAKE_BINARY_DIR})
    set_tests_properties(Play.InAWindow PROPERTIES TIMEOUT 400 RUN_SERIAL ON)
endif()
