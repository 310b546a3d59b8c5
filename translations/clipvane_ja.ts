<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja">
<context>
    <name>CDlgEncode</name>
    <message>
        <source>Converting in progress...</source>
        <translation>変換中...</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>プレビュー</translation>
    </message>
    <message>
        <source>Statistic</source>
        <translation>統計</translation>
    </message>
    <message>
        <source>Elapsed:</source>
        <translation>経過時間:</translation>
    </message>
    <message>
        <source>Remaining:</source>
        <translation>残り時間:</translation>
    </message>
    <message>
        <source>Frame:</source>
        <translation>フレーム:</translation>
    </message>
    <message>
        <source>Speed:</source>
        <translation>速度:</translation>
    </message>
    <message>
        <source>Size:</source>
        <translation>サイズ:</translation>
    </message>
    <message>
        <source>Bitrate:</source>
        <translation>ビットレート:</translation>
    </message>
    <message>
        <source>After conversion</source>
        <translation>変換後</translation>
    </message>
    <message>
        <source>Shutdown computer</source>
        <translation>コンピューターの電源を切る</translation>
    </message>
    <message>
        <source>Open output folder</source>
        <translation>出力フォルダーを開く</translation>
    </message>
    <message>
        <source>CPU Usage:</source>
        <translation>CPU 使用率:</translation>
    </message>
    <message>
        <source>Creating video:</source>
        <translation>作成中のビデオ:</translation>
    </message>
    <message>
        <source>All files, remaining:</source>
        <translation>全ファイルの残り時間:</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>File %1 of %2, %3% - </source>
        <translation>ファイル %1/%2、%3% - </translation>
    </message>
    <message>
        <source>Preview picture</source>
        <translation>プレビュー画像</translation>
    </message>
    <message>
        <source>The picture being converted</source>
        <translation>変換中の画像</translation>
    </message>
    <message>
        <source>CPU Usage</source>
        <translation>CPU 使用率</translation>
    </message>
    <message>
        <source>Progress of this file</source>
        <translation>このファイルの進行状況</translation>
    </message>
    <message>
        <source>Progress of all files</source>
        <translation>全ファイルの進行状況</translation>
    </message>
    <message>
        <source>Progress of %1</source>
        <translation>%1 の進行状況</translation>
    </message>
</context>
<context>
    <name>CDlgFileExist</name>
    <message>
        <source>File Exist...</source>
        <translation>ファイルが存在します...</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>はい</translation>
    </message>
    <message>
        <source>&amp;Do the same for the other files</source>
        <translation>他のファイルにも同じ操作を行う(&amp;D)</translation>
    </message>
    <message>
        <source>File already exist:</source>
        <translation>ファイルは既に存在します:</translation>
    </message>
    <message>
        <source>Press Yes to overwrite it, Press No to using this filename:</source>
        <translation>「はい」で上書き、「いいえ」でこのファイル名を使用:</translation>
    </message>
    <message>
        <source>No (%1)</source>
        <translation>いいえ (%1)</translation>
    </message>
</context>
<context>
    <name>CDlgTrim</name>
    <message>
        <source>Trim Video</source>
        <translation>ビデオのトリミング</translation>
    </message>
    <message>
        <source>Set Start</source>
        <translation>開始点を設定</translation>
    </message>
    <message>
        <source>Set End</source>
        <translation>終了点を設定</translation>
    </message>
    <message>
        <source>Selected Length:</source>
        <translation>選択した長さ:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>Preview picture</source>
        <translation>プレビュー画像</translation>
    </message>
    <message>
        <source>Position</source>
        <translation>位置</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>時刻</translation>
    </message>
    <message>
        <source>To the beginning</source>
        <translation>先頭へ</translation>
    </message>
    <message>
        <source>Back 60 seconds</source>
        <translation>60 秒戻る</translation>
    </message>
    <message>
        <source>Back 1 second</source>
        <translation>1 秒戻る</translation>
    </message>
    <message>
        <source>Forward 1 second</source>
        <translation>1 秒進む</translation>
    </message>
    <message>
        <source>Forward 60 seconds</source>
        <translation>60 秒進む</translation>
    </message>
    <message>
        <source>To the end</source>
        <translation>末尾へ</translation>
    </message>
