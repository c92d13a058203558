<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it_IT">
<context>
    <name>Caption</name>
    <message>
        <source>WARNING</source>
        <extracomment>The caption of a box of the original program</extracomment>
        <translation>ATTENZIONE</translation>
    </message>
    <message>
        <source>ERROR</source>
        <extracomment>The caption of a box of the original program</extracomment>
        <translation>ERRORE</translation>
    </message>
    <message>
        <source>INFO</source>
        <extracomment>The caption of a box of the original program</extracomment>
        <translation>INFO</translation>
    </message>
    <message>
        <source>PROMPT</source>
        <extracomment>The caption of a box of the original program</extracomment>
        <translation>AVVISO</translation>
    </message>
    <message>
        <source>WARRING</source>
        <extracomment>The caption of a box of the original program, misspelt there for WARNING</extracomment>
        <translation>ATTENZIONE</translation>
    </message>
</context>
<context>
    <name>DishSheet</name>
    <message>
        <source>Dish: %1</source>
        <translation>Parabola: %1</translation>
    </message>
    <message>
        <source>Magnetic declination: not known on %1, which the World Magnetic Model 2025 does not cover (2025 to 2029); the magnetic azimuths are left out</source>
        <translation>Declinazione magnetica: non nota il %1, che il World Magnetic Model 2025 non copre (dal 2025 al 2029); gli azimut magnetici sono omessi</translation>
    </message>
    <message>
        <source>Magnetic declination: %1° %2 (World Magnetic Model 2025); magnetic azimuth = true azimuth − declination</source>
        <translation>Declinazione magnetica: %1° %2 (World Magnetic Model 2025); azimut magnetico = azimut vero − declinazione</translation>
    </message>
    <message>
        <source>west</source>
        <translation>ovest</translation>
    </message>
    <message>
        <source>east</source>
        <translation>est</translation>
    </message>
    <message>
        <source>List: %1    Receiver: %2    Date: %3</source>
        <translation>Lista: %1    Ricevitore: %2    Data: %3</translation>
    </message>
    <message>
        <source>Switch ports</source>
        <translation>Porte dello switch</translation>
    </message>
    <message>
        <source>No satellite is on a DiSEqC switch port.</source>
        <translation>Nessun satellite è su una porta di uno switch DiSEqC.</translation>
    </message>
    <message>
        <source>The orbit from the dish</source>
        <translation>L’orbita vista dalla parabola</translation>
    </message>
    <message>
        <source>Transponders of %1</source>
        <translation>Transponder di %1</translation>
    </message>
    <message>
        <source>Page %1 of %2</source>
        <translation>Pagina %1 di %2</translation>
    </message>
    <message>
        <source>Dish Sheet</source>
        <translation>Scheda della parabola</translation>
    </message>
    <message>
        <source>Satellite</source>
        <translation>Satellite</translation>
    </message>
    <message>
        <source>Position</source>
        <translation>Posizione</translation>
    </message>
    <message>
        <source>LNB
low</source>
        <translation>LNB
basso</translation>
    </message>
    <message>
        <source>LNB
high</source>
        <translation>LNB
alto</translation>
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
        <translation>Tipo di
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
        <translation>Banda
utente</translation>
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
ponder</translation>
    </message>
    <message>
        <source>Band</source>
        <translation>Banda</translation>
    </message>
    <message>
        <source>Azimuth
true</source>
        <translation>Azimut
vero</translation>
    </message>
    <message>
        <source>Azimuth
magnetic</source>
        <translation>Azimut
magnetico</translation>
    </message>
    <message>
        <source>Elevation</source>
        <translation>Elevazione</translation>
    </message>
    <message>
        <source>LNB
skew</source>
        <translation>Rotazione
LNB</translation>
    </message>
    <message>
        <source>below the horizon</source>
        <translation>sotto l’orizzonte</translation>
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
        <translation>! %1 è usata per satelliti in posizioni diverse: un LNB vede una sola posizione, quindi controllare il cablaggio</translation>
    </message>
    <message>
        <source>Frequency MHz</source>
        <translation>Frequenza MHz</translation>
    </message>
    <message>
        <source>Polarity</source>
        <translation>Polarità</translation>
    </message>
    <message>
        <source>Symbol rate kS/s</source>
        <translation>Symbol rate kS/s</translation>
    </message>
    <message>
        <source>IF MHz</source>
        <translation>FI MHz</translation>
    </message>
    <message>
        <source>The sheet could not be printed: the printer did not start</source>
        <translation>Impossibile stampare la scheda: la stampante non si è avviata</translation>
    </message>
    <message>
        <source>The sheet could not be printed: the printer took no new page</source>
        <translation>Impossibile stampare la scheda: la stampante non ha accettato una nuova pagina</translation>
    </message>
    <message>
        <source>The sheet could not be printed: the printer did not finish</source>
        <translation>Impossibile stampare la scheda: la stampante non ha terminato</translation>
    </message>
</context>
<context>
    <name>FileQuestions</name>
    <message>
        <source>%1 was changed by another program since it was opened. Replace it with this list?</source>
        <extracomment>%1 is the list file&apos;s path</extracomment>
        <translation>%1 è stato modificato da un altro programma dopo l&apos;apertura. Sostituirlo con questa lista?</translation>
    </message>
    <message>
        <source>%1 already exists.
Do you want to replace it?</source>
        <extracomment>%1 is the file&apos;s path</extracomment>
        <translation>%1 esiste già.
