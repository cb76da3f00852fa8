<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>main</name>
    <message>
        <source>Encrypts and decrypts short text messages with a passphrase.
The command-line companion is velsor-cli.</source>
        <translation>Verschlüsselt und entschlüsselt kurze Textnachrichten mit einer Passphrase.
Die Version für die Befehlszeile ist velsor-cli.</translation>
    </message>
</context>
<context>
    <name>velsor::ErrorText</name>
    <message>
        <source>&apos;%1&apos;</source>
        <extracomment>A character quoted in an error, as the language quotes.</extracomment>
        <translation>„%1“</translation>
    </message>
    <message>
        <source>byte 0x%1</source>
        <extracomment>A byte that starts no UTF-8 character, in hexadecimal (0xC3).</extracomment>
        <translation>Byte 0x%1</translation>
    </message>
    <message>
        <source>Not a hex text: %1 at position %2</source>
        <translation>Kein Hex-Text: %1 an Position %2</translation>
    </message>
    <message>
        <source>The hex text is empty</source>
        <translation>Der Hex-Text ist leer</translation>
    </message>
    <message numerus="yes">
        <source>The hex text has %n digits; a message has a multiple of 4: is part of it missing?</source>
        <translation>
            <numerusform>Der Hex-Text hat %n Ziffer; eine Nachricht hat ein Vielfaches von 4: Fehlt ein Teil davon?</numerusform>
            <numerusform>Der Hex-Text hat %n Ziffern; eine Nachricht hat ein Vielfaches von 4: Fehlt ein Teil davon?</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Not a message for %1: the hex text holds %n bytes, a message needs at least %2</source>
        <translation>
            <numerusform>Keine Nachricht für %1: Der Hex-Text enthält %n Byte, eine Nachricht braucht mindestens %2</numerusform>
            <numerusform>Keine Nachricht für %1: Der Hex-Text enthält %n Byte, eine Nachricht braucht mindestens %2</numerusform>
        </translation>
    </message>
    <message>
        <source>The passphrase holds %1 (position %2), which the message format cannot represent; use characters of Windows-1252 (Latin letters, digits, punctuation)</source>
        <translation>Die Passphrase enthält %1 (Position %2), das im Nachrichtenformat nicht darstellbar ist; verwenden Sie Zeichen aus Windows-1252 (lateinische Buchstaben, Ziffern, Satzzeichen)</translation>
    </message>
    <message>
        <source>An empty message cannot be encrypted</source>
        <translation>Eine leere Nachricht kann nicht verschlüsselt werden</translation>
    </message>
    <message>
        <source>A message needs at least one character</source>
        <translation>Eine Nachricht braucht mindestens ein Zeichen</translation>
    </message>
    <message>
        <source>The plaintext has an odd number of bytes, so it is not UTF-16LE</source>
        <translation>Der Klartext hat eine ungerade Anzahl von Bytes und ist daher kein UTF-16LE</translation>
    </message>
    <message>
        <source>The system&apos;s random generator failed</source>
        <translation>Der Zufallsgenerator des Systems ist ausgefallen</translation>
    </message>
    <message>
        <source>Decrypt failed: %1</source>
        <translation>Entschlüsseln fehlgeschlagen: %1</translation>
    </message>
    <message>
        <source>Encrypt failed: %1</source>
        <translation>Verschlüsseln fehlgeschlagen: %1</translation>
    </message>
    <message>
        <source>Decrypt failed</source>
        <translation>Entschlüsseln fehlgeschlagen</translation>
    </message>
    <message>
        <source>Encrypt failed</source>
        <translation>Verschlüsseln fehlgeschlagen</translation>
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
        <translation>Der kopierte Text wurde aus der Zwischenablage entfernt</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Optionen</translation>
    </message>
    <message>
        <source>&amp;Cipher</source>
        <translation>&amp;Chiffre</translation>
    </message>
    <message>
        <source>Cipher</source>
        <translation>Chiffre</translation>
    </message>
    <message>
        <source>&amp;Hash</source>
        <translation>&amp;Hashfunktion</translation>
    </message>
    <message>
        <source>Hash</source>
        <translation>Hashfunktion</translation>
    </message>
    <message>
        <source>Effective key size:</source>
        <translation>Effektive Schlüssellänge:</translation>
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
        <translation>Verschlüsseln</translation>
    </message>
    <message>
        <source>Decrypt</source>
        <translation>Entschlüsseln</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Beenden</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopieren</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Einfügen</translation>
    </message>
    <message>
        <source>Message</source>
        <translation>Nachricht</translation>
    </message>
    <message>
        <source>Progress</source>
        <translation>Fortschritt</translation>
    </message>
    <message>
        <source>No ciphers were found</source>
        <translation>Es wurden keine Chiffren gefunden</translation>
    </message>
    <message>
        <source>No hashes were found</source>
        <translation>Es wurden keine Hashfunktionen gefunden</translation>
    </message>
    <message numerus="yes">
        <source>%n bits</source>
        <translation>
            <numerusform>%n Bit</numerusform>
            <numerusform>%n Bit</numerusform>
        </translation>
    </message>
    <message>
        <source>The cipher or hash list is empty</source>
        <translation>Die Liste der Chiffren oder der Hashfunktionen ist leer</translation>
    </message>
    <message>
        <source>Type a passphrase first</source>
        <translation>Geben Sie zuerst eine Passphrase ein</translation>
    </message>
    <message>
        <source>Encrypt the memo&apos;s text</source>
        <translation>Den Text im Nachrichtenfeld verschlüsseln</translation>
    </message>
    <message>
        <source>Decrypt the hex text in the memo</source>
        <translation>Den Hex-Text im Nachrichtenfeld entschlüsseln</translation>
    </message>
    <message>
        <source>Still working: one run at a time</source>
        <translation>Noch in Arbeit: immer nur ein Durchlauf</translation>
    </message>
    <message>
        <source>Encrypt needs a text in the memo</source>
        <translation>Zum Verschlüsseln muss im Nachrichtenfeld ein Text stehen</translation>
    </message>
    <message>
        <source>Decrypting...</source>
        <translation>Wird entschlüsselt …</translation>
    </message>
    <message>
        <source>Encrypting...</source>
        <translation>Wird verschlüsselt …</translation>
    </message>
    <message numerus="yes">
        <source>Encrypted %n characters with %1 and %2</source>
        <translation>
            <numerusform>%n Zeichen mit %1 und %2 verschlüsselt</numerusform>
            <numerusform>%n Zeichen mit %1 und %2 verschlüsselt</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Decrypted %n characters</source>
        <translation>
            <numerusform>%n Zeichen entschlüsselt</numerusform>
            <numerusform>%n Zeichen entschlüsselt</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Decrypted %n characters; the text holds U+0000 after them, and the rest is not shown</source>
        <translation>
            <numerusform>%n Zeichen entschlüsselt; danach enthält der Text U+0000, der Rest wird nicht angezeigt</numerusform>
            <numerusform>%n Zeichen entschlüsselt; danach enthält der Text U+0000, der Rest wird nicht angezeigt</numerusform>
        </translation>
    </message>
    <message>
        <source>This does not look like text: check the passphrase, cipher and hash (%1 restores the hex text)</source>
        <translation>Das sieht nicht nach Text aus: Prüfen Sie Passphrase, Chiffre und Hashfunktion (%1 stellt den Hex-Text wieder her)</translation>
    </message>
    <message>
        <source>Copied the hex text</source>
        <translation>Hex-Text kopiert</translation>
    </message>
    <message numerus="yes">
        <source>Copied the text; it leaves the clipboard in %n seconds</source>
        <translation>
            <numerusform>Text kopiert; er verlässt die Zwischenablage in %n Sekunde</numerusform>
            <numerusform>Text kopiert; er verlässt die Zwischenablage in %n Sekunden</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Pasted %n characters</source>
        <translation>
            <numerusform>%n Zeichen eingefügt</numerusform>
            <numerusform>%n Zeichen eingefügt</numerusform>
        </translation>
    </message>
    <message>
        <source>application is working ! Are you sure you want to quit ?</source>
        <translation>Die Anwendung arbeitet noch! Möchten Sie sie wirklich beenden?</translation>
    </message>
</context>
<context>
    <name>velsor::MemoEdit</name>
    <message>
        <source>This text is large: a click does not place the caret in it. Typing edits it at its start, or at its end after %1</source>
        <translation>Dieser Text ist groß: Ein Klick setzt die Einfügemarke nicht hinein. Getippt wird an seinem Anfang, nach %1 an seinem Ende</translation>
    </message>
</context>
<context>
    <name>velsor::PassphraseBox</name>
    <message>
        <source>Show passphrase</source>
        <translation>Passphrase anzeigen</translation>
    </message>
    <message>
        <source>Hide passphrase</source>
        <translation>Passphrase verbergen</translation>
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
        <translation>Status</translation>
    </message>
</context>
</TS>
