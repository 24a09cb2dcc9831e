#!/usr/bin/env bash
# Makes the game's sound effects, one clip per sound type, with sox (Debian package sox). The clips are
# committed; run this again after changing a recipe. Mono, 44.1 kHz, 16-bit WAV.
set -euo pipefail
cd "$(dirname "$0")"
command -v sox >/dev/null || { echo "make_sounds.sh: sox is missing (scripts/deps.sh desktop)" >&2; exit 1; }
fmt=(-r 44100 -c 1 -b 16)

# A new body part pops in: a quick rising blip with a sparkle on top.
sox -n "${fmt[@]}" BodyPart.wav synth 0.18 sine 520:1040 synth 0.18 sine mix 1560 fade q 0.005 0.18 0.08 gain -4
# A wall bursts: a noise crash falling off, with a low thump under it.
sox -n "${fmt[@]}" BreakWall.wav synth 0.45 brownnoise synth 0.45 sine mix 70:40 fade q 0.002 0.45 0.35 gain -2
# The syringe draws DNA: a bubbly upward sweep.
sox -n "${fmt[@]}" GetDNA.wav synth 0.35 sine 300:900 tremolo 22 60 fade q 0.01 0.35 0.1 gain -5
# A wall holds: a short dull knock.
sox -n "${fmt[@]}" HitWall.wav synth 0.16 sine 140:60 synth 0.16 brownnoise mix fade q 0.002 0.16 0.12 gain -3
# A container opens: a soft pop.
sox -n "${fmt[@]}" OpenContainer.wav synth 0.12 sine 900:400 fade q 0.002 0.12 0.1 gain -6
# Hit by an obstacle or a mine: a buzzy bonk.
sox -n "${fmt[@]}" ObstacleHit.wav synth 0.3 square 220:90 synth 0.3 sine amod 30 fade q 0.002 0.3 0.25 gain -9
# DNA injected: a downward squirt into a bright chime.
sox -n "${fmt[@]}" SetDNA.wav synth 0.3 sine 1200:500 tremolo 35 40 fade q 0.005 0.3 0.12 gain -5
# Winning: a rising major arpeggio.
sox -n "${fmt[@]}" note1.wav synth 0.14 pluck C5 fade q 0 0.14 0.05
sox -n "${fmt[@]}" note2.wav synth 0.14 pluck E5 fade q 0 0.14 0.05
sox -n "${fmt[@]}" note3.wav synth 0.14 pluck G5 fade q 0 0.14 0.05
sox -n "${fmt[@]}" note4.wav synth 0.5 pluck C6 fade q 0 0.5 0.3
sox note1.wav note2.wav note3.wav note4.wav Win.wav gain -3
rm note1.wav note2.wav note3.wav note4.wav
# A splash into water.
sox -n "${fmt[@]}" Water.wav synth 0.5 pinknoise lowpass 2500 fade q 0.01 0.5 0.4 tremolo 9 50 gain -6
echo "made: $(ls ./*.wav | tr '\n' ' ')"
