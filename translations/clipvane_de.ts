<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>CDlgEncode</name>
    <message>
        <source>Converting in progress...</source>
        <translation>Umwandlung läuft...</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Vorschau</translation>
    </message>
    <message>
        <source>Statistic</source>
        <translation>Statistik</translation>
    </message>
    <message>
        <source>Elapsed:</source>
        <translation>Vergangen:</translation>
    </message>
    <message>
        <source>Remaining:</source>
        <translation>Verbleibend:</translation>
    </message>
    <message>
        <source>Frame:</source>
        <translation>Bild:</translation>
    </message>
    <message>
        <source>Speed:</source>
        <translation>Tempo:</translation>
    </message>
    <message>
        <source>Size:</source>
        <translation>Größe:</translation>
    </message>
    <message>
        <source>Bitrate:</source>
        <translation>Bitrate:</translation>
    </message>
    <message>
        <source>After conversion</source>
        <translation>Nach der Umwandlung</translation>
    </message>
    <message>
        <source>Shutdown computer</source>
        <translation>Computer ausschalten</translation>
    </message>
    <message>
        <source>Open output folder</source>
        <translation>Ausgabeordner öffnen</translation>
    </message>
    <message>
        <source>CPU Usage:</source>
        <translation>CPU-Last:</translation>
    </message>
    <message>
        <source>Creating video:</source>
        <translation>Erstelle Video:</translation>
    </message>
    <message>
        <source>All files, remaining:</source>
        <translation>Alle Dateien, verbleibend:</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>File %1 of %2, %3% - </source>
        <translation>Datei %1 von %2, %3 % – </translation>
    </message>
    <message>
        <source>Preview picture</source>
        <translation>Vorschaubild</translation>
    </message>
    <message>
        <source>The picture being converted</source>
        <translation>Das gerade umgewandelte Bild</translation>
    </message>
    <message>
        <source>CPU Usage</source>
        <translation>CPU-Last</translation>
    </message>
    <message>
        <source>Progress of this file</source>
        <translation>Fortschritt dieser Datei</translation>
    </message>
    <message>
        <source>Progress of all files</source>
        <translation>Fortschritt aller Dateien</translation>
    </message>
    <message>
        <source>Progress of %1</source>
        <translation>Fortschritt von %1</translation>
    </message>
</context>
<context>
    <name>CDlgFileExist</name>
    <message>
        <source>File Exist...</source>
        <translation>Datei vorhanden...</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Ja</translation>
    </message>
    <message>
        <source>&amp;Do the same for the other files</source>
        <translation>&amp;Genauso mit den anderen Dateien verfahren</translation>
    </message>
    <message>
        <source>File already exist:</source>
        <translation>Die Datei ist bereits vorhanden:</translation>
    </message>
    <message>
        <source>Press Yes to overwrite it, Press No to using this filename:</source>
        <translation>Ja überschreibt sie, Nein verwendet diesen Dateinamen:</translation>
    </message>
    <message>
        <source>No (%1)</source>
        <translation>Nein (%1)</translation>
    </message>
</context>
<context>
    <name>CDlgTrim</name>
    <message>
        <source>Trim Video</source>
        <translation>Video kürzen</translation>
    </message>
    <message>
        <source>Set Start</source>
        <translation>Anfang setzen</translation>
    </message>
    <message>
        <source>Set End</source>
        <translation>Ende setzen</translation>
    </message>
    <message>
        <source>Selected Length:</source>
        <translation>Gewählte Länge:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Preview picture</source>
        <translation>Vorschaubild</translation>
    </message>
    <message>
        <source>Position</source>
        <translation>Position</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Zeit</translation>
    </message>
    <message>
        <source>To the beginning</source>
        <translation>Zum Anfang</translation>
    </message>
    <message>
        <source>Back 60 seconds</source>
        <translation>60 Sekunden zurück</translation>
    </message>
    <message>
        <source>Back 1 second</source>
        <translation>1 Sekunde zurück</translation>
    </message>
    <message>
        <source>Forward 1 second</source>
        <translation>1 Sekunde vor</translation>
    </message>
    <message>
        <source>Forward 60 seconds</source>
        <translation>60 Sekunden vor</translation>
    </message>
    <message>
        <source>To the end</source>
        <translation>Zum Ende</translation>
    </message>
