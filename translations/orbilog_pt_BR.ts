<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR">
<context>
    <name>Caption</name>
    <message>
        <source>WARNING</source>
        <extracomment>The caption of a box of the original program</extracomment>
        <translation>ATENÇÃO</translation>
    </message>
    <message>
        <source>ERROR</source>
        <extracomment>The caption of a box of the original program</extracomment>
        <translation>ERRO</translation>
    </message>
    <message>
        <source>INFO</source>
        <extracomment>The caption of a box of the original program</extracomment>
        <translation>INFORMAÇÃO</translation>
    </message>
    <message>
        <source>PROMPT</source>
        <extracomment>The caption of a box of the original program</extracomment>
        <translation>AVISO</translation>
    </message>
    <message>
        <source>WARRING</source>
        <extracomment>The caption of a box of the original program, misspelt there for WARNING</extracomment>
        <translation>ATENÇÃO</translation>
    </message>
</context>
<context>
    <name>DishSheet</name>
    <message>
        <source>Dish: %1</source>
        <translation>Antena: %1</translation>
    </message>
    <message>
        <source>Magnetic declination: not known on %1, which the World Magnetic Model 2025 does not cover (2025 to 2029); the magnetic azimuths are left out</source>
        <translation>Declinação magnética: desconhecida em %1, que o World Magnetic Model 2025 não cobre (2025 a 2029); os azimutes magnéticos foram omitidos</translation>
    </message>
    <message>
        <source>Magnetic declination: %1° %2 (World Magnetic Model 2025); magnetic azimuth = true azimuth − declination</source>
        <translation>Declinação magnética: %1° %2 (World Magnetic Model 2025); azimute magnético = azimute verdadeiro − declinação</translation>
    </message>
    <message>
        <source>west</source>
        <translation>oeste</translation>
    </message>
    <message>
        <source>east</source>
        <translation>leste</translation>
    </message>
    <message>
        <source>List: %1    Receiver: %2    Date: %3</source>
        <translation>Lista: %1    Receptor: %2    Data: %3</translation>
    </message>
    <message>
        <source>Switch ports</source>
        <translation>Portas da chave</translation>
    </message>
    <message>
        <source>No satellite is on a DiSEqC switch port.</source>
        <translation>Nenhum satélite está em uma porta de chave DiSEqC.</translation>
    </message>
    <message>
        <source>The orbit from the dish</source>
        <translation>A órbita vista da antena</translation>
    </message>
    <message>
        <source>Transponders of %1</source>
        <translation>Transponders de %1</translation>
    </message>
    <message>
        <source>Page %1 of %2</source>
        <translation>Página %1 de %2</translation>
    </message>
    <message>
        <source>Dish Sheet</source>
        <translation>Ficha da antena</translation>
    </message>
    <message>
        <source>Satellite</source>
        <translation>Satélite</translation>
    </message>
    <message>
        <source>Position</source>
        <translation>Posição</translation>
    </message>
    <message>
        <source>LNB
low</source>
        <translation>LNB
baixa</translation>
    </message>
    <message>
        <source>LNB
high</source>
        <translation>LNB
alta</translation>
    </message>
    <message>
        <source>22 kHz</source>
        <translation>22 kHz</translation>
    </message>
    <message>
        <source>DiSEqC
mode</source>
        <translation>Modo
DiSEqC</translation>
    </message>
    <message>
        <source>Band
type</source>
        <translation>Tipo de
banda</translation>
    </message>
    <message>
        <source>DiSEqC
1.0</source>
        <translation>DiSEqC
1.0</translation>
    </message>
    <message>
        <source>DiSEqC
1.1</source>
        <translation>DiSEqC
1.1</translation>
    </message>
    <message>
        <source>User
band</source>
        <translation>Banda do
usuário</translation>
    </message>
    <message>
        <source>Centre
MHz</source>
        <translation>Centro
MHz</translation>
    </message>
    <message>
        <source>Trans-
ponders</source>
        <translation>Trans-
ponders</translation>
    </message>
    <message>
        <source>Band</source>
        <translation>Banda</translation>
    </message>
    <message>
        <source>Azimuth
true</source>
        <translation>Azimute
verdadeiro</translation>
    </message>
    <message>
        <source>Azimuth
magnetic</source>
        <translation>Azimute
magnético</translation>
    </message>
    <message>
        <source>Elevation</source>
        <translation>Elevação</translation>
    </message>
    <message>
        <source>LNB
skew</source>
        <translation>Inclinação
do LNB</translation>
    </message>
    <message>
        <source>below the horizon</source>
        <translation>abaixo do horizonte</translation>
    </message>
    <message>
        <source>DiSEqC 1.0 port %1</source>
        <translation>DiSEqC 1.0 porta %1</translation>
    </message>
    <message>
        <source>DiSEqC 1.1 port %1</source>
        <translation>DiSEqC 1.1 porta %1</translation>
    </message>
    <message>
        <source>DiSEqC 1.1 port %1, 1.0 port %2</source>
        <translation>DiSEqC 1.1 porta %1, 1.0 porta %2</translation>
    </message>
    <message>
        <source>! %1 is used for satellites at different positions: one LNB sees one position, so check the wiring</source>
        <translation>! %1 é usada por satélites em posições diferentes: um LNB vê uma só posição, então verifique a fiação</translation>
    </message>
    <message>
        <source>Frequency MHz</source>
        <translation>Frequência MHz</translation>
    </message>
    <message>
        <source>Polarity</source>
        <translation>Polaridade</translation>
    </message>
    <message>
        <source>Symbol rate kS/s</source>
        <translation>Taxa de símbolos kS/s</translation>
    </message>
    <message>
        <source>IF MHz</source>
        <translation>FI MHz</translation>
    </message>
    <message>
        <source>The sheet could not be printed: the printer did not start</source>
        <translation>Não foi possível imprimir a folha: a impressora não iniciou</translation>
    </message>
    <message>
        <source>The sheet could not be printed: the printer took no new page</source>
        <translation>Não foi possível imprimir a folha: a impressora não aceitou uma nova página</translation>
    </message>
    <message>
        <source>The sheet could not be printed: the printer did not finish</source>
        <translation>Não foi possível imprimir a folha: a impressora não terminou</translation>
    </message>
