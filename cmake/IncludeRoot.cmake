# Gives a library the include root of its own folder alone: headers are included by their
# path in the source tree ("session/window/<file>.h"), yet no target sees the folders it
# does not link. The root is a folder in the build tree holding one link, at the source
# folder's path, to it. Where the system makes no symbolic link (Windows without the right
# to), the root is the source tree's top folder: every folder is seen then, and the
# includes are the same.
#
#   smith_include_root(<target>)   (from the library's own CMakeLists.txt)
function(smith_include_root target)
  file(RELATIVE_PATH folder "${PROJECT_SOURCE_DIR}" "${CMAKE_CURRENT_SOURCE_DIR}")
  string(REPLACE "/" "-" name "${folder}")
  set(root "${CMAKE_BINARY_DIR}/include-roots/${name}")
  if(NOT EXISTS "${root}/${folder}")
    cmake_path(GET folder PARENT_PATH parent)
    file(MAKE_DIRECTORY "${root}/${parent}")
    file(CREATE_LINK "${CMAKE_CURRENT_SOURCE_DIR}" "${root}/${folder}" SYMBOLIC RESULT linked)
    if(NOT linked EQUAL 0)
      set(root "${PROJECT_SOURCE_DIR}")
    endif()
  endif()
  target_include_directories(${target} PUBLIC "${root}")
endfunction()