</context>
<context>
    <name>CInfoListCtrl</name>
    <message>
        <source>Target Device</source>
        <translation>Zielgerät</translation>
    </message>
    <message>
        <source>Profile</source>
        <translation>Profil</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Hinzufügen</translation>
    </message>
    <message>
        <source>Visit our website for more iPod software</source>
        <translation>Weitere iPod-Software auf unserer Website</translation>
    </message>
    <message>
        <source>More iPod &amp; iPhone Software</source>
        <translation>Mehr Software für iPod &amp; iPhone</translation>
    </message>
    <message>
        <source>Visit our Weblog</source>
        <translation>Unser Weblog besuchen</translation>
    </message>
    <message>
        <source>iPod &amp; iPhone Software Blog</source>
        <translation>Blog zu iPod- &amp; iPhone-Software</translation>
    </message>
    <message>
        <source>Getting Started...</source>
        <translation>Erste Schritte...</translation>
    </message>
    <message>
        <source>1. In the %1 pane, click %2 and %3 to choose an output format.</source>
        <translation>1. Wählen Sie im Bereich %1 unter %2 und %3 ein Ausgabeformat.</translation>
    </message>
    <message>
        <source>2. Click the %1 %2 button to add one or more input files; you can also drag files from your file manager and drop them on this window.</source>
        <translation>2. Klicken Sie auf die Schaltfläche %1 %2, um eine oder mehrere Dateien hinzuzufügen; Sie können Dateien auch aus Ihrer Dateiverwaltung auf dieses Fenster ziehen.</translation>
    </message>
    <message>
        <source>3. Click the %1 %2 button to start converting.</source>
        <translation>3. Klicken Sie auf die Schaltfläche %1 %2, um die Umwandlung zu starten.</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Starten</translation>
    </message>
    <message>
        <source>Convert queue</source>
        <translation>Umwandlungsliste</translation>
    </message>
    <message>
        <source>Scroll the convert queue</source>
        <translation>Umwandlungsliste blättern</translation>
    </message>
    <message>
        <source>Scroll the convert queue sideways</source>
        <translation>Umwandlungsliste seitwärts blättern</translation>
    </message>
</context>
<context>
    <name>CMovaraView</name>
    <message>
        <source>All Supported Video Files</source>
        <translation>Alle unterstützten Videodateien</translation>
    </message>
    <message>
        <source>3GPP/3GPP2 Files(*.3gp;*.3gpp2)</source>
        <translation>3GPP/3GPP2-Dateien(*.3gp;*.3gpp2)</translation>
    </message>
    <message>
        <source>DV Video Files(*.dv)</source>
        <translation>DV-Videodateien(*.dv)</translation>
    </message>
    <message>
        <source>QuickTime Files(*.mov;*.qt)</source>
        <translation>QuickTime-Dateien(*.mov;*.qt)</translation>
    </message>
    <message>
        <source>Macromedia Flash Files(*.flv)</source>
        <translation>Macromedia-Flash-Dateien(*.flv)</translation>
    </message>
    <message>
        <source>MPEG-4 Files(*.mp4)</source>
        <translation>MPEG-4-Dateien(*.mp4)</translation>
    </message>
    <message>
        <source>Real Media Files(*.rm;*.ram;*.rmvb)</source>
        <translation>Real-Media-Dateien(*.rm;*.ram;*.rmvb)</translation>
    </message>
    <message>
        <source>Windows Media Files(*.wmv;*.asf)</source>
        <translation>Windows-Media-Dateien(*.wmv;*.asf)</translation>
    </message>
    <message>
        <source>MPEG Files(*.mpg;*.mpeg)</source>
        <translation>MPEG-Dateien(*.mpg;*.mpeg)</translation>
    </message>
    <message>
        <source>VCD/SVCD/DVD Files(*.dat;*.vob)</source>
        <translation>VCD/SVCD/DVD-Dateien(*.dat;*.vob)</translation>
    </message>
    <message>
        <source>AviSynth Files(*.avs)</source>
        <translation>AviSynth-Dateien(*.avs)</translation>
    </message>
    <message>
        <source>All Files (*.*)</source>
        <translation>Alle Dateien (*.*)</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Öffnen</translation>
    </message>
    <message>
        <source>Adding files...</source>
        <translation>Dateien werden hinzugefügt...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>AVI Files(*.avi)</source>
        <translation>AVI-Dateien(*.avi)</translation>
    </message>
</context>
<context>
    <name>CMySliderCtrl</name>
    <message>
        <source>Selected from %1 to %2</source>
        <translation>Ausgewählt von %1 bis %2</translation>
    </message>
</context>
<context>
    <name>CPropertyGrid</name>
    <message>
        <source>Options</source>
        <translation>Optionen</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Beschreibung</translation>
    </message>
    <message>
        <source>Choose: %1</source>
        <translation>Wählen: %1</translation>
    </message>
    <message>
        <source>%1 (slider)</source>
        <translation>%1 (Schieberegler)</translation>
    </message>
    <message>
        <source>checked</source>
        <translation>aktiviert</translation>
    </message>
    <message>
        <source>not checked</source>
        <translation>nicht aktiviert</translation>
    </message>
    <message>
        <source>%1: %2 (read-only)</source>
        <translation>%1: %2 (schreibgeschützt)</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>%1 (read-only)</source>
        <translation>%1 (schreibgeschützt)</translation>
    </message>
</context>
<context>
    <name>CVInfoCtrl</name>
    <message>
        <source>Double click to trim the video</source>
        <translation>Doppelklick zum Kürzen des Videos</translation>
    </message>
    <message>
        <source>Video:</source>
        <translation>Video:</translation>
    </message>
    <message>
        <source>Audio:</source>
        <translation>Audio:</translation>
    </message>
    <message>
        <source>Output:</source>
        <translation>Ausgabe:</translation>
    </message>
    <message>
        <source>Preview picture</source>
        <translation>Vorschaubild</translation>
    </message>
    <message>
        <source>Picture and position</source>
        <translation>Bild und Position</translation>
    </message>
    <message>
        <source>Source description</source>
        <translation>Beschreibung der Quelle</translation>
    </message>
    <message>
        <source>Picture position</source>
        <translation>Bildposition</translation>
    </message>
    <message>
        <source>Moves the preview picture through the selected part of the source</source>
        <translation>Bewegt das Vorschaubild durch den gewählten Teil der Quelle</translation>
    </message>
    <message>
        <source>Audio track</source>
        <translation>Tonspur</translation>
    </message>
    <message>
        <source>Output file name</source>
        <translation>Name der Ausgabedatei</translation>
    </message>
    <message>
        <source>Subtitles:</source>
        <translation>Untertitel:</translation>
    </message>
