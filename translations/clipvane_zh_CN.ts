<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>CDlgEncode</name>
    <message>
        <source>Converting in progress...</source>
        <translation>正在转换...</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>预览</translation>
    </message>
    <message>
        <source>Statistic</source>
        <translation>统计</translation>
    </message>
    <message>
        <source>Elapsed:</source>
        <translation>已用时间:</translation>
    </message>
    <message>
        <source>Remaining:</source>
        <translation>剩余时间:</translation>
    </message>
    <message>
        <source>Frame:</source>
        <translation>帧:</translation>
    </message>
    <message>
        <source>Speed:</source>
        <translation>速度:</translation>
    </message>
    <message>
        <source>Size:</source>
        <translation>大小:</translation>
    </message>
    <message>
        <source>Bitrate:</source>
        <translation>比特率:</translation>
    </message>
    <message>
        <source>After conversion</source>
        <translation>转换完成后</translation>
    </message>
    <message>
        <source>Shutdown computer</source>
        <translation>关闭计算机</translation>
    </message>
    <message>
        <source>Open output folder</source>
        <translation>打开输出文件夹</translation>
    </message>
    <message>
        <source>CPU Usage:</source>
        <translation>CPU 占用:</translation>
    </message>
    <message>
        <source>Creating video:</source>
        <translation>正在创建视频:</translation>
    </message>
    <message>
        <source>All files, remaining:</source>
        <translation>全部文件，剩余时间:</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>File %1 of %2, %3% - </source>
        <translation>文件 %1/%2，%3% - </translation>
    </message>
    <message>
        <source>Preview picture</source>
        <translation>预览图像</translation>
    </message>
    <message>
        <source>The picture being converted</source>
        <translation>正在转换的画面</translation>
    </message>
    <message>
        <source>CPU Usage</source>
        <translation>CPU 占用</translation>
    </message>
    <message>
        <source>Progress of this file</source>
        <translation>此文件的进度</translation>
    </message>
    <message>
        <source>Progress of all files</source>
        <translation>全部文件的进度</translation>
    </message>
    <message>
        <source>Progress of %1</source>
        <translation>%1 的进度</translation>
    </message>
</context>
<context>
    <name>CDlgFileExist</name>
    <message>
        <source>File Exist...</source>
        <translation>文件已存在...</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>是</translation>
    </message>
    <message>
        <source>&amp;Do the same for the other files</source>
        <translation>对其他文件执行相同操作(&amp;D)</translation>
    </message>
    <message>
        <source>File already exist:</source>
        <translation>文件已存在:</translation>
    </message>
    <message>
        <source>Press Yes to overwrite it, Press No to using this filename:</source>
        <translation>按“是”覆盖，按“否”使用此文件名:</translation>
    </message>
    <message>
        <source>No (%1)</source>
        <translation>否 (%1)</translation>
    </message>
</context>
<context>
    <name>CDlgTrim</name>
    <message>
        <source>Trim Video</source>
        <translation>剪辑视频</translation>
    </message>
    <message>
        <source>Set Start</source>
        <translation>设为起点</translation>
    </message>
    <message>
        <source>Set End</source>
        <translation>设为终点</translation>
    </message>
    <message>
        <source>Selected Length:</source>
        <translation>选定长度:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Preview picture</source>
        <translation>预览图像</translation>
    </message>
    <message>
        <source>Position</source>
        <translation>位置</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>时间</translation>
    </message>
    <message>
        <source>To the beginning</source>
        <translation>到开头</translation>
    </message>
    <message>
        <source>Back 60 seconds</source>
        <translation>后退 60 秒</translation>
    </message>
    <message>
        <source>Back 1 second</source>
        <translation>后退 1 秒</translation>
    </message>
    <message>
        <source>Forward 1 second</source>
        <translation>前进 1 秒</translation>
    </message>
    <message>
        <source>Forward 60 seconds</source>
        <translation>前进 60 秒</translation>
    </message>
    <message>
        <source>To the end</source>
        <translation>到结尾</translation>
    </message>
