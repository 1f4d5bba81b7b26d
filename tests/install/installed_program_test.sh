#!/bin/sh
# The program installed with `cmake --install` into a temporary prefix starts
# offscreen from there, from another folder, with the installed files read-only:
# its first start makes the user's files in the user's folders, a second start
# uses them, and the installed files keep their bytes.
# Usage: installed_program_test.sh <build folder>
set -eu
BUILD="$1"
WORK="$(mktemp -d)"
trap 'chmod -R u+w "$WORK"; rm -rf "$WORK"' EXIT
PREFIX="$WORK/asennus"
HOME_FOLDER="$WORK/koti"

cmake --install "$BUILD" --prefix "$PREFIX" >/dev/null
for f in bin/aravo share/aravo/suunA100.mdb share/aravo/yhta10.db share/aravo/lajike.mdb \
    share/aravo/tase_win.mdb share/aravo/ARAVO2.INI share/aravo/raportitA10/yhteenveto_a10.rpt \
    share/applications/aravo.desktop share/icons/hicolor/16x16/apps/aravo.png; do
    [ -f "$PREFIX/$f" ] || { echo "not installed: $f"; exit 1; }
done
chmod -R a-w "$PREFIX"
installed() { (cd "$PREFIX" && find . -type f -exec sha256sum {} + | sort); }
before="$(installed)"

mkdir -p "$HOME_FOLDER" "$WORK/ajo"
chmod 700 "$WORK/ajo"
start() {
    (cd / && env -u XDG_CONFIG_HOME -u XDG_DATA_HOME HOME="$HOME_FOLDER" XDG_RUNTIME_DIR="$WORK/ajo" \
        QT_QPA_PLATFORM=offscreen ARAVO_LOPETA_KUN_NAKYVISSA=1 "$PREFIX/bin/aravo")
}

start || { echo "the first start failed"; exit 1; }
for f in .config/Aravo/ARAVO2.INI .local/share/Aravo/yhta10.db .local/share/Aravo/lajike.mdb \
    .local/share/Aravo/tase_win.mdb .local/share/Aravo/suunA100.mdb; do
    [ -f "$HOME_FOLDER/$f" ] || { echo "no user file: $f"; exit 1; }
done
cmp -s "$HOME_FOLDER/.local/share/Aravo/yhta10.db" "$PREFIX/share/aravo/yhta10.db" ||
    { echo "the user's registry is not the delivered one"; exit 1; }
start || { echo "the second start failed"; exit 1; }

[ "$before" = "$(installed)" ] || { echo "the installed files changed"; exit 1; }
echo "ok"
