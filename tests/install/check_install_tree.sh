#!/bin/sh
# Lays out an installed tree under /usr, from a build (a DESTDIR install) or from the Debian package
# (unpacked with dpkg-deb -x), checks the installed files, runs the desktop entry and AppStream
# validators on them, and runs the installed game from / for a few seconds on the dummy drivers and,
# when Xvfb is installed, in a window on a private virtual display: it must keep running and find all
# of its content. Status 77 (skipped) when a validator is not installed and everything else passed.
# Usage: check_install_tree.sh BUILD_DIR|PACKAGE.deb TREE_DIR
set -u
from=$1
tree=$2
failures=0
skipped=0

fail() {
  echo "FAIL: $*"
  failures=$((failures + 1))
}

rm -rf "$tree"
mkdir -p "$tree"
tree=$(cd "$tree" && pwd) # the game runs from /
case "$from" in
  *.deb) dpkg-deb -x "$from" "$tree" >"$tree/install.log" 2>&1 ;;
  *) DESTDIR="$tree" cmake --install "$from" --prefix /usr >"$tree/install.log" 2>&1 ;;
esac || {
  cat "$tree/install.log"
  echo "FAIL: installing from $from"
  exit 1
}

# A Debian package puts the game in /usr/games.
game="$tree/usr/bin/glimmerdash"
[ -f "$game" ] || game="$tree/usr/games/glimmerdash"
[ -f "$game" ] || fail "not installed: /usr/bin/glimmerdash or /usr/games/glimmerdash"
for file in share/glimmerdash/levels/tutorial.qmtl share/glimmerdash/icon.png \
    share/applications/glimmerdash.desktop share/icons/hicolor/48x48/apps/glimmerdash.png \
    share/icons/hicolor/128x128/apps/glimmerdash.png share/icons/hicolor/256x256/apps/glimmerdash.png \
    share/icons/hicolor/scalable/apps/glimmerdash.svg \
    share/metainfo/io.github.glimmerdash.Glimmerdash.metainfo.xml; do
  [ -f "$tree/usr/$file" ] || fail "not installed: /usr/$file"
done
# The package compresses the man page.
[ -f "$tree/usr/share/man/man6/glimmerdash.6" ] || [ -f "$tree/usr/share/man/man6/glimmerdash.6.gz" ] ||
  fail "not installed: /usr/share/man/man6/glimmerdash.6"
[ -e "$tree/usr/share/glimmerdash/icons" ] && fail "desktop icons installed with the content"

if command -v desktop-file-validate >/dev/null 2>&1; then
  desktop-file-validate "$tree/usr/share/applications/glimmerdash.desktop" || fail "desktop-file-validate"
else
  echo "desktop-file-validate not installed (desktop-file-utils)"
  skipped=1
fi
if command -v appstreamcli >/dev/null 2>&1; then
  appstreamcli validate --pedantic --no-net "$tree/usr/share/metainfo/io.github.glimmerdash.Glimmerdash.metainfo.xml" ||
    fail "appstreamcli validate"
else
  echo "appstreamcli not installed (appstream)"
  skipped=1
fi

# The settings folder goes to the tree too: a test never writes the user's files.
mkdir -p "$tree/home"
# Runs the installed game from / for four seconds with the given variables; it must still be running
# then and must not have missed any content.
run_game() {
  what=$1
  shift
  (
    cd / &&
    env HOME="$tree/home" XDG_DATA_HOME="$tree/home" SDL_AUDIODRIVER=dummy "$@" \
      timeout 4 "$game" --window >"$tree/run.log" 2>&1
  )
  status=$?
  [ "$status" -eq 124 ] || fail "the installed game stopped with status $status ($what)"
  if grep -i "couldn't open\|cannot be opened\|not found\|error" "$tree/run.log"; then
    fail "the installed game missed content ($what)"
  fi
}
run_game "dummy drivers" SDL_VIDEODRIVER=dummy SDL_RENDER_DRIVER=software
if command -v Xvfb >/dev/null 2>&1; then
  # Xvfb picks a free display and writes its number to the pipe once it accepts clients.
  exec 3>"$tree/display"
  Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp >"$tree/xvfb.log" 2>&1 &
  xvfb=$!
  exec 3>&-
  tries=0
  while [ ! -s "$tree/display" ] && [ "$tries" -lt 50 ]; do
    sleep 0.1
    tries=$((tries + 1))
  done
  if [ -s "$tree/display" ]; then
    run_game "a window on Xvfb" DISPLAY=":$(cat "$tree/display")"
  else
    fail "Xvfb did not start: $(cat "$tree/xvfb.log")"
  fi
  kill "$xvfb" 2>/dev/null
  wait "$xvfb" 2>/dev/null
fi

[ "$failures" -eq 0 ] || exit 1
[ "$skipped" -eq 0 ] || exit 77
echo "installed tree passes"
