include(GoogleTest)

# Fixtures come in layers too: tests/support/<layer> may use that layer and those below it.
rollcall_library(support-engine FOLDERS tests/support/engine HEADERS Test PUBLIC rollcall-engine PkgConfig::Test
    PRIVATE PkgConfig::Server)
rollcall_library(support-data FOLDERS tests/support/data HEADERS Test PUBLIC support-engine rollcall-data)
rollcall_library(support-server FOLDERS tests/support/server HEADERS Test PUBLIC support-data rollcall-server-lib)
rollcall_library(support-game FOLDERS tests/support/game HEADERS Test PUBLIC support-server rollcall-game)
rollcall_library(support-main FOLDERS tests/support/main PUBLIC support-engine)

function(rollcall_tests name)
    rollcall_program(${name} ${ARGN} support-main HEADERS Test)
    if(TARGET ${name})
        gtest_discover_tests(${name} DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60 NO_PRETTY_VALUES
            PROPERTIES TIMEOUT 600)
    endif()
endfunction()

rollcall_tests(engine-tests FOLDERS tests/engine LINK support-engine PkgConfig::Server)
rollcall_tests(data-tests FOLDERS tests/data LINK support-data PkgConfig::Server)
rollcall_tests(protocol-tests FOLDERS tests/protocol LINK support-data rollcall-protocol PkgConfig::Server)
rollcall_tests(server-tests FOLDERS tests/server NEEDS rollcall-server LINK support-server)
rollcall_tests(game-tests NEEDS rollcall-server
    FOLDERS tests/app tests/shell tests/startup tests/battle tests/screens tests/minigames tests/devtools tests/host
    LINK support-game)

rollcall_program(rollcall-drive FOLDERS tests/driver HEADERS Base LINK support-game)
rollcall_program(rollcall-bench FOLDERS bench LINK support-game PkgConfig::Benchmark NEEDS rollcall-server)

file(GLOB_RECURSE journeys CONFIGURE_DEPENDS tests/journeys/*.journey)
list(FILTER journeys EXCLUDE REGEX "/(spoiled-on-the-way|answered-while-watched|chest-cards)\\.journey$")
foreach(journey ${journeys})
    cmake_path(GET journey STEM name)
    add_test(NAME journey.${name} COMMAND rollcall-drive ${journey})
    set_tests_properties(journey.${name} PROPERTIES TIMEOUT 1200)
endforeach()
add_test(NAME journey.tour-tall COMMAND rollcall-drive ${CMAKE_SOURCE_DIR}/tests/journeys/tour.journey --size 480x1056)
set_tests_properties(journey.tour-tall PROPERTIES TIMEOUT 1200)
# Every step of the tutorial at the tall size and in a long language, where its pointer and portrait find other places
foreach(run "tall;--size;480x1056" "in-Deutsch;--language;Deutsch" "in-Deutsch-tall;--language;Deutsch;--size;480x1056")
    list(POP_FRONT run name)
    add_test(NAME journey.first-start-${name}
        COMMAND rollcall-drive ${CMAKE_SOURCE_DIR}/tests/journeys/first-start.journey ${run})
    set_tests_properties(journey.first-start-${name} PROPERTIES TIMEOUT 1200)
endforeach()
# The seed under which a start's spoiled reply, and the report of it, once left the tutorial with no way on
add_test(NAME journey.spoiled-on-the-way
    COMMAND rollcall-drive ${CMAKE_SOURCE_DIR}/tests/journeys/startup/spoiled-on-the-way.journey --seed 2)
# The seed under which a reply sent again came back while the monkey watched a button before its tap, and what the
# reply redrew was taken to be restless, so that the tap's own change to it was not seen
add_test(NAME journey.answered-while-watched
    COMMAND rollcall-drive ${CMAKE_SOURCE_DIR}/tests/journeys/shell/answered-while-watched.journey --seed 9)
set_tests_properties(journey.answered-while-watched PROPERTIES TIMEOUT 1200)
# The seed under which a story chest's first door holds equipment, whose name wraps
add_test(NAME journey.chest-cards
    COMMAND rollcall-drive ${CMAKE_SOURCE_DIR}/tests/journeys/battle/chest-cards.journey --seed 4)

file(GLOB glossaries CONFIGURE_DEPENDS content/strings/*/glossary.md)
list(FILTER glossaries EXCLUDE REGEX "/English/")
foreach(glossary ${glossaries})
    cmake_path(GET glossary PARENT_PATH folder)
    cmake_path(GET folder FILENAME language)
    add_test(NAME journey.in-${language}
        COMMAND rollcall-drive ${CMAKE_SOURCE_DIR}/tests/journeys/round-the-lobby.journey --language ${language})
endforeach()

# Without a display the game says so in one line, and fails.
add_test(NAME app.without-a-display COMMAND sh -c [[
    said=$(env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER "$0" --data-dir "$1" 2>&1) && exit 1
    [ "$said" = "Rollcall cannot start: Cannot open a window: there is no display" ] || { echo "$said"; exit 1; }
]] $<TARGET_FILE:rollcall> ${CMAKE_BINARY_DIR}/without-a-display)

# Nor does it start with a data folder that could keep nothing, on any server: every start would be a first one, and
# every guest a new account. A folder named from the current one is named whole.
add_test(NAME app.data-folder-that-is-a-file COMMAND sh -c [[
    cd "$1" && touch data-folder-that-is-a-file || exit 1
    said=$(env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER "$0" --server http://127.0.0.1:9/ \
        --data-dir data-folder-that-is-a-file 2>&1) && exit 1
    meant="Rollcall cannot start: the data folder $(pwd -P)/data-folder-that-is-a-file is a file"
    [ "$said" = "$meant" ] || { echo "$said"; exit 1; }
]] $<TARGET_FILE:rollcall> ${CMAKE_BINARY_DIR})