Sostituirlo?</translation>
    </message>
    <message>
        <source>%1 was changed by another program since it was opened. Convert the list as this window shows it?</source>
        <extracomment>%1 is the list file&apos;s path</extracomment>
        <translation>%1 è stato modificato da un altro programma dopo l&apos;apertura. Convertire la lista così come appare in questa finestra?</translation>
    </message>
</context>
<context>
    <name>FormAccessibility</name>
    <message>
        <source>Satellites and transponders</source>
        <translation>Satelliti e transponder</translation>
    </message>
    <message>
        <source>Longitude east or west</source>
        <translation>Longitudine est o ovest</translation>
    </message>
    <message>
        <source>Receiver model</source>
        <translation>Modello del ricevitore</translation>
    </message>
    <message>
        <source>Convert for</source>
        <translation>Converti per</translation>
    </message>
    <message>
        <source>How the receiver reaches this satellite&apos;s LNB: DiSEqC 1.0 and 1.1 switches, or Unicable A or B. Lists of the RX2135S and the RX4357S have it; lists of the RX5173K have Band Type in its place</source>
        <translation>Come il ricevitore raggiunge l&apos;LNB di questo satellite: switch DiSEqC 1.0 e 1.1, oppure Unicable A o B. Le liste dell&apos;RX2135S e dell&apos;RX4357S hanno questo campo; quelle dell&apos;RX5173K hanno &quot;Tipo banda&quot; al suo posto</translation>
    </message>
    <message>
        <source>The satellite&apos;s band, C or Ku. Lists of the RX5173K have it in place of DisEqC Mode</source>
        <translation>La banda del satellite, C o Ku. Le liste dell&apos;RX5173K hanno questo campo al posto di &quot;Modo DisEqC&quot;</translation>
    </message>
    <message>
        <source>The input of a DiSEqC 1.0 switch the LNB is on, 1 to 4, or OFF without such a switch</source>
        <translation>L&apos;ingresso dello switch DiSEqC 1.0 a cui è collegato l&apos;LNB, da 1 a 4, oppure DISATTIVO senza tale switch</translation>
    </message>
    <message>
        <source>The input of a DiSEqC 1.1 switch the LNB is on, 1 to 16, or OFF without such a switch</source>
        <translation>L&apos;ingresso dello switch DiSEqC 1.1 a cui è collegato l&apos;LNB, da 1 a 16, oppure DISATTIVO senza tale switch</translation>
    </message>
    <message>
        <source>The Unicable IF channel the receiver uses for this satellite, at most 2 characters; only with DisEqC Mode Unicable A or B</source>
        <translation>Il canale FI Unicable che il ricevitore usa per questo satellite, al massimo 2 caratteri; solo con &quot;Modo DisEqC&quot; Unicable A o B</translation>
    </message>
    <message>
        <source>The centre frequency of that Unicable IF channel, at most 5 characters; only with DisEqC Mode Unicable A or B</source>
        <translation>La frequenza centrale di quel canale FI Unicable, al massimo 5 caratteri; solo con &quot;Modo DisEqC&quot; Unicable A o B</translation>
    </message>
    <message>
        <source>Puts the values of Sat Info into the selected satellite</source>
        <translation>Inserisce i valori di &quot;Info satellite&quot; nel satellite selezionato</translation>
    </message>
    <message>
        <source>Puts the values of TP Info into the selected transponder</source>
        <translation>Inserisce i valori di &quot;Info transponder&quot; nel transponder selezionato</translation>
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

Modifica la lista dei satelliti del ricevitore e la converte nell&apos;immagine che il ricevitore carica da un disco USB.

I satelliti e i transponder sono quelli delle tue liste, delle tabelle di scansione e dei file satellites.xml che importi.

Software libero con licenza MIT. Copyright (c) 2026 gli sviluppatori di Orbilog.</translation>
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
        <translation>Liste e immagini(*.obw;*.obd;*.bin;*.BIN)|*.obw;*.obd;*.bin;*.BIN</translation>
    </message>
    <message>
        <source>satellites.xml for Enigma2(*.xml)|*.xml|CSV for spreadsheets(*.csv)|*.csv</source>
        <extracomment>The file dialog&apos;s filter: keep &quot;satellites.xml&quot;, the &quot;|&quot;s and the patterns</extracomment>
        <translation>satellites.xml per Enigma2(*.xml)|*.xml|CSV per fogli di calcolo(*.csv)|*.csv</translation>
    </message>
    <message>
        <source>The other list is for the %1, whose values may mean other things; Take Over takes them as they are.</source>
        <extracomment>%1 is the other list&apos;s receiver model, such as RX5173K</extracomment>
        <translation>L&apos;altra lista è per il ricevitore %1, sul quale i suoi valori possono avere un altro significato; &quot;Applica&quot; li prende così come sono.</translation>
    </message>
    <message>
        <source>Cannot export to &quot;%1&quot;: it is the open list itself, which it would replace</source>
        <extracomment>%1 is the file&apos;s path</extracomment>
        <translation>Impossibile esportare in &quot;%1&quot;: è la lista aperta stessa, che verrebbe sostituita</translation>
    </message>
    <message>
        <source>Compare With</source>
        <extracomment>The title of Compare With&apos;s file dialog</extracomment>
        <translation>Confronta con</translation>
    </message>
    <message>
        <source>Exported the list to %1.</source>
        <extracomment>%1 is the file written</extracomment>
        <translation>La lista è stata esportata in %1.</translation>
    </message>
</context>
<context>
    <name>ListLines</name>
    <message>
        <source>The text holds a character that a list cannot hold</source>
        <translation>Il testo contiene un carattere che una lista non può contenere</translation>
    </message>
