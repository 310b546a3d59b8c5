<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name>CDlgEncode</name>
    <message>
        <source>Converting in progress...</source>
        <translation>Conversión en curso...</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Vista previa</translation>
    </message>
    <message>
        <source>Statistic</source>
        <translation>Estadísticas</translation>
    </message>
    <message>
        <source>Elapsed:</source>
        <translation>Transcurrido:</translation>
    </message>
    <message>
        <source>Remaining:</source>
        <translation>Restante:</translation>
    </message>
    <message>
        <source>Frame:</source>
        <translation>Fotograma:</translation>
    </message>
    <message>
        <source>Speed:</source>
        <translation>Velocidad:</translation>
    </message>
    <message>
        <source>Size:</source>
        <translation>Tamaño:</translation>
    </message>
    <message>
        <source>Bitrate:</source>
        <translation>Tasa de bits:</translation>
    </message>
    <message>
        <source>After conversion</source>
        <translation>Después de la conversión</translation>
    </message>
    <message>
        <source>Shutdown computer</source>
        <translation>Apagar el equipo</translation>
    </message>
    <message>
        <source>Open output folder</source>
        <translation>Abrir la carpeta de salida</translation>
    </message>
    <message>
        <source>CPU Usage:</source>
        <translation>Uso de CPU:</translation>
    </message>
    <message>
        <source>Creating video:</source>
        <translation>Creando vídeo:</translation>
    </message>
    <message>
        <source>All files, remaining:</source>
        <translation>Todos los archivos, restante:</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>File %1 of %2, %3% - </source>
        <translation>Archivo %1 de %2, %3 % - </translation>
    </message>
    <message>
        <source>Preview picture</source>
        <translation>Imagen de vista previa</translation>
    </message>
    <message>
        <source>The picture being converted</source>
        <translation>La imagen que se está convirtiendo</translation>
    </message>
    <message>
        <source>CPU Usage</source>
        <translation>Uso de CPU</translation>
    </message>
    <message>
        <source>Progress of this file</source>
        <translation>Progreso de este archivo</translation>
    </message>
    <message>
        <source>Progress of all files</source>
        <translation>Progreso de todos los archivos</translation>
    </message>
    <message>
        <source>Progress of %1</source>
        <translation>Progreso de %1</translation>
    </message>
</context>
<context>
    <name>CDlgFileExist</name>
    <message>
        <source>File Exist...</source>
        <translation>El archivo ya existe...</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Sí</translation>
    </message>
    <message>
        <source>&amp;Do the same for the other files</source>
        <translation>&amp;Hacer lo mismo con los demás archivos</translation>
    </message>
    <message>
        <source>File already exist:</source>
        <translation>El archivo ya existe:</translation>
    </message>
    <message>
        <source>Press Yes to overwrite it, Press No to using this filename:</source>
        <translation>Pulse Sí para sobrescribirlo o No para usar este nombre:</translation>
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
        <translation>Recortar vídeo</translation>
    </message>
    <message>
        <source>Set Start</source>
        <translation>Fijar inicio</translation>
    </message>
    <message>
        <source>Set End</source>
        <translation>Fijar final</translation>
    </message>
    <message>
        <source>Selected Length:</source>
        <translation>Duración seleccionada:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Preview picture</source>
        <translation>Imagen de vista previa</translation>
    </message>
    <message>
        <source>Position</source>
        <translation>Posición</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Tiempo</translation>
    </message>
    <message>
        <source>To the beginning</source>
        <translation>Al principio</translation>
    </message>
    <message>
        <source>Back 60 seconds</source>
        <translation>Retroceder 60 segundos</translation>
    </message>
    <message>
        <source>Back 1 second</source>
        <translation>Retroceder 1 segundo</translation>
    </message>
    <message>
        <source>Forward 1 second</source>
        <translation>Avanzar 1 segundo</translation>
    </message>
    <message>
        <source>Forward 60 seconds</source>
        <translation>Avanzar 60 segundos</translation>
    </message>
    <message>
        <source>To the end</source>
        <translation>Al final</translation>
    </message>
