<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>CDlgEncode</name>
    <message>
        <source>Converting in progress...</source>
        <translation>Conversion en cours...</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Aperçu</translation>
    </message>
    <message>
        <source>Statistic</source>
        <translation>Statistiques</translation>
    </message>
    <message>
        <source>Elapsed:</source>
        <translation>Écoulé :</translation>
    </message>
    <message>
        <source>Remaining:</source>
        <translation>Restant :</translation>
    </message>
    <message>
        <source>Frame:</source>
        <translation>Image :</translation>
    </message>
    <message>
        <source>Speed:</source>
        <translation>Vitesse :</translation>
    </message>
    <message>
        <source>Size:</source>
        <translation>Taille :</translation>
    </message>
    <message>
        <source>Bitrate:</source>
        <translation>Débit :</translation>
    </message>
    <message>
        <source>After conversion</source>
        <translation>Après la conversion</translation>
    </message>
    <message>
        <source>Shutdown computer</source>
        <translation>Éteindre l&apos;ordinateur</translation>
    </message>
    <message>
        <source>Open output folder</source>
        <translation>Ouvrir le dossier de sortie</translation>
    </message>
    <message>
        <source>CPU Usage:</source>
        <translation>Utilisation du processeur :</translation>
    </message>
    <message>
        <source>Creating video:</source>
        <translation>Création de la vidéo :</translation>
    </message>
    <message>
        <source>All files, remaining:</source>
        <translation>Tous les fichiers, restant :</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>File %1 of %2, %3% - </source>
        <translation>Fichier %1 sur %2, %3 % – </translation>
    </message>
    <message>
        <source>Preview picture</source>
        <translation>Image d&apos;aperçu</translation>
    </message>
    <message>
        <source>The picture being converted</source>
        <translation>L&apos;image en cours de conversion</translation>
    </message>
    <message>
        <source>CPU Usage</source>
        <translation>Utilisation du processeur</translation>
    </message>
    <message>
        <source>Progress of this file</source>
        <translation>Progression de ce fichier</translation>
    </message>
    <message>
        <source>Progress of all files</source>
        <translation>Progression de tous les fichiers</translation>
    </message>
    <message>
        <source>Progress of %1</source>
        <translation>Progression de %1</translation>
    </message>
</context>
<context>
    <name>CDlgFileExist</name>
    <message>
        <source>File Exist...</source>
        <translation>Le fichier existe...</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Oui</translation>
    </message>
    <message>
        <source>&amp;Do the same for the other files</source>
        <translation>&amp;Faire de même pour les autres fichiers</translation>
    </message>
    <message>
        <source>File already exist:</source>
        <translation>Le fichier existe déjà :</translation>
    </message>
    <message>
        <source>Press Yes to overwrite it, Press No to using this filename:</source>
        <translation>Oui pour l&apos;écraser, Non pour utiliser ce nom de fichier :</translation>
    </message>
    <message>
        <source>No (%1)</source>
        <translation>Non (%1)</translation>
    </message>
</context>
<context>
    <name>CDlgTrim</name>
    <message>
        <source>Trim Video</source>
        <translation>Découper la vidéo</translation>
    </message>
    <message>
        <source>Set Start</source>
        <translation>Définir le début</translation>
    </message>
    <message>
        <source>Set End</source>
        <translation>Définir la fin</translation>
    </message>
    <message>
        <source>Selected Length:</source>
        <translation>Durée sélectionnée :</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Preview picture</source>
        <translation>Image d&apos;aperçu</translation>
    </message>
    <message>
        <source>Position</source>
        <translation>Position</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Temps</translation>
    </message>
    <message>
        <source>To the beginning</source>
        <translation>Au début</translation>
    </message>
    <message>
        <source>Back 60 seconds</source>
        <translation>Reculer de 60 secondes</translation>
    </message>
    <message>
        <source>Back 1 second</source>
        <translation>Reculer d&apos;une seconde</translation>
    </message>
    <message>
        <source>Forward 1 second</source>
        <translation>Avancer d&apos;une seconde</translation>
    </message>
    <message>
        <source>Forward 60 seconds</source>
        <translation>Avancer de 60 secondes</translation>
    </message>
    <message>
        <source>To the end</source>
        <translation>À la fin</translation>
    </message>