</context>
<context>
    <name>ListMarks</name>
    <message>
        <source>Some of its transponders have findings</source>
        <translation>Alcuni dei suoi transponder hanno segnalazioni</translation>
    </message>
</context>
<context>
    <name>ListTools</name>
    <message>
        <source>Not found</source>
        <translation>Non trovato</translation>
    </message>
    <message>
        <source>Passed the end; went on from the top</source>
        <translation>Raggiunta la fine; ricerca ripresa dall&apos;inizio</translation>
    </message>
    <message>
        <source>Passed the top; went on from the end</source>
        <translation>Raggiunto l&apos;inizio; ricerca ripresa dalla fine</translation>
    </message>
</context>
<context>
    <name>OrbitWindow</name>
    <message>
        <source>azimuth %1°, elevation %2°, skew %3°</source>
        <extracomment>The dish&apos;s look angles to a satellite, in degrees</extracomment>
        <translation>azimut %1°, elevazione %2°, rotazione LNB %3°</translation>
    </message>
    <message>
        <source>%1: below the horizon</source>
        <extracomment>%1 is the look angles</extracomment>
        <translation>%1: sotto l&apos;orizzonte</translation>
    </message>
    <message>
        <source>%1: above the horizon</source>
        <extracomment>%1 is the look angles</extracomment>
        <translation>%1: sopra l&apos;orizzonte</translation>
    </message>
</context>
<context>
    <name>PrintSheet</name>
    <message>
        <source>Untitled</source>
        <extracomment>The name of a list that was never saved, as the sheet shows it</extracomment>
        <translation>Senza titolo</translation>
    </message>
    <message>
        <source>Cannot save the sheet to &quot;%1&quot;: it is the open list itself, which it would replace</source>
        <extracomment>%1 is the file&apos;s path</extracomment>
        <translation>Impossibile salvare la scheda in &quot;%1&quot;: è la lista aperta stessa, che verrebbe sostituita</translation>
    </message>
</context>
<context>
    <name>Prompts</name>
    <message>
        <source>New List</source>
        <translation>Nuova lista</translation>
    </message>
    <message>
        <source>Receiver model:</source>
        <translation>Modello del ricevitore:</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <extracomment>The buttons of the question about unsaved changes: &amp; marks each one&apos;s key</extracomment>
        <translation>&amp;Salva</translation>
    </message>
    <message>
        <source>&amp;Discard</source>
        <translation>S&amp;carta</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Annulla</translation>
    </message>
    <message>
        <source>Export</source>
        <extracomment>The title of Export&apos;s file dialog</extracomment>
        <translation>Esporta</translation>
    </message>
    <message>
        <source>Read the scan tables that come with Orbilog?</source>
        <translation>Leggere le tabelle di scansione fornite con Orbilog?</translation>
    </message>
    <message>
        <source>&amp;Read Them</source>
        <extracomment>A button of the question whether to read the scan tables that come with Orbilog</extracomment>
        <translation>&amp;Leggile</translation>
    </message>
    <message>
        <source>Choose &amp;Files...</source>
        <extracomment>A button of the question whether to read the scan tables that come with Orbilog</extracomment>
        <translation>Scegli &amp;file...</translation>
    </message>
    <message>
        <source>Download current data from the list of addresses, or choose files?</source>
        <translation>Scaricare i dati attuali dall’elenco di indirizzi o scegliere dei file?</translation>
    </message>
    <message>
        <source>Download Current Data</source>
        <extracomment>A button of the question where to read scan tables: download today&apos;s satellites.xml</extracomment>
        <translation>Scarica dati attuali</translation>
    </message>
    <message>
        <source>Save Sheet as PDF</source>
        <extracomment>The title of the file dialog of Save Sheet as PDF</extracomment>
        <translation>Salva scheda come PDF</translation>
    </message>
    <message>
        <source>PDF documents|*.pdf</source>
        <extracomment>The file dialog&apos;s filter: keep the &quot;|&quot; and the pattern</extracomment>
        <translation>Documenti PDF|*.pdf</translation>
    </message>
</context>
<context>
    <name>ScanCommands</name>
    <message>
        <source>Scan tables and satellites.xml(*)|*</source>
        <extracomment>The file dialog&apos;s filter: keep &quot;satellites.xml&quot;, &quot;|&quot; and the pattern</extracomment>
        <translation>Tabelle di scansione e satellites.xml(*)|*</translation>
    </message>
    <message>
        <source>Reading scan tables...</source>
        <translation>Lettura delle tabelle di scansione...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>The files hold no satellite with DVB-S transponders.</source>
        <translation>I file non contengono alcun satellite con transponder DVB-S.</translation>
    </message>
    <message>
        <source>Import Satellites</source>
        <translation>Importa satelliti</translation>
    </message>
    <message>
        <source>Update Transponders</source>
        <translation>Aggiorna transponder</translation>
    </message>
    <message>
        <source>Dated %1</source>
        <extracomment>%1 is the date (2024-03-01) of the newest scan table that comes with Orbilog</extracomment>
        <translation>Del %1</translation>
    </message>
    <message>
        <source>Version %1</source>
        <extracomment>%1 is the version of the scan tables that come with Orbilog</extracomment>
        <translation>Versione %1</translation>
    </message>
    <message>
        <source>Downloading...</source>
        <translation>Download in corso...</translation>
    </message>
    <message>
        <source>%1 bytes received</source>
        <extracomment>%1 is a number of bytes, such as 1,234,567</extracomment>
        <translation>%1 byte ricevuti</translation>
    </message>
