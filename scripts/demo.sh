#!/bin/sh
# The demo run: installs what is missing, builds the debug preset (the build of the tests), packs
# the demo content, starts the demo servers on loopback and runs the client against them: in its
# window when a display is there (the player signs in and closes the window to quit), else
# headless, signing in through the login screen with content/demo/login.script. Prints what the
# client did and exits with the client's exit code.
set -eu

cd "$(dirname "$0")/.."
scripts/install-deps.sh
cmake --preset debug
cmake --build --preset debug

run=$(mktemp -d "${TMPDIR:-/tmp}/game-demo.XXXXXX")
server_pid=""
stop() {
    if [ -n "$server_pid" ]; then
        kill "$server_pid" 2>/dev/null || true
        wait "$server_pid" 2>/dev/null || true
    fi
    rm -rf "$run"
}
trap stop EXIT
trap 'exit 130' INT TERM

build/debug/tools/bundle_packer content/demo/bundles "$run/content"

build/debug/tools/demo_server --scenario content/demo/scenario.json --content "$run/content" \
    --config-out "$run/config.json" > "$run/server.log" 2>&1 &
server_pid=$!
# The server writes the record once both servers listen.
tries=0
while [ ! -s "$run/config.json" ]; do
    if ! kill -0 "$server_pid" 2>/dev/null || [ "$tries" -ge 100 ]; then
        echo "demo: the demo server did not start:" >&2
        cat "$run/server.log" >&2
        exit 1
    fi
    tries=$((tries + 1))
    sleep 0.1
done
cat "$run/server.log"

status=0
if [ -n "${DISPLAY:-}${WAYLAND_DISPLAY:-}" ]; then
    echo "demo: the client's window is open; sign in as demo / demo-password, code 427, and close it to quit"
    build/debug/app/game_client --config "$run/config.json" --data-path content/demo \
        --persistent-data-path "$run/save" > "$run/client.log" 2>&1 || status=$?
else
    build/debug/app/game_client --headless --config "$run/config.json" --data-path content/demo \
        --persistent-data-path "$run/save" --script content/demo/login.script > "$run/client.log" 2>&1 || status=$?
fi

echo "demo: what the client did:"
grep '^\[run\]' "$run/client.log" || true
echo "demo: what the server received:"
grep 'received' "$run/server.log" || true
if [ "$status" -ne 0 ]; then
    echo "demo: the client's last lines:"
    tail -n 20 "$run/client.log"
fi
echo "demo: the client exited with $status"
exit "$status"