</context>
<context>
    <name>CInfoListCtrl</name>
    <message>
        <source>Target Device</source>
        <translation>目标设备</translation>
    </message>
    <message>
        <source>Profile</source>
        <translation>配置文件</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>添加</translation>
    </message>
    <message>
        <source>Visit our website for more iPod software</source>
        <translation>访问我们的网站，获取更多 iPod 软件</translation>
    </message>
    <message>
        <source>More iPod &amp; iPhone Software</source>
        <translation>更多 iPod &amp; iPhone 软件</translation>
    </message>
    <message>
        <source>Visit our Weblog</source>
        <translation>访问我们的博客</translation>
    </message>
    <message>
        <source>iPod &amp; iPhone Software Blog</source>
        <translation>iPod &amp; iPhone 软件博客</translation>
    </message>
    <message>
        <source>Getting Started...</source>
        <translation>快速入门...</translation>
    </message>
    <message>
        <source>1. In the %1 pane, click %2 and %3 to choose an output format.</source>
        <translation>1. 在 %1 窗格中，单击 %2 和 %3 选择输出格式。</translation>
    </message>
    <message>
        <source>2. Click the %1 %2 button to add one or more input files; you can also drag files from your file manager and drop them on this window.</source>
        <translation>2. 单击 %1 %2 按钮添加一个或多个输入文件；也可以从文件管理器将文件拖放到此窗口。</translation>
    </message>
    <message>
        <source>3. Click the %1 %2 button to start converting.</source>
        <translation>3. 单击 %1 %2 按钮开始转换。</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>开始</translation>
    </message>
    <message>
        <source>Convert queue</source>
        <translation>转换队列</translation>
    </message>
    <message>
        <source>Scroll the convert queue</source>
        <translation>滚动转换队列</translation>
    </message>
    <message>
        <source>Scroll the convert queue sideways</source>
        <translation>水平滚动转换队列</translation>
    </message>
</context>
<context>
    <name>CMovaraView</name>
    <message>
        <source>All Supported Video Files</source>
        <translation>所有支持的视频文件</translation>
    </message>
    <message>
        <source>3GPP/3GPP2 Files(*.3gp;*.3gpp2)</source>
        <translation>3GPP/3GPP2 文件(*.3gp;*.3gpp2)</translation>
    </message>
    <message>
        <source>DV Video Files(*.dv)</source>
        <translation>DV 视频文件(*.dv)</translation>
    </message>
    <message>
        <source>QuickTime Files(*.mov;*.qt)</source>
        <translation>QuickTime 文件(*.mov;*.qt)</translation>
    </message>
    <message>
        <source>Macromedia Flash Files(*.flv)</source>
        <translation>Macromedia Flash 文件(*.flv)</translation>
    </message>
    <message>
        <source>MPEG-4 Files(*.mp4)</source>
        <translation>MPEG-4 文件(*.mp4)</translation>
    </message>
    <message>
        <source>Real Media Files(*.rm;*.ram;*.rmvb)</source>
        <translation>Real Media 文件(*.rm;*.ram;*.rmvb)</translation>
    </message>
    <message>
        <source>Windows Media Files(*.wmv;*.asf)</source>
        <translation>Windows Media 文件(*.wmv;*.asf)</translation>
    </message>
    <message>
        <source>MPEG Files(*.mpg;*.mpeg)</source>
        <translation>MPEG 文件(*.mpg;*.mpeg)</translation>
    </message>
    <message>
        <source>VCD/SVCD/DVD Files(*.dat;*.vob)</source>
        <translation>VCD/SVCD/DVD 文件(*.dat;*.vob)</translation>
    </message>
    <message>
        <source>AviSynth Files(*.avs)</source>
        <translation>AviSynth 文件(*.avs)</translation>
    </message>
    <message>
        <source>All Files (*.*)</source>
        <translation>所有文件 (*.*)</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>打开</translation>
    </message>
    <message>
        <source>Adding files...</source>
        <translation>正在添加文件...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>AVI Files(*.avi)</source>
        <translation>AVI 文件(*.avi)</translation>
    </message>
</context>
<context>
    <name>CMySliderCtrl</name>
    <message>
        <source>Selected from %1 to %2</source>
        <translation>已选择 %1 到 %2</translation>
    </message>
</context>
<context>
    <name>CPropertyGrid</name>
    <message>
        <source>Options</source>
        <translation>选项</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>说明</translation>
    </message>
    <message>
        <source>Choose: %1</source>
        <translation>选择: %1</translation>
    </message>
    <message>
        <source>%1 (slider)</source>
        <translation>%1 (滑块)</translation>
    </message>
    <message>
        <source>checked</source>
        <translation>已选中</translation>
    </message>
    <message>
        <source>not checked</source>
        <translation>未选中</translation>
    </message>
    <message>
        <source>%1: %2 (read-only)</source>
        <translation>%1: %2 (只读)</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>%1 (read-only)</source>
        <translation>%1 (只读)</translation>
    </message>
