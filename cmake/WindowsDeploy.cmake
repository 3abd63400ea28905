# A program's Windows form: a window program (no console of its own), and an install
# step that puts the Qt libraries and plugins it needs, and the compiler's runtime, beside
# it with Qt's windeployqt.
# Nothing on other systems.
#
#   smith_windows_program(<target> <install destination>)
function(smith_windows_program target destination)
  if(NOT WIN32)
    return()
  endif()
  set_target_properties(${target} PROPERTIES WIN32_EXECUTABLE ON)
  get_target_property(qmake Qt6::qmake IMPORTED_LOCATION)
  get_filename_component(qt_bin "${qmake}" DIRECTORY)
  find_program(SMITH_WINDEPLOYQT windeployqt HINTS "${qt_bin}" REQUIRED)
  install(CODE "execute_process(COMMAND \"${SMITH_WINDEPLOYQT}\" --no-translations
                  \"\${CMAKE_INSTALL_PREFIX}/${destination}/$<TARGET_FILE_NAME:${target}>\"
                  COMMAND_ERROR_IS_FATAL ANY)" COMPONENT system)
endfunction()