</context>
<context>
    <name>Clipvane</name>
    <message>
        <source>OLE initialization failed.  Make sure that the OLE libraries are the correct version.</source>
        <translation>Die OLE-Initialisierung ist fehlgeschlagen. Prüfen Sie, ob die OLE-Bibliotheken in der richtigen Version vorliegen.</translation>
    </message>
    <message>
        <source>Do you really want to cancel the operation?</source>
        <translation>Möchten Sie den Vorgang wirklich abbrechen?</translation>
    </message>
    <message>
        <source>Create convert engine failed.</source>
        <translation>Die Umwandlungs-Engine konnte nicht erstellt werden.</translation>
    </message>
    <message>
        <source>Windows sockets initialization failed.</source>
        <translation>Die Netzwerk-Initialisierung ist fehlgeschlagen.</translation>
    </message>
    <message>
        <source>Convert process cancel by user.</source>
        <translation>Die Umwandlung wurde vom Benutzer abgebrochen.</translation>
    </message>
    <message>
        <source>File Settings
Set output folder and file name.</source>
        <translation>Dateieinstellungen
Ausgabeordner und Dateiname festlegen.</translation>
    </message>
    <message>
        <source>Join Videos Into One
Check to join all videos into one video file, uncheck to batch convert videos one to one.</source>
        <translation>Videos zusammenfügen
Aktiviert: alle Videos in eine Videodatei zusammenfügen; deaktiviert: jedes Video einzeln umwandeln.</translation>
    </message>
    <message>
        <source>Output Folder
Select the folder for store output video file.</source>
        <translation>Ausgabeordner
Ordner für die erzeugten Videodateien wählen.</translation>
    </message>
    <message>
        <source>Please select output folder</source>
        <translation>Bitte wählen Sie den Ausgabeordner</translation>
    </message>
    <message>
        <source>Profiles
Setting profiles for iPod.</source>
        <translation>Profile
Profile für den iPod einstellen.</translation>
    </message>
    <message>
        <source>Target Device
Select target iPod Model.</source>
        <translation>Zielgerät
Ziel-iPod-Modell wählen.</translation>
    </message>
    <message>
        <source>Profile
Select a profile as you need.</source>
        <translation>Profil
Passendes Profil wählen.</translation>
    </message>
    <message>
        <source>Video Setting
Set properties of output video stream.</source>
        <translation>Videoeinstellungen
Eigenschaften des Ausgabe-Videostroms festlegen.</translation>
    </message>
    <message>
        <source>Output Format
Set target video file format.</source>
        <translation>Ausgabeformat
Format der Zieldatei festlegen.</translation>
    </message>
    <message>
        <source>Format
Set target video file format.</source>
        <translation>Format
Format der Zieldatei festlegen.</translation>
    </message>
    <message>
        <source>Video Codec
Set the codec for encode video stream.</source>
        <translation>Video-Codec
Codec für die Videokodierung festlegen.</translation>
    </message>
    <message>
        <source>Video Size
Set video frame size.</source>
        <translation>Videogröße
Bildgröße festlegen.</translation>
    </message>
    <message>
        <source>Bitrate(kbps)
Set video bitrate.</source>
        <translation>Bitrate (kbit/s)
Video-Bitrate festlegen.</translation>
    </message>
    <message>
        <source>Frame rate
Set video frame rate.</source>
        <translation>Bildrate
Bilder pro Sekunde festlegen.</translation>
    </message>
    <message>
        <source>Audio Setting
Set properties of output audio stream.</source>
        <translation>Audioeinstellungen
Eigenschaften des Ausgabe-Audiostroms festlegen.</translation>
    </message>
    <message>
        <source>Audio Codec
Set the codec for encode audio stream.</source>
        <translation>Audio-Codec
Codec für die Audiokodierung festlegen.</translation>
    </message>
    <message>
        <source>Channel
Set audio channel.</source>
        <translation>Kanäle
Audiokanäle festlegen.</translation>
    </message>
    <message>
        <source>Bitrate(kbps)
Set audio bitrate.</source>
        <translation>Bitrate (kbit/s)
Audio-Bitrate festlegen.</translation>
    </message>
    <message>
        <source>Sample Rate(Hz)
Set audio sample rate.</source>
        <translation>Abtastrate (Hz)
