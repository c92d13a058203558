#!/usr/bin/env bash
# Unpacks Debian's source package PACKAGE (the release this machine runs)
# into FOLDER, through a sources list of our own, so that the machine's apt
# setup stays as it is. Fails when the mirror lacks the package.
#
#   scripts/debian-source.sh FOLDER PACKAGE
set -euo pipefail
folder="$1"
package="$2"
apt_dir="$folder/.apt"
mkdir -p "$apt_dir/sources.list.d" "$apt_dir/lists/partial"
. /etc/os-release
cat >"$apt_dir/sources.list.d/debian-src.sources" <<SOURCES
Types: deb-src
URIs: http://deb.debian.org/debian
Suites: ${VERSION_CODENAME:-bookworm}
Components: main
Signed-By: /usr/share/keyrings/debian-archive-keyring.gpg
SOURCES
apt=(apt-get -o "Dir::Etc::SourceList=/dev/null" -o "Dir::Etc::SourceParts=$apt_dir/sources.list.d"
     -o "Dir::State::Lists=$apt_dir/lists" -o "Debug::NoLocking=1")
# apt's own user cannot reach a folder of root's; the download then runs as
# root, which apt says in a warning that means nothing here.
quiet() { "$@" 2> >(grep -v 'unsandboxed as root' >&2); }
[ -f "$apt_dir/lists/.updated" ] || { quiet "${apt[@]}" update -qq && touch "$apt_dir/lists/.updated"; }
cd "$folder"
quiet "${apt[@]}" source -qq "$package"