</context>
<context>
    <name>CInfoListCtrl</name>
    <message>
        <source>Target Device</source>
        <translation>ターゲット機器</translation>
    </message>
    <message>
        <source>Profile</source>
        <translation>プロファイル</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>追加</translation>
    </message>
    <message>
        <source>Visit our website for more iPod software</source>
        <translation>その他の iPod ソフトウェアは当社 Web サイトへ</translation>
    </message>
    <message>
        <source>More iPod &amp; iPhone Software</source>
        <translation>その他の iPod &amp; iPhone ソフトウェア</translation>
    </message>
    <message>
        <source>Visit our Weblog</source>
        <translation>当社のブログへ</translation>
    </message>
    <message>
        <source>iPod &amp; iPhone Software Blog</source>
        <translation>iPod &amp; iPhone ソフトウェア ブログ</translation>
    </message>
    <message>
        <source>Getting Started...</source>
        <translation>はじめに...</translation>
    </message>
    <message>
        <source>1. In the %1 pane, click %2 and %3 to choose an output format.</source>
        <translation>1. %1 ペインで %2 と %3 をクリックして出力形式を選びます。</translation>
    </message>
    <message>
        <source>2. Click the %1 %2 button to add one or more input files; you can also drag files from your file manager and drop them on this window.</source>
        <translation>2. %1 %2 ボタンをクリックして入力ファイルを追加します。ファイル マネージャーからこのウィンドウにファイルをドラッグ&amp;ドロップすることもできます。</translation>
    </message>
    <message>
        <source>3. Click the %1 %2 button to start converting.</source>
        <translation>3. %1 %2 ボタンをクリックして変換を開始します。</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>開始</translation>
    </message>
    <message>
        <source>Convert queue</source>
        <translation>変換キュー</translation>
    </message>
    <message>
        <source>Scroll the convert queue</source>
        <translation>変換キューをスクロール</translation>
    </message>
    <message>
        <source>Scroll the convert queue sideways</source>
        <translation>変換キューを横にスクロール</translation>
    </message>
</context>
<context>
    <name>CMovaraView</name>
    <message>
        <source>All Supported Video Files</source>
        <translation>サポートされているすべてのビデオ ファイル</translation>
    </message>
    <message>
        <source>3GPP/3GPP2 Files(*.3gp;*.3gpp2)</source>
        <translation>3GPP/3GPP2 ファイル(*.3gp;*.3gpp2)</translation>
    </message>
    <message>
        <source>DV Video Files(*.dv)</source>
        <translation>DV ビデオ ファイル(*.dv)</translation>
    </message>
    <message>
        <source>QuickTime Files(*.mov;*.qt)</source>
        <translation>QuickTime ファイル(*.mov;*.qt)</translation>
    </message>
    <message>
        <source>Macromedia Flash Files(*.flv)</source>
        <translation>Macromedia Flash ファイル(*.flv)</translation>
    </message>
    <message>
        <source>MPEG-4 Files(*.mp4)</source>
        <translation>MPEG-4 ファイル(*.mp4)</translation>
    </message>
    <message>
        <source>Real Media Files(*.rm;*.ram;*.rmvb)</source>
        <translation>Real Media ファイル(*.rm;*.ram;*.rmvb)</translation>
    </message>
    <message>
        <source>Windows Media Files(*.wmv;*.asf)</source>
        <translation>Windows Media ファイル(*.wmv;*.asf)</translation>
    </message>
    <message>
        <source>MPEG Files(*.mpg;*.mpeg)</source>
        <translation>MPEG ファイル(*.mpg;*.mpeg)</translation>
    </message>
    <message>
        <source>VCD/SVCD/DVD Files(*.dat;*.vob)</source>
        <translation>VCD/SVCD/DVD ファイル(*.dat;*.vob)</translation>
    </message>
    <message>
        <source>AviSynth Files(*.avs)</source>
        <translation>AviSynth ファイル(*.avs)</translation>
    </message>
    <message>
        <source>All Files (*.*)</source>
        <translation>すべてのファイル (*.*)</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>開く</translation>
    </message>
    <message>
        <source>Adding files...</source>
        <translation>ファイルを追加しています...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>AVI Files(*.avi)</source>
        <translation>AVI ファイル(*.avi)</translation>
    </message>
</context>
<context>
    <name>CMySliderCtrl</name>
    <message>
        <source>Selected from %1 to %2</source>
        <translation>%1 から %2 までを選択</translation>
    </message>
</context>
<context>
    <name>CPropertyGrid</name>
    <message>
        <source>Options</source>
        <translation>オプション</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>説明</translation>
    </message>
    <message>
        <source>Choose: %1</source>
        <translation>選択: %1</translation>
    </message>
    <message>
        <source>%1 (slider)</source>
        <translation>%1 (スライダー)</translation>
    </message>
    <message>
        <source>checked</source>
        <translation>オン</translation>
    </message>
    <message>
        <source>not checked</source>
        <translation>オフ</translation>
    </message>
    <message>
        <source>%1: %2 (read-only)</source>
        <translation>%1: %2 (読み取り専用)</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>%1 (read-only)</source>
        <translation>%1 (読み取り専用)</translation>
    </message>
</context>
<context>
    <name>CVInfoCtrl</name>
    <message>
        <source>Double click to trim the video</source>
        <translation>ダブルクリックでビデオをトリミング</translation>
    </message>
    <message>
        <source>Video:</source>
        <translation>ビデオ:</translation>
    </message>
    <message>
        <source>Audio:</source>
        <translation>オーディオ:</translation>
    </message>
    <message>
        <source>Output:</source>
        <translation>出力:</translation>
    </message>
    <message>
        <source>Preview picture</source>
        <translation>プレビュー画像</translation>
    </message>
    <message>
        <source>Picture and position</source>
        <translation>画像と位置</translation>
    </message>
    <message>
        <source>Source description</source>
        <translation>ソースの説明</translation>
    </message>
    <message>
        <source>Picture position</source>
        <translation>画像の位置</translation>
    </message>
    <message>
        <source>Moves the preview picture through the selected part of the source</source>
        <translation>ソースの選択範囲内でプレビュー画像を移動します</translation>
    </message>
    <message>
        <source>Audio track</source>
        <translation>オーディオ トラック</translation>
    </message>
    <message>
        <source>Output file name</source>
        <translation>出力ファイル名</translation>
    </message>
    <message>
        <source>Subtitles:</source>
        <translation>字幕:</translation>
    </message>
