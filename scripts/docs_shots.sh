#!/usr/bin/env bash
# Makes every picture of README.md and docs/ from the current game, under Xvfb at the 720 x 1280 reference
# with fixed seeds, so that the same build gives the same pictures.
#   scripts/docs_shots.sh [SHOT...]   (default: every shot; e.g. scripts/docs_shots.sh race podium)
# Builds what it needs first (the game, autoplay, contact_sheet in build/).
#
# A game shot is one line of `game_shots`: the picture's name (docs/<name>.png), the play it is taken from
# and the frame of that play. A play "LEVEL/POLICY" is autoplay's recorded play of that level by that lab
# policy (autoplay --record: its start save and its touches as an input script, seed 1), replayed in a window;
# every shot of one play is taken in one run. A frame is a number or counts from a touch of the play, so
# that it stays on its moment when the lab or the race takes longer: first+N (N frames after the first
# touch), race+N (after the race's steering press began: the longest press of the play), end-N (before the
# last touch, the win panel's button). To add a picture, add a line (and link it from the README).
# Pictures that are not one frame of a play are the functions listed in `made_shots`.
set -euo pipefail
cd "$(dirname "$0")/.."

#               name       play       frame
game_shots=(
  "screenshot   1/greedy   first+90"   # the lab behind the menu of level 2, after an injection
  "lab-hint     0/greedy   100"        # level 1: the swipe hint with its hand over the first containers
  "lab-syringe  0/greedy   first+10"   # the syringe drawing DNA from the tapped container
  "podium-first 0/greedy   end-120"   # a first place: the crown on the player's head, confetti
  "win-panel-first 0/greedy end-10"   # the win panel of a first place
  "podium-third 2/brute    end-120"   # a third place: all three places and the player's marker in view
  "win-panel    1/greedy   end-10"     # the win panel with the bar towards the next DNA
  # The first level of each zone: the countdown under the start gate (100 frames after the start press), the
  # race at a road feature (900 frames after it), the podium.
  "world-meadow-countdown    0/greedy    398"
  "world-meadow-race         0/greedy    1198"   # crates on the road, trees and bushes beside it
  "world-meadow-finish       0/greedy    end-200"    # the podium, confetti
  "world-desert-countdown    10/greedy   1386"
  "world-desert-race         10/greedy   2186"   # a treadmill on one branch, a mine on the other, cacti
  "world-desert-finish       10/greedy   end-200"
  "world-snow-countdown      20/greedy   1850"
  "world-snow-race           20/greedy   2650"   # a treadmill, a brick wall, a climbing wall with holds
  "world-snow-finish         20/greedy   end-200"
  "world-volcano-countdown   30/greedy   2714"
  "world-volcano-race        30/greedy   3514"   # a treadmill and brick walls, lava pools
  "world-volcano-finish      30/greedy   end-200"
)
made_shots=(balance design-contact-sheet quality-levels hint-steps)

out=docs
build=build
game=$build/bin/genosprint
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

scripts/deps.sh build desktop test
[ -f "$build/build.ninja" ] || cmake --preset default >/dev/null
cmake --build "$build" --target genosprint autoplay contact_sheet -j "$(nproc)" >/dev/null

window() {
  SDL_AUDIODRIVER=dummy xvfb-run -a -s "-screen 0 720x1280x24" "$game" --window 720x1280 --quiet "$@" \
    >>"$work/runs.log" 2>&1 || { echo "docs_shots: the game failed ($*); see below" >&2; cat "$work/runs.log" >&2; exit 1; }
}

# The frame a shot names in the input script: a number, or first+N, race+N, end-N (see the top).
frame_of() {
  local at=$1 script=$2 anchor offset
  case "$at" in
    *[+-]*) anchor=${at%%[+-]*}; offset=${at#"$anchor"} ;;
    *) echo "$at"; return ;;
  esac
  awk -v anchor="$anchor" -v offset="$offset" '
    $1 == "frame" && $3 == "down" { if (!first) first = $2; last = $2; down = $2 }
    $1 == "frame" && $3 == "up" && $2 - down > longest { longest = $2 - down; race = down }
    END {
      at = anchor == "first" ? first : anchor == "race" ? race : anchor == "end" ? last : -1
      if (at < 0) { print "docs_shots: unknown frame anchor " anchor > "/dev/stderr"; exit 1 }
      print at + offset
    }' "$script"
}