</context>
<context>
    <name>FileQuestions</name>
    <message>
        <source>%1 was changed by another program since it was opened. Replace it with this list?</source>
        <extracomment>%1 is the list file&apos;s path</extracomment>
        <translation>%1 foi alterado por outro programa depois de ser aberto. Deseja substituí-lo por esta lista?</translation>
    </message>
    <message>
        <source>%1 already exists.
Do you want to replace it?</source>
        <extracomment>%1 is the file&apos;s path</extracomment>
        <translation>%1 já existe.
Deseja substituí-lo?</translation>
    </message>
    <message>
        <source>%1 was changed by another program since it was opened. Convert the list as this window shows it?</source>
        <extracomment>%1 is the list file&apos;s path</extracomment>
        <translation>%1 foi alterado por outro programa depois de ser aberto. Deseja converter a lista como ela aparece nesta janela?</translation>
    </message>
</context>
<context>
    <name>FormAccessibility</name>
    <message>
        <source>Satellites and transponders</source>
        <translation>Satélites e transponders</translation>
    </message>
    <message>
        <source>Longitude east or west</source>
        <translation>Longitude leste ou oeste</translation>
    </message>
    <message>
        <source>Receiver model</source>
        <translation>Modelo do receptor</translation>
    </message>
    <message>
        <source>Convert for</source>
        <translation>Converter para</translation>
    </message>
    <message>
        <source>How the receiver reaches this satellite&apos;s LNB: DiSEqC 1.0 and 1.1 switches, or Unicable A or B. Lists of the RX2135S and the RX4357S have it; lists of the RX5173K have Band Type in its place</source>
        <translation>Como o receptor chega ao LNB deste satélite: chaves DiSEqC 1.0 e 1.1, ou Unicable A ou B. As listas do RX2135S e do RX4357S têm este campo; as do RX5173K têm &quot;Tipo de banda&quot; em seu lugar</translation>
    </message>
    <message>
        <source>The satellite&apos;s band, C or Ku. Lists of the RX5173K have it in place of DisEqC Mode</source>
        <translation>A banda do satélite, C ou Ku. As listas do RX5173K têm este campo no lugar de &quot;Modo DisEqC&quot;</translation>
    </message>
    <message>
        <source>The input of a DiSEqC 1.0 switch the LNB is on, 1 to 4, or OFF without such a switch</source>
        <translation>A entrada da chave DiSEqC 1.0 em que o LNB está, de 1 a 4, ou DESLIGADO sem essa chave</translation>
    </message>
    <message>
        <source>The input of a DiSEqC 1.1 switch the LNB is on, 1 to 16, or OFF without such a switch</source>
        <translation>A entrada da chave DiSEqC 1.1 em que o LNB está, de 1 a 16, ou DESLIGADO sem essa chave</translation>
    </message>
    <message>
        <source>The Unicable IF channel the receiver uses for this satellite, at most 2 characters; only with DisEqC Mode Unicable A or B</source>
        <translation>O canal FI do Unicable que o receptor usa para este satélite, no máximo 2 caracteres; só com &quot;Modo DisEqC&quot; Unicable A ou B</translation>
    </message>
    <message>
        <source>The centre frequency of that Unicable IF channel, at most 5 characters; only with DisEqC Mode Unicable A or B</source>
        <translation>A frequência central desse canal FI do Unicable, no máximo 5 caracteres; só com &quot;Modo DisEqC&quot; Unicable A ou B</translation>
    </message>
    <message>
        <source>Puts the values of Sat Info into the selected satellite</source>
        <translation>Coloca os valores de &quot;Dados do satélite&quot; no satélite selecionado</translation>
    </message>
    <message>
        <source>Puts the values of TP Info into the selected transponder</source>
        <translation>Coloca os valores de &quot;Dados do TP&quot; no transponder selecionado</translation>
    </message>
</context>
<context>
    <name>HelpBoxes</name>
    <message>
        <source>Orbilog %1

Edits the satellite list of your receiver and converts it into the image the receiver loads from a USB disk.

The satellites and transponders are those of your own lists, and of the scan tables and satellites.xml files you import.

Free software under the MIT licence. Copyright (c) 2026 The Orbilog developers.</source>
        <extracomment>%1 is the version; keep &quot;satellites.xml&quot;, a file name</extracomment>
        <translation>Orbilog %1

Edita a lista de satélites do seu receptor e a converte na imagem que o receptor carrega de um disco USB.

Os satélites e transponders são os das suas próprias listas e os das tabelas de busca e arquivos satellites.xml que você importar.

Software livre sob a licença MIT. Copyright (c) 2026 os desenvolvedores do Orbilog.</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <extracomment>A command and its keys, such as &quot;Undo: Ctrl+Z&quot;</extracomment>
        <translation>%1: %2</translation>
    </message>
</context>
<context>
    <name>ListExchange</name>
    <message>
        <source>Lists and images(*.obw;*.obd;*.bin;*.BIN)|*.obw;*.obd;*.bin;*.BIN</source>
        <extracomment>The file dialog&apos;s filter: keep &quot;|&quot; and the patterns</extracomment>
        <translation>Listas e imagens(*.obw;*.obd;*.bin;*.BIN)|*.obw;*.obd;*.bin;*.BIN</translation>
    </message>
    <message>
        <source>satellites.xml for Enigma2(*.xml)|*.xml|CSV for spreadsheets(*.csv)|*.csv</source>
        <extracomment>The file dialog&apos;s filter: keep &quot;satellites.xml&quot;, the &quot;|&quot;s and the patterns</extracomment>
        <translation>satellites.xml para Enigma2(*.xml)|*.xml|CSV para planilhas(*.csv)|*.csv</translation>
    </message>
    <message>
        <source>The other list is for the %1, whose values may mean other things; Take Over takes them as they are.</source>
        <extracomment>%1 is the other list&apos;s receiver model, such as RX5173K</extracomment>
        <translation>A outra lista é para o receptor %1, no qual seus valores podem ter outro significado; &quot;Adotar&quot; os adota tal como estão.</translation>
    </message>
    <message>
        <source>Cannot export to &quot;%1&quot;: it is the open list itself, which it would replace</source>
        <extracomment>%1 is the file&apos;s path</extracomment>
        <translation>Não é possível exportar para &quot;%1&quot;: é a própria lista aberta, que seria substituída</translation>
    </message>
    <message>
        <source>Compare With</source>
        <extracomment>The title of Compare With&apos;s file dialog</extracomment>
        <translation>Comparar com</translation>
    </message>
    <message>
        <source>Exported the list to %1.</source>
        <extracomment>%1 is the file written</extracomment>
        <translation>A lista foi exportada para %1.</translation>
    </message>
