<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR">
<context>
    <name>CDlgEncode</name>
    <message>
        <source>Converting in progress...</source>
        <translation>Conversão em andamento...</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Visualização</translation>
    </message>
    <message>
        <source>Statistic</source>
        <translation>Estatísticas</translation>
    </message>
    <message>
        <source>Elapsed:</source>
        <translation>Decorrido:</translation>
    </message>
    <message>
        <source>Remaining:</source>
        <translation>Restante:</translation>
    </message>
    <message>
        <source>Frame:</source>
        <translation>Quadro:</translation>
    </message>
    <message>
        <source>Speed:</source>
        <translation>Velocidade:</translation>
    </message>
    <message>
        <source>Size:</source>
        <translation>Tamanho:</translation>
    </message>
    <message>
        <source>Bitrate:</source>
        <translation>Taxa de bits:</translation>
    </message>
    <message>
        <source>After conversion</source>
        <translation>Após a conversão</translation>
    </message>
    <message>
        <source>Shutdown computer</source>
        <translation>Desligar o computador</translation>
    </message>
    <message>
        <source>Open output folder</source>
        <translation>Abrir a pasta de saída</translation>
    </message>
    <message>
        <source>CPU Usage:</source>
        <translation>Uso da CPU:</translation>
    </message>
    <message>
        <source>Creating video:</source>
        <translation>Criando vídeo:</translation>
    </message>
    <message>
        <source>All files, remaining:</source>
        <translation>Todos os arquivos, restante:</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>File %1 of %2, %3% - </source>
        <translation>Arquivo %1 de %2, %3% - </translation>
    </message>
    <message>
        <source>Preview picture</source>
        <translation>Imagem de visualização</translation>
    </message>
    <message>
        <source>The picture being converted</source>
        <translation>A imagem sendo convertida</translation>
    </message>
    <message>
        <source>CPU Usage</source>
        <translation>Uso da CPU</translation>
    </message>
    <message>
        <source>Progress of this file</source>
        <translation>Progresso deste arquivo</translation>
    </message>
    <message>
        <source>Progress of all files</source>
        <translation>Progresso de todos os arquivos</translation>
    </message>
    <message>
        <source>Progress of %1</source>
        <translation>Progresso de %1</translation>
    </message>
</context>
<context>
    <name>CDlgFileExist</name>
    <message>
        <source>File Exist...</source>
        <translation>O arquivo já existe...</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Sim</translation>
    </message>
    <message>
        <source>&amp;Do the same for the other files</source>
        <translation>&amp;Fazer o mesmo para os outros arquivos</translation>
    </message>
    <message>
        <source>File already exist:</source>
        <translation>O arquivo já existe:</translation>
    </message>
    <message>
        <source>Press Yes to overwrite it, Press No to using this filename:</source>
        <translation>Clique em Sim para substituí-lo ou em Não para usar este nome:</translation>
    </message>
    <message>
        <source>No (%1)</source>
        <translation>Não (%1)</translation>
    </message>
</context>
<context>
    <name>CDlgTrim</name>
    <message>
        <source>Trim Video</source>
        <translation>Cortar vídeo</translation>
    </message>
    <message>
        <source>Set Start</source>
        <translation>Definir início</translation>
    </message>
    <message>
        <source>Set End</source>
        <translation>Definir fim</translation>
    </message>
    <message>
        <source>Selected Length:</source>
        <translation>Duração selecionada:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Preview picture</source>
        <translation>Imagem de visualização</translation>
    </message>
    <message>
        <source>Position</source>
        <translation>Posição</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Tempo</translation>
    </message>
    <message>
        <source>To the beginning</source>
        <translation>Para o início</translation>
    </message>
    <message>
        <source>Back 60 seconds</source>
        <translation>Voltar 60 segundos</translation>
    </message>
    <message>
        <source>Back 1 second</source>
        <translation>Voltar 1 segundo</translation>
    </message>
    <message>
        <source>Forward 1 second</source>
        <translation>Avançar 1 segundo</translation>
    </message>
    <message>
        <source>Forward 60 seconds</source>
        <translation>Avançar 60 segundos</translation>
    </message>
    <message>
        <source>To the end</source>
        <translation>Para o fim</translation>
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
        <translation>Adicionar</translation>
    </message>
    <message>
        <source>Visit our website for more iPod software</source>
        <translation>Visite nosso site para mais programas para iPod</translation>
    </message>
    <message>
        <source>More iPod &amp; iPhone Software</source>
        <translation>Mais programas para iPod &amp; iPhone</translation>
    </message>
    <message>
        <source>Visit our Weblog</source>
        <translation>Visite nosso blog</translation>
    </message>
    <message>
        <source>iPod &amp; iPhone Software Blog</source>
        <translation>Blog de programas para iPod &amp; iPhone</translation>
    </message>
    <message>
        <source>Getting Started...</source>
        <translation>Primeiros passos...</translation>
    </message>
    <message>
        <source>1. In the %1 pane, click %2 and %3 to choose an output format.</source>
        <translation>1. No painel %1, clique em %2 e %3 para escolher um formato de saída.</translation>
    </message>
    <message>
        <source>2. Click the %1 %2 button to add one or more input files; you can also drag files from your file manager and drop them on this window.</source>
        <translation>2. Clique no botão %1 %2 para adicionar um ou mais arquivos; você também pode arrastar arquivos do seu gerenciador de arquivos e soltá-los nesta janela.</translation>
    </message>
    <message>
        <source>3. Click the %1 %2 button to start converting.</source>
        <translation>3. Clique no botão %1 %2 para iniciar a conversão.</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Iniciar</translation>
    </message>
    <message>
        <source>Convert queue</source>
        <translation>Fila de conversão</translation>
    </message>
    <message>
        <source>Scroll the convert queue</source>
        <translation>Rolar a fila de conversão</translation>
    </message>
    <message>
        <source>Scroll the convert queue sideways</source>
        <translation>Rolar a fila na horizontal</translation>
    </message>
