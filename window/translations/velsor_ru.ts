<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru_RU">
<context>
    <name>main</name>
    <message>
        <source>Encrypts and decrypts short text messages with a passphrase.
The command-line companion is velsor-cli.</source>
        <translation>Шифрует и расшифровывает короткие текстовые сообщения с помощью парольной фразы.
Версия для командной строки — velsor-cli.</translation>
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
        <translation>байт 0x%1</translation>
    </message>
    <message>
        <source>Not a hex text: %1 at position %2</source>
        <translation>Это не шестнадцатеричный текст: %1 в позиции %2</translation>
    </message>
    <message>
        <source>The hex text is empty</source>
        <translation>Шестнадцатеричный текст пуст</translation>
    </message>
    <message numerus="yes">
        <source>The hex text has %n digits; a message has a multiple of 4: is part of it missing?</source>
        <translation>
            <numerusform>В шестнадцатеричном тексте %n цифра; в сообщении их число кратно 4: не потерялась ли часть?</numerusform>
            <numerusform>В шестнадцатеричном тексте %n цифры; в сообщении их число кратно 4: не потерялась ли часть?</numerusform>
            <numerusform>В шестнадцатеричном тексте %n цифр; в сообщении их число кратно 4: не потерялась ли часть?</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Not a message for %1: the hex text holds %n bytes, a message needs at least %2</source>
        <translation>
            <numerusform>Это не сообщение для %1: в шестнадцатеричном тексте %n байт, а сообщению нужно не меньше %2</numerusform>
            <numerusform>Это не сообщение для %1: в шестнадцатеричном тексте %n байта, а сообщению нужно не меньше %2</numerusform>
            <numerusform>Это не сообщение для %1: в шестнадцатеричном тексте %n байт, а сообщению нужно не меньше %2</numerusform>
        </translation>
    </message>
    <message>
        <source>The passphrase holds %1 (position %2), which the message format cannot represent; use characters of Windows-1252 (Latin letters, digits, punctuation)</source>
        <translation>Парольная фраза содержит %1 (позиция %2): формат сообщений не может его представить; используйте символы Windows-1252 (латинские буквы, цифры, знаки препинания)</translation>
    </message>
    <message>
        <source>An empty message cannot be encrypted</source>
        <translation>Пустое сообщение нельзя зашифровать</translation>
    </message>
    <message>
        <source>A message needs at least one character</source>
        <translation>В сообщении должен быть хотя бы один символ</translation>
    </message>
    <message>
        <source>The plaintext has an odd number of bytes, so it is not UTF-16LE</source>
        <translation>В открытом тексте нечётное число байтов, значит, это не UTF-16LE</translation>
    </message>
    <message>
        <source>The system&apos;s random generator failed</source>
        <translation>Сбой системного генератора случайных чисел</translation>
    </message>
    <message>
        <source>Decrypt failed: %1</source>
        <translation>Не удалось расшифровать: %1</translation>
    </message>
    <message>
        <source>Encrypt failed: %1</source>
        <translation>Не удалось зашифровать: %1</translation>
    </message>
    <message>
        <source>Decrypt failed</source>
        <translation>Не удалось расшифровать</translation>
    </message>
    <message>
        <source>Encrypt failed</source>
        <translation>Не удалось зашифровать</translation>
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
        <translation>Скопированный текст удалён из буфера обмена</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Параметры</translation>
    </message>
    <message>
        <source>&amp;Cipher</source>
        <translation>&amp;Шифр</translation>
    </message>
    <message>
        <source>Cipher</source>
        <translation>Шифр</translation>
    </message>
    <message>
        <source>&amp;Hash</source>
        <translation>&amp;Хеш-функция</translation>
    </message>
    <message>
        <source>Hash</source>
        <translation>Хеш-функция</translation>
    </message>
    <message>
        <source>Effective key size:</source>
        <translation>Эффективная длина ключа:</translation>
    </message>
    <message>
        <source>&amp;Passphrase</source>
        <translation>&amp;Парольная фраза</translation>
    </message>
    <message>
        <source>Passphrase</source>
        <translation>Парольная фраза</translation>
    </message>
    <message>
        <source>Encrypt</source>
        <translation>Зашифровать</translation>
    </message>
    <message>
        <source>Decrypt</source>
        <translation>Расшифровать</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Выход</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Копировать</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Вставить</translation>
    </message>
    <message>
        <source>Message</source>
        <translation>Сообщение</translation>
    </message>
    <message>
        <source>Progress</source>
        <translation>Ход выполнения</translation>
    </message>
    <message>
        <source>No ciphers were found</source>
        <translation>Шифры не найдены</translation>
    </message>
    <message>
        <source>No hashes were found</source>
        <translation>Хеш-функции не найдены</translation>
    </message>
    <message numerus="yes">
        <source>%n bits</source>
        <translation>
            <numerusform>%n бит</numerusform>
            <numerusform>%n бита</numerusform>
            <numerusform>%n бит</numerusform>
        </translation>
    </message>
    <message>
        <source>The cipher or hash list is empty</source>
        <translation>Список шифров или хеш-функций пуст</translation>
    </message>
    <message>
        <source>Type a passphrase first</source>
        <translation>Сначала введите парольную фразу</translation>
    </message>
    <message>
        <source>Encrypt the memo&apos;s text</source>
        <translation>Зашифровать текст в поле сообщения</translation>
    </message>
    <message>
        <source>Decrypt the hex text in the memo</source>
        <translation>Расшифровать шестнадцатеричный текст в поле сообщения</translation>
    </message>
    <message>
        <source>Still working: one run at a time</source>
        <translation>Ещё выполняется: одновременно возможна только одна операция</translation>
    </message>
    <message>
        <source>Encrypt needs a text in the memo</source>
        <translation>Для шифрования нужен текст в поле сообщения</translation>
    </message>
    <message>
        <source>Decrypting...</source>
        <translation>Расшифровка…</translation>
    </message>
    <message>
        <source>Encrypting...</source>
        <translation>Шифрование…</translation>
    </message>
    <message numerus="yes">
        <source>Encrypted %n characters with %1 and %2</source>
        <translation>
            <numerusform>Зашифрован %n символ с помощью %1 и %2</numerusform>
            <numerusform>Зашифровано %n символа с помощью %1 и %2</numerusform>
            <numerusform>Зашифровано %n символов с помощью %1 и %2</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Decrypted %n characters</source>
        <translation>
            <numerusform>Расшифрован %n символ</numerusform>
            <numerusform>Расшифровано %n символа</numerusform>
            <numerusform>Расшифровано %n символов</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Decrypted %n characters; the text holds U+0000 after them, and the rest is not shown</source>
        <translation>
            <numerusform>Расшифрован %n символ; после него в тексте стоит U+0000, остальное не показано</numerusform>
            <numerusform>Расшифровано %n символа; после них в тексте стоит U+0000, остальное не показано</numerusform>
            <numerusform>Расшифровано %n символов; после них в тексте стоит U+0000, остальное не показано</numerusform>
        </translation>
    </message>
    <message>
        <source>This does not look like text: check the passphrase, cipher and hash (%1 restores the hex text)</source>
        <translation>Это не похоже на текст: проверьте парольную фразу, шифр и хеш-функцию (%1 вернёт шестнадцатеричный текст)</translation>
    </message>
    <message>
        <source>Copied the hex text</source>
        <translation>Шестнадцатеричный текст скопирован</translation>
    </message>
    <message numerus="yes">
        <source>Copied the text; it leaves the clipboard in %n seconds</source>
        <translation>
            <numerusform>Текст скопирован; он будет удалён из буфера обмена через %n секунду</numerusform>
            <numerusform>Текст скопирован; он будет удалён из буфера обмена через %n секунды</numerusform>
            <numerusform>Текст скопирован; он будет удалён из буфера обмена через %n секунд</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Pasted %n characters</source>
        <translation>
            <numerusform>Вставлен %n символ</numerusform>
            <numerusform>Вставлено %n символа</numerusform>
            <numerusform>Вставлено %n символов</numerusform>
        </translation>
    </message>
    <message>
        <source>application is working ! Are you sure you want to quit ?</source>
        <translation>Приложение ещё работает! Вы действительно хотите выйти?</translation>
    </message>
</context>
<context>
    <name>velsor::MemoEdit</name>
    <message>
        <source>This text is large: a click does not place the caret in it. Typing edits it at its start, or at its end after %1</source>
        <translation>Этот текст большой: щелчок не ставит в него курсор. Ввод попадает в его начало, а после %1 — в конец</translation>
    </message>
</context>
<context>
    <name>velsor::PassphraseBox</name>
    <message>
        <source>Show passphrase</source>
        <translation>Показать парольную фразу</translation>
    </message>
    <message>
        <source>Hide passphrase</source>
        <translation>Скрыть парольную фразу</translation>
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
        <translation>Состояние</translation>
    </message>
</context>
</TS>
