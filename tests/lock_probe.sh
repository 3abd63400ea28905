# Sourced by the shell tests: whether a program holds a file, asked without taking a lock
# (smith_test_helper held, named by SMITH_TEST_HELPER).
held() { "$SMITH_TEST_HELPER" held "$1" >/dev/null 2>&1; }
free() {
  local state=0
  "$SMITH_TEST_HELPER" held "$1" >/dev/null 2>&1 || state=$?
  [ "$state" = 1 ]
}
