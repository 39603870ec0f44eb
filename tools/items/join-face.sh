#!/usr/bin/env bash
# Writes a face with the body in place of its include line, so that the file stands alone.
# Usage: join-face.sh FACE BODY OUTPUT
set -euo pipefail
face=$1 body=$2 output=$3

if ! grep -q '<xi:include href="body.svg"/>' "$face"; then
    echo "$face does not include the body" >&2
    exit 1
fi
sed '1d;$d' "$body" | sed -e '/<xi:include /{r /dev/stdin' -e 'd}' -e 's/ xmlns:xi="[^"]*"//' "$face" >"$output"
