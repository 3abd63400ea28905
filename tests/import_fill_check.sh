#!/usr/bin/env bash
# Runs the picture import sweep twice, with the allocator filling new memory with 17 and
# then with 34: the portrait digests agree only if no byte that the file does not define
# reaches a stored portrait.   import_fill_check.sh CHARSMITH_TESTS
set -euo pipefail
binary=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
for fill in 17 34; do
  ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}malloc_fill_byte=$fill:max_malloc_fill_size=268435456" \
    SMITH_IMPORT_DIGEST="$work/$fill" "$binary" --gtest_filter='PictureImportSweep.*' >"$work/log$fill" 2>&1 ||
    { cat "$work/log$fill"; exit 1; }
done
diff "$work/17" "$work/34"
echo "Portrait digests of $(wc -l <"$work/17") sweeps agree under malloc fill bytes 17 and 34."
