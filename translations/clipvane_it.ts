<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it">
<context>
    <name>CDlgEncode</name>
    <message>
        <source>Converting in progress...</source>
        <translation>Conversione in corso...</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Anteprima</translation>
    </message>
    <message>
        <source>Statistic</source>
        <translation>Statistiche</translation>
    </message>
    <message>
        <source>Elapsed:</source>
        <translation>Trascorso:</translation>
    </message>
    <message>
        <source>Remaining:</source>
        <translation>Rimanente:</translation>
    </message>
    <message>
        <source>Frame:</source>
        <translation>Fotogramma:</translation>
    </message>
    <message>
        <source>Speed:</source>
        <translation>Velocità:</translation>
    </message>
    <message>
        <source>Size:</source>
        <translation>Dimensione:</translation>
    </message>
    <message>
        <source>Bitrate:</source>
        <translation>Bitrate:</translation>
    </message>
    <message>
        <source>After conversion</source>
        <translation>Dopo la conversione</translation>
    </message>
    <message>
        <source>Shutdown computer</source>
        <translation>Spegni il computer</translation>
    </message>
    <message>
        <source>Open output folder</source>
        <translation>Apri la cartella di destinazione</translation>
    </message>
    <message>
        <source>CPU Usage:</source>
        <translation>Uso della CPU:</translation>
    </message>
    <message>
        <source>Creating video:</source>
        <translation>Creazione del video:</translation>
    </message>
    <message>
        <source>All files, remaining:</source>
        <translation>Tutti i file, rimanente:</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>File %1 of %2, %3% - </source>
        <translation>File %1 di %2, %3% - </translation>
    </message>
    <message>
        <source>Preview picture</source>
        <translation>Immagine di anteprima</translation>
    </message>
    <message>
        <source>The picture being converted</source>
        <translation>L&apos;immagine in conversione</translation>
    </message>
    <message>
        <source>CPU Usage</source>
        <translation>Uso della CPU</translation>
    </message>
    <message>
        <source>Progress of this file</source>
        <translation>Avanzamento di questo file</translation>
    </message>
    <message>
        <source>Progress of all files</source>
        <translation>Avanzamento di tutti i file</translation>
    </message>
    <message>
        <source>Progress of %1</source>
        <translation>Avanzamento di %1</translation>
    </message>
</context>
<context>
    <name>CDlgFileExist</name>
    <message>
        <source>File Exist...</source>
        <translation>Il file esiste...</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Sì</translation>
    </message>
    <message>
        <source>&amp;Do the same for the other files</source>
        <translation>&amp;Fai lo stesso per gli altri file</translation>
    </message>
    <message>
        <source>File already exist:</source>
        <translation>Il file esiste già:</translation>
    </message>
    <message>
        <source>Press Yes to overwrite it, Press No to using this filename:</source>
        <translation>Premi Sì per sovrascriverlo, No per usare questo nome:</translation>
    </message>
    <message>
        <source>No (%1)</source>
        <translation>No (%1)</translation>
    </message>
</context>
<context>
    <name>CDlgTrim</name>
    <message>
        <source>Trim Video</source>
        <translation>Taglia video</translation>
    </message>
    <message>
        <source>Set Start</source>
        <translation>Imposta inizio</translation>
    </message>
    <message>
        <source>Set End</source>
        <translation>Imposta fine</translation>
    </message>
    <message>
        <source>Selected Length:</source>
        <translation>Durata selezionata:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Preview picture</source>
        <translation>Immagine di anteprima</translation>
    </message>
    <message>
        <source>Position</source>
        <translation>Posizione</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Tempo</translation>
    </message>
    <message>
        <source>To the beginning</source>
        <translation>All&apos;inizio</translation>
    </message>
    <message>
        <source>Back 60 seconds</source>
        <translation>Indietro di 60 secondi</translation>
    </message>
    <message>
        <source>Back 1 second</source>
        <translation>Indietro di 1 secondo</translation>
    </message>
    <message>
        <source>Forward 1 second</source>
        <translation>Avanti di 1 secondo</translation>
    </message>
    <message>
        <source>Forward 60 seconds</source>
        <translation>Avanti di 60 secondi</translation>
    </message>
    <message>
        <source>To the end</source>
        <translation>Alla fine</translation>
    </message>
