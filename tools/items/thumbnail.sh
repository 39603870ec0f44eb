#!/usr/bin/env bash
# Draws the thumbnail of a shoe or accessory part: what it paints, centred and enlarged to fit.
# Shoes are shown on the feet and eye accessories on a form; alone, sandals and face gems would be scraps.
# Usage: thumbnail.sh PART OUTPUT
set -euo pipefail
part=$1 output=$2
folder=$(dirname "$part")
category=$(basename "$folder")
readonly SIZE=180 CONTENT=148 MAX_ZOOM=7 FADE=12
readonly BODY=$folder/../skin/body.svg HEAD_FORM=$folder/../head-form.svg
export MAGICK_THREAD_LIMIT=1

# The output file holds each step on the way.
rsvg-convert "$part" >"$output"
if [[ $category == eyes ]]; then
    rsvg-convert "$HEAD_FORM" | convert - "$output" -composite "PNG32:$output"
fi
read -r width height left top < <(convert "$output" -alpha extract -threshold 8% -format '%@\n' info: | tr 'x+' '  ')
if ((width == 0)); then
    echo "$part paints nothing" >&2
    exit 1
fi
if [[ $category == shoes ]]; then
    top=$((top - FADE)) height=$((height + FADE))
fi

# Zoom is in hundredths, as the shell has only whole numbers.
zoom=$((100 * CONTENT / (width > height ? width : height)))
zoom=$((zoom < 100 * MAX_ZOOM ? zoom : 100 * MAX_ZOOM))
margin=$(((SIZE - height * zoom / 100) / 2))

draw() {
    rsvg-convert --zoom "${zoom}e-2" --page-width $SIZE --page-height $SIZE \
        --left=$((SIZE / 2 - (2 * left + width) * zoom / 200)) --top=$((margin - top * zoom / 100)) "$1"
}

# underlay FILE [CONVERT_OPTION...] puts a drawing behind the output.
underlay() {
    draw "$1" | convert - "${@:2}" "$output" -compose Over -composite -strip "PNG32:$output"
}

draw "$part" >"$output"
case $category in
eyes) underlay "$HEAD_FORM" ;;
shoes)
    # The legs fade out above the shoes.
    underlay "$BODY" \( -size "${SIZE}x$margin" xc:none -size "${SIZE}x$((FADE * zoom / 100))" gradient:none-black \
        -size "${SIZE}x$SIZE" xc:black -append \) -compose DstIn -composite
    ;;
esac
