# Our own targets build clean with the usual warnings. The test and fuzz builds make a
# warning fail the build (SMITH_WERROR); a packager's release build only shows it, as a
# newer compiler may warn where an older one did not.
option(SMITH_WERROR "Treat warnings as errors" OFF)

function(smith_warnings target)
  target_compile_options(${target} PRIVATE -Wall -Wextra -Wpedantic $<$<BOOL:${SMITH_WERROR}>:-Werror>)
endfunction()
