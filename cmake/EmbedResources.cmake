# Builds files into a target as resources looked up by type and name at run time.
#
#   smith_embed_resources(<target> TYPE <type> FILES <file>...)
#
# Each file becomes a resource named after the file (without folder). The generated
# source registers the bytes with the platform's resource registry when the program
# starts; it is regenerated whenever a file changes. The objects are handed to every
# target that links <target>, so a static library's resources are never dropped.
set(SMITH_EMBED_SCRIPT "${CMAKE_CURRENT_LIST_DIR}/EmbedFile.cmake")

function(smith_embed_resources target)
  cmake_parse_arguments(ARG "" "TYPE" "FILES" ${ARGN})
  set(objects ${target}_resources)
  set(sources)
  foreach(file IN LISTS ARG_FILES)
    get_filename_component(name "${file}" NAME)
    get_filename_component(path "${file}" ABSOLUTE)
    set(out "${CMAKE_CURRENT_BINARY_DIR}/resource_${ARG_TYPE}_${name}.cpp")
    add_custom_command(
      OUTPUT "${out}"
      COMMAND ${CMAKE_COMMAND} -DINPUT=${path} -DOUTPUT=${out} -DTYPE=${ARG_TYPE} -DNAME=${name}
              -P "${SMITH_EMBED_SCRIPT}"
      DEPENDS "${path}" "${SMITH_EMBED_SCRIPT}"
      COMMENT "Embedding resource ${ARG_TYPE}/${name}"
      VERBATIM)
    list(APPEND sources "${out}")
  endforeach()
  add_library(${objects} OBJECT ${sources})
  target_link_libraries(${objects} PRIVATE platform)
  target_sources(${target} INTERFACE $<TARGET_OBJECTS:${objects}>)
endfunction()
