# One coverage-guided fuzzer for each kind of text that comes from outside. clang builds them as libFuzzer programs
# (the fuzz preset, run by scripts/fuzz); any other compiler builds a program that replays the saved inputs, so that
# the normal test suite reads every input that once found a fault, and the corpus the long runs gathered.
option(KELMORA_FUZZ "Build the fuzzers; needs clang" OFF)

add_custom_target(fuzzers)

# kelmora_fuzzer(RichText USES engine_ui) fuzzes with fuzz/RichText.cpp, and keeps its inputs in fuzz/corpus/RichText.
function(kelmora_fuzzer name)
    cmake_parse_arguments(arg "" "" "USES" ${ARGN})
    set(corpus ${CMAKE_CURRENT_SOURCE_DIR}/fuzz/corpus/${name})
    if(KELMORA_FUZZ)
        kelmora_program(fuzz-${name} SOURCES fuzz/${name}.cpp USES ${arg_USES})
        target_link_options(fuzz-${name} PRIVATE -fsanitize=fuzzer)
        add_dependencies(fuzzers fuzz-${name})
        add_dependencies(fuzz-${name} data)
    else()
        kelmora_program(replay-${name} SOURCES fuzz/${name}.cpp fuzz/Replay.cpp USES ${arg_USES})
        add_dependencies(replay-${name} data)
        add_test(NAME fuzz.${name} COMMAND replay-${name} ${corpus})
    endif()
endfunction()

kelmora_fuzzer(StoredValues USES game_online support_game)
kelmora_fuzzer(ServerReplies USES game_online support_game)
kelmora_fuzzer(OpponentTeams USES game_battle support_game)
kelmora_fuzzer(ChatFrames USES support_server engine_ui)
kelmora_fuzzer(RichText USES engine_ui)
kelmora_fuzzer(ServerRequests USES support_server)