</context>
<context>
    <name>CVInfoCtrl</name>
    <message>
        <source>Double click to trim the video</source>
        <translation>双击剪辑视频</translation>
    </message>
    <message>
        <source>Video:</source>
        <translation>视频:</translation>
    </message>
    <message>
        <source>Audio:</source>
        <translation>音频:</translation>
    </message>
    <message>
        <source>Output:</source>
        <translation>输出:</translation>
    </message>
    <message>
        <source>Preview picture</source>
        <translation>预览图像</translation>
    </message>
    <message>
        <source>Picture and position</source>
        <translation>图像和位置</translation>
    </message>
    <message>
        <source>Source description</source>
        <translation>源文件说明</translation>
    </message>
    <message>
        <source>Picture position</source>
        <translation>画面位置</translation>
    </message>
    <message>
        <source>Moves the preview picture through the selected part of the source</source>
        <translation>在源文件的选定部分中移动预览图像</translation>
    </message>
    <message>
        <source>Audio track</source>
        <translation>音轨</translation>
    </message>
    <message>
        <source>Output file name</source>
        <translation>输出文件名</translation>
    </message>
    <message>
        <source>Subtitles:</source>
        <translation>字幕：</translation>
    </message>
</context>
<context>
    <name>Clipvane</name>
    <message>
        <source>OLE initialization failed.  Make sure that the OLE libraries are the correct version.</source>
        <translation>OLE 初始化失败。请确认 OLE 库的版本正确。</translation>
    </message>
    <message>
        <source>Do you really want to cancel the operation?</source>
        <translation>确实要取消此操作吗？</translation>
    </message>
    <message>
        <source>Create convert engine failed.</source>
        <translation>创建转换引擎失败。</translation>
    </message>
    <message>
        <source>Windows sockets initialization failed.</source>
        <translation>网络初始化失败。</translation>
    </message>
    <message>
        <source>Convert process cancel by user.</source>
        <translation>转换已被用户取消。</translation>
    </message>
    <message>
        <source>File Settings
Set output folder and file name.</source>
        <translation>文件设置
设置输出文件夹和文件名。</translation>
    </message>
    <message>
        <source>Join Videos Into One
Check to join all videos into one video file, uncheck to batch convert videos one to one.</source>
        <translation>合并为一个视频
选中则将所有视频合并为一个文件，取消选中则逐个转换。</translation>
    </message>
    <message>
        <source>Output Folder
Select the folder for store output video file.</source>
        <translation>输出文件夹
选择保存输出视频的文件夹。</translation>
    </message>
    <message>
        <source>Please select output folder</source>
        <translation>请选择输出文件夹</translation>
    </message>
    <message>
        <source>Profiles
Setting profiles for iPod.</source>
        <translation>配置文件
设置 iPod 的配置文件。</translation>
    </message>
    <message>
        <source>Target Device
Select target iPod Model.</source>
        <translation>目标设备
选择目标 iPod 型号。</translation>
    </message>
    <message>
        <source>Profile
Select a profile as you need.</source>
        <translation>配置文件
根据需要选择配置文件。</translation>
    </message>
    <message>
        <source>Video Setting
Set properties of output video stream.</source>
        <translation>视频设置
设置输出视频流的属性。</translation>
    </message>
    <message>
        <source>Output Format
Set target video file format.</source>
        <translation>输出格式
设置目标视频文件格式。</translation>
    </message>
    <message>
        <source>Format
Set target video file format.</source>
        <translation>格式
设置目标视频文件格式。</translation>
    </message>
    <message>
        <source>Video Codec
Set the codec for encode video stream.</source>
        <translation>视频编码器
设置视频流的编码器。</translation>
    </message>
    <message>
        <source>Video Size
Set video frame size.</source>
        <translation>视频尺寸
设置视频画面尺寸。</translation>
    </message>
    <message>
        <source>Bitrate(kbps)
Set video bitrate.</source>
        <translation>比特率(kbps)
设置视频比特率。</translation>
    </message>
    <message>
        <source>Frame rate
Set video frame rate.</source>
        <translation>帧率
设置视频帧率。</translation>
    </message>
    <message>
        <source>Audio Setting
Set properties of output audio stream.</source>
        <translation>音频设置
设置输出音频流的属性。</translation>
    </message>
    <message>
        <source>Audio Codec
Set the codec for encode audio stream.</source>
        <translation>音频编码器
设置音频流的编码器。</translation>
    </message>
    <message>
        <source>Channel
Set audio channel.</source>
        <translation>声道
设置音频声道。</translation>
    </message>
    <message>
        <source>Bitrate(kbps)
Set audio bitrate.</source>
        <translation>比特率(kbps)
设置音频比特率。</translation>
    </message>
    <message>
        <source>Sample Rate(Hz)
Set audio sample rate.</source>
        <translation>采样率(Hz)
