# Sourced by the shell tests: whether a program holds a file, asked without taking a lock.
# A probe that locked the file itself (flock -n) would, in the moment it holds the lock,
# make the program's own open of that file fail with "in use by another program".
# fcntl's F_GETLK only asks; the programs hold their files with a record lock over the
# whole file. struct flock is {short type, short whence, off_t start, off_t len, pid_t pid}.

# lock_state FILE: exit 0 when another process holds a lock on FILE, 1 when none, 2 on error.
lock_state() {
  perl -MFcntl -e '
    open(my $file, "<", $ARGV[0]) or exit 2;
    my $lock = pack("s s x4 q q l x4", F_WRLCK, SEEK_SET, 0, 0, 0);
    fcntl($file, F_GETLK, $lock) or exit 2;
    exit(unpack("s", $lock) == F_UNLCK ? 1 : 0);' "$1"
}
held() { lock_state "$1"; }
free() {
  local state=0
  lock_state "$1" || state=$?
  [ "$state" = 1 ]
}