Audio-Abtastrate festlegen.</translation>
    </message>
    <message>
        <source>Can not found profile data file, program may not install correctly.</source>
        <translation>Die Profildatei wurde nicht gefunden; das Programm ist möglicherweise nicht richtig installiert.</translation>
    </message>
    <message>
        <source>Filename error, filename too long or contain invalid character.</source>
        <translation>Fehler im Dateinamen: zu lang oder mit ungültigen Zeichen.</translation>
    </message>
    <message>
        <source>Invalid video bitrate.</source>
        <translation>Ungültige Video-Bitrate.</translation>
    </message>
    <message>
        <source>Invalid audio bitrate.</source>
        <translation>Ungültige Audio-Bitrate.</translation>
    </message>
    <message>
        <source>Invalid audio sample rate.</source>
        <translation>Ungültige Audio-Abtastrate.</translation>
    </message>
    <message>
        <source>Total Source File Size: %.2f MB</source>
        <translation>Gesamtgröße der Quellen: %.2f MB</translation>
    </message>
    <message>
        <source>Keep Aspect Ratio</source>
        <translation>Seitenverhältnis beibehalten</translation>
    </message>
    <message>
        <source>Volume(%)
Change sound volume.</source>
        <translation>Lautstärke (%)
Lautstärke ändern.</translation>
    </message>
    <message>
        <source>Fast seeking not working for this video file.
You can try to re-add it with DirectShow decoder, or press OK to trim it without preview image.</source>
        <translation>Schnelles Springen funktioniert bei dieser Videodatei nicht.
Fügen Sie sie mit „Hinzufügen (Directshow)“ erneut hinzu, oder klicken Sie auf OK, um sie ohne Vorschaubild zu kürzen.</translation>
    </message>
    <message>
        <source>System</source>
        <translation>System</translation>
    </message>
    <message>
        <source> Target Size: %.2f MB</source>
        <translation> Zielgröße: %.2f MB</translation>
    </message>
    <message>
        <source> Target Size: %.2f GB</source>
        <translation> Zielgröße: %.2f GB</translation>
    </message>
    <message>
        <source>CPU Usage</source>
        <translation>CPU-Last</translation>
    </message>
    <message>
        <source>Total Target File Size (Estimate): %.2f GB</source>
        <translation>Gesamtgröße der Ziele (geschätzt): %.2f GB</translation>
    </message>
    <message>
        <source>Can not open this video file, Decoder not found or not a valid video file:</source>
        <translation>Diese Videodatei kann nicht geöffnet werden: kein Decoder gefunden oder keine gültige Videodatei:</translation>
    </message>
    <message>
        <source>Total Target File Size (Estimate): %.2f MB</source>
        <translation>Gesamtgröße der Ziele (geschätzt): %.2f MB</translation>
    </message>
    <message>
        <source>Total Source File Size: %.2f GB</source>
        <translation>Gesamtgröße der Quellen: %.2f GB</translation>
    </message>
    <message>
        <source>Output Options</source>
        <translation>Ausgabeoptionen</translation>
    </message>
    <message>
        <source>The language file %1 cannot be loaded: it is not a Qt translation file (.qm). The texts of the user&apos;s language are used instead.</source>
        <translation>Die Sprachdatei %1 kann nicht geladen werden: Sie ist keine Qt-Übersetzungsdatei (.qm). Stattdessen werden die Texte Ihrer Sprache verwendet.</translation>
    </message>
    <message>
        <source>Video Decoder/Encoder initializatio failed.</source>
        <translation>Die Initialisierung der Video-Decoder/-Encoder ist fehlgeschlagen.</translation>
    </message>
    <message>
        <source>MP3 audio can only be written with the &quot;Music&quot; format; choose AAC for video outputs.</source>
        <translation>MP3-Audio gibt es nur mit dem Format „Music“; wählen Sie AAC für Videoausgaben.</translation>
    </message>
    <message>
        <source>These sources have no video and were not converted; choose the &quot;Music&quot; format to convert them:</source>
        <translation>Diese Quellen enthalten kein Video und wurden nicht umgewandelt; wählen Sie das Format „Music“, um sie umzuwandeln:</translation>
    </message>
    <message>
        <source>Invalid audio channel: the &quot;Channel&quot; option takes only &quot;Mono&quot; or &quot;Stereo&quot;.</source>
        <translation>Ungültige Kanalangabe: Die Option „Kanäle“ kennt nur „Mono“ oder „Stereo“.</translation>
    </message>
    <message>
        <source>The computer was not powered off. The system refused the request:</source>
        <translation>Der Computer wurde nicht ausgeschaltet. Das System hat die Anfrage abgelehnt:</translation>
    </message>
    <message>
        <source>%1 (stopped)</source>
        <translation>%1 (abgebrochen)</translation>
    </message>
    <message>
        <source>The file does not exist:</source>
        <translation>Die Datei existiert nicht:</translation>
    </message>
    <message>
        <source>The profile data file is damaged and cannot be read, program may not install correctly:</source>
        <translation>Die Profildatei ist beschädigt und kann nicht gelesen werden; das Programm ist möglicherweise nicht richtig installiert:</translation>
    </message>
    <message>
        <source>The saved setting &quot;%1&quot; holds a value that cannot be used; &quot;%2&quot; is used instead.</source>
        <translation>Die gespeicherte Einstellung „%1“ hat einen unbrauchbaren Wert; stattdessen wird „%2“ verwendet.</translation>
    </message>
    <message>
        <source>Outputs cannot be written to a folder whose name is not UTF-8 text; rename it or choose another:</source>
        <translation>In einen Ordner, dessen Name kein UTF-8-Text ist, kann nicht geschrieben werden; benennen Sie ihn um oder wählen Sie einen anderen:</translation>
    </message>
    <message>
        <source>Still stopping: the output file is being finished. Interrupt once more to end at once and leave it unfinished.</source>
        <translation>Wird noch beendet: Die Ausgabedatei wird abgeschlossen. Erneut unterbrechen, um sofort aufzuhören und sie unfertig zu lassen.</translation>
    </message>
    <message>
        <source>Nothing was converted: the output folder cannot be written to.