</context>
<context>
    <name>CInfoListCtrl</name>
    <message>
        <source>Target Device</source>
        <translation>Dispositivo di destinazione</translation>
    </message>
    <message>
        <source>Profile</source>
        <translation>Profilo</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Aggiungi</translation>
    </message>
    <message>
        <source>Visit our website for more iPod software</source>
        <translation>Visita il nostro sito per altro software per iPod</translation>
    </message>
    <message>
        <source>More iPod &amp; iPhone Software</source>
        <translation>Altro software per iPod &amp; iPhone</translation>
    </message>
    <message>
        <source>Visit our Weblog</source>
        <translation>Visita il nostro blog</translation>
    </message>
    <message>
        <source>iPod &amp; iPhone Software Blog</source>
        <translation>Blog sul software per iPod &amp; iPhone</translation>
    </message>
    <message>
        <source>Getting Started...</source>
        <translation>Per iniziare...</translation>
    </message>
    <message>
        <source>1. In the %1 pane, click %2 and %3 to choose an output format.</source>
        <translation>1. Nel riquadro %1, fai clic su %2 e %3 per scegliere un formato di uscita.</translation>
    </message>
    <message>
        <source>2. Click the %1 %2 button to add one or more input files; you can also drag files from your file manager and drop them on this window.</source>
        <translation>2. Fai clic sul pulsante %1 %2 per aggiungere uno o più file; puoi anche trascinare i file dal tuo gestore di file e rilasciarli su questa finestra.</translation>
    </message>
    <message>
        <source>3. Click the %1 %2 button to start converting.</source>
        <translation>3. Fai clic sul pulsante %1 %2 per avviare la conversione.</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Avvia</translation>
    </message>
    <message>
        <source>Convert queue</source>
        <translation>Coda di conversione</translation>
    </message>
    <message>
        <source>Scroll the convert queue</source>
        <translation>Scorri la coda di conversione</translation>
    </message>
    <message>
        <source>Scroll the convert queue sideways</source>
        <translation>Scorri la coda in orizzontale</translation>
    </message>
</context>
<context>
    <name>CMovaraView</name>
    <message>
        <source>All Supported Video Files</source>
        <translation>Tutti i file video supportati</translation>
    </message>
    <message>
        <source>3GPP/3GPP2 Files(*.3gp;*.3gpp2)</source>
        <translation>File 3GPP/3GPP2(*.3gp;*.3gpp2)</translation>
    </message>
    <message>
        <source>DV Video Files(*.dv)</source>
        <translation>File video DV(*.dv)</translation>
    </message>
    <message>
        <source>QuickTime Files(*.mov;*.qt)</source>
        <translation>File QuickTime(*.mov;*.qt)</translation>
    </message>
    <message>
        <source>Macromedia Flash Files(*.flv)</source>
        <translation>File Macromedia Flash(*.flv)</translation>
    </message>
    <message>
        <source>MPEG-4 Files(*.mp4)</source>
        <translation>File MPEG-4(*.mp4)</translation>
    </message>
    <message>
        <source>Real Media Files(*.rm;*.ram;*.rmvb)</source>
        <translation>File Real Media(*.rm;*.ram;*.rmvb)</translation>
    </message>
    <message>
        <source>Windows Media Files(*.wmv;*.asf)</source>
        <translation>File Windows Media(*.wmv;*.asf)</translation>
    </message>
    <message>
        <source>MPEG Files(*.mpg;*.mpeg)</source>
        <translation>File MPEG(*.mpg;*.mpeg)</translation>
    </message>
    <message>
        <source>VCD/SVCD/DVD Files(*.dat;*.vob)</source>
        <translation>File VCD/SVCD/DVD(*.dat;*.vob)</translation>
    </message>
    <message>
        <source>AviSynth Files(*.avs)</source>
        <translation>File AviSynth(*.avs)</translation>
    </message>
    <message>
        <source>All Files (*.*)</source>
        <translation>Tutti i file (*.*)</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Apri</translation>
    </message>
    <message>
        <source>Adding files...</source>
        <translation>Aggiunta dei file...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>AVI Files(*.avi)</source>
        <translation>File AVI(*.avi)</translation>
    </message>
</context>
<context>
    <name>CMySliderCtrl</name>
    <message>
        <source>Selected from %1 to %2</source>
        <translation>Selezionato da %1 a %2</translation>
    </message>
</context>
<context>
    <name>CPropertyGrid</name>
    <message>
        <source>Options</source>
        <translation>Opzioni</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Descrizione</translation>
    </message>
    <message>
        <source>Choose: %1</source>
        <translation>Scegli: %1</translation>
    </message>
    <message>
        <source>%1 (slider)</source>
        <translation>%1 (cursore)</translation>
    </message>
    <message>
        <source>checked</source>
        <translation>selezionato</translation>
    </message>
    <message>
        <source>not checked</source>
        <translation>non selezionato</translation>
    </message>
    <message>
        <source>%1: %2 (read-only)</source>
        <translation>%1: %2 (sola lettura)</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>%1 (read-only)</source>
        <translation>%1 (sola lettura)</translation>
    </message>
