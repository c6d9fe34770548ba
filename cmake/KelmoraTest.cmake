# kelmora_add_test(<name> SOURCES <files...> [LIBS <targets...>] [LOCALE <posix name>]
#                  [TIMEOUT <seconds>])
#
# Builds one Qt Test executable and registers it with CTest. Every test runs on
# the offscreen platform with a pinned locale and a home, config and data
# folder of its own under the build tree, so nothing touches the user's files.
set(KELMORA_TEST_DATA_DIR ${CMAKE_SOURCE_DIR}/tests/data)

function(kelmora_add_test name)
    cmake_parse_arguments(T "" "LOCALE;TIMEOUT" "SOURCES;LIBS" ${ARGN})
    if(NOT T_LOCALE)
        set(T_LOCALE "C.UTF-8")
    endif()
    if(NOT T_TIMEOUT)
        set(T_TIMEOUT 120)
    endif()
    add_executable(${name} ${T_SOURCES})
    target_link_libraries(${name} PRIVATE Qt5::Test ${T_LIBS})
    kelmora_set_target_options(${name} LEGACY_STRINGS)
    target_compile_definitions(${name} PRIVATE
        KELMORA_TEST_DATA="${KELMORA_TEST_DATA_DIR}")
    set(home ${CMAKE_CURRENT_BINARY_DIR}/home/${name})
    # Allocation stacks are taken by the fast unwinder: the full one made
    # every allocation several times slower and the suite with it. Through
    # Qt's libraries, which have no frame pointers, a stack ends at the first
    # Qt frame, so the leak suppressions match that frame. For a deeper stack
    # while hunting a fault, run the test with
    # ASAN_OPTIONS=fast_unwind_on_malloc=0. Thread-local storage is
    # not scanned for pointers: on a bare Debian 12 install GCC 12's leak checker
    # crashes at exit on a bogus dynamic thread-local block, and not scanning
    # can only report more, never hide a leak.
    # Qt WebEngine's sandbox cannot run as root, as CI does: a test that
    # really opens the site browser turns it off for itself, never the suite.
    add_test(NAME ${name} COMMAND ${name})
    set_tests_properties(${name} PROPERTIES
        TIMEOUT ${T_TIMEOUT}
        ENVIRONMENT "QT_QPA_PLATFORM=offscreen;LANG=${T_LOCALE};LC_ALL=${T_LOCALE};HOME=${home};XDG_CONFIG_HOME=${home}/.config;XDG_DATA_HOME=${home}/.local/share;XDG_CACHE_HOME=${home}/.cache;XDG_RUNTIME_DIR=${home}/run;ASAN_OPTIONS=detect_leaks=1:abort_on_error=0;LSAN_OPTIONS=use_tls=0:suppressions=${CMAKE_SOURCE_DIR}/tests/lsan.supp:print_suppressions=0;UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1")
    file(MAKE_DIRECTORY ${home} ${home}/run)
    # Qt refuses a runtime folder that others may read.
    file(CHMOD ${home}/run DIRECTORY_PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE)
endfunction()
