#!/usr/bin/env bash
# The window keeps its proportions at 96 and 192 DPI: the desktop's font DPI (Xft.dpi, as
# desktops set it) doubles every place and size given in twips, and the program still ends
# through its menu. At 192 DPI Qt normally draws at device pixel ratio 2; with that scaling
# off, the widgets see 192 logical DPI themselves and the twips conversion does the work.
source "$(dirname "$0")/common.bash" "$1"
need xrdb

# The client area is 8670 twips wide: 578 pixels at 96 DPI.
for run in 96:1 192:1 192:0; do
    dpi=${run%:*}
    export QT_ENABLE_HIGHDPI_SCALING=${run#*:}
    start_xvfb -screen 0 2048x1536x24 -dpi "$dpi"
    echo "Xft.dpi: $dpi" | xrdb -nocpp -merge
    start_program
    window=$(wait_window "Furrowbook from the Tilthwise")
    width=$(xwininfo -id "$window" | awk '/Width:/ {print $2}')
    expected=$((578 * dpi / 96))
    [ "$width" = "$expected" ] || fail "at $run the window is $width pixels wide, not $expected"
    exit_through_menu "$window"
    status=$(wait_exit)
    [ "$status" = 0 ] || fail "exit status $status at $run"
    stop_xvfb
done
echo "real window: right width at 96 and 192 DPI, scaled by Qt and by twips"