</context>
<context>
    <name>CMovaraView</name>
    <message>
        <source>All Supported Video Files</source>
        <translation>Todos os arquivos de vídeo compatíveis</translation>
    </message>
    <message>
        <source>3GPP/3GPP2 Files(*.3gp;*.3gpp2)</source>
        <translation>Arquivos 3GPP/3GPP2(*.3gp;*.3gpp2)</translation>
    </message>
    <message>
        <source>DV Video Files(*.dv)</source>
        <translation>Arquivos de vídeo DV(*.dv)</translation>
    </message>
    <message>
        <source>QuickTime Files(*.mov;*.qt)</source>
        <translation>Arquivos QuickTime(*.mov;*.qt)</translation>
    </message>
    <message>
        <source>Macromedia Flash Files(*.flv)</source>
        <translation>Arquivos Macromedia Flash(*.flv)</translation>
    </message>
    <message>
        <source>MPEG-4 Files(*.mp4)</source>
        <translation>Arquivos MPEG-4(*.mp4)</translation>
    </message>
    <message>
        <source>Real Media Files(*.rm;*.ram;*.rmvb)</source>
        <translation>Arquivos Real Media(*.rm;*.ram;*.rmvb)</translation>
    </message>
    <message>
        <source>Windows Media Files(*.wmv;*.asf)</source>
        <translation>Arquivos Windows Media(*.wmv;*.asf)</translation>
    </message>
    <message>
        <source>MPEG Files(*.mpg;*.mpeg)</source>
        <translation>Arquivos MPEG(*.mpg;*.mpeg)</translation>
    </message>
    <message>
        <source>VCD/SVCD/DVD Files(*.dat;*.vob)</source>
        <translation>Arquivos VCD/SVCD/DVD(*.dat;*.vob)</translation>
    </message>
    <message>
        <source>AviSynth Files(*.avs)</source>
        <translation>Arquivos AviSynth(*.avs)</translation>
    </message>
    <message>
        <source>All Files (*.*)</source>
        <translation>Todos os arquivos (*.*)</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Abrir</translation>
    </message>
    <message>
        <source>Adding files...</source>
        <translation>Adicionando arquivos...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>AVI Files(*.avi)</source>
        <translation>Arquivos AVI(*.avi)</translation>
    </message>
</context>
<context>
    <name>CMySliderCtrl</name>
    <message>
        <source>Selected from %1 to %2</source>
        <translation>Selecionado de %1 a %2</translation>
    </message>
</context>
<context>
    <name>CPropertyGrid</name>
    <message>
        <source>Options</source>
        <translation>Opções</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Descrição</translation>
    </message>
    <message>
        <source>Choose: %1</source>
        <translation>Escolher: %1</translation>
    </message>
    <message>
        <source>%1 (slider)</source>
        <translation>%1 (controle deslizante)</translation>
    </message>
    <message>
        <source>checked</source>
        <translation>marcado</translation>
    </message>
    <message>
        <source>not checked</source>
        <translation>desmarcado</translation>
    </message>
    <message>
        <source>%1: %2 (read-only)</source>
        <translation>%1: %2 (somente leitura)</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>%1 (read-only)</source>
        <translation>%1 (somente leitura)</translation>
    </message>