</context>
<context>
    <name>CInfoListCtrl</name>
    <message>
        <source>Target Device</source>
        <translation>Dispositivo de destino</translation>
    </message>
    <message>
        <source>Profile</source>
        <translation>Perfil</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Añadir</translation>
    </message>
    <message>
        <source>Visit our website for more iPod software</source>
        <translation>Visite nuestro sitio web para más software para iPod</translation>
    </message>
    <message>
        <source>More iPod &amp; iPhone Software</source>
        <translation>Más software para iPod &amp; iPhone</translation>
    </message>
    <message>
        <source>Visit our Weblog</source>
        <translation>Visite nuestro blog</translation>
    </message>
    <message>
        <source>iPod &amp; iPhone Software Blog</source>
        <translation>Blog de software para iPod &amp; iPhone</translation>
    </message>
    <message>
        <source>Getting Started...</source>
        <translation>Primeros pasos...</translation>
    </message>
    <message>
        <source>1. In the %1 pane, click %2 and %3 to choose an output format.</source>
        <translation>1. En el panel %1, haga clic en %2 y %3 para elegir un formato de salida.</translation>
    </message>
    <message>
        <source>2. Click the %1 %2 button to add one or more input files; you can also drag files from your file manager and drop them on this window.</source>
        <translation>2. Haga clic en el botón %1 %2 para añadir uno o varios archivos; también puede arrastrar archivos desde su gestor de archivos y soltarlos en esta ventana.</translation>
    </message>
    <message>
        <source>3. Click the %1 %2 button to start converting.</source>
        <translation>3. Haga clic en el botón %1 %2 para empezar la conversión.</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Iniciar</translation>
    </message>
    <message>
        <source>Convert queue</source>
        <translation>Cola de conversión</translation>
    </message>
    <message>
        <source>Scroll the convert queue</source>
        <translation>Desplazar la cola de conversión</translation>
    </message>
    <message>
        <source>Scroll the convert queue sideways</source>
        <translation>Desplazar la cola horizontalmente</translation>
    </message>
</context>
<context>
    <name>CMovaraView</name>
    <message>
        <source>All Supported Video Files</source>
        <translation>Todos los archivos de vídeo compatibles</translation>
    </message>
    <message>
        <source>3GPP/3GPP2 Files(*.3gp;*.3gpp2)</source>
        <translation>Archivos 3GPP/3GPP2(*.3gp;*.3gpp2)</translation>
    </message>
    <message>
        <source>DV Video Files(*.dv)</source>
        <translation>Archivos de vídeo DV(*.dv)</translation>
    </message>
    <message>
        <source>QuickTime Files(*.mov;*.qt)</source>
        <translation>Archivos QuickTime(*.mov;*.qt)</translation>
    </message>
    <message>
        <source>Macromedia Flash Files(*.flv)</source>
        <translation>Archivos Macromedia Flash(*.flv)</translation>
    </message>
    <message>
        <source>MPEG-4 Files(*.mp4)</source>
        <translation>Archivos MPEG-4(*.mp4)</translation>
    </message>
    <message>
        <source>Real Media Files(*.rm;*.ram;*.rmvb)</source>
        <translation>Archivos Real Media(*.rm;*.ram;*.rmvb)</translation>
    </message>
    <message>
        <source>Windows Media Files(*.wmv;*.asf)</source>
        <translation>Archivos Windows Media(*.wmv;*.asf)</translation>
    </message>
    <message>
        <source>MPEG Files(*.mpg;*.mpeg)</source>
        <translation>Archivos MPEG(*.mpg;*.mpeg)</translation>
    </message>
    <message>
        <source>VCD/SVCD/DVD Files(*.dat;*.vob)</source>
        <translation>Archivos VCD/SVCD/DVD(*.dat;*.vob)</translation>
    </message>
    <message>
        <source>AviSynth Files(*.avs)</source>
        <translation>Archivos AviSynth(*.avs)</translation>
    </message>
    <message>
        <source>All Files (*.*)</source>
        <translation>Todos los archivos (*.*)</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Abrir</translation>
    </message>
    <message>
        <source>Adding files...</source>
        <translation>Añadiendo archivos...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>AVI Files(*.avi)</source>
        <translation>Archivos AVI(*.avi)</translation>
    </message>
</context>
<context>
    <name>CMySliderCtrl</name>
    <message>
        <source>Selected from %1 to %2</source>
        <translation>Seleccionado de %1 a %2</translation>
    </message>
</context>
<context>
    <name>CPropertyGrid</name>
    <message>
        <source>Options</source>
        <translation>Opciones</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Descripción</translation>
    </message>
    <message>
        <source>Choose: %1</source>
        <translation>Elegir: %1</translation>
    </message>
    <message>
        <source>%1 (slider)</source>
        <translation>%1 (control deslizante)</translation>
    </message>
    <message>
        <source>checked</source>
        <translation>marcado</translation>
    </message>
    <message>
        <source>not checked</source>
        <translation>sin marcar</translation>
    </message>
    <message>
        <source>%1: %2 (read-only)</source>
        <translation>%1: %2 (solo lectura)</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>%1 (read-only)</source>
        <translation>%1 (solo lectura)</translation>
    </message>
