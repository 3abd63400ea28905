# Gives a library the include root of its own folder alone: headers are included as
# "<folder>/<file>.h", yet no target sees the folders it does not link. The root is a
# folder in the build tree holding one link, named like the source folder, to it. Where
# the system makes no symbolic link (Windows without the right to), the root is the
# source tree's top folder: every folder is seen then, and the includes are the same.
#
#   smith_include_root(<target>)   (from the library's own CMakeLists.txt)
function(smith_include_root target)
  get_filename_component(folder "${CMAKE_CURRENT_SOURCE_DIR}" NAME)
  set(root "${CMAKE_BINARY_DIR}/include-roots/${folder}")
  if(NOT EXISTS "${root}/${folder}")
    file(MAKE_DIRECTORY "${root}")
    file(CREATE_LINK "${CMAKE_CURRENT_SOURCE_DIR}" "${root}/${folder}" SYMBOLIC RESULT linked)
    if(NOT linked EQUAL 0)
      set(root "${PROJECT_SOURCE_DIR}")
    endif()
  endif()
  target_include_directories(${target} PUBLIC "${root}")
endfunction()
