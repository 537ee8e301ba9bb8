include(GNUInstallDirs)

# Where the install folder goes under the prefix. On Linux it is a private
# program folder, lib/kalvo/, with links in bin/ for the programs; on Windows
# the prefix itself is the install folder.
if(WIN32)
  set(KALVO_INSTALL_DIR "." CACHE STRING "The install folder, relative to the prefix")
else()
  set(KALVO_INSTALL_DIR "lib/kalvo" CACHE STRING "The install folder, relative to the prefix")
endif()

# What the install folder is made of: `kalvo_stage` (defined once every
# folder is read) builds these and nothing else, no test program.
function(kalvo_stage_part target)
  set_property(GLOBAL APPEND PROPERTY KALVO_STAGED_TARGETS ${target})
endfunction()

# A program that lives at the top of the install folder, with a link in bin/
# where the platform has them.
function(kalvo_stage_program target)
  kalvo_stage_part(${target})
  set_target_properties(${target} PROPERTIES
    RUNTIME_OUTPUT_DIRECTORY ${KALVO_STAGE_DIR}
    BUILD_RPATH "$ORIGIN"
    INSTALL_RPATH "$ORIGIN")
  install(TARGETS ${target} RUNTIME DESTINATION ${KALVO_INSTALL_DIR})
  if(NOT WIN32)
    file(RELATIVE_PATH to_folder /${CMAKE_INSTALL_BINDIR} /${KALVO_INSTALL_DIR})
    set(link ${CMAKE_BINARY_DIR}/bin-links/${target})
    file(MAKE_DIRECTORY ${CMAKE_BINARY_DIR}/bin-links)
    file(CREATE_LINK ${to_folder}/${target} ${link} SYMBOLIC)
    install(FILES ${link} DESTINATION ${CMAKE_INSTALL_BINDIR})
  endif()
endfunction()

# A PLC driver plug-in: a module named exactly after the driver (Orvane.so),
# staged into dll/ and finding libDexmor one folder up.
function(kalvo_stage_plugin target)
  kalvo_stage_part(${target})
  set_target_properties(${target} PROPERTIES
    PREFIX ""
    LIBRARY_OUTPUT_DIRECTORY ${KALVO_STAGE_PLUGIN_DIR}
    RUNTIME_OUTPUT_DIRECTORY ${KALVO_STAGE_PLUGIN_DIR}
    BUILD_RPATH "$ORIGIN/.."
    INSTALL_RPATH "$ORIGIN/..")
  install(TARGETS ${target} LIBRARY DESTINATION ${KALVO_INSTALL_DIR}/dll
    RUNTIME DESTINATION ${KALVO_INSTALL_DIR}/dll)
endfunction()

# A GoogleTest executable registered with ctest. Tests find the staged install
# folder through KALVO_TEST_STAGE_DIR and never touch the user's settings.
function(kalvo_add_gtest target)
  cmake_parse_arguments(ARG "" "" "SOURCES;LIBS;LABELS" ${ARGN})
  add_executable(${target} ${ARG_SOURCES})
  find_package(GTest REQUIRED)
  target_link_libraries(${target} PRIVATE ${ARG_LIBS} GTest::gtest GTest::gmock GTest::gtest_main)
  target_compile_definitions(${target} PRIVATE KALVO_TEST_STAGE_DIR="${KALVO_STAGE_DIR}"
    KALVO_TEST_SOURCE_DIR="${CMAKE_SOURCE_DIR}")
  include(GoogleTest)
  # The discovered tests get their properties as one flat list, so no value
  # may itself be a list: one variable each through ENVIRONMENT and
  # ENVIRONMENT_MODIFICATION, and LABELS only when there is one.
  set(properties ENVIRONMENT "QT_QPA_PLATFORM=offscreen"
    ENVIRONMENT_MODIFICATION "KALVO_CONFIG_DIR=set:${CMAKE_CURRENT_BINARY_DIR}/${target}-config")
  list(LENGTH ARG_LABELS label_count)
  if(label_count GREATER 1)
    message(FATAL_ERROR "kalvo_add_gtest(${target}): give at most one label")
  elseif(label_count EQUAL 1)
    list(APPEND properties LABELS ${ARG_LABELS})
  endif()
  gtest_discover_tests(${target} PROPERTIES ${properties} DISCOVERY_TIMEOUT 60)
endfunction()
