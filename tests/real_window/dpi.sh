#!/usr/bin/env bash
# The window keeps its proportions at 96 and 192 DPI: the desktop's font DPI (Xft.dpi, as
# desktops set it) doubles every place and size given in twips, and the program still ends
# through its menu. At 192 DPI Qt normally draws at device pixel ratio 2; with that scaling
# off, the widgets see 192 logical DPI themselves and the twips conversion does the work.
source "$(dirname "$0")/common.bash" "$1"
need xrdb

# The client area is 8670 twips wide: 578 pixels at 96 DPI.
for run in $DPI_RUNS; do
    dpi=${run%:*}
    start_at_dpi "$run"
    width=$(xwininfo -id "$WINDOW" | awk '/Width:/ {print $2}')
    expected=$((578 * dpi / 96))
    [ "$width" = "$expected" ] || fail "at $run the window is $width pixels wide, not $expected"
    end_at_dpi "$WINDOW" "$run"
done
echo "real window: right width at 96 and 192 DPI, scaled by Qt and by twips"