</context>
<context>
    <name>CVInfoCtrl</name>
    <message>
        <source>Double click to trim the video</source>
        <translation>Clique duas vezes para cortar o vídeo</translation>
    </message>
    <message>
        <source>Video:</source>
        <translation>Vídeo:</translation>
    </message>
    <message>
        <source>Audio:</source>
        <translation>Áudio:</translation>
    </message>
    <message>
        <source>Output:</source>
        <translation>Saída:</translation>
    </message>
    <message>
        <source>Preview picture</source>
        <translation>Imagem de visualização</translation>
    </message>
    <message>
        <source>Picture and position</source>
        <translation>Imagem e posição</translation>
    </message>
    <message>
        <source>Source description</source>
        <translation>Descrição da origem</translation>
    </message>
    <message>
        <source>Picture position</source>
        <translation>Posição da imagem</translation>
    </message>
    <message>
        <source>Moves the preview picture through the selected part of the source</source>
        <translation>Percorre a parte selecionada da origem com a imagem de visualização</translation>
    </message>
    <message>
        <source>Audio track</source>
        <translation>Faixa de áudio</translation>
    </message>
    <message>
        <source>Output file name</source>
        <translation>Nome do arquivo de saída</translation>
    </message>
    <message>
        <source>Subtitles:</source>
        <translation>Legendas:</translation>
    </message>
</context>
<context>
    <name>Clipvane</name>
    <message>
        <source>OLE initialization failed.  Make sure that the OLE libraries are the correct version.</source>
        <translation>Falha ao inicializar o OLE. Verifique se as bibliotecas OLE estão na versão correta.</translation>
    </message>
    <message>
        <source>Do you really want to cancel the operation?</source>
        <translation>Deseja realmente cancelar a operação?</translation>
    </message>
    <message>
        <source>Create convert engine failed.</source>
        <translation>Não foi possível criar o mecanismo de conversão.</translation>
    </message>
    <message>
        <source>Windows sockets initialization failed.</source>
        <translation>Falha ao inicializar a rede.</translation>
    </message>
    <message>
        <source>Convert process cancel by user.</source>
        <translation>Conversão cancelada pelo usuário.</translation>
    </message>
    <message>
        <source>File Settings
Set output folder and file name.</source>
        <translation>Configurações de arquivo
Definir a pasta e o nome de saída.</translation>
    </message>
    <message>
        <source>Join Videos Into One
Check to join all videos into one video file, uncheck to batch convert videos one to one.</source>
        <translation>Juntar vídeos em um
Marque para juntar todos os vídeos em um só arquivo; desmarque para converter cada vídeo separadamente.</translation>
    </message>
    <message>
        <source>Output Folder
Select the folder for store output video file.</source>
        <translation>Pasta de saída
Escolha a pasta onde salvar os vídeos convertidos.</translation>
    </message>
    <message>
        <source>Please select output folder</source>
        <translation>Selecione a pasta de saída</translation>
    </message>
    <message>
        <source>Profiles
Setting profiles for iPod.</source>
        <translation>Perfis
Perfis para o iPod.</translation>
    </message>
    <message>
        <source>Target Device
Select target iPod Model.</source>
        <translation>Dispositivo de destino
Escolha o modelo de iPod.</translation>
    </message>
    <message>
        <source>Profile
Select a profile as you need.</source>
        <translation>Perfil
Escolha o perfil desejado.</translation>
    </message>
    <message>
        <source>Video Setting
Set properties of output video stream.</source>
        <translation>Configurações de vídeo
Propriedades do fluxo de vídeo de saída.</translation>
    </message>
    <message>
        <source>Output Format
Set target video file format.</source>
        <translation>Formato de saída
Formato do arquivo de vídeo de destino.</translation>
    </message>
    <message>
        <source>Format
Set target video file format.</source>
        <translation>Formato
Formato do arquivo de vídeo de destino.</translation>
    </message>
    <message>
        <source>Video Codec
Set the codec for encode video stream.</source>
        <translation>Codec de vídeo
Codec para codificar o vídeo.</translation>
    </message>
    <message>
        <source>Video Size
Set video frame size.</source>
        <translation>Tamanho do vídeo
Tamanho do quadro.</translation>
    </message>
    <message>
        <source>Bitrate(kbps)
Set video bitrate.</source>
        <translation>Taxa de bits (kbps)
Taxa de bits do vídeo.</translation>
    </message>
    <message>
        <source>Frame rate
Set video frame rate.</source>
        <translation>Taxa de quadros
Quadros por segundo.</translation>
    </message>
    <message>
        <source>Audio Setting
Set properties of output audio stream.</source>
        <translation>Configurações de áudio
Propriedades do fluxo de áudio de saída.</translation>
    </message>
    <message>
        <source>Audio Codec
Set the codec for encode audio stream.</source>
        <translation>Codec de áudio
Codec para codificar o áudio.</translation>
    </message>
    <message>
        <source>Channel
Set audio channel.</source>
        <translation>Canais
Canais de áudio.</translation>
    </message>
    <message>
        <source>Bitrate(kbps)
Set audio bitrate.</source>
        <translation>Taxa de bits (kbps)
Taxa de bits do áudio.</translation>
    </message>
    <message>
        <source>Sample Rate(Hz)
Set audio sample rate.</source>
        <translation>Taxa de amostragem (Hz)