</context>
<context>
    <name>ListLines</name>
    <message>
        <source>The text holds a character that a list cannot hold</source>
        <translation>O texto contém um caractere que não pode constar em uma lista</translation>
    </message>
</context>
<context>
    <name>ListMarks</name>
    <message>
        <source>Some of its transponders have findings</source>
        <translation>Alguns de seus transponders têm ocorrências</translation>
    </message>
</context>
<context>
    <name>ListTools</name>
    <message>
        <source>Not found</source>
        <translation>Não encontrado</translation>
    </message>
    <message>
        <source>Passed the end; went on from the top</source>
        <translation>O fim foi alcançado; a busca continuou do início</translation>
    </message>
    <message>
        <source>Passed the top; went on from the end</source>
        <translation>O início foi alcançado; a busca continuou do fim</translation>
    </message>
</context>
<context>
    <name>OrbitWindow</name>
    <message>
        <source>azimuth %1°, elevation %2°, skew %3°</source>
        <extracomment>The dish&apos;s look angles to a satellite, in degrees</extracomment>
        <translation>azimute %1°, elevação %2°, inclinação do LNB %3°</translation>
    </message>
    <message>
        <source>%1: below the horizon</source>
        <extracomment>%1 is the look angles</extracomment>
        <translation>%1: abaixo do horizonte</translation>
    </message>
    <message>
        <source>%1: above the horizon</source>
        <extracomment>%1 is the look angles</extracomment>
        <translation>%1: acima do horizonte</translation>
    </message>
</context>
<context>
    <name>PrintSheet</name>
    <message>
        <source>Untitled</source>
        <extracomment>The name of a list that was never saved, as the sheet shows it</extracomment>
        <translation>Sem título</translation>
    </message>
    <message>
        <source>Cannot save the sheet to &quot;%1&quot;: it is the open list itself, which it would replace</source>
        <extracomment>%1 is the file&apos;s path</extracomment>
        <translation>Não é possível salvar a ficha em &quot;%1&quot;: é a própria lista aberta, que seria substituída</translation>
    </message>
</context>
<context>
    <name>Prompts</name>
    <message>
        <source>New List</source>
        <translation>Nova lista</translation>
    </message>
    <message>
        <source>Receiver model:</source>
        <translation>Modelo do receptor:</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <extracomment>The buttons of the question about unsaved changes: &amp; marks each one&apos;s key</extracomment>
        <translation>&amp;Salvar</translation>
    </message>
    <message>
        <source>&amp;Discard</source>
        <translation>&amp;Descartar</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Cancelar</translation>
    </message>
    <message>
        <source>Export</source>
        <extracomment>The title of Export&apos;s file dialog</extracomment>
        <translation>Exportar</translation>
    </message>
    <message>
        <source>Read the scan tables that come with Orbilog?</source>
        <translation>Ler as tabelas de busca que vêm com o Orbilog?</translation>
    </message>
    <message>
        <source>&amp;Read Them</source>
        <extracomment>A button of the question whether to read the scan tables that come with Orbilog</extracomment>
        <translation>&amp;Ler</translation>
    </message>
    <message>
        <source>Choose &amp;Files...</source>
        <extracomment>A button of the question whether to read the scan tables that come with Orbilog</extracomment>
        <translation>Escolher &amp;arquivos...</translation>
    </message>
    <message>
        <source>Download current data from the list of addresses, or choose files?</source>
        <translation>Baixar os dados atuais da lista de endereços ou escolher arquivos?</translation>
    </message>
    <message>
        <source>Download Current Data</source>
        <extracomment>A button of the question where to read scan tables: download today&apos;s satellites.xml</extracomment>
        <translation>Baixar dados atuais</translation>
    </message>
    <message>
        <source>Save Sheet as PDF</source>
        <extracomment>The title of the file dialog of Save Sheet as PDF</extracomment>
        <translation>Salvar ficha como PDF</translation>
    </message>
    <message>
        <source>PDF documents|*.pdf</source>
        <extracomment>The file dialog&apos;s filter: keep the &quot;|&quot; and the pattern</extracomment>
        <translation>Documentos PDF|*.pdf</translation>
    </message>
</context>
<context>
    <name>ScanCommands</name>
    <message>
        <source>Scan tables and satellites.xml(*)|*</source>
        <extracomment>The file dialog&apos;s filter: keep &quot;satellites.xml&quot;, &quot;|&quot; and the pattern</extracomment>
        <translation>Tabelas de busca e satellites.xml(*)|*</translation>
    </message>
    <message>
        <source>Reading scan tables...</source>
        <translation>Lendo as tabelas de busca...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>The files hold no satellite with DVB-S transponders.</source>
        <translation>Os arquivos não contêm nenhum satélite com transponders DVB-S.</translation>
    </message>
    <message>
        <source>Import Satellites</source>
        <translation>Importar satélites</translation>
    </message>
    <message>
        <source>Update Transponders</source>
        <translation>Atualizar transponders</translation>
    </message>
    <message>
        <source>Dated %1</source>
        <extracomment>%1 is the date (2024-03-01) of the newest scan table that comes with Orbilog</extracomment>
        <translation>De %1</translation>
    </message>
    <message>
        <source>Version %1</source>
        <extracomment>%1 is the version of the scan tables that come with Orbilog</extracomment>
        <translation>Versão %1</translation>
    </message>
    <message>
        <source>Downloading...</source>
        <translation>Baixando...</translation>
    </message>
    <message>
        <source>%1 bytes received</source>
        <extracomment>%1 is a number of bytes, such as 1,234,567</extracomment>
        <translation>%1 bytes recebidos</translation>
    </message>