</context>
<context>
    <name>CInfoListCtrl</name>
    <message>
        <source>Target Device</source>
        <translation>Appareil cible</translation>
    </message>
    <message>
        <source>Profile</source>
        <translation>Profil</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Ajouter</translation>
    </message>
    <message>
        <source>Visit our website for more iPod software</source>
        <translation>Visitez notre site pour d&apos;autres logiciels iPod</translation>
    </message>
    <message>
        <source>More iPod &amp; iPhone Software</source>
        <translation>Plus de logiciels iPod &amp; iPhone</translation>
    </message>
    <message>
        <source>Visit our Weblog</source>
        <translation>Visitez notre blog</translation>
    </message>
    <message>
        <source>iPod &amp; iPhone Software Blog</source>
        <translation>Blog des logiciels iPod &amp; iPhone</translation>
    </message>
    <message>
        <source>Getting Started...</source>
        <translation>Pour commencer...</translation>
    </message>
    <message>
        <source>1. In the %1 pane, click %2 and %3 to choose an output format.</source>
        <translation>1. Dans le volet %1, cliquez sur %2 et %3 pour choisir un format de sortie.</translation>
    </message>
    <message>
        <source>2. Click the %1 %2 button to add one or more input files; you can also drag files from your file manager and drop them on this window.</source>
        <translation>2. Cliquez sur le bouton %1 %2 pour ajouter un ou plusieurs fichiers ; vous pouvez aussi glisser des fichiers depuis votre gestionnaire de fichiers et les déposer sur cette fenêtre.</translation>
    </message>
    <message>
        <source>3. Click the %1 %2 button to start converting.</source>
        <translation>3. Cliquez sur le bouton %1 %2 pour lancer la conversion.</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Démarrer</translation>
    </message>
    <message>
        <source>Convert queue</source>
        <translation>File de conversion</translation>
    </message>
    <message>
        <source>Scroll the convert queue</source>
        <translation>Faire défiler la file de conversion</translation>
    </message>
    <message>
        <source>Scroll the convert queue sideways</source>
        <translation>Faire défiler la file horizontalement</translation>
    </message>
</context>
<context>
    <name>CMovaraView</name>
    <message>
        <source>All Supported Video Files</source>
        <translation>Tous les fichiers vidéo pris en charge</translation>
    </message>
    <message>
        <source>3GPP/3GPP2 Files(*.3gp;*.3gpp2)</source>
        <translation>Fichiers 3GPP/3GPP2(*.3gp;*.3gpp2)</translation>
    </message>
    <message>
        <source>DV Video Files(*.dv)</source>
        <translation>Fichiers vidéo DV(*.dv)</translation>
    </message>
    <message>
        <source>QuickTime Files(*.mov;*.qt)</source>
        <translation>Fichiers QuickTime(*.mov;*.qt)</translation>
    </message>
    <message>
        <source>Macromedia Flash Files(*.flv)</source>
        <translation>Fichiers Macromedia Flash(*.flv)</translation>
    </message>
    <message>
        <source>MPEG-4 Files(*.mp4)</source>
        <translation>Fichiers MPEG-4(*.mp4)</translation>
    </message>
    <message>
        <source>Real Media Files(*.rm;*.ram;*.rmvb)</source>
        <translation>Fichiers Real Media(*.rm;*.ram;*.rmvb)</translation>
    </message>
    <message>
        <source>Windows Media Files(*.wmv;*.asf)</source>
        <translation>Fichiers Windows Media(*.wmv;*.asf)</translation>
    </message>
    <message>
        <source>MPEG Files(*.mpg;*.mpeg)</source>
        <translation>Fichiers MPEG(*.mpg;*.mpeg)</translation>
    </message>
    <message>
        <source>VCD/SVCD/DVD Files(*.dat;*.vob)</source>
        <translation>Fichiers VCD/SVCD/DVD(*.dat;*.vob)</translation>
    </message>
    <message>
        <source>AviSynth Files(*.avs)</source>
        <translation>Fichiers AviSynth(*.avs)</translation>
    </message>
    <message>
        <source>All Files (*.*)</source>
        <translation>Tous les fichiers (*.*)</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Ouvrir</translation>
    </message>
    <message>
        <source>Adding files...</source>
        <translation>Ajout des fichiers...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>AVI Files(*.avi)</source>
        <translation>Fichiers AVI(*.avi)</translation>
    </message>
</context>
<context>
    <name>CMySliderCtrl</name>
    <message>
        <source>Selected from %1 to %2</source>
        <translation>Sélection de %1 à %2</translation>
    </message>
</context>
<context>
    <name>CPropertyGrid</name>
    <message>
        <source>Options</source>
        <translation>Options</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Description</translation>
    </message>
    <message>
        <source>Choose: %1</source>
        <translation>Choisir : %1</translation>
    </message>
    <message>
        <source>%1 (slider)</source>
        <translation>%1 (curseur)</translation>
    </message>
    <message>
        <source>checked</source>
        <translation>coché</translation>
    </message>
    <message>
        <source>not checked</source>
        <translation>non coché</translation>
    </message>
    <message>
        <source>%1: %2 (read-only)</source>
        <translation>%1 : %2 (lecture seule)</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1 : %2</translation>
    </message>
    <message>
        <source>%1 (read-only)</source>
        <translation>%1 (lecture seule)</translation>
    </message>