Taxa de amostragem do áudio.</translation>
    </message>
    <message>
        <source>Can not found profile data file, program may not install correctly.</source>
        <translation>Arquivo de perfis não encontrado; o programa pode não estar instalado corretamente.</translation>
    </message>
    <message>
        <source>Filename error, filename too long or contain invalid character.</source>
        <translation>Nome de arquivo incorreto: longo demais ou com caracteres inválidos.</translation>
    </message>
    <message>
        <source>Invalid video bitrate.</source>
        <translation>Taxa de bits de vídeo inválida.</translation>
    </message>
    <message>
        <source>Invalid audio bitrate.</source>
        <translation>Taxa de bits de áudio inválida.</translation>
    </message>
    <message>
        <source>Invalid audio sample rate.</source>
        <translation>Taxa de amostragem inválida.</translation>
    </message>
    <message>
        <source>Total Source File Size: %.2f MB</source>
        <translation>Tamanho total de origem: %.2f MB</translation>
    </message>
    <message>
        <source>Keep Aspect Ratio</source>
        <translation>Manter a proporção</translation>
    </message>
    <message>
        <source>Volume(%)
Change sound volume.</source>
        <translation>Volume (%)
Alterar o volume.</translation>
    </message>
    <message>
        <source>Fast seeking not working for this video file.
You can try to re-add it with DirectShow decoder, or press OK to trim it without preview image.</source>
        <translation>A busca rápida não funciona para este arquivo de vídeo.
Tente adicioná-lo novamente com &quot;Adicionar (Directshow)&quot; ou clique em OK para cortá-lo sem visualização.</translation>
    </message>
    <message>
        <source>System</source>
        <translation>Sistema</translation>
    </message>
    <message>
        <source> Target Size: %.2f MB</source>
        <translation> Tamanho final: %.2f MB</translation>
    </message>
    <message>
        <source> Target Size: %.2f GB</source>
        <translation> Tamanho final: %.2f GB</translation>
    </message>
    <message>
        <source>CPU Usage</source>
        <translation>Uso da CPU</translation>
    </message>
    <message>
        <source>Total Target File Size (Estimate): %.2f GB</source>
        <translation>Tamanho total final (estimado): %.2f GB</translation>
    </message>
    <message>
        <source>Can not open this video file, Decoder not found or not a valid video file:</source>
        <translation>Não é possível abrir este arquivo de vídeo: decodificador não encontrado ou arquivo inválido:</translation>
    </message>
    <message>
        <source>Total Target File Size (Estimate): %.2f MB</source>
        <translation>Tamanho total final (estimado): %.2f MB</translation>
    </message>
    <message>
        <source>Total Source File Size: %.2f GB</source>
        <translation>Tamanho total de origem: %.2f GB</translation>
    </message>
    <message>
        <source>Output Options</source>
        <translation>Opções de saída</translation>
    </message>
    <message>
        <source>The language file %1 cannot be loaded: it is not a Qt translation file (.qm). The texts of the user&apos;s language are used instead.</source>
        <translation>Não é possível carregar o arquivo de idioma %1: não é um arquivo de tradução do Qt (.qm). Os textos do seu idioma serão usados.</translation>
    </message>
    <message>
        <source>Video Decoder/Encoder initializatio failed.</source>
        <translation>Falha ao inicializar os decodificadores/codificadores de vídeo.</translation>
    </message>
    <message>
        <source>MP3 audio can only be written with the &quot;Music&quot; format; choose AAC for video outputs.</source>
        <translation>Áudio MP3 só pode ser gravado com o formato &quot;Music&quot;; escolha AAC para saídas de vídeo.</translation>
    </message>
    <message>
        <source>These sources have no video and were not converted; choose the &quot;Music&quot; format to convert them:</source>
        <translation>Estas origens não têm vídeo e não foram convertidas; escolha o formato &quot;Music&quot; para convertê-las:</translation>
    </message>
    <message>
        <source>Invalid audio channel: the &quot;Channel&quot; option takes only &quot;Mono&quot; or &quot;Stereo&quot;.</source>
        <translation>Canal de áudio inválido: a opção &quot;Canais&quot; aceita apenas &quot;Mono&quot; ou &quot;Estéreo&quot;.</translation>
    </message>
    <message>
        <source>The computer was not powered off. The system refused the request:</source>
        <translation>O computador não foi desligado. O sistema recusou a solicitação:</translation>
    </message>
    <message>
        <source>%1 (stopped)</source>
        <translation>%1 (interrompido)</translation>
    </message>
    <message>
        <source>The file does not exist:</source>
        <translation>O arquivo não existe:</translation>
    </message>
    <message>
        <source>The profile data file is damaged and cannot be read, program may not install correctly:</source>
        <translation>O arquivo de perfis está danificado e não pode ser lido; o programa pode não estar instalado corretamente:</translation>
    </message>
    <message>
        <source>The saved setting &quot;%1&quot; holds a value that cannot be used; &quot;%2&quot; is used instead.</source>
        <translation>A configuração salva &quot;%1&quot; tem um valor inutilizável; &quot;%2&quot; será usado no lugar.</translation>
    </message>
    <message>
        <source>Outputs cannot be written to a folder whose name is not UTF-8 text; rename it or choose another:</source>
        <translation>Não é possível gravar em uma pasta cujo nome não é texto UTF-8; renomeie-a ou escolha outra:</translation>
    </message>
    <message>
        <source>Still stopping: the output file is being finished. Interrupt once more to end at once and leave it unfinished.</source>
        <translation>Interrompendo: o arquivo de saída está sendo finalizado. Interrompa mais uma vez para terminar já e deixá-lo incompleto.</translation>
    </message>
    <message>
        <source>Nothing was converted: the output folder cannot be written to.
