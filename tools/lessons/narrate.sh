#!/usr/bin/env bash
# Speaks a word or a sentence, slowly enough for a learner.
# Usage: narrate.sh eng|jap|kor WORDS MP3 [PRONUNCIATION LIST]
set -euo pipefail
language=$1 words=$2 source=$3 pronunciation=${4-}
. "$(dirname "$0")/../sound/common.sh"

LOUDNESS=-17 # RMS in dB

# look_up WORD: how the pronunciation list says it, or nothing.
look_up() {
    awk -v word="$1" '$1 == word { print $2 }' "$pronunciation"
}

# The sentence in phonemes. It ends in "!" because the voice lets a plain statement rise like a question, with
# its accents low instead of high.
as_japanese() {
    local text=${words//　/ } word said phonemes=()
    for word in ${text%。}; do
        said=$(look_up "$word")
        [[ $said ]] || fail "$word is not in $pronunciation"
        phonemes+=("$said")
    done
    echo "[[${phonemes[*]}]]!"
}

# The sentence with its listed words respelled.
as_korean() {
    local word said respelled=()
    for word in ${words%.}; do
        said=$(look_up "$word")
        respelled+=("${said:-$word}")
    done
    echo "${respelled[*]}."
}

speech=$scratch/speech.wav
case $language in
eng) flite -voice slt --setf duration_stretch=1.25 -t "$words" -o "$speech" ;;
jap) as_japanese | espeak-ng -b 1 -v ja+f3 -s 120 -g 2 -w "$speech" ;;
kor) as_korean | espeak-ng -b 1 -v ko+f3 -s 120 -g 2 -w "$speech" ;;
*) fail "unknown language $language" ;;
esac

# An even breath at both ends, which is also the gap when a word is read again and again.
trimmed=$scratch/trimmed.wav
sox "$speech" "$trimmed" gain -3 highpass 80 silence 1 0.005 0.1% reverse silence 1 0.005 0.1% reverse
gain=$(calculate "$LOUDNESS - ($(measure "$trimmed" "RMS lev dB"))")
sox "$trimmed" "$scratch/padded.wav" pad 0.1 0.4
master "$scratch/padded.wav" "$gain" "$3"
