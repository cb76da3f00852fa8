// The page: the window's controls and actions in HTML. Every cipher, hash
// and rule of the message format lives in the WebAssembly module, which runs
// in a worker; this script only moves texts between the controls and the
// worker and says on the status line what happened, in the window's words.
'use strict';
(() => {
  const $ = (id) => document.getElementById(id);
  const ui = {
    main: $('velsor'),
    options: $('options'),
    cipher: $('cipher'),
    hash: $('hash'),
    keysize: $('keysize'),
    passphrase: $('passphrase'),
    show: $('show-passphrase'),
    memo: $('memo'),
    encrypt: $('encrypt'),
    decrypt: $('decrypt'),
    copy: $('copy'),
    paste: $('paste'),
    progress: $('progress'),
    status: $('status'),
  };
  // How long a copied plaintext stays on the clipboard; a test may shorten it
  // with data-clipboard-lifetime-ms on the page's main element.
  const kClipboardLifetimeMs = 30000;
  const clipboardLifetime = () => Number(ui.main.dataset.clipboardLifetimeMs) || kClipboardLifetimeMs;
  // Undo keeps this many replacements, and texts of this many characters in all.
  const kUndoDepth = 100;
  const kUndoCharacters = 128 << 20;

  function showStatus(text) {
    ui.status.textContent = text;
  }

  // ---------------------------------------------------------------------------
  // The worker: one request at a time, answered in order.

  let worker = null;
  let catalogue = null;
  let nextId = 1;
  const pending = new Map();

  function call(op, args, onProgress) {
    return new Promise((resolve) => {
      const id = nextId++;
      pending.set(id, {resolve, onProgress});
      worker.postMessage(Object.assign({id, op}, args));
    });
  }

  function onWorkerMessage(event) {
    const m = event.data;
    if (m.op === 'ready') return ready(m.catalogue);
    if (m.op === 'failed') return showStatus('This browser cannot run Velsor: ' + m.error);
    const request = pending.get(m.id);
    if (!request) return;
    if (m.progress !== undefined) {
      if (request.onProgress) request.onProgress(m.progress);
      return;
    }
    pending.delete(m.id);
    request.resolve(m);
  }

  async function start() {
    try {
      const base64 = $('velsor-wasm').textContent.trim();
      const binary = atob(base64);
      const bytes = new Uint8Array(binary.length);
      for (let i = 0; i < binary.length; ++i) bytes[i] = binary.charCodeAt(i);
      const module = await WebAssembly.compile(bytes);
      const source = new Blob([$('velsor-worker').textContent], {type: 'text/javascript'});
      const url = URL.createObjectURL(source);
      worker = new Worker(url);
      URL.revokeObjectURL(url);
      worker.onmessage = onWorkerMessage;
      worker.onerror = (event) => showStatus('This browser cannot run Velsor: ' + (event.message || 'the worker failed'));
      worker.postMessage({op: 'start', module});
    } catch (e) {
      showStatus('This browser cannot run Velsor: ' + e.message);
    }
  }

  // ---------------------------------------------------------------------------
  // Lists, key size, passphrase

  function ready(list) {
    catalogue = list;
    for (const c of list.ciphers) ui.cipher.add(new Option(c.name));
    for (const h of list.hashes) ui.hash.add(new Option(h.name));
    ui.cipher.selectedIndex = 0;
    ui.hash.selectedIndex = 0;
    showKeySize();
    ui.options.disabled = false;
    ui.copy.disabled = false;
    ui.paste.disabled = false;
    passphraseChanged();
    showStatus('');
    ui.main.setAttribute('aria-busy', 'false');
    window.velsorReadyAt = performance.now();
  }

  function showKeySize() {
    ui.keysize.textContent = catalogue.keyBits[ui.cipher.selectedIndex][ui.hash.selectedIndex] + ' bits';
  }

  function passphraseChanged() {
    // Not trimmed: a single space is a passphrase.
    const typed = ui.passphrase.value.length > 0;
    ui.encrypt.disabled = !typed;
    ui.decrypt.disabled = !typed;
    ui.encrypt.title = typed ? "Encrypt the memo's text (Ctrl+E)" : 'Type a passphrase first';
    ui.decrypt.title = typed ? 'Decrypt the hex text in the memo (Ctrl+D)' : 'Type a passphrase first';
  }

  function togglePassphrase() {
    const shown = ui.passphrase.type === 'password';
    ui.passphrase.type = shown ? 'text' : 'password';
    ui.show.setAttribute('aria-pressed', String(shown));
    const hint = shown ? 'Hide the passphrase' : 'Show the passphrase';
    ui.show.setAttribute('aria-label', hint);
    ui.show.title = hint;
  }

  // ---------------------------------------------------------------------------
  // The memo. The textarea shows line breaks as LF and turns a lone CR into
  // LF; the message holds CR LF. A decrypted text is kept as it came, so that
  // Copy and Encrypt hand on its exact code units until the person edits it.
  // Encrypt, Decrypt and Paste replace the memo as one step that Ctrl+Z
  // undoes (and Ctrl+Y or Ctrl+Shift+Z redoes); typing keeps the textarea's
  // own undo.
  //
  // A text of kLargeChars characters or more that replaces the memo stays in
  // the hidden textarea and is shown by a LargeTextView, which lays out only
  // the rows on screen. The view scrolls, selects the whole text (Ctrl+A),
  // copies, cuts and replaces it at once; the first key that edits it, or a
  // click on a text of up to kClickOpenChars characters, shows the textarea,
  // which lays the whole text out once (about a second for each few Mi
  // characters). Typing goes in at the start, or at the end after Ctrl+End.

  const kLargeChars = 65536;
  const kClickOpenChars = 1 << 20;
  const kLargeClickMessage = 'This text is large: a click does not place the caret in it. Typing edits it at its ' +
                             'start, or at its end after Ctrl+End';
  const view = new LargeTextView($('memo-view'));
  let large = false;  // the view shows the memo's text
  let typeAtEnd = false;  // in the view, after Ctrl+End

  let exact = null;  // the memo's text as the codec takes it, when kept
  let replaced = {value: '', exact: null};  // the memo as the last replacement left it
  let edited = false;  // typed into since the last replacement
  const undo = [];
  const redo = [];

  function codecText() {
    return exact !== null ? exact : ui.memo.value.replace(/\n/g, '\r\n');
  }

  function memoHasFocus() {
    return document.activeElement === ui.memo || document.activeElement === view.element;
  }

  function showLarge(on) {
    large = on;
    typeAtEnd = false;
    ui.memo.hidden = on;
    view.element.hidden = !on;
    view.selectWhole(false);
  }

  // Shows a state of the memo with the caret at caret (a number), at the
  // start or at the end; in the view when large, unless open.
  function show(state, caret, open) {
    const focused = memoHasFocus();
    const viewed = state.value.length >= kLargeChars && !open;
    if (viewed) showLarge(true);  // hidden before it takes the text: nothing is laid out
    ui.memo.value = state.value;
    exact = state.exact;
    replaced = {value: ui.memo.value, exact};
    edited = false;
    const at = caret === 'end' ? ui.memo.value.length : caret === 'start' ? 0 : caret;
    if (viewed) {
      view.show(ui.memo.value);
      if (caret === 'end') {
        typeAtEnd = true;
        view.scrollToEnd();
      }
      if (focused) view.element.focus();
      return;
    }
    showLarge(false);
    view.clear();
    if (focused || open) ui.memo.focus();
    ui.memo.setSelectionRange(at, at);
    if (at === 0) ui.memo.scrollTop = 0;
  }

  function replaceMemo(value, exactText, caret, open) {
    undo.push({value: ui.memo.value, exact});
    redo.length = 0;
    const size = () => undo.reduce((sum, state) => sum + state.value.length, 0);
    while (undo.length > kUndoDepth || (undo.length > 1 && size() > kUndoCharacters)) undo.shift();
    show({value, exact: exactText}, caret, open);
  }

  function memoEdited() {
    // An edit that reached the hidden textarea (from a script) shows it.
    if (large) {
      showLarge(false);
      view.clear();
    }
    // Typing, or the textarea's own undo back to where the replacement left it.
    edited = ui.memo.value !== replaced.value;
    exact = edited ? null : replaced.exact;
  }

  function stepBack(from, to) {
    if (edited || from.length === 0) return false;
    to.push({value: ui.memo.value, exact});
    show(from.pop(), 'start');
    return true;
  }

  function selectMemo() {
    if (large) {
      view.element.focus();
      view.selectWhole(true);
    } else {
      ui.memo.focus();
      ui.memo.select();
    }
  }

  // Moves the large text into the textarea, the caret at offset at.
  function openLarge(at) {
    showLarge(false);
    view.clear();
    ui.memo.focus();
    ui.memo.setSelectionRange(at, at);
  }

  // An edit in the view: the whole text when it is selected, else at the
  // start or the end, in the textarea from then on. One undoable step.
  function editLarge(insert, removeBefore, removeAfter) {
    if (running) return;
    const value = ui.memo.value;
    if (view.wholeSelected()) return replaceMemo(insert, null, 'end', true);
    const at = typeAtEnd ? value.length : 0;
    const from = Math.max(0, at - removeBefore);
    const to = Math.min(value.length, at + removeAfter);
    replaceMemo(value.slice(0, from) + insert + value.slice(to), null, from + insert.length, true);
  }

  function onViewKeyDown(event) {
    const command = event.ctrlKey || event.metaKey;
    const key = event.key;
    if (command && key.toLowerCase() === 'a') {
      view.selectWhole(true);
    } else if (command && (key === 'End' || key === 'Home')) {
      typeAtEnd = key === 'End';
      if (typeAtEnd) view.scrollToEnd();
      else view.element.scrollTop = 0;
    } else if (key === 'Escape') {
      view.selectWhole(false);
    } else if (key === 'Enter') {
      editLarge('\n', 0, 0);
    } else if (key === 'Backspace') {
      editLarge('', 1, 0);
    } else if (key === 'Delete') {
      editLarge('', 0, 1);
    } else if (key.length === 1 && !command && !event.altKey) {
      editLarge(key, 0, 0);
    } else {
      return;  // scrolling, Tab, the shortcuts, copy and paste
    }
    event.preventDefault();
  }

  // A click, not a press: on a touch screen a press may start a scroll.
  function onViewClick(event) {
    if (event.button !== 0 || event.offsetX >= view.element.clientWidth) return;  // the scroll bar
    if (running) return;
    if (ui.memo.value.length > kClickOpenChars) {
      showStatus(kLargeClickMessage);
      return;
    }
    openLarge(view.offsetAt(event.clientX, event.clientY));
  }

  function onViewCopy(event) {
    if (!view.wholeSelected()) return;
    event.clipboardData.setData('text/plain', codecText().replace(/\r\n/g, '\n'));
    event.preventDefault();
  }

  function onViewCut(event) {
    if (!view.wholeSelected() || running) return;
    onViewCopy(event);
    replaceMemo('', null, 'start');
  }

  function onViewPaste(event) {
    event.preventDefault();
    editLarge(event.clipboardData.getData('text/plain'), 0, 0);
  }

  // ---------------------------------------------------------------------------
  // Actions

  let running = false;

  function acceptClick() {
    if (running) {
      showStatus('Still working: one run at a time');
      return false;
    }
    ui.progress.value = 0;
    return true;
  }

  async function run(op, args) {
    running = true;
    ui.memo.readOnly = true;  // the memo is replaced by the result
    ui.main.setAttribute('aria-busy', 'true');
    showStatus(op === 'decrypt' ? 'Decrypting...' : 'Encrypting...');
    try {
      return await call(op, args, (percent) => { ui.progress.value = percent; });
    } finally {
      running = false;
      ui.memo.readOnly = false;
      ui.main.setAttribute('aria-busy', 'false');
    }
  }

  async function encryptClick() {
    if (!acceptClick()) return;
    const text = codecText();
    if (/^[\u0000-\u0020]*$/.test(text)) {
      showStatus('Encrypt needs a text in the memo');
      return;
    }
    const cipher = ui.cipher.selectedIndex;
    const hash = ui.hash.selectedIndex;
    const answer = await run('encrypt', {cipher, hash, text, passphrase: ui.passphrase.value});
    if (answer.error !== undefined) return showStatus(answer.error);
    replaceMemo(answer.result.hex, null, 'start');
    showStatus(`Encrypted ${answer.result.characters} characters with ${catalogue.ciphers[cipher].name} and ` +
               catalogue.hashes[hash].name);
  }

  async function decryptClick() {
    if (!acceptClick()) return;
    const answer = await run('decrypt', {
      cipher: ui.cipher.selectedIndex,
      hash: ui.hash.selectedIndex,
      hex: codecText(),
      passphrase: ui.passphrase.value,
    });
    if (answer.error !== undefined) return showStatus(answer.error);
    const r = answer.result;
    let status = r.cut ? `Decrypted ${r.characters} characters; the text holds U+0000 after them, and the rest is not shown`
                       : `Decrypted ${r.characters} characters`;
    if (!r.looksLikeText) {
      const hint = 'This does not look like text: check the passphrase, cipher and hash (Ctrl+Z restores the hex text)';
      status = r.cut ? status + '. ' + hint : hint;
    } else if (/\r(?!\n)|(^|[^\r])\n/.test(r.text)) {
      status += '. Its line breaks are not all CR LF: Copy and Encrypt keep them as they are until you edit the text';
    }
    replaceMemo(r.text, r.text, 'start');
    showStatus(status);
  }

  // Enter in the passphrase box decrypts a hex text and encrypts anything else.
  async function passphraseEnter() {
    if (ui.encrypt.disabled) return showStatus(ui.encrypt.title);
    if (running) return showStatus('Still working: one run at a time');
    const answer = await call('holdsHex', {text: codecText()});
    if (answer.result) decryptClick();
    else encryptClick();
  }

  // ---------------------------------------------------------------------------
  // Clipboard. A hex text stays on the clipboard, for mail. A plaintext is
  // taken off again after 30 seconds, when the page may read the clipboard
  // and finds its own copy still there; where it may not, it says so rather
  // than clear the clipboard blindly.

  let clipboardTimer = 0;
  let onClipboardFocus = null;

  function forgetCopy() {
    clearTimeout(clipboardTimer);
    if (onClipboardFocus) window.removeEventListener('focus', onClipboardFocus);
    onClipboardFocus = null;
  }

  async function mayReadClipboard() {
    try {
      return (await navigator.permissions.query({name: 'clipboard-read'})).state === 'granted';
    } catch (e) {
      return false;  // a browser that does not know the permission does not grant it
    }
  }

  async function expireCopy(copied) {
    forgetCopy();
    if (!document.hasFocus()) {
      // The clipboard is read only by a page in focus: check when it comes back.
      onClipboardFocus = () => expireCopy(copied);
      window.addEventListener('focus', onClipboardFocus, {once: true});
      return;
    }
    try {
      if ((await navigator.clipboard.readText()) !== copied) return;  // something else was copied since
      await navigator.clipboard.writeText('');
      showStatus('Took the copied text off the clipboard');
    } catch (e) {
      showStatus('Could not check the clipboard: clear it if it still holds the copied text');
    }
  }

  async function copyClick() {
    const text = codecText().replace(/\r\n/g, '\n');
    selectMemo();
    const hex = text === '' || (await call('holdsHex', {text})).result;
    forgetCopy();
    try {
      await navigator.clipboard.writeText(text);
    } catch (e) {
      showStatus(hex ? 'Press Ctrl+C to copy the selected text'
                     : 'Press Ctrl+C to copy the selected text, and clear the clipboard when you are done');
      return;
    }
    if (hex) return showStatus('Copied the hex text');
    if (await mayReadClipboard()) {
      const lifetime = clipboardLifetime();
      clipboardTimer = setTimeout(() => expireCopy(text), lifetime);
      const seconds = Math.ceil(lifetime / 1000);
      showStatus(seconds === 1 ? 'Copied the text; it leaves the clipboard in 1 second'
                               : `Copied the text; it leaves the clipboard in ${seconds} seconds`);
    } else {
      showStatus('Copied the text; clear the clipboard when you are done (this browser does not let the page check it)');
    }
  }

  async function pasteClick() {
    if (running) return showStatus('Still working: one run at a time');
    let text;
    try {
      text = await navigator.clipboard.readText();
    } catch (e) {
      selectMemo();
      return showStatus('Press Ctrl+V to paste into the memo (this browser lets only the keyboard paste here)');
    }
    replaceMemo(text, null, 'end');
    if (!large) ui.memo.focus();
    const count = await call('count', {text});
    showStatus(`Pasted ${count.result} characters`);
  }

  // ---------------------------------------------------------------------------
  // Keyboard

  const shortcuts = {
    e: {shift: false, button: ui.encrypt, action: encryptClick},
    d: {shift: false, button: ui.decrypt, action: decryptClick},
    c: {shift: true, button: ui.copy, action: copyClick},
    v: {shift: true, button: ui.paste, action: pasteClick},
  };

  function onKeyDown(event) {
    if (!(event.ctrlKey || event.metaKey) || event.altKey || catalogue === null) return;
    const key = event.key.toLowerCase();
    if ((event.target === ui.memo || event.target === view.element) && (key === 'z' || key === 'y')) {
      const redoing = key === 'y' || event.shiftKey;
      if (redoing ? stepBack(redo, undo) : stepBack(undo, redo)) event.preventDefault();
      return;
    }
    const shortcut = shortcuts[key];
    if (!shortcut || shortcut.shift !== event.shiftKey) return;
    event.preventDefault();
    // A shortcut of a disabled action says why it is off.
    if (shortcut.button.disabled) showStatus(shortcut.button.title);
    else shortcut.action();
  }

  // ---------------------------------------------------------------------------
  // Scripts (and the page's tests) reach the same codec the buttons use.
  window.velsorCodec = {
    catalogue: () => catalogue,
    encrypt: (cipher, hash, text, passphrase) => call('encrypt', {cipher, hash, text, passphrase}),
    decrypt: (cipher, hash, hex, passphrase) => call('decrypt', {cipher, hash, hex, passphrase}),
  };

  ui.cipher.addEventListener('change', showKeySize);
  ui.hash.addEventListener('change', showKeySize);
  ui.passphrase.addEventListener('input', passphraseChanged);
  ui.passphrase.addEventListener('keydown', (event) => {
    if (event.key === 'Enter' && !event.isComposing) {
      event.preventDefault();
      passphraseEnter();
    }
  });
  ui.show.addEventListener('click', togglePassphrase);
  ui.memo.addEventListener('input', memoEdited);
  ui.memo.addEventListener('beforeinput', (event) => {
    // Undo and redo from the context menu.
    if (event.inputType === 'historyUndo' && stepBack(undo, redo)) event.preventDefault();
    if (event.inputType === 'historyRedo' && stepBack(redo, undo)) event.preventDefault();
  });
  view.element.addEventListener('keydown', onViewKeyDown);
  view.element.addEventListener('click', onViewClick);
  view.element.addEventListener('copy', onViewCopy);
  view.element.addEventListener('cut', onViewCut);
  view.element.addEventListener('paste', onViewPaste);
  view.element.addEventListener('blur', () => view.selectWhole(false));
  ui.encrypt.addEventListener('click', encryptClick);
  ui.decrypt.addEventListener('click', decryptClick);
  ui.copy.addEventListener('click', copyClick);
  ui.paste.addEventListener('click', pasteClick);
  document.addEventListener('keydown', onKeyDown, true);
  start();
})();
