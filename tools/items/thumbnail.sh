#!/usr/bin/env bash
# Draws the thumbnail of an item part: what it paints, centred and enlarged to fit.
# A stand is drawn behind the part and fades out above it; without feet, sandals would be loose straps.
# Usage: thumbnail.sh PART OUTPUT [STAND]
set -euo pipefail
part=$1 output=$2 stand=${3-}
readonly SIZE=180 CONTENT=148 MAX_ZOOM=7 FADE=12
export MAGICK_THREAD_LIMIT=1

read -r width height left top < <(
    rsvg-convert "$part" | convert - -alpha extract -threshold 8% -format '%@\n' info: | tr 'x+' '  ')
if ((width == 0)); then
    echo "$part paints nothing" >&2
    exit 1
fi
if [[ $stand ]]; then
    ((top -= FADE, height += FADE))
fi

# Zoom is in hundredths, as the shell has only whole numbers.
zoom=$((100 * CONTENT / (width > height ? width : height)))
zoom=$((zoom < 100 * MAX_ZOOM ? zoom : 100 * MAX_ZOOM))
margin=$(((SIZE - height * zoom / 100) / 2))

draw() {
    rsvg-convert --zoom "${zoom}e-2" --page-width $SIZE --page-height $SIZE \
        --left=$((SIZE / 2 - (2 * left + width) * zoom / 200)) --top=$((margin - top * zoom / 100)) "$1"
}

draw "$part" >"$output"
if [[ $stand ]]; then
    fade=$((FADE * zoom / 100))
    draw "$stand" | convert - \( -size "${SIZE}x$margin" xc:none -size "${SIZE}x$fade" gradient:none-black \
        -size "${SIZE}x$SIZE" xc:black -append \) -compose DstIn -composite \
        "$output" -compose Over -composite -strip "PNG32:$output"
fi