</context>
<context>
    <name>TForm1</name>
    <message>
        <source>Open/Save Path:</source>
        <translation>File lista:</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Apri</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Salva</translation>
    </message>
    <message>
        <source>Add Sat</source>
        <extracomment>Sat: satellite</extracomment>
        <translation>Aggiungi Sat</translation>
    </message>
    <message>
        <source>Add TP</source>
        <extracomment>TP: transponder</extracomment>
        <translation>Aggiungi TP</translation>
    </message>
    <message>
        <source>Del Sat</source>
        <extracomment>Sat: satellite</extracomment>
        <translation>Elimina Sat</translation>
    </message>
    <message>
        <source>Del TP</source>
        <extracomment>TP: transponder</extracomment>
        <translation>Elimina TP</translation>
    </message>
    <message>
        <source>Convert</source>
        <extracomment>Converts the list into the receiver&apos;s image file</extracomment>
        <translation>Converti</translation>
    </message>
    <message>
        <source>Programmer</source>
        <translation>Programm.</translation>
    </message>
    <message>
        <source>USB Disk</source>
        <translation>Disco USB</translation>
    </message>
    <message>
        <source>Convert Path:</source>
        <translation>File immagine:</translation>
    </message>
    <message>
        <source>Sat Info</source>
        <extracomment>The panel of the satellite&apos;s values</extracomment>
        <translation>Info satellite</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nome</translation>
    </message>
    <message>
        <source>LNB Low</source>
        <extracomment>The LNB local oscillator frequency for the low band, in MHz (a term of the trade)</extracomment>
        <translation>LNB basso</translation>
    </message>
    <message>
        <source>LNB High</source>
        <extracomment>The LNB local oscillator frequency for the high band, in MHz (a term of the trade)</extracomment>
        <translation>LNB alto</translation>
    </message>
    <message>
        <source>Longitude</source>
        <extracomment>The orbital position of the satellite, in degrees</extracomment>
        <translation>Longitudine</translation>
    </message>
    <message>
        <source>22K</source>
        <extracomment>The 22 kHz tone that switches the LNB to its high band (a term of the trade)</extracomment>
        <translation>22K</translation>
    </message>
    <message>
        <source>OFF</source>
        <extracomment>Off, as the receiver shows it</extracomment>
        <translation>DISATTIVO</translation>
    </message>
    <message>
        <source>ON</source>
        <extracomment>On, as the receiver shows it</extracomment>
        <translation>ATTIVO</translation>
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
        <translation>Tipo banda</translation>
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
        <translation>Canale FI</translation>
    </message>
    <message>
        <source>Center Freq</source>
        <extracomment>The centre frequency of the Unicable user band, in MHz</extracomment>
        <translation>Freq. centrale</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Aggiorna</translation>
    </message>
    <message>
        <source>TP Info</source>
        <extracomment>The panel of the transponder&apos;s (TP) values</extracomment>
        <translation>Info transponder</translation>
    </message>
    <message>
        <source>Freq</source>
        <extracomment>The transponder&apos;s frequency, in MHz</extracomment>
        <translation>Freq.</translation>
    </message>
    <message>
        <source>symbol rate</source>
        <extracomment>The transponder&apos;s symbol rate, in kS/s (a term of the trade)</extracomment>
        <translation>Symbol rate</translation>
    </message>
    <message>
        <source>polary</source>
        <extracomment>The transponder&apos;s polarisation, V or H; the spelling is the original program&apos;s</extracomment>
        <translation>Polarizzazione</translation>
    </message>
</context>
<context>
    <name>ToolWindow</name>
    <message>
        <source>Close</source>
        <translation>Chiudi</translation>
    </message>
</context>
<context>
    <name>TypedValues</name>
    <message>
        <source>&apos;%1&apos; is not a valid integer value</source>
        <extracomment>A message of the original program; %1 is the value typed, keep the quotes around it</extracomment>
        <translation>&apos;%1&apos; non è un valore intero valido</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a valid floating point value</source>
        <extracomment>A message of the original program; %1 is the value typed, keep the quotes around it</extracomment>
        <translation>&apos;%1&apos; non è un valore in virgola mobile valido</translation>
    </message>
    <message>
        <source>Field: %1. The list takes a decimal point (%2).</source>
        <extracomment>%1 is the label of the field, such as Longitude; %2 the number typed, with a decimal point in place of the comma, such as 19.3</extracomment>
        <translation>Campo: %1. L&apos;elenco richiede il punto decimale (%2).</translation>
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
        <translation>Riga %1: %2.
Quella parte non viene salvata con la lista.</translation>
    </message>
    <message>
        <source>%1 and %2 more</source>
        <extracomment>%1 the first few line numbers, %2 how many more lines there are</extracomment>
        <translation>%1 e altre %2</translation>
    </message>
    <message>
        <source>1 line of this list was skipped because it holds neither 10 nor 3 fields: line %1.
Saving the list leaves it out.</source>
        <extracomment>%1 is the line&apos;s number</extracomment>
        <translation>1 riga di questa lista è stata ignorata perché non contiene né 10 né 3 campi: riga %1.
Non viene salvata con la lista.</translation>
    </message>
    <message>
        <source>%1 lines of this list were skipped because they hold neither 10 nor 3 fields: lines %2.
Saving the list leaves them out.</source>
        <extracomment>%1 is a count of lines, more than 1; %2 their numbers</extracomment>
        <translation>%1 righe di questa lista sono state ignorate perché non contengono né 10 né 3 campi: righe %2.
