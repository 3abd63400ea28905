# Writes a C++ source that registers the bytes of INPUT as resource TYPE/NAME.
file(READ "${INPUT}" hex HEX)
string(LENGTH "${hex}" hexLength)
math(EXPR size "${hexLength} / 2")
string(REGEX REPLACE "([0-9a-f][0-9a-f])" "0x\\1," bytes "${hex}")
string(REGEX REPLACE "((0x..,){16})" "\\1\n    " bytes "${bytes}")
string(MAKE_C_IDENTIFIER "${TYPE}_${NAME}" id)
if(size EQUAL 0)
  set(bytes "0")
endif()
file(WRITE "${OUTPUT}.tmp"
"// Generated from ${NAME}; do not edit.
#include \"platform/Resources.h\"

namespace {
const unsigned char kBytes[] = {
    ${bytes}
};
const platform::ResourceRegistration kRegistration{\"${TYPE}\", \"${NAME}\", kBytes, ${size}};
} // namespace
")
file(COPY_FILE "${OUTPUT}.tmp" "${OUTPUT}" ONLY_IF_DIFFERENT)
file(REMOVE "${OUTPUT}.tmp")