</context>
<context>
    <name>CVInfoCtrl</name>
    <message>
        <source>Double click to trim the video</source>
        <translation>Doppio clic per tagliare il video</translation>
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
        <translation>Uscita:</translation>
    </message>
    <message>
        <source>Preview picture</source>
        <translation>Immagine di anteprima</translation>
    </message>
    <message>
        <source>Picture and position</source>
        <translation>Immagine e posizione</translation>
    </message>
    <message>
        <source>Source description</source>
        <translation>Descrizione della sorgente</translation>
    </message>
    <message>
        <source>Picture position</source>
        <translation>Posizione dell&apos;immagine</translation>
    </message>
    <message>
        <source>Moves the preview picture through the selected part of the source</source>
        <translation>Sposta l&apos;immagine di anteprima nella parte selezionata della sorgente</translation>
    </message>
    <message>
        <source>Audio track</source>
        <translation>Traccia audio</translation>
    </message>
    <message>
        <source>Output file name</source>
        <translation>Nome del file di uscita</translation>
    </message>
    <message>
        <source>Subtitles:</source>
        <translation>Sottotitoli:</translation>
    </message>
</context>
<context>
    <name>Clipvane</name>
    <message>
        <source>OLE initialization failed.  Make sure that the OLE libraries are the correct version.</source>
        <translation>Inizializzazione OLE non riuscita. Verifica che le librerie OLE siano della versione corretta.</translation>
    </message>
    <message>
        <source>Do you really want to cancel the operation?</source>
        <translation>Vuoi davvero annullare l&apos;operazione?</translation>
    </message>
    <message>
        <source>Create convert engine failed.</source>
        <translation>Impossibile creare il motore di conversione.</translation>
    </message>
    <message>
        <source>Windows sockets initialization failed.</source>
        <translation>Inizializzazione della rete non riuscita.</translation>
    </message>
    <message>
        <source>Convert process cancel by user.</source>
        <translation>Conversione annullata dall&apos;utente.</translation>
    </message>
    <message>
        <source>File Settings
Set output folder and file name.</source>
        <translation>Impostazioni file
Imposta cartella e nome del file di uscita.</translation>
    </message>
    <message>
        <source>Join Videos Into One
Check to join all videos into one video file, uncheck to batch convert videos one to one.</source>
        <translation>Unisci i video in uno
Seleziona per unire tutti i video in un unico file, deseleziona per convertire ogni video separatamente.</translation>
    </message>
    <message>
        <source>Output Folder
Select the folder for store output video file.</source>
        <translation>Cartella di uscita
Scegli la cartella in cui salvare i video convertiti.</translation>
    </message>
    <message>
        <source>Please select output folder</source>
        <translation>Seleziona la cartella di uscita</translation>
    </message>
    <message>
        <source>Profiles
Setting profiles for iPod.</source>
        <translation>Profili
Profili per l&apos;iPod.</translation>
    </message>
    <message>
        <source>Target Device
Select target iPod Model.</source>
        <translation>Dispositivo di destinazione
Scegli il modello di iPod.</translation>
    </message>
    <message>
        <source>Profile
Select a profile as you need.</source>
        <translation>Profilo
Scegli il profilo che ti serve.</translation>
    </message>
    <message>
        <source>Video Setting
Set properties of output video stream.</source>
        <translation>Impostazioni video
Proprietà del flusso video di uscita.</translation>
    </message>
    <message>
        <source>Output Format
Set target video file format.</source>
        <translation>Formato di uscita
Formato del file video di destinazione.</translation>
    </message>
    <message>
        <source>Format
Set target video file format.</source>
        <translation>Formato
Formato del file video di destinazione.</translation>
    </message>
    <message>
        <source>Video Codec
Set the codec for encode video stream.</source>
        <translation>Codec video
Codec per codificare il video.</translation>
    </message>
    <message>
        <source>Video Size
Set video frame size.</source>
        <translation>Dimensione video
Dimensione del fotogramma.</translation>
    </message>
    <message>
        <source>Bitrate(kbps)
Set video bitrate.</source>
        <translation>Bitrate (kbps)
Bitrate del video.</translation>
    </message>
    <message>
        <source>Frame rate
Set video frame rate.</source>
        <translation>Frequenza fotogrammi
Fotogrammi al secondo.</translation>
    </message>
    <message>
        <source>Audio Setting
Set properties of output audio stream.</source>
        <translation>Impostazioni audio
Proprietà del flusso audio di uscita.</translation>
    </message>
    <message>
        <source>Audio Codec
Set the codec for encode audio stream.</source>
        <translation>Codec audio
Codec per codificare l&apos;audio.</translation>
    </message>
    <message>
        <source>Channel
Set audio channel.</source>
        <translation>Canali
Canali audio.</translation>
    </message>
    <message>
        <source>Bitrate(kbps)
Set audio bitrate.</source>
        <translation>Bitrate (kbps)
Bitrate dell&apos;audio.</translation>
    </message>
    <message>
        <source>Sample Rate(Hz)
Set audio sample rate.</source>
        <translation>Campionamento (Hz)