</context>
<context>
    <name>CVInfoCtrl</name>
    <message>
        <source>Double click to trim the video</source>
        <translation>Double-cliquez pour découper la vidéo</translation>
    </message>
    <message>
        <source>Video:</source>
        <translation>Vidéo :</translation>
    </message>
    <message>
        <source>Audio:</source>
        <translation>Audio :</translation>
    </message>
    <message>
        <source>Output:</source>
        <translation>Sortie :</translation>
    </message>
    <message>
        <source>Preview picture</source>
        <translation>Image d&apos;aperçu</translation>
    </message>
    <message>
        <source>Picture and position</source>
        <translation>Image et position</translation>
    </message>
    <message>
        <source>Source description</source>
        <translation>Description de la source</translation>
    </message>
    <message>
        <source>Picture position</source>
        <translation>Position de l&apos;image</translation>
    </message>
    <message>
        <source>Moves the preview picture through the selected part of the source</source>
        <translation>Déplace l&apos;image d&apos;aperçu dans la partie sélectionnée de la source</translation>
    </message>
    <message>
        <source>Audio track</source>
        <translation>Piste audio</translation>
    </message>
    <message>
        <source>Output file name</source>
        <translation>Nom du fichier de sortie</translation>
    </message>
    <message>
        <source>Subtitles:</source>
        <translation>Sous-titres :</translation>
    </message>
</context>
<context>
    <name>Clipvane</name>
    <message>
        <source>OLE initialization failed.  Make sure that the OLE libraries are the correct version.</source>
        <translation>L&apos;initialisation OLE a échoué. Vérifiez que les bibliothèques OLE sont dans la bonne version.</translation>
    </message>
    <message>
        <source>Do you really want to cancel the operation?</source>
        <translation>Voulez-vous vraiment annuler l&apos;opération ?</translation>
    </message>
    <message>
        <source>Create convert engine failed.</source>
        <translation>Impossible de créer le moteur de conversion.</translation>
    </message>
    <message>
        <source>Windows sockets initialization failed.</source>
        <translation>L&apos;initialisation du réseau a échoué.</translation>
    </message>
    <message>
        <source>Convert process cancel by user.</source>
        <translation>Conversion annulée par l&apos;utilisateur.</translation>
    </message>
    <message>
        <source>File Settings
Set output folder and file name.</source>
        <translation>Paramètres de fichier
Définir le dossier et le nom de sortie.</translation>
    </message>
    <message>
        <source>Join Videos Into One
Check to join all videos into one video file, uncheck to batch convert videos one to one.</source>
        <translation>Joindre les vidéos
Cocher pour réunir toutes les vidéos en un seul fichier, décocher pour convertir chaque vidéo séparément.</translation>
    </message>
    <message>
        <source>Output Folder
Select the folder for store output video file.</source>
        <translation>Dossier de sortie
Choisir le dossier où enregistrer les vidéos produites.</translation>
    </message>
    <message>
        <source>Please select output folder</source>
        <translation>Veuillez choisir le dossier de sortie</translation>
    </message>
    <message>
        <source>Profiles
Setting profiles for iPod.</source>
        <translation>Profils
Profils pour l&apos;iPod.</translation>
    </message>
    <message>
        <source>Target Device
Select target iPod Model.</source>
        <translation>Appareil cible
Choisir le modèle d&apos;iPod cible.</translation>
    </message>
    <message>
        <source>Profile
Select a profile as you need.</source>
        <translation>Profil
Choisir le profil souhaité.</translation>
    </message>
    <message>
        <source>Video Setting
Set properties of output video stream.</source>
        <translation>Paramètres vidéo
Propriétés du flux vidéo de sortie.</translation>
    </message>
    <message>
        <source>Output Format
Set target video file format.</source>
        <translation>Format de sortie
Format du fichier vidéo cible.</translation>
    </message>
    <message>
        <source>Format
Set target video file format.</source>
        <translation>Format
Format du fichier vidéo cible.</translation>
    </message>
    <message>
        <source>Video Codec
Set the codec for encode video stream.</source>
        <translation>Codec vidéo
Codec d&apos;encodage du flux vidéo.</translation>
    </message>
    <message>
        <source>Video Size
Set video frame size.</source>
        <translation>Taille vidéo
Taille de l&apos;image.</translation>
    </message>
    <message>
        <source>Bitrate(kbps)
Set video bitrate.</source>
        <translation>Débit (kbit/s)
Débit de la vidéo.</translation>
    </message>
    <message>
        <source>Frame rate
Set video frame rate.</source>
        <translation>Fréquence d&apos;images
Images par seconde de la vidéo.</translation>
    </message>
    <message>
        <source>Audio Setting
Set properties of output audio stream.</source>
        <translation>Paramètres audio
Propriétés du flux audio de sortie.</translation>
    </message>
    <message>
        <source>Audio Codec
Set the codec for encode audio stream.</source>
        <translation>Codec audio
Codec d&apos;encodage du flux audio.</translation>
    </message>
    <message>
        <source>Channel
Set audio channel.</source>
        <translation>Canaux
Canaux audio.</translation>
    </message>
    <message>
        <source>Bitrate(kbps)
Set audio bitrate.</source>
        <translation>Débit (kbit/s)
Débit de l&apos;audio.</translation>
    </message>
    <message>
        <source>Sample Rate(Hz)
Set audio sample rate.</source>
        <translation>Échantillonnage (Hz)