</context>
<context>
    <name>TForm1</name>
    <message>
        <source>Open/Save Path:</source>
        <translation>Arq. da lista:</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Abrir</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Salvar</translation>
    </message>
    <message>
        <source>Add Sat</source>
        <extracomment>Sat: satellite</extracomment>
        <translation>Incluir Sat</translation>
    </message>
    <message>
        <source>Add TP</source>
        <extracomment>TP: transponder</extracomment>
        <translation>Incluir TP</translation>
    </message>
    <message>
        <source>Del Sat</source>
        <extracomment>Sat: satellite</extracomment>
        <translation>Excluir Sat</translation>
    </message>
    <message>
        <source>Del TP</source>
        <extracomment>TP: transponder</extracomment>
        <translation>Excluir TP</translation>
    </message>
    <message>
        <source>Convert</source>
        <extracomment>Converts the list into the receiver&apos;s image file</extracomment>
        <translation>Converter</translation>
    </message>
    <message>
        <source>Programmer</source>
        <translation>Gravador</translation>
    </message>
    <message>
        <source>USB Disk</source>
        <translation>Disco USB</translation>
    </message>
    <message>
        <source>Convert Path:</source>
        <translation>Arq. da imagem:</translation>
    </message>
    <message>
        <source>Sat Info</source>
        <extracomment>The panel of the satellite&apos;s values</extracomment>
        <translation>Dados do satélite</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nome</translation>
    </message>
    <message>
        <source>LNB Low</source>
        <extracomment>The LNB local oscillator frequency for the low band, in MHz (a term of the trade)</extracomment>
        <translation>LNB baixa</translation>
    </message>
    <message>
        <source>LNB High</source>
        <extracomment>The LNB local oscillator frequency for the high band, in MHz (a term of the trade)</extracomment>
        <translation>LNB alta</translation>
    </message>
    <message>
        <source>Longitude</source>
        <extracomment>The orbital position of the satellite, in degrees</extracomment>
        <translation>Longitude</translation>
    </message>
    <message>
        <source>22K</source>
        <extracomment>The 22 kHz tone that switches the LNB to its high band (a term of the trade)</extracomment>
        <translation>22K</translation>
    </message>
    <message>
        <source>OFF</source>
        <extracomment>Off, as the receiver shows it</extracomment>
        <translation>DESLIGADO</translation>
    </message>
    <message>
        <source>ON</source>
        <extracomment>On, as the receiver shows it</extracomment>
        <translation>LIGADO</translation>
    </message>
    <message>
        <source>DisEqC Mode</source>
        <extracomment>DiSEqC: the switch protocol of satellite dishes, spelled so by the original program</extracomment>
        <translation>Modo DisEqC</translation>
    </message>
    <message>
        <source>Unicable A</source>
        <extracomment>Unicable: a single-cable distribution system (a trade name; keep it)</extracomment>
        <translation>Unicable A</translation>
    </message>
    <message>
        <source>Unicable B</source>
        <extracomment>Unicable: a single-cable distribution system (a trade name; keep it)</extracomment>
        <translation>Unicable B</translation>
    </message>
    <message>
        <source>Band Type</source>
        <extracomment>C or Ku band of the satellite</extracomment>
        <translation>Tipo de banda</translation>
    </message>
    <message>
        <source>DisEqC 1.0 Port</source>
        <extracomment>DiSEqC 1.0 switch port (a term of the trade, spelled so by the original program)</extracomment>
        <translation>DisEqC 1.0</translation>
    </message>
    <message>
        <source>DisEqC 1.1 Port</source>
        <extracomment>DiSEqC 1.1 switch port (a term of the trade, spelled so by the original program)</extracomment>
        <translation>DisEqC 1.1</translation>
    </message>
    <message>
        <source>IF Chanel</source>
        <extracomment>The Unicable user band (intermediate frequency channel); the spelling is the original program&apos;s</extracomment>
        <translation>Canal FI</translation>
    </message>
    <message>
        <source>Center Freq</source>
        <extracomment>The centre frequency of the Unicable user band, in MHz</extracomment>
        <translation>Freq. central</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Atualizar</translation>
    </message>
    <message>
        <source>TP Info</source>
        <extracomment>The panel of the transponder&apos;s (TP) values</extracomment>
        <translation>Dados do TP</translation>
    </message>
    <message>
        <source>Freq</source>
        <extracomment>The transponder&apos;s frequency, in MHz</extracomment>
        <translation>Frequência</translation>
    </message>
    <message>
        <source>symbol rate</source>
        <extracomment>The transponder&apos;s symbol rate, in kS/s (a term of the trade)</extracomment>
        <translation>Taxa de símb.</translation>
    </message>
    <message>
        <source>polary</source>
        <extracomment>The transponder&apos;s polarisation, V or H; the spelling is the original program&apos;s</extracomment>
        <translation>Polarização</translation>
    </message>
</context>
<context>
    <name>ToolWindow</name>
    <message>
        <source>Close</source>
        <translation>Fechar</translation>
    </message>
</context>
<context>
    <name>TypedValues</name>
    <message>
        <source>&apos;%1&apos; is not a valid integer value</source>
        <extracomment>A message of the original program; %1 is the value typed, keep the quotes around it</extracomment>
        <translation>&apos;%1&apos; não é um valor inteiro válido</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a valid floating point value</source>
        <extracomment>A message of the original program; %1 is the value typed, keep the quotes around it</extracomment>
        <translation>&apos;%1&apos; não é um valor de ponto flutuante válido</translation>
    </message>
    <message>
        <source>Field: %1. The list takes a decimal point (%2).</source>
        <extracomment>%1 is the label of the field, such as Longitude; %2 the number typed, with a decimal point in place of the comma, such as 19.3</extracomment>
        <translation>Campo: %1. A lista usa o ponto decimal (%2).</translation>
    </message>
    <message>
        <source>Field: %1.</source>
        <extracomment>%1 is the label of the field the value was typed in, such as LNB Low</extracomment>
        <translation>Campo: %1.</translation>
    </message>
