#!/usr/bin/env bash
# Screenshots of the menu, the lab (epic list), settings, the win panel and the win panel offering a DNA for
# an ad (GET IT) for every design version and two colour designs, under Xvfb at the 720 x 1280 reference;
# the menu and the win panel once more at the tall 9:19.5 phone shape (720 x 1560); and a contact sheet of
# them all.
#   scripts/design_shots.sh [BUILD_DIR] [OUT_DIR]   (defaults: build, docs/design)
# Screenshots already in OUT_DIR are kept; FRESH=1 takes them all again.
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build}
out=${2:-docs/design}
game="$build/bin/genosprint"
sheet="$build/bin/contact_sheet"
savefile="$build/bin/savefile"
[ -x "$game" ] && [ -x "$sheet" ] && [ -x "$savefile" ] || {
  echo "design_shots: build first ($game, $sheet, $savefile)" >&2
  exit 1
}
mkdir -p "$out"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# run WIDTHxHEIGHT ARGS...
run() {
  local size=$1
  shift
  xvfb-run -a -s "-screen 0 ${size}x24" "$game" --window "$size" --quiet "$@" >/dev/null 2>&1
}

# Consent accepted once, so that every run starts at the menu.
run 720x1280 --frames 200 --data "$work/data" --input desktop/demo-input.txt
# The same save at level 14 with every DNA reached before it owned: winning it fills the bar towards a DNA
# shown twice, which the panel offers for an ad.
"$savefile" dump "$work/data/data.dat" | python3 -c '
import json, sys
save = json.load(sys.stdin)
items = json.load(open("resources/rewards/endItems.json"))["endItems"]
save["currentLevel"] = 14
save["saveNextID"] = save["savePreID"] = -1
save["haveItems"] += [i["itemName"] for i in items[1:] if i["unlockLevel"] + (1 if i.get("showTwice") else 0) <= 14]
json.dump(save, sys.stdout)' > "$work/offer.json"
mkdir -p "$work/offer-data"
"$savefile" write "$work/offer-data/data.dat" < "$work/offer.json"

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
# Straight to the win: the offer panel and the tall shape.
cat > "$work/win.txt" <<'INPUT'
frame 240 key f
frame 246 key f
frame 270 key g
INPUT

shots=()
for version in Amur Koala Viper Cat; do
  for colors in inner mono; do
    name="$version-$colors"
    design="version=$version,uiColorDesign=$colors"
    for screen in menu lab settings win offer; do shots+=("$out/$name-$screen.png"); done
    if [ -n "${FRESH:-}" ] || [ ! -f "$out/$name-win.png" ]; then
      cp -r "$work/data" "$work/data-$name"
      run 720x1280 --dev --frames 900 --data "$work/data-$name" --input "$work/input.txt" --design "$design" \
        --screenshot "$work/$name.png" --shot-frames 240,330,420
      for screen in menu:240 lab:330 settings:420; do
        cp "$work/$name-${screen#*:}.png" "$out/$name-${screen%%:*}.png"
      done
      cp "$work/$name.png" "$out/$name-win.png"
    fi
    if [ -n "${FRESH:-}" ] || [ ! -f "$out/$name-offer.png" ]; then
      cp -r "$work/offer-data" "$work/offer-$name"
      run 720x1280 --dev --frames 700 --data "$work/offer-$name" --input "$work/win.txt" --design "$design" \
        --screenshot "$out/$name-offer.png"
    fi
  done
done

# The tall phone shape (9:19.5), Amur inner: the menu and the win panel.
tall="$out/Amur-inner-9x19.5"
if [ -n "${FRESH:-}" ] || [ ! -f "$tall-win.png" ]; then
  cp -r "$work/data" "$work/data-tall"
  run 720x1560 --dev --frames 700 --data "$work/data-tall" --input "$work/win.txt" \
    --design "version=Amur,uiColorDesign=inner" --screenshot "$tall-win.png" --shot-frames 230
  cp "$out/Amur-inner-9x19.5-win-230.png" "$tall-menu.png" && rm "$out/Amur-inner-9x19.5-win-230.png"
fi
shots+=("$tall-menu.png" "$tall-win.png")

"$sheet" 10 4 docs/design-contact-sheet.png "${shots[@]}"
echo "design_shots: ${#shots[@]} screenshots in $out, contact sheet docs/design-contact-sheet.png"
