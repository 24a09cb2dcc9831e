#!/usr/bin/env bash
# Makes the game's sound effects, one clip per sound type, with sox (Debian package sox). The clips are
# committed; run this again after changing a recipe. Mono, 22.05 kHz, 16-bit WAV, each brought to a peak
# of -1.5 dBFS, so every clip's loudest sample stays below -1 dBFS.
set -euo pipefail
cd "$(dirname "$0")"
command -v sox >/dev/null || { echo "make_sounds.sh: sox is missing (scripts/deps.sh desktop)" >&2; exit 1; }
fmt=(-r 22050 -c 1 -b 16)
peak=(gain -n -1.5)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# note NAME SECONDS WAVE FREQ [effects...]: one short note in the work folder.
note() {
  local name=$1 len=$2 wave=$3 freq=$4
  shift 4
  sox -n "${fmt[@]}" "$work/$name.wav" synth "$len" "$wave" "$freq" gain -10 "$@"
}
# chain OUT NOTES...: the notes one after another, peak-normalised.
chain() {
  local out=$1
  shift
  local files=()
  for n in "$@"; do files+=("$work/$n.wav"); done
  sox "${files[@]}" "$out" "${peak[@]}"
}

# A new body part pops in: a quick rising blip with a sparkle on top.
sox -n "${fmt[@]}" BodyPart.wav synth 0.18 sine 520:1040 synth 0.18 sine mix 1560 gain -10 fade q 0.005 0.18 0.08 "${peak[@]}"
# A wall bursts: a noise crash falling off, with a low thump under it.
sox -n "${fmt[@]}" BreakWall.wav synth 0.45 brownnoise synth 0.45 sine mix 70:40 gain -10 fade q 0.002 0.45 0.35 "${peak[@]}"
# The syringe draws DNA: a bubbly upward sweep.
sox -n "${fmt[@]}" GetDNA.wav synth 0.35 sine 300:900 gain -10 tremolo 22 60 fade q 0.01 0.35 0.1 "${peak[@]}"
# A wall holds: a short dull knock.
sox -n "${fmt[@]}" HitWall.wav synth 0.16 sine 140:60 synth 0.16 brownnoise mix gain -10 fade q 0.002 0.16 0.12 "${peak[@]}"
# A container opens: a soft pop.
sox -n "${fmt[@]}" OpenContainer.wav synth 0.12 sine 900:400 gain -10 fade q 0.002 0.12 0.1 "${peak[@]}"
# Hit by an obstacle or a mine: a buzzy bonk.
sox -n "${fmt[@]}" ObstacleHit.wav synth 0.3 square 220:90 synth 0.3 sine amod 30 gain -10 fade q 0.002 0.3 0.25 "${peak[@]}"
# DNA injected: a downward squirt into a bright chime.
sox -n "${fmt[@]}" SetDNA.wav synth 0.3 sine 1200:500 gain -10 tremolo 35 40 fade q 0.005 0.3 0.12 "${peak[@]}"
# Winning: a rising major arpeggio.
note w1 0.14 pluck C5 fade q 0 0.14 0.05
note w2 0.14 pluck E5 fade q 0 0.14 0.05
note w3 0.14 pluck G5 fade q 0 0.14 0.05
note w4 0.5 pluck C6 fade q 0 0.5 0.3
chain Win.wav w1 w2 w3 w4
# A splash into water.
sox -n "${fmt[@]}" Water.wav synth 0.5 pinknoise gain -10 lowpass 2500 fade q 0.01 0.5 0.4 tremolo 9 50 "${peak[@]}"