%1
The system says: %2</source>
        <translation>Nichts wurde umgewandelt: In den Ausgabeordner kann nicht geschrieben werden.
%1
Das System meldet: %2</translation>
    </message>
    <message>
        <source>The output folder did not exist and was made: %1</source>
        <translation>Der Ausgabeordner existierte nicht und wurde angelegt: %1</translation>
    </message>
    <message>
        <source>Not every file was converted.</source>
        <translation>Nicht alle Dateien wurden umgewandelt.</translation>
    </message>
    <message>
        <source>Converted: %1</source>
        <translation>Umgewandelt: %1</translation>
    </message>
    <message>
        <source>Failed: %1</source>
        <translation>Fehlgeschlagen: %1</translation>
    </message>
    <message>
        <source>Renamed because the name existed: %1</source>
        <translation>Umbenannt, weil der Name vergeben war: %1</translation>
    </message>
    <message>
        <source>Skipped: %1</source>
        <translation>Übersprungen: %1</translation>
    </message>
    <message>
        <source>Stopped: %1</source>
        <translation>Abgebrochen: %1</translation>
    </message>
    <message>
        <source>%1: it has no video; choose the &quot;Music&quot; format to convert it.</source>
        <translation>%1: enthält kein Video; wählen Sie das Format „Music“, um es umzuwandeln.</translation>
    </message>
    <message>
        <source>%1: less than one second is selected.</source>
        <translation>%1: Es ist weniger als eine Sekunde ausgewählt.</translation>
    </message>
    <message>
        <source>%1: not converted, the batch was stopped.</source>
        <translation>%1: nicht umgewandelt, die Umwandlung wurde abgebrochen.</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>%1 to %2: %3</source>
        <translation>%1 nach %2: %3</translation>
    </message>
    <message>
        <source>%1 -&gt; %2</source>
        <translation>%1 -&gt; %2</translation>
    </message>
    <message>
        <source>%1: stopped by the user.</source>
        <translation>%1: vom Benutzer abgebrochen.</translation>
    </message>
    <message>
        <source>... and %1 more</source>
        <translation>... und %1 weitere</translation>
    </message>
    <message>
        <source>The conversion failed.</source>
        <translation>Die Umwandlung ist fehlgeschlagen.</translation>
    </message>
    <message>
        <source>%1 (a file named %2 was there already)</source>
        <translation>%1 (eine Datei namens %2 war schon vorhanden)</translation>
    </message>
    <message>
        <source>Waiting</source>
        <translation>Wartet</translation>
    </message>
    <message>
        <source>Converting</source>
        <translation>Wird umgewandelt</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Fertig</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>Fehlgeschlagen</translation>
    </message>
    <message>
        <source>Skipped</source>
        <translation>Übersprungen</translation>
    </message>
    <message>
        <source>Stopped</source>
        <translation>Abgebrochen</translation>
    </message>
    <message>
        <source>Clipvane Pro</source>
        <translation>Clipvane Pro</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Datei</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Bearbeiten</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Ansicht</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>&amp;Toolbars</source>
        <translation>&amp;Symbolleisten</translation>
    </message>
    <message>
        <source>Skins</source>
        <translation>Designs</translation>
    </message>
    <message>
        <source>&amp;Add (Auto detect)</source>
        <translation>&amp;Hinzufügen (automatisch)</translation>
    </message>
    <message>
        <source>Add (Directshow)</source>
        <translation>Hinzufügen (Directshow)</translation>
    </message>
    <message>
        <source>&amp;Remove</source>
        <translation>&amp;Entfernen</translation>
    </message>
    <message>
        <source>&amp;Clear</source>
        <translation>&amp;Leeren</translation>
    </message>
    <message>
        <source>&amp;Start</source>
        <translation>&amp;Starten</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>B&amp;eenden</translation>
    </message>
    <message>
        <source>Move &amp;Up</source>
        <translation>Nach &amp;oben</translation>
    </message>
    <message>
        <source>Move &amp;Down</source>
        <translation>Nach &amp;unten</translation>
    </message>
    <message>
        <source>Trim Video</source>
        <translation>Video kürzen</translation>
    </message>
    <message>
        <source>&amp;Toolbar</source>
        <translation>&amp;Symbolleiste</translation>
    </message>
    <message>
        <source>&amp;Status Bar</source>
        <translation>&amp;Statusleiste</translation>
    </message>
    <message>
        <source>Option Pane</source>
        <translation>Optionsbereich</translation>
    </message>
    <message>
        <source>Online &amp;Help</source>
        <translation>Online-&amp;Hilfe</translation>
    </message>
    <message>
        <source>&amp;Tip of the Day</source>
        <translation>&amp;Tipp des Tages</translation>
    </message>
    <message>
        <source>Home Page</source>
        <translation>Startseite</translation>
    </message>
    <message>
        <source>Technical Support</source>
        <translation>Technischer Support</translation>
    </message>
    <message>
        <source>&amp;About...</source>
        <translation>Ü&amp;ber...</translation>
    </message>
    <message>
        <source>Context Help</source>
        <translation>Kontexthilfe</translation>
    </message>
    <message>
        <source>Next Pane</source>
        <translation>Nächster Bereich</translation>
    </message>
    <message>
        <source>Previous Pane</source>
        <translation>Vorheriger Bereich</translation>
    </message>
    <message>
        <source>No Skin</source>
        <translation>Kein Design</translation>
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
        <translation>[Eigene Designs]</translation>
    </message>
    <message>
        <source>Standard</source>
        <translation>Standard</translation>
    </message>
    <message>
        <source>Menu Bar</source>
        <translation>Menüleiste</translation>
    </message>
    <message>
        <source>Visit the web site</source>
        <translation>Website besuchen</translation>
    </message>
    <message>
        <source>About Clipvane Pro</source>
        <translation>Über Clipvane Pro</translation>
    </message>
    <message>
        <source>Prepares video and music for Apple&apos;s portable players: iPod, iPhone and iPad.</source>
        <translation>Bereitet Videos und Musik für Apples tragbare Player vor: iPod, iPhone und iPad.</translation>
    </message>
    <message>
        <source>Tip of the Day</source>
        <translation>Tipp des Tages</translation>
    </message>
    <message>
        <source>Did you know...</source>
        <translation>Wussten Sie schon...</translation>
    </message>
    <message>
        <source>&amp;Show tips on startup</source>
        <translation>Tipps beim &amp;Start anzeigen</translation>
    </message>
    <message>
        <source>&amp;Next Tip</source>
        <translation>&amp;Nächster Tipp</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>S&amp;chließen</translation>
    </message>
    <message>
        <source>Tips file does not exist in the prescribed directory</source>
        <translation>Die Tippdatei fehlt im vorgesehenen Ordner</translation>
    </message>
    <message>
        <source>Customize</source>
        <translation>Anpassen</translation>
    </message>
    <message>
        <source>Commands</source>
        <translation>Befehle</translation>
    </message>
    <message>
        <source>Keyboard</source>
        <translation>Tastatur</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Optionen</translation>
    </message>
    <message>
        <source>Categories:</source>
        <translation>Kategorien:</translation>
    </message>
    <message>
        <source>Commands:</source>
        <translation>Befehle:</translation>
    </message>
    <message>
        <source>Press new shortcut key:</source>
        <translation>Neue Tastenkombination drücken:</translation>
    </message>
    <message>
        <source>Current keys:</source>
        <translation>Aktuelle Tasten:</translation>
    </message>
    <message>
        <source>&amp;Assign</source>
        <translation>&amp;Zuweisen</translation>
    </message>
    <message>
        <source>Reset &amp;All</source>
        <translation>&amp;Alle zurücksetzen</translation>
    </message>
    <message>
        <source>Large icons</source>
        <translation>Große Symbole</translation>
    </message>
    <message>
        <source>Show ScreenTips on toolbars</source>
        <translation>QuickInfo auf Symbolleisten anzeigen</translation>
    </message>
    <message>
        <source>Show shortcut keys in ScreenTips</source>
        <translation>Tastenkombinationen in QuickInfo anzeigen</translation>
    </message>
    <message>
        <source>Convert &amp;Failed Again</source>
        <translation>&amp;Fehlgeschlagene erneut umwandeln</translation>
    </message>
    <message>
        <source>Show Tip of the Day at startup</source>
        <translation>Tipp des Tages beim Start anzeigen</translation>
    </message>
    <message>
        <source>Description:</source>
        <translation>Beschreibung:</translation>
    </message>
    <message>
        <source>Toolbars and menus</source>
        <translation>Symbolleisten und Menüs</translation>
    </message>
    <message>
        <source>Clipvane Pro: the desktop program needs a graphical display, and none was found (DISPLAY and WAYLAND_DISPLAY are not set).