Frequenza di campionamento audio.</translation>
    </message>
    <message>
        <source>Can not found profile data file, program may not install correctly.</source>
        <translation>File dei profili non trovato; il programma potrebbe non essere installato correttamente.</translation>
    </message>
    <message>
        <source>Filename error, filename too long or contain invalid character.</source>
        <translation>Nome file errato: troppo lungo o con caratteri non validi.</translation>
    </message>
    <message>
        <source>Invalid video bitrate.</source>
        <translation>Bitrate video non valido.</translation>
    </message>
    <message>
        <source>Invalid audio bitrate.</source>
        <translation>Bitrate audio non valido.</translation>
    </message>
    <message>
        <source>Invalid audio sample rate.</source>
        <translation>Frequenza di campionamento non valida.</translation>
    </message>
    <message>
        <source>Total Source File Size: %.2f MB</source>
        <translation>Dimensione totale sorgenti: %.2f MB</translation>
    </message>
    <message>
        <source>Keep Aspect Ratio</source>
        <translation>Mantieni proporzioni</translation>
    </message>
    <message>
        <source>Volume(%)
Change sound volume.</source>
        <translation>Volume (%)
Modifica il volume.</translation>
    </message>
    <message>
        <source>Fast seeking not working for this video file.
You can try to re-add it with DirectShow decoder, or press OK to trim it without preview image.</source>
        <translation>La ricerca rapida non funziona per questo file video.
Puoi riaggiungerlo con «Aggiungi (Directshow)» oppure premere OK per tagliarlo senza anteprima.</translation>
    </message>
    <message>
        <source>System</source>
        <translation>Sistema</translation>
    </message>
    <message>
        <source> Target Size: %.2f MB</source>
        <translation> Dimensione finale: %.2f MB</translation>
    </message>
    <message>
        <source> Target Size: %.2f GB</source>
        <translation> Dimensione finale: %.2f GB</translation>
    </message>
    <message>
        <source>CPU Usage</source>
        <translation>Uso della CPU</translation>
    </message>
    <message>
        <source>Total Target File Size (Estimate): %.2f GB</source>
        <translation>Dimensione totale finale (stima): %.2f GB</translation>
    </message>
    <message>
        <source>Can not open this video file, Decoder not found or not a valid video file:</source>
        <translation>Impossibile aprire questo file video: decoder non trovato o file video non valido:</translation>
    </message>
    <message>
        <source>Total Target File Size (Estimate): %.2f MB</source>
        <translation>Dimensione totale finale (stima): %.2f MB</translation>
    </message>
    <message>
        <source>Total Source File Size: %.2f GB</source>
        <translation>Dimensione totale sorgenti: %.2f GB</translation>
    </message>
    <message>
        <source>Output Options</source>
        <translation>Opzioni di uscita</translation>
    </message>
    <message>
        <source>The language file %1 cannot be loaded: it is not a Qt translation file (.qm). The texts of the user&apos;s language are used instead.</source>
        <translation>Impossibile caricare il file della lingua %1: non è un file di traduzione Qt (.qm). Vengono usati i testi della tua lingua.</translation>
    </message>
    <message>
        <source>Video Decoder/Encoder initializatio failed.</source>
        <translation>Inizializzazione dei decoder/encoder video non riuscita.</translation>
    </message>
    <message>
        <source>MP3 audio can only be written with the &quot;Music&quot; format; choose AAC for video outputs.</source>
        <translation>L&apos;audio MP3 si può scrivere solo con il formato «Music»; scegli AAC per le uscite video.</translation>
    </message>
    <message>
        <source>These sources have no video and were not converted; choose the &quot;Music&quot; format to convert them:</source>
        <translation>Queste sorgenti non hanno video e non sono state convertite; scegli il formato «Music» per convertirle:</translation>
    </message>
    <message>
        <source>Invalid audio channel: the &quot;Channel&quot; option takes only &quot;Mono&quot; or &quot;Stereo&quot;.</source>
        <translation>Canale audio non valido: l&apos;opzione «Canali» accetta solo «Mono» o «Stereo».</translation>
    </message>
    <message>
        <source>The computer was not powered off. The system refused the request:</source>
        <translation>Il computer non è stato spento. Il sistema ha rifiutato la richiesta:</translation>
    </message>
    <message>
        <source>%1 (stopped)</source>
        <translation>%1 (interrotto)</translation>
    </message>
    <message>
        <source>The file does not exist:</source>
        <translation>Il file non esiste:</translation>
    </message>
    <message>
        <source>The profile data file is damaged and cannot be read, program may not install correctly:</source>
        <translation>Il file dei profili è danneggiato e non si può leggere; il programma potrebbe non essere installato correttamente:</translation>
    </message>
    <message>
        <source>The saved setting &quot;%1&quot; holds a value that cannot be used; &quot;%2&quot; is used instead.</source>
        <translation>L&apos;impostazione salvata «%1» ha un valore non utilizzabile; viene usato «%2».</translation>
    </message>
    <message>
        <source>Outputs cannot be written to a folder whose name is not UTF-8 text; rename it or choose another:</source>
        <translation>Impossibile scrivere in una cartella il cui nome non è testo UTF-8; rinominala o scegline un&apos;altra:</translation>
    </message>
    <message>
        <source>Still stopping: the output file is being finished. Interrupt once more to end at once and leave it unfinished.</source>
        <translation>Arresto in corso: il file di uscita viene completato. Interrompi ancora una volta per terminare subito e lasciarlo incompleto.</translation>
    </message>
    <message>
        <source>Nothing was converted: the output folder cannot be written to.
