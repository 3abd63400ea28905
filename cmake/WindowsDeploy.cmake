# A program's Windows form: a window program (no console of its own). With a shared Qt
# (Qt's own MinGW kit), an install step puts the Qt libraries and plugins it needs beside
# it with Qt's windeployqt; a static Qt (scripts/windows-qt) is linked into the program,
# which then needs nothing but Windows' own DLLs. Nothing on other systems.
#
#   smith_windows_program(<target> <install destination>)
function(smith_windows_program target destination)
  if(NOT WIN32)
    return()
  endif()
  set_target_properties(${target} PROPERTIES WIN32_EXECUTABLE ON)
  get_target_property(qt_kind Qt6::Core TYPE)
  if(qt_kind STREQUAL "STATIC_LIBRARY")
    return()
  endif()
  get_target_property(qmake Qt6::qmake IMPORTED_LOCATION)
  get_filename_component(qt_bin "${qmake}" DIRECTORY)
  find_program(SMITH_WINDEPLOYQT windeployqt HINTS "${qt_bin}" REQUIRED)
  install(CODE "execute_process(COMMAND \"${SMITH_WINDEPLOYQT}\" --no-translations
                  \"\${CMAKE_INSTALL_PREFIX}/${destination}/$<TARGET_FILE_NAME:${target}>\"
                  COMMAND_ERROR_IS_FATAL ANY)" COMPONENT system)
endfunction()

# With a static Qt only the default platform plugin is linked into a program: a program
# that runs offscreen (the widget tests, the screenshot driver) takes that one too.
function(smith_offscreen_capable target)
  if(TARGET Qt6::QOffscreenIntegrationPlugin)
    get_target_property(qt_kind Qt6::Core TYPE)
    if(qt_kind STREQUAL "STATIC_LIBRARY")
      qt_import_plugins(${target} INCLUDE Qt6::QOffscreenIntegrationPlugin)
    endif()
  endif()
endfunction()