# Replays one recorded play and copies the frames of the named shots to docs/.
shoot_play() {
  local play=$1 names=$2 frames=$3
  local dir=$work/${play//\//-}
  mkdir -p "$dir"
  "$build/bin/autoplay" --record "${play%%/*}" "${play#*/}" "$dir/input.txt" >/dev/null 2>&1 ||
    { echo "docs_shots: autoplay --record ${play%%/*} ${play#*/} failed" >&2; exit 1; }
  local shot_frame frame_list=()
  IFS=, read -ra shot_frames <<<"$frames"
  for shot_frame in "${shot_frames[@]}"; do frame_list+=("$(frame_of "$shot_frame" "$dir/input.txt")"); done
  local list last
  list=$(IFS=,; echo "${frame_list[*]}")
  last=$(tr , "\n" <<<"$list" | sort -n | tail -1)
  window --data "$dir/input.txt.data" --input "$dir/input.txt" --seed 1 --frames "$last" \
    --screenshot "$dir/shot.png" --shot-frames "$list"
  local i=0 name frame
  for name in $names; do
    frame=${frame_list[$i]}
    cp "$dir/shot-$frame.png" "$out/$name.png"
    echo "docs_shots: $out/$name.png ($play, frame $frame)"
    i=$((i + 1))
  done
}

# The balance chart: autoplay's chart of a short run over the first ten levels.
shot_balance() {
  "$build/bin/autoplay" --levels 0-29 --plays 16 --out "$work/autoplay" >"$work/autoplay.txt" 2>&1 ||
    { cat "$work/autoplay.txt" >&2; exit 1; }
  cp "$work/autoplay/autoplay.png" "$out/balance.png"
  echo "docs_shots: $out/balance.png (autoplay --levels 0-29 --plays 16)"
}

# The four design versions in two colour designs (scripts/design_shots.sh takes them again with FRESH=1).
shot_design-contact-sheet() {
  FRESH=1 scripts/design_shots.sh "$build" "$out/design"
}

# The lab on a high-end phone (multisampling, full resolution) beside a mid-range one (0.75 resolution).
shot_quality-levels() {
  local phone
  for phone in 8000 3000; do
    window --phone "$phone" --data "$work/quality-$phone" --input desktop/demo-input.txt --seed 1 --frames 300 \
      --screenshot "$work/quality-$phone.png"
  done
  "$build/bin/contact_sheet" 2 1 "$out/quality-levels.png" "$work/quality-8000.png" "$work/quality-3000.png"
  echo "docs_shots: $out/quality-levels.png (--phone 8000 and --phone 3000)"
}

# Level 1 played as the hint's hand shows (desktop/hint-input.txt): each hint step (the last one, drag to
# steer, at the start of the race), and the race with the player's marker.
shot_hint-steps() {
  local dir=$work/hints
  window --data "$dir" --input desktop/hint-input.txt --seed 1 --frames 1300 --screenshot "$dir.png" \
    --shot-frames 180,330,500,725,1300
  cp "$dir-180.png" "$out/hint-1-container.png"
  cp "$dir-330.png" "$out/hint-2-syringe.png"
  cp "$dir-500.png" "$out/hint-3-start-pad.png"
  cp "$dir-725.png" "$out/hint-4-steer.png"
  cp "$dir-1300.png" "$out/race-marker.png"
  echo "docs_shots: $out/hint-1-container.png hint-2-syringe.png hint-3-start-pad.png hint-4-steer.png race-marker.png"
}

wanted() { [ ${#selected[@]} -eq 0 ] || [[ " ${selected[*]} " == *" $1 "* ]]; }
selected=("$@")
for name in "${selected[@]}"; do
  known=0
  for line in "${game_shots[@]}" "${made_shots[@]}"; do [ "${line%% *}" = "$name" ] && known=1; done
  [ "$known" -eq 1 ] || { echo "docs_shots: no shot named '$name'" >&2; exit 2; }
done

# The game shots, grouped by play in the order listed.
declare -A play_names play_frames
plays=()
for line in "${game_shots[@]}"; do
  read -r name play frame <<<"$line"
  wanted "$name" || continue
  [ -n "${play_names[$play]:-}" ] || plays+=("$play")
  play_names[$play]="${play_names[$play]:-} $name"
  play_frames[$play]="${play_frames[$play]:+${play_frames[$play]},}$frame"
done
for play in "${plays[@]}"; do shoot_play "$play" "${play_names[$play]}" "${play_frames[$play]}"; done
for name in "${made_shots[@]}"; do
  if wanted "$name"; then "shot_$name"; fi
done