</context>
<context>
    <name>Clipvane</name>
    <message>
        <source>OLE initialization failed.  Make sure that the OLE libraries are the correct version.</source>
        <translation>OLE の初期化に失敗しました。OLE ライブラリのバージョンを確認してください。</translation>
    </message>
    <message>
        <source>Do you really want to cancel the operation?</source>
        <translation>処理を中止してもよろしいですか?</translation>
    </message>
    <message>
        <source>Create convert engine failed.</source>
        <translation>変換エンジンを作成できませんでした。</translation>
    </message>
    <message>
        <source>Windows sockets initialization failed.</source>
        <translation>ネットワークの初期化に失敗しました。</translation>
    </message>
    <message>
        <source>Convert process cancel by user.</source>
        <translation>変換はユーザーによって中止されました。</translation>
    </message>
    <message>
        <source>File Settings
Set output folder and file name.</source>
        <translation>ファイル設定
出力フォルダーとファイル名を設定します。</translation>
    </message>
    <message>
        <source>Join Videos Into One
Check to join all videos into one video file, uncheck to batch convert videos one to one.</source>
        <translation>ビデオを 1 つに結合
オンにするとすべてのビデオを 1 つのファイルに結合し、オフにすると 1 本ずつ変換します。</translation>
    </message>
    <message>
        <source>Output Folder
Select the folder for store output video file.</source>
        <translation>出力フォルダー
変換したビデオを保存するフォルダーを選びます。</translation>
    </message>
    <message>
        <source>Please select output folder</source>
        <translation>出力フォルダーを選択してください</translation>
    </message>
    <message>
        <source>Profiles
Setting profiles for iPod.</source>
        <translation>プロファイル
iPod 用のプロファイルを設定します。</translation>
    </message>
    <message>
        <source>Target Device
Select target iPod Model.</source>
        <translation>ターゲット機器
変換先の iPod のモデルを選びます。</translation>
    </message>
    <message>
        <source>Profile
Select a profile as you need.</source>
        <translation>プロファイル
必要なプロファイルを選びます。</translation>
    </message>
    <message>
        <source>Video Setting
Set properties of output video stream.</source>
        <translation>ビデオ設定
出力ビデオ ストリームのプロパティを設定します。</translation>
    </message>
    <message>
        <source>Output Format
Set target video file format.</source>
        <translation>出力形式
出力ビデオ ファイルの形式を設定します。</translation>
    </message>
    <message>
        <source>Format
Set target video file format.</source>
        <translation>形式
出力ビデオ ファイルの形式を設定します。</translation>
    </message>
    <message>
        <source>Video Codec
Set the codec for encode video stream.</source>
        <translation>ビデオ コーデック
ビデオのエンコードに使うコーデックです。</translation>
    </message>
    <message>
        <source>Video Size
Set video frame size.</source>
        <translation>ビデオ サイズ
フレーム サイズを設定します。</translation>
    </message>
    <message>
        <source>Bitrate(kbps)
Set video bitrate.</source>
        <translation>ビットレート(kbps)
ビデオのビットレートを設定します。</translation>
    </message>
    <message>
        <source>Frame rate
Set video frame rate.</source>
        <translation>フレーム レート
ビデオのフレーム レートを設定します。</translation>
    </message>
    <message>
        <source>Audio Setting
Set properties of output audio stream.</source>
        <translation>オーディオ設定
出力オーディオ ストリームのプロパティを設定します。</translation>
    </message>
    <message>
        <source>Audio Codec
Set the codec for encode audio stream.</source>
        <translation>オーディオ コーデック
オーディオのエンコードに使うコーデックです。</translation>
    </message>
    <message>
        <source>Channel
Set audio channel.</source>
        <translation>チャンネル
オーディオ チャンネルを設定します。</translation>
    </message>
    <message>
        <source>Bitrate(kbps)
Set audio bitrate.</source>
        <translation>ビットレート(kbps)
オーディオのビットレートを設定します。</translation>
    </message>
    <message>
        <source>Sample Rate(Hz)
Set audio sample rate.</source>
        <translation>サンプル レート(Hz)