</context>
<context>
    <name>CVInfoCtrl</name>
    <message>
        <source>Double click to trim the video</source>
        <translation>Doble clic para recortar el vídeo</translation>
    </message>
    <message>
        <source>Video:</source>
        <translation>Vídeo:</translation>
    </message>
    <message>
        <source>Audio:</source>
        <translation>Audio:</translation>
    </message>
    <message>
        <source>Output:</source>
        <translation>Salida:</translation>
    </message>
    <message>
        <source>Preview picture</source>
        <translation>Imagen de vista previa</translation>
    </message>
    <message>
        <source>Picture and position</source>
        <translation>Imagen y posición</translation>
    </message>
    <message>
        <source>Source description</source>
        <translation>Descripción del origen</translation>
    </message>
    <message>
        <source>Picture position</source>
        <translation>Posición de la imagen</translation>
    </message>
    <message>
        <source>Moves the preview picture through the selected part of the source</source>
        <translation>Recorre con la imagen de vista previa la parte seleccionada del origen</translation>
    </message>
    <message>
        <source>Audio track</source>
        <translation>Pista de audio</translation>
    </message>
    <message>
        <source>Output file name</source>
        <translation>Nombre del archivo de salida</translation>
    </message>
    <message>
        <source>Subtitles:</source>
        <translation>Subtítulos:</translation>
    </message>
</context>
<context>
    <name>Clipvane</name>
    <message>
        <source>OLE initialization failed.  Make sure that the OLE libraries are the correct version.</source>
        <translation>Error al inicializar OLE. Compruebe que las bibliotecas OLE son de la versión correcta.</translation>
    </message>
    <message>
        <source>Do you really want to cancel the operation?</source>
        <translation>¿Seguro que desea cancelar la operación?</translation>
    </message>
    <message>
        <source>Create convert engine failed.</source>
        <translation>No se pudo crear el motor de conversión.</translation>
    </message>
    <message>
        <source>Windows sockets initialization failed.</source>
        <translation>Error al inicializar la red.</translation>
    </message>
    <message>
        <source>Convert process cancel by user.</source>
        <translation>Conversión cancelada por el usuario.</translation>
    </message>
    <message>
        <source>File Settings
Set output folder and file name.</source>
        <translation>Opciones de archivo
Definir la carpeta y el nombre de salida.</translation>
    </message>
    <message>
        <source>Join Videos Into One
Check to join all videos into one video file, uncheck to batch convert videos one to one.</source>
        <translation>Unir vídeos en uno
Marque para unir todos los vídeos en un solo archivo; desmarque para convertir cada vídeo por separado.</translation>
    </message>
    <message>
        <source>Output Folder
Select the folder for store output video file.</source>
        <translation>Carpeta de salida
Elija la carpeta donde guardar los vídeos convertidos.</translation>
    </message>
    <message>
        <source>Please select output folder</source>
        <translation>Seleccione la carpeta de salida</translation>
    </message>
    <message>
        <source>Profiles
Setting profiles for iPod.</source>
        <translation>Perfiles
Perfiles para el iPod.</translation>
    </message>
    <message>
        <source>Target Device
Select target iPod Model.</source>
        <translation>Dispositivo de destino
Elija el modelo de iPod de destino.</translation>
    </message>
    <message>
        <source>Profile
Select a profile as you need.</source>
        <translation>Perfil
Elija el perfil que necesite.</translation>
    </message>
    <message>
        <source>Video Setting
Set properties of output video stream.</source>
        <translation>Opciones de vídeo
Propiedades de la secuencia de vídeo de salida.</translation>
    </message>
    <message>
        <source>Output Format
Set target video file format.</source>
        <translation>Formato de salida
Formato del archivo de vídeo de destino.</translation>
    </message>
    <message>
        <source>Format
Set target video file format.</source>
        <translation>Formato
Formato del archivo de vídeo de destino.</translation>
    </message>
    <message>
        <source>Video Codec
Set the codec for encode video stream.</source>
        <translation>Códec de vídeo
Códec para codificar el vídeo.</translation>
    </message>
    <message>
        <source>Video Size
Set video frame size.</source>
        <translation>Tamaño de vídeo
Tamaño del fotograma.</translation>
    </message>
    <message>
        <source>Bitrate(kbps)
Set video bitrate.</source>
        <translation>Tasa de bits (kbps)
Tasa de bits del vídeo.</translation>
    </message>
    <message>
        <source>Frame rate
Set video frame rate.</source>
        <translation>Velocidad de fotogramas
Fotogramas por segundo.</translation>
    </message>
    <message>
        <source>Audio Setting
Set properties of output audio stream.</source>
        <translation>Opciones de audio
Propiedades de la secuencia de audio de salida.</translation>
    </message>
    <message>
        <source>Audio Codec
Set the codec for encode audio stream.</source>
        <translation>Códec de audio
Códec para codificar el audio.</translation>
    </message>
    <message>
        <source>Channel
Set audio channel.</source>
        <translation>Canales
Canales de audio.</translation>
    </message>
    <message>
        <source>Bitrate(kbps)
Set audio bitrate.</source>
        <translation>Tasa de bits (kbps)
Tasa de bits del audio.</translation>
    </message>
    <message>
        <source>Sample Rate(Hz)
Set audio sample rate.</source>
        <translation>Frecuencia de muestreo (Hz)
