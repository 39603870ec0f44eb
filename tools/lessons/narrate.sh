#!/usr/bin/env bash
# Speaks a word or a sentence, slowly enough for a learner.
# Usage: narrate.sh eng|jap|kor WORDS MP3
set -euo pipefail
language=$1 words=$2 source=$3
. "$(dirname "$0")/../sound/common.sh"

LOUDNESS=-17 # RMS in dB

# eSpeak reads kana letter by letter, so spell them as they are said: the particles は and へ (which end a
# word) as wa and e, を as o, and a long o as one vowel.
as_spoken() {
    LC_ALL=C.UTF-8 sed -E 's/は　/わ　/g; s/へ　/え　/g; s/を/お/g; s/(お|こ|そ|と|の|ほ|も|よ|ろ|ご|ぞ|ど|ぼ|ぽ|ょ)う/\1ー/g' <<<"$1"
}

speech=$scratch/speech.wav
case $language in
eng) flite -voice slt --setf duration_stretch=1.25 -t "$words" -o "$speech" ;;
jap) espeak-ng -b 1 -v ja+f3 -s 120 -g 2 -w "$speech" "$(as_spoken "$words")" ;;
kor) espeak-ng -b 1 -v ko+f3 -s 120 -g 2 -w "$speech" "$words" ;;
*) fail "unknown language $language" ;;
esac

# An even breath at both ends, which is also the gap when a word is read again and again.
trimmed=$scratch/trimmed.wav
sox "$speech" "$trimmed" gain -3 highpass 80 silence 1 0.005 0.1% reverse silence 1 0.005 0.1% reverse
gain=$(calculate "$LOUDNESS - ($(measure "$trimmed" "RMS lev dB"))")
sox "$trimmed" "$scratch/padded.wav" pad 0.1 0.4
master "$scratch/padded.wav" "$gain" "$3"