# A button pressed: a soft short tick downwards; released: the same upwards.
sox -n "${fmt[@]}" UiPress.wav synth 0.05 sine 1400:900 gain -10 fade q 0.002 0.05 0.04 "${peak[@]}"
sox -n "${fmt[@]}" UiRelease.wav synth 0.06 sine 900:1500 gain -10 fade q 0.002 0.06 0.045 "${peak[@]}"
# A toggle switched on: two rising notes; off: the same falling.
note t1 0.07 triangle 660 fade q 0.003 0.07 0.03
note t2 0.1 triangle 990 fade q 0.003 0.1 0.07
chain ToggleOn.wav t1 t2
chain ToggleOff.wav t2 t1
# A panel pops in: a quick upward bubble with a glint.
sox -n "${fmt[@]}" PanelPop.wav synth 0.22 sine 300:1200 synth 0.22 sine mix 2400:3000 gain -10 fade q 0.005 0.22 0.15 "${peak[@]}"
# The countdown's 3, 2, 1: a short soft beep; "GO!": a higher, longer two-tone.
sox -n "${fmt[@]}" CountdownBeep.wav synth 0.18 square 880 gain -10 lowpass 2500 fade q 0.003 0.18 0.12 "${peak[@]}"
sox -n "${fmt[@]}" CountdownGo.wav synth 0.45 square 1320 synth 0.45 sine mix 1760 gain -10 lowpass 3500 fade q 0.003 0.45 0.3 "${peak[@]}"
# Stunned: a wobbling dizzy whistle.
sox -n "${fmt[@]}" Stun.wav synth 0.7 triangle 900:600 gain -10 tremolo 11 80 bend 0,300,0.2 0,-300,0.2 0,300,0.2 fade q 0.005 0.7 0.35 "${peak[@]}"
# The crown changes heads: a bright two-note ding.
note c1 0.1 pluck G5 fade q 0 0.1 0.04
note c2 0.45 pluck D6 fade q 0 0.45 0.35
chain CrownTaken.wav c1 c2
# A claw grip on the climbing wall: a short scrabble.
sox -n "${fmt[@]}" Climb.wav synth 0.09 brownnoise gain -10 highpass 700 synth 0.09 sine mix 300:200 fade q 0.002 0.09 0.07 "${peak[@]}"
# The balance beam sways: a low wavering creak.
sox -n "${fmt[@]}" BeamWobble.wav synth 0.5 sawtooth 180 gain -10 lowpass 900 bend 0,200,0.24 0,-200,0.24 tremolo 7 40 fade q 0.03 0.5 0.25 "${peak[@]}"
# Over the line in first place: a rising fanfare into a held chord.
note f1 0.12 pluck C5 fade q 0 0.12 0.04
note f2 0.12 pluck E5 fade q 0 0.12 0.04
note f3 0.12 pluck G5 fade q 0 0.12 0.04
note f4a 0.9 pluck C6 fade q 0 0.9 0.6
note f4b 0.9 pluck E6 fade q 0 0.9 0.6
note f4c 0.9 sine G5 fade q 0.01 0.9 0.6
sox -m "$work/f4a.wav" "$work/f4b.wav" "$work/f4c.wav" "$work/f4.wav"
chain FinishFirst.wav f1 f2 f3 f4
# Over the line behind someone: a friendly falling three notes.
note o1 0.14 triangle 659 fade q 0.005 0.14 0.06
note o2 0.14 triangle 587 fade q 0.005 0.14 0.06
note o3 0.45 triangle 523 fade q 0.005 0.45 0.3
chain FinishOther.wav o1 o2 o3
# A coin lands in the bar: a bright two-step clink.
note k1 0.05 square 1976 lowpass 6000 fade q 0.001 0.05 0.01
note k2 0.22 square 2637 lowpass 6000 fade q 0.001 0.22 0.18
chain Coin.wav k1 k2
# A DNA becomes the player's: a sparkling rising jingle.
note u1 0.09 sine C6 fade q 0.002 0.09 0.04
note u2 0.09 sine E6 fade q 0.002 0.09 0.04
note u3 0.09 sine G6 fade q 0.002 0.09 0.04
note u4a 0.6 sine C7 tremolo 16 30 fade q 0.002 0.6 0.45
note u4b 0.6 sine E6 fade q 0.002 0.6 0.45
sox -m "$work/u4a.wav" "$work/u4b.wav" "$work/u4.wav"
chain Unlock.wav u1 u2 u3 u4
# The podium lifts the winner: a rising whoosh with a tone under it.
sox -n "${fmt[@]}" PodiumRise.wav synth 0.8 pinknoise synth 0.8 sine mix 220:660 gain -10 lowpass 3000 fade q 0.15 0.8 0.3 "${peak[@]}"
# A last pass over every clip: some effect chains (amod) leave the level above the first pass's aim.
for clip in ./*.wav; do
  sox "$clip" "$work/normalised.wav" "${peak[@]}"
  mv "$work/normalised.wav" "$clip"
done
echo "made: $(ls ./*.wav | tr '\n' ' ')"
