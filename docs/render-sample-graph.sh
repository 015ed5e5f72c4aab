#!/usr/bin/env bash
# Renders the built-in sample's graph (dressup-demo --dot) into
# docs/sample-model.png, the picture docs/host-program.md shows. Installs Graphviz
# through the project's dependency script when it is missing. Run from
# anywhere after a build; the dev build's program is used unless DEMO names
# another.
set -euo pipefail
cd "$(dirname "$0")/.."
demo=${DEMO:-build/dev/tools/dressup-demo/dressup-demo}
[ -x "$demo" ] || { echo "render-sample-graph: build first (cmake --workflow --preset dev), or set DEMO" >&2; exit 1; }
bash cmake/install-dependencies.sh graphviz
dot_file=$(mktemp)
trap 'rm -f "$dot_file"' EXIT
"$demo" --dot "$dot_file" >/dev/null
dot -Tpng -Gdpi=72 "$dot_file" -o docs/sample-model.png
echo "render-sample-graph: wrote docs/sample-model.png"
