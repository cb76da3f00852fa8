<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>main</name>
    <message>
        <source>Encrypts and decrypts short text messages with a passphrase.
The command-line companion is velsor-cli.</source>
        <translation>使用密码短语加密和解密简短的文本消息。
命令行版本为 velsor-cli。</translation>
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
        <translation>字节 0x%1</translation>
    </message>
    <message>
        <source>Not a hex text: %1 at position %2</source>
        <translation>不是十六进制文本：位置 %2 处为 %1</translation>
    </message>
    <message>
        <source>The hex text is empty</source>
        <translation>十六进制文本为空</translation>
    </message>
    <message numerus="yes">
        <source>The hex text has %n digits; a message has a multiple of 4: is part of it missing?</source>
        <translation>
            <numerusform>十六进制文本有 %n 位数字；消息的位数是 4 的倍数：是否缺少了一部分？</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Not a message for %1: the hex text holds %n bytes, a message needs at least %2</source>
        <translation>
            <numerusform>不是 %1 的消息：十六进制文本包含 %n 个字节，而消息至少需要 %2 个字节</numerusform>
        </translation>
    </message>
    <message>
        <source>The passphrase holds %1 (position %2), which the message format cannot represent; use characters of Windows-1252 (Latin letters, digits, punctuation)</source>
        <translation>密码短语中含有消息格式无法表示的 %1（位置 %2）；请使用 Windows-1252 中的字符（拉丁字母、数字、标点符号）</translation>
    </message>
    <message>
        <source>An empty message cannot be encrypted</source>
        <translation>无法加密空消息</translation>
    </message>
    <message>
        <source>A message needs at least one character</source>
        <translation>消息至少需要一个字符</translation>
    </message>
    <message>
        <source>The plaintext has an odd number of bytes, so it is not UTF-16LE</source>
        <translation>明文的字节数为奇数，因此不是 UTF-16LE</translation>
    </message>
    <message>
        <source>The system&apos;s random generator failed</source>
        <translation>系统随机数生成器出错</translation>
    </message>
    <message>
        <source>Decrypt failed: %1</source>
        <translation>解密失败：%1</translation>
    </message>
    <message>
        <source>Encrypt failed: %1</source>
        <translation>加密失败：%1</translation>
    </message>
    <message>
        <source>Decrypt failed</source>
        <translation>解密失败</translation>
    </message>
    <message>
        <source>Encrypt failed</source>
        <translation>加密失败</translation>
    </message>
</context>
<context>
    <name>velsor::MainWindow</name>
    <message>
        <source>%1 (%2)</source>
        <extracomment>A tooltip: what a control does (%1) and its shortcut (%2).</extracomment>
        <translation>%1（%2）</translation>
    </message>
    <message>
        <source>Took the copied text off the clipboard</source>
        <translation>已从剪贴板移除复制的文本</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>选项</translation>
    </message>
    <message>
        <source>&amp;Cipher</source>
        <translation>加密算法(&amp;C)</translation>
    </message>
    <message>
        <source>Cipher</source>
        <translation>加密算法</translation>
    </message>
    <message>
        <source>&amp;Hash</source>
        <translation>哈希算法(&amp;H)</translation>
    </message>
    <message>
        <source>Hash</source>
        <translation>哈希算法</translation>
    </message>
    <message>
        <source>Effective key size:</source>
        <translation>有效密钥长度：</translation>
    </message>
    <message>
        <source>&amp;Passphrase</source>
        <translation>密码短语(&amp;P)</translation>
    </message>
    <message>
        <source>Passphrase</source>
        <translation>密码短语</translation>
    </message>
    <message>
        <source>Encrypt</source>
        <translation>加密</translation>
    </message>
    <message>
        <source>Decrypt</source>
        <translation>解密</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>退出</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>复制</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>粘贴</translation>
    </message>
    <message>
        <source>Message</source>
        <translation>消息</translation>
    </message>
    <message>
        <source>Progress</source>
        <translation>进度</translation>
    </message>
    <message>
        <source>No ciphers were found</source>
        <translation>未找到任何加密算法</translation>
    </message>
    <message>
        <source>No hashes were found</source>
        <translation>未找到任何哈希算法</translation>
    </message>
    <message numerus="yes">
        <source>%n bits</source>
        <translation>
            <numerusform>%n 位</numerusform>
        </translation>
    </message>
    <message>
        <source>The cipher or hash list is empty</source>
        <translation>加密算法或哈希算法列表为空</translation>
    </message>
    <message>
        <source>Type a passphrase first</source>
        <translation>请先输入密码短语</translation>
    </message>
    <message>
        <source>Encrypt the memo&apos;s text</source>
        <translation>加密消息框中的文本</translation>
    </message>
    <message>
        <source>Decrypt the hex text in the memo</source>
        <translation>解密消息框中的十六进制文本</translation>
    </message>
    <message>
        <source>Still working: one run at a time</source>
        <translation>仍在处理：一次只能运行一个操作</translation>
    </message>
    <message>
        <source>Encrypt needs a text in the memo</source>
        <translation>加密需要消息框中有文本</translation>
    </message>
    <message>
        <source>Decrypting...</source>
        <translation>正在解密…</translation>
    </message>
    <message>
        <source>Encrypting...</source>
        <translation>正在加密…</translation>
    </message>
    <message numerus="yes">
        <source>Encrypted %n characters with %1 and %2</source>
        <translation>
            <numerusform>已使用 %1 和 %2 加密 %n 个字符</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Decrypted %n characters</source>
        <translation>
            <numerusform>已解密 %n 个字符</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Decrypted %n characters; the text holds U+0000 after them, and the rest is not shown</source>
        <translation>
            <numerusform>已解密 %n 个字符；其后文本含有 U+0000，其余部分不予显示</numerusform>
        </translation>
    </message>
    <message>
        <source>This does not look like text: check the passphrase, cipher and hash (%1 restores the hex text)</source>
        <translation>这看起来不像文本：请检查密码短语、加密算法和哈希算法（按 %1 可恢复十六进制文本）</translation>
    </message>
    <message>
        <source>Copied the hex text</source>
        <translation>已复制十六进制文本</translation>
    </message>
    <message numerus="yes">
        <source>Copied the text; it leaves the clipboard in %n seconds</source>
        <translation>
            <numerusform>已复制文本；它将在 %n 秒后从剪贴板移除</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Pasted %n characters</source>
        <translation>
            <numerusform>已粘贴 %n 个字符</numerusform>
        </translation>
    </message>
    <message>
        <source>application is working ! Are you sure you want to quit ?</source>
        <translation>应用程序正在工作！确定要退出吗？</translation>
    </message>
</context>
<context>
    <name>velsor::MemoEdit</name>
    <message>
        <source>This text is large: a click does not place the caret in it. Typing edits it at its start, or at its end after %1</source>
        <translation>此文本较大：单击不会在其中放置光标。输入内容将进入开头，按 %1 后则进入末尾</translation>
    </message>
</context>
<context>
    <name>velsor::PassphraseBox</name>
    <message>
        <source>Show passphrase</source>
        <translation>显示密码短语</translation>
    </message>
    <message>
        <source>Hide passphrase</source>
        <translation>隐藏密码短语</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1（%2）</translation>
    </message>
</context>
<context>
    <name>velsor::StatusLine</name>
    <message>
        <source>Status</source>
        <translation>状态</translation>
    </message>
</context>
</TS>