设置音频采样率。</translation>
    </message>
    <message>
        <source>Can not found profile data file, program may not install correctly.</source>
        <translation>找不到配置文件数据文件，程序可能未正确安装。</translation>
    </message>
    <message>
        <source>Filename error, filename too long or contain invalid character.</source>
        <translation>文件名错误：文件名过长或包含无效字符。</translation>
    </message>
    <message>
        <source>Invalid video bitrate.</source>
        <translation>视频比特率无效。</translation>
    </message>
    <message>
        <source>Invalid audio bitrate.</source>
        <translation>音频比特率无效。</translation>
    </message>
    <message>
        <source>Invalid audio sample rate.</source>
        <translation>音频采样率无效。</translation>
    </message>
    <message>
        <source>Total Source File Size: %.2f MB</source>
        <translation>源文件总大小: %.2f MB</translation>
    </message>
    <message>
        <source>Keep Aspect Ratio</source>
        <translation>保持宽高比</translation>
    </message>
    <message>
        <source>Volume(%)
Change sound volume.</source>
        <translation>音量(%)
更改音量。</translation>
    </message>
    <message>
        <source>Fast seeking not working for this video file.
You can try to re-add it with DirectShow decoder, or press OK to trim it without preview image.</source>
        <translation>此视频文件不支持快速定位。
可以用“添加 (Directshow)”重新添加，或按“确定”在无预览图像的情况下剪辑。</translation>
    </message>
    <message>
        <source>System</source>
        <translation>系统</translation>
    </message>
    <message>
        <source> Target Size: %.2f MB</source>
        <translation> 目标大小: %.2f MB</translation>
    </message>
    <message>
        <source> Target Size: %.2f GB</source>
        <translation> 目标大小: %.2f GB</translation>
    </message>
    <message>
        <source>CPU Usage</source>
        <translation>CPU 占用</translation>
    </message>
    <message>
        <source>Total Target File Size (Estimate): %.2f GB</source>
        <translation>目标文件总大小(估计): %.2f GB</translation>
    </message>
    <message>
        <source>Can not open this video file, Decoder not found or not a valid video file:</source>
        <translation>无法打开此视频文件：找不到解码器或不是有效的视频文件:</translation>
    </message>
    <message>
        <source>Total Target File Size (Estimate): %.2f MB</source>
        <translation>目标文件总大小(估计): %.2f MB</translation>
    </message>
    <message>
        <source>Total Source File Size: %.2f GB</source>
        <translation>源文件总大小: %.2f GB</translation>
    </message>
    <message>
        <source>Output Options</source>
        <translation>输出选项</translation>
    </message>
    <message>
        <source>The language file %1 cannot be loaded: it is not a Qt translation file (.qm). The texts of the user&apos;s language are used instead.</source>
        <translation>无法加载语言文件 %1：它不是 Qt 翻译文件(.qm)。将改用您所用语言的文本。</translation>
    </message>
    <message>
        <source>Video Decoder/Encoder initializatio failed.</source>
        <translation>视频解码器/编码器初始化失败。</translation>
    </message>
    <message>
        <source>MP3 audio can only be written with the &quot;Music&quot; format; choose AAC for video outputs.</source>
        <translation>MP3 音频只能用于“Music”格式；视频输出请选择 AAC。</translation>
    </message>
    <message>
        <source>These sources have no video and were not converted; choose the &quot;Music&quot; format to convert them:</source>
        <translation>这些源没有视频，未被转换；请选择“Music”格式来转换它们:</translation>
    </message>
    <message>
        <source>Invalid audio channel: the &quot;Channel&quot; option takes only &quot;Mono&quot; or &quot;Stereo&quot;.</source>
        <translation>音频声道无效：“声道”选项只接受“Mono”或“Stereo”。</translation>
    </message>
    <message>
        <source>The computer was not powered off. The system refused the request:</source>
        <translation>计算机未关闭。系统拒绝了该请求:</translation>
    </message>
    <message>
        <source>%1 (stopped)</source>
        <translation>%1 (已停止)</translation>
    </message>
    <message>
        <source>The file does not exist:</source>
        <translation>文件不存在:</translation>
    </message>
    <message>
        <source>The profile data file is damaged and cannot be read, program may not install correctly:</source>
        <translation>配置文件数据文件已损坏，无法读取，程序可能未正确安装:</translation>
    </message>
    <message>
        <source>The saved setting &quot;%1&quot; holds a value that cannot be used; &quot;%2&quot; is used instead.</source>
        <translation>保存的设置“%1”的值无法使用；改用“%2”。</translation>
    </message>
    <message>
        <source>Outputs cannot be written to a folder whose name is not UTF-8 text; rename it or choose another:</source>
        <translation>无法写入名称不是 UTF-8 文本的文件夹；请重命名或选择其他文件夹:</translation>
    </message>
    <message>
        <source>Still stopping: the output file is being finished. Interrupt once more to end at once and leave it unfinished.</source>
        <translation>正在停止：正在完成输出文件。再中断一次将立即结束，文件将不完整。</translation>
    </message>
    <message>
        <source>Nothing was converted: the output folder cannot be written to.