%1
The system says: %2</source>
        <translation>Nada foi convertido: não é possível gravar na pasta de saída.
%1
O sistema informa: %2</translation>
    </message>
    <message>
        <source>The output folder did not exist and was made: %1</source>
        <translation>A pasta de saída não existia e foi criada: %1</translation>
    </message>
    <message>
        <source>Not every file was converted.</source>
        <translation>Nem todos os arquivos foram convertidos.</translation>
    </message>
    <message>
        <source>Converted: %1</source>
        <translation>Convertidos: %1</translation>
    </message>
    <message>
        <source>Failed: %1</source>
        <translation>Com falha: %1</translation>
    </message>
    <message>
        <source>Renamed because the name existed: %1</source>
        <translation>Renomeados porque o nome já existia: %1</translation>
    </message>
    <message>
        <source>Skipped: %1</source>
        <translation>Ignorados: %1</translation>
    </message>
    <message>
        <source>Stopped: %1</source>
        <translation>Interrompidos: %1</translation>
    </message>
    <message>
        <source>%1: it has no video; choose the &quot;Music&quot; format to convert it.</source>
        <translation>%1: não tem vídeo; escolha o formato &quot;Music&quot; para convertê-lo.</translation>
    </message>
    <message>
        <source>%1: less than one second is selected.</source>
        <translation>%1: menos de um segundo selecionado.</translation>
    </message>
    <message>
        <source>%1: not converted, the batch was stopped.</source>
        <translation>%1: não convertido, o lote foi interrompido.</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>%1 to %2: %3</source>
        <translation>%1 para %2: %3</translation>
    </message>
    <message>
        <source>%1 -&gt; %2</source>
        <translation>%1 -&gt; %2</translation>
    </message>
    <message>
        <source>%1: stopped by the user.</source>
        <translation>%1: interrompido pelo usuário.</translation>
    </message>
    <message>
        <source>... and %1 more</source>
        <translation>... e mais %1</translation>
    </message>
    <message>
        <source>The conversion failed.</source>
        <translation>A conversão falhou.</translation>
    </message>
    <message>
        <source>%1 (a file named %2 was there already)</source>
        <translation>%1 (já existia um arquivo chamado %2)</translation>
    </message>
    <message>
        <source>Waiting</source>
        <translation>Aguardando</translation>
    </message>
    <message>
        <source>Converting</source>
        <translation>Convertendo</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Concluído</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>Falhou</translation>
    </message>
    <message>
        <source>Skipped</source>
        <translation>Ignorado</translation>
    </message>
    <message>
        <source>Stopped</source>
        <translation>Interrompido</translation>
    </message>
    <message>
        <source>Clipvane Pro</source>
        <translation>Clipvane Pro</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Arquivo</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Editar</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>E&amp;xibir</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>Aj&amp;uda</translation>
    </message>
    <message>
        <source>&amp;Toolbars</source>
        <translation>&amp;Barras de ferramentas</translation>
    </message>
    <message>
        <source>Skins</source>
        <translation>Temas</translation>
    </message>
    <message>
        <source>&amp;Add (Auto detect)</source>
        <translation>&amp;Adicionar (detecção automática)</translation>
    </message>
    <message>
        <source>Add (Directshow)</source>
        <translation>Adicionar (Directshow)</translation>
    </message>
    <message>
        <source>&amp;Remove</source>
        <translation>&amp;Remover</translation>
    </message>
    <message>
        <source>&amp;Clear</source>
        <translation>&amp;Limpar</translation>
    </message>
    <message>
        <source>&amp;Start</source>
        <translation>&amp;Iniciar</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>Sai&amp;r</translation>
    </message>
    <message>
        <source>Move &amp;Up</source>
        <translation>Mover para &amp;cima</translation>
    </message>
    <message>
        <source>Move &amp;Down</source>
        <translation>Mover para &amp;baixo</translation>
    </message>
    <message>
        <source>Trim Video</source>
        <translation>Cortar vídeo</translation>
    </message>
    <message>
        <source>&amp;Toolbar</source>
        <translation>&amp;Barra de ferramentas</translation>
    </message>
    <message>
        <source>&amp;Status Bar</source>
        <translation>Barra de &amp;status</translation>
    </message>
    <message>
        <source>Option Pane</source>
        <translation>Painel de opções</translation>
    </message>
    <message>
        <source>Online &amp;Help</source>
        <translation>Aj&amp;uda on-line</translation>
    </message>
    <message>
        <source>&amp;Tip of the Day</source>
        <translation>&amp;Dica do dia</translation>
    </message>
    <message>
        <source>Home Page</source>
        <translation>Página inicial</translation>
    </message>
    <message>
        <source>Technical Support</source>
        <translation>Suporte técnico</translation>
    </message>
    <message>
        <source>&amp;About...</source>
        <translation>&amp;Sobre...</translation>
    </message>
    <message>
        <source>Context Help</source>
        <translation>Ajuda contextual</translation>
    </message>
    <message>
        <source>Next Pane</source>
        <translation>Próximo painel</translation>
    </message>
    <message>
        <source>Previous Pane</source>
        <translation>Painel anterior</translation>
    </message>
    <message>
        <source>No Skin</source>
        <translation>Sem tema</translation>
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
        <translation>Padrão</translation>
    </message>
    <message>
        <source>Menu Bar</source>
        <translation>Barra de menus</translation>
    </message>
    <message>
        <source>Visit the web site</source>
        <translation>Visitar o site</translation>
    </message>
    <message>
        <source>About Clipvane Pro</source>
        <translation>Sobre o Clipvane Pro</translation>
    </message>
    <message>
        <source>Prepares video and music for Apple&apos;s portable players: iPod, iPhone and iPad.</source>
        <translation>Prepara vídeos e músicas para os players portáteis da Apple: iPod, iPhone e iPad.</translation>
    </message>
    <message>
        <source>Tip of the Day</source>
        <translation>Dica do dia</translation>
    </message>
    <message>
        <source>Did you know...</source>
        <translation>Você sabia...</translation>
    </message>
    <message>
        <source>&amp;Show tips on startup</source>
        <translation>&amp;Mostrar dicas ao iniciar</translation>
    </message>
    <message>
        <source>&amp;Next Tip</source>
        <translation>&amp;Próxima dica</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Fechar</translation>
    </message>
    <message>
        <source>Tips file does not exist in the prescribed directory</source>
        <translation>O arquivo de dicas não está na pasta prevista</translation>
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
        <translation>Opções</translation>
    </message>
    <message>
        <source>Categories:</source>
        <translation>Categorias:</translation>
    </message>
    <message>
        <source>Commands:</source>
        <translation>Comandos:</translation>
    </message>
    <message>
        <source>Press new shortcut key:</source>
        <translation>Pressione o novo atalho:</translation>
    </message>
    <message>
        <source>Current keys:</source>
        <translation>Atalhos atuais:</translation>
    </message>
    <message>
        <source>&amp;Assign</source>
        <translation>&amp;Atribuir</translation>
    </message>
    <message>
        <source>Reset &amp;All</source>
        <translation>Redefinir &amp;tudo</translation>
    </message>
    <message>
        <source>Large icons</source>
        <translation>Ícones grandes</translation>
    </message>
    <message>
        <source>Show ScreenTips on toolbars</source>
        <translation>Mostrar dicas de tela nas barras</translation>
    </message>
    <message>
        <source>Show shortcut keys in ScreenTips</source>
        <translation>Mostrar atalhos nas dicas de tela</translation>
    </message>
    <message>
        <source>Convert &amp;Failed Again</source>
        <translation>Converter &amp;falhas novamente</translation>
    </message>
    <message>
        <source>Show Tip of the Day at startup</source>
        <translation>Mostrar a dica do dia ao iniciar</translation>
    </message>
    <message>
        <source>Description:</source>
        <translation>Descrição:</translation>
    </message>
    <message>
        <source>Toolbars and menus</source>
        <translation>Barras de ferramentas e menus</translation>
    </message>
    <message>
        <source>Clipvane Pro: the desktop program needs a graphical display, and none was found (DISPLAY and WAYLAND_DISPLAY are not set).