Frecuencia de muestreo del audio.</translation>
    </message>
    <message>
        <source>Can not found profile data file, program may not install correctly.</source>
        <translation>No se encuentra el archivo de perfiles; puede que el programa no esté bien instalado.</translation>
    </message>
    <message>
        <source>Filename error, filename too long or contain invalid character.</source>
        <translation>Nombre de archivo incorrecto: demasiado largo o con caracteres no válidos.</translation>
    </message>
    <message>
        <source>Invalid video bitrate.</source>
        <translation>Tasa de bits de vídeo no válida.</translation>
    </message>
    <message>
        <source>Invalid audio bitrate.</source>
        <translation>Tasa de bits de audio no válida.</translation>
    </message>
    <message>
        <source>Invalid audio sample rate.</source>
        <translation>Frecuencia de muestreo no válida.</translation>
    </message>
    <message>
        <source>Total Source File Size: %.2f MB</source>
        <translation>Tamaño total de origen: %.2f MB</translation>
    </message>
    <message>
        <source>Keep Aspect Ratio</source>
        <translation>Mantener la relación de aspecto</translation>
    </message>
    <message>
        <source>Volume(%)
Change sound volume.</source>
        <translation>Volumen (%)
Cambiar el volumen.</translation>
    </message>
    <message>
        <source>Fast seeking not working for this video file.
You can try to re-add it with DirectShow decoder, or press OK to trim it without preview image.</source>
        <translation>La búsqueda rápida no funciona con este archivo de vídeo.
Puede volver a añadirlo con «Añadir (Directshow)» o pulsar Aceptar para recortarlo sin vista previa.</translation>
    </message>
    <message>
        <source>System</source>
        <translation>Sistema</translation>
    </message>
    <message>
        <source> Target Size: %.2f MB</source>
        <translation> Tamaño final: %.2f MB</translation>
    </message>
    <message>
        <source> Target Size: %.2f GB</source>
        <translation> Tamaño final: %.2f GB</translation>
    </message>
    <message>
        <source>CPU Usage</source>
        <translation>Uso de CPU</translation>
    </message>
    <message>
        <source>Total Target File Size (Estimate): %.2f GB</source>
        <translation>Tamaño total final (estimado): %.2f GB</translation>
    </message>
    <message>
        <source>Can not open this video file, Decoder not found or not a valid video file:</source>
        <translation>No se puede abrir este archivo de vídeo: no se encontró un decodificador o no es un vídeo válido:</translation>
    </message>
    <message>
        <source>Total Target File Size (Estimate): %.2f MB</source>
        <translation>Tamaño total final (estimado): %.2f MB</translation>
    </message>
    <message>
        <source>Total Source File Size: %.2f GB</source>
        <translation>Tamaño total de origen: %.2f GB</translation>
    </message>
    <message>
        <source>Output Options</source>
        <translation>Opciones de salida</translation>
    </message>
    <message>
        <source>The language file %1 cannot be loaded: it is not a Qt translation file (.qm). The texts of the user&apos;s language are used instead.</source>
        <translation>No se puede cargar el archivo de idioma %1: no es un archivo de traducción de Qt (.qm). Se usan los textos de su idioma.</translation>
    </message>
    <message>
        <source>Video Decoder/Encoder initializatio failed.</source>
        <translation>Error al inicializar los decodificadores/codificadores de vídeo.</translation>
    </message>
    <message>
        <source>MP3 audio can only be written with the &quot;Music&quot; format; choose AAC for video outputs.</source>
        <translation>El audio MP3 solo puede escribirse con el formato «Music»; elija AAC para salidas de vídeo.</translation>
    </message>
    <message>
        <source>These sources have no video and were not converted; choose the &quot;Music&quot; format to convert them:</source>
        <translation>Estos orígenes no tienen vídeo y no se convirtieron; elija el formato «Music» para convertirlos:</translation>
    </message>
    <message>
        <source>Invalid audio channel: the &quot;Channel&quot; option takes only &quot;Mono&quot; or &quot;Stereo&quot;.</source>
        <translation>Canal de audio no válido: la opción «Canales» solo admite «Mono» o «Estéreo».</translation>
    </message>
    <message>
        <source>The computer was not powered off. The system refused the request:</source>
        <translation>El equipo no se apagó. El sistema rechazó la petición:</translation>
    </message>
    <message>
        <source>%1 (stopped)</source>
        <translation>%1 (detenido)</translation>
    </message>
    <message>
        <source>The file does not exist:</source>
        <translation>El archivo no existe:</translation>
    </message>
    <message>
        <source>The profile data file is damaged and cannot be read, program may not install correctly:</source>
        <translation>El archivo de perfiles está dañado y no se puede leer; puede que el programa no esté bien instalado:</translation>
    </message>
    <message>
        <source>The saved setting &quot;%1&quot; holds a value that cannot be used; &quot;%2&quot; is used instead.</source>
        <translation>El ajuste guardado «%1» tiene un valor no utilizable; se usa «%2» en su lugar.</translation>
    </message>
    <message>
        <source>Outputs cannot be written to a folder whose name is not UTF-8 text; rename it or choose another:</source>
        <translation>No se puede escribir en una carpeta cuyo nombre no es texto UTF-8; cámbiele el nombre o elija otra:</translation>
    </message>
    <message>
        <source>Still stopping: the output file is being finished. Interrupt once more to end at once and leave it unfinished.</source>
        <translation>Deteniendo: se está terminando el archivo de salida. Interrumpa otra vez para terminar ya y dejarlo incompleto.</translation>
    </message>
    <message>
        <source>Nothing was converted: the output folder cannot be written to.
