<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it_IT">
<context>
    <name>main</name>
    <message>
        <source>Encrypts and decrypts short text messages with a passphrase.
The command-line companion is velsor-cli.</source>
        <translation>Cifra e decifra brevi messaggi di testo con una passphrase.
La versione a riga di comando è velsor-cli.</translation>
    </message>
</context>
<context>
    <name>velsor::ErrorText</name>
    <message>
        <source>&apos;%1&apos;</source>
        <extracomment>A character quoted in an error, as the language quotes.</extracomment>
        <translation>«%1»</translation>
    </message>
    <message>
        <source>byte 0x%1</source>
        <extracomment>A byte that starts no UTF-8 character, in hexadecimal (0xC3).</extracomment>
        <translation>byte 0x%1</translation>
    </message>
    <message>
        <source>Not a hex text: %1 at position %2</source>
        <translation>Non è un testo esadecimale: %1 alla posizione %2</translation>
    </message>
    <message>
        <source>The hex text is empty</source>
        <translation>Il testo esadecimale è vuoto</translation>
    </message>
    <message numerus="yes">
        <source>The hex text has %n digits; a message has a multiple of 4: is part of it missing?</source>
        <translation>
            <numerusform>Il testo esadecimale ha %n cifra; un messaggio ne ha un multiplo di 4: ne manca una parte?</numerusform>
            <numerusform>Il testo esadecimale ha %n cifre; un messaggio ne ha un multiplo di 4: ne manca una parte?</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Not a message for %1: the hex text holds %n bytes, a message needs at least %2</source>
        <translation>
            <numerusform>Non è un messaggio per %1: il testo esadecimale contiene %n byte, un messaggio ne richiede almeno %2</numerusform>
            <numerusform>Non è un messaggio per %1: il testo esadecimale contiene %n byte, un messaggio ne richiede almeno %2</numerusform>
        </translation>
    </message>
    <message>
        <source>The passphrase holds %1 (position %2), which the message format cannot represent; use characters of Windows-1252 (Latin letters, digits, punctuation)</source>
        <translation>La passphrase contiene %1 (posizione %2), che il formato dei messaggi non può rappresentare; usa caratteri di Windows-1252 (lettere latine, cifre, punteggiatura)</translation>
    </message>
    <message>
        <source>An empty message cannot be encrypted</source>
        <translation>Un messaggio vuoto non può essere cifrato</translation>
    </message>
    <message>
        <source>A message needs at least one character</source>
        <translation>Un messaggio richiede almeno un carattere</translation>
    </message>
    <message>
        <source>The plaintext has an odd number of bytes, so it is not UTF-16LE</source>
        <translation>Il testo in chiaro ha un numero dispari di byte, quindi non è UTF-16LE</translation>
    </message>
    <message>
        <source>The system&apos;s random generator failed</source>
        <translation>Il generatore casuale del sistema non ha funzionato</translation>
    </message>
    <message>
        <source>Decrypt failed: %1</source>
        <translation>Decifratura non riuscita: %1</translation>
    </message>
    <message>
        <source>Encrypt failed: %1</source>
        <translation>Cifratura non riuscita: %1</translation>
    </message>
    <message>
        <source>Decrypt failed</source>
        <translation>Decifratura non riuscita</translation>
    </message>
    <message>
        <source>Encrypt failed</source>
        <translation>Cifratura non riuscita</translation>
    </message>
