#!/usr/bin/env bash
# Installs what is missing, builds the programs and starts the desktop program. Without a
# display it prints the sample judges' labels to a PDF file instead.
# --package builds the Debian package into build/ instead of starting anything.
set -euo pipefail
cd "$(dirname "$0")"

package=0
for arg in "$@"; do
    case "$arg" in
    --package) package=1 ;;
    *) echo "Aufruf: ./run.sh [--package]" >&2; exit 2 ;;
    esac
done

scripts/install-deps.sh
# The same configuration as test.sh's, so that each builds on what the other has built.
scripts/configure.sh build
cmake --build build -j2

if [ "$package" -eq 1 ]; then
    (cd build && cpack -G DEB)
    echo "Paket: $(ls build/jurix-qr_*.deb)"
    echo "Installieren mit: sudo apt install ./$(ls build/jurix-qr_*.deb)"
    exit 0
fi

# The desktop program keeps its offset file "Klebra.ini" in its working folder and opens its
# help pages from there.
run_dir=build/run
mkdir -p "$run_dir"
cp help/*.htm "$run_dir"/

if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
    pdf="$run_dir/kampfrichter-etiketten.pdf"
    echo "Kein Bildschirm gefunden (weder DISPLAY noch WAYLAND_DISPLAY ist gesetzt):"
    echo "jurix-qr braucht einen. Stattdessen druckt jurix-qr-cli die Etiketten von"
    echo "examples/kampfrichter.csv in eine PDF-Datei."
    build/bin/jurix-qr-cli labels examples/kampfrichter.csv -o "$pdf" --offsets "$run_dir/Klebra.ini"
    echo "Etiketten: $pdf"
    exit 0
fi

echo "Starte jurix-qr im Arbeitsordner $run_dir"
cd "$run_dir"
exec ../bin/jurix-qr
