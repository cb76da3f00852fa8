#!/usr/bin/python3
"""velsor.html in Debian's Chromium, headless, opened from file:// and driven
through its controls with Selenium, against the Linux velsor-cli:

  tests/web/page_test.py PAGE VELSOR_CLI [SCREENSHOT_DIR]

Messages go both ways for all 130 cipher and hash pairs (made in the page,
read by velsor-cli with --utf16, which compares the exact code units, and the
other way round); refusals and hints show their words and leave the memo as it
was; Enter, undo, copy and paste act as in the window; a 1 MiB text round-trips
while a timer on the page keeps ticking; and the browser's log holds no request
but the page itself."""

import json
import os
import pathlib
import subprocess
import sys
import tempfile
import time
import unittest

from selenium import webdriver
from selenium.webdriver.chrome.service import Service as ChromeService
from selenium.webdriver.common.by import By
from selenium.webdriver.common.keys import Keys
from selenium.webdriver.support.ui import Select

PAGE = pathlib.Path(sys.argv[1]).resolve()
CLI = str(pathlib.Path(sys.argv[2]).resolve())
SCREENSHOTS = pathlib.Path(sys.argv[3]) if len(sys.argv) > 3 else None
PASSPHRASE = "pass phrase"
# CR LF, non-ASCII letters, a character beyond the BMP (a surrogate pair), a
# no-break space and a tab: what a message from the window holds.
TEXT = "Grüße aus Köln\r\nzweite Zeile \U0001F512 und \u20ac\u00a0\tEnde"
LF_TEXT = TEXT.replace("\r\n", "\n")  # the memo shows CR LF as LF
# Characters as the status line counts them: a surrogate pair is one, so is CR LF.
TEXT_CHARACTERS = len(LF_TEXT)

driver = None
profile = None


def cli(command, cipher_id, hash_id, data, passphrase=PASSPHRASE):
    """velsor-cli in --utf16 mode; returns standard output and error."""
    env = dict(os.environ, VELSOR_PASSPHRASE=passphrase)
    done = subprocess.run([CLI, command, "--utf16", "-c", str(cipher_id), "-H", str(hash_id)], input=data,
                          capture_output=True, env=env, check=False)
    if done.returncode != 0:
        raise AssertionError(f"velsor-cli {command} -c {cipher_id} -H {hash_id}: {done.stderr.decode()}")
    return done.stdout, done.stderr.decode()


def setUpModule():
    global driver, profile
    profile = tempfile.TemporaryDirectory(prefix="velsor-chromium-")
    options = webdriver.ChromeOptions()
    options.binary_location = "/usr/bin/chromium"
    for argument in ["--headless=new", "--no-sandbox", "--disable-gpu", "--disable-background-networking",
                     "--disable-component-update", "--disable-sync", "--no-first-run", "--disable-default-apps",
                     "--disable-dev-shm-usage", f"--user-data-dir={profile.name}", "--window-size=1280,800"]:
        options.add_argument(argument)
    options.set_capability("goog:loggingPrefs", {"performance": "ALL", "browser": "ALL"})
    service = ChromeService(executable_path="/usr/bin/chromedriver")
    driver = webdriver.Chrome(options=options, service=service)
    driver.set_script_timeout(120)
    driver.execute_cdp_cmd("Emulation.setDeviceMetricsOverride",
                           {"width": 1280, "height": 800, "deviceScaleFactor": 1, "mobile": False})
    start = time.monotonic()
    driver.get(PAGE.as_uri())
    wait_for(lambda: driver.execute_script("return window.velsorReadyAt !== undefined"), "the page to be ready")
    ready_ms = driver.execute_script("return window.velsorReadyAt")
    print(f"velsor.html: {PAGE.stat().st_size} bytes; ready {ready_ms:.0f} ms after navigation started "
          f"({(time.monotonic() - start) * 1000:.0f} ms as the driver saw it)", flush=True)