オーディオのサンプル レートを設定します。</translation>
    </message>
    <message>
        <source>Can not found profile data file, program may not install correctly.</source>
        <translation>プロファイル データ ファイルが見つかりません。プログラムが正しくインストールされていない可能性があります。</translation>
    </message>
    <message>
        <source>Filename error, filename too long or contain invalid character.</source>
        <translation>ファイル名エラー: 長すぎるか、無効な文字が含まれています。</translation>
    </message>
    <message>
        <source>Invalid video bitrate.</source>
        <translation>ビデオのビットレートが無効です。</translation>
    </message>
    <message>
        <source>Invalid audio bitrate.</source>
        <translation>オーディオのビットレートが無効です。</translation>
    </message>
    <message>
        <source>Invalid audio sample rate.</source>
        <translation>オーディオのサンプル レートが無効です。</translation>
    </message>
    <message>
        <source>Total Source File Size: %.2f MB</source>
        <translation>元ファイルの合計サイズ: %.2f MB</translation>
    </message>
    <message>
        <source>Keep Aspect Ratio</source>
        <translation>縦横比を保持</translation>
    </message>
    <message>
        <source>Volume(%)
Change sound volume.</source>
        <translation>音量(%)
音量を変更します。</translation>
    </message>
    <message>
        <source>Fast seeking not working for this video file.
You can try to re-add it with DirectShow decoder, or press OK to trim it without preview image.</source>
        <translation>このビデオ ファイルでは高速シークが機能しません。
「追加 (Directshow)」で追加し直すか、OK を押してプレビューなしでトリミングしてください。</translation>
    </message>
    <message>
        <source>System</source>
        <translation>システム</translation>
    </message>
    <message>
        <source> Target Size: %.2f MB</source>
        <translation> 出力サイズ: %.2f MB</translation>
    </message>
    <message>
        <source> Target Size: %.2f GB</source>
        <translation> 出力サイズ: %.2f GB</translation>
    </message>
    <message>
        <source>CPU Usage</source>
        <translation>CPU 使用率</translation>
    </message>
    <message>
        <source>Total Target File Size (Estimate): %.2f GB</source>
        <translation>出力ファイルの合計サイズ(推定): %.2f GB</translation>
    </message>
    <message>
        <source>Can not open this video file, Decoder not found or not a valid video file:</source>
        <translation>このビデオ ファイルを開けません。デコーダーが見つからないか、有効なビデオ ファイルではありません:</translation>
    </message>
    <message>
        <source>Total Target File Size (Estimate): %.2f MB</source>
        <translation>出力ファイルの合計サイズ(推定): %.2f MB</translation>
    </message>
    <message>
        <source>Total Source File Size: %.2f GB</source>
        <translation>元ファイルの合計サイズ: %.2f GB</translation>
    </message>
    <message>
        <source>Output Options</source>
        <translation>出力オプション</translation>
    </message>
    <message>
        <source>The language file %1 cannot be loaded: it is not a Qt translation file (.qm). The texts of the user&apos;s language are used instead.</source>
        <translation>言語ファイル %1 を読み込めません。Qt の翻訳ファイル(.qm)ではありません。代わりにお使いの言語のテキストを使います。</translation>
    </message>
    <message>
        <source>Video Decoder/Encoder initializatio failed.</source>
        <translation>ビデオ デコーダー/エンコーダーの初期化に失敗しました。</translation>
    </message>
    <message>
        <source>MP3 audio can only be written with the &quot;Music&quot; format; choose AAC for video outputs.</source>
        <translation>MP3 オーディオは「Music」形式でのみ書き出せます。ビデオ出力には AAC を選んでください。</translation>
    </message>
    <message>
        <source>These sources have no video and were not converted; choose the &quot;Music&quot; format to convert them:</source>
        <translation>これらのソースにはビデオがないため変換されませんでした。変換するには「Music」形式を選んでください:</translation>
    </message>
    <message>
        <source>Invalid audio channel: the &quot;Channel&quot; option takes only &quot;Mono&quot; or &quot;Stereo&quot;.</source>
        <translation>オーディオ チャンネルが無効です。「チャンネル」には「Mono」か「Stereo」しか指定できません。</translation>
    </message>
    <message>
        <source>The computer was not powered off. The system refused the request:</source>
        <translation>コンピューターの電源は切られませんでした。システムが要求を拒否しました:</translation>
    </message>
    <message>
        <source>%1 (stopped)</source>
        <translation>%1 (中止)</translation>
    </message>
    <message>
        <source>The file does not exist:</source>
        <translation>ファイルが存在しません:</translation>
    </message>
    <message>
        <source>The profile data file is damaged and cannot be read, program may not install correctly:</source>
        <translation>プロファイル データ ファイルが壊れていて読み込めません。プログラムが正しくインストールされていない可能性があります:</translation>
    </message>
    <message>
        <source>The saved setting &quot;%1&quot; holds a value that cannot be used; &quot;%2&quot; is used instead.</source>
        <translation>保存された設定「%1」の値は使えません。代わりに「%2」を使います。</translation>
    </message>
    <message>
        <source>Outputs cannot be written to a folder whose name is not UTF-8 text; rename it or choose another:</source>
        <translation>名前が UTF-8 テキストでないフォルダーには出力できません。名前を変更するか、別のフォルダーを選んでください:</translation>
    </message>
    <message>
        <source>Still stopping: the output file is being finished. Interrupt once more to end at once and leave it unfinished.</source>
        <translation>停止中: 出力ファイルを仕上げています。もう一度中断すると、未完成のまま直ちに終了します。</translation>
    </message>
    <message>
        <source>Nothing was converted: the output folder cannot be written to.