Fréquence d&apos;échantillonnage audio.</translation>
    </message>
    <message>
        <source>Can not found profile data file, program may not install correctly.</source>
        <translation>Fichier des profils introuvable ; le programme n&apos;est peut-être pas installé correctement.</translation>
    </message>
    <message>
        <source>Filename error, filename too long or contain invalid character.</source>
        <translation>Nom de fichier incorrect : trop long ou contenant un caractère non valide.</translation>
    </message>
    <message>
        <source>Invalid video bitrate.</source>
        <translation>Débit vidéo non valide.</translation>
    </message>
    <message>
        <source>Invalid audio bitrate.</source>
        <translation>Débit audio non valide.</translation>
    </message>
    <message>
        <source>Invalid audio sample rate.</source>
        <translation>Fréquence d&apos;échantillonnage non valide.</translation>
    </message>
    <message>
        <source>Total Source File Size: %.2f MB</source>
        <translation>Taille totale des sources : %.2f MB</translation>
    </message>
    <message>
        <source>Keep Aspect Ratio</source>
        <translation>Conserver les proportions</translation>
    </message>
    <message>
        <source>Volume(%)
Change sound volume.</source>
        <translation>Volume (%)
Modifier le volume sonore.</translation>
    </message>
    <message>
        <source>Fast seeking not working for this video file.
You can try to re-add it with DirectShow decoder, or press OK to trim it without preview image.</source>
        <translation>La recherche rapide ne fonctionne pas pour ce fichier vidéo.
Essayez de l&apos;ajouter de nouveau avec « Ajouter (Directshow) », ou cliquez sur OK pour le découper sans aperçu.</translation>
    </message>
    <message>
        <source>System</source>
        <translation>Système</translation>
    </message>
    <message>
        <source> Target Size: %.2f MB</source>
        <translation> Taille cible : %.2f MB</translation>
    </message>
    <message>
        <source> Target Size: %.2f GB</source>
        <translation> Taille cible : %.2f GB</translation>
    </message>
    <message>
        <source>CPU Usage</source>
        <translation>Utilisation du processeur</translation>
    </message>
    <message>
        <source>Total Target File Size (Estimate): %.2f GB</source>
        <translation>Taille totale estimée des sorties : %.2f GB</translation>
    </message>
    <message>
        <source>Can not open this video file, Decoder not found or not a valid video file:</source>
        <translation>Impossible d&apos;ouvrir ce fichier vidéo : aucun décodeur trouvé ou fichier vidéo non valide :</translation>
    </message>
    <message>
        <source>Total Target File Size (Estimate): %.2f MB</source>
        <translation>Taille totale estimée des sorties : %.2f MB</translation>
    </message>
    <message>
        <source>Total Source File Size: %.2f GB</source>
        <translation>Taille totale des sources : %.2f GB</translation>
    </message>
    <message>
        <source>Output Options</source>
        <translation>Options de sortie</translation>
    </message>
    <message>
        <source>The language file %1 cannot be loaded: it is not a Qt translation file (.qm). The texts of the user&apos;s language are used instead.</source>
        <translation>Impossible de charger le fichier de langue %1 : ce n&apos;est pas un fichier de traduction Qt (.qm). Les textes de votre langue sont utilisés à la place.</translation>
    </message>
    <message>
        <source>Video Decoder/Encoder initializatio failed.</source>
        <translation>L&apos;initialisation des décodeurs/encodeurs vidéo a échoué.</translation>
    </message>
    <message>
        <source>MP3 audio can only be written with the &quot;Music&quot; format; choose AAC for video outputs.</source>
        <translation>L&apos;audio MP3 n&apos;est possible qu&apos;avec le format « Music » ; choisissez AAC pour les sorties vidéo.</translation>
    </message>
    <message>
        <source>These sources have no video and were not converted; choose the &quot;Music&quot; format to convert them:</source>
        <translation>Ces sources n&apos;ont pas de vidéo et n&apos;ont pas été converties ; choisissez le format « Music » pour les convertir :</translation>
    </message>
    <message>
        <source>Invalid audio channel: the &quot;Channel&quot; option takes only &quot;Mono&quot; or &quot;Stereo&quot;.</source>
        <translation>Canaux audio non valides : l&apos;option « Canaux » n&apos;accepte que « Mono » ou « Stéréo ».</translation>
    </message>
    <message>
        <source>The computer was not powered off. The system refused the request:</source>
        <translation>L&apos;ordinateur n&apos;a pas été éteint. Le système a refusé la demande :</translation>
    </message>
    <message>
        <source>%1 (stopped)</source>
        <translation>%1 (arrêté)</translation>
    </message>
    <message>
        <source>The file does not exist:</source>
        <translation>Le fichier n&apos;existe pas :</translation>
    </message>
    <message>
        <source>The profile data file is damaged and cannot be read, program may not install correctly:</source>
        <translation>Le fichier des profils est endommagé et illisible ; le programme n&apos;est peut-être pas installé correctement :</translation>
    </message>
    <message>
        <source>The saved setting &quot;%1&quot; holds a value that cannot be used; &quot;%2&quot; is used instead.</source>
        <translation>Le réglage enregistré « %1 » contient une valeur inutilisable ; « %2 » est utilisé à la place.</translation>
    </message>
    <message>
        <source>Outputs cannot be written to a folder whose name is not UTF-8 text; rename it or choose another:</source>
        <translation>Impossible d&apos;écrire dans un dossier dont le nom n&apos;est pas du texte UTF-8 ; renommez-le ou choisissez-en un autre :</translation>
    </message>
    <message>
        <source>Still stopping: the output file is being finished. Interrupt once more to end at once and leave it unfinished.</source>
        <translation>Arrêt en cours : le fichier de sortie est en cours de finalisation. Interrompez encore une fois pour arrêter tout de suite en le laissant inachevé.</translation>
    </message>
    <message>
        <source>Nothing was converted: the output folder cannot be written to.