def tearDownModule():
    driver.quit()
    profile.cleanup()


def wait_for(condition, what, timeout=60):
    end = time.monotonic() + timeout
    while time.monotonic() < end:
        value = condition()
        if value:
            return value
        time.sleep(0.02)
    raise AssertionError(f"timed out waiting for {what}")


def element(name):
    return driver.find_element(By.ID, name)


def status():
    return element("status").text


def memo():
    return driver.execute_script("return document.getElementById('memo').value")


def set_memo(text):
    """Puts a text into the memo as typing would end, so the page sees an edit, and empties the
    status line, so that a wait for its next words cannot see those of an earlier action."""
    driver.execute_script("const m = document.getElementById('memo'); m.value = arguments[0];"
                          "m.dispatchEvent(new InputEvent('input', {inputType: 'insertText'}));"
                          "document.getElementById('status').textContent = '';", text)


def set_passphrase(text):
    box = element("passphrase")
    box.send_keys(Keys.CONTROL, "a")
    box.send_keys(Keys.DELETE)
    if text:
        box.send_keys(text)


def choose(cipher, hash_name):
    Select(element("cipher")).select_by_visible_text(cipher)
    Select(element("hash")).select_by_visible_text(hash_name)


def click_and_wait(button):
    """Clicks a button and waits until the page is no longer busy; returns the status line."""
    element(button).click()
    wait_for(lambda: element("velsor").get_attribute("aria-busy") == "false"
             and not status().endswith("..."), f"{button} to finish")
    return status()


def codec(op, cipher, hash_index, text):
    return driver.execute_async_script(
        "const done = arguments[arguments.length - 1];"
        f"window.velsorCodec.{op}(arguments[0], arguments[1], arguments[2], arguments[3]).then(done);", cipher,
        hash_index, text, PASSPHRASE)


class EveryPair(unittest.TestCase):
    """All 130 pairs both ways with velsor-cli: the page's codec for every pair,
    its buttons and lists for a few."""

    def test_messages_made_in_the_page_decrypt_with_velsor_cli_and_back(self):
        catalogue = driver.execute_script("return window.velsorCodec.catalogue()")
        self.assertEqual(len(catalogue["ciphers"]), 13)
        self.assertEqual(len(catalogue["hashes"]), 10)
        expected = TEXT.encode("utf-16-le")
        # Made in the page: every pair in one batch through the page's worker.
        made = driver.execute_async_script(
            """const [text, passphrase, done] = arguments;
               const c = window.velsorCodec.catalogue();
               const jobs = [];
               for (let i = 0; i < c.ciphers.length; ++i)
                 for (let j = 0; j < c.hashes.length; ++j)
                   jobs.push(window.velsorCodec.encrypt(i, j, text, passphrase));
               Promise.all(jobs).then(done);""", TEXT, PASSPHRASE)
        pairs = [(c, h) for c in catalogue["ciphers"] for h in catalogue["hashes"]]
        self.assertEqual(len(made), 130)
        for (c, h), answer in zip(pairs, made):
            with self.subTest(cipher=c["name"], hash=h["name"], direction="page to velsor-cli"):
                out, err = cli("decrypt", c["id"], h["id"], answer["result"]["hex"].encode())
                self.assertEqual(out, expected)
                self.assertEqual(err, "")
        # Made by velsor-cli: every pair decrypted in one batch in the page.
        hexes = [cli("encrypt", c["id"], h["id"], expected)[0].decode().strip() for c, h in pairs]
        read = driver.execute_async_script(
            """const [hexes, passphrase, done] = arguments;
               const c = window.velsorCodec.catalogue();
               const jobs = hexes.map((hex, k) =>
                   window.velsorCodec.decrypt(Math.floor(k / c.hashes.length), k % c.hashes.length, hex, passphrase));
               Promise.all(jobs).then(done);""", hexes, PASSPHRASE)
        for (c, h), answer in zip(pairs, read):
            with self.subTest(cipher=c["name"], hash=h["name"], direction="velsor-cli to page"):
                self.assertEqual(answer["result"]["text"], TEXT)

    def test_the_controls_encrypt_and_decrypt_with_velsor_cli(self):
        ids = {entry["name"]: entry["id"] for kind in ("ciphers", "hashes")
               for entry in driver.execute_script("return window.velsorCodec.catalogue()")[kind]}
        for cipher, hash_name, key_size in [("Rijndael", "SHA256", "256 bits"), ("Blowfish", "Tiger", "192 bits"),
                                            ("RC4", "MD5", "128 bits"), ("3DES", "Haval (256bit, 5 passes)",
                                                                           "192 bits")]:
            with self.subTest(cipher=cipher, hash=hash_name):
                choose(cipher, hash_name)
                self.assertEqual(element("keysize").text, key_size)
                set_passphrase(PASSPHRASE)
                set_memo(LF_TEXT)
                self.assertEqual(click_and_wait("encrypt"), f"Encrypted {TEXT_CHARACTERS} characters with {cipher} and {hash_name}")
                out, _ = cli("decrypt", ids[cipher], ids[hash_name], memo().encode())
                self.assertEqual(out, TEXT.encode("utf-16-le"))
                hex_text, _ = cli("encrypt", ids[cipher], ids[hash_name], TEXT.encode("utf-16-le"))
                set_memo(hex_text.decode())
                self.assertEqual(click_and_wait("decrypt"), f"Decrypted {TEXT_CHARACTERS} characters")
                self.assertEqual(memo(), LF_TEXT)


