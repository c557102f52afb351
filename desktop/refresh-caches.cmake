# Run by the install and the uninstall: on a live prefix, refresh the menu,
# MIME and icon caches so the entry and *.kel show (or go) at once. Under
# DESTDIR (a package being staged) the package's own triggers do it. A missing
# or failing tool never fails the run.
# In: CMAKE_INSTALL_PREFIX, KELMO_DATADIR (relative to the prefix or absolute).

# The script runs without the project's policies.
cmake_policy(PUSH)
cmake_policy(VERSION 3.22)
if("$ENV{DESTDIR}" STREQUAL "")
  if(NOT IS_ABSOLUTE "${KELMO_DATADIR}")
    set(KELMO_DATADIR "${CMAKE_INSTALL_PREFIX}/${KELMO_DATADIR}")
  endif()
  set(kelmo_refresh
      "update-desktop-database|-q|${KELMO_DATADIR}/applications"
      "update-mime-database|${KELMO_DATADIR}/mime")
  # An icon cache only goes stale if one is there; never start one.
  if(EXISTS "${KELMO_DATADIR}/icons/hicolor/icon-theme.cache")
    list(APPEND kelmo_refresh "gtk-update-icon-cache|-q|-t|${KELMO_DATADIR}/icons/hicolor")
  endif()
  foreach(step IN LISTS kelmo_refresh)
    string(REPLACE "|" ";" step "${step}")
    list(POP_FRONT step tool)
    list(GET step -1 folder)
    find_program(kelmo_tool_path NAMES ${tool} NO_CACHE)
    # After an uninstall from a prefix that never had our files there is
    # nothing to refresh.
    if(kelmo_tool_path AND IS_DIRECTORY "${folder}")
      list(JOIN step " " shown)
      message(STATUS "Refreshing: ${tool} ${shown}")
      execute_process(COMMAND "${kelmo_tool_path}" ${step} RESULT_VARIABLE rc)
      if(NOT rc EQUAL 0)
        message(WARNING "${tool} failed (${rc}); the menu or *.kel may change only after the next login")
      endif()
    endif()
    unset(kelmo_tool_path)
  endforeach()
endif()
cmake_policy(POP)
