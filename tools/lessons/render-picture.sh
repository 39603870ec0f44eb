#!/usr/bin/env bash
# Makes a lesson picture, at twice the size of its box so that it stays sharp in a large window.
# Usage: render-picture.sh SVG JPEG
set -euo pipefail
rsvg-convert --width 720 --background-color white "$1" |
    convert png:- -strip -sampling-factor 4:4:4 -quality 88 "jpeg:$2"
