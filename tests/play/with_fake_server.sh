#!/bin/sh
# Runs a command against the fake studio server on a free loopback port of its own, once the server
# says where it listens (no fixed wait, no port another run may hold); the command finds the address
# in PLAYBOX_APPLIST_SERVER and PLAYBOX_ADAPI_SERVER.
#   with_fake_server.sh SERVER LOG COMMAND [ARGUMENT...]
server=$1
log=$2
shift 2
"$server" > "$log" 2>&1 &
pid=$!
tries=0
url=
while [ -z "$url" ]; do
  url=$(sed -n 's/^fake_studio_server: \(http:[^ ]*\).*/\1/p' "$log")
  [ -n "$url" ] && break
  if ! kill -0 "$pid" 2>/dev/null || [ "$tries" -ge 600 ]; then
    echo "with_fake_server: the fake studio server did not start" >&2
    cat "$log" >&2
    kill "$pid" 2>/dev/null
    exit 1
  fi
  tries=$((tries + 1))
  sleep 0.1
done
PLAYBOX_APPLIST_SERVER=$url PLAYBOX_ADAPI_SERVER=$url "$@"
rc=$?
kill "$pid"
wait "$pid" 2>/dev/null
exit $rc
