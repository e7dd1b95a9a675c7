#!/usr/bin/env bash
# Checks that the layer keeps Qt's members that go round it private: every line of QtMemberSlips.cpp
# marked "slip" fails to compile on a private member, and the file without its slips, where Qt's
# members are named on purpose, builds. Run from CTest: CMAKE BUILD_FOLDER SOURCE.
set -uo pipefail
cmake=$1 build=$2 source=$3

if ! named=$("$cmake" --build "$build" --target qt_member_named 2>&1); then
  echo "Qt's members named on purpose do not build:"
  echo "$named"
  exit 1
fi
if slips=$("$cmake" --build "$build" --target qt_member_slips 2>&1); then
  echo "The slips compiled."
  exit 1
fi
status=0
while IFS=: read -r line text; do
  if ! grep -qE "QtMemberSlips\.cpp:$line:[0-9]+: error: .*(private|inaccessible)" <<<"$slips"; then
    echo "line $line is not refused as a private member:$text"
    status=1
  fi
done < <(grep -n '// slip$' "$source")
if [ $status -ne 0 ]; then
  echo "The compiler said:"
  echo "$slips"
fi
exit $status