</context>
<context>
    <name>WindowRules</name>
    <message>
        <source>Line %1: %2.
Saving the list leaves that out.</source>
        <extracomment>%1 is a line of the list file, %2 what a NUL byte there ended</extracomment>
        <translation>Linha %1: %2.
Ao salvar a lista, essa parte fica de fora.</translation>
    </message>
    <message>
        <source>%1 and %2 more</source>
        <extracomment>%1 the first few line numbers, %2 how many more lines there are</extracomment>
        <translation>%1 e mais %2</translation>
    </message>
    <message>
        <source>1 line of this list was skipped because it holds neither 10 nor 3 fields: line %1.
Saving the list leaves it out.</source>
        <extracomment>%1 is the line&apos;s number</extracomment>
        <translation>1 linha desta lista foi ignorada porque não tem nem 10 nem 3 campos: linha %1.
Ao salvar a lista, ela fica de fora.</translation>
    </message>
    <message>
        <source>%1 lines of this list were skipped because they hold neither 10 nor 3 fields: lines %2.
Saving the list leaves them out.</source>
        <extracomment>%1 is a count of lines, more than 1; %2 their numbers</extracomment>
        <translation>%1 linhas desta lista foram ignoradas porque não têm nem 10 nem 3 campos: linhas %2.
Ao salvar a lista, elas ficam de fora.</translation>
    </message>
    <message>
        <source>Line %1: its 1 transponder is left out too, with no satellite above it.</source>
        <translation>Linha %1: seu único transponder também fica de fora, pois não há nenhum satélite acima dele.</translation>
    </message>
    <message>
        <source>Line %1: its %2 transponders are left out too, with no satellite above them.</source>
        <translation>Linha %1: seus %2 transponders também ficam de fora, pois não há nenhum satélite acima deles.</translation>
    </message>
    <message>
        <source>Line %1: its 1 transponder is now under %2.</source>
        <translation>Linha %1: seu único transponder agora fica sob %2.</translation>
    </message>
    <message>
        <source>Line %1: its %2 transponders are now under %3.</source>
        <translation>Linha %1: seus %2 transponders agora ficam sob %3.</translation>
    </message>
    <message>
        <source>And so for 1 more line.</source>
        <translation>O mesmo vale para mais 1 linha.</translation>
    </message>
    <message>
        <source>And so for %1 more lines.</source>
        <translation>O mesmo vale para mais %1 linhas.</translation>
    </message>
</context>
<context>
    <name>orbilog::ChartView</name>
    <message>
        <source>%1 MHz wide</source>
        <extracomment>%1 is the width the transponder takes on the band, in MHz</extracomment>
        <translation>%1 MHz de largura</translation>
    </message>
    <message>
        <source>%1 band</source>
        <extracomment>%1 is the band&apos;s name: C, Ku or Ka</extracomment>
        <translation>banda %1</translation>
    </message>
    <message>
        <source>%1 band, low band</source>
        <extracomment>%1 is the band&apos;s name: C, Ku or Ka</extracomment>
        <translation>banda %1, banda baixa</translation>
    </message>
    <message>
        <source>%1 band, high band</source>
        <extracomment>%1 is the band&apos;s name: C, Ku or Ka</extracomment>
        <translation>banda %1, banda alta</translation>
    </message>
    <message>
        <source>outside what the LNB brings into the tuner</source>
        <translation>fora do que o LNB leva ao sintonizador</translation>
    </message>
    <message>
        <source>horizontal</source>
        <translation>horizontal</translation>
    </message>
    <message>
        <source>vertical</source>
        <translation>vertical</translation>
    </message>
</context>
<context>
    <name>orbilog::ChartWindow</name>
    <message>
        <source>Transponder Chart</source>
        <translation>Gráfico de transponders</translation>
    </message>
    <message>
        <source>Save Picture...</source>
        <translation>Salvar imagem...</translation>
    </message>
</context>
<context>
    <name>orbilog::CheckListWindow</name>
    <message>
        <source>Check List</source>
        <translation>Verificar lista</translation>
    </message>
    <message>
        <source>Satellite</source>
        <translation>Satélite</translation>
    </message>
    <message>
        <source>Transponder</source>
        <translation>Transponder</translation>
    </message>
    <message>
        <source>Finding</source>
        <translation>Ocorrência</translation>
    </message>
    <message>
        <source>No findings: the list fits the receiver and the tuner.</source>
        <translation>Nenhuma ocorrência: a lista é compatível com o receptor e o sintonizador.</translation>
    </message>
    <message>
        <source>1 finding</source>
        <translation>1 ocorrência</translation>
    </message>
    <message>
        <source>%1 findings</source>
        <translation>%1 ocorrências</translation>
    </message>
    <message>
        <source>Findings of the checks</source>
        <translation>Ocorrências das verificações</translation>
    </message>
</context>
<context>
    <name>orbilog::CompareWindow</name>
    <message>
        <source>Compare With %1</source>
        <translation>Comparar com %1</translation>
    </message>
    <message>
        <source>Difference</source>
        <translation>Diferença</translation>
    </message>
    <message>
        <source>This list</source>
        <translation>Esta lista</translation>
    </message>
    <message>
        <source>The other list</source>
        <translation>A outra lista</translation>
    </message>
    <message>
        <source>Take Over</source>
        <translation>Adotar</translation>
    </message>
    <message>
        <source>Make this list as the other one in the chosen differences</source>
        <translation>Deixar esta lista igual à outra nas diferenças selecionadas</translation>
    </message>
    <message>
        <source>The lists are the same.</source>
        <extracomment>The counts of a comparison of two lists</extracomment>
        <translation>As listas são iguais.</translation>
    </message>
    <message>
        <source>Satellites: %1 added, %2 removed, %3 changed. Transponders: %4 added, %5 removed, %6 changed.</source>
        <translation>Satélites: %1 adicionados, %2 removidos, %3 alterados. Transponders: %4 adicionados, %5 removidos, %6 alterados.</translation>
    </message>
    <message>
        <source>The satellites stand in another order; Take Over leaves the order.</source>
        <translation>Os satélites estão em outra ordem; &quot;Adotar&quot; não altera a ordem.</translation>
    </message>
    <message>
        <source>1 transponder</source>
        <translation>1 transponder</translation>
    </message>
    <message>
        <source>%1 transponders</source>
        <translation>%1 transponders</translation>
    </message>
    <message>
        <source>Transponder</source>
        <translation>Transponder</translation>
    </message>
    <message>
        <source>The transponders stand in another order</source>
        <translation>Os transponders estão em outra ordem</translation>
    </message>
    <message>
        <source>Differences</source>
        <translation>Diferenças</translation>
    </message>