class Refusals(unittest.TestCase):
    """What the page refuses or warns about, in the codec's and the window's words."""

    def setUp(self):
        choose("Blowfish", "SHA256")
        set_passphrase(PASSPHRASE)

    def test_refusals_show_their_words_and_leave_the_memo_as_it_was(self):
        cases = [
            ("decrypt", "0100030205040706G1", PASSPHRASE, "Not a hex text: 'G' at position 17"),
            ("decrypt", "01000302050407067C0173BA005", PASSPHRASE,
             "The hex text has 27 digits; a message has a multiple of 4: is part of it missing?"),
            ("decrypt", "000102030405060708090A0B", PASSPHRASE,
             "Not a message for Blowfish: the hex text holds 12 bytes, a message needs at least 18"),
            ("decrypt", "  \n ", PASSPHRASE, "The hex text is empty"),
            ("encrypt", " \n\t ", PASSPHRASE, "Encrypt needs a text in the memo"),
            ("encrypt", "a secret", "caf\u00e9 \u5bc6",
             "The passphrase holds '\u5bc6' (position 6), which the message format cannot represent; use "
             "characters of Windows-1252 (Latin letters, digits, punctuation)"),
        ]
        for button, text, passphrase, words in cases:
            with self.subTest(words=words):
                set_passphrase(passphrase)
                set_memo(text)
                self.assertEqual(click_and_wait(button), words)
                self.assertEqual(memo(), text)

    def test_without_a_passphrase_the_actions_are_off_and_say_why(self):
        set_passphrase("")
        set_memo("a text")
        self.assertFalse(element("encrypt").is_enabled())
        self.assertFalse(element("decrypt").is_enabled())
        self.assertEqual(element("encrypt").get_attribute("title"), "Type a passphrase first")
        element("memo").send_keys(Keys.CONTROL, "e")
        self.assertEqual(status(), "Type a passphrase first")
        element("passphrase").send_keys(Keys.ENTER)
        self.assertEqual(status(), "Type a passphrase first")
        self.assertEqual(memo(), "a text")
        element("passphrase").send_keys(" ")  # a single space is a passphrase
        self.assertTrue(element("encrypt").is_enabled())

    def test_a_wrong_passphrase_gives_the_hint_and_ctrl_z_brings_the_hex_text_back(self):
        set_memo("Dear friend, the meeting moves to Thursday at noon; bring the papers.")
        click_and_wait("encrypt")
        hex_text = memo()
        set_passphrase("another phrase")
        self.assertEqual(click_and_wait("decrypt"),
                         "This does not look like text: check the passphrase, cipher and hash "
                         "(Ctrl+Z restores the hex text)")
        element("memo").send_keys(Keys.CONTROL, "z")
        self.assertEqual(memo(), hex_text)

    def test_a_text_with_u0000_is_shown_up_to_it(self):
        message = codec("encrypt", 1, 6, "shown\r\n\u0000and the longer rest, hidden from the memo")["result"]["hex"]  # Blowfish, SHA256
        set_memo(message)
        self.assertEqual(click_and_wait("decrypt"),
                         "Decrypted 6 characters; the text holds U+0000 after them, and the rest is not shown")
        self.assertEqual(memo(), "shown\n")

    def test_one_run_at_a_time(self):
        set_memo("x" * (1 << 20))
        said = driver.execute_script("document.getElementById('encrypt').click();"
                                     "document.getElementById('decrypt').click();"
                                     "return document.getElementById('status').textContent;")
        self.assertEqual(said, "Still working: one run at a time")
        wait_for(lambda: status().startswith("Encrypted"), "the run to end")