%1
The system says: %2</source>
        <translation>No se convirtió nada: no se puede escribir en la carpeta de salida.
%1
El sistema indica: %2</translation>
    </message>
    <message>
        <source>The output folder did not exist and was made: %1</source>
        <translation>La carpeta de salida no existía y se ha creado: %1</translation>
    </message>
    <message>
        <source>Not every file was converted.</source>
        <translation>No se convirtieron todos los archivos.</translation>
    </message>
    <message>
        <source>Converted: %1</source>
        <translation>Convertidos: %1</translation>
    </message>
    <message>
        <source>Failed: %1</source>
        <translation>Con error: %1</translation>
    </message>
    <message>
        <source>Renamed because the name existed: %1</source>
        <translation>Renombrados porque el nombre existía: %1</translation>
    </message>
    <message>
        <source>Skipped: %1</source>
        <translation>Omitidos: %1</translation>
    </message>
    <message>
        <source>Stopped: %1</source>
        <translation>Detenidos: %1</translation>
    </message>
    <message>
        <source>%1: it has no video; choose the &quot;Music&quot; format to convert it.</source>
        <translation>%1: no tiene vídeo; elija el formato «Music» para convertirlo.</translation>
    </message>
    <message>
        <source>%1: less than one second is selected.</source>
        <translation>%1: hay menos de un segundo seleccionado.</translation>
    </message>
    <message>
        <source>%1: not converted, the batch was stopped.</source>
        <translation>%1: no convertido, se detuvo el lote.</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>%1 to %2: %3</source>
        <translation>%1 a %2: %3</translation>
    </message>
    <message>
        <source>%1 -&gt; %2</source>
        <translation>%1 -&gt; %2</translation>
    </message>
    <message>
        <source>%1: stopped by the user.</source>
        <translation>%1: detenido por el usuario.</translation>
    </message>
    <message>
        <source>... and %1 more</source>
        <translation>... y %1 más</translation>
    </message>
    <message>
        <source>The conversion failed.</source>
        <translation>La conversión falló.</translation>
    </message>
    <message>
        <source>%1 (a file named %2 was there already)</source>
        <translation>%1 (ya existía un archivo llamado %2)</translation>
    </message>
    <message>
        <source>Waiting</source>
        <translation>En espera</translation>
    </message>
    <message>
        <source>Converting</source>
        <translation>Convirtiendo</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Hecho</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Skipped</source>
        <translation>Omitido</translation>
    </message>
    <message>
        <source>Stopped</source>
        <translation>Detenido</translation>
    </message>
    <message>
        <source>Clipvane Pro</source>
        <translation>Clipvane Pro</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Archivo</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Editar</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Ver</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>Ay&amp;uda</translation>
    </message>
    <message>
        <source>&amp;Toolbars</source>
        <translation>&amp;Barras de herramientas</translation>
    </message>
    <message>
        <source>Skins</source>
        <translation>Temas</translation>
    </message>
    <message>
        <source>&amp;Add (Auto detect)</source>
        <translation>&amp;Añadir (detección automática)</translation>
    </message>
    <message>
        <source>Add (Directshow)</source>
        <translation>Añadir (Directshow)</translation>
    </message>
    <message>
        <source>&amp;Remove</source>
        <translation>&amp;Quitar</translation>
    </message>
    <message>
        <source>&amp;Clear</source>
        <translation>&amp;Vaciar</translation>
    </message>
    <message>
        <source>&amp;Start</source>
        <translation>&amp;Iniciar</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Salir</translation>
    </message>
    <message>
        <source>Move &amp;Up</source>
        <translation>S&amp;ubir</translation>
    </message>
    <message>
        <source>Move &amp;Down</source>
        <translation>&amp;Bajar</translation>
    </message>
    <message>
        <source>Trim Video</source>
        <translation>Recortar vídeo</translation>
    </message>
    <message>
        <source>&amp;Toolbar</source>
        <translation>&amp;Barra de herramientas</translation>
    </message>
    <message>
        <source>&amp;Status Bar</source>
        <translation>Barra de &amp;estado</translation>
    </message>
    <message>
        <source>Option Pane</source>
        <translation>Panel de opciones</translation>
    </message>
    <message>
        <source>Online &amp;Help</source>
        <translation>Ay&amp;uda en línea</translation>
    </message>
    <message>
        <source>&amp;Tip of the Day</source>
        <translation>&amp;Consejo del día</translation>
    </message>
    <message>
        <source>Home Page</source>
        <translation>Página principal</translation>
    </message>
    <message>
        <source>Technical Support</source>
        <translation>Soporte técnico</translation>
    </message>
    <message>
        <source>&amp;About...</source>
        <translation>&amp;Acerca de...</translation>
    </message>
    <message>
        <source>Context Help</source>
        <translation>Ayuda contextual</translation>
    </message>
    <message>
        <source>Next Pane</source>
        <translation>Panel siguiente</translation>
    </message>
    <message>
        <source>Previous Pane</source>
        <translation>Panel anterior</translation>
    </message>
    <message>
        <source>No Skin</source>
        <translation>Sin tema</translation>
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
        <translation>[Temas personalizados]</translation>
    </message>
    <message>
        <source>Standard</source>
        <translation>Estándar</translation>
    </message>
    <message>
        <source>Menu Bar</source>
        <translation>Barra de menús</translation>
    </message>
    <message>
        <source>Visit the web site</source>
        <translation>Visitar el sitio web</translation>
    </message>
    <message>
        <source>About Clipvane Pro</source>
        <translation>Acerca de Clipvane Pro</translation>
    </message>
    <message>
        <source>Prepares video and music for Apple&apos;s portable players: iPod, iPhone and iPad.</source>
        <translation>Prepara vídeo y música para los reproductores portátiles de Apple: iPod, iPhone e iPad.</translation>
    </message>
    <message>
        <source>Tip of the Day</source>
        <translation>Consejo del día</translation>
    </message>
    <message>
        <source>Did you know...</source>
        <translation>¿Sabía que...</translation>
    </message>
    <message>
        <source>&amp;Show tips on startup</source>
        <translation>&amp;Mostrar consejos al iniciar</translation>
    </message>
    <message>
        <source>&amp;Next Tip</source>
        <translation>&amp;Siguiente consejo</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Cerrar</translation>
    </message>
    <message>
        <source>Tips file does not exist in the prescribed directory</source>
        <translation>El archivo de consejos no está en la carpeta prevista</translation>
    </message>
    <message>
        <source>Customize</source>
        <translation>Personalizar</translation>
    </message>
    <message>
        <source>Commands</source>
        <translation>Comandos</translation>
    </message>
    <message>
        <source>Keyboard</source>
        <translation>Teclado</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Opciones</translation>
    </message>
    <message>
        <source>Categories:</source>
        <translation>Categorías:</translation>
    </message>
    <message>
        <source>Commands:</source>
        <translation>Comandos:</translation>
    </message>
    <message>
        <source>Press new shortcut key:</source>
        <translation>Pulse el nuevo atajo:</translation>
    </message>
    <message>
        <source>Current keys:</source>
        <translation>Atajos actuales:</translation>
    </message>
    <message>
        <source>&amp;Assign</source>
        <translation>&amp;Asignar</translation>
    </message>
    <message>
        <source>Reset &amp;All</source>
        <translation>Restablecer &amp;todo</translation>
    </message>
    <message>
        <source>Large icons</source>
        <translation>Iconos grandes</translation>
    </message>
    <message>
        <source>Show ScreenTips on toolbars</source>
        <translation>Mostrar información en pantalla en las barras</translation>
    </message>
    <message>
        <source>Show shortcut keys in ScreenTips</source>
        <translation>Mostrar atajos en la información en pantalla</translation>
    </message>
    <message>
        <source>Convert &amp;Failed Again</source>
        <translation>Convertir de nuevo los &amp;fallidos</translation>
    </message>
    <message>
        <source>Show Tip of the Day at startup</source>
        <translation>Mostrar el consejo del día al iniciar</translation>
    </message>
    <message>
        <source>Description:</source>
        <translation>Descripción:</translation>
    </message>
    <message>
        <source>Toolbars and menus</source>
        <translation>Barras de herramientas y menús</translation>
    </message>
    <message>
        <source>Clipvane Pro: the desktop program needs a graphical display, and none was found (DISPLAY and WAYLAND_DISPLAY are not set).
