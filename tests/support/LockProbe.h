#pragma once
// Whether another process holds a lock on a file, asked without taking one: a probe that
// locked the file itself would, while it holds the lock, make a program's own open of that
// file fail as "in use by another program".

enum class LockState { Held, Free, Unknown };

// Asks the system about a write lock over the whole file at `path` (POSIX: F_OFD_GETLK,
// which reports record and open-file-description locks alike).
LockState lockStateOf(const char *path);

// Whether a reader that takes the content's read lock (ReadBetweenWrites) would read `path`
// now (POSIX only).
bool readerComesIn(const char *path);
