<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES">
<context>
    <name>main</name>
    <message>
        <source>Encrypts and decrypts short text messages with a passphrase.
The command-line companion is velsor-cli.</source>
        <translation>Cifra y descifra mensajes de texto cortos con una frase de contraseña.
La versión de línea de comandos es velsor-cli.</translation>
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
        <translation>No es un texto hexadecimal: %1 en la posición %2</translation>
    </message>
    <message>
        <source>The hex text is empty</source>
        <translation>El texto hexadecimal está vacío</translation>
    </message>
    <message numerus="yes">
        <source>The hex text has %n digits; a message has a multiple of 4: is part of it missing?</source>
        <translation>
            <numerusform>El texto hexadecimal tiene %n dígito; un mensaje tiene un múltiplo de 4: ¿falta una parte?</numerusform>
            <numerusform>El texto hexadecimal tiene %n dígitos; un mensaje tiene un múltiplo de 4: ¿falta una parte?</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Not a message for %1: the hex text holds %n bytes, a message needs at least %2</source>
        <translation>
            <numerusform>No es un mensaje para %1: el texto hexadecimal contiene %n byte y un mensaje necesita al menos %2</numerusform>
            <numerusform>No es un mensaje para %1: el texto hexadecimal contiene %n bytes y un mensaje necesita al menos %2</numerusform>
        </translation>
    </message>
    <message>
        <source>The passphrase holds %1 (position %2), which the message format cannot represent; use characters of Windows-1252 (Latin letters, digits, punctuation)</source>
        <translation>La frase de contraseña contiene %1 (posición %2), que el formato de los mensajes no puede representar; use caracteres de Windows-1252 (letras latinas, dígitos, signos de puntuación)</translation>
    </message>
    <message>
        <source>An empty message cannot be encrypted</source>
        <translation>No se puede cifrar un mensaje vacío</translation>
    </message>
    <message>
        <source>A message needs at least one character</source>
        <translation>Un mensaje necesita al menos un carácter</translation>
    </message>
    <message>
        <source>The plaintext has an odd number of bytes, so it is not UTF-16LE</source>
        <translation>El texto sin cifrar tiene un número impar de bytes, así que no es UTF-16LE</translation>
    </message>
    <message>
        <source>The system&apos;s random generator failed</source>
        <translation>Ha fallado el generador aleatorio del sistema</translation>
    </message>
    <message>
        <source>Decrypt failed: %1</source>
        <translation>Error al descifrar: %1</translation>
    </message>
    <message>
        <source>Encrypt failed: %1</source>
        <translation>Error al cifrar: %1</translation>
    </message>
    <message>
        <source>Decrypt failed</source>
        <translation>Error al descifrar</translation>
    </message>
    <message>
        <source>Encrypt failed</source>
        <translation>Error al cifrar</translation>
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
        <translation>El texto copiado se ha retirado del portapapeles</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Opciones</translation>
    </message>
    <message>
        <source>&amp;Cipher</source>
        <translation>&amp;Cifrado</translation>
    </message>
    <message>
        <source>Cipher</source>
        <translation>Cifrado</translation>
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
        <translation>Tamaño efectivo de la clave:</translation>
    </message>
    <message>
        <source>&amp;Passphrase</source>
        <translation>&amp;Frase de contraseña</translation>
    </message>
    <message>
        <source>Passphrase</source>
        <translation>Frase de contraseña</translation>
    </message>
    <message>
        <source>Encrypt</source>
        <translation>Cifrar</translation>
    </message>
    <message>
        <source>Decrypt</source>
        <translation>Descifrar</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Salir</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copiar</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Pegar</translation>
    </message>
    <message>
        <source>Message</source>
        <translation>Mensaje</translation>
    </message>
    <message>
        <source>Progress</source>
        <translation>Progreso</translation>
    </message>
    <message>
        <source>No ciphers were found</source>
        <translation>No se ha encontrado ningún cifrado</translation>
    </message>
    <message>
        <source>No hashes were found</source>
        <translation>No se ha encontrado ningún hash</translation>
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
        <translation>La lista de cifrados o de hashes está vacía</translation>
    </message>
    <message>
        <source>Type a passphrase first</source>
        <translation>Escriba primero una frase de contraseña</translation>
    </message>
    <message>
        <source>Encrypt the memo&apos;s text</source>
        <translation>Cifrar el texto del área de mensaje</translation>
    </message>
    <message>
        <source>Decrypt the hex text in the memo</source>
        <translation>Descifrar el texto hexadecimal del área de mensaje</translation>
    </message>
    <message>
        <source>Still working: one run at a time</source>
        <translation>Todavía en curso: una operación cada vez</translation>
    </message>
    <message>
        <source>Encrypt needs a text in the memo</source>
        <translation>Para cifrar hace falta un texto en el área de mensaje</translation>
    </message>
    <message>
        <source>Decrypting...</source>
        <translation>Descifrando…</translation>
    </message>
    <message>
        <source>Encrypting...</source>
        <translation>Cifrando…</translation>
    </message>
    <message numerus="yes">
        <source>Encrypted %n characters with %1 and %2</source>
        <translation>
            <numerusform>Se ha cifrado %n carácter con %1 y %2</numerusform>
            <numerusform>Se han cifrado %n caracteres con %1 y %2</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Decrypted %n characters</source>
        <translation>
            <numerusform>Se ha descifrado %n carácter</numerusform>
            <numerusform>Se han descifrado %n caracteres</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Decrypted %n characters; the text holds U+0000 after them, and the rest is not shown</source>
        <translation>
            <numerusform>Se ha descifrado %n carácter; después el texto contiene U+0000 y el resto no se muestra</numerusform>
            <numerusform>Se han descifrado %n caracteres; después el texto contiene U+0000 y el resto no se muestra</numerusform>
        </translation>
    </message>
    <message>
        <source>This does not look like text: check the passphrase, cipher and hash (%1 restores the hex text)</source>
        <translation>Esto no parece texto: compruebe la frase de contraseña, el cifrado y el hash (%1 restaura el texto hexadecimal)</translation>
    </message>
    <message>
        <source>Copied the hex text</source>
        <translation>Texto hexadecimal copiado</translation>
    </message>
    <message numerus="yes">
        <source>Copied the text; it leaves the clipboard in %n seconds</source>
        <translation>
            <numerusform>Texto copiado; saldrá del portapapeles dentro de %n segundo</numerusform>
            <numerusform>Texto copiado; saldrá del portapapeles dentro de %n segundos</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Pasted %n characters</source>
        <translation>
            <numerusform>Se ha pegado %n carácter</numerusform>
            <numerusform>Se han pegado %n caracteres</numerusform>
        </translation>
    </message>
    <message>
        <source>application is working ! Are you sure you want to quit ?</source>
        <translation>¡La aplicación está trabajando! ¿Seguro que quiere salir?</translation>
    </message>
</context>
<context>
    <name>velsor::MemoEdit</name>
    <message>
        <source>This text is large: a click does not place the caret in it. Typing edits it at its start, or at its end after %1</source>
        <translation>Este texto es grande: un clic no coloca el cursor en él. Lo que se escribe va al principio, o al final tras %1</translation>
    </message>
</context>
<context>
    <name>velsor::PassphraseBox</name>
    <message>
        <source>Show passphrase</source>
        <translation>Mostrar la frase de contraseña</translation>
    </message>
    <message>
        <source>Hide passphrase</source>
        <translation>Ocultar la frase de contraseña</translation>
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
        <translation>Estado</translation>
    </message>
</context>
</TS>