Start it from a desktop session, or convert on the command line instead:
  ./clipvane convert FILE...      (clipvane-cli convert FILE... when installed)</source>
        <translation>Clipvane Pro: el programa de escritorio necesita una pantalla gráfica y no se encontró ninguna (DISPLAY y WAYLAND_DISPLAY no están definidas).
Inícielo desde una sesión de escritorio o convierta desde la línea de órdenes:
  ./clipvane convert ARCHIVO...      (clipvane-cli convert ARCHIVO... una vez instalado)</translation>
    </message>
    <message>
        <source>Remove every file from the convert queue?</source>
        <translation>¿Quitar todos los archivos de la cola de conversión?</translation>
    </message>
    <message>
        <source>%1 is already the shortcut of &quot;%2&quot;.
Take it from &quot;%2&quot; and give it to &quot;%3&quot;?</source>
        <translation>%1 ya es el atajo de «%2».
¿Quitárselo a «%2» y asignarlo a «%3»?</translation>
    </message>
    <message>
        <source>Nothing on this desktop opens web pages. To visit the page, copy its address into a web browser:</source>
        <translation>Nada en este escritorio abre páginas web. Para visitar la página, copie su dirección en un navegador:</translation>
    </message>
    <message>
        <source>Nothing on this desktop opens folders. The folder is:</source>
        <translation>Nada en este escritorio abre carpetas. La carpeta es:</translation>
    </message>
    <message>
        <source>Nothing on this desktop opens this page. To read it, open this file in a web browser:</source>
        <translation>Nada en este escritorio abre esta página. Para leerla, abra este archivo en un navegador:</translation>
    </message>
    <message>
        <source>New Menu</source>
        <translation>Menú nuevo</translation>
    </message>
    <message>
        <source>All Commands</source>
        <translation>Todos los comandos</translation>
    </message>
    <message>
        <source>Built-in Menus</source>
        <translation>Menús integrados</translation>
    </message>
    <message>
        <source>Add a source video file to convert queue, detect decoder automatically.</source>
        <translation>Añadir un vídeo a la cola de conversión, con detección automática del decodificador.</translation>
    </message>
    <message>
        <source>Remove selected file from convert queue.</source>
        <translation>Quitar el archivo seleccionado de la cola de conversión.</translation>
    </message>
    <message>
        <source>Clear convert queue.</source>
        <translation>Vaciar la cola de conversión.</translation>
    </message>
    <message>
        <source>Start convert.</source>
        <translation>Iniciar la conversión.</translation>
    </message>
    <message>
        <source>Move selected video forward.</source>
        <translation>Adelantar el vídeo seleccionado.</translation>
    </message>
    <message>
        <source>Move selected video backward.</source>
        <translation>Atrasar el vídeo seleccionado.</translation>
    </message>
    <message>
        <source>Set the begining point and the ending point that you want to convert.</source>
        <translation>Fijar el punto inicial y el punto final que desea convertir.</translation>
    </message>
    <message>
        <source>Change output options.</source>
        <translation>Cambiar las opciones de salida.</translation>
    </message>
    <message>
        <source>Show a tip about using the program.</source>
        <translation>Mostrar un consejo de uso.</translation>
    </message>
    <message>
        <source>Convert again only the files that failed in the last run.