%1
The system says: %2</source>
        <translation>Nessuna conversione: impossibile scrivere nella cartella di uscita.
%1
Il sistema segnala: %2</translation>
    </message>
    <message>
        <source>The output folder did not exist and was made: %1</source>
        <translation>La cartella di uscita non esisteva ed è stata creata: %1</translation>
    </message>
    <message>
        <source>Not every file was converted.</source>
        <translation>Non tutti i file sono stati convertiti.</translation>
    </message>
    <message>
        <source>Converted: %1</source>
        <translation>Convertiti: %1</translation>
    </message>
    <message>
        <source>Failed: %1</source>
        <translation>Non riusciti: %1</translation>
    </message>
    <message>
        <source>Renamed because the name existed: %1</source>
        <translation>Rinominati perché il nome esisteva: %1</translation>
    </message>
    <message>
        <source>Skipped: %1</source>
        <translation>Saltati: %1</translation>
    </message>
    <message>
        <source>Stopped: %1</source>
        <translation>Interrotti: %1</translation>
    </message>
    <message>
        <source>%1: it has no video; choose the &quot;Music&quot; format to convert it.</source>
        <translation>%1: non ha video; scegli il formato «Music» per convertirlo.</translation>
    </message>
    <message>
        <source>%1: less than one second is selected.</source>
        <translation>%1: è selezionato meno di un secondo.</translation>
    </message>
    <message>
        <source>%1: not converted, the batch was stopped.</source>
        <translation>%1: non convertito, l&apos;elaborazione è stata interrotta.</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>%1 to %2: %3</source>
        <translation>%1 in %2: %3</translation>
    </message>
    <message>
        <source>%1 -&gt; %2</source>
        <translation>%1 -&gt; %2</translation>
    </message>
    <message>
        <source>%1: stopped by the user.</source>
        <translation>%1: interrotto dall&apos;utente.</translation>
    </message>
    <message>
        <source>... and %1 more</source>
        <translation>... e altri %1</translation>
    </message>
    <message>
        <source>The conversion failed.</source>
        <translation>La conversione non è riuscita.</translation>
    </message>
    <message>
        <source>%1 (a file named %2 was there already)</source>
        <translation>%1 (esisteva già un file chiamato %2)</translation>
    </message>
    <message>
        <source>Waiting</source>
        <translation>In attesa</translation>
    </message>
    <message>
        <source>Converting</source>
        <translation>In conversione</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Fatto</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>Non riuscito</translation>
    </message>
    <message>
        <source>Skipped</source>
        <translation>Saltato</translation>
    </message>
    <message>
        <source>Stopped</source>
        <translation>Interrotto</translation>
    </message>
    <message>
        <source>Clipvane Pro</source>
        <translation>Clipvane Pro</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;File</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Modifica</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Visualizza</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Aiuto</translation>
    </message>
    <message>
        <source>&amp;Toolbars</source>
        <translation>&amp;Barre degli strumenti</translation>
    </message>
    <message>
        <source>Skins</source>
        <translation>Temi</translation>
    </message>
    <message>
        <source>&amp;Add (Auto detect)</source>
        <translation>&amp;Aggiungi (rilevamento automatico)</translation>
    </message>
    <message>
        <source>Add (Directshow)</source>
        <translation>Aggiungi (Directshow)</translation>
    </message>
    <message>
        <source>&amp;Remove</source>
        <translation>&amp;Rimuovi</translation>
    </message>
    <message>
        <source>&amp;Clear</source>
        <translation>&amp;Svuota</translation>
    </message>
    <message>
        <source>&amp;Start</source>
        <translation>A&amp;vvia</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>E&amp;sci</translation>
    </message>
    <message>
        <source>Move &amp;Up</source>
        <translation>Sposta &amp;su</translation>
    </message>
    <message>
        <source>Move &amp;Down</source>
        <translation>Sposta &amp;giù</translation>
    </message>
    <message>
        <source>Trim Video</source>
        <translation>Taglia video</translation>
    </message>
    <message>
        <source>&amp;Toolbar</source>
        <translation>&amp;Barra degli strumenti</translation>
    </message>
    <message>
        <source>&amp;Status Bar</source>
        <translation>Barra di s&amp;tato</translation>
    </message>
    <message>
        <source>Option Pane</source>
        <translation>Riquadro opzioni</translation>
    </message>
    <message>
        <source>Online &amp;Help</source>
        <translation>&amp;Guida in linea</translation>
    </message>
    <message>
        <source>&amp;Tip of the Day</source>
        <translation>&amp;Suggerimento del giorno</translation>
    </message>
    <message>
        <source>Home Page</source>
        <translation>Home page</translation>
    </message>
    <message>
        <source>Technical Support</source>
        <translation>Assistenza tecnica</translation>
    </message>
    <message>
        <source>&amp;About...</source>
        <translation>&amp;Informazioni...</translation>
    </message>
    <message>
        <source>Context Help</source>
        <translation>Guida contestuale</translation>
    </message>
    <message>
        <source>Next Pane</source>
        <translation>Riquadro successivo</translation>
    </message>
    <message>
        <source>Previous Pane</source>
        <translation>Riquadro precedente</translation>
    </message>
    <message>
        <source>No Skin</source>
        <translation>Nessun tema</translation>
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
        <translation>[Temi personalizzati]</translation>
    </message>
    <message>
        <source>Standard</source>
        <translation>Standard</translation>
    </message>
    <message>
        <source>Menu Bar</source>
        <translation>Barra dei menu</translation>
    </message>
    <message>
        <source>Visit the web site</source>
        <translation>Visita il sito web</translation>
    </message>
    <message>
        <source>About Clipvane Pro</source>
        <translation>Informazioni su Clipvane Pro</translation>
    </message>
    <message>
        <source>Prepares video and music for Apple&apos;s portable players: iPod, iPhone and iPad.</source>
        <translation>Prepara video e musica per i lettori portatili Apple: iPod, iPhone e iPad.</translation>
    </message>
    <message>
        <source>Tip of the Day</source>
        <translation>Suggerimento del giorno</translation>
    </message>
    <message>
        <source>Did you know...</source>
        <translation>Lo sapevi...</translation>
    </message>
    <message>
        <source>&amp;Show tips on startup</source>
        <translation>&amp;Mostra suggerimenti all&apos;avvio</translation>
    </message>
    <message>
        <source>&amp;Next Tip</source>
        <translation>Suggerimento &amp;successivo</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Chiudi</translation>
    </message>
    <message>
        <source>Tips file does not exist in the prescribed directory</source>
        <translation>Il file dei suggerimenti non è nella cartella prevista</translation>
    </message>
    <message>
        <source>Customize</source>
        <translation>Personalizza</translation>
    </message>
    <message>
        <source>Commands</source>
        <translation>Comandi</translation>
    </message>
    <message>
        <source>Keyboard</source>
        <translation>Tastiera</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Opzioni</translation>
    </message>
    <message>
        <source>Categories:</source>
        <translation>Categorie:</translation>
    </message>
    <message>
        <source>Commands:</source>
        <translation>Comandi:</translation>
    </message>
    <message>
        <source>Press new shortcut key:</source>
        <translation>Premi la nuova scorciatoia:</translation>
    </message>
    <message>
        <source>Current keys:</source>
        <translation>Scorciatoie attuali:</translation>
    </message>
    <message>
        <source>&amp;Assign</source>
        <translation>&amp;Assegna</translation>
    </message>
    <message>
        <source>Reset &amp;All</source>
        <translation>Ripristina &amp;tutto</translation>
    </message>
    <message>
        <source>Large icons</source>
        <translation>Icone grandi</translation>
    </message>
    <message>
        <source>Show ScreenTips on toolbars</source>
        <translation>Mostra descrizioni nelle barre degli strumenti</translation>
    </message>
    <message>
        <source>Show shortcut keys in ScreenTips</source>
        <translation>Mostra scorciatoie nelle descrizioni</translation>
    </message>
    <message>
        <source>Convert &amp;Failed Again</source>
        <translation>Riconverti i non &amp;riusciti</translation>
    </message>
    <message>
        <source>Show Tip of the Day at startup</source>
        <translation>Mostra il suggerimento del giorno all&apos;avvio</translation>
    </message>
    <message>
        <source>Description:</source>
        <translation>Descrizione:</translation>
    </message>
    <message>
        <source>Toolbars and menus</source>
        <translation>Barre degli strumenti e menu</translation>
    </message>
    <message>
        <source>Clipvane Pro: the desktop program needs a graphical display, and none was found (DISPLAY and WAYLAND_DISPLAY are not set).