%1
The system says: %2</source>
        <translation>何も変換されませんでした。出力フォルダーに書き込めません。
%1
システムのメッセージ: %2</translation>
    </message>
    <message>
        <source>The output folder did not exist and was made: %1</source>
        <translation>出力フォルダーが存在しなかったので作成しました: %1</translation>
    </message>
    <message>
        <source>Not every file was converted.</source>
        <translation>一部のファイルは変換されませんでした。</translation>
    </message>
    <message>
        <source>Converted: %1</source>
        <translation>変換済み: %1</translation>
    </message>
    <message>
        <source>Failed: %1</source>
        <translation>失敗: %1</translation>
    </message>
    <message>
        <source>Renamed because the name existed: %1</source>
        <translation>同名のファイルがあったため名前を変更: %1</translation>
    </message>
    <message>
        <source>Skipped: %1</source>
        <translation>スキップ: %1</translation>
    </message>
    <message>
        <source>Stopped: %1</source>
        <translation>中止: %1</translation>
    </message>
    <message>
        <source>%1: it has no video; choose the &quot;Music&quot; format to convert it.</source>
        <translation>%1: ビデオがありません。変換するには「Music」形式を選んでください。</translation>
    </message>
    <message>
        <source>%1: less than one second is selected.</source>
        <translation>%1: 選択範囲が 1 秒未満です。</translation>
    </message>
    <message>
        <source>%1: not converted, the batch was stopped.</source>
        <translation>%1: 変換されませんでした。一括変換が中止されました。</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>%1 to %2: %3</source>
        <translation>%1 → %2: %3</translation>
    </message>
    <message>
        <source>%1 -&gt; %2</source>
        <translation>%1 -&gt; %2</translation>
    </message>
    <message>
        <source>%1: stopped by the user.</source>
        <translation>%1: ユーザーが中止しました。</translation>
    </message>
    <message>
        <source>... and %1 more</source>
        <translation>... ほか %1 件</translation>
    </message>
    <message>
        <source>The conversion failed.</source>
        <translation>変換に失敗しました。</translation>
    </message>
    <message>
        <source>%1 (a file named %2 was there already)</source>
        <translation>%1 (%2 という名前のファイルが既にありました)</translation>
    </message>
    <message>
        <source>Waiting</source>
        <translation>待機中</translation>
    </message>
    <message>
        <source>Converting</source>
        <translation>変換中</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>完了</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>失敗</translation>
    </message>
    <message>
        <source>Skipped</source>
        <translation>スキップ</translation>
    </message>
    <message>
        <source>Stopped</source>
        <translation>中止</translation>
    </message>
    <message>
        <source>Clipvane Pro</source>
        <translation>Clipvane Pro</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>ファイル(&amp;F)</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>編集(&amp;E)</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>表示(&amp;V)</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>ヘルプ(&amp;H)</translation>
    </message>
    <message>
        <source>&amp;Toolbars</source>
        <translation>ツールバー(&amp;T)</translation>
    </message>
    <message>
        <source>Skins</source>
        <translation>スキン</translation>
    </message>
    <message>
        <source>&amp;Add (Auto detect)</source>
        <translation>追加 (自動検出)(&amp;A)</translation>
    </message>
    <message>
        <source>Add (Directshow)</source>
        <translation>追加 (Directshow)</translation>
    </message>
    <message>
        <source>&amp;Remove</source>
        <translation>削除(&amp;R)</translation>
    </message>
    <message>
        <source>&amp;Clear</source>
        <translation>クリア(&amp;C)</translation>
    </message>
    <message>
        <source>&amp;Start</source>
        <translation>開始(&amp;S)</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>終了(&amp;X)</translation>
    </message>
    <message>
        <source>Move &amp;Up</source>
        <translation>上へ移動(&amp;U)</translation>
    </message>
    <message>
        <source>Move &amp;Down</source>
        <translation>下へ移動(&amp;D)</translation>
    </message>
    <message>
        <source>Trim Video</source>
        <translation>ビデオのトリミング</translation>
    </message>
    <message>
        <source>&amp;Toolbar</source>
        <translation>ツールバー(&amp;T)</translation>
    </message>
    <message>
        <source>&amp;Status Bar</source>
        <translation>ステータス バー(&amp;S)</translation>
    </message>
    <message>
        <source>Option Pane</source>
        <translation>オプション ペイン</translation>
    </message>
    <message>
        <source>Online &amp;Help</source>
        <translation>オンライン ヘルプ(&amp;H)</translation>
    </message>
    <message>
        <source>&amp;Tip of the Day</source>
        <translation>今日のヒント(&amp;T)</translation>
    </message>
    <message>
        <source>Home Page</source>
        <translation>ホーム ページ</translation>
    </message>
    <message>
        <source>Technical Support</source>
        <translation>テクニカル サポート</translation>
    </message>
    <message>
        <source>&amp;About...</source>
        <translation>バージョン情報(&amp;A)...</translation>
    </message>
    <message>
        <source>Context Help</source>
        <translation>状況依存ヘルプ</translation>
    </message>
    <message>
        <source>Next Pane</source>
        <translation>次のペイン</translation>
    </message>
    <message>
        <source>Previous Pane</source>
        <translation>前のペイン</translation>
    </message>
    <message>
        <source>No Skin</source>
        <translation>スキンなし</translation>
    </message>
    <message>
        <source>Office2007 Blue</source>
        <translation>Office2007 Blue</translation>
    </message>
    <message>
        <source>Office2007 Aqua</source>
        <translation>Office2007 Aqua</translation>
    </message>
    <message>
        <source>Le5</source>
        <translation>Le5</translation>
    </message>
    <message>
        <source>Vista Blue</source>
        <translation>Vista Blue</translation>
    </message>
    <message>
        <source>Vista Black</source>
        <translation>Vista Black</translation>
    </message>
    <message>
        <source>Vista Silver</source>
        <translation>Vista Silver</translation>
    </message>
    <message>
        <source>iTunes</source>
        <translation>iTunes</translation>
    </message>
    <message>
        <source>[Custom Skins]</source>
        <translation>[カスタム スキン]</translation>
    </message>
    <message>
        <source>Standard</source>
        <translation>標準</translation>
    </message>
    <message>
        <source>Menu Bar</source>
        <translation>メニュー バー</translation>
    </message>
    <message>
        <source>Visit the web site</source>
        <translation>Web サイトへ</translation>
    </message>
    <message>
        <source>About Clipvane Pro</source>
        <translation>Clipvane Pro のバージョン情報</translation>
    </message>
    <message>
        <source>Prepares video and music for Apple&apos;s portable players: iPod, iPhone and iPad.</source>
        <translation>Apple の携帯プレーヤー (iPod、iPhone、iPad) 用にビデオと音楽を変換します。</translation>
    </message>
    <message>
        <source>Tip of the Day</source>
        <translation>今日のヒント</translation>
    </message>
    <message>
        <source>Did you know...</source>
        <translation>ご存じですか...</translation>
    </message>
    <message>
        <source>&amp;Show tips on startup</source>
        <translation>起動時にヒントを表示(&amp;S)</translation>
    </message>
    <message>
        <source>&amp;Next Tip</source>
        <translation>次のヒント(&amp;N)</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>閉じる(&amp;C)</translation>
    </message>
    <message>
        <source>Tips file does not exist in the prescribed directory</source>
        <translation>ヒント ファイルが所定のフォルダーにありません</translation>
    </message>
    <message>
        <source>Customize</source>
        <translation>カスタマイズ</translation>
    </message>
    <message>
        <source>Commands</source>
        <translation>コマンド</translation>
    </message>
    <message>
        <source>Keyboard</source>
        <translation>キーボード</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>オプション</translation>
    </message>
    <message>
        <source>Categories:</source>
        <translation>分類:</translation>
    </message>
    <message>
        <source>Commands:</source>
        <translation>コマンド:</translation>
    </message>
    <message>
        <source>Press new shortcut key:</source>
        <translation>新しいショートカット キーを押してください:</translation>
    </message>
    <message>
        <source>Current keys:</source>
        <translation>現在のキー:</translation>
    </message>
    <message>
        <source>&amp;Assign</source>
        <translation>割り当て(&amp;A)</translation>
    </message>
    <message>
        <source>Reset &amp;All</source>
        <translation>すべてリセット(&amp;A)</translation>
    </message>
    <message>
        <source>Large icons</source>
        <translation>大きいアイコン</translation>
    </message>
    <message>
        <source>Show ScreenTips on toolbars</source>
        <translation>ツールバーにヒントを表示</translation>
    </message>
    <message>
        <source>Show shortcut keys in ScreenTips</source>
        <translation>ヒントにショートカット キーを表示</translation>
    </message>
    <message>
        <source>Convert &amp;Failed Again</source>
        <translation>失敗したファイルを再変換(&amp;F)</translation>
    </message>
    <message>
        <source>Show Tip of the Day at startup</source>
        <translation>起動時に今日のヒントを表示</translation>
    </message>
    <message>
        <source>Description:</source>
        <translation>説明:</translation>
    </message>
    <message>
        <source>Toolbars and menus</source>
        <translation>ツールバーとメニュー</translation>
    </message>
    <message>
        <source>Clipvane Pro: the desktop program needs a graphical display, and none was found (DISPLAY and WAYLAND_DISPLAY are not set).
