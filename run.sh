#!/usr/bin/env bash
# Installs what is missing, builds the programs and shows what the QR encoder draws.
set -euo pipefail
cd "$(dirname "$0")"

scripts/install-deps.sh
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build build -j2

text=${1:-'KAMPFRICHTER;3;Muster;Erika;SV Beispiel;654;321;WKR ST;W;#;'}
echo "QR-Code für: $text"
build/bin/jurix-qr-cli qr --encoding utf8nobom "$text"
