# Fuzz targets, one a file in tests/fuzz, each feeding libFuzzer's bytes to one kind of outside input. The sanitize
# build makes them too, so that ./check replays each corpus and mutates it for a few seconds; the fuzz preset also
# gives libFuzzer the coverage that it steers by, for long runs (docs/fuzzing.md).
option(ROLLCALL_FUZZERS "Build the fuzz targets and their short runs" OFF)
option(ROLLCALL_FUZZ_COVERAGE "Instrument the code that reads outside input for libFuzzer" OFF)
if(NOT ROLLCALL_FUZZERS)
    return()
endif()

if(ROLLCALL_FUZZ_COVERAGE)
    # The layers that read outside input, and the bridge and host of the layer above; the rest stays as the
    # sanitize build compiles it, which saves compiling the whole game a second time.
    set(coverage -fsanitize-coverage=inline-8bit-counters,indirect-calls,trace-cmp,pc-table)
    foreach(library rollcall-engine rollcall-data rollcall-protocol rollcall-server-lib)
        target_compile_options(${library} PRIVATE ${coverage})
    endforeach()
    file(GLOB edge CONFIGURE_DEPENDS src/startup/bridge/*.cpp src/host/*.cpp)
    set_source_files_properties(${edge} TARGET_DIRECTORY rollcall-game PROPERTIES COMPILE_OPTIONS "${coverage}")
endif()

# A short run mutates the committed corpus into a folder of its own, and keeps whatever input fails beside the build.
set(fuzz_findings ${CMAKE_BINARY_DIR}/fuzz-findings)
function(rollcall_fuzzer name)
    cmake_parse_arguments(ARG "" "SOURCE" "LINK" ${ARGN})
    rollcall_program(fuzz-${name} SOURCES tests/fuzz/${ARG_SOURCE} LINK ${ARG_LINK})
    target_compile_options(fuzz-${name} PRIVATE -fsanitize=fuzzer)
    target_link_options(fuzz-${name} PRIVATE -fsanitize=fuzzer)
    add_test(NAME fuzz.${name} COMMAND sh -c [[
        mkdir -p "$2" && mutated=$(mktemp -d) || exit 1
        "$0" -max_total_time=5 -timeout=10 -artifact_prefix="$2/" "$mutated" "$1"
        status=$?
        rm -rf "$mutated"
        exit $status
    ]] $<TARGET_FILE:fuzz-${name}> ${CMAKE_SOURCE_DIR}/tests/fuzz/corpus/${name} ${fuzz_findings}/${name})
    set_tests_properties(fuzz.${name} PROPERTIES TIMEOUT 120)
endfunction()

rollcall_fuzzer(replies SOURCE Replies.cpp LINK rollcall-protocol)
rollcall_fuzzer(forms SOURCE Forms.cpp LINK rollcall-server-lib)
rollcall_fuzzer(bridge SOURCE BridgeMessages.cpp LINK rollcall-game)
rollcall_fuzzer(markup SOURCE LabelMarkup.cpp LINK rollcall-data)
rollcall_fuzzer(local-files SOURCE LocalFiles.cpp LINK rollcall-game)