Start it from a desktop session, or convert on the command line instead:
  ./clipvane convert FILE...      (clipvane-cli convert FILE... when installed)</source>
        <translation>Clipvane Pro: o programa de desktop precisa de uma tela gráfica e nenhuma foi encontrada (DISPLAY e WAYLAND_DISPLAY não estão definidas).
Inicie-o a partir de uma sessão de desktop ou converta pela linha de comando:
  ./clipvane convert ARQUIVO...      (clipvane-cli convert ARQUIVO... quando instalado)</translation>
    </message>
    <message>
        <source>Remove every file from the convert queue?</source>
        <translation>Remover todos os arquivos da fila de conversão?</translation>
    </message>
    <message>
        <source>%1 is already the shortcut of &quot;%2&quot;.
Take it from &quot;%2&quot; and give it to &quot;%3&quot;?</source>
        <translation>%1 já é o atalho de &quot;%2&quot;.
Tirá-lo de &quot;%2&quot; e atribuí-lo a &quot;%3&quot;?</translation>
    </message>
    <message>
        <source>Nothing on this desktop opens web pages. To visit the page, copy its address into a web browser:</source>
        <translation>Nada nesta área de trabalho abre páginas da web. Para visitar a página, copie o endereço em um navegador:</translation>
    </message>
    <message>
        <source>Nothing on this desktop opens folders. The folder is:</source>
        <translation>Nada nesta área de trabalho abre pastas. A pasta é:</translation>
    </message>
    <message>
        <source>Nothing on this desktop opens this page. To read it, open this file in a web browser:</source>
        <translation>Nada nesta área de trabalho abre esta página. Para lê-la, abra este arquivo em um navegador:</translation>
    </message>
    <message>
        <source>New Menu</source>
        <translation>Novo menu</translation>
    </message>
    <message>
        <source>All Commands</source>
        <translation>Todos os comandos</translation>
    </message>
    <message>
        <source>Built-in Menus</source>
        <translation>Menus internos</translation>
    </message>
    <message>
        <source>Add a source video file to convert queue, detect decoder automatically.</source>
        <translation>Adicionar um vídeo à fila de conversão, detectando o decodificador automaticamente.</translation>
    </message>
    <message>
        <source>Remove selected file from convert queue.</source>
        <translation>Remover o arquivo selecionado da fila de conversão.</translation>
    </message>
    <message>
        <source>Clear convert queue.</source>
        <translation>Limpar a fila de conversão.</translation>
    </message>
    <message>
        <source>Start convert.</source>
        <translation>Iniciar a conversão.</translation>
    </message>
    <message>
        <source>Move selected video forward.</source>
        <translation>Mover o vídeo selecionado para a frente.</translation>
    </message>
    <message>
        <source>Move selected video backward.</source>
        <translation>Mover o vídeo selecionado para trás.</translation>
    </message>
    <message>
        <source>Set the begining point and the ending point that you want to convert.</source>
        <translation>Definir o ponto inicial e o ponto final a converter.</translation>
    </message>
    <message>
        <source>Change output options.</source>
        <translation>Alterar as opções de saída.</translation>
    </message>
    <message>
        <source>Show a tip about using the program.</source>
        <translation>Mostrar uma dica de uso.</translation>
    </message>
    <message>
        <source>Convert again only the files that failed in the last run.
