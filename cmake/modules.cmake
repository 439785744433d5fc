# Helpers that keep each folder's CMakeLists.txt to a few lines.

# GCC 12 at -O3 reports "literal" + std::string as an overlapping memcpy
# (-Wrestrict, a known false positive of that release), so it stays off there.
set(ZK_WARNINGS -Wall -Wextra -Wpedantic -Wshadow -Wnon-virtual-dtor
    -Wno-missing-field-initializers -Werror $<$<CXX_COMPILER_ID:GNU>:-Wno-restrict>)

if(ZK_SANITIZE)
  # GCC's uninitialised-use analysis misfires on sanitizer-instrumented code
  # (std::variant, std::optional); the plain builds keep the warning.
  list(APPEND ZK_WARNINGS $<$<CXX_COMPILER_ID:GNU>:-Wno-maybe-uninitialized>)
  add_compile_options(-fsanitize=address,undefined -fno-omit-frame-pointer)
  add_link_options(-fsanitize=address,undefined)
endif()

# zk_module(NAME SOURCES_DIR [DEPS ...] [PRIVATE_DEPS ...])
# A static library of every .cpp in the calling folder, with src/ on the
# include path. Warnings are errors on our own code only.
function(zk_module name)
  cmake_parse_arguments(ARG "" "" "DEPS;PRIVATE_DEPS" ${ARGN})
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  if(NOT sources)
    # A folder that has no code yet still links as a name.
    add_library(${name} INTERFACE)
    target_include_directories(${name} INTERFACE ${PROJECT_SOURCE_DIR}/src)
    return()
  endif()
  add_library(${name} STATIC ${sources})
  target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR}/src)
  target_compile_options(${name} PRIVATE ${ZK_WARNINGS})
  target_link_libraries(${name} PUBLIC ${ARG_DEPS} PRIVATE ${ARG_PRIVATE_DEPS})
  # The few calls up the game's layers (scripts/check_includes.sh lists them)
  # make a cycle of static libraries; the linker walks it often enough.
  set_property(TARGET ${name} PROPERTY LINK_INTERFACE_MULTIPLICITY 3)
  set_property(GLOBAL APPEND PROPERTY ZK_MODULES ${name})
endfunction()

# zk_engine and zk_game: every engine (game) module, for programs that want all.
function(zk_add_umbrella_targets)
  get_property(modules GLOBAL PROPERTY ZK_MODULES)
  add_library(zk_engine INTERFACE)
  add_library(zk_game INTERFACE)
  foreach(m ${modules})
    if(m MATCHES "^zk_engine_")
      target_link_libraries(zk_engine INTERFACE ${m})
    elseif(m MATCHES "^zk_game_")
      target_link_libraries(zk_game INTERFACE ${m})
    endif()
  endforeach()
  target_link_libraries(zk_game INTERFACE zk_engine)
endfunction()

function(zk_add_subdirectories root)
  file(GLOB_RECURSE lists CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/${root}/*/CMakeLists.txt)
  list(SORT lists)
  foreach(list_file ${lists})
    get_filename_component(dir ${list_file} DIRECTORY)
    add_subdirectory(${dir})
  endforeach()
endfunction()

# zk_test(NAME LIBS ...): one test program of every .cpp in the calling
# folder; each test case is its own ctest entry.
function(zk_test name)
  cmake_parse_arguments(ARG "" "" "LIBS" ${ARGN})
  file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  if(NOT sources)
    return()
  endif()
  add_executable(${name} ${sources})
  target_compile_options(${name} PRIVATE ${ZK_WARNINGS})
  target_link_libraries(${name} PRIVATE zk_test_support ${ARG_LIBS} GTest::gtest GTest::gmock)
  gtest_discover_tests(${name} DISCOVERY_TIMEOUT 60
    PROPERTIES ENVIRONMENT "ZK_TEST=1" TIMEOUT 300)
endfunction()

function(zk_add_test_folders root)
  file(GLOB_RECURSE lists CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/${root}/*/CMakeLists.txt)
  list(SORT lists)
  foreach(list_file ${lists})
    get_filename_component(dir ${list_file} DIRECTORY)
    if(NOT dir STREQUAL "${PROJECT_SOURCE_DIR}/${root}/support")
      add_subdirectory(${dir})
    endif()
  endforeach()
endfunction()