%1
The system says: %2</source>
        <translation>未转换任何文件：无法写入输出文件夹。
%1
系统提示: %2</translation>
    </message>
    <message>
        <source>The output folder did not exist and was made: %1</source>
        <translation>输出文件夹不存在，已创建: %1</translation>
    </message>
    <message>
        <source>Not every file was converted.</source>
        <translation>并非所有文件都已转换。</translation>
    </message>
    <message>
        <source>Converted: %1</source>
        <translation>已转换: %1</translation>
    </message>
    <message>
        <source>Failed: %1</source>
        <translation>失败: %1</translation>
    </message>
    <message>
        <source>Renamed because the name existed: %1</source>
        <translation>因重名而改名: %1</translation>
    </message>
    <message>
        <source>Skipped: %1</source>
        <translation>已跳过: %1</translation>
    </message>
    <message>
        <source>Stopped: %1</source>
        <translation>已停止: %1</translation>
    </message>
    <message>
        <source>%1: it has no video; choose the &quot;Music&quot; format to convert it.</source>
        <translation>%1：没有视频；请选择“Music”格式来转换。</translation>
    </message>
    <message>
        <source>%1: less than one second is selected.</source>
        <translation>%1：所选长度不足一秒。</translation>
    </message>
    <message>
        <source>%1: not converted, the batch was stopped.</source>
        <translation>%1：未转换，批量转换已停止。</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>%1 to %2: %3</source>
        <translation>%1 到 %2: %3</translation>
    </message>
    <message>
        <source>%1 -&gt; %2</source>
        <translation>%1 -&gt; %2</translation>
    </message>
    <message>
        <source>%1: stopped by the user.</source>
        <translation>%1：已被用户停止。</translation>
    </message>
    <message>
        <source>... and %1 more</source>
        <translation>... 还有 %1 个</translation>
    </message>
    <message>
        <source>The conversion failed.</source>
        <translation>转换失败。</translation>
    </message>
    <message>
        <source>%1 (a file named %2 was there already)</source>
        <translation>%1 (已存在名为 %2 的文件)</translation>
    </message>
    <message>
        <source>Waiting</source>
        <translation>等待中</translation>
    </message>
    <message>
        <source>Converting</source>
        <translation>正在转换</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>完成</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>失败</translation>
    </message>
    <message>
        <source>Skipped</source>
        <translation>已跳过</translation>
    </message>
    <message>
        <source>Stopped</source>
        <translation>已停止</translation>
    </message>
    <message>
        <source>Clipvane Pro</source>
        <translation>Clipvane Pro</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>文件(&amp;F)</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>编辑(&amp;E)</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>查看(&amp;V)</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>帮助(&amp;H)</translation>
    </message>
    <message>
        <source>&amp;Toolbars</source>
        <translation>工具栏(&amp;T)</translation>
    </message>
    <message>
        <source>Skins</source>
        <translation>皮肤</translation>
    </message>
    <message>
        <source>&amp;Add (Auto detect)</source>
        <translation>添加 (自动检测)(&amp;A)</translation>
    </message>
    <message>
        <source>Add (Directshow)</source>
        <translation>添加 (Directshow)</translation>
    </message>
    <message>
        <source>&amp;Remove</source>
        <translation>移除(&amp;R)</translation>
    </message>
    <message>
        <source>&amp;Clear</source>
        <translation>清空(&amp;C)</translation>
    </message>
    <message>
        <source>&amp;Start</source>
        <translation>开始(&amp;S)</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>退出(&amp;X)</translation>
    </message>
    <message>
        <source>Move &amp;Up</source>
        <translation>上移(&amp;U)</translation>
    </message>
    <message>
        <source>Move &amp;Down</source>
        <translation>下移(&amp;D)</translation>
    </message>
    <message>
        <source>Trim Video</source>
        <translation>剪辑视频</translation>
    </message>
    <message>
        <source>&amp;Toolbar</source>
        <translation>工具栏(&amp;T)</translation>
    </message>
    <message>
        <source>&amp;Status Bar</source>
        <translation>状态栏(&amp;S)</translation>
    </message>
    <message>
        <source>Option Pane</source>
        <translation>选项窗格</translation>
    </message>
    <message>
        <source>Online &amp;Help</source>
        <translation>联机帮助(&amp;H)</translation>
    </message>
    <message>
        <source>&amp;Tip of the Day</source>
        <translation>每日提示(&amp;T)</translation>
    </message>
    <message>
        <source>Home Page</source>
        <translation>主页</translation>
    </message>
    <message>
        <source>Technical Support</source>
        <translation>技术支持</translation>
    </message>
    <message>
        <source>&amp;About...</source>
        <translation>关于(&amp;A)...</translation>
    </message>
    <message>
        <source>Context Help</source>
        <translation>上下文帮助</translation>
    </message>
    <message>
        <source>Next Pane</source>
        <translation>下一窗格</translation>
    </message>
    <message>
        <source>Previous Pane</source>
        <translation>上一窗格</translation>
    </message>
    <message>
        <source>No Skin</source>
        <translation>无皮肤</translation>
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
        <translation>[自定义皮肤]</translation>
    </message>
    <message>
        <source>Standard</source>
        <translation>标准</translation>
    </message>
    <message>
        <source>Menu Bar</source>
        <translation>菜单栏</translation>
    </message>
    <message>
        <source>Visit the web site</source>
        <translation>访问网站</translation>
    </message>
    <message>
        <source>About Clipvane Pro</source>
        <translation>关于 Clipvane Pro</translation>
    </message>
    <message>
        <source>Prepares video and music for Apple&apos;s portable players: iPod, iPhone and iPad.</source>
        <translation>为 Apple 便携播放器（iPod、iPhone 和 iPad）准备视频和音乐。</translation>
    </message>
    <message>
        <source>Tip of the Day</source>
        <translation>每日提示</translation>
    </message>
    <message>
        <source>Did you know...</source>
        <translation>您知道吗...</translation>
    </message>
    <message>
        <source>&amp;Show tips on startup</source>
        <translation>启动时显示提示(&amp;S)</translation>
    </message>
    <message>
        <source>&amp;Next Tip</source>
        <translation>下一条(&amp;N)</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>关闭(&amp;C)</translation>
    </message>
    <message>
        <source>Tips file does not exist in the prescribed directory</source>
        <translation>提示文件不在指定的文件夹中</translation>
    </message>
    <message>
        <source>Customize</source>
        <translation>自定义</translation>
    </message>
    <message>
        <source>Commands</source>
        <translation>命令</translation>
    </message>
    <message>
        <source>Keyboard</source>
        <translation>键盘</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>选项</translation>
    </message>
    <message>
        <source>Categories:</source>
        <translation>类别:</translation>
    </message>
    <message>
        <source>Commands:</source>
        <translation>命令:</translation>
    </message>
    <message>
        <source>Press new shortcut key:</source>
        <translation>按新的快捷键:</translation>
    </message>
    <message>
        <source>Current keys:</source>
        <translation>当前快捷键:</translation>
    </message>
    <message>
        <source>&amp;Assign</source>
        <translation>指定(&amp;A)</translation>
    </message>
    <message>
        <source>Reset &amp;All</source>
        <translation>全部重置(&amp;A)</translation>
    </message>
    <message>
        <source>Large icons</source>
        <translation>大图标</translation>
    </message>
    <message>
        <source>Show ScreenTips on toolbars</source>
        <translation>在工具栏上显示屏幕提示</translation>
    </message>
    <message>
        <source>Show shortcut keys in ScreenTips</source>
        <translation>在屏幕提示中显示快捷键</translation>
    </message>
    <message>
        <source>Convert &amp;Failed Again</source>
        <translation>重新转换失败的文件(&amp;F)</translation>
    </message>
    <message>
        <source>Show Tip of the Day at startup</source>
        <translation>启动时显示每日提示</translation>
    </message>
    <message>
        <source>Description:</source>
        <translation>说明:</translation>
    </message>
    <message>
        <source>Toolbars and menus</source>
        <translation>工具栏和菜单</translation>
    </message>
    <message>
        <source>Clipvane Pro: the desktop program needs a graphical display, and none was found (DISPLAY and WAYLAND_DISPLAY are not set).
