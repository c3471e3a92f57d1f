#!/usr/bin/env python3
"""The page as one self-contained HTML file, which works opened from the disk (file://), where a
browser loads no module, worker or WebAssembly from a file beside it:
  single_file.py PAGE_DIR OUT.html
PAGE_DIR is the page as scripts/web.sh assembles it (index.html, style.css, js/, engine/). esbuild
bundles the page's modules into one inline module, and the engine's worker, with padtool's engine,
into one classic script, carried as inert text that the page starts as a worker from a blob
(js/engine.js);
the engine's .wasm is carried as base64 in an inert element. The Content-Security-Policy allows
the two inline scripts and the style by their SHA-256 hashes, computed here, and nothing inline
besides: no 'unsafe-inline'. WebAssembly needs 'wasm-unsafe-eval'; the worker is allowed from
blob: addresses alone, which only the page's own scripts can make."""

import base64
import hashlib
import re
import shutil
import subprocess
import sys
from pathlib import Path


def bundle(entry: Path, form: str) -> str:
    """`entry` and everything it imports as one script of esbuild's `form` (esm, iife)."""
    esbuild = shutil.which("esbuild")
    if esbuild is None:
        sys.exit("single_file.py: esbuild is missing (apt-get install esbuild)")
    run = subprocess.run(
        [esbuild, str(entry), "--bundle", f"--format={form}", "--target=es2022", "--log-level=error"],
        capture_output=True, text=True, check=False)
    if run.returncode != 0:
        sys.exit(f"single_file.py: esbuild {entry}: {run.stderr.strip()}")
    return run.stdout


def inline_text(text: str, what: str) -> str:
    """Text that can stand inside an element of the page: no end of the element within it."""
    if re.search(r"</(script|style)", text, re.IGNORECASE):
        sys.exit(f"single_file.py: {what} holds an end of an element")
    return text


def sha256(text: str) -> str:
    return "'sha256-" + base64.b64encode(hashlib.sha256(text.encode()).digest()).decode() + "'"


def replace_once(page: str, pattern: str, replacement: str) -> str:
    new, count = re.subn(pattern, lambda _: replacement, page, count=1)
    if count != 1:
        sys.exit(f"single_file.py: index.html has no {pattern}")
    return new


def main(argv: list[str]) -> None:
    if len(argv) != 3:
        sys.exit(__doc__)
    folder, out = Path(argv[1]), Path(argv[2])
    page = (folder / "index.html").read_text()
    script = inline_text(bundle(folder / "js" / "app.js", "esm"), "the page's script")
    # A classic script: a browser starts no module worker from a blob on a page opened from disk.
    worker = inline_text(bundle(folder / "js" / "engine-worker.js", "iife"), "the engine's worker")
    style = inline_text((folder / "style.css").read_text(), "the style")
    wasm = base64.b64encode((folder / "engine" / "padtool-engine.wasm").read_bytes()).decode()

    policy = "; ".join([
        "default-src 'none'",
        f"script-src {sha256(script)} 'wasm-unsafe-eval'",
        "worker-src blob:",
        f"style-src {sha256(style)}",
        "base-uri 'none'",
        "form-action 'none'",
    ])
    page = replace_once(page, r'<meta http-equiv="Content-Security-Policy" content="[^"]*">',
                        f'<meta http-equiv="Content-Security-Policy" content="{policy}">')
    page = replace_once(page, r'<link rel="stylesheet" href="style.css">\n', f"<style>{style}</style>\n")
    page = replace_once(page, r'<link rel="icon"[^>]*>\n', "")
    page = replace_once(page, r'<script type="module" src="js/app.js"></script>\n',
                        f'<script type="module">{script}</script>\n')
    page = replace_once(page, r"</body>",
                        f'<script type="text/plain" id="engine-worker">{worker}</script>\n'
                        f'<script type="application/octet-stream" id="engine-wasm">{wasm}</script>\n'
                        "</body>")
    out.write_text(page)


if __name__ == "__main__":
    main(sys.argv)
