#!/usr/bin/env bash
# Runs one GoogleTest binary and fails it when it ends before its last test, even with code 0
# (a test that ends the process would otherwise hide every test after it). GoogleTest creates
# the marker file when the run starts and deletes it once every test has run.
# It also starts the binary in an empty folder of its own and fails it when the folder is not
# empty afterwards: every test works in its scratch folder, never in the folder it was started
# in (started from the top of the tree, that is the source tree).
set -u
marker=$(mktemp "${TMPDIR:-/tmp}/vaelmoor-test-run-XXXXXX")
work=$(mktemp -d "${TMPDIR:-/tmp}/vaelmoor-test-cwd-XXXXXX")
export TEST_PREMATURE_EXIT_FILE=$marker
(cd "$work" && exec "$@")
status=$?
if [ "$status" -eq 0 ] && [ -e "$marker" ]; then
  echo "run-test-binary: $1 ended before its last test ran" >&2
  status=1
fi
left=$(cd "$work" && find . -mindepth 1 | sort | head -20)
if [ -n "$left" ]; then
  echo "run-test-binary: $1 left files in the folder it was started in (a test must write into" >&2
  echo "its scratch folder):" >&2
  printf '%s\n' "$left" | sed 's/^/  /' >&2
  status=1
fi
rm -f "$marker"
rm -rf "$work"
exit "$status"
