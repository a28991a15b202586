#!/usr/bin/env bash
# Builds the web page (installing only what that needs) and serves it on http://localhost:8080
# until Ctrl+C; `scripts/web.sh 9000` serves on another port. The site is build-web/site/, plain
# files that any static web host can serve.
set -euo pipefail
cd "$(dirname "$0")/.."
port=${1:-8080}
scripts/install-deps.sh web
cmake --preset web >/dev/null
cmake --build --preset web
echo "Varnel: http://localhost:$port/ (Ctrl+C stops the server)"
exec python3 -m http.server "$port" --bind localhost --directory build-web/site
