#!/bin/sh
# Installs a build into a DESTDIR tree under /usr, checks the installed files, runs the desktop entry and
# AppStream validators on them, and runs the installed game from / on the dummy drivers for a few
# seconds: it must keep running and find all of its content. Status 77 (skipped) when a validator is
# not installed and everything else passed.
# Usage: check_install_tree.sh BUILD_DIR TREE_DIR
set -u
build=$1
tree=$2
failures=0
skipped=0

fail() {
  echo "FAIL: $*"
  failures=$((failures + 1))
}

rm -rf "$tree"
mkdir -p "$tree"
if ! DESTDIR="$tree" cmake --install "$build" --prefix /usr >"$tree/install.log" 2>&1; then
  cat "$tree/install.log"
  echo "FAIL: cmake --install"
  exit 1
fi

for file in bin/glimmerdash share/glimmerdash/levels/tutorial.qmtl share/glimmerdash/icon.png \
    share/applications/glimmerdash.desktop share/icons/hicolor/48x48/apps/glimmerdash.png \
    share/icons/hicolor/128x128/apps/glimmerdash.png share/icons/hicolor/256x256/apps/glimmerdash.png \
    share/icons/hicolor/scalable/apps/glimmerdash.svg \
    share/metainfo/io.github.glimmerdash.Glimmerdash.metainfo.xml share/man/man6/glimmerdash.6; do
  [ -f "$tree/usr/$file" ] || fail "not installed: /usr/$file"
done
[ -e "$tree/usr/share/glimmerdash/icons" ] && fail "desktop icons installed with the content"

if command -v desktop-file-validate >/dev/null 2>&1; then
  desktop-file-validate "$tree/usr/share/applications/glimmerdash.desktop" || fail "desktop-file-validate"
else
  echo "desktop-file-validate not installed (desktop-file-utils)"
  skipped=1
fi
if command -v appstreamcli >/dev/null 2>&1; then
  appstreamcli validate --no-net "$tree/usr/share/metainfo/io.github.glimmerdash.Glimmerdash.metainfo.xml" ||
    fail "appstreamcli validate"
else
  echo "appstreamcli not installed (appstream)"
  skipped=1
fi

# The settings folder goes to the tree too: a test never writes the user's files.
mkdir -p "$tree/home"
(
  cd / &&
  HOME="$tree/home" XDG_DATA_HOME="$tree/home" SDL_VIDEODRIVER=dummy SDL_RENDER_DRIVER=software \
    SDL_AUDIODRIVER=dummy timeout 4 "$tree/usr/bin/glimmerdash" >"$tree/run.log" 2>&1
)
status=$?
[ "$status" -eq 124 ] || fail "the installed game stopped with status $status"
if grep -i "couldn't open\|cannot be opened\|not found\|error" "$tree/run.log"; then
  fail "the installed game missed content"
fi

[ "$failures" -eq 0 ] || exit 1
[ "$skipped" -eq 0 ] || exit 77
echo "installed tree passes"
