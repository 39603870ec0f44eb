# Shared by the music and effect renderers: a scratch folder and the steps from ABC to MP3.

SOUND_FONT=${GLIMMORA_SOUND_FONT:-/usr/share/sounds/sf2/FluidR3_GM.sf2}
RATE=44100
CEILING=-2 # the highest peak in dB; the rest is headroom for the encoder

export LC_ALL=C
export SOX_OPTS="-R -V1" # the same noise on every run; errors only
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

fail() {
    echo "$source: $*" >&2
    exit 1
}

# perform ABC WAV [FLUIDSYNTH OPTION ...]
# abc2midi exits 0 whatever it finds, so its complaints (a short bar, say) are what fails the build.
perform() {
    local abc=$1 wav=$2
    shift 2
    if abc2midi "$abc" -o "$scratch/notes.mid" | grep -E 'Error|Warning' >&2; then
        fail "the notes do not parse"
    fi
    fluidsynth -niq -r $RATE -g 0.3 -O float -T wav -o synth.dynamic-sample-loading=1 \
        -o synth.lock-memory=0 "$@" -F "$wav" "$SOUND_FONT" "$scratch/notes.mid"
}

# measure WAV LABEL [EFFECT ...]: one overall figure from SoX's statistics, in dB.
measure() {
    local wav=$1 label=$2
    shift 2
    sox "$wav" -n "$@" stats 2>&1 | awk -v label="$label" 'index($0, label) == 1 { print $4 }'
}

calculate() {
    awk "BEGIN { printf \"%.6f\", ($1) }"
}

# master WAV GAIN MP3: applies GAIN dB, or as much of it as fits under the ceiling, and encodes.
# LAME's header records the exact length, which lets a loop close without a gap.
master() {
    local room
    room=$(calculate "$CEILING - ($(measure "$1" "Pk lev dB"))")
    sox "$1" -b 16 "$scratch/master.wav" gain "$(calculate "$2 < $room ? $2 : $room")"
    lame --quiet --noreplaygain -V 4 --resample 44.1 "$scratch/master.wav" "$3"
}