class Keyboard(unittest.TestCase):
    def setUp(self):
        choose("Serpent", "RipeMD-160")
        set_passphrase(PASSPHRASE)

    def test_enter_encrypts_a_text_and_decrypts_a_hex_text(self):
        set_memo("first line\nsecond line")
        element("passphrase").send_keys(Keys.ENTER)
        wait_for(lambda: status().startswith("Encrypted"), "Enter to encrypt")
        self.assertEqual(status(), "Encrypted 22 characters with Serpent and RipeMD-160")
        element("passphrase").send_keys(Keys.ENTER)
        wait_for(lambda: status().startswith("Decrypted"), "Enter to decrypt")
        self.assertEqual(memo(), "first line\nsecond line")

    def test_shortcuts_and_undo_and_redo_of_a_run(self):
        set_memo("undo me")
        element("memo").send_keys(Keys.CONTROL, "e")
        wait_for(lambda: status().startswith("Encrypted"), "Ctrl+E")
        hex_text = memo()
        element("memo").send_keys(Keys.CONTROL, "z")
        self.assertEqual(memo(), "undo me")
        element("memo").send_keys(Keys.CONTROL, "y")
        self.assertEqual(memo(), hex_text)
        element("memo").send_keys(Keys.CONTROL, "d")
        wait_for(lambda: status().startswith("Decrypted"), "Ctrl+D")
        self.assertEqual(memo(), "undo me")
        # Typing has the textarea's own undo; once it is undone, Ctrl+Z goes on to the runs.
        element("memo").send_keys(Keys.END, "!")
        self.assertEqual(memo(), "undo me!")
        element("memo").send_keys(Keys.CONTROL, "z")
        self.assertEqual(memo(), "undo me")
        element("memo").send_keys(Keys.CONTROL, "z")
        self.assertEqual(memo(), hex_text)

    def test_a_decrypted_text_keeps_its_exact_code_units_until_edited(self):
        lone = "one\rtwo\nthree\r\nfour"
        set_memo(codec("encrypt", 9, 4, lone)["result"]["hex"])  # Serpent, RipeMD-160
        self.assertEqual(click_and_wait("decrypt"),
                         "Decrypted 18 characters. Its line breaks are not all CR LF: Copy and Encrypt keep them "
                         "as they are until you edit the text")
        self.assertEqual(memo(), "one\ntwo\nthree\nfour")  # the textarea shows every break as LF
        # Encrypt takes the text as it came; once edited, as the memo shows it.
        click_and_wait("encrypt")
        self.assertEqual(codec("decrypt", 9, 4, memo())["result"]["text"], lone)
        element("memo").send_keys(Keys.CONTROL, "z")
        element("memo").send_keys(Keys.CONTROL, Keys.END)
        element("memo").send_keys("!")
        click_and_wait("encrypt")
        self.assertEqual(codec("decrypt", 9, 4, memo())["result"]["text"], "one\r\ntwo\r\nthree\r\nfour!")


