<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
<context>
    <name>main</name>
    <message>
        <source>Encrypts and decrypts short text messages with a passphrase.
The command-line companion is velsor-cli.</source>
        <translation>Chiffre et déchiffre de courts messages texte avec une phrase secrète.
La version en ligne de commande est velsor-cli.</translation>
    </message>
</context>
<context>
    <name>velsor::ErrorText</name>
    <message>
        <source>&apos;%1&apos;</source>
        <extracomment>A character quoted in an error, as the language quotes.</extracomment>
        <translation>«&#xa0;%1&#xa0;»</translation>
    </message>
    <message>
        <source>byte 0x%1</source>
        <extracomment>A byte that starts no UTF-8 character, in hexadecimal (0xC3).</extracomment>
        <translation>octet 0x%1</translation>
    </message>
    <message>
        <source>Not a hex text: %1 at position %2</source>
        <translation>Ce n&apos;est pas un texte hexadécimal&#xa0;: %1 à la position %2</translation>
    </message>
    <message>
        <source>The hex text is empty</source>
        <translation>Le texte hexadécimal est vide</translation>
    </message>
    <message numerus="yes">
        <source>The hex text has %n digits; a message has a multiple of 4: is part of it missing?</source>
        <translation>
            <numerusform>Le texte hexadécimal compte %n chiffre&#xa0;; un message en compte un multiple de 4&#xa0;: en manque-t-il une partie&#xa0;?</numerusform>
            <numerusform>Le texte hexadécimal compte %n chiffres&#xa0;; un message en compte un multiple de 4&#xa0;: en manque-t-il une partie&#xa0;?</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Not a message for %1: the hex text holds %n bytes, a message needs at least %2</source>
        <translation>
            <numerusform>Ce n&apos;est pas un message pour %1&#xa0;: le texte hexadécimal contient %n octet, un message en demande au moins %2</numerusform>
            <numerusform>Ce n&apos;est pas un message pour %1&#xa0;: le texte hexadécimal contient %n octets, un message en demande au moins %2</numerusform>
        </translation>
    </message>
    <message>
        <source>The passphrase holds %1 (position %2), which the message format cannot represent; use characters of Windows-1252 (Latin letters, digits, punctuation)</source>
        <translation>La phrase secrète contient %1 (position %2), que le format des messages ne peut pas représenter&#xa0;; utilisez des caractères de Windows-1252 (lettres latines, chiffres, ponctuation)</translation>
    </message>
    <message>
        <source>An empty message cannot be encrypted</source>
        <translation>Un message vide ne peut pas être chiffré</translation>
    </message>
    <message>
        <source>A message needs at least one character</source>
        <translation>Un message doit contenir au moins un caractère</translation>
    </message>
    <message>
        <source>The plaintext has an odd number of bytes, so it is not UTF-16LE</source>
        <translation>Le texte en clair a un nombre impair d&apos;octets&#xa0;: ce n&apos;est donc pas de l&apos;UTF-16LE</translation>
    </message>
    <message>
        <source>The system&apos;s random generator failed</source>
        <translation>Le générateur aléatoire du système a échoué</translation>
    </message>
    <message>
        <source>Decrypt failed: %1</source>
        <translation>Échec du déchiffrement&#xa0;: %1</translation>
    </message>
    <message>
        <source>Encrypt failed: %1</source>
        <translation>Échec du chiffrement&#xa0;: %1</translation>
    </message>
    <message>
        <source>Decrypt failed</source>
        <translation>Échec du déchiffrement</translation>
    </message>
    <message>
        <source>Encrypt failed</source>
        <translation>Échec du chiffrement</translation>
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
        <translation>Le texte copié a été retiré du presse-papiers</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Options</translation>
    </message>
    <message>
        <source>&amp;Cipher</source>
        <translation>&amp;Chiffrement</translation>
    </message>
    <message>
        <source>Cipher</source>
        <translation>Chiffrement</translation>
    </message>
    <message>
        <source>&amp;Hash</source>
        <translation>&amp;Hachage</translation>
    </message>
    <message>
        <source>Hash</source>
        <translation>Hachage</translation>
    </message>
    <message>
        <source>Effective key size:</source>
        <translation>Taille effective de la clé&#xa0;:</translation>
    </message>
    <message>
        <source>&amp;Passphrase</source>
        <translation>&amp;Phrase secrète</translation>
    </message>
    <message>
        <source>Passphrase</source>
        <translation>Phrase secrète</translation>
    </message>
    <message>
        <source>Encrypt</source>
        <translation>Chiffrer</translation>
    </message>
    <message>
        <source>Decrypt</source>
        <translation>Déchiffrer</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Quitter</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copier</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Coller</translation>
    </message>
    <message>
        <source>Message</source>
        <translation>Message</translation>
    </message>
    <message>
        <source>Progress</source>
        <translation>Progression</translation>
    </message>
    <message>
        <source>No ciphers were found</source>
        <translation>Aucun algorithme de chiffrement n&apos;a été trouvé</translation>
    </message>
    <message>
        <source>No hashes were found</source>
        <translation>Aucune fonction de hachage n&apos;a été trouvée</translation>
    </message>
    <message numerus="yes">
        <source>%n bits</source>
        <translation>
            <numerusform>%n bit</numerusform>
            <numerusform>%n bits</numerusform>
        </translation>
    </message>
    <message>
        <source>The cipher or hash list is empty</source>
        <translation>La liste des chiffrements ou des hachages est vide</translation>
    </message>
    <message>
        <source>Type a passphrase first</source>
        <translation>Saisissez d&apos;abord une phrase secrète</translation>
    </message>
    <message>
        <source>Encrypt the memo&apos;s text</source>
        <translation>Chiffrer le texte de la zone de message</translation>
    </message>
    <message>
        <source>Decrypt the hex text in the memo</source>
        <translation>Déchiffrer le texte hexadécimal de la zone de message</translation>
    </message>
    <message>
        <source>Still working: one run at a time</source>
        <translation>Traitement en cours&#xa0;: une opération à la fois</translation>
    </message>
    <message>
        <source>Encrypt needs a text in the memo</source>
        <translation>Le chiffrement demande un texte dans la zone de message</translation>
    </message>
    <message>
        <source>Decrypting...</source>
        <translation>Déchiffrement…</translation>
    </message>
    <message>
        <source>Encrypting...</source>
        <translation>Chiffrement…</translation>
    </message>
    <message numerus="yes">
        <source>Encrypted %n characters with %1 and %2</source>
        <translation>
            <numerusform>%n caractère chiffré avec %1 et %2</numerusform>
            <numerusform>%n caractères chiffrés avec %1 et %2</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Decrypted %n characters</source>
        <translation>
            <numerusform>%n caractère déchiffré</numerusform>
            <numerusform>%n caractères déchiffrés</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Decrypted %n characters; the text holds U+0000 after them, and the rest is not shown</source>
        <translation>
            <numerusform>%n caractère déchiffré&#xa0;; le texte contient U+0000 après lui, et la suite n&apos;est pas affichée</numerusform>
            <numerusform>%n caractères déchiffrés&#xa0;; le texte contient U+0000 après eux, et la suite n&apos;est pas affichée</numerusform>
        </translation>
    </message>
    <message>
        <source>This does not look like text: check the passphrase, cipher and hash (%1 restores the hex text)</source>
        <translation>Ceci ne ressemble pas à du texte&#xa0;: vérifiez la phrase secrète, le chiffrement et le hachage (%1 rétablit le texte hexadécimal)</translation>
    </message>
    <message>
        <source>Copied the hex text</source>
        <translation>Texte hexadécimal copié</translation>
    </message>
    <message numerus="yes">
        <source>Copied the text; it leaves the clipboard in %n seconds</source>
        <translation>
            <numerusform>Texte copié&#xa0;; il quittera le presse-papiers dans %n seconde</numerusform>
            <numerusform>Texte copié&#xa0;; il quittera le presse-papiers dans %n secondes</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Pasted %n characters</source>
        <translation>
            <numerusform>%n caractère collé</numerusform>
            <numerusform>%n caractères collés</numerusform>
        </translation>
    </message>
    <message>
        <source>application is working ! Are you sure you want to quit ?</source>
        <translation>L&apos;application est en plein travail&#xa0;! Voulez-vous vraiment quitter&#xa0;?</translation>
    </message>
</context>
<context>
    <name>velsor::MemoEdit</name>
    <message>
        <source>This text is large: a click does not place the caret in it. Typing edits it at its start, or at its end after %1</source>
        <translation>Ce texte est volumineux&#xa0;: un clic n&apos;y place pas le curseur. La saisie le modifie à son début, ou à sa fin après %1</translation>
    </message>
</context>
<context>
    <name>velsor::PassphraseBox</name>
    <message>
        <source>Show passphrase</source>
        <translation>Afficher la phrase secrète</translation>
    </message>
    <message>
        <source>Hide passphrase</source>
        <translation>Masquer la phrase secrète</translation>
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
        <translation>État</translation>
    </message>
</context>
</TS>