Convert Failed Again</source>
        <translation>Converter novamente só os arquivos que falharam da última vez.
Converter falhas novamente</translation>
    </message>
    <message>
        <source>Add a source video file to convert queue, use directshow decoder.</source>
        <translation>Adicionar um vídeo à fila de conversão com o decodificador Directshow.</translation>
    </message>
    <message>
        <source>Visit Clipvane Pro&apos;s Web Site</source>
        <translation>Visitar o site do Clipvane Pro</translation>
    </message>
    <message>
        <source>Visit technical support web page.</source>
        <translation>Visitar a página de suporte técnico.</translation>
    </message>
    <message>
        <source>Customize application appearance, toolbars, and menus
&amp;Customize...</source>
        <translation>Personalizar aparência, barras de ferramentas e menus
&amp;Personalizar...</translation>
    </message>
    <message>
        <source>For Help, press F1</source>
        <translation>Para obter ajuda, pressione F1</translation>
    </message>
    <message>
        <source>Display program information and version number.</source>
        <translation>Mostrar informações e versão do programa.</translation>
    </message>
    <message>
        <source>Quit the application.</source>
        <translation>Sair do aplicativo.</translation>
    </message>
    <message>
        <source>Open the help page.</source>
        <translation>Abrir a página de ajuda.</translation>
    </message>
    <message>
        <source>Show or hide the toolbar.</source>
        <translation>Mostrar ou ocultar a barra de ferramentas.</translation>
    </message>
    <message>
        <source>Show or hide the status bar.</source>
        <translation>Mostrar ou ocultar a barra de status.</translation>
    </message>
    <message>
        <source>The process finished successfully.
You may add the encoded video to iTunes then sync to your iPod now. 
Enjoy it!</source>
        <translation>O processo foi concluído com sucesso.
Agora você pode adicionar o vídeo ao iTunes e sincronizá-lo com seu iPod.
Aproveite!</translation>
    </message>
    <message>
        <source>The path is too long to be used (at most %1 bytes):
%2</source>
        <translation>O caminho é longo demais (no máximo %1 bytes):