Convert Failed Again</source>
        <translation>Convertir de nuevo solo los archivos que fallaron la última vez.
Convertir de nuevo los fallidos</translation>
    </message>
    <message>
        <source>Add a source video file to convert queue, use directshow decoder.</source>
        <translation>Añadir un vídeo a la cola de conversión con el decodificador Directshow.</translation>
    </message>
    <message>
        <source>Visit Clipvane Pro&apos;s Web Site</source>
        <translation>Visitar el sitio web de Clipvane Pro</translation>
    </message>
    <message>
        <source>Visit technical support web page.</source>
        <translation>Visitar la página de soporte técnico.</translation>
    </message>
    <message>
        <source>Customize application appearance, toolbars, and menus
&amp;Customize...</source>
        <translation>Personalizar la apariencia, las barras y los menús
&amp;Personalizar...</translation>
    </message>
    <message>
        <source>For Help, press F1</source>
        <translation>Para obtener ayuda, pulse F1</translation>
    </message>
    <message>
        <source>Display program information and version number.</source>
        <translation>Mostrar la información y la versión del programa.</translation>
    </message>
    <message>
        <source>Quit the application.</source>
        <translation>Salir de la aplicación.</translation>
    </message>
    <message>
        <source>Open the help page.</source>
        <translation>Abrir la página de ayuda.</translation>
    </message>
    <message>
        <source>Show or hide the toolbar.</source>
        <translation>Mostrar u ocultar la barra de herramientas.</translation>
    </message>
    <message>
        <source>Show or hide the status bar.</source>
        <translation>Mostrar u ocultar la barra de estado.</translation>
    </message>
    <message>
        <source>The process finished successfully.
You may add the encoded video to iTunes then sync to your iPod now. 
Enjoy it!</source>
        <translation>El proceso terminó correctamente.
Ya puede añadir el vídeo a iTunes y sincronizarlo con su iPod.
¡Que lo disfrute!</translation>
    </message>
    <message>
        <source>The path is too long to be used (at most %1 bytes):
%2</source>
        <translation>La ruta es demasiado larga (como máximo %1 bytes):