Start it from a desktop session, or convert on the command line instead:
  ./clipvane convert FILE...      (clipvane-cli convert FILE... when installed)</source>
        <translation>Clipvane Pro：桌面程序需要图形显示，但未找到（未设置 DISPLAY 和 WAYLAND_DISPLAY）。
请在桌面会话中启动，或改用命令行转换:
  ./clipvane convert 文件...      （安装后为 clipvane-cli convert 文件...）</translation>
    </message>
    <message>
        <source>Remove every file from the convert queue?</source>
        <translation>从转换队列中移除所有文件？</translation>
    </message>
    <message>
        <source>%1 is already the shortcut of &quot;%2&quot;.
Take it from &quot;%2&quot; and give it to &quot;%3&quot;?</source>
        <translation>%1 已是“%2”的快捷键。
要从“%2”移除并指定给“%3”吗？</translation>
    </message>
    <message>
        <source>Nothing on this desktop opens web pages. To visit the page, copy its address into a web browser:</source>
        <translation>此桌面上没有可以打开网页的程序。要访问该页面，请将地址复制到网页浏览器中:</translation>
    </message>
    <message>
        <source>Nothing on this desktop opens folders. The folder is:</source>
        <translation>此桌面上没有可以打开文件夹的程序。文件夹为:</translation>
    </message>
    <message>
        <source>Nothing on this desktop opens this page. To read it, open this file in a web browser:</source>
        <translation>此桌面上没有可以打开此页面的程序。请在网页浏览器中打开此文件:</translation>
    </message>
    <message>
        <source>New Menu</source>
        <translation>新建菜单</translation>
    </message>
    <message>
        <source>All Commands</source>
        <translation>所有命令</translation>
    </message>
    <message>
        <source>Built-in Menus</source>
        <translation>内置菜单</translation>
    </message>
    <message>
        <source>Add a source video file to convert queue, detect decoder automatically.</source>
        <translation>将源视频文件添加到转换队列，自动检测解码器。</translation>
    </message>
    <message>
        <source>Remove selected file from convert queue.</source>
        <translation>从转换队列中移除所选文件。</translation>
    </message>
    <message>
        <source>Clear convert queue.</source>
        <translation>清空转换队列。</translation>
    </message>
    <message>
        <source>Start convert.</source>
        <translation>开始转换。</translation>
    </message>
    <message>
        <source>Move selected video forward.</source>
        <translation>将所选视频前移。</translation>
    </message>
    <message>
        <source>Move selected video backward.</source>
        <translation>将所选视频后移。</translation>
    </message>
    <message>
        <source>Set the begining point and the ending point that you want to convert.</source>
        <translation>设置要转换的起点和终点。</translation>
    </message>
    <message>
        <source>Change output options.</source>
        <translation>更改输出选项。</translation>
    </message>
    <message>
        <source>Show a tip about using the program.</source>
        <translation>显示使用本程序的提示。</translation>
    </message>
    <message>
        <source>Convert again only the files that failed in the last run.