%1
The system says: %2</source>
        <translation>Rien n&apos;a été converti : impossible d&apos;écrire dans le dossier de sortie.
%1
Le système indique : %2</translation>
    </message>
    <message>
        <source>The output folder did not exist and was made: %1</source>
        <translation>Le dossier de sortie n&apos;existait pas et a été créé : %1</translation>
    </message>
    <message>
        <source>Not every file was converted.</source>
        <translation>Tous les fichiers n&apos;ont pas été convertis.</translation>
    </message>
    <message>
        <source>Converted: %1</source>
        <translation>Convertis : %1</translation>
    </message>
    <message>
        <source>Failed: %1</source>
        <translation>Échecs : %1</translation>
    </message>
    <message>
        <source>Renamed because the name existed: %1</source>
        <translation>Renommés car le nom existait : %1</translation>
    </message>
    <message>
        <source>Skipped: %1</source>
        <translation>Ignorés : %1</translation>
    </message>
    <message>
        <source>Stopped: %1</source>
        <translation>Arrêtés : %1</translation>
    </message>
    <message>
        <source>%1: it has no video; choose the &quot;Music&quot; format to convert it.</source>
        <translation>%1 : pas de vidéo ; choisissez le format « Music » pour le convertir.</translation>
    </message>
    <message>
        <source>%1: less than one second is selected.</source>
        <translation>%1 : moins d&apos;une seconde est sélectionnée.</translation>
    </message>
    <message>
        <source>%1: not converted, the batch was stopped.</source>
        <translation>%1 : non converti, le lot a été arrêté.</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1 : %2</translation>
    </message>
    <message>
        <source>%1 to %2: %3</source>
        <translation>%1 vers %2 : %3</translation>
    </message>
    <message>
        <source>%1 -&gt; %2</source>
        <translation>%1 -&gt; %2</translation>
    </message>
    <message>
        <source>%1: stopped by the user.</source>
        <translation>%1 : arrêté par l&apos;utilisateur.</translation>
    </message>
    <message>
        <source>... and %1 more</source>
        <translation>... et %1 de plus</translation>
    </message>
    <message>
        <source>The conversion failed.</source>
        <translation>La conversion a échoué.</translation>
    </message>
    <message>
        <source>%1 (a file named %2 was there already)</source>
        <translation>%1 (un fichier nommé %2 existait déjà)</translation>
    </message>
    <message>
        <source>Waiting</source>
        <translation>En attente</translation>
    </message>
    <message>
        <source>Converting</source>
        <translation>Conversion</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Terminé</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>Échec</translation>
    </message>
    <message>
        <source>Skipped</source>
        <translation>Ignoré</translation>
    </message>
    <message>
        <source>Stopped</source>
        <translation>Arrêté</translation>
    </message>
    <message>
        <source>Clipvane Pro</source>
        <translation>Clipvane Pro</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Fichier</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>É&amp;dition</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Affichage</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>Aid&amp;e</translation>
    </message>
    <message>
        <source>&amp;Toolbars</source>
        <translation>&amp;Barres d&apos;outils</translation>
    </message>
    <message>
        <source>Skins</source>
        <translation>Thèmes</translation>
    </message>
    <message>
        <source>&amp;Add (Auto detect)</source>
        <translation>&amp;Ajouter (détection auto)</translation>
    </message>
    <message>
        <source>Add (Directshow)</source>
        <translation>Ajouter (Directshow)</translation>
    </message>
    <message>
        <source>&amp;Remove</source>
        <translation>&amp;Supprimer</translation>
    </message>
    <message>
        <source>&amp;Clear</source>
        <translation>&amp;Vider</translation>
    </message>
    <message>
        <source>&amp;Start</source>
        <translation>&amp;Démarrer</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Quitter</translation>
    </message>
    <message>
        <source>Move &amp;Up</source>
        <translation>&amp;Monter</translation>
    </message>
    <message>
        <source>Move &amp;Down</source>
        <translation>Descen&amp;dre</translation>
    </message>
    <message>
        <source>Trim Video</source>
        <translation>Découper la vidéo</translation>
    </message>
    <message>
        <source>&amp;Toolbar</source>
        <translation>&amp;Barre d&apos;outils</translation>
    </message>
    <message>
        <source>&amp;Status Bar</source>
        <translation>Barre d&apos;é&amp;tat</translation>
    </message>
    <message>
        <source>Option Pane</source>
        <translation>Volet des options</translation>
    </message>
    <message>
        <source>Online &amp;Help</source>
        <translation>&amp;Aide en ligne</translation>
    </message>
    <message>
        <source>&amp;Tip of the Day</source>
        <translation>&amp;Astuce du jour</translation>
    </message>
    <message>
        <source>Home Page</source>
        <translation>Page d&apos;accueil</translation>
    </message>
    <message>
        <source>Technical Support</source>
        <translation>Assistance technique</translation>
    </message>
    <message>
        <source>&amp;About...</source>
        <translation>À &amp;propos...</translation>
    </message>
    <message>
        <source>Context Help</source>
        <translation>Aide contextuelle</translation>
    </message>
    <message>
        <source>Next Pane</source>
        <translation>Volet suivant</translation>
    </message>
    <message>
        <source>Previous Pane</source>
        <translation>Volet précédent</translation>
    </message>
    <message>
        <source>No Skin</source>
        <translation>Aucun thème</translation>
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
        <translation>[Thèmes personnalisés]</translation>
    </message>
    <message>
        <source>Standard</source>
        <translation>Standard</translation>
    </message>
    <message>
        <source>Menu Bar</source>
        <translation>Barre de menus</translation>
    </message>
    <message>
        <source>Visit the web site</source>
        <translation>Visiter le site web</translation>
    </message>
    <message>
        <source>About Clipvane Pro</source>
        <translation>À propos de Clipvane Pro</translation>
    </message>
    <message>
        <source>Prepares video and music for Apple&apos;s portable players: iPod, iPhone and iPad.</source>
        <translation>Prépare vidéos et musique pour les baladeurs d&apos;Apple : iPod, iPhone et iPad.</translation>
    </message>
    <message>
        <source>Tip of the Day</source>
        <translation>Astuce du jour</translation>
    </message>
    <message>
        <source>Did you know...</source>
        <translation>Le saviez-vous...</translation>
    </message>
    <message>
        <source>&amp;Show tips on startup</source>
        <translation>&amp;Afficher les astuces au démarrage</translation>
    </message>
    <message>
        <source>&amp;Next Tip</source>
        <translation>Astuce &amp;suivante</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Fermer</translation>
    </message>
    <message>
        <source>Tips file does not exist in the prescribed directory</source>
        <translation>Le fichier des astuces est absent du dossier prévu</translation>
    </message>
    <message>
        <source>Customize</source>
        <translation>Personnaliser</translation>
    </message>
    <message>
        <source>Commands</source>
        <translation>Commandes</translation>
    </message>
    <message>
        <source>Keyboard</source>
        <translation>Clavier</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Options</translation>
    </message>
    <message>
        <source>Categories:</source>
        <translation>Catégories :</translation>
    </message>
    <message>
        <source>Commands:</source>
        <translation>Commandes :</translation>
    </message>
    <message>
        <source>Press new shortcut key:</source>
        <translation>Nouveau raccourci clavier :</translation>
    </message>
    <message>
        <source>Current keys:</source>
        <translation>Raccourcis actuels :</translation>
    </message>
    <message>
        <source>&amp;Assign</source>
        <translation>&amp;Attribuer</translation>
    </message>
    <message>
        <source>Reset &amp;All</source>
        <translation>&amp;Tout réinitialiser</translation>
    </message>
    <message>
        <source>Large icons</source>
        <translation>Grandes icônes</translation>
    </message>
    <message>
        <source>Show ScreenTips on toolbars</source>
        <translation>Afficher les info-bulles des barres d&apos;outils</translation>
    </message>
    <message>
        <source>Show shortcut keys in ScreenTips</source>
        <translation>Afficher les raccourcis dans les info-bulles</translation>
    </message>
    <message>
        <source>Convert &amp;Failed Again</source>
        <translation>Reconvertir les é&amp;checs</translation>
    </message>
    <message>
        <source>Show Tip of the Day at startup</source>
        <translation>Afficher l&apos;astuce du jour au démarrage</translation>
    </message>
    <message>
        <source>Description:</source>
        <translation>Description :</translation>
    </message>
    <message>
        <source>Toolbars and menus</source>
        <translation>Barres d&apos;outils et menus</translation>
    </message>
    <message>
        <source>Clipvane Pro: the desktop program needs a graphical display, and none was found (DISPLAY and WAYLAND_DISPLAY are not set).