Start it from a desktop session, or convert on the command line instead:
  ./clipvane convert FILE...      (clipvane-cli convert FILE... when installed)</source>
        <translation>Clipvane Pro: il programma desktop richiede un display grafico e non ne è stato trovato nessuno (DISPLAY e WAYLAND_DISPLAY non sono impostate).
Avvialo da una sessione desktop, oppure converti dalla riga di comando:
  ./clipvane convert FILE...      (clipvane-cli convert FILE... se installato)</translation>
    </message>
    <message>
        <source>Remove every file from the convert queue?</source>
        <translation>Rimuovere tutti i file dalla coda di conversione?</translation>
    </message>
    <message>
        <source>%1 is already the shortcut of &quot;%2&quot;.
Take it from &quot;%2&quot; and give it to &quot;%3&quot;?</source>
        <translation>%1 è già la scorciatoia di «%2».
Toglierla a «%2» e assegnarla a «%3»?</translation>
    </message>
    <message>
        <source>Nothing on this desktop opens web pages. To visit the page, copy its address into a web browser:</source>
        <translation>Su questo desktop nulla apre le pagine web. Per visitare la pagina, copia l&apos;indirizzo in un browser:</translation>
    </message>
    <message>
        <source>Nothing on this desktop opens folders. The folder is:</source>
        <translation>Su questo desktop nulla apre le cartelle. La cartella è:</translation>
    </message>
    <message>
        <source>Nothing on this desktop opens this page. To read it, open this file in a web browser:</source>
        <translation>Su questo desktop nulla apre questa pagina. Per leggerla, apri questo file in un browser:</translation>
    </message>
    <message>
        <source>New Menu</source>
        <translation>Nuovo menu</translation>
    </message>
    <message>
        <source>All Commands</source>
        <translation>Tutti i comandi</translation>
    </message>
    <message>
        <source>Built-in Menus</source>
        <translation>Menu integrati</translation>
    </message>
    <message>
        <source>Add a source video file to convert queue, detect decoder automatically.</source>
        <translation>Aggiungi un video alla coda di conversione, rilevando il decoder automaticamente.</translation>
    </message>
    <message>
        <source>Remove selected file from convert queue.</source>
        <translation>Rimuovi il file selezionato dalla coda di conversione.</translation>
    </message>
    <message>
        <source>Clear convert queue.</source>
        <translation>Svuota la coda di conversione.</translation>
    </message>
    <message>
        <source>Start convert.</source>
        <translation>Avvia la conversione.</translation>
    </message>
    <message>
        <source>Move selected video forward.</source>
        <translation>Sposta in avanti il video selezionato.</translation>
    </message>
    <message>
        <source>Move selected video backward.</source>
        <translation>Sposta indietro il video selezionato.</translation>
    </message>
    <message>
        <source>Set the begining point and the ending point that you want to convert.</source>
        <translation>Imposta il punto iniziale e finale da convertire.</translation>
    </message>
    <message>
        <source>Change output options.</source>
        <translation>Modifica le opzioni di uscita.</translation>
    </message>
    <message>
        <source>Show a tip about using the program.</source>
        <translation>Mostra un suggerimento sull&apos;uso del programma.</translation>
    </message>
    <message>
        <source>Convert again only the files that failed in the last run.