Start it from a desktop session, or convert on the command line instead:
  ./clipvane convert FILE...      (clipvane-cli convert FILE... when installed)</source>
        <translation>Clipvane Pro: デスクトップ プログラムにはグラフィカル ディスプレイが必要ですが、見つかりません (DISPLAY と WAYLAND_DISPLAY が設定されていません)。
デスクトップ セッションから起動するか、代わりにコマンド ラインで変換してください:
  ./clipvane convert ファイル...      (インストール後は clipvane-cli convert ファイル...)</translation>
    </message>
    <message>
        <source>Remove every file from the convert queue?</source>
        <translation>変換キューからすべてのファイルを削除しますか?</translation>
    </message>
    <message>
        <source>%1 is already the shortcut of &quot;%2&quot;.
Take it from &quot;%2&quot; and give it to &quot;%3&quot;?</source>
        <translation>%1 は既に「%2」のショートカットです。
「%2」から外して「%3」に割り当てますか?</translation>
    </message>
    <message>
        <source>Nothing on this desktop opens web pages. To visit the page, copy its address into a web browser:</source>
        <translation>このデスクトップには Web ページを開くものがありません。アドレスを Web ブラウザーにコピーしてください:</translation>
    </message>
    <message>
        <source>Nothing on this desktop opens folders. The folder is:</source>
        <translation>このデスクトップにはフォルダーを開くものがありません。フォルダー:</translation>
    </message>
    <message>
        <source>Nothing on this desktop opens this page. To read it, open this file in a web browser:</source>
        <translation>このデスクトップにはこのページを開くものがありません。このファイルを Web ブラウザーで開いてください:</translation>
    </message>
    <message>
        <source>New Menu</source>
        <translation>新しいメニュー</translation>
    </message>
    <message>
        <source>All Commands</source>
        <translation>すべてのコマンド</translation>
    </message>
    <message>
        <source>Built-in Menus</source>
        <translation>組み込みメニュー</translation>
    </message>
    <message>
        <source>Add a source video file to convert queue, detect decoder automatically.</source>
        <translation>ソース ビデオを変換キューに追加します (デコーダーは自動検出)。</translation>
    </message>
    <message>
        <source>Remove selected file from convert queue.</source>
        <translation>選択したファイルを変換キューから削除します。</translation>
    </message>
    <message>
        <source>Clear convert queue.</source>
        <translation>変換キューをクリアします。</translation>
    </message>
    <message>
        <source>Start convert.</source>
        <translation>変換を開始します。</translation>
    </message>
    <message>
        <source>Move selected video forward.</source>
        <translation>選択したビデオを前へ移動します。</translation>
    </message>
    <message>
        <source>Move selected video backward.</source>
        <translation>選択したビデオを後ろへ移動します。</translation>
    </message>
    <message>
        <source>Set the begining point and the ending point that you want to convert.</source>
        <translation>変換する範囲の開始点と終了点を設定します。</translation>
    </message>
    <message>
        <source>Change output options.</source>
        <translation>出力オプションを変更します。</translation>
    </message>
    <message>
        <source>Show a tip about using the program.</source>
        <translation>プログラムの使い方のヒントを表示します。</translation>
    </message>
    <message>
        <source>Convert again only the files that failed in the last run.
