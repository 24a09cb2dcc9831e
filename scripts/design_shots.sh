#!/usr/bin/env bash
# Screenshots of the menu, the lab (epic list), settings and the win panel for every design version and two
# colour designs, under Xvfb at the 720 x 1280 reference, and a contact sheet of them all.
#   scripts/design_shots.sh [BUILD_DIR] [OUT_DIR]   (defaults: build, docs/design)
# Screenshots already in OUT_DIR are kept; FRESH=1 takes them all again.
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build}
out=${2:-docs/design}
game="$build/bin/genosprint"
sheet="$build/bin/contact_sheet"
[ -x "$game" ] && [ -x "$sheet" ] || { echo "design_shots: build first ($game, $sheet)" >&2; exit 1; }
mkdir -p "$out"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

run() { xvfb-run -a -s "-screen 0 720x1280x24" "$game" --window 720x1280 --quiet "$@" >/dev/null 2>&1; }

# Consent accepted once, so that every run starts at the menu.
run --frames 200 --data "$work/data" --input desktop/demo-input.txt
# Menu at 240; the epic list at 330; settings at 420; the win panel at 900 (f starts, a second f lifts the
# pause the same key sets, g wins).
cat > "$work/input.txt" <<'INPUT'
frame 250 down 262 1198
frame 252 up 262 1198
frame 340 down 646 1196
frame 342 up 646 1196
frame 430 down 646 918
frame 432 up 646 918
frame 440 key f
frame 446 key f
frame 470 key g
INPUT
shots=()
for version in Amur Koala Viper Cat; do
  for colors in inner mono; do
    name="$version-$colors"
    for screen in menu lab settings win; do shots+=("$out/$name-$screen.png"); done
    [ -z "${FRESH:-}" ] && [ -f "$out/$name-win.png" ] && continue  # kept from an earlier run
    cp -r "$work/data" "$work/data-$name"
    run --dev --frames 900 --data "$work/data-$name" --input "$work/input.txt" \
      --design "version=$version,uiColorDesign=$colors" --screenshot "$work/$name.png" --shot-frames 240,330,420
    for screen in menu:240 lab:330 settings:420; do
      cp "$work/$name-${screen#*:}.png" "$out/$name-${screen%%:*}.png"
    done
    cp "$work/$name.png" "$out/$name-win.png"
  done
done
"$sheet" 8 4 docs/design-contact-sheet.png "${shots[@]}"
echo "design_shots: ${#shots[@]} screenshots in $out, contact sheet docs/design-contact-sheet.png"