%2</translation>
    </message>
    <message>
        <source>All subtitles</source>
        <translation>Todas as legendas</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Nenhuma</translation>
    </message>
    <message>
        <source>%1 (burn in)</source>
        <translation>%1 (embutidas)</translation>
    </message>
    <message>
        <source>%1, forced only</source>
        <translation>%1, só forçadas</translation>
    </message>
    <message>
        <source>Unknown language</source>
        <translation>Idioma desconhecido</translation>
    </message>
    <message>
        <source>%1: plays it</source>
        <translation>%1: reproduz</translation>
    </message>
    <message>
        <source>%1: does not play it</source>
        <translation>%1: não reproduz</translation>
    </message>
    <message>
        <source>%1: %2; the device takes %3</source>
        <translation>%1: %2; o aparelho aceita %3</translation>
    </message>
    <message>
        <source>at most %1</source>
        <translation>no máximo %1</translation>
    </message>
    <message>
        <source>cannot be read: %1</source>
        <translation>não pode ser lido: %1</translation>
    </message>
    <message>
        <source>the stream needs level %1</source>
        <translation>o fluxo precisa do nível %1</translation>
    </message>
    <message>
        <source>the header says level %1</source>
        <translation>o cabeçalho indica o nível %1</translation>
    </message>
    <message>
        <source>runs %1 kbit short in a %2 kbit buffer filled at %3 kbit/s</source>
        <translation>faltam %1 kbit em um buffer de %2 kbit preenchido a %3 kbit/s</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a device type of &apos;clipvane-cli profiles&apos;</source>
        <translation>&quot;%1&quot; não é um tipo de aparelho de &apos;clipvane-cli profiles&apos;</translation>
    </message>
    <message>
        <source>Check &amp;Files for a Device...</source>
        <translation>&amp;Verificar arquivos para um aparelho...</translation>
    </message>
    <message>
        <source>Does It Play?</source>
        <translation>Reproduz?</translation>
    </message>
    <message>
        <source>no video or audio stream</source>
        <translation>nenhum fluxo de vídeo ou áudio</translation>
    </message>
    <message>
        <source>%1 plays no %2 of %3: %4 is used instead.</source>
        <translation>%1 não reproduz %2 de %3: %4 é usado no lugar.</translation>
    </message>
    <message>
        <source>%1 plays no %2 of %3 (--strict).</source>
        <translation>%1 não reproduz %2 de %3 (--strict).</translation>
    </message>
    <message>
        <source>All languages</source>
        <translation>Todos os idiomas</translation>
    </message>
    <message>
        <source>Keep every audio language</source>
        <translation>Manter todos os idiomas de áudio</translation>
    </message>
    <message>
        <source>%1 has no audio menu: only the chosen audio track is kept.</source>
        <translation>%1 não tem menu de áudio: só a faixa de áudio escolhida é mantida.</translation>
    </message>
    <message>
        <source>The joined sources do not offer the same audio languages: only the chosen audio track is kept.</source>
        <translation>As fontes unidas não oferecem os mesmos idiomas de áudio: só a faixa de áudio escolhida é mantida.</translation>
    </message>
    <message>
        <source>The folder holds no media files:</source>
        <translation>A pasta não contém arquivos de mídia:</translation>
    </message>
    <message>
        <source>%1: left alone, its output is complete already: %2</source>
        <translation>%1: mantido como está, a saída já está completa: %2</translation>
    </message>
    <message>
        <source>Add F&amp;older...</source>
        <translation>Adicionar &amp;pasta...</translation>
    </message>
    <message>
        <source>Add the Media Files of a Folder</source>
        <translation>Adicionar os arquivos de mídia de uma pasta</translation>
    </message>
    <message>
        <source>Add the media files of a folder and its subfolders to convert queue.
Add Folder</source>
        <translation>Adicionar à fila de conversão os arquivos de mídia de uma pasta e das suas subpastas.
Adicionar pasta</translation>
    </message>
    <message>
        <source>Files at Once
How many files of the queue are converted at the same time. Automatic: as many as keep the processors busy at this output size.</source>
        <translation>Arquivos ao mesmo tempo
Quantos arquivos da fila são convertidos ao mesmo tempo. Automático: tantos quantos mantêm os processadores ocupados com este tamanho de saída.</translation>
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
        <translation>Arquivo %1 de %2</translation>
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
        <translation>5.1 canais</translation>
    </message>
    <message>
        <source>%1 Channels</source>
        <translation>%1 canais</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Nenhum</translation>
    </message>
</context>
<context>
    <name>clipvane-cli</name>
    <message>
        <source>  Decoded by the system&apos;s media framework</source>
        <translation>  Decodificado pelo framework de mídia do sistema</translation>
    </message>
    <message>
        <source> (its subfolders have some: --recursive converts them)</source>
        <translation> (as subpastas têm: --recursive os converte)</translation>
    </message>
</context>
</TS>
