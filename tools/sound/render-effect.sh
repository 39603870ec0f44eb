#!/bin/bash
# render-effect.sh RECIPE.sfx OUT.mp3: mixes a recipe's layers. docs/sound.md describes the format.
set -euo pipefail
source=$1 target=$2
. "$(dirname "$0")/common.sh"

length='' level=-18 room=0
mix=()

# layer AT GAIN: adds layer.wav to the mix, its peak GAIN dB from that of a full-strength layer.
layer() {
    local file=$scratch/layer${#mix[@]}.wav
    sox "$scratch/layer.wav" "$file" gain -n "$(calculate "$2 - 18")" pad "$1"
    mix+=(-v 1 "$file")
}

# play INSTRUMENT STEP NOTES
play() {
    local setup
    setup=$(awk -v name="$1" '
        $1 == name && $2 == "program" { print "%%MIDI program " $3 }
        $1 == name && $2 == "drum" { print "%%MIDI channel 10\n%%MIDI drummap C " $3 }' \
        "$(dirname "$0")/instruments.txt")
    [ -n "$setup" ] || fail "unknown instrument $1"
    printf '%s\n' X:1 M:none L:1/16 "Q:1/4=$((15000 / $2))" '%%propagate-accidentals not' K:C \
        "$setup" '%%MIDI beat 96 96 96 1' "$3 z$((1500 / $2))" >"$scratch/layer.abc"
    perform "$scratch/layer.abc" "$scratch/layer.wav" -R 0 -C 0
}

while read -r -u 3 word first gain rest; do
    case $word in
    '' | '#'*) ;;
    length) length=$first ;;
    level) level=$first ;;
    room) room=$first ;;
    play)
        read -r instrument step notes <<<"$rest"
        play "$instrument" "$step" "$notes"
        layer "$first" "$gain"
        ;;
    synth)
        read -r -a effects <<<"$rest"
        sox -r $RATE -c 1 -n -c 2 -e float "$scratch/layer.wav" synth "${effects[@]}"
        layer "$first" "$gain"
        ;;
    *) fail "unknown word $word" ;;
    esac
done 3<"$source"
[ -n "$length" ] && [ ${#mix[@]} -gt 0 ] || fail "a recipe needs a length and a layer"

sox -r $RATE -c 2 -n -e float "$scratch/silence.wav" trim 0 "$length"
reverb=()
[ "$room" = 0 ] || reverb=(reverb "$room" 50 70 100 0 -5)
sox -m -v 1 "$scratch/silence.wav" "${mix[@]}" "$scratch/mix.wav" highpass 40 lowpass 13000 \
    "${reverb[@]}" trim 0 "$length" fade h 0.002 "$length" "$(calculate "$length / 4")"

# SoX overlooks the first moments when it seeks the loudest one, hence the padding.
loudest=$(measure "$scratch/mix.wav" "RMS Pk dB" pad 0.5 0.5)
master "$scratch/mix.wav" "$(calculate "$level - ($loudest)")" "$target"