Convert Failed Again</source>
        <translation>仅重新转换上次失败的文件。
重新转换失败的文件</translation>
    </message>
    <message>
        <source>Add a source video file to convert queue, use directshow decoder.</source>
        <translation>将源视频文件添加到转换队列，使用 Directshow 解码器。</translation>
    </message>
    <message>
        <source>Visit Clipvane Pro&apos;s Web Site</source>
        <translation>访问 Clipvane Pro 网站</translation>
    </message>
    <message>
        <source>Visit technical support web page.</source>
        <translation>访问技术支持网页。</translation>
    </message>
    <message>
        <source>Customize application appearance, toolbars, and menus
&amp;Customize...</source>
        <translation>自定义应用程序外观、工具栏和菜单
自定义(&amp;C)...</translation>
    </message>
    <message>
        <source>For Help, press F1</source>
        <translation>按 F1 获取帮助</translation>
    </message>
    <message>
        <source>Display program information and version number.</source>
        <translation>显示程序信息和版本号。</translation>
    </message>
    <message>
        <source>Quit the application.</source>
        <translation>退出应用程序。</translation>
    </message>
    <message>
        <source>Open the help page.</source>
        <translation>打开帮助页面。</translation>
    </message>
    <message>
        <source>Show or hide the toolbar.</source>
        <translation>显示或隐藏工具栏。</translation>
    </message>
    <message>
        <source>Show or hide the status bar.</source>
        <translation>显示或隐藏状态栏。</translation>
    </message>
    <message>
        <source>The process finished successfully.
You may add the encoded video to iTunes then sync to your iPod now. 
Enjoy it!</source>
        <translation>处理已成功完成。
现在可以将视频添加到 iTunes 并同步到您的 iPod。
祝您欣赏愉快！</translation>
    </message>
    <message>
        <source>The path is too long to be used (at most %1 bytes):
%2</source>
        <translation>路径过长（最多 %1 字节）:
%2</translation>
    </message>
    <message>
        <source>All subtitles</source>
        <translation>全部字幕</translation>
    </message>
    <message>
        <source>None</source>
        <translation>无</translation>
    </message>
    <message>
        <source>%1 (burn in)</source>
        <translation>%1（烧录）</translation>
    </message>
    <message>
        <source>%1, forced only</source>
        <translation>%1，仅强制字幕</translation>
    </message>
    <message>
        <source>Unknown language</source>
        <translation>未知语言</translation>
    </message>
    <message>
        <source>%1: plays it</source>
        <translation>%1：可以播放</translation>
    </message>
    <message>
        <source>%1: does not play it</source>
        <translation>%1：无法播放</translation>
    </message>
    <message>
        <source>%1: %2; the device takes %3</source>
        <translation>%1：%2；设备支持 %3</translation>
    </message>
    <message>
        <source>at most %1</source>
        <translation>最多 %1</translation>
    </message>
    <message>
        <source>cannot be read: %1</source>
        <translation>无法读取：%1</translation>
    </message>
    <message>
        <source>the stream needs level %1</source>
        <translation>该流需要级别 %1</translation>
    </message>
    <message>
        <source>the header says level %1</source>
        <translation>文件头标明级别 %1</translation>
    </message>
    <message>
        <source>runs %1 kbit short in a %2 kbit buffer filled at %3 kbit/s</source>
        <translation>以 %3 kbit/s 填充的 %2 kbit 缓冲区缺少 %1 kbit</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a device type of &apos;clipvane-cli profiles&apos;</source>
        <translation>“%1”不是“clipvane-cli profiles”中的设备类型</translation>
    </message>
    <message>
        <source>Check &amp;Files for a Device...</source>
        <translation>检查文件能否在设备上播放(&amp;F)...</translation>
    </message>
    <message>
        <source>Does It Play?</source>
        <translation>能播放吗？</translation>
    </message>
    <message>
        <source>no video or audio stream</source>
        <translation>没有视频或音频流</translation>
    </message>
    <message>
        <source>%1 plays no %2 of %3: %4 is used instead.</source>
        <translation>%1 不支持 %2 为 %3：改用 %4。</translation>
    </message>
    <message>
        <source>%1 plays no %2 of %3 (--strict).</source>
        <translation>%1 不支持 %2 为 %3（--strict）。</translation>
    </message>
    <message>
        <source>All languages</source>
        <translation>所有语言</translation>
    </message>
    <message>
        <source>Keep every audio language</source>
        <translation>保留所有音频语言</translation>
    </message>
    <message>
        <source>%1 has no audio menu: only the chosen audio track is kept.</source>
        <translation>%1 没有音频菜单：只保留所选的音轨。</translation>
    </message>
    <message>
        <source>The joined sources do not offer the same audio languages: only the chosen audio track is kept.</source>
        <translation>合并的源文件提供的音频语言不同：只保留所选的音轨。</translation>
    </message>
    <message>
        <source>The folder holds no media files:</source>
        <translation>文件夹中没有媒体文件:</translation>
    </message>
    <message>
        <source>%1: left alone, its output is complete already: %2</source>
        <translation>%1：输出已完整，保持不变：%2</translation>
    </message>
    <message>
        <source>Add F&amp;older...</source>
        <translation>添加文件夹...(&amp;O)</translation>
    </message>
    <message>
        <source>Add the Media Files of a Folder</source>
        <translation>添加文件夹中的媒体文件</translation>
    </message>
    <message>
        <source>Add the media files of a folder and its subfolders to convert queue.
Add Folder</source>
        <translation>将文件夹及其子文件夹中的媒体文件添加到转换队列。
添加文件夹</translation>
    </message>
    <message>
        <source>Files at Once
How many files of the queue are converted at the same time. Automatic: as many as keep the processors busy at this output size.</source>
        <translation>同时转换的文件数
队列中同时转换的文件数量。自动：按此输出尺寸让处理器保持繁忙所需的数量。</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>自动</translation>
    </message>
</context>
<context>
    <name>ProgressView</name>
    <message>
        <source>File %1 of %2</source>
        <translation>文件 %1/%2</translation>
    </message>
</context>
<context>
    <name>SourceItem</name>
    <message>
        <source>%1 (from %2 to %3)</source>
        <translation>%1 (从 %2 到 %3)</translation>
    </message>
    <message>
        <source>Mono</source>
        <translation>单声道</translation>
    </message>
    <message>
        <source>Stereo</source>
        <translation>立体声</translation>
    </message>
    <message>
        <source>5.1 Channels</source>
        <translation>5.1 声道</translation>
    </message>
    <message>
        <source>%1 Channels</source>
        <translation>%1 声道</translation>
    </message>
    <message>
        <source>None</source>
        <translation>无</translation>
    </message>
</context>
<context>
    <name>clipvane-cli</name>
    <message>
        <source>  Decoded by the system&apos;s media framework</source>
        <translation>  由系统媒体框架解码</translation>
    </message>
    <message>
        <source> (its subfolders have some: --recursive converts them)</source>
        <translation>（其子文件夹中有：--recursive 会转换它们）</translation>
    </message>
</context>
</TS>