Start it from a desktop session, or convert on the command line instead:
  ./clipvane convert FILE...      (clipvane-cli convert FILE... when installed)</source>
        <translation>Clipvane Pro: Das Desktop-Programm braucht eine grafische Anzeige, es wurde keine gefunden (DISPLAY und WAYLAND_DISPLAY sind nicht gesetzt).
Starten Sie es aus einer Desktop-Sitzung oder wandeln Sie stattdessen auf der Kommandozeile um:
  ./clipvane convert DATEI...      (clipvane-cli convert DATEI..., wenn installiert)</translation>
    </message>
    <message>
        <source>Remove every file from the convert queue?</source>
        <translation>Alle Dateien aus der Umwandlungsliste entfernen?</translation>
    </message>
    <message>
        <source>%1 is already the shortcut of &quot;%2&quot;.
Take it from &quot;%2&quot; and give it to &quot;%3&quot;?</source>
        <translation>%1 ist bereits die Tastenkombination von „%2“.
Sie „%2“ wegnehmen und „%3“ zuweisen?</translation>
    </message>
    <message>
        <source>Nothing on this desktop opens web pages. To visit the page, copy its address into a web browser:</source>
        <translation>Auf diesem Desktop öffnet nichts Webseiten. Kopieren Sie die Adresse in einen Webbrowser, um die Seite zu besuchen:</translation>
    </message>
    <message>
        <source>Nothing on this desktop opens folders. The folder is:</source>
        <translation>Auf diesem Desktop öffnet nichts Ordner. Der Ordner ist:</translation>
    </message>
    <message>
        <source>Nothing on this desktop opens this page. To read it, open this file in a web browser:</source>
        <translation>Auf diesem Desktop öffnet nichts diese Seite. Öffnen Sie diese Datei in einem Webbrowser, um sie zu lesen:</translation>
    </message>
    <message>
        <source>New Menu</source>
        <translation>Neues Menü</translation>
    </message>
    <message>
        <source>All Commands</source>
        <translation>Alle Befehle</translation>
    </message>
    <message>
        <source>Built-in Menus</source>
        <translation>Eingebaute Menüs</translation>
    </message>
    <message>
        <source>Add a source video file to convert queue, detect decoder automatically.</source>
        <translation>Eine Quelldatei zur Umwandlungsliste hinzufügen, Decoder automatisch erkennen.</translation>
    </message>
    <message>
        <source>Remove selected file from convert queue.</source>
        <translation>Ausgewählte Datei aus der Umwandlungsliste entfernen.</translation>
    </message>
    <message>
        <source>Clear convert queue.</source>
        <translation>Umwandlungsliste leeren.</translation>
    </message>
    <message>
        <source>Start convert.</source>
        <translation>Umwandlung starten.</translation>
    </message>
    <message>
        <source>Move selected video forward.</source>
        <translation>Ausgewählte Datei nach vorn verschieben.</translation>
    </message>
    <message>
        <source>Move selected video backward.</source>
        <translation>Ausgewählte Datei nach hinten verschieben.</translation>
    </message>
    <message>
        <source>Set the begining point and the ending point that you want to convert.</source>
        <translation>Anfangs- und Endpunkt des umzuwandelnden Abschnitts festlegen.</translation>
    </message>
    <message>
        <source>Change output options.</source>
        <translation>Ausgabeoptionen ändern.</translation>
    </message>
    <message>
        <source>Show a tip about using the program.</source>
        <translation>Einen Tipp zur Bedienung anzeigen.</translation>
    </message>
    <message>
        <source>Convert again only the files that failed in the last run.
