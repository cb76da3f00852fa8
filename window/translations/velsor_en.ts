<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name>velsor::ErrorText</name>
    <message numerus="yes">
        <source>The hex text has %n digits; a message has a multiple of 4: is part of it missing?</source>
        <translation>
            <numerusform>The hex text has %n digit; a message has a multiple of 4: is part of it missing?</numerusform>
            <numerusform>The hex text has %n digits; a message has a multiple of 4: is part of it missing?</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Not a message for %1: the hex text holds %n bytes, a message needs at least %2</source>
        <translation>
            <numerusform>Not a message for %1: the hex text holds %n byte, a message needs at least %2</numerusform>
            <numerusform>Not a message for %1: the hex text holds %n bytes, a message needs at least %2</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>velsor::MainWindow</name>
    <message numerus="yes">
        <source>%n bits</source>
        <translation>
            <numerusform>%n bit</numerusform>
            <numerusform>%n bits</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Encrypted %n characters with %1 and %2</source>
        <translation>
            <numerusform>Encrypted %n character with %1 and %2</numerusform>
            <numerusform>Encrypted %n characters with %1 and %2</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Decrypted %n characters</source>
        <translation>
            <numerusform>Decrypted %n character</numerusform>
            <numerusform>Decrypted %n characters</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Decrypted %n characters; the text holds U+0000 after them, and the rest is not shown</source>
        <translation>
            <numerusform>Decrypted %n character; the text holds U+0000 after it, and the rest is not shown</numerusform>
            <numerusform>Decrypted %n characters; the text holds U+0000 after them, and the rest is not shown</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Copied the text; it leaves the clipboard in %n seconds</source>
        <translation>
            <numerusform>Copied the text; it leaves the clipboard in %n second</numerusform>
            <numerusform>Copied the text; it leaves the clipboard in %n seconds</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Pasted %n characters</source>
        <translation>
            <numerusform>Pasted %n character</numerusform>
            <numerusform>Pasted %n characters</numerusform>
        </translation>
    </message>
</context>
</TS>