# The same for a folder that its player may not read. The owner of everything may read it anyway, so as root the game
# is started as nobody; where that cannot be done, or nobody may not start it, the test is skipped.
add_test(NAME app.data-folder-that-cannot-be-read COMMAND sh -c [[
    folder="$1/data-folder-that-cannot-be-read"
    rm -rf "$folder" && mkdir -m 0 "$folder" || exit 1
    as=""
    if [ "$(id -u)" = 0 ]; then
        command -v setpriv >/dev/null && id nobody >/dev/null 2>&1 || exit 77
        as="setpriv --reuid=nobody --regid=$(id -g nobody) --clear-groups --"
        $as test -x "$0" || exit 77
    fi
    said=$(env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER $as "$0" --server http://127.0.0.1:9/ \
        --data-dir "$folder" 2>&1) && exit 1
    meant="Rollcall cannot start: the data folder $folder cannot be read and written: Permission denied"
    [ "$said" = "$meant" ] || { echo "$said"; exit 1; }
    chmod 700 "$folder" && [ -z "$(ls -A "$folder")" ] || { echo "the game wrote into it"; exit 1; }
]] $<TARGET_FILE:rollcall> ${CMAKE_BINARY_DIR})
set_tests_properties(app.data-folder-that-cannot-be-read PROPERTIES SKIP_RETURN_CODE 77)

# Nor with one that it may read but whose files it may not, as an earlier run as another user leaves them: the guest
# could not be found again, nor anything saved.
add_test(NAME app.data-folder-whose-files-cannot-be-read COMMAND sh -c [[
    folder="$1/data-folder-whose-files-cannot-be-read"
    rm -rf "$folder" && mkdir -p "$folder/secrets" && echo '{}' >"$folder/LOCAL_SETTING.dat" &&
        echo guest-5 >"$folder/secrets/m_strID_Guest" || exit 1
    chmod 777 "$folder" && chmod 600 "$folder/LOCAL_SETTING.dat" && chmod 700 "$folder/secrets" || exit 1
    as=""
    if [ "$(id -u)" = 0 ]; then
        command -v setpriv >/dev/null && id nobody >/dev/null 2>&1 || exit 77
        as="setpriv --reuid=nobody --regid=$(id -g nobody) --clear-groups --"
        $as test -x "$0" || exit 77
    else
        chmod 0 "$folder/LOCAL_SETTING.dat" "$folder/secrets" || exit 1
    fi
    start() { env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER $as "$0" --server http://127.0.0.1:9/ \
        --data-dir "$folder" 2>&1; }
    meant="Rollcall cannot start: the data folder $folder holds"
    for round in 1 2; do
        said=$(start) && exit 1
        case "$said" in
            "$meant LOCAL_SETTING.dat, which cannot be read: Permission denied") rm "$folder/LOCAL_SETTING.dat" ;;
            "$meant secrets, which cannot be read and written: Permission denied")
                chmod 700 "$folder/secrets" && rm -r "$folder/secrets" ;;
            *) echo "$said"; exit 1 ;;
        esac
    done
    said=$(start) && exit 1
    [ "$said" = "Rollcall cannot start: Cannot open a window: there is no display" ] || { echo "$said"; exit 1; }
]] $<TARGET_FILE:rollcall> ${CMAKE_BINARY_DIR})
set_tests_properties(app.data-folder-whose-files-cannot-be-read PROPERTIES SKIP_RETURN_CODE 77)

# Without --data-dir the folder is the desktop's own, which is named whole too: a relative XDG_DATA_HOME is to be
# ignored, and a relative HOME is taken from the current folder.
add_test(NAME app.own-data-folder-named-whole COMMAND sh -c [[
    cd "$1" && rm -rf own-data-folder && mkdir -p own-data-folder/home/.local/share own-data-folder/relative &&
        cd own-data-folder && touch home/.local/share/rollcall relative/rollcall || exit 1
    meant="Rollcall cannot start: the data folder $(pwd -P)/home/.local/share/rollcall is a file"
    for home in "$(pwd -P)/home" home; do
        said=$(env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER HOME="$home" XDG_DATA_HOME=relative "$0" \
            --server http://127.0.0.1:9/ 2>&1) && exit 1
        [ "$said" = "$meant" ] || { echo "$said"; exit 1; }
    done
]] $<TARGET_FILE:rollcall> ${CMAKE_BINARY_DIR})

add_test(NAME content.tools COMMAND Python3::Interpreter -B -m unittest discover -s ${CMAKE_SOURCE_DIR}/tests/content)

# Journeys that must fail; the comment on the first line of each is a pattern for its report, and a second comment
# that starts with "not" is a pattern that its report must not match.
file(GLOB failing CONFIGURE_DEPENDS tests/driver/failing/*.journey)
foreach(journey ${failing})
    cmake_path(GET journey STEM name)
    file(STRINGS ${journey} comments LIMIT_COUNT 2)
    list(GET comments 0 comment)
    string(SUBSTRING "${comment}" 2 -1 report)
    add_test(NAME driver.notices-${name} COMMAND rollcall-drive ${journey})
    set_tests_properties(driver.notices-${name} PROPERTIES PASS_REGULAR_EXPRESSION "${report}")
    list(GET comments 1 second)
    if(second MATCHES "^# not (.+)")
        set_tests_properties(driver.notices-${name} PROPERTIES FAIL_REGULAR_EXPRESSION "${CMAKE_MATCH_1}")
    endif()
endforeach()