</context>
<context>
    <name>velsor::MainWindow</name>
    <message>
        <source>%1 (%2)</source>
        <extracomment>A tooltip: what a control does (%1) and its shortcut (%2).</extracomment>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>Took the copied text off the clipboard</source>
        <translation>Il testo copiato è stato tolto dagli appunti</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Opzioni</translation>
    </message>
    <message>
        <source>&amp;Cipher</source>
        <translation>&amp;Cifrario</translation>
    </message>
    <message>
        <source>Cipher</source>
        <translation>Cifrario</translation>
    </message>
    <message>
        <source>&amp;Hash</source>
        <translation>&amp;Hash</translation>
    </message>
    <message>
        <source>Hash</source>
        <translation>Hash</translation>
    </message>
    <message>
        <source>Effective key size:</source>
        <translation>Lunghezza effettiva della chiave:</translation>
    </message>
    <message>
        <source>&amp;Passphrase</source>
        <translation>&amp;Passphrase</translation>
    </message>
    <message>
        <source>Passphrase</source>
        <translation>Passphrase</translation>
    </message>
    <message>
        <source>Encrypt</source>
        <translation>Cifra</translation>
    </message>
    <message>
        <source>Decrypt</source>
        <translation>Decifra</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Esci</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copia</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Incolla</translation>
    </message>
    <message>
        <source>Message</source>
        <translation>Messaggio</translation>
    </message>
    <message>
        <source>Progress</source>
        <translation>Avanzamento</translation>
    </message>
    <message>
        <source>No ciphers were found</source>
        <translation>Non è stato trovato alcun cifrario</translation>
    </message>
    <message>
        <source>No hashes were found</source>
        <translation>Non è stato trovato alcun hash</translation>
    </message>
    <message numerus="yes">
        <source>%n bits</source>
        <translation>
            <numerusform>%n bit</numerusform>
            <numerusform>%n bit</numerusform>
        </translation>
    </message>
    <message>
        <source>The cipher or hash list is empty</source>
        <translation>L&apos;elenco dei cifrari o degli hash è vuoto</translation>
    </message>
    <message>
        <source>Type a passphrase first</source>
        <translation>Digita prima una passphrase</translation>
    </message>
    <message>
        <source>Encrypt the memo&apos;s text</source>
        <translation>Cifra il testo dell&apos;area del messaggio</translation>
    </message>
    <message>
        <source>Decrypt the hex text in the memo</source>
        <translation>Decifra il testo esadecimale dell&apos;area del messaggio</translation>
    </message>
    <message>
        <source>Still working: one run at a time</source>
        <translation>Elaborazione in corso: un&apos;operazione alla volta</translation>
    </message>
    <message>
        <source>Encrypt needs a text in the memo</source>
        <translation>Per cifrare serve un testo nell&apos;area del messaggio</translation>
    </message>
    <message>
        <source>Decrypting...</source>
        <translation>Decifratura in corso…</translation>
    </message>
    <message>
        <source>Encrypting...</source>
        <translation>Cifratura in corso…</translation>
    </message>
    <message numerus="yes">
        <source>Encrypted %n characters with %1 and %2</source>
        <translation>
            <numerusform>Cifrato %n carattere con %1 e %2</numerusform>
            <numerusform>Cifrati %n caratteri con %1 e %2</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Decrypted %n characters</source>
        <translation>
            <numerusform>Decifrato %n carattere</numerusform>
            <numerusform>Decifrati %n caratteri</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Decrypted %n characters; the text holds U+0000 after them, and the rest is not shown</source>
        <translation>
            <numerusform>Decifrato %n carattere; dopo di esso il testo contiene U+0000 e il resto non viene mostrato</numerusform>
            <numerusform>Decifrati %n caratteri; dopo di essi il testo contiene U+0000 e il resto non viene mostrato</numerusform>
        </translation>
    </message>
    <message>
        <source>This does not look like text: check the passphrase, cipher and hash (%1 restores the hex text)</source>
        <translation>Questo non sembra testo: controlla passphrase, cifrario e hash (%1 ripristina il testo esadecimale)</translation>
    </message>
    <message>
        <source>Copied the hex text</source>
        <translation>Testo esadecimale copiato</translation>
    </message>
    <message numerus="yes">
        <source>Copied the text; it leaves the clipboard in %n seconds</source>
        <translation>
            <numerusform>Testo copiato; lascerà gli appunti tra %n secondo</numerusform>
            <numerusform>Testo copiato; lascerà gli appunti tra %n secondi</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Pasted %n characters</source>
        <translation>
            <numerusform>Incollato %n carattere</numerusform>
            <numerusform>Incollati %n caratteri</numerusform>
        </translation>
    </message>
    <message>
        <source>application is working ! Are you sure you want to quit ?</source>
        <translation>L&apos;applicazione è al lavoro! Vuoi davvero uscire?</translation>
    </message>
</context>
<context>
    <name>velsor::MemoEdit</name>
    <message>
        <source>This text is large: a click does not place the caret in it. Typing edits it at its start, or at its end after %1</source>
        <translation>Questo testo è grande: un clic non vi posiziona il cursore. Ciò che si digita va all&apos;inizio, o alla fine dopo %1</translation>
    </message>
</context>
<context>
    <name>velsor::PassphraseBox</name>
    <message>
        <source>Show passphrase</source>
        <translation>Mostra la passphrase</translation>
    </message>
    <message>
        <source>Hide passphrase</source>
        <translation>Nascondi la passphrase</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
</context>
<context>
    <name>velsor::StatusLine</name>
    <message>
        <source>Status</source>
        <translation>Stato</translation>
    </message>
</context>
</TS>
