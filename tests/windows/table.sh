# Sourced by the Windows end-to-end tests, after ../e2e/xsession.sh: the
# fifteen cells of the table by their place in the window, compared through
# their pixels in one screenshot.

# Rows at top 191, 215, 239, 263, 287; directions end at x 251, speeds start
# at 267 (room for three digits), temperatures end at 327.
declare -A cells=()
for row in 1 2 3 4 5; do
    top=$((191 + (row - 1) * 24))
    cells[direction$row]=28x16+224+$top
    cells[speed$row]=30x16+267+$top
    cells[temperature$row]=36x16+292+$top
done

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
