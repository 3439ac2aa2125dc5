#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# The texts beside the Windows program, in the folder a user unpacked or installed, as Notepad
# shows them: every line ended by CR LF and no longer than 100 characters; every file the notices
# and the read-me name there; the read-me, in Italian, with UTF-8's byte-order mark, without which
# older Notepads read it in the ANSI code page, and naming where its source and Qt's come from.
#   check_notices.sh folder
set -eu

folder=$1
status=0
fail() {
    echo "FAIL: $*" >&2
    status=1
}

cr=$(printf '\r')
for text in THIRD_PARTY_NOTICES.txt LEGGIMI.txt; do
    file="$folder/$text"
    [ -f "$file" ] || { fail "no $text"; continue; }
    iconv -f UTF-8 -t UTF-8 "$file" >/dev/null 2>&1 || fail "$text is not UTF-8"
    # grep counts a last line without its end too.
    bare=$(grep -c -v "$cr\$" "$file" || true)
    [ "$bare" -eq 0 ] || fail "$text: $bare lines not ended by CR LF: $(grep -n -v "$cr\$" "$file" | head -n 3)"
    [ "$(tail -c 2 "$file" | od -An -tx1 | tr -d ' ')" = 0d0a ] || fail "$text: the last line has no CR LF"
    long=$(sed "s/$cr\$//; s/^\xef\xbb\xbf//" "$file" | LC_ALL=C.UTF-8 awk 'length($0) > 100 { print NR ": " length($0) }')
    [ -z "$long" ] || fail "$text: lines over 100 characters (line: length): $long"
    # Each file named by its place in the folder is there.
    for named in $(grep -a -o -E '(^|[ (])((licences/)[A-Za-z0-9._/+-]+\.(txt|copyright)|[A-Z_]+\.txt)' "$file" |
        sed 's/^[ (]//' | sort -u); do
        [ -f "$folder/$named" ] || fail "$text names $named, which is not beside it"
    done
done

readme="$folder/LEGGIMI.txt"
[ "$(head -c 3 "$readme" | od -An -tx1 | tr -d ' ')" = efbbbf ] || fail "LEGGIMI.txt has no byte-order mark"
grep -q 'è' "$readme" || fail "no è in the read-me"
grep -E -q "(^| )[Ee]' " "$readme" && fail "the read-me writes e' for è"
grep -q 'Sorgente completo corrispondente' "$readme" || fail "the read-me has no paragraph on the source"
grep -q 'apt-get source qt6-base=[0-9]' "$readme" || fail "the read-me names no Qt source"
grep -q -i 'developers\|the ellittico' "$readme" && fail "English words in the read-me: $(grep -i 'developers' "$readme")"
grep -q 'THIRD_PARTY_NOTICES\.txt' "$readme" || fail "the read-me does not name the notices"
[ "$status" -eq 0 ] && echo "notices and read-me: CR LF, at most 100 characters a line, every named file there, the mark"
exit "$status"
