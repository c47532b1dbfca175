# SPDX-FileCopyrightText: 2026 Quorvale developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Sourced by the end-to-end tests, after program.sh: the fifteen cells of
# the table by their place in the window, compared through their pixels in
# one screenshot; and the ink of every caption and cell.

# The box of each cell, by column and row: cells[speed07] (../table-cells.txt).
declare -A cells=()
while read -r row column _ box; do
    cells[$column$row]=$box
done < <(grep '^[0-9]' "$(dirname "${BASH_SOURCE[0]}")/../table-cells.txt")

# One line per cell: NAME FINGERPRINT, from a single screenshot.
table_fingerprints() {
    import -window "$app_window" "$e2e_workdir/table.png"
    for name in "${!cells[@]}"; do
        echo "$name $(convert "$e2e_workdir/table.png" -crop "${cells[$name]}" +repage rgb:- | md5sum | cut -c1-32)"
    done | sort
}

# Succeeds when, against the fingerprints BEFORE, exactly the cells NAMES... have changed.
cells_changed_exactly() {
    local before=$1 expected changed
    shift
    expected=$(printf '%s\n' "$@" | sort)
    changed=$(join <(echo "$before") <(table_fingerprints) | awk '$2 != $3 { print $1 }')
    [ "$changed" = "$expected" ]
}

# Every caption and cell at start, where to look for it and the ink the Linux
# build draws there (Debian's Tahoma-metric font at the layout's sizes), as
# runs of inked columns "left-right/top-bottom" within the box.
texts=(
    "Speed|60x16+104+38|3-8/1-9 10-15/3-12 17-22/3-9 24-35/0-9"
    "Direction (to)|90x16+211+38|3-9/1-9 12-12/0-9 15-17/3-9 19-24/3-9 26-36/0-9 39-44/3-9 46-51/3-9 57-59/0-12 62-72/1-9 74-76/0-12"
    "at 10m|58x16+36+64|2-7/3-9 9-12/1-9 19-22/1-9 25-30/1-9 32-40/3-9"
    "at 2000m|58x16+36+92|2-7/3-9 9-12/1-9 18-23/1-9 25-30/1-9 32-37/1-9 39-44/1-9 46-55/3-9"
    "at 8000m|58x16+36+120|2-7/3-9 9-12/1-9 18-23/1-9 25-30/1-9 32-37/1-9 39-44/1-9 46-55/3-9"
    "m/s|30x16+156+64|3-11/3-9 13-16/1-10 18-22/3-9"
    "m/s|30x16+156+92|3-11/3-9 13-16/1-10 18-22/3-9"
    "m/s|30x16+156+120|3-11/3-9 13-16/1-10 18-22/3-9"
    "°|12x16+277+59|3-7/0-4"
    "°|12x16+277+87|3-7/0-4"
    "°|12x16+277+115|3-7/0-4"
    "Temperature|88x16+313+62|2-14/1-9 16-24/3-9 27-39/3-12 41-49/3-9 51-61/1-9 64-66/3-9 68-73/3-9"
    "°C|22x16+465+59|3-15/0-9"
    "Magnetic North|92x16+313+90|3-10/1-9 12-17/3-9 19-24/3-12 27-31/3-9 34-45/0-9 48-52/3-9 58-64/1-9 66-72/3-9 74-81/1-9 83-87/0-9"
    "°|12x16+465+88|3-7/0-4"
    "ALT|30x16+177+164|2-22/0-9"
    "WIND|40x16+236+164|2-17/0-9 19-26/0-9 28-35/0-9"
    "TEMP|40x16+301+164|2-16/0-9 18-25/0-9 28-33/0-9"
    "00|20x16+180+191|3-8/1-9 10-15/1-9"
    "01|20x16+180+215|3-8/1-9 11-14/1-9"
    "02|20x16+180+239|3-8/1-9 10-15/1-9"
    "07|20x16+180+263|3-8/1-9 10-15/1-9"
    "26|20x16+180+287|3-8/1-9 10-15/1-9"
    "/|10x16+255+191|2-5/1-10"
    "/|10x16+255+287|2-5/1-10"
    "173|${cells[direction00]}|7-11/1-9 13-18/1-9 21-25/1-9"
    "0|${cells[speed00]}|1-6/1-9"
    "25|${cells[temperature00]}|21-26/1-9 29-33/1-9"
    "-27|${cells[temperature26]}|17-19/6-6 21-26/1-9 28-33/1-9"
)

# The runs of inked (darker than mid-grey) columns of a box of an image, as above.
ink_runs() {
    convert "$1" -crop "$2" +repage -colorspace Gray -depth 8 txt:- | awk -F'[,: ]+' '
        NR > 1 {
            gray = $0; sub(/.*gray\(/, "", gray); sub(/\).*/, "", gray)
            if ($1 > width) width = $1
            if (gray + 0 >= 128) next
            if (!($1 in top) || $2 < top[$1]) top[$1] = $2
            if (!($1 in bottom) || $2 > bottom[$1]) bottom[$1] = $2
        }
        END {
            start = -1
            for (x = 0; x <= width + 1; x++) {
                if (x in top) {
                    if (start < 0) { start = x; t = top[x]; b = bottom[x] }
                    if (top[x] < t) t = top[x]
                    if (bottom[x] > b) b = bottom[x]
                } else if (start >= 0) {
                    printf "%s%d-%d/%d-%d", sep, start, x - 1, t, b; sep = " "; start = -1
                }
            }
            print ""
        }'
}

# Succeeds when two ink descriptions agree: the same left edge, top and
# bottom within two pixels, and the right edge within three pixels or a
# fifth of the width, whichever is more (Windows hints advances wider than
# Linux, which widens words under Wine: "ALT" by four pixels). A lost minus
# or a wrong glyph moves an edge further than that.
same_ink() {
    local seen=$1 expected=$2
    [ -n "$seen" ] || return 1
    awk -v a="$seen" -v b="$expected" '
        function extent(runs, e,   n, r, i, p) {
            n = split(runs, r, " ")
            for (i = 1; i <= n; i++) {
                split(r[i], p, /[-\/]/)
                if (i == 1 || p[1] < e[1]) e[1] = p[1]; if (i == 1 || p[2] > e[2]) e[2] = p[2]
                if (i == 1 || p[3] < e[3]) e[3] = p[3]; if (i == 1 || p[4] > e[4]) e[4] = p[4]
            }
        }
        function abs(v) { return v < 0 ? -v : v }
        BEGIN {
            extent(a, x); extent(b, y)
            right = (y[2] - y[1]) / 5 < 3 ? 3 : (y[2] - y[1]) / 5
            if (abs(x[1] - y[1]) > 2 || abs(x[3] - y[3]) > 2 || abs(x[4] - y[4]) > 2 || abs(x[2] - y[2]) > right)
                exit 1
        }'
}

# Fails naming every text whose ink differs from the Linux build's.
check_glyphs() {
    local entry text box expected seen wrong=()
    import -window "$app_window" "$e2e_workdir/texts.png"
    for entry in "${texts[@]}"; do
        IFS='|' read -r text box expected <<<"$entry"
        seen=$(ink_runs "$e2e_workdir/texts.png" "$box")
        same_ink "$seen" "$expected" || wrong+=("\"$text\" at $box: $seen (Linux: $expected)")
    done
    [ ${#wrong[@]} -eq 0 ] || fail "texts drawn unlike on Linux:$(printf '\n  %s' "${wrong[@]}")"
}
