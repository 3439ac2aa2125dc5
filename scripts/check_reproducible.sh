#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds each product a second time and compares it with the tree's own build, bit for bit. The
# second build runs minutes later, from a copy of the tree in a folder of another name and length,
# under another umask, time zone and locale; a difference is shown by diffoscope, and fails.
#   scripts/check_reproducible.sh [deb-amd64|deb-arm64|deb-armhf|windows|web]...  (default: all)
# ELLITTICO_FIRST_BUILD=kept takes the products the tree holds as the first build (CI's suites have
# just built them) rather than building them again.
set -eu
top=$(cd "$(dirname "$0")/.." && pwd)
cd "$top"
products=${*:-deb-amd64 deb-arm64 deb-armhf windows web}
work="$top/build/reproducible"
copy="$work/built-again-in-a-folder-of-a-longer-name/ellittico-copy"

# What each product is: the make command that builds it, and its files under build/.
target() {
    case $1 in
    deb-amd64) echo "package" ;;
    deb-arm64 | deb-armhf) echo "package ARCH=${1#deb-}" ;;
    windows | web) echo "$1" ;;
    *)
        echo "error: no product '$1' (deb-amd64 deb-arm64 deb-armhf windows web)" >&2
        exit 2
        ;;
    esac
}
files() {
    case $1 in
    deb-*)
        dir=release-${1#deb-}
        [ "$1" != deb-amd64 ] || dir=release
        echo "$dir/ellittico_*.deb $dir/ellittico-dbgsym_*.deb"
        ;;
    windows) echo "windows/ellittico.exe windows/ellittico-*-windows-x86_64.zip windows/ellittico-*-windows-x86_64.exe windows/SHA256SUMS" ;;
    web) echo "web/site" ;;
    esac
}
for product in $products; do target "$product" >/dev/null; done

# An Italian locale of its own for the second build (no root needed).
mkdir -p "$work/locale"
[ -d "$work/locale/it_IT.UTF-8" ] || localedef -i it_IT -f UTF-8 "$work/locale/it_IT.UTF-8"

# The first build: the tree's own, as make builds it.
[ "${ELLITTICO_FIRST_BUILD:-}" = kept ] || for product in $products; do
    # shellcheck disable=SC2046
    (umask 022 && TZ=UTC LC_ALL=C.UTF-8 make $(target "$product"))
done

# The second, from the copy.
"$top/scripts/copy_tree.sh" "$copy"
for product in $products; do
    # shellcheck disable=SC2046
    (cd "$copy" && umask 002 && TZ=NPT-5:45 LOCPATH="$work/locale" LC_ALL=it_IT.UTF-8 \
        make $(target "$product"))
done

failed=""
for product in $products; do
    for pattern in $(files "$product"); do
        # shellcheck disable=SC2086
        for first in "$top"/build/$pattern; do
            second="$copy/build/${first#"$top"/build/}"
            if [ -e "$first" ] && [ -e "$second" ] && diff -r --no-dereference "$first" "$second" >/dev/null; then
                if [ -d "$first" ]; then
                    sum="$(find "$first" -type f | wc -l) files, $(cd "$first" && find . -type f -print0 | sort -z | xargs -0 sha256sum | sha256sum | cut -c1-16)"
                else
                    sum="sha256 $(sha256sum <"$first" | cut -c1-16)"
                fi
                echo "== reproducible: $product: ${first#"$top"/} the same twice ($sum)"
            else
                echo "== NOT reproducible: $product: ${first#"$top"/} and ${second#"$top"/} differ:"
                diffoscope --no-progress --exclude-directory-metadata=yes --text - "$first" "$second" || true
                failed="$failed $product"
            fi
        done
    done
done
if [ -n "$failed" ]; then
    echo "check_reproducible: built twice, these differ:$failed (the second build is kept in $copy)" >&2
    exit 1
fi
rm -rf "$copy"
echo "check_reproducible: $products: each the same built twice (the second from $copy, umask 002, TZ NPT-5:45, it_IT.UTF-8)"
