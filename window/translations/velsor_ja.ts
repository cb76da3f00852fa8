<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja_JP">
<context>
    <name>main</name>
    <message>
        <source>Encrypts and decrypts short text messages with a passphrase.
The command-line companion is velsor-cli.</source>
        <translation>短いテキストメッセージをパスフレーズで暗号化・復号します。
コマンドライン版は velsor-cli です。</translation>
    </message>
</context>
<context>
    <name>velsor::ErrorText</name>
    <message>
        <source>&apos;%1&apos;</source>
        <extracomment>A character quoted in an error, as the language quotes.</extracomment>
        <translation>「%1」</translation>
    </message>
    <message>
        <source>byte 0x%1</source>
        <extracomment>A byte that starts no UTF-8 character, in hexadecimal (0xC3).</extracomment>
        <translation>バイト 0x%1</translation>
    </message>
    <message>
        <source>Not a hex text: %1 at position %2</source>
        <translation>16進テキストではありません: 位置 %2 に %1 があります</translation>
    </message>
    <message>
        <source>The hex text is empty</source>
        <translation>16進テキストが空です</translation>
    </message>
    <message numerus="yes">
        <source>The hex text has %n digits; a message has a multiple of 4: is part of it missing?</source>
        <translation>
            <numerusform>16進テキストの桁数は %n です。メッセージの桁数は4の倍数です。一部が欠けていませんか?</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Not a message for %1: the hex text holds %n bytes, a message needs at least %2</source>
        <translation>
            <numerusform>%1 のメッセージではありません: 16進テキストは %n バイトですが、メッセージには少なくとも %2 バイト必要です</numerusform>
        </translation>
    </message>
    <message>
        <source>The passphrase holds %1 (position %2), which the message format cannot represent; use characters of Windows-1252 (Latin letters, digits, punctuation)</source>
        <translation>パスフレーズに、メッセージ形式で表せない %1 (位置 %2) が含まれています。Windows-1252 の文字 (ラテン文字、数字、句読点) を使ってください</translation>
    </message>
    <message>
        <source>An empty message cannot be encrypted</source>
        <translation>空のメッセージは暗号化できません</translation>
    </message>
    <message>
        <source>A message needs at least one character</source>
        <translation>メッセージには少なくとも1文字が必要です</translation>
    </message>
    <message>
        <source>The plaintext has an odd number of bytes, so it is not UTF-16LE</source>
        <translation>平文のバイト数が奇数のため、UTF-16LE ではありません</translation>
    </message>
    <message>
        <source>The system&apos;s random generator failed</source>
        <translation>システムの乱数生成器でエラーが発生しました</translation>
    </message>
    <message>
        <source>Decrypt failed: %1</source>
        <translation>復号に失敗しました: %1</translation>
    </message>
    <message>
        <source>Encrypt failed: %1</source>
        <translation>暗号化に失敗しました: %1</translation>
    </message>
    <message>
        <source>Decrypt failed</source>
        <translation>復号に失敗しました</translation>
    </message>
    <message>
        <source>Encrypt failed</source>
        <translation>暗号化に失敗しました</translation>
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
        <translation>コピーしたテキストをクリップボードから消去しました</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>オプション</translation>
    </message>
    <message>
        <source>&amp;Cipher</source>
        <translation>暗号方式(&amp;C)</translation>
    </message>
    <message>
        <source>Cipher</source>
        <translation>暗号方式</translation>
    </message>
    <message>
        <source>&amp;Hash</source>
        <translation>ハッシュ(&amp;H)</translation>
    </message>
    <message>
        <source>Hash</source>
        <translation>ハッシュ</translation>
    </message>
    <message>
        <source>Effective key size:</source>
        <translation>実効鍵長:</translation>
    </message>
    <message>
        <source>&amp;Passphrase</source>
        <translation>パスフレーズ(&amp;P)</translation>
    </message>
    <message>
        <source>Passphrase</source>
        <translation>パスフレーズ</translation>
    </message>
    <message>
        <source>Encrypt</source>
        <translation>暗号化</translation>
    </message>
    <message>
        <source>Decrypt</source>
        <translation>復号</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>終了</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>コピー</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>貼り付け</translation>
    </message>
    <message>
        <source>Message</source>
        <translation>メッセージ</translation>
    </message>
    <message>
        <source>Progress</source>
        <translation>進行状況</translation>
    </message>
    <message>
        <source>No ciphers were found</source>
        <translation>暗号方式が見つかりません</translation>
    </message>
    <message>
        <source>No hashes were found</source>
        <translation>ハッシュ関数が見つかりません</translation>
    </message>
    <message numerus="yes">
        <source>%n bits</source>
        <translation>
            <numerusform>%n ビット</numerusform>
        </translation>
    </message>
    <message>
        <source>The cipher or hash list is empty</source>
        <translation>暗号方式またはハッシュの一覧が空です</translation>
    </message>
    <message>
        <source>Type a passphrase first</source>
        <translation>先にパスフレーズを入力してください</translation>
    </message>
    <message>
        <source>Encrypt the memo&apos;s text</source>
        <translation>メッセージ欄のテキストを暗号化</translation>
    </message>
    <message>
        <source>Decrypt the hex text in the memo</source>
        <translation>メッセージ欄の16進テキストを復号</translation>
    </message>
    <message>
        <source>Still working: one run at a time</source>
        <translation>処理中です: 一度に実行できるのは1つだけです</translation>
    </message>
    <message>
        <source>Encrypt needs a text in the memo</source>
        <translation>暗号化するにはメッセージ欄にテキストが必要です</translation>
    </message>
    <message>
        <source>Decrypting...</source>
        <translation>復号中…</translation>
    </message>
    <message>
        <source>Encrypting...</source>
        <translation>暗号化中…</translation>
    </message>
    <message numerus="yes">
        <source>Encrypted %n characters with %1 and %2</source>
        <translation>
            <numerusform>%n 文字を %1 と %2 で暗号化しました</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Decrypted %n characters</source>
        <translation>
            <numerusform>%n 文字を復号しました</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Decrypted %n characters; the text holds U+0000 after them, and the rest is not shown</source>
        <translation>
            <numerusform>%n 文字を復号しました。その後に U+0000 があるため、残りは表示されません</numerusform>
        </translation>
    </message>
    <message>
        <source>This does not look like text: check the passphrase, cipher and hash (%1 restores the hex text)</source>
        <translation>テキストではないようです。パスフレーズ、暗号方式、ハッシュを確認してください (%1 で16進テキストに戻せます)</translation>
    </message>
    <message>
        <source>Copied the hex text</source>
        <translation>16進テキストをコピーしました</translation>
    </message>
    <message numerus="yes">
        <source>Copied the text; it leaves the clipboard in %n seconds</source>
        <translation>
            <numerusform>テキストをコピーしました。%n 秒後にクリップボードから消去されます</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Pasted %n characters</source>
        <translation>
            <numerusform>%n 文字を貼り付けました</numerusform>
        </translation>
    </message>
    <message>
        <source>application is working ! Are you sure you want to quit ?</source>
        <translation>アプリケーションは処理中です。終了してもよろしいですか?</translation>
    </message>
</context>
<context>
    <name>velsor::MemoEdit</name>
    <message>
        <source>This text is large: a click does not place the caret in it. Typing edits it at its start, or at its end after %1</source>
        <translation>このテキストは大きいため、クリックしてもカーソルは置かれません。入力は先頭に、%1 の後は末尾に入ります</translation>
    </message>
</context>
<context>
    <name>velsor::PassphraseBox</name>
    <message>
        <source>Show passphrase</source>
        <translation>パスフレーズを表示</translation>
    </message>
    <message>
        <source>Hide passphrase</source>
        <translation>パスフレーズを隠す</translation>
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
        <translation>状態</translation>
    </message>
</context>
</TS>
