#!/bin/sh
# Compiler launcher: ccache, with a precompiled header's own compile in ccache's depend mode.
# Otherwise ccache may hand back a header compiled from an earlier text of its headers when only
# their comments changed (the preprocessed text is the same), and GCC then reads those headers a
# second time past their "#pragma once", whose check compares the files' bytes. Depend mode keys
# the result on the bytes of every header the compile read; a namespace of its own leaves aside
# what the cache filed before (a stale header under the current headers' bytes).
# Usage: compiler_launcher.sh <ccache> <compiler> <args...>
ccache=$1
shift
for arg in "$@"; do
  case $arg in
    *.gch) CCACHE_DEPEND=1 CCACHE_NAMESPACE=pch-depend exec "$ccache" "$@" ;;
  esac
done
exec "$ccache" "$@"