Start it from a desktop session, or convert on the command line instead:
  ./clipvane convert FILE...      (clipvane-cli convert FILE... when installed)</source>
        <translation>Clipvane Pro : le programme de bureau a besoin d&apos;un affichage graphique et aucun n&apos;a été trouvé (DISPLAY et WAYLAND_DISPLAY ne sont pas définis).
Lancez-le depuis une session de bureau, ou convertissez en ligne de commande :
  ./clipvane convert FICHIER...      (clipvane-cli convert FICHIER... une fois installé)</translation>
    </message>
    <message>
        <source>Remove every file from the convert queue?</source>
        <translation>Retirer tous les fichiers de la file de conversion ?</translation>
    </message>
    <message>
        <source>%1 is already the shortcut of &quot;%2&quot;.
Take it from &quot;%2&quot; and give it to &quot;%3&quot;?</source>
        <translation>%1 est déjà le raccourci de « %2 ».
Le retirer à « %2 » et l&apos;attribuer à « %3 » ?</translation>
    </message>
    <message>
        <source>Nothing on this desktop opens web pages. To visit the page, copy its address into a web browser:</source>
        <translation>Rien sur ce bureau n&apos;ouvre les pages web. Pour visiter la page, copiez son adresse dans un navigateur :</translation>
    </message>
    <message>
        <source>Nothing on this desktop opens folders. The folder is:</source>
        <translation>Rien sur ce bureau n&apos;ouvre les dossiers. Le dossier est :</translation>
    </message>
    <message>
        <source>Nothing on this desktop opens this page. To read it, open this file in a web browser:</source>
        <translation>Rien sur ce bureau n&apos;ouvre cette page. Pour la lire, ouvrez ce fichier dans un navigateur :</translation>
    </message>
    <message>
        <source>New Menu</source>
        <translation>Nouveau menu</translation>
    </message>
    <message>
        <source>All Commands</source>
        <translation>Toutes les commandes</translation>
    </message>
    <message>
        <source>Built-in Menus</source>
        <translation>Menus intégrés</translation>
    </message>
    <message>
        <source>Add a source video file to convert queue, detect decoder automatically.</source>
        <translation>Ajouter une vidéo à la file de conversion, décodeur détecté automatiquement.</translation>
    </message>
    <message>
        <source>Remove selected file from convert queue.</source>
        <translation>Retirer le fichier sélectionné de la file de conversion.</translation>
    </message>
    <message>
        <source>Clear convert queue.</source>
        <translation>Vider la file de conversion.</translation>
    </message>
    <message>
        <source>Start convert.</source>
        <translation>Lancer la conversion.</translation>
    </message>
    <message>
        <source>Move selected video forward.</source>
        <translation>Avancer la vidéo sélectionnée.</translation>
    </message>
    <message>
        <source>Move selected video backward.</source>
        <translation>Reculer la vidéo sélectionnée.</translation>
    </message>
    <message>
        <source>Set the begining point and the ending point that you want to convert.</source>
        <translation>Définir le point de début et le point de fin à convertir.</translation>
    </message>
    <message>
        <source>Change output options.</source>
        <translation>Modifier les options de sortie.</translation>
    </message>
    <message>
        <source>Show a tip about using the program.</source>
        <translation>Afficher une astuce d&apos;utilisation.</translation>
    </message>
    <message>
        <source>Convert again only the files that failed in the last run.