Convert Failed Again</source>
        <translation>Riconverti solo i file non riusciti l&apos;ultima volta.
Riconverti i non riusciti</translation>
    </message>
    <message>
        <source>Add a source video file to convert queue, use directshow decoder.</source>
        <translation>Aggiungi un video alla coda di conversione con il decoder Directshow.</translation>
    </message>
    <message>
        <source>Visit Clipvane Pro&apos;s Web Site</source>
        <translation>Visita il sito di Clipvane Pro</translation>
    </message>
    <message>
        <source>Visit technical support web page.</source>
        <translation>Visita la pagina dell&apos;assistenza tecnica.</translation>
    </message>
    <message>
        <source>Customize application appearance, toolbars, and menus
&amp;Customize...</source>
        <translation>Personalizza aspetto, barre degli strumenti e menu
&amp;Personalizza...</translation>
    </message>
    <message>
        <source>For Help, press F1</source>
        <translation>Per la guida, premi F1</translation>
    </message>
    <message>
        <source>Display program information and version number.</source>
        <translation>Mostra informazioni e versione del programma.</translation>
    </message>
    <message>
        <source>Quit the application.</source>
        <translation>Esci dall&apos;applicazione.</translation>
    </message>
    <message>
        <source>Open the help page.</source>
        <translation>Apri la pagina della guida.</translation>
    </message>
    <message>
        <source>Show or hide the toolbar.</source>
        <translation>Mostra o nascondi la barra degli strumenti.</translation>
    </message>
    <message>
        <source>Show or hide the status bar.</source>
        <translation>Mostra o nascondi la barra di stato.</translation>
    </message>
    <message>
        <source>The process finished successfully.
You may add the encoded video to iTunes then sync to your iPod now. 
Enjoy it!</source>
        <translation>Operazione completata.
Ora puoi aggiungere il video a iTunes e sincronizzarlo con il tuo iPod.
Buona visione!</translation>
    </message>
    <message>
        <source>The path is too long to be used (at most %1 bytes):
%2</source>
        <translation>Il percorso è troppo lungo (al massimo %1 byte):