Non vengono salvate con la lista.</translation>
    </message>
    <message>
        <source>Line %1: its 1 transponder is left out too, with no satellite above it.</source>
        <translation>Riga %1: anche il suo transponder viene escluso, perché nessun satellite lo precede.</translation>
    </message>
    <message>
        <source>Line %1: its %2 transponders are left out too, with no satellite above them.</source>
        <translation>Riga %1: anche i suoi %2 transponder vengono esclusi, perché nessun satellite li precede.</translation>
    </message>
    <message>
        <source>Line %1: its 1 transponder is now under %2.</source>
        <translation>Riga %1: il suo transponder ora appartiene a %2.</translation>
    </message>
    <message>
        <source>Line %1: its %2 transponders are now under %3.</source>
        <translation>Riga %1: i suoi %2 transponder ora appartengono a %3.</translation>
    </message>
    <message>
        <source>And so for 1 more line.</source>
        <translation>Lo stesso vale per 1 altra riga.</translation>
    </message>
    <message>
        <source>And so for %1 more lines.</source>
        <translation>Lo stesso vale per altre %1 righe.</translation>
    </message>
</context>
<context>
    <name>orbilog::ChartView</name>
    <message>
        <source>%1 MHz wide</source>
        <extracomment>%1 is the width the transponder takes on the band, in MHz</extracomment>
        <translation>larghezza %1 MHz</translation>
    </message>
    <message>
        <source>%1 band</source>
        <extracomment>%1 is the band&apos;s name: C, Ku or Ka</extracomment>
        <translation>banda %1</translation>
    </message>
    <message>
        <source>%1 band, low band</source>
        <extracomment>%1 is the band&apos;s name: C, Ku or Ka</extracomment>
        <translation>banda %1, banda bassa</translation>
    </message>
    <message>
        <source>%1 band, high band</source>
        <extracomment>%1 is the band&apos;s name: C, Ku or Ka</extracomment>
        <translation>banda %1, banda alta</translation>
    </message>
    <message>
        <source>outside what the LNB brings into the tuner</source>
        <translation>fuori da ciò che l&apos;LNB porta al tuner</translation>
    </message>
    <message>
        <source>horizontal</source>
        <translation>orizzontale</translation>
    </message>
    <message>
        <source>vertical</source>
        <translation>verticale</translation>
    </message>
</context>
<context>
    <name>orbilog::ChartWindow</name>
    <message>
        <source>Transponder Chart</source>
        <translation>Grafico dei transponder</translation>
    </message>
    <message>
        <source>Save Picture...</source>
        <translation>Salva immagine...</translation>
    </message>
</context>
<context>
    <name>orbilog::CheckListWindow</name>
    <message>
        <source>Check List</source>
        <translation>Verifica lista</translation>
    </message>
    <message>
        <source>Satellite</source>
        <translation>Satellite</translation>
    </message>
    <message>
        <source>Transponder</source>
        <translation>Transponder</translation>
    </message>
    <message>
        <source>Finding</source>
        <translation>Segnalazione</translation>
    </message>
    <message>
        <source>No findings: the list fits the receiver and the tuner.</source>
        <translation>Nessuna segnalazione: la lista è adatta al ricevitore e al tuner.</translation>
    </message>
    <message>
        <source>1 finding</source>
        <translation>1 segnalazione</translation>
    </message>
    <message>
        <source>%1 findings</source>
        <translation>%1 segnalazioni</translation>
    </message>
    <message>
        <source>Findings of the checks</source>
        <translation>Segnalazioni dei controlli</translation>
    </message>
</context>
<context>
    <name>orbilog::CompareWindow</name>
    <message>
        <source>Compare With %1</source>
        <translation>Confronto con %1</translation>
    </message>
    <message>
        <source>Difference</source>
        <translation>Differenza</translation>
    </message>
    <message>
        <source>This list</source>
        <translation>Questa lista</translation>
    </message>
    <message>
        <source>The other list</source>
        <translation>L&apos;altra lista</translation>
    </message>
    <message>
        <source>Take Over</source>
        <translation>Applica</translation>
    </message>
    <message>
        <source>Make this list as the other one in the chosen differences</source>
        <translation>Rendi questa lista uguale all&apos;altra nelle differenze selezionate</translation>
    </message>
    <message>
        <source>The lists are the same.</source>
        <extracomment>The counts of a comparison of two lists</extracomment>
        <translation>Le liste sono identiche.</translation>
    </message>
    <message>
        <source>Satellites: %1 added, %2 removed, %3 changed. Transponders: %4 added, %5 removed, %6 changed.</source>
        <translation>Satelliti: %1 aggiunti, %2 rimossi, %3 modificati. Transponder: %4 aggiunti, %5 rimossi, %6 modificati.</translation>
    </message>
    <message>
        <source>The satellites stand in another order; Take Over leaves the order.</source>
        <translation>I satelliti sono in un ordine diverso; &quot;Applica&quot; non modifica l&apos;ordine.</translation>
    </message>
    <message>
        <source>1 transponder</source>
        <translation>1 transponder</translation>
    </message>
    <message>
        <source>%1 transponders</source>
        <translation>%1 transponder</translation>
    </message>
    <message>
        <source>Transponder</source>
        <translation>Transponder</translation>
    </message>
    <message>
        <source>The transponders stand in another order</source>
        <translation>I transponder sono in un ordine diverso</translation>
    </message>
    <message>
        <source>Differences</source>
        <translation>Differenze</translation>
    </message>
</context>
<context>
    <name>orbilog::FindBox</name>
    <message>
        <source>Find</source>
        <translation>Trova</translation>
    </message>
    <message>
        <source>Name, transponder or position (19.2E)</source>
        <translation>Nome, transponder o posizione (19.2E)</translation>
    </message>
    <message>
        <source>Find Next</source>
        <translation>Trova successivo</translation>
    </message>
    <message>
        <source>Text to find</source>
        <translation>Testo da trovare</translation>
    </message>
