#!/bin/sh
# Installs those of the Debian packages named that are missing, with apt-get as root or through
# sudo; otherwise prints the apt-get line to run and stops. A name PACKAGE:ARCH is the package of
# another architecture (Debian multiarch), whose architecture is added to dpkg first.
set -eu

missing=""
for p in "$@"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing="$missing $p"
done
[ -z "$missing" ] && exit 0

# Architectures of missing packages that dpkg does not install yet.
native="$(dpkg --print-architecture)"
architectures=""
for p in $missing; do
  case "$p" in
    *:*) arch="${p#*:}" ;;
    *) continue ;;
  esac
  [ "$arch" = "$native" ] && continue
  dpkg --print-foreign-architectures | grep -qx "$arch" && continue
  case " $architectures " in
    *" $arch "*) ;;
    *) architectures="$architectures $arch" ;;
  esac
done

if [ "$(id -u)" -eq 0 ]; then
  SUDO=""
elif command -v sudo >/dev/null 2>&1; then
  SUDO="sudo"
else
  add=""
  for arch in $architectures; do add="${add}dpkg --add-architecture $arch && "; done
  echo "padcalc needs these packages; as root, run:" >&2
  echo "  ${add}apt-get update && apt-get install -y$missing" >&2
  exit 1
fi
echo "Installing:$missing" >&2
for arch in $architectures; do $SUDO dpkg --add-architecture "$arch"; done
$SUDO apt-get update -qq
DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y -qq $missing >/dev/null
