#!/usr/bin/env python3
"""Puts the browser edition into one file: the page's HTML with its style and
script inline, the worker's script (Emscripten's glue and web/page/worker.js)
and the WebAssembly module (Base64) in data blocks that the script reads. The
Content-Security-Policy names the inline script and style by their SHA-256, so
nothing else runs or loads."""

import argparse
import base64
import hashlib
import pathlib


def csp_hash(text):
    return "'sha256-" + base64.b64encode(hashlib.sha256(text.encode("utf-8")).digest()).decode("ascii") + "'"


def data_block(text, what):
    # A data block ends at the first "</script"; nothing we embed may hold one.
    if "</script" in text.lower():
        raise SystemExit(f"assemble_page: the {what} holds '</script'")
    return text


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("--pages", required=True, type=pathlib.Path, help="web/page: velsor.html, .css, memo_view.js, page.js, worker.js")
    parser.add_argument("--glue", required=True, type=pathlib.Path, help="Emscripten's JavaScript glue")
    parser.add_argument("--wasm", required=True, type=pathlib.Path, help="the WebAssembly module")
    parser.add_argument("--version", required=True)
    parser.add_argument("--output", required=True, type=pathlib.Path)
    args = parser.parse_args()

    template = (args.pages / "velsor.html").read_text(encoding="utf-8")
    style = "\n" + (args.pages / "velsor.css").read_text(encoding="utf-8")
    script = "\n" + "\n".join((args.pages / name).read_text(encoding="utf-8") for name in ("memo_view.js", "page.js"))
    worker = args.glue.read_text(encoding="utf-8") + "\n" + (args.pages / "worker.js").read_text(encoding="utf-8")
    wasm = base64.b64encode(args.wasm.read_bytes()).decode("ascii")

    policy = "; ".join([
        "default-src 'none'",
        f"script-src {csp_hash(script)} 'wasm-unsafe-eval'",
        f"style-src {csp_hash(style)}",
        "img-src data:",  # the tab's icon, inline
        "worker-src blob:",
        "connect-src 'none'",
        "base-uri 'none'",
        "form-action 'none'",
    ])
    page = template
    for key, value in [
        ("@CSP@", policy),
        ("@VERSION@", args.version),
        ("@STYLE@", style),
        ("@WORKER@", data_block(worker, "worker script")),
        ("@WASM@", wasm),
        ("@SCRIPT@", data_block(script, "page script")),
    ]:
        if page.count(key) != 1:
            raise SystemExit(f"assemble_page: {key} must appear once in velsor.html")
        page = page.replace(key, value)
    args.output.write_text(page, encoding="utf-8")


if __name__ == "__main__":
    main()
