#!/usr/bin/env bash
# The window is its menu bar over a client area of 8670 x 6255 twips at 96 and 192 DPI, and
# nothing more: across its bottom edge lies only the 120 twips of the client's own background
# below the entry frame (6135 twips down), never a strip the window manager, a rounding or a
# layout added, whether Qt scales the drawing or the twips do.
source "$(dirname "$0")/common.bash" "$1"
need xrdb python3

# Reads the window's picture (PPM) and says what is wrong with it, if anything. The column at
# 8400 twips crosses the day view's frame (bottom edge at 4215 twips) and the entry frame
# (bottom edge at 6135 twips), both drawn as lines of another colour than the background.
check_picture() { # picture dpi
    python3 - "$1" "$2" <<'EOF'
import sys

path, dpi = sys.argv[1], int(sys.argv[2])
data = open(path, "rb").read()
fields, at = [], 0
while len(fields) < 4:
    while data[at : at + 1].isspace():
        at += 1
    if data[at : at + 1] == b"#":
        at = data.index(b"\n", at) + 1
        continue
    end = at
    while not data[end : end + 1].isspace():
        end += 1
    fields.append(data[at:end])
    at = end
width, height, pixels = int(fields[1]), int(fields[2]), data[at + 1 :]
if fields[0] != b"P6" or fields[3] != b"255":
    sys.exit(f"not an 8-bit PPM: {fields}")


def pixel(x, y):
    i = 3 * (y * width + x)
    return pixels[i : i + 3]


def px(twips):
    return twips * dpi / 1440


problems = []
if width != round(px(8670)):
    problems.append(f"{width} pixels wide, not {round(px(8670))}")
# The client's background, right of the entry frame (which ends at 8535 twips).
background = pixel(width - 1, round(height - px(1000)))
column = round(px(8400))
# The entry frame's bottom edge: the last row of another colour, from the bottom up.
frame = height - 1
while frame >= 0 and pixel(column, frame) == background:
    frame -= 1
below = height - 1 - frame
if abs(below - px(6255 - 6135)) > 1:
    problems.append(f"{below} rows below the entry frame, not {px(6255 - 6135):g}")
# Every row below it is the background, right across.
for y in range(frame + 1, height):
    odd = [x for x in range(width) if pixel(x, y) != background]
    if odd:
        problems.append(f"row {y} is not the background from x={odd[0]} on")
        break
# The day view's frame ends where the client area, ending at the window's bottom, puts it.
# Upwards from the entry frame's edge: its inside, its top edge, then background until then.
y = frame
while y >= 0 and pixel(column, y) != background:
    y -= 1
while y >= 0 and pixel(column, y) == background:
    y -= 1
above = height - 1 - y
if abs(above - px(6255 - 4215) - 1) > 1:
    problems.append(f"the day view's frame ends {above} rows above the bottom, "
                    f"not {px(6255 - 4215) + 1:g}")
menu = height - px(6255)
if not 0 < menu < px(600):
    problems.append(f"{menu:g} rows above the client area for the menu bar")
print("; ".join(problems))
EOF
}

for run in $DPI_RUNS; do
    dpi=${run%:*}
    start_at_dpi "$run"
    window=$WINDOW
    # A picture taken before the window is drawn whole is taken again.
    problems=unread
    for _ in $(seq 30); do
        sleep 0.2
        import -window "$window" -depth 8 "$WORK/window.ppm"
        problems=$(check_picture "$WORK/window.ppm" "$dpi")
        [ -z "$problems" ] && break
    done
    [ -z "$problems" ] || fail "at $run: $problems"
    end_at_dpi "$window" "$run"
done
echo "real window: its specified size at 96 and 192 DPI, nothing along its bottom edge"
