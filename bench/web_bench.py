#!/usr/bin/python3
"""The browser edition beside velsor-cli: Encrypt and Decrypt clicked in
velsor.html (headless Chromium, the page from file://), each timed on the page
from the click to the next frame after the status line says it is done, and
the page's codec alone (the worker's round trip, without the memo), beside
velsor-cli's wall time for the same text, cipher, hash and passphrase, and
velsor-cli's with VELSOR_PORTABLE_CRYPTO=1, the same portable code that the
WebAssembly module runs. The
text is a letter of words and line breaks; each figure is the median of the
rounds. A benchmark, not a test: nothing here fails on a figure.

  bench/web_bench.py PAGE VELSOR_CLI [--rounds=N] [--cipher=NAME]
"""

import os
import pathlib
import statistics
import subprocess
import sys
import tempfile
import time

from selenium import webdriver
from selenium.webdriver.chrome.service import Service as ChromeService

PASSPHRASE = "correct horse battery staple"
HASH = "SHA256"
SIZES = [("100,000", 100000), ("1 MiB", 1 << 20), ("8 MiB", 8 << 20)]


def letter(characters):
    """Words and spaces, a line break (CR LF) every 72 characters or so, as the window's benchmark writes it."""
    words = ["meet", "at", "noon", "by", "the", "old", "bridge", "bring", "papers", "and", "a", "lamp"]
    parts, size, line, i = [], 0, 0, 0
    while size < characters:
        word = words[(i * 7) % len(words)]
        parts.append(word)
        size += len(word)
        line += len(word)
        if line >= 72:
            parts.append("\r\n")
            size += 2
            line = 0
        else:
            parts.append(" ")
            size += 1
            line += 1
        i += 1
    return "".join(parts)[:characters]


# Clicks a button and reports the milliseconds from the click to the frame
# after the status line changes to a text that starts with the given word.
CLICK = """
const [button, word, done] = arguments;
const status = document.getElementById('status');
const observer = new MutationObserver(() => {
  if (!status.textContent.startsWith(word)) return;
  observer.disconnect();
  requestAnimationFrame(() => setTimeout(() => done(performance.now() - start), 0));
});
observer.observe(status, {childList: true, characterData: true, subtree: true});
const start = performance.now();
document.getElementById(button).click();
"""

CODEC = """
const [op, cipher, hash, text, passphrase, done] = arguments;
const start = performance.now();
window.velsorCodec[op](cipher, hash, text, passphrase).then((answer) =>
    done([performance.now() - start, answer.result.hex || null]));
"""


def main():
    page, cli = pathlib.Path(sys.argv[1]).resolve(), str(pathlib.Path(sys.argv[2]).resolve())
    rounds, cipher_name = 5, "Rijndael"
    for arg in sys.argv[3:]:
        if arg.startswith("--rounds="):
            rounds = int(arg.split("=", 1)[1])
        elif arg.startswith("--cipher="):
            cipher_name = arg.split("=", 1)[1]
    profile = tempfile.TemporaryDirectory(prefix="velsor-bench-")
    options = webdriver.ChromeOptions()
    options.binary_location = "/usr/bin/chromium"
    for argument in ["--headless=new", "--no-sandbox", "--disable-gpu", "--disable-background-networking",
                     "--disable-component-update", "--disable-sync", "--no-first-run",
                     f"--user-data-dir={profile.name}", "--window-size=1280,800"]:
        options.add_argument(argument)
    driver = webdriver.Chrome(options=options, service=ChromeService(executable_path="/usr/bin/chromedriver"))
    driver.set_script_timeout(600)
    driver.execute_cdp_cmd("Browser.grantPermissions", {"permissions": ["clipboardReadWrite"]})
    driver.get(page.as_uri())
    while not driver.execute_script("return window.velsorReadyAt !== undefined"):
        time.sleep(0.05)
    catalogue = driver.execute_script("return window.velsorCodec.catalogue()")
    cipher = [c["name"] for c in catalogue["ciphers"]].index(cipher_name)
    hash_index = [h["name"] for h in catalogue["hashes"]].index(HASH)
    driver.execute_script("""
        document.getElementById('cipher').selectedIndex = arguments[0];
        document.getElementById('hash').selectedIndex = arguments[1];
        const box = document.getElementById('passphrase');
        box.value = arguments[2];
        box.dispatchEvent(new Event('input'));""", cipher, hash_index, PASSPHRASE)
    env = dict(os.environ, VELSOR_PASSPHRASE=PASSPHRASE)
    work = tempfile.TemporaryDirectory(prefix="velsor-bench-text-")

    def cli_ms(command, source, portable=False):
        times = []
        run_env = dict(env, VELSOR_PORTABLE_CRYPTO="1") if portable else env
        for _ in range(rounds):
            with open(source, "rb") as given, open(os.devnull, "wb") as sink:
                start = time.perf_counter()
                subprocess.run([cli, command, "-c", cipher_name, "-H", HASH], stdin=given, stdout=sink, env=run_env,
                               check=True)
                times.append((time.perf_counter() - start) * 1000)
        return statistics.median(times)

    print("| characters | page encrypt | page's codec | velsor-cli (portable) | ratio | page decrypt | page's codec "
          "| velsor-cli (portable) | ratio |")
    print("|---:|---:|---:|---:|---:|---:|---:|---:|---:|")
    for label, size in SIZES:
        text = letter(size)
        plain = pathlib.Path(work.name, "plain.txt")
        plain.write_bytes(text.replace("\r\n", "\n").encode())
        hexfile = pathlib.Path(work.name, "hex.txt")
        with open(plain, "rb") as given, open(hexfile, "wb") as out:
            subprocess.run([cli, "encrypt", "-c", cipher_name, "-H", HASH], stdin=given, stdout=out, env=env, check=True)
        encrypt, decrypt, codec_encrypt, codec_decrypt = [], [], [], []
        for _ in range(rounds):
            # The text arrives as a person brings it: through the clipboard and Paste.
            driver.execute_async_script("navigator.clipboard.writeText(arguments[0]).then(arguments[1])",
                                        text.replace("\r\n", "\n"))
            driver.execute_async_script(CLICK, "paste", "Pasted")
            encrypt.append(driver.execute_async_script(CLICK, "encrypt", "Encrypted"))
            decrypt.append(driver.execute_async_script(CLICK, "decrypt", "Decrypted"))
            ms, made = driver.execute_async_script(CODEC, "encrypt", cipher, hash_index, text, PASSPHRASE)
            codec_encrypt.append(ms)
            codec_decrypt.append(driver.execute_async_script(CODEC, "decrypt", cipher, hash_index, made,
                                                             PASSPHRASE)[0])
        cli_encrypt, cli_decrypt = cli_ms("encrypt", plain), cli_ms("decrypt", hexfile)
        portable_encrypt, portable_decrypt = cli_ms("encrypt", plain, True), cli_ms("decrypt", hexfile, True)
        e, d = statistics.median(encrypt), statistics.median(decrypt)
        print(f"| {label} | {e:.0f} | {statistics.median(codec_encrypt):.0f} | {cli_encrypt:.0f} "
              f"({portable_encrypt:.0f}) | {e / cli_encrypt:.1f} ({e / portable_encrypt:.1f}) | {d:.0f} | "
              f"{statistics.median(codec_decrypt):.0f} | {cli_decrypt:.0f} ({portable_decrypt:.0f}) | "
              f"{d / cli_decrypt:.1f} ({d / portable_decrypt:.1f}) |", flush=True)
    driver.quit()


if __name__ == "__main__":
    main()