</context>
<context>
    <name>orbilog::FindBox</name>
    <message>
        <source>Find</source>
        <translation>Localizar</translation>
    </message>
    <message>
        <source>Name, transponder or position (19.2E)</source>
        <translation>Nome, transponder ou posição (19.2E)</translation>
    </message>
    <message>
        <source>Find Next</source>
        <translation>Localizar próxima</translation>
    </message>
    <message>
        <source>Text to find</source>
        <translation>Texto a localizar</translation>
    </message>
</context>
<context>
    <name>orbilog::OrbitWindow</name>
    <message>
        <source>Orbit</source>
        <translation>Órbita</translation>
    </message>
    <message>
        <source>longitude</source>
        <translation>longitude</translation>
    </message>
    <message>
        <source>Save Picture...</source>
        <translation>Salvar imagem...</translation>
    </message>
    <message>
        <source>Dish latitude</source>
        <translation>Latitude da antena</translation>
    </message>
    <message>
        <source>a place such as 52.52N and 13.40E</source>
        <translation>um local, como 52.52N e 13.40E</translation>
    </message>
</context>
<context>
    <name>orbilog::SatelliteChooser</name>
    <message>
        <source>Import Satellites</source>
        <translation>Importar satélites</translation>
    </message>
    <message>
        <source>Filter by name or position</source>
        <translation>Filtrar por nome ou posição</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Selecionar todos</translation>
    </message>
    <message>
        <source>Select None</source>
        <translation>Desmarcar todos</translation>
    </message>
    <message>
        <source>One satellite per position and band</source>
        <translation>Um satélite por posição e banda</translation>
    </message>
    <message>
        <source>Position</source>
        <translation>Posição</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nome</translation>
    </message>
    <message>
        <source>Band</source>
        <translation>Banda</translation>
    </message>
    <message>
        <source>Transponders</source>
        <translation>Transponders</translation>
    </message>
    <message>
        <source>Details</source>
        <translation>Detalhes</translation>
    </message>
    <message>
        <source>Filter</source>
        <translation>Filtro</translation>
    </message>
    <message>
        <source>Satellites found</source>
        <translation>Satélites encontrados</translation>
    </message>
</context>
<context>
    <name>orbilog::SatelliteModel</name>
    <message>
        <source>transponder %1</source>
        <extracomment>A transponder in the tree as a screen reader says it; %1 is what the tree shows</extracomment>
        <translation>transponder %1</translation>
    </message>
    <message>
        <source>satellite %1, 1 transponder</source>
        <extracomment>A satellite in the tree as a screen reader says it; %1 is what the tree shows</extracomment>
        <translation>satélite %1, 1 transponder</translation>
    </message>
    <message numerus="yes">
        <source>satellite %1, %n transponders</source>
        <extracomment>A satellite in the tree as a screen reader says it; %1 is what the tree shows, %n how many transponders it has (none, or more than one)</extracomment>
        <translation>
            <numerusform>satélite %1, %n transponder</numerusform>
            <numerusform>satélite %1, %n transponders</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>orbilog::SheetOptions</name>
    <message>
        <source>Dish Sheet</source>
        <translation>Ficha da antena</translation>
    </message>
    <message>
        <source>Transponders of each satellite</source>
        <translation>Transponders de cada satélite</translation>
    </message>
    <message>
        <source>Dish latitude</source>
        <translation>Latitude da antena</translation>
    </message>
    <message>
        <source>Name of the place</source>
        <translation>Nome do local</translation>
    </message>
    <message>
        <source>a place such as 52.52N and 13.40E</source>
        <translation>um local, como 52.52N e 13.40E</translation>
    </message>
    <message>
        <source>Dish longitude</source>
        <translation>Longitude da antena</translation>
    </message>
