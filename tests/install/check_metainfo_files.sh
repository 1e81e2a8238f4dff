#!/bin/sh
# Every file the AppStream metainfo names exists: each screenshot of the template in dist/screenshots/
# (also when the configured metainfo leaves them out for want of a web address), the desktop entry in
# dist/, and, when the screenshots are in, each address ends in one of those pictures.
# Usage: check_metainfo_files.sh SOURCE_DIR CONFIGURED_METAINFO
set -u
source_dir=$1
metainfo=$2
failures=0

fail() {
  echo "FAIL: $*"
  failures=$((failures + 1))
}

template="$source_dir/dist/glimmerdash.metainfo.xml.in"
shots=$(sed -n 's|.*<image[^>]*>@GLIMMERDASH_SCREENSHOT_URL@\([^<]*\)</image>.*|\1|p' "$template")
[ -n "$shots" ] || fail "the metainfo names no screenshot"
for shot in $shots; do
  [ -f "$source_dir/dist/screenshots/$shot" ] || fail "screenshot not in dist/screenshots/: $shot"
done
for image in $(sed -n 's|.*<image[^>]*>\([^<]*\)</image>.*|\1|p' "$metainfo"); do
  [ -f "$source_dir/dist/screenshots/${image##*/}" ] || fail "screenshot address names no picture: $image"
done
for entry in $(sed -n 's|.*<launchable type="desktop-id">\([^<]*\)</launchable>.*|\1|p' "$metainfo"); do
  [ -f "$source_dir/dist/$entry" ] || fail "desktop entry not in dist/: $entry"
done

[ "$failures" -eq 0 ] || exit 1
echo "every file the metainfo names exists"