Convert Failed Again</source>
        <translation>Nur die beim letzten Lauf fehlgeschlagenen Dateien erneut umwandeln.
Fehlgeschlagene erneut umwandeln</translation>
    </message>
    <message>
        <source>Add a source video file to convert queue, use directshow decoder.</source>
        <translation>Eine Quelldatei zur Umwandlungsliste hinzufügen, mit dem Directshow-Decoder.</translation>
    </message>
    <message>
        <source>Visit Clipvane Pro&apos;s Web Site</source>
        <translation>Website von Clipvane Pro besuchen</translation>
    </message>
    <message>
        <source>Visit technical support web page.</source>
        <translation>Webseite des technischen Supports besuchen.</translation>
    </message>
    <message>
        <source>Customize application appearance, toolbars, and menus
&amp;Customize...</source>
        <translation>Aussehen, Symbolleisten und Menüs anpassen
&amp;Anpassen...</translation>
    </message>
    <message>
        <source>For Help, press F1</source>
        <translation>Hilfe erhalten Sie mit F1</translation>
    </message>
    <message>
        <source>Display program information and version number.</source>
        <translation>Programminformationen und Versionsnummer anzeigen.</translation>
    </message>
    <message>
        <source>Quit the application.</source>
        <translation>Programm beenden.</translation>
    </message>
    <message>
        <source>Open the help page.</source>
        <translation>Hilfeseite öffnen.</translation>
    </message>
    <message>
        <source>Show or hide the toolbar.</source>
        <translation>Symbolleiste ein- oder ausblenden.</translation>
    </message>
    <message>
        <source>Show or hide the status bar.</source>
        <translation>Statusleiste ein- oder ausblenden.</translation>
    </message>
    <message>
        <source>The process finished successfully.
You may add the encoded video to iTunes then sync to your iPod now. 
Enjoy it!</source>
        <translation>Der Vorgang wurde erfolgreich abgeschlossen.
Sie können das Video jetzt zu iTunes hinzufügen und mit Ihrem iPod synchronisieren.
Viel Spaß!</translation>
    </message>
    <message>
        <source>The path is too long to be used (at most %1 bytes):
%2</source>
        <translation>Der Pfad ist zu lang (höchstens %1 Bytes):