Convert Failed Again</source>
        <translation>Reconvertir uniquement les fichiers en échec lors du dernier passage.
Reconvertir les échecs</translation>
    </message>
    <message>
        <source>Add a source video file to convert queue, use directshow decoder.</source>
        <translation>Ajouter une vidéo à la file de conversion avec le décodeur Directshow.</translation>
    </message>
    <message>
        <source>Visit Clipvane Pro&apos;s Web Site</source>
        <translation>Visiter le site de Clipvane Pro</translation>
    </message>
    <message>
        <source>Visit technical support web page.</source>
        <translation>Visiter la page d&apos;assistance technique.</translation>
    </message>
    <message>
        <source>Customize application appearance, toolbars, and menus
&amp;Customize...</source>
        <translation>Personnaliser l&apos;apparence, les barres d&apos;outils et les menus
&amp;Personnaliser...</translation>
    </message>
    <message>
        <source>For Help, press F1</source>
        <translation>Pour obtenir de l&apos;aide, appuyez sur F1</translation>
    </message>
    <message>
        <source>Display program information and version number.</source>
        <translation>Afficher les informations et la version du programme.</translation>
    </message>
    <message>
        <source>Quit the application.</source>
        <translation>Quitter l&apos;application.</translation>
    </message>
    <message>
        <source>Open the help page.</source>
        <translation>Ouvrir la page d&apos;aide.</translation>
    </message>
    <message>
        <source>Show or hide the toolbar.</source>
        <translation>Afficher ou masquer la barre d&apos;outils.</translation>
    </message>
    <message>
        <source>Show or hide the status bar.</source>
        <translation>Afficher ou masquer la barre d&apos;état.</translation>
    </message>
    <message>
        <source>The process finished successfully.
You may add the encoded video to iTunes then sync to your iPod now. 
Enjoy it!</source>
        <translation>L&apos;opération s&apos;est terminée avec succès.
Vous pouvez maintenant ajouter la vidéo à iTunes puis la synchroniser avec votre iPod.
Bon visionnage !</translation>
    </message>
    <message>
        <source>The path is too long to be used (at most %1 bytes):
%2</source>
        <translation>Le chemin est trop long (%1 octets au plus) :
