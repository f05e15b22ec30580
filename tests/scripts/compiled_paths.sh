#!/bin/bash
# Usage: compiled_paths.sh ROOT BUILD PROGRAM...
# The compile cache hands what one checkout compiled to every other, so nothing compiled may name a file of the project
# by its full path: a failed check would cite, and the debugger would show, the files of whichever checkout filled the
# cache. The programs and the precompiled headers in BUILD, of the checkout at ROOT, name them from the root. (A
# precompiled header also names itself, by its place in BUILD, which no object keeps.)
set -u
root=$1 build=$2
shift 2

folders=()
for folder in "$root"/src/*/ "$root"/tests/*/; do
  folder=${folder%/}
  folders+=("${folder#"$root"/}")
done
any_folder="($(IFS='|' && echo "${folders[*]}"))(/|$)"
full_path="^/.*/$any_folder"

# Fails when file $1 names no project file by its full path, and prints the first that it names so.
full_path_in() { strings -a -n 6 "$1" | grep -m1 -E "$full_path"; }

headers=("$build"/CMakeFiles/*/cmake_pch.hxx.gch)
[[ -f ${headers[0]} ]] || { echo "$build holds no precompiled header, so this test proves nothing"; exit 1; }
for file in "${headers[@]}" "$@"; do
  if found=$(full_path_in "$file"); then
    echo "$file names $found"
    exit 1
  fi
done
strings -a "$1" | grep -qE "^$any_folder" || { echo "$1 names no project file, so this test proves nothing"; exit 1; }
echo "ok"
