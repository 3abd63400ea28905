# Our own targets build clean with the usual warnings, and a warning fails the build.
function(smith_warnings target)
  target_compile_options(${target} PRIVATE -Wall -Wextra -Wpedantic -Werror)
endfunction()