%2</translation>
    </message>
    <message>
        <source>All subtitles</source>
        <translation>Todos los subtítulos</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Ninguno</translation>
    </message>
    <message>
        <source>%1 (burn in)</source>
        <translation>%1 (incrustados)</translation>
    </message>
    <message>
        <source>%1, forced only</source>
        <translation>%1, solo forzados</translation>
    </message>
    <message>
        <source>Unknown language</source>
        <translation>Idioma desconocido</translation>
    </message>
    <message>
        <source>%1: plays it</source>
        <translation>%1: lo reproduce</translation>
    </message>
    <message>
        <source>%1: does not play it</source>
        <translation>%1: no lo reproduce</translation>
    </message>
    <message>
        <source>%1: %2; the device takes %3</source>
        <translation>%1: %2; el dispositivo admite %3</translation>
    </message>
    <message>
        <source>at most %1</source>
        <translation>como máximo %1</translation>
    </message>
    <message>
        <source>cannot be read: %1</source>
        <translation>no se puede leer: %1</translation>
    </message>
    <message>
        <source>the stream needs level %1</source>
        <translation>el flujo necesita el nivel %1</translation>
    </message>
    <message>
        <source>the header says level %1</source>
        <translation>la cabecera indica el nivel %1</translation>
    </message>
    <message>
        <source>runs %1 kbit short in a %2 kbit buffer filled at %3 kbit/s</source>
        <translation>faltan %1 kbit en un búfer de %2 kbit llenado a %3 kbit/s</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a device type of &apos;clipvane-cli profiles&apos;</source>
        <translation>&quot;%1&quot; no es un tipo de dispositivo de &apos;clipvane-cli profiles&apos;</translation>
    </message>
    <message>
        <source>Check &amp;Files for a Device...</source>
        <translation>&amp;Comprobar archivos para un dispositivo...</translation>
    </message>
    <message>
        <source>Does It Play?</source>
        <translation>¿Se reproduce?</translation>
    </message>
    <message>
        <source>no video or audio stream</source>
        <translation>ningún flujo de vídeo o audio</translation>
    </message>
    <message>
        <source>%1 plays no %2 of %3: %4 is used instead.</source>
        <translation>%1 no reproduce %2 de %3: se usa %4 en su lugar.</translation>
    </message>
    <message>
        <source>%1 plays no %2 of %3 (--strict).</source>
        <translation>%1 no reproduce %2 de %3 (--strict).</translation>
    </message>
    <message>
        <source>All languages</source>
        <translation>Todos los idiomas</translation>
    </message>
    <message>
        <source>Keep every audio language</source>
        <translation>Conservar todos los idiomas de audio</translation>
    </message>
    <message>
        <source>%1 has no audio menu: only the chosen audio track is kept.</source>
        <translation>%1 no tiene menú de audio: solo se conserva la pista de audio elegida.</translation>
    </message>
    <message>
        <source>The joined sources do not offer the same audio languages: only the chosen audio track is kept.</source>
        <translation>Las fuentes unidas no ofrecen los mismos idiomas de audio: solo se conserva la pista de audio elegida.</translation>
    </message>
    <message>
        <source>The folder holds no media files:</source>
        <translation>La carpeta no contiene archivos multimedia:</translation>
    </message>
    <message>
        <source>%1: left alone, its output is complete already: %2</source>
        <translation>%1: se deja como está, su salida ya está completa: %2</translation>
    </message>
    <message>
        <source>Add F&amp;older...</source>
        <translation>Añadir &amp;carpeta...</translation>
    </message>
    <message>
        <source>Add the Media Files of a Folder</source>
        <translation>Añadir los archivos multimedia de una carpeta</translation>
    </message>
    <message>
        <source>Add the media files of a folder and its subfolders to convert queue.
Add Folder</source>
        <translation>Añadir a la cola de conversión los archivos multimedia de una carpeta y sus subcarpetas.
Añadir carpeta</translation>
    </message>
    <message>
        <source>Files at Once
How many files of the queue are converted at the same time. Automatic: as many as keep the processors busy at this output size.</source>
        <translation>Archivos a la vez
Cuántos archivos de la lista se convierten al mismo tiempo. Automático: tantos como mantengan ocupados los procesadores con este tamaño de salida.</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>Automático</translation>
    </message>
</context>
<context>
    <name>ProgressView</name>
    <message>
        <source>File %1 of %2</source>
        <translation>Archivo %1 de %2</translation>
    </message>
</context>
<context>
    <name>SourceItem</name>
    <message>
        <source>%1 (from %2 to %3)</source>
        <translation>%1 (de %2 a %3)</translation>
    </message>
    <message>
        <source>Mono</source>
        <translation>Mono</translation>
    </message>
    <message>
        <source>Stereo</source>
        <translation>Estéreo</translation>
    </message>
    <message>
        <source>5.1 Channels</source>
        <translation>5.1 canales</translation>
    </message>
    <message>
        <source>%1 Channels</source>
        <translation>%1 canales</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Ninguno</translation>
    </message>
</context>
<context>
    <name>clipvane-cli</name>
    <message>
        <source>  Decoded by the system&apos;s media framework</source>
        <translation>  Decodificado por el entorno multimedia del sistema</translation>
    </message>
    <message>
        <source> (its subfolders have some: --recursive converts them)</source>
        <translation> (sus subcarpetas sí tienen: --recursive los convierte)</translation>
    </message>
</context>
</TS>
