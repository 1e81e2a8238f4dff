# Sourced by the scripts that need a window: a private Xvfb on a display number the server picks itself.
# Choosing a number by looking for a free one raced with the other scripts doing the same; a second server on
# a taken number exits, and its script then drew on someone else's display until that one went away.
#   start_private_xvfb SCREEN   (e.g. 1920x1080x24) exports DISPLAY and sets xvfb_pid; fails if no server came up
#   stop_private_xvfb

xvfb_pid=

start_private_xvfb() {
    command -v Xvfb >/dev/null 2>&1 || { echo "$0: Xvfb is not installed" >&2; return 1; }
    xvfb_display_file=$(mktemp)
    # The number is written once the server accepts clients.
    Xvfb -displayfd 3 -screen 0 "$1" -nolisten tcp 3>"$xvfb_display_file" >/dev/null 2>&1 &
    xvfb_pid=$!
    xvfb_waited=0
    while [ ! -s "$xvfb_display_file" ] && [ "$xvfb_waited" -lt 100 ]; do
        sleep 0.1
        xvfb_waited=$((xvfb_waited + 1))
    done
    if [ ! -s "$xvfb_display_file" ]; then
        rm -f "$xvfb_display_file"
        echo "$0: Xvfb did not start" >&2
        return 1
    fi
    DISPLAY=":$(tr -d '\n' <"$xvfb_display_file")"
    export DISPLAY
    rm -f "$xvfb_display_file"
}

stop_private_xvfb() {
    if [ -n "$xvfb_pid" ]; then kill "$xvfb_pid" 2>/dev/null || true; fi
}