Convert Failed Again</source>
        <translation>前回失敗したファイルだけを再変換します。
失敗したファイルを再変換</translation>
    </message>
    <message>
        <source>Add a source video file to convert queue, use directshow decoder.</source>
        <translation>ソース ビデオを変換キューに追加します (Directshow デコーダーを使用)。</translation>
    </message>
    <message>
        <source>Visit Clipvane Pro&apos;s Web Site</source>
        <translation>Clipvane Pro の Web サイトへ</translation>
    </message>
    <message>
        <source>Visit technical support web page.</source>
        <translation>テクニカル サポートの Web ページへ。</translation>
    </message>
    <message>
        <source>Customize application appearance, toolbars, and menus
&amp;Customize...</source>
        <translation>外観、ツールバー、メニューをカスタマイズします
カスタマイズ(&amp;C)...</translation>
    </message>
    <message>
        <source>For Help, press F1</source>
        <translation>ヘルプを表示するには F1 キーを押してください</translation>
    </message>
    <message>
        <source>Display program information and version number.</source>
        <translation>プログラム情報とバージョン番号を表示します。</translation>
    </message>
    <message>
        <source>Quit the application.</source>
        <translation>アプリケーションを終了します。</translation>
    </message>
    <message>
        <source>Open the help page.</source>
        <translation>ヘルプ ページを開きます。</translation>
    </message>
    <message>
        <source>Show or hide the toolbar.</source>
        <translation>ツールバーの表示/非表示を切り替えます。</translation>
    </message>
    <message>
        <source>Show or hide the status bar.</source>
        <translation>ステータス バーの表示/非表示を切り替えます。</translation>
    </message>
    <message>
        <source>The process finished successfully.
You may add the encoded video to iTunes then sync to your iPod now. 
Enjoy it!</source>
        <translation>処理が正常に完了しました。
変換したビデオを iTunes に追加して iPod と同期できます。
お楽しみください!</translation>
    </message>
    <message>
        <source>The path is too long to be used (at most %1 bytes):
%2</source>
        <translation>パスが長すぎます (最大 %1 バイト):
