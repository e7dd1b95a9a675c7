#!/usr/bin/env bash
# Checks that a family table left one row short does not compile: for each table below, a copy of its
# file with one row cut out stands in for the file, and building it must stop at the table's size
# check with its message. A row text not found once in its file fails too, so the cases follow the
# tables. Run from CTest: CMAKE BUILD_FOLDER SOURCE_FOLDER.
set -uo pipefail
cmake=$1 build=$2 source=$3
copies=$build/short_tables/src
unit=$build/short_tables/Unit.cpp

# file|the row cut out|the size check's message
cases=(
  'settings/ColourButtons.cpp|{{[](TForm7& f, TColor c) { SetFontColor(f.GradBtn1, c); }}},|one binding per colour button'
  'ui/Unit7.cpp|, &TForm7::CBut15|one row per colour button'
  'ui/Unit7.cpp|, &TForm7::CBox12|one row per menu box'
  'ui/Unit7.cpp|{&TForm7::CBox11, " Выход", 212, 97},|one row per menu box'
  'ui/Unit7.cpp|{&TForm7::Edit6, &TForm7::RadioButton17, &TForm7::SpeedButton6},|one row per picture slot'
  'ui/Unit1.cpp|{&N32, "Выход", N10},|one row per context-menu item'
  'settings/LookKeys.h|, &TForm1::N12|one row per "MENU" key'
)

status=0
for row in "${cases[@]}"; do
  IFS='|' read -r file cut message <<<"$row"
  text=$(<"$source/$file")
  rest=${text#*"$cut"}
  if [ "$rest" = "$text" ] || [ "${rest#*"$cut"}" != "$rest" ]; then
    echo "$file: the row is not there once: $cut"
    status=1
    continue
  fi
  rm -rf "$copies"
  mkdir -p "$(dirname "$copies/$file")"
  printf '%s\n' "${text/"$cut"/}" >"$copies/$file"
  printf '#include "%s"\n' "$file" >"$unit"
  if built=$("$cmake" --build "$build" --target short_tables 2>&1); then
    echo "$file compiles with a row cut out: $cut"
    status=1
  elif ! grep -qF "static assertion failed: $message" <<<"$built"; then
    echo "$file with a row cut out fails, but not at its size check \"$message\": $cut"
    echo "$built"
    status=1
  fi
done
rm -rf "$copies"
printf '\n' >"$unit"
exit $status