</context>
<context>
    <name>orbilog::OrbitWindow</name>
    <message>
        <source>Orbit</source>
        <translation>Orbita</translation>
    </message>
    <message>
        <source>longitude</source>
        <translation>longitudine</translation>
    </message>
    <message>
        <source>Save Picture...</source>
        <translation>Salva immagine...</translation>
    </message>
    <message>
        <source>Dish latitude</source>
        <translation>Latitudine della parabola</translation>
    </message>
    <message>
        <source>a place such as 52.52N and 13.40E</source>
        <translation>un luogo, ad esempio 52.52N e 13.40E</translation>
    </message>
</context>
<context>
    <name>orbilog::SatelliteChooser</name>
    <message>
        <source>Import Satellites</source>
        <translation>Importa satelliti</translation>
    </message>
    <message>
        <source>Filter by name or position</source>
        <translation>Filtra per nome o posizione</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Seleziona tutto</translation>
    </message>
    <message>
        <source>Select None</source>
        <translation>Deseleziona tutto</translation>
    </message>
    <message>
        <source>One satellite per position and band</source>
        <translation>Un satellite per posizione e banda</translation>
    </message>
    <message>
        <source>Position</source>
        <translation>Posizione</translation>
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
        <translation>Transponder</translation>
    </message>
    <message>
        <source>Details</source>
        <translation>Dettagli</translation>
    </message>
    <message>
        <source>Filter</source>
        <translation>Filtro</translation>
    </message>
    <message>
        <source>Satellites found</source>
        <translation>Satelliti trovati</translation>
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
        <translation>satellite %1, 1 transponder</translation>
    </message>
    <message numerus="yes">
        <source>satellite %1, %n transponders</source>
        <extracomment>A satellite in the tree as a screen reader says it; %1 is what the tree shows, %n how many transponders it has (none, or more than one)</extracomment>
        <translation>
            <numerusform>satellite %1, %n transponder</numerusform>
            <numerusform>satellite %1, %n transponder</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>orbilog::SheetOptions</name>
    <message>
        <source>Dish Sheet</source>
        <translation>Scheda della parabola</translation>
    </message>
    <message>
        <source>Transponders of each satellite</source>
        <translation>Transponder di ogni satellite</translation>
    </message>
    <message>
        <source>Dish latitude</source>
        <translation>Latitudine della parabola</translation>
    </message>
    <message>
        <source>Name of the place</source>
        <translation>Nome del luogo</translation>
    </message>
    <message>
        <source>a place such as 52.52N and 13.40E</source>
        <translation>un luogo, ad esempio 52.52N e 13.40E</translation>
    </message>
    <message>
        <source>Dish longitude</source>
        <translation>Longitudine della parabola</translation>
    </message>