%2</translation>
    </message>
    <message>
        <source>All subtitles</source>
        <translation>Alle Untertitel</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Keine</translation>
    </message>
    <message>
        <source>%1 (burn in)</source>
        <translation>%1 (einbrennen)</translation>
    </message>
    <message>
        <source>%1, forced only</source>
        <translation>%1, nur erzwungene</translation>
    </message>
    <message>
        <source>Unknown language</source>
        <translation>Unbekannte Sprache</translation>
    </message>
    <message>
        <source>%1: plays it</source>
        <translation>%1: spielt sie ab</translation>
    </message>
    <message>
        <source>%1: does not play it</source>
        <translation>%1: spielt sie nicht ab</translation>
    </message>
    <message>
        <source>%1: %2; the device takes %3</source>
        <translation>%1: %2; das Gerät nimmt %3</translation>
    </message>
    <message>
        <source>at most %1</source>
        <translation>höchstens %1</translation>
    </message>
    <message>
        <source>cannot be read: %1</source>
        <translation>kann nicht gelesen werden: %1</translation>
    </message>
    <message>
        <source>the stream needs level %1</source>
        <translation>der Datenstrom braucht Level %1</translation>
    </message>
    <message>
        <source>the header says level %1</source>
        <translation>der Kopf nennt Level %1</translation>
    </message>
    <message>
        <source>runs %1 kbit short in a %2 kbit buffer filled at %3 kbit/s</source>
        <translation>es fehlen %1 kbit in einem Puffer von %2 kbit, gefüllt mit %3 kbit/s</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a device type of &apos;clipvane-cli profiles&apos;</source>
        <translation>„%1“ ist kein Gerätetyp von ‚clipvane-cli profiles‘</translation>
    </message>
    <message>
        <source>Check &amp;Files for a Device...</source>
        <translation>Dateien für ein &amp;Gerät prüfen...</translation>
    </message>
    <message>
        <source>Does It Play?</source>
        <translation>Spielt es das ab?</translation>
    </message>
    <message>
        <source>no video or audio stream</source>
        <translation>kein Video- oder Audiodatenstrom</translation>
    </message>
    <message>
        <source>%1 plays no %2 of %3: %4 is used instead.</source>
        <translation>%1 spielt kein(e) %2 von %3 ab: Stattdessen wird %4 verwendet.</translation>
    </message>
    <message>
        <source>%1 plays no %2 of %3 (--strict).</source>
        <translation>%1 spielt kein(e) %2 von %3 ab (--strict).</translation>
    </message>
    <message>
        <source>All languages</source>
        <translation>Alle Sprachen</translation>
    </message>
    <message>
        <source>Keep every audio language</source>
        <translation>Jede Audiosprache behalten</translation>
    </message>
    <message>
        <source>%1 has no audio menu: only the chosen audio track is kept.</source>
        <translation>%1 hat kein Audiomenü: Nur die gewählte Tonspur wird behalten.</translation>
    </message>
    <message>
        <source>The joined sources do not offer the same audio languages: only the chosen audio track is kept.</source>
        <translation>Die verbundenen Quellen bieten nicht dieselben Audiosprachen: Nur die gewählte Tonspur wird behalten.</translation>
    </message>
    <message>
        <source>The folder holds no media files:</source>
        <translation>Der Ordner enthält keine Mediendateien:</translation>
    </message>
    <message>
        <source>%1: left alone, its output is complete already: %2</source>
        <translation>%1: übersprungen, die Ausgabe ist bereits vollständig: %2</translation>
    </message>
    <message>
        <source>Add F&amp;older...</source>
        <translation>&amp;Ordner hinzufügen...</translation>
    </message>
    <message>
        <source>Add the Media Files of a Folder</source>
        <translation>Die Mediendateien eines Ordners hinzufügen</translation>
    </message>
    <message>
        <source>Add the media files of a folder and its subfolders to convert queue.
Add Folder</source>
        <translation>Die Mediendateien eines Ordners und seiner Unterordner zur Umwandlungsliste hinzufügen.
Ordner hinzufügen</translation>
    </message>
    <message>
        <source>Files at Once
How many files of the queue are converted at the same time. Automatic: as many as keep the processors busy at this output size.</source>
        <translation>Dateien gleichzeitig
Wie viele Dateien der Liste gleichzeitig umgewandelt werden. Automatisch: so viele, wie die Prozessoren bei dieser Ausgabegröße auslasten.</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>Automatisch</translation>
    </message>
</context>
<context>
    <name>ProgressView</name>
    <message>
        <source>File %1 of %2</source>
        <translation>Datei %1 von %2</translation>
    </message>
</context>
<context>
    <name>SourceItem</name>
    <message>
        <source>%1 (from %2 to %3)</source>
        <translation>%1 (von %2 bis %3)</translation>
    </message>
    <message>
        <source>Mono</source>
        <translation>Mono</translation>
    </message>
    <message>
        <source>Stereo</source>
        <translation>Stereo</translation>
    </message>
    <message>
        <source>5.1 Channels</source>
        <translation>5.1 Kanäle</translation>
    </message>
    <message>
        <source>%1 Channels</source>
        <translation>%1 Kanäle</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Keins</translation>
    </message>
</context>
<context>
    <name>clipvane-cli</name>
    <message>
        <source>  Decoded by the system&apos;s media framework</source>
        <translation>  Vom Medien-Framework des Systems dekodiert</translation>
    </message>
    <message>
        <source> (its subfolders have some: --recursive converts them)</source>
        <translation> (seine Unterordner enthalten welche: --recursive wandelt sie um)</translation>
    </message>
</context>
</TS>
