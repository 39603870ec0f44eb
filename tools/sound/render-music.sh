#!/bin/bash
# render-music.sh SCORE.abc OUT.mp3: performs a score as a seamless loop at the common loudness.
set -euo pipefail
source=$1 target=$2
. "$(dirname "$0")/common.sh"

LOUDNESS=-18 # RMS in dB, weighted towards what the ear hears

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

# Levelled 12 dB low, where nothing clips, while a limiter tames the few drum hits that stand out.
heard=$(measure "$scratch/loop.wav" "RMS lev dB" highpass -1 60 treble 4 1500)
sox "$scratch/loop.wav" "$scratch/limited.wav" gain "$(calculate "$LOUDNESS - 12 - ($heard)")" \
    compand 0,0.1 -60,-60,-16,-16,0,-15.5 0 -90 0.001
master "$scratch/limited.wav" 12 "$target"