%2</translation>
    </message>
    <message>
        <source>All subtitles</source>
        <translation>Tutti i sottotitoli</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Nessuno</translation>
    </message>
    <message>
        <source>%1 (burn in)</source>
        <translation>%1 (impressi)</translation>
    </message>
    <message>
        <source>%1, forced only</source>
        <translation>%1, solo forzati</translation>
    </message>
    <message>
        <source>Unknown language</source>
        <translation>Lingua sconosciuta</translation>
    </message>
    <message>
        <source>%1: plays it</source>
        <translation>%1: lo riproduce</translation>
    </message>
    <message>
        <source>%1: does not play it</source>
        <translation>%1: non lo riproduce</translation>
    </message>
    <message>
        <source>%1: %2; the device takes %3</source>
        <translation>%1: %2; il dispositivo accetta %3</translation>
    </message>
    <message>
        <source>at most %1</source>
        <translation>al massimo %1</translation>
    </message>
    <message>
        <source>cannot be read: %1</source>
        <translation>non leggibile: %1</translation>
    </message>
    <message>
        <source>the stream needs level %1</source>
        <translation>il flusso richiede il livello %1</translation>
    </message>
    <message>
        <source>the header says level %1</source>
        <translation>l’intestazione indica il livello %1</translation>
    </message>
    <message>
        <source>runs %1 kbit short in a %2 kbit buffer filled at %3 kbit/s</source>
        <translation>mancano %1 kbit in un buffer di %2 kbit riempito a %3 kbit/s</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a device type of &apos;clipvane-cli profiles&apos;</source>
        <translation>&quot;%1&quot; non è un tipo di dispositivo di &apos;clipvane-cli profiles&apos;</translation>
    </message>
    <message>
        <source>Check &amp;Files for a Device...</source>
        <translation>&amp;Verifica file per un dispositivo...</translation>
    </message>
    <message>
        <source>Does It Play?</source>
        <translation>Si riproduce?</translation>
    </message>
    <message>
        <source>no video or audio stream</source>
        <translation>nessun flusso video o audio</translation>
    </message>
    <message>
        <source>%1 plays no %2 of %3: %4 is used instead.</source>
        <translation>%1 non riproduce %2 di %3: si usa invece %4.</translation>
    </message>
    <message>
        <source>%1 plays no %2 of %3 (--strict).</source>
        <translation>%1 non riproduce %2 di %3 (--strict).</translation>
    </message>
    <message>
        <source>All languages</source>
        <translation>Tutte le lingue</translation>
    </message>
    <message>
        <source>Keep every audio language</source>
        <translation>Mantieni ogni lingua audio</translation>
    </message>
    <message>
        <source>%1 has no audio menu: only the chosen audio track is kept.</source>
        <translation>%1 non ha un menu audio: viene mantenuta solo la traccia audio scelta.</translation>
    </message>
    <message>
        <source>The joined sources do not offer the same audio languages: only the chosen audio track is kept.</source>
        <translation>Le sorgenti unite non offrono le stesse lingue audio: viene mantenuta solo la traccia audio scelta.</translation>
    </message>
    <message>
        <source>The folder holds no media files:</source>
        <translation>La cartella non contiene file multimediali:</translation>
    </message>
    <message>
        <source>%1: left alone, its output is complete already: %2</source>
        <translation>%1: lasciato com&apos;è, il suo output è già completo: %2</translation>
    </message>
    <message>
        <source>Add F&amp;older...</source>
        <translation>Aggiungi &amp;cartella...</translation>
    </message>
    <message>
        <source>Add the Media Files of a Folder</source>
        <translation>Aggiungi i file multimediali di una cartella</translation>
    </message>
    <message>
        <source>Add the media files of a folder and its subfolders to convert queue.
Add Folder</source>
        <translation>Aggiungi alla coda di conversione i file multimediali di una cartella e delle sue sottocartelle.
Aggiungi cartella</translation>
    </message>
    <message>
        <source>Files at Once
How many files of the queue are converted at the same time. Automatic: as many as keep the processors busy at this output size.</source>
        <translation>File contemporanei
Quanti file della coda vengono convertiti contemporaneamente. Automatico: tanti quanti tengono occupati i processori con questa dimensione di uscita.</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>Automatico</translation>
    </message>
</context>
<context>
    <name>ProgressView</name>
    <message>
        <source>File %1 of %2</source>
        <translation>File %1 di %2</translation>
    </message>
</context>
<context>
    <name>SourceItem</name>
    <message>
        <source>%1 (from %2 to %3)</source>
        <translation>%1 (da %2 a %3)</translation>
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
        <translation>5.1 canali</translation>
    </message>
    <message>
        <source>%1 Channels</source>
        <translation>%1 canali</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Nessuno</translation>
    </message>
</context>
<context>
    <name>clipvane-cli</name>
    <message>
        <source>  Decoded by the system&apos;s media framework</source>
        <translation>  Decodificato dal framework multimediale del sistema</translation>
    </message>
    <message>
        <source> (its subfolders have some: --recursive converts them)</source>
        <translation> (le sue sottocartelle ne contengono: --recursive li converte)</translation>
    </message>
</context>
</TS>