class Clipboard(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        driver.execute_cdp_cmd("Browser.grantPermissions",
                               {"permissions": ["clipboardReadWrite", "clipboardSanitizedWrite"]})

    def test_copy_and_paste(self):
        choose("Twofish", "SHA512")
        set_passphrase(PASSPHRASE)
        set_memo("copy this")
        click_and_wait("encrypt")
        hex_text = memo()
        element("copy").click()
        wait_for(lambda: status() == "Copied the hex text", "Copy")
        set_memo("something else")
        element("paste").click()
        wait_for(lambda: status().startswith("Pasted"), "Paste")
        self.assertEqual(status(), f"Pasted {len(hex_text)} characters")
        self.assertEqual(memo(), hex_text)
        element("memo").send_keys(Keys.CONTROL, "z")
        self.assertEqual(memo(), "something else")
        element("memo").send_keys(Keys.CONTROL, "y")
        click_and_wait("decrypt")
        element("copy").click()
        wait_for(lambda: status().startswith("Copied the text"), "Copy of a plaintext")
        self.assertEqual(status(), "Copied the text; it leaves the clipboard in 30 seconds")
        pasted = driver.execute_async_script("navigator.clipboard.readText().then(arguments[0])")
        self.assertEqual(pasted, "copy this")
        # Copied over, so the page's clearing 30 s later leaves the clipboard and
        # the status line alone while the next tests run.
        driver.execute_async_script("navigator.clipboard.writeText('later tests').then(arguments[0])")

    def test_a_copied_plaintext_leaves_the_clipboard_unless_something_else_was_copied(self):
        read_clipboard = "navigator.clipboard.readText().then(arguments[0])"
        driver.execute_script("document.getElementById('velsor').dataset.clipboardLifetimeMs = 400")
        try:
            set_memo("a secret for a moment")
            element("copy").click()
            wait_for(lambda: status() == "Copied the text; it leaves the clipboard in 1 second", "Copy")
            self.assertEqual(driver.execute_async_script(read_clipboard), "a secret for a moment")
            wait_for(lambda: status() == "Took the copied text off the clipboard", "the clipboard to be cleared")
            self.assertEqual(driver.execute_async_script(read_clipboard), "")
            # Copied over by something else: left alone.
            element("copy").click()
            wait_for(lambda: status().startswith("Copied the text"), "Copy")
            driver.execute_async_script("navigator.clipboard.writeText('mine now').then(arguments[0])")
            time.sleep(0.8)
            self.assertEqual(driver.execute_async_script(read_clipboard), "mine now")
            self.assertTrue(status().startswith("Copied the text"))
        finally:
            driver.execute_script("delete document.getElementById('velsor').dataset.clipboardLifetimeMs")


class Accessibility(unittest.TestCase):
    def test_labels_order_and_the_live_status_line(self):
        set_passphrase(PASSPHRASE)
        set_memo("short")
        names = {"cipher": "Cipher", "hash": "Hash", "keysize": "Effective key size:", "passphrase": "Passphrase",
                 "show-passphrase": "Show the passphrase", "memo": "Message", "encrypt": "Encrypt",
                 "decrypt": "Decrypt", "copy": "Copy", "paste": "Paste", "progress": "Progress"}
        for name, label in names.items():
            self.assertEqual(element(name).accessible_name, label, name)
        self.assertEqual(element("status").get_attribute("role"), "status")
        self.assertEqual(element("status").get_attribute("aria-live"), "polite")
        # Tab goes through the controls in the order they are used.
        element("cipher").click()
        element("cipher").send_keys(Keys.ESCAPE)
        order = ["cipher"]
        for _ in range(8):
            driver.switch_to.active_element.send_keys(Keys.TAB)
            order.append(driver.switch_to.active_element.get_attribute("id"))
        self.assertEqual(order, ["cipher", "hash", "passphrase", "show-passphrase", "encrypt", "decrypt", "copy",
                                 "paste", "memo"])
        # The eye shows and hides the passphrase, and says which it does next.
        self.assertEqual(element("passphrase").get_attribute("type"), "password")
        element("show-passphrase").click()
        self.assertEqual(element("passphrase").get_attribute("type"), "text")
        self.assertEqual(element("show-passphrase").accessible_name, "Hide the passphrase")
        element("show-passphrase").click()
        self.assertEqual(element("passphrase").get_attribute("type"), "password")


class LargeText(unittest.TestCase):
    def test_a_1_mib_text_round_trips_while_the_page_keeps_ticking(self):
        choose("Rijndael", "SHA256")
        set_passphrase(PASSPHRASE)
        line = "A line of a long letter, with \u00e9 and \U0001F600 in it.\n"
        text = (line * ((1 << 20) // len(line) + 1))[:1 << 20]
        driver.execute_script("""
            window.ticks = []; window.busyTicks = 0;
            window.ticker = setInterval(() => {
              window.ticks.push(performance.now());
              if (document.getElementById('velsor').getAttribute('aria-busy') === 'true') window.busyTicks++;
            }, 5);""")
        set_memo(text)
        self.assertTrue(click_and_wait("encrypt").startswith("Encrypted "))
        self.assertEqual(click_and_wait("decrypt"), f"Decrypted {len(text)} characters")
        self.assertTrue(memo() == text, "the 1 MiB text came back changed")
        busy_ticks = driver.execute_script("clearInterval(window.ticker); return window.busyTicks")
        self.assertGreater(busy_ticks, 5, "the page's timer did not tick while the codec ran")


    def test_a_large_text_shows_in_the_view_and_opens_for_editing(self):
        driver.execute_cdp_cmd("Browser.grantPermissions", {"permissions": ["clipboardReadWrite"]})
        choose("Tea", "SHA384")
        set_passphrase(PASSPHRASE)
        text = ("meet at noon by the old bridge\n" * 4000)[:100000]
        set_memo(text)
        click_and_wait("encrypt")
        hex_text = memo()
        view = element("memo-view")
        self.assertTrue(view.is_displayed())
        self.assertFalse(element("memo").is_displayed())
        self.assertIn(hex_text[:40], view.text)  # the first row on screen
        # Ctrl+A and Ctrl+C copy the whole text; Ctrl+Z and Ctrl+Y step through the runs.
        view.send_keys(Keys.CONTROL, "a")
        view.send_keys(Keys.CONTROL, "c")
        self.assertEqual(driver.execute_async_script("navigator.clipboard.readText().then(arguments[0])"), hex_text)
        view.send_keys(Keys.CONTROL, "z")
        self.assertEqual(memo(), text)
        self.assertTrue(view.is_displayed())
        view.send_keys(Keys.CONTROL, "y")
        self.assertEqual(memo(), hex_text)
        # Typing opens it, at the end after Ctrl+End; Ctrl+Z brings the view back.
        view.send_keys(Keys.CONTROL, Keys.END)
        view.send_keys("!")
        self.assertTrue(element("memo").is_displayed())
        self.assertEqual(memo(), hex_text + "!")
        element("memo").send_keys(Keys.CONTROL, "z")
        self.assertEqual(memo(), hex_text)
        self.assertTrue(view.is_displayed())
        # A click opens a text of up to 1 Mi characters with the caret where it points.
        first_row = view.find_element(By.CSS_SELECTOR, ".memo-rows div")
        webdriver.ActionChains(driver).move_to_element_with_offset(first_row, -first_row.size["width"] // 2 + 2,
                                                                   0).click().perform()
        self.assertTrue(element("memo").is_displayed())
        self.assertLess(driver.execute_script("return document.getElementById('memo').selectionStart"), 2)
        self.assertEqual(memo(), hex_text)

    def test_a_click_on_a_very_large_text_says_how_to_edit_it(self):
        choose("RC4", "SHA1")
        set_passphrase(PASSPHRASE)
        set_memo("x" * (1 << 20))
        click_and_wait("encrypt")  # 4 Mi hex digits
        element("memo-view").click()
        self.assertEqual(status(), "This text is large: a click does not place the caret in it. Typing edits it "
                                   "at its start, or at its end after Ctrl+End")
        self.assertTrue(element("memo-view").is_displayed())


class ZZLast(unittest.TestCase):
    """Runs last: what the whole session asked of the network, and how the page looks."""

    def test_no_request_but_the_page_itself(self):
        requests = []
        for entry in driver.get_log("performance"):
            message = json.loads(entry["message"])["message"]
            if message["method"] == "Network.requestWillBeSent":
                requests.append(message["params"]["request"]["url"])
        # From the page's navigation on; before it, the browser's own start page.
        self.assertIn(PAGE.as_uri(), requests)
        requests = requests[requests.index(PAGE.as_uri()):]
        # Not requests: the worker's script made from the page's own text, the inline icon.
        others = [url for url in requests[1:] if not url.startswith(("blob:", "data:"))]
        self.assertEqual(others, [])
        violations = [e["message"] for e in driver.get_log("browser") if "Content Security Policy" in e["message"]]
        self.assertEqual(violations, [])

    def test_a_phone_screen_fits_with_touch_targets_of_44_pixels(self):
        driver.execute_cdp_cmd("Emulation.setDeviceMetricsOverride",
                               {"width": 360, "height": 740, "deviceScaleFactor": 1, "mobile": True})
        try:
            time.sleep(0.3)
            sizes = driver.execute_script("""
                const sizes = {};
                for (const id of ['cipher', 'hash', 'passphrase', 'show-passphrase', 'encrypt', 'decrypt', 'copy',
                                  'paste']) {
                  const box = document.getElementById(id).getBoundingClientRect();
                  sizes[id] = [box.width, box.height];
                }
                sizes.page = [document.documentElement.scrollWidth, 0];
                return sizes;""")
            self.assertLessEqual(sizes.pop("page")[0], 360)  # nothing wider than the screen
            for name, (width, height) in sizes.items():
                self.assertGreaterEqual(min(width, height), 44, name)
        finally:
            driver.execute_cdp_cmd("Emulation.setDeviceMetricsOverride",
                                   {"width": 1280, "height": 800, "deviceScaleFactor": 1, "mobile": False})

    def test_screenshots(self):
        if SCREENSHOTS is None:
            self.skipTest("no folder for screenshots given")
        SCREENSHOTS.mkdir(parents=True, exist_ok=True)
        choose("Rijndael", "SHA256")
        set_passphrase("correct horse")
        set_memo("Meet at noon by the old bridge.\nBring the papers; the rest can wait until Thursday.")
        click_and_wait("encrypt")
        for name, width, height, mobile, scheme in [("desktop", 1280, 800, False, "light"),
                                                    ("phone", 360, 740, True, "light"),
                                                    ("desktop-dark", 1280, 800, False, "dark"),
                                                    ("phone-dark", 360, 740, True, "dark")]:
            driver.execute_cdp_cmd("Emulation.setDeviceMetricsOverride",
                                   {"width": width, "height": height, "deviceScaleFactor": 1, "mobile": mobile})
            driver.execute_cdp_cmd("Emulation.setEmulatedMedia",
                                   {"features": [{"name": "prefers-color-scheme", "value": scheme}]})
            time.sleep(0.3)
            driver.save_screenshot(str(SCREENSHOTS / f"web-{name}.png"))


if __name__ == "__main__":
    unittest.main(argv=sys.argv[:1], verbosity=2)
