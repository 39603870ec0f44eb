#!/bin/bash
# render-music.sh SCORE.abc OUT.mp3: performs a score as a seamless loop at the common loudness.
set -euo pipefail
source=$1 target=$2
. "$(dirname "$0")/common.sh"

LOUDNESS=-19 # RMS in dB, weighted towards what the ear hears
CEILING=-2   # peak in dB; the rest is headroom for the encoder

# The loop lasts as long as the bars of the first voice.
samples=$(awk -v rate=$RATE '
    /^M:/ { split(substr($0, 3), meter, "/") }
    /^Q:/ { split(substr($0, 3), tempo, "[/=]") }
    /^V:/ { voice++ }
    voice == 1 && !/^([A-Z]:|%)/ { bars += gsub(/\|/, "") }
    END { printf "%.0f", bars * meter[1] / meter[2] * tempo[2] / tempo[1] * 60 / tempo[3] * rate }' "$source")

perform "$source" "$scratch/take.wav" -o synth.reverb.room-size=0.65 -o synth.reverb.damp=0.35 \
    -o synth.reverb.width=0.9 -o synth.reverb.level=0.7

# What still rings after the last bar is laid under the first, as if the band had played on.
sox "$scratch/take.wav" "$scratch/whole.wav" highpass 35 pad 0 4
sox "$scratch/whole.wav" "$scratch/body.wav" trim 0 "${samples}s"
sox "$scratch/whole.wav" "$scratch/tail.wav" trim "${samples}s" 4 fade t 0 4 1
sox -m -v 1 "$scratch/body.wav" -v 1 "$scratch/tail.wav" "$scratch/loop.wav"

heard=$(measure "$scratch/loop.wav" "RMS lev dB" gain -6 highpass -1 60 treble 4 1500)
sox "$scratch/loop.wav" -b 16 "$scratch/master.wav" \
    gain -l "$(calculate "$LOUDNESS - ($heard + 6) - ($CEILING)")" gain $CEILING
encode "$scratch/master.wav" "$target"
