#!/usr/bin/env bash
# The installed game: builds the Debian package from a built folder (default: build), unpacks it into a
# temporary root (dpkg -x) and also installs the build under a second prefix (cmake --install), then runs
# each copy from there with the demo input. Each must find its own resource folder, draw its texts with the
# UI kit's faces (the package depends on their font packages), and write its save into the XDG data home. Then a copy whose resource folder is gone must
# stop with the error that names where it looked, and find the folder again when pointed to it.
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build}

scripts/package.sh --build-dir "$build"
deb=$(ls "$build"/genosprint_*.deb)
root=$(mktemp -d "${TMPDIR:-/tmp}/genosprint-install.XXXXXX")
trap 'rm -rf "$root"' EXIT

fail() {
  echo "test-install: FAILED: $*" >&2
  [ -f "$root/log" ] && sed 's/^/  | /' "$root/log" >&2
  exit 1
}

# A clean environment: nothing of the build's, the user's data home inside the temporary root. $root/log gets
# what the run printed followed by its log file (the data folder's genosprint.log).
game() {
  local home=$1 status=0
  shift
  env -i PATH=/usr/bin:/bin HOME="$home" XDG_DATA_HOME="$home/.data" "$@" >"$root/log" 2>&1 || status=$?
  cat "$home/.data/GenoSprint/genosprint.log" >>"$root/log" 2>/dev/null || true
  return $status
}

# The UI kit's faces, each from the font package the Debian package depends on.
kit_faces=("Comfortaa Bold:fonts-comfortaa:Comfortaa-Bold.ttf" "League Spartan Black:fonts-league-spartan:LeagueSpartan-Black.otf")

# Every kit face was found (in the install's own font folder or the system's), none fell back to another.
check_fonts() {
  local program=$1 fonts=$2 entry name file
  for entry in "${kit_faces[@]}"; do
    name=${entry%%:*}
    file=${entry##*:}
    grep -qE "^SA: font '$name' from ($fonts|/usr/share/fonts/[a-z]+/[a-z-]+)/$file$" "$root/log" ||
      fail "$program did not load the kit's face '$name' ($file)"
  done
  ! grep -qE "texts use the fallback font|Fonts: " "$root/log" || fail "$program fell back to another face"
  grep -qE "^Font face: 'League Spartan Black' drawn with .*/LeagueSpartan-Black.otf$" "$root/log" ||
    fail "$program did not draw its texts with League Spartan Black"
}

check_copy() {
  local prefix=$1 home=$root/home-$2
  local program=$prefix/bin/genosprint
  [ -x "$program" ] || fail "$program was not installed"
  [ -f "$prefix/share/applications/genosprint.desktop" ] || fail "no desktop entry under $prefix"
  [ -f "$prefix/share/icons/hicolor/256x256/apps/genosprint.png" ] || fail "no icon under $prefix"
  ! grep -q "$PWD/resources" "$program" || fail "$program holds the build's resource path"

  game "$home" "$program" --headless --frames 600 --seed 1 --input desktop/demo-input.txt ||
    fail "the installed game at $program did not run"
  grep -q "Resources: $prefix/share/genosprint$" "$root/log" || fail "$program did not use $prefix/share/genosprint"
  [ -s "$home/.data/GenoSprint/data.dat" ] || fail "$program wrote no save into \$XDG_DATA_HOME/GenoSprint"
  ! grep -q "^\(error\|ERROR\|Error\)" "$root/log" || fail "$program logged errors"

  # With a window (Xvfb) the texts need their font faces.
  game "$home" xvfb-run -a -s "-screen 0 720x1280x24" "$program" --frames 90 --seed 1 \
    --screenshot "$home/shot.png" || fail "the installed game at $program did not run in a window"
  check_fonts "$program" "$prefix/share/genosprint/fonts"
  [ -s "$home/shot.png" ] || fail "$program wrote no screenshot"
  echo "ok: $program runs from its install location"
}

depends=$(dpkg-deb -f "$deb" Depends)
for entry in "${kit_faces[@]}" "DejaVu:fonts-dejavu-core:"; do
  package=${entry#*:}
  package=${package%%:*}
  [[ ", $depends," == *", $package"[,\ ]* ]] || fail "the package does not depend on $package (Depends: $depends)"
done
dpkg -x "$deb" "$root/deb"
check_copy "$root/deb/usr" deb
cmake --install "$build" --prefix "$root/prefix" >/dev/null
check_copy "$root/prefix" prefix

# Without its resource folder the game stops and names the places it looked at.
mv "$root/prefix/share/genosprint" "$root/moved"
if game "$root/home-missing" "$root/prefix/bin/genosprint" --headless --frames 10; then
  fail "the game ran without its resource folder"
fi
grep -q "$root/prefix/share/genosprint" "$root/log" || fail "the error does not name $root/prefix/share/genosprint"
grep -q -- "--resources" "$root/log" || fail "the error does not say how to point to the resources"
game "$root/home-missing" "$root/prefix/bin/genosprint" --headless --frames 10 --resources "$root/moved" ||
  fail "--resources did not point the game to its folder"
game "$root/home-missing" env GENOSPRINT_RESOURCES="$root/moved" "$root/prefix/bin/genosprint" --headless \
  --frames 10 || fail "GENOSPRINT_RESOURCES did not point the game to its folder"
grep -q "Resources: $root/moved$" "$root/log" || fail "GENOSPRINT_RESOURCES was not used"
echo "ok: a missing resource folder gives the error naming where the game looked"
