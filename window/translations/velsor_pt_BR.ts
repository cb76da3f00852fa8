<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR">
<context>
    <name>main</name>
    <message>
        <source>Encrypts and decrypts short text messages with a passphrase.
The command-line companion is velsor-cli.</source>
        <translation>Criptografa e descriptografa mensagens de texto curtas com uma frase secreta.
A versão de linha de comando é velsor-cli.</translation>
    </message>
</context>
<context>
    <name>velsor::ErrorText</name>
    <message>
        <source>&apos;%1&apos;</source>
        <extracomment>A character quoted in an error, as the language quotes.</extracomment>
        <translation>“%1”</translation>
    </message>
    <message>
        <source>byte 0x%1</source>
        <extracomment>A byte that starts no UTF-8 character, in hexadecimal (0xC3).</extracomment>
        <translation>byte 0x%1</translation>
    </message>
    <message>
        <source>Not a hex text: %1 at position %2</source>
        <translation>Não é um texto hexadecimal: %1 na posição %2</translation>
    </message>
    <message>
        <source>The hex text is empty</source>
        <translation>O texto hexadecimal está vazio</translation>
    </message>
    <message numerus="yes">
        <source>The hex text has %n digits; a message has a multiple of 4: is part of it missing?</source>
        <translation>
            <numerusform>O texto hexadecimal tem %n dígito; uma mensagem tem um múltiplo de 4: falta alguma parte?</numerusform>
            <numerusform>O texto hexadecimal tem %n dígitos; uma mensagem tem um múltiplo de 4: falta alguma parte?</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Not a message for %1: the hex text holds %n bytes, a message needs at least %2</source>
        <translation>
            <numerusform>Não é uma mensagem para %1: o texto hexadecimal contém %n byte, e uma mensagem precisa de pelo menos %2</numerusform>
            <numerusform>Não é uma mensagem para %1: o texto hexadecimal contém %n bytes, e uma mensagem precisa de pelo menos %2</numerusform>
        </translation>
    </message>
    <message>
        <source>The passphrase holds %1 (position %2), which the message format cannot represent; use characters of Windows-1252 (Latin letters, digits, punctuation)</source>
        <translation>A frase secreta contém %1 (posição %2), que o formato das mensagens não consegue representar; use caracteres do Windows-1252 (letras latinas, dígitos, pontuação)</translation>
    </message>
    <message>
        <source>An empty message cannot be encrypted</source>
        <translation>Uma mensagem vazia não pode ser criptografada</translation>
    </message>
    <message>
        <source>A message needs at least one character</source>
        <translation>Uma mensagem precisa de pelo menos um caractere</translation>
    </message>
    <message>
        <source>The plaintext has an odd number of bytes, so it is not UTF-16LE</source>
        <translation>O texto simples tem um número ímpar de bytes, portanto não é UTF-16LE</translation>
    </message>
    <message>
        <source>The system&apos;s random generator failed</source>
        <translation>O gerador aleatório do sistema falhou</translation>
    </message>
    <message>
        <source>Decrypt failed: %1</source>
        <translation>Falha ao descriptografar: %1</translation>
    </message>
    <message>
        <source>Encrypt failed: %1</source>
        <translation>Falha ao criptografar: %1</translation>
    </message>
    <message>
        <source>Decrypt failed</source>
        <translation>Falha ao descriptografar</translation>
    </message>
    <message>
        <source>Encrypt failed</source>
        <translation>Falha ao criptografar</translation>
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
        <translation>O texto copiado foi removido da área de transferência</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Opções</translation>
    </message>
    <message>
        <source>&amp;Cipher</source>
        <translation>&amp;Cifra</translation>
    </message>
    <message>
        <source>Cipher</source>
        <translation>Cifra</translation>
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
        <translation>Tamanho efetivo da chave:</translation>
    </message>
    <message>
        <source>&amp;Passphrase</source>
        <translation>&amp;Frase secreta</translation>
    </message>
    <message>
        <source>Passphrase</source>
        <translation>Frase secreta</translation>
    </message>
    <message>
        <source>Encrypt</source>
        <translation>Criptografar</translation>
    </message>
    <message>
        <source>Decrypt</source>
        <translation>Descriptografar</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Sair</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copiar</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Colar</translation>
    </message>
    <message>
        <source>Message</source>
        <translation>Mensagem</translation>
    </message>
    <message>
        <source>Progress</source>
        <translation>Progresso</translation>
    </message>
    <message>
        <source>No ciphers were found</source>
        <translation>Nenhuma cifra foi encontrada</translation>
    </message>
    <message>
        <source>No hashes were found</source>
        <translation>Nenhum hash foi encontrado</translation>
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
        <translation>A lista de cifras ou de hashes está vazia</translation>
    </message>
    <message>
        <source>Type a passphrase first</source>
        <translation>Digite primeiro uma frase secreta</translation>
    </message>
    <message>
        <source>Encrypt the memo&apos;s text</source>
        <translation>Criptografar o texto da área de mensagem</translation>
    </message>
    <message>
        <source>Decrypt the hex text in the memo</source>
        <translation>Descriptografar o texto hexadecimal da área de mensagem</translation>
    </message>
    <message>
        <source>Still working: one run at a time</source>
        <translation>Ainda em andamento: uma operação por vez</translation>
    </message>
    <message>
        <source>Encrypt needs a text in the memo</source>
        <translation>Para criptografar, é preciso um texto na área de mensagem</translation>
    </message>
    <message>
        <source>Decrypting...</source>
        <translation>Descriptografando…</translation>
    </message>
    <message>
        <source>Encrypting...</source>
        <translation>Criptografando…</translation>
    </message>
    <message numerus="yes">
        <source>Encrypted %n characters with %1 and %2</source>
        <translation>
            <numerusform>%n caractere criptografado com %1 e %2</numerusform>
            <numerusform>%n caracteres criptografados com %1 e %2</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Decrypted %n characters</source>
        <translation>
            <numerusform>%n caractere descriptografado</numerusform>
            <numerusform>%n caracteres descriptografados</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Decrypted %n characters; the text holds U+0000 after them, and the rest is not shown</source>
        <translation>
            <numerusform>%n caractere descriptografado; depois dele o texto contém U+0000, e o restante não é exibido</numerusform>
            <numerusform>%n caracteres descriptografados; depois deles o texto contém U+0000, e o restante não é exibido</numerusform>
        </translation>
    </message>
    <message>
        <source>This does not look like text: check the passphrase, cipher and hash (%1 restores the hex text)</source>
        <translation>Isto não parece texto: verifique a frase secreta, a cifra e o hash (%1 restaura o texto hexadecimal)</translation>
    </message>
    <message>
        <source>Copied the hex text</source>
        <translation>Texto hexadecimal copiado</translation>
    </message>
    <message numerus="yes">
        <source>Copied the text; it leaves the clipboard in %n seconds</source>
        <translation>
            <numerusform>Texto copiado; ele sairá da área de transferência em %n segundo</numerusform>
            <numerusform>Texto copiado; ele sairá da área de transferência em %n segundos</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Pasted %n characters</source>
        <translation>
            <numerusform>%n caractere colado</numerusform>
            <numerusform>%n caracteres colados</numerusform>
        </translation>
    </message>
    <message>
        <source>application is working ! Are you sure you want to quit ?</source>
        <translation>O aplicativo está trabalhando! Tem certeza de que deseja sair?</translation>
    </message>
</context>
<context>
    <name>velsor::MemoEdit</name>
    <message>
        <source>This text is large: a click does not place the caret in it. Typing edits it at its start, or at its end after %1</source>
        <translation>Este texto é grande: um clique não posiciona o cursor nele. O que for digitado vai para o início ou, após %1, para o fim</translation>
    </message>
</context>
<context>
    <name>velsor::PassphraseBox</name>
    <message>
        <source>Show passphrase</source>
        <translation>Mostrar a frase secreta</translation>
    </message>
    <message>
        <source>Hide passphrase</source>
        <translation>Ocultar a frase secreta</translation>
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