</context>
<context>
    <name>orbilog::TForm1</name>
    <message>
        <source>%1 cannot be written in a list name</source>
        <extracomment>%1 is the character typed, such as Я</extracomment>
        <translation>%1 non può essere usato in un nome della lista</translation>
    </message>
    <message>
        <source>Out of memory while expanding memory stream</source>
        <extracomment>A message of the original program</extracomment>
        <translation>Memoria esaurita durante l&apos;espansione del flusso di memoria</translation>
    </message>
    <message>
        <source>Unexpected error</source>
        <translation>Errore imprevisto</translation>
    </message>
    <message>
        <source>Changes not saved! Save them?</source>
        <translation>Modifiche non salvate! Salvarle?</translation>
    </message>
    <message>
        <source>Cut %1</source>
        <extracomment>The undo step; %1 is a satellite&apos;s name or a transponder</extracomment>
        <translation>Taglia %1</translation>
    </message>
    <message>
        <source>Cannot paste: line %1: %2</source>
        <extracomment>%1 is the line of the pasted text, %2 why it cannot be read</extracomment>
        <translation>Impossibile incollare: riga %1: %2</translation>
    </message>
    <message>
        <source>No select any Sat!</source>
        <extracomment>A message of the original program, in its own English</extracomment>
        <translation>Nessun satellite selezionato!</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Incolla</translation>
    </message>
    <message>
        <source>Cannot drop: line %1: %2</source>
        <extracomment>%1 is the line of the dropped text, %2 why it cannot be read</extracomment>
        <translation>Impossibile rilasciare: riga %1: %2</translation>
    </message>
    <message>
        <source>Drop</source>
        <translation>Trascina e rilascia</translation>
    </message>
    <message>
        <source>Undo</source>
        <extracomment>%1 is the step it takes back, such as &quot;Add Sat&quot;</extracomment>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Undo %1</source>
        <translation>Annulla: %1</translation>
    </message>
    <message>
        <source>Redo</source>
        <extracomment>%1 is the step it does again, such as &quot;Add Sat&quot;</extracomment>
        <translation>Ripeti</translation>
    </message>
    <message>
        <source>Redo %1</source>
        <translation>Ripeti: %1</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Taglia</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copia</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Elimina</translation>
    </message>
    <message>
        <source>Add Satellite</source>
        <translation>Aggiungi satellite</translation>
    </message>
    <message>
        <source>Add Transponder</source>
        <translation>Aggiungi transponder</translation>
    </message>
    <message>
        <source>Move Up</source>
        <translation>Sposta su</translation>
    </message>
    <message>
        <source>Move Down</source>
        <translation>Sposta giù</translation>
    </message>
    <message>
        <source>Sort Transponders</source>
        <translation>Ordina transponder</translation>
    </message>
    <message>
        <source>Sort Satellites by Position</source>
        <translation>Ordina satelliti per posizione</translation>
    </message>
    <message>
        <source>Remove Duplicate Transponders</source>
        <translation>Rimuovi transponder duplicati</translation>
    </message>
    <message>
        <source>Remove Duplicate Transponders from All Satellites</source>
        <translation>Rimuovi transponder duplicati da tutti i satelliti</translation>
    </message>
    <message>
        <source>Find...</source>
        <translation>Trova...</translation>
    </message>
    <message>
        <source>Check List...</source>
        <translation>Verifica lista...</translation>
    </message>
    <message>
        <source>Show Chart</source>
        <translation>Mostra grafico</translation>
    </message>
    <message>
        <source>Show Orbit</source>
        <translation>Mostra orbita</translation>
    </message>
    <message>
        <source>Import Satellites...</source>
        <translation>Importa satelliti...</translation>
    </message>
    <message>
        <source>Update Transponders...</source>
        <translation>Aggiorna transponder...</translation>
    </message>
    <message>
        <source>New List...</source>
        <translation>Nuova lista...</translation>
    </message>
    <message>
        <source>Keyboard Shortcuts</source>
        <translation>Scorciatoie da tastiera</translation>
    </message>
    <message>
        <source>About Orbilog</source>
        <translation>Informazioni su Orbilog</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Apri</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Salva</translation>
    </message>
    <message>
        <source>Save As...</source>
        <translation>Salva con nome...</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Chiudi</translation>
    </message>
    <message>
        <source>Menu</source>
        <translation>Menu contestuale</translation>
    </message>
    <message>
        <source>Move %1</source>
        <translation>Sposta %1</translation>
    </message>
    <message>
        <source>Sort Transponders of %1</source>
        <translation>Ordina transponder di %1</translation>
    </message>
    <message>
        <source>1 duplicate transponder was removed.</source>
        <translation>È stato rimosso 1 transponder duplicato.</translation>
    </message>
    <message>
        <source>%1 duplicate transponders were removed.</source>
        <translation>Sono stati rimossi %1 transponder duplicati.</translation>
    </message>
    <message>
        <source>Name is empty!</source>
        <translation>Il nome è vuoto!</translation>
    </message>
    <message>
        <source>Name has a TAB!</source>
        <extracomment>A message of the original program</extracomment>
        <translation>Il nome contiene una tabulazione!</translation>
    </message>
    <message>
        <source>Name has a quote without its partner! Use ` or ’ instead.</source>
        <extracomment>` and ’ are the characters to type instead of the quote</extracomment>
        <translation>Il nome contiene una virgoletta spaiata! Usa ` o ’ al suo posto.</translation>
    </message>
    <message>
        <source>No select anything!</source>
        <extracomment>A message of the original program, in its own English</extracomment>
        <translation>Nessuna selezione!</translation>
    </message>
    <message>
        <source>Update %1</source>
        <extracomment>The undo step; %1 is a satellite&apos;s name
----------
The undo step; %1 is a transponder, such as 11362 H 22000</extracomment>
        <translation>Modifica %1</translation>
    </message>
    <message>
        <source>Add Sat</source>
        <translation>Aggiungi satellite</translation>
    </message>
    <message>
        <source>Add TP</source>
        <translation>Aggiungi transponder</translation>
    </message>
    <message>
        <source>del Sat [ %1 ]</source>
        <extracomment>A question of the original program; %1 is the satellite&apos;s name</extracomment>
        <translation>Eliminare il satellite [ %1 ]?</translation>
    </message>
    <message>
        <source>Del Sat %1</source>
        <translation>Elimina satellite %1</translation>
    </message>
    <message>
        <source>No Select Any TP</source>
        <extracomment>A message of the original program, in its own English</extracomment>
        <translation>Nessun transponder selezionato</translation>
    </message>
    <message>
        <source>del TP [ %1 ]</source>
        <extracomment>A question of the original program; %1 is the transponder, such as 11362 H 22000</extracomment>
        <translation>Eliminare il transponder [ %1 ]?</translation>
    </message>
    <message>
        <source>Del TP %1</source>
        <translation>Elimina transponder %1</translation>
    </message>
    <message>
        <source>line %1</source>
        <extracomment>Where a value of a list file failed: %1 is its line</extracomment>
        <translation>riga %1</translation>
    </message>
    <message>
        <source>line %1, %2</source>
        <extracomment>%1 is the line of a list file, %2 the panel field&apos;s label, such as LNB Low</extracomment>
        <translation>riga %1, %2</translation>
    </message>
    <message>
        <source>Support File(*.obd;*.obw)|*.obd;*.obw</source>
        <extracomment>The file dialog&apos;s filter: keep &quot;|&quot; and the patterns</extracomment>
        <translation>File supportati(*.obd;*.obw)|*.obd;*.obw</translation>
    </message>
    <message>
        <source>%1 is no longer there; it is taken off the recent lists.</source>
        <translation>%1 non esiste più; viene rimosso dalle liste recenti.</translation>
    </message>
    <message>
        <source>Cannot open file &quot;%1&quot;. It is a folder, a pipe or a device, not a list file</source>
        <extracomment>%1 is the file&apos;s path</extracomment>
        <translation>Impossibile aprire il file &quot;%1&quot;. È una cartella, una pipe o un dispositivo, non un file di lista</translation>
    </message>
    <message>
        <source>Unkown Device Type!</source>
        <extracomment>A message of the original program, in its own English</extracomment>
        <translation>Tipo di dispositivo sconosciuto!</translation>
    </message>
    <message>
        <source>Save File(*.obw)|*.obw</source>
        <extracomment>The file dialog&apos;s filter: keep &quot;|&quot; and the pattern</extracomment>
        <translation>File di lista(*.obw)|*.obw</translation>
    </message>
    <message>
        <source>Cannot save &quot;%1&quot;. %2</source>
        <extracomment>%1 is the file&apos;s path, %2 the system&apos;s reason</extracomment>
        <translation>Impossibile salvare &quot;%1&quot;. %2</translation>
    </message>
    <message>
        <source>No Data to Convert!</source>
        <translation>Nessun dato da convertire!</translation>
    </message>
    <message>
        <source>Save the new list first: its image is written into the list&apos;s folder.</source>
        <translation>Salva prima la nuova lista: la sua immagine viene scritta nella cartella della lista.</translation>
    </message>
    <message>
        <source>Cannot write the image &quot;%1&quot;: it is the open list itself, which it would replace. Save the list under another name first</source>
        <extracomment>%1 is the image file&apos;s path</extracomment>
        <translation>Impossibile scrivere l&apos;immagine &quot;%1&quot;: è la lista aperta stessa, che verrebbe sostituita. Salva prima la lista con un altro nome</translation>
    </message>
    <message>
        <source>Conversion Completed!</source>
        <translation>Conversione completata!</translation>
    </message>
    <message>
        <source>Error in data format!</source>
        <extracomment>A message of the original program</extracomment>
        <translation>Errore nel formato dei dati!</translation>
    </message>
    <message>
        <source>Writing %1 failed: %2</source>
        <extracomment>%1 is the image file, %2 the system&apos;s reason</extracomment>
        <translation>Scrittura di %1 non riuscita: %2</translation>
    </message>
    <message>
        <source>Open Recent</source>
        <translation>Apri recenti</translation>
    </message>
    <message>
        <source>a new list</source>
        <translation>una nuova lista</translation>
    </message>
    <message>
        <source>Orbilog was closed with unsaved changes to %1. Open them?</source>
        <extracomment>%1 is the list&apos;s path, or &quot;a new list&quot;</extracomment>
        <translation>Orbilog è stato chiuso con modifiche non salvate a %1. Riaprirle?</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Lingua</translation>
    </message>
    <message>
        <source>System</source>
        <extracomment>The entry that follows the system&apos;s language</extracomment>
        <translation>Sistema</translation>
    </message>
    <message>
        <source>Compare With...</source>
        <translation>Confronta con...</translation>
    </message>
    <message>
        <source>Export...</source>
        <translation>Esporta...</translation>
    </message>
    <message>
        <source>No copy of the unsaved changes can be kept in %1, so a crash would lose them. %2</source>
        <extracomment>%1 is the folder of the copies, %2 the system&apos;s reason</extracomment>
        <translation>Non è possibile conservare una copia delle modifiche non salvate in %1, quindi un arresto anomalo le farebbe perdere. %2</translation>
    </message>
    <message>
        <source>%1 is saved without a backup: its name is too long for the name of a backup beside it.</source>
        <extracomment>%1 is the list&apos;s path</extracomment>
        <translation>%1 è stato salvato senza copia di backup: il suo nome è troppo lungo per il nome di un backup accanto.</translation>
    </message>
    <message>
        <source>Download Addresses...</source>
        <translation>Indirizzi di download...</translation>
    </message>
    <message>
        <source>Print...</source>
        <translation>Stampa...</translation>
    </message>
    <message>
        <source>Save Sheet as PDF...</source>
        <translation>Salva scheda come PDF...</translation>
    </message>
</context>
<context>
    <name>orbilog::UpdateChooser</name>
    <message>
        <source>Update Transponders</source>
        <translation>Aggiorna transponder</translation>
    </message>
    <message>
        <source>The selected satellite</source>
        <translation>Il satellite selezionato</translation>
    </message>
    <message>
        <source>All satellites</source>
        <translation>Tutti i satelliti</translation>
    </message>
    <message>
        <source>Keep transponders that the sources do not have</source>
        <translation>Mantieni i transponder assenti dalle fonti</translation>
    </message>
    <message>
        <source>Add satellites that only the sources have</source>
        <translation>Aggiungi i satelliti presenti solo nelle fonti</translation>
    </message>
</context>
<context>
    <name>orbilog::UpdateReviewWindow</name>
    <message>
        <source>Summary of the update</source>
        <translation>Riepilogo dell&apos;aggiornamento</translation>
    </message>
    <message>
        <source>Changes of the update</source>
        <translation>Modifiche dell&apos;aggiornamento</translation>
    </message>
    <message>
        <source>Apply the chosen changes to this list</source>
        <translation>Applica le modifiche scelte a questa lista</translation>
    </message>
    <message>
        <source>Not in the sources: left as it is</source>
        <translation>Non presente nelle fonti: lasciato com&apos;è</translation>
    </message>
    <message>
        <source>After the update</source>
        <translation>Dopo l&apos;aggiornamento</translation>
    </message>
</context>
<context>
    <name>orbilog::WebSourcesEditor</name>
    <message>
        <source>Download Addresses</source>
        <translation>Indirizzi di download</translation>
    </message>
    <message>
        <source>The satellites.xml files and scan tables to download, one a line: a name and its address, or the address alone. Lines that begin with # are passed over.</source>
        <translation>I file satellites.xml e le tabelle di scansione da scaricare, uno per riga: un nome e il suo indirizzo, o solo l’indirizzo. Le righe che iniziano con # vengono saltate.</translation>
    </message>
    <message>
        <source>Addresses</source>
        <translation>Indirizzi</translation>
    </message>
</context>
</TS>
