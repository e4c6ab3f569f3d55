#!/usr/bin/env bash
# plot -o FILE with the real binary: a chart that cannot be written whole
# (the file size limit, a full disk) leaves the file it would replace as it
# was and no partial file beside it; a chart written whole replaces the file
# keeping its permission bits, and through a symbolic link replaces the file
# it points to. Standard output, devices and FIFOs are written directly.
#
#   bash tests/cli/plot_file_replace.sh PATH/TO/zephrolantimax
set -u

Z=${1:?usage: bash $0 path-to-zephrolantimax}
case "$Z" in /*) ;; *) Z="$PWD/$Z" ;; esac
export Z
WORK=$(mktemp -d "${TMPDIR:-/tmp}/zx-replace.XXXXXX")
cleanup() {
  mountpoint -q "$WORK/small" 2>/dev/null && umount "$WORK/small"
  rm -rf "$WORK"
}
trap cleanup EXIT
cd "$WORK" || exit 1

failed=0
ok() { echo "ok: $1"; }
fail() {
  echo "FAILED: $1: $2"
  failed=$((failed + 1))
}

small='"$Z" plot blocking erlang-b --erlangs 5 --circuits 1:60'
big='"$Z" plot capacity erlang-b --gos 0.001,0.01,0.05 --circuits 1:100'
eval "$small" >small.svg || exit 1
eval "$big" >big.svg || exit 1
[ "$(wc -c <big.svg)" -gt 8192 ] || { echo "the big chart is too small to test with" >&2; exit 1; }

# leftovers DIR: the hidden temporary files left in DIR.
leftovers() { find "$1" -maxdepth 1 -name '.*.zx-*' | wc -l; }

# failing NAME COMMAND MESSAGE: COMMAND exits with status 1 and a first line
# of standard error holding MESSAGE.
failing() {
  local name=$1 command=$2 message=$3 status
  timeout 20 bash -c "$command" 2>err
  status=$?
  if [ "$status" != 1 ]; then
    fail "$name" "status $status, expected 1"
    return 1
  fi
  if ! head -n 1 err | grep -qF -- "$message"; then
    fail "$name" "standard error does not say: $message ($(head -n 1 err))"
    return 1
  fi
  return 0
}

# The file size limit (4 blocks of 1024 bytes) stops the chart part way.
limit='ulimit -f 4; trap "" XFSZ;'
cp small.svg c.svg
chmod 640 c.svg
if failing "size limit, existing file" "$limit $big -o c.svg" \
  'zephrolantimax: write error: -o c.svg: File too large'; then
  if ! cmp -s c.svg small.svg; then
    fail "size limit, existing file" "c.svg changed ($(wc -c <c.svg) bytes)"
  elif [ "$(leftovers .)" != 0 ]; then
    fail "size limit, existing file" "a temporary file is left"
  else
    ok "size limit, existing file"
  fi
fi

if failing "size limit, new file" "$limit $big -o new.svg" '-o new.svg: File too large'; then
  if [ -e new.svg ] || [ "$(leftovers .)" != 0 ]; then
    fail "size limit, new file" "a partial file is left"
  else
    ok "size limit, new file"
  fi
fi

mkdir -p charts
cp small.svg charts/real.svg
ln -s charts/real.svg link.svg
if failing "size limit, symbolic link" "$limit $big -o link.svg" '-o link.svg: File too large'; then
  if ! cmp -s charts/real.svg small.svg || [ ! -L link.svg ]; then
    fail "size limit, symbolic link" "the link or its file changed"
  elif [ "$(leftovers charts)" != 0 ] || [ "$(leftovers .)" != 0 ]; then
    fail "size limit, symbolic link" "a temporary file is left"
  else
    ok "size limit, symbolic link"
  fi
fi

# Written whole: replaced, with its mode; through the link, the file it points to.
if ! eval "$big -o c.svg" 2>err || [ -s err ]; then
  fail "replaced" "status or message: $(head -n 1 err)"
elif ! cmp -s c.svg big.svg || [ "$(stat -c %a c.svg)" != 640 ]; then
  fail "replaced" "c.svg is not the chart with mode 640 ($(stat -c %a c.svg))"
else
  ok "replaced, mode kept"
fi
if ! eval "$big -o link.svg" 2>err || [ -s err ]; then
  fail "replaced through a link" "status or message: $(head -n 1 err)"
elif [ ! -L link.svg ] || ! cmp -s charts/real.svg big.svg; then
  fail "replaced through a link" "the link is gone or its file is not the chart"
else
  ok "replaced through a link"
fi
umask 027
eval "$small -o fresh.svg"
if [ "$(stat -c %a fresh.svg)" != 640 ] || ! cmp -s fresh.svg small.svg; then
  fail "new file" "mode $(stat -c %a fresh.svg), expected 640 from the umask"
else
  ok "new file, mode from the umask"
fi
umask 022

# A full disk: a file system of 24 KiB, 16 KiB of it the small chart.
mkdir small
if mount -t tmpfs -o size=24k tmpfs small 2>/dev/null; then
  cp small.svg small/c.svg
  if failing "full disk" "$big -o small/c.svg" '-o small/c.svg: No space left on device'; then
    if ! cmp -s small/c.svg small.svg || [ "$(leftovers small)" != 0 ]; then
      fail "full disk" "small/c.svg changed or a temporary file is left"
    else
      ok "full disk"
    fi
  fi
else
  echo "skipped: full disk (no tmpfs can be mounted here)"
fi

# Written directly: standard output keeps the file behind it (same inode),
# a FIFO stays a FIFO, a device is named when it fails.
cp small.svg out.svg
inode=$(stat -c %i out.svg)
eval "$big -o /dev/stdout" >out.svg
if [ "$(stat -c %i out.svg)" != "$inode" ] || ! cmp -s out.svg big.svg; then
  fail "/dev/stdout" "the file behind standard output was replaced, not written"
else
  ok "/dev/stdout written directly"
fi
mkfifo pipe
cat pipe >from-pipe &
reader=$!
eval "$small -o pipe"
wait "$reader"
if [ ! -p pipe ] || ! cmp -s from-pipe small.svg; then
  fail "FIFO" "the FIFO was replaced or did not carry the chart"
else
  ok "FIFO written directly"
fi
if failing "/dev/full" "$small -o /dev/full" \
  'zephrolantimax: write error: -o /dev/full: No space left on device'; then
  ok "/dev/full named"
fi

[ "$failed" = 0 ] || { echo "$failed check(s) failed" >&2; exit 1; }