%2</translation>
    </message>
    <message>
        <source>All subtitles</source>
        <translation>Tous les sous-titres</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Aucun</translation>
    </message>
    <message>
        <source>%1 (burn in)</source>
        <translation>%1 (incrustés)</translation>
    </message>
    <message>
        <source>%1, forced only</source>
        <translation>%1, forcés seulement</translation>
    </message>
    <message>
        <source>Unknown language</source>
        <translation>Langue inconnue</translation>
    </message>
    <message>
        <source>%1: plays it</source>
        <translation>%1 : la lit</translation>
    </message>
    <message>
        <source>%1: does not play it</source>
        <translation>%1 : ne la lit pas</translation>
    </message>
    <message>
        <source>%1: %2; the device takes %3</source>
        <translation>%1 : %2 ; l’appareil accepte %3</translation>
    </message>
    <message>
        <source>at most %1</source>
        <translation>au plus %1</translation>
    </message>
    <message>
        <source>cannot be read: %1</source>
        <translation>illisible : %1</translation>
    </message>
    <message>
        <source>the stream needs level %1</source>
        <translation>le flux demande le niveau %1</translation>
    </message>
    <message>
        <source>the header says level %1</source>
        <translation>l’en-tête indique le niveau %1</translation>
    </message>
    <message>
        <source>runs %1 kbit short in a %2 kbit buffer filled at %3 kbit/s</source>
        <translation>il manque %1 kbit dans un tampon de %2 kbit rempli à %3 kbit/s</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a device type of &apos;clipvane-cli profiles&apos;</source>
        <translation>«&#xa0;%1&#xa0;» n’est pas un type d’appareil de «&#xa0;clipvane-cli profiles&#xa0;»</translation>
    </message>
    <message>
        <source>Check &amp;Files for a Device...</source>
        <translation>&amp;Vérifier des fichiers pour un appareil...</translation>
    </message>
    <message>
        <source>Does It Play?</source>
        <translation>Est-ce lisible&#xa0;?</translation>
    </message>
    <message>
        <source>no video or audio stream</source>
        <translation>aucun flux vidéo ou audio</translation>
    </message>
    <message>
        <source>%1 plays no %2 of %3: %4 is used instead.</source>
        <translation>%1 ne lit pas %2 de %3&#xa0;: %4 est utilisé à la place.</translation>
    </message>
    <message>
        <source>%1 plays no %2 of %3 (--strict).</source>
        <translation>%1 ne lit pas %2 de %3 (--strict).</translation>
    </message>
    <message>
        <source>All languages</source>
        <translation>Toutes les langues</translation>
    </message>
    <message>
        <source>Keep every audio language</source>
        <translation>Garder toutes les langues audio</translation>
    </message>
    <message>
        <source>%1 has no audio menu: only the chosen audio track is kept.</source>
        <translation>%1 n&apos;a pas de menu audio : seule la piste audio choisie est gardée.</translation>
    </message>
    <message>
        <source>The joined sources do not offer the same audio languages: only the chosen audio track is kept.</source>
        <translation>Les sources réunies n&apos;offrent pas les mêmes langues audio : seule la piste audio choisie est gardée.</translation>
    </message>
    <message>
        <source>The folder holds no media files:</source>
        <translation>Le dossier ne contient aucun fichier multimédia :</translation>
    </message>
    <message>
        <source>%1: left alone, its output is complete already: %2</source>
        <translation>%1 : laissé tel quel, sa sortie est déjà complète : %2</translation>
    </message>
    <message>
        <source>Add F&amp;older...</source>
        <translation>Ajouter un d&amp;ossier...</translation>
    </message>
    <message>
        <source>Add the Media Files of a Folder</source>
        <translation>Ajouter les fichiers multimédias d&apos;un dossier</translation>
    </message>
    <message>
        <source>Add the media files of a folder and its subfolders to convert queue.
Add Folder</source>
        <translation>Ajouter à la file de conversion les fichiers multimédias d&apos;un dossier et de ses sous-dossiers.
Ajouter un dossier</translation>
    </message>
    <message>
        <source>Files at Once
How many files of the queue are converted at the same time. Automatic: as many as keep the processors busy at this output size.</source>
        <translation>Fichiers simultanés
Nombre de fichiers de la liste convertis en même temps. Automatique : autant qu&apos;il en faut pour occuper les processeurs à cette taille de sortie.</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>Automatique</translation>
    </message>
</context>
<context>
    <name>ProgressView</name>
    <message>
        <source>File %1 of %2</source>
        <translation>Fichier %1 sur %2</translation>
    </message>
</context>
<context>
    <name>SourceItem</name>
    <message>
        <source>%1 (from %2 to %3)</source>
        <translation>%1 (de %2 à %3)</translation>
    </message>
    <message>
        <source>Mono</source>
        <translation>Mono</translation>
    </message>
    <message>
        <source>Stereo</source>
        <translation>Stéréo</translation>
    </message>
    <message>
        <source>5.1 Channels</source>
        <translation>5.1 canaux</translation>
    </message>
    <message>
        <source>%1 Channels</source>
        <translation>%1 canaux</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Aucune</translation>
    </message>
</context>
<context>
    <name>clipvane-cli</name>
    <message>
        <source>  Decoded by the system&apos;s media framework</source>
        <translation>  Décodé par le framework multimédia du système</translation>
    </message>
    <message>
        <source> (its subfolders have some: --recursive converts them)</source>
        <translation> (ses sous-dossiers en contiennent : --recursive les convertit)</translation>
    </message>
</context>
</TS>
