#!/usr/bin/env bash
# Runs one GoogleTest binary and fails it when it ends before its last test, even with code 0
# (a test that ends the process would otherwise hide every test after it). GoogleTest creates
# the marker file when the run starts and deletes it once every test has run.
set -u
marker=$(mktemp "${TMPDIR:-/tmp}/vaelmoor-test-run-XXXXXX")
export TEST_PREMATURE_EXIT_FILE=$marker
"$@"
status=$?
if [ "$status" -eq 0 ] && [ -e "$marker" ]; then
  echo "run-test-binary: $1 ended before its last test ran" >&2
  status=1
fi
rm -f "$marker"
exit "$status"