</context>
<context>
    <name>orbilog::TForm1</name>
    <message>
        <source>%1 cannot be written in a list name</source>
        <extracomment>%1 is the character typed, such as Я</extracomment>
        <translation>%1 não pode ser usado no nome de uma lista</translation>
    </message>
    <message>
        <source>Out of memory while expanding memory stream</source>
        <extracomment>A message of the original program</extracomment>
        <translation>Memória insuficiente ao expandir o fluxo de memória</translation>
    </message>
    <message>
        <source>Unexpected error</source>
        <translation>Erro inesperado</translation>
    </message>
    <message>
        <source>Changes not saved! Save them?</source>
        <translation>Alterações não salvas! Deseja salvá-las?</translation>
    </message>
    <message>
        <source>Cut %1</source>
        <extracomment>The undo step; %1 is a satellite&apos;s name or a transponder</extracomment>
        <translation>Recortar %1</translation>
    </message>
    <message>
        <source>Cannot paste: line %1: %2</source>
        <extracomment>%1 is the line of the pasted text, %2 why it cannot be read</extracomment>
        <translation>Não é possível colar: linha %1: %2</translation>
    </message>
    <message>
        <source>No select any Sat!</source>
        <extracomment>A message of the original program, in its own English</extracomment>
        <translation>Nenhum satélite selecionado!</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Colar</translation>
    </message>
    <message>
        <source>Cannot drop: line %1: %2</source>
        <extracomment>%1 is the line of the dropped text, %2 why it cannot be read</extracomment>
        <translation>Não é possível soltar: linha %1: %2</translation>
    </message>
    <message>
        <source>Drop</source>
        <translation>Soltar</translation>
    </message>
    <message>
        <source>Undo</source>
        <extracomment>%1 is the step it takes back, such as &quot;Add Sat&quot;</extracomment>
        <translation>Desfazer</translation>
    </message>
    <message>
        <source>Undo %1</source>
        <translation>Desfazer %1</translation>
    </message>
    <message>
        <source>Redo</source>
        <extracomment>%1 is the step it does again, such as &quot;Add Sat&quot;</extracomment>
        <translation>Refazer</translation>
    </message>
    <message>
        <source>Redo %1</source>
        <translation>Refazer %1</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Recortar</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copiar</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Excluir</translation>
    </message>
    <message>
        <source>Add Satellite</source>
        <translation>Incluir satélite</translation>
    </message>
    <message>
        <source>Add Transponder</source>
        <translation>Incluir transponder</translation>
    </message>
    <message>
        <source>Move Up</source>
        <translation>Mover para cima</translation>
    </message>
    <message>
        <source>Move Down</source>
        <translation>Mover para baixo</translation>
    </message>
    <message>
        <source>Sort Transponders</source>
        <translation>Ordenar transponders</translation>
    </message>
    <message>
        <source>Sort Satellites by Position</source>
        <translation>Ordenar satélites por posição</translation>
    </message>
    <message>
        <source>Remove Duplicate Transponders</source>
        <translation>Remover transponders duplicados</translation>
    </message>
    <message>
        <source>Remove Duplicate Transponders from All Satellites</source>
        <translation>Remover transponders duplicados de todos os satélites</translation>
    </message>
    <message>
        <source>Find...</source>
        <translation>Localizar...</translation>
    </message>
    <message>
        <source>Check List...</source>
        <translation>Verificar lista...</translation>
    </message>
    <message>
        <source>Show Chart</source>
        <translation>Mostrar gráfico</translation>
    </message>
    <message>
        <source>Show Orbit</source>
        <translation>Mostrar órbita</translation>
    </message>
    <message>
        <source>Import Satellites...</source>
        <translation>Importar satélites...</translation>
    </message>
    <message>
        <source>Update Transponders...</source>
        <translation>Atualizar transponders...</translation>
    </message>
    <message>
        <source>New List...</source>
        <translation>Nova lista...</translation>
    </message>
    <message>
        <source>Keyboard Shortcuts</source>
        <translation>Atalhos de teclado</translation>
    </message>
    <message>
        <source>About Orbilog</source>
        <translation>Sobre o Orbilog</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Abrir</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Salvar</translation>
    </message>
    <message>
        <source>Save As...</source>
        <translation>Salvar como...</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fechar</translation>
    </message>
    <message>
        <source>Menu</source>
        <translation>Menu</translation>
    </message>
    <message>
        <source>Move %1</source>
        <translation>Mover %1</translation>
    </message>
    <message>
        <source>Sort Transponders of %1</source>
        <translation>Ordenar transponders de %1</translation>
    </message>
    <message>
        <source>1 duplicate transponder was removed.</source>
        <translation>1 transponder duplicado foi removido.</translation>
    </message>
    <message>
        <source>%1 duplicate transponders were removed.</source>
        <translation>%1 transponders duplicados foram removidos.</translation>
    </message>
    <message>
        <source>Name is empty!</source>
        <translation>O nome está vazio!</translation>
    </message>
    <message>
        <source>Name has a TAB!</source>
        <extracomment>A message of the original program</extracomment>
        <translation>O nome contém uma tabulação!</translation>
    </message>
    <message>
        <source>Name has a quote without its partner! Use ` or ’ instead.</source>
        <extracomment>` and ’ are the characters to type instead of the quote</extracomment>
        <translation>O nome contém uma aspa sem o seu par! Use ` ou ’ no lugar dela.</translation>
    </message>
    <message>
        <source>No select anything!</source>
        <extracomment>A message of the original program, in its own English</extracomment>
        <translation>Nada selecionado!</translation>
    </message>
    <message>
        <source>Update %1</source>
        <extracomment>The undo step; %1 is a satellite&apos;s name
----------
The undo step; %1 is a transponder, such as 11362 H 22000</extracomment>
        <translation>Atualizar %1</translation>
    </message>
    <message>
        <source>Add Sat</source>
        <translation>Incluir Sat</translation>
    </message>
    <message>
        <source>Add TP</source>
        <translation>Incluir TP</translation>
    </message>
    <message>
        <source>del Sat [ %1 ]</source>
        <extracomment>A question of the original program; %1 is the satellite&apos;s name</extracomment>
        <translation>Excluir satélite [ %1 ]?</translation>
    </message>
    <message>
        <source>Del Sat %1</source>
        <translation>Excluir Sat %1</translation>
    </message>
    <message>
        <source>No Select Any TP</source>
        <extracomment>A message of the original program, in its own English</extracomment>
        <translation>Nenhum TP selecionado</translation>
    </message>
    <message>
        <source>del TP [ %1 ]</source>
        <extracomment>A question of the original program; %1 is the transponder, such as 11362 H 22000</extracomment>
        <translation>Excluir TP [ %1 ]?</translation>
    </message>
    <message>
        <source>Del TP %1</source>
        <translation>Excluir TP %1</translation>
    </message>
    <message>
        <source>line %1</source>
        <extracomment>Where a value of a list file failed: %1 is its line</extracomment>
        <translation>linha %1</translation>
    </message>
    <message>
        <source>line %1, %2</source>
        <extracomment>%1 is the line of a list file, %2 the panel field&apos;s label, such as LNB Low</extracomment>
        <translation>linha %1, %2</translation>
    </message>
    <message>
        <source>Support File(*.obd;*.obw)|*.obd;*.obw</source>
        <extracomment>The file dialog&apos;s filter: keep &quot;|&quot; and the patterns</extracomment>
        <translation>Arquivos compatíveis(*.obd;*.obw)|*.obd;*.obw</translation>
    </message>
    <message>
        <source>%1 is no longer there; it is taken off the recent lists.</source>
        <translation>%1 não existe mais; ele foi removido das listas recentes.</translation>
    </message>
    <message>
        <source>Cannot open file &quot;%1&quot;. It is a folder, a pipe or a device, not a list file</source>
        <extracomment>%1 is the file&apos;s path</extracomment>
        <translation>Não é possível abrir o arquivo &quot;%1&quot;. É uma pasta, um pipe ou um dispositivo, não um arquivo de lista</translation>
    </message>
    <message>
        <source>Unkown Device Type!</source>
        <extracomment>A message of the original program, in its own English</extracomment>
        <translation>Tipo de dispositivo desconhecido!</translation>
    </message>
    <message>
        <source>Save File(*.obw)|*.obw</source>
        <extracomment>The file dialog&apos;s filter: keep &quot;|&quot; and the pattern</extracomment>
        <translation>Arquivo de lista(*.obw)|*.obw</translation>
    </message>
    <message>
        <source>Cannot save &quot;%1&quot;. %2</source>
        <extracomment>%1 is the file&apos;s path, %2 the system&apos;s reason</extracomment>
        <translation>Não é possível salvar &quot;%1&quot;. %2</translation>
    </message>
    <message>
        <source>No Data to Convert!</source>
        <translation>Não há dados para converter!</translation>
    </message>
    <message>
        <source>Save the new list first: its image is written into the list&apos;s folder.</source>
        <translation>Salve a nova lista primeiro: a imagem dela é gravada na pasta da lista.</translation>
    </message>
    <message>
        <source>Cannot write the image &quot;%1&quot;: it is the open list itself, which it would replace. Save the list under another name first</source>
        <extracomment>%1 is the image file&apos;s path</extracomment>
        <translation>Não é possível gravar a imagem &quot;%1&quot;: ela é a própria lista aberta, que seria substituída. Salve a lista com outro nome primeiro</translation>
    </message>
    <message>
        <source>Conversion Completed!</source>
        <translation>Conversão concluída!</translation>
    </message>
    <message>
        <source>Error in data format!</source>
        <extracomment>A message of the original program</extracomment>
        <translation>Erro no formato dos dados!</translation>
    </message>
    <message>
        <source>Writing %1 failed: %2</source>
        <extracomment>%1 is the image file, %2 the system&apos;s reason</extracomment>
        <translation>Falha ao gravar %1: %2</translation>
    </message>
    <message>
        <source>Open Recent</source>
        <translation>Abrir recente</translation>
    </message>
    <message>
        <source>a new list</source>
        <translation>uma lista nova</translation>
    </message>
    <message>
        <source>Orbilog was closed with unsaved changes to %1. Open them?</source>
        <extracomment>%1 is the list&apos;s path, or &quot;a new list&quot;</extracomment>
        <translation>O Orbilog foi fechado com alterações não salvas em %1. Deseja recuperá-las?</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Idioma</translation>
    </message>
    <message>
        <source>System</source>
        <extracomment>The entry that follows the system&apos;s language</extracomment>
        <translation>Sistema</translation>
    </message>
    <message>
        <source>Compare With...</source>
        <translation>Comparar com...</translation>
    </message>
    <message>
        <source>Export...</source>
        <translation>Exportar...</translation>
    </message>
    <message>
        <source>No copy of the unsaved changes can be kept in %1, so a crash would lose them. %2</source>
        <extracomment>%1 is the folder of the copies, %2 the system&apos;s reason</extracomment>
        <translation>Nenhuma cópia das alterações não salvas pode ser mantida em %1, então uma falha as perderia. %2</translation>
    </message>
    <message>
        <source>%1 is saved without a backup: its name is too long for the name of a backup beside it.</source>
        <extracomment>%1 is the list&apos;s path</extracomment>
        <translation>%1 foi salvo sem backup: o nome é longo demais para o nome de um backup ao lado.</translation>
    </message>
    <message>
        <source>Download Addresses...</source>
        <translation>Endereços de download...</translation>
    </message>
    <message>
        <source>Print...</source>
        <translation>Imprimir...</translation>
    </message>
    <message>
        <source>Save Sheet as PDF...</source>
        <translation>Salvar ficha como PDF...</translation>
    </message>
</context>
<context>
    <name>orbilog::UpdateChooser</name>
    <message>
        <source>Update Transponders</source>
        <translation>Atualizar transponders</translation>
    </message>
    <message>
        <source>The selected satellite</source>
        <translation>O satélite selecionado</translation>
    </message>
    <message>
        <source>All satellites</source>
        <translation>Todos os satélites</translation>
    </message>
    <message>
        <source>Keep transponders that the sources do not have</source>
        <translation>Manter os transponders que as fontes não têm</translation>
    </message>
    <message>
        <source>Add satellites that only the sources have</source>
        <translation>Adicionar os satélites que só as fontes têm</translation>
    </message>
</context>
<context>
    <name>orbilog::UpdateReviewWindow</name>
    <message>
        <source>Summary of the update</source>
        <translation>Resumo da atualização</translation>
    </message>
    <message>
        <source>Changes of the update</source>
        <translation>Alterações da atualização</translation>
    </message>
    <message>
        <source>Apply the chosen changes to this list</source>
        <translation>Aplicar as alterações escolhidas a esta lista</translation>
    </message>
    <message>
        <source>Not in the sources: left as it is</source>
        <translation>Não está nas fontes: fica como está</translation>
    </message>
    <message>
        <source>After the update</source>
        <translation>Depois da atualização</translation>
    </message>
</context>
<context>
    <name>orbilog::WebSourcesEditor</name>
    <message>
        <source>Download Addresses</source>
        <translation>Endereços de download</translation>
    </message>
    <message>
        <source>The satellites.xml files and scan tables to download, one a line: a name and its address, or the address alone. Lines that begin with # are passed over.</source>
        <translation>Os arquivos satellites.xml e as tabelas de varredura a baixar, um por linha: um nome e seu endereço, ou só o endereço. Linhas que começam com # são ignoradas.</translation>
    </message>
    <message>
        <source>Addresses</source>
        <translation>Endereços</translation>
    </message>
</context>
</TS>