%2</translation>
    </message>
    <message>
        <source>All subtitles</source>
        <translation>すべての字幕</translation>
    </message>
    <message>
        <source>None</source>
        <translation>なし</translation>
    </message>
    <message>
        <source>%1 (burn in)</source>
        <translation>%1 (焼き込み)</translation>
    </message>
    <message>
        <source>%1, forced only</source>
        <translation>%1、強制字幕のみ</translation>
    </message>
    <message>
        <source>Unknown language</source>
        <translation>不明な言語</translation>
    </message>
    <message>
        <source>%1: plays it</source>
        <translation>%1: 再生できます</translation>
    </message>
    <message>
        <source>%1: does not play it</source>
        <translation>%1: 再生できません</translation>
    </message>
    <message>
        <source>%1: %2; the device takes %3</source>
        <translation>%1: %2。この機器は %3 まで</translation>
    </message>
    <message>
        <source>at most %1</source>
        <translation>最大 %1</translation>
    </message>
    <message>
        <source>cannot be read: %1</source>
        <translation>読み込めません: %1</translation>
    </message>
    <message>
        <source>the stream needs level %1</source>
        <translation>ストリームにはレベル %1 が必要</translation>
    </message>
    <message>
        <source>the header says level %1</source>
        <translation>ヘッダーはレベル %1</translation>
    </message>
    <message>
        <source>runs %1 kbit short in a %2 kbit buffer filled at %3 kbit/s</source>
        <translation>%3 kbit/s で満たす %2 kbit のバッファーで %1 kbit 不足</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a device type of &apos;clipvane-cli profiles&apos;</source>
        <translation>「%1」は「clipvane-cli profiles」の機器の種類ではありません</translation>
    </message>
    <message>
        <source>Check &amp;Files for a Device...</source>
        <translation>機器で再生できるか確認(&amp;F)...</translation>
    </message>
    <message>
        <source>Does It Play?</source>
        <translation>再生できますか?</translation>
    </message>
    <message>
        <source>no video or audio stream</source>
        <translation>映像も音声もありません</translation>
    </message>
    <message>
        <source>%1 plays no %2 of %3: %4 is used instead.</source>
        <translation>%1 は %2 が %3 のファイルを再生できません。代わりに %4 を使います。</translation>
    </message>
    <message>
        <source>%1 plays no %2 of %3 (--strict).</source>
        <translation>%1 は %2 が %3 のファイルを再生できません (--strict)。</translation>
    </message>
    <message>
        <source>All languages</source>
        <translation>すべての言語</translation>
    </message>
    <message>
        <source>Keep every audio language</source>
        <translation>すべての音声言語を残す</translation>
    </message>
    <message>
        <source>%1 has no audio menu: only the chosen audio track is kept.</source>
        <translation>%1 には音声メニューがありません: 選んだ音声トラックだけを残します。</translation>
    </message>
    <message>
        <source>The joined sources do not offer the same audio languages: only the chosen audio track is kept.</source>
        <translation>結合するソースの音声言語が同じではありません: 選んだ音声トラックだけを残します。</translation>
    </message>
    <message>
        <source>The folder holds no media files:</source>
        <translation>フォルダーにメディア ファイルがありません:</translation>
    </message>
    <message>
        <source>%1: left alone, its output is complete already: %2</source>
        <translation>%1: 出力が既に完成しているため、そのままにしました: %2</translation>
    </message>
    <message>
        <source>Add F&amp;older...</source>
        <translation>フォルダーを追加...(&amp;O)</translation>
    </message>
    <message>
        <source>Add the Media Files of a Folder</source>
        <translation>フォルダーのメディア ファイルを追加</translation>
    </message>
    <message>
        <source>Add the media files of a folder and its subfolders to convert queue.
Add Folder</source>
        <translation>フォルダーとそのサブフォルダーのメディア ファイルを変換キューに追加します。
フォルダーを追加</translation>
    </message>
    <message>
        <source>Files at Once
How many files of the queue are converted at the same time. Automatic: as many as keep the processors busy at this output size.</source>
        <translation>同時変換数
キューのファイルを同時にいくつ変換するか。自動: この出力サイズでプロセッサーが埋まるだけの数。</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>自動</translation>
    </message>
</context>
<context>
    <name>ProgressView</name>
    <message>
        <source>File %1 of %2</source>
        <translation>ファイル %1/%2</translation>
    </message>
</context>
<context>
    <name>SourceItem</name>
    <message>
        <source>%1 (from %2 to %3)</source>
        <translation>%1 (%2 から %3 まで)</translation>
    </message>
    <message>
        <source>Mono</source>
        <translation>モノラル</translation>
    </message>
    <message>
        <source>Stereo</source>
        <translation>ステレオ</translation>
    </message>
    <message>
        <source>5.1 Channels</source>
        <translation>5.1 チャンネル</translation>
    </message>
    <message>
        <source>%1 Channels</source>
        <translation>%1 チャンネル</translation>
    </message>
    <message>
        <source>None</source>
        <translation>なし</translation>
    </message>
</context>
<context>
    <name>clipvane-cli</name>
    <message>
        <source>  Decoded by the system&apos;s media framework</source>
        <translation>  システムのメディア フレームワークでデコード</translation>
    </message>
    <message>
        <source> (its subfolders have some: --recursive converts them)</source>
        <translation> (サブフォルダーにはあります: --recursive で変換されます)</translation>
    </message>
</context>
</TS>
