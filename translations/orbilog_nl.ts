<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nl_NL">
<context>
    <name>Caption</name>
    <message>
        <source>WARNING</source>
        <extracomment>The caption of a box of the original program</extracomment>
        <translation>WAARSCHUWING</translation>
    </message>
    <message>
        <source>ERROR</source>
        <extracomment>The caption of a box of the original program</extracomment>
        <translation>FOUT</translation>
    </message>
    <message>
        <source>INFO</source>
        <extracomment>The caption of a box of the original program</extracomment>
        <translation>INFO</translation>
    </message>
    <message>
        <source>PROMPT</source>
        <extracomment>The caption of a box of the original program</extracomment>
        <translation>MELDING</translation>
    </message>
    <message>
        <source>WARRING</source>
        <extracomment>The caption of a box of the original program, misspelt there for WARNING</extracomment>
        <translation>WAARSCHUWING</translation>
    </message>
</context>
<context>
    <name>DishSheet</name>
    <message>
        <source>Dish: %1</source>
        <translation>Schotel: %1</translation>
    </message>
    <message>
        <source>Magnetic declination: not known on %1, which the World Magnetic Model 2025 does not cover (2025 to 2029); the magnetic azimuths are left out</source>
        <translation>Magnetische declinatie: onbekend op %1, dat het World Magnetic Model 2025 niet dekt (2025 tot 2029); de magnetische azimuts zijn weggelaten</translation>
    </message>
    <message>
        <source>Magnetic declination: %1° %2 (World Magnetic Model 2025); magnetic azimuth = true azimuth − declination</source>
        <translation>Magnetische declinatie: %1° %2 (World Magnetic Model 2025); magnetische azimut = ware azimut − declinatie</translation>
    </message>
    <message>
        <source>west</source>
        <translation>west</translation>
    </message>
    <message>
        <source>east</source>
        <translation>oost</translation>
    </message>
    <message>
        <source>List: %1    Receiver: %2    Date: %3</source>
        <translation>Lijst: %1    Ontvanger: %2    Datum: %3</translation>
    </message>
    <message>
        <source>Switch ports</source>
        <translation>Poorten van de schakelaar</translation>
    </message>
    <message>
        <source>No satellite is on a DiSEqC switch port.</source>
        <translation>Geen satelliet zit op een poort van een DiSEqC-schakelaar.</translation>
    </message>
    <message>
        <source>The orbit from the dish</source>
        <translation>De baan vanaf de schotel</translation>
    </message>
    <message>
        <source>Transponders of %1</source>
        <translation>Transponders van %1</translation>
    </message>
    <message>
        <source>Page %1 of %2</source>
        <translation>Pagina %1 van %2</translation>
    </message>
    <message>
        <source>Dish Sheet</source>
        <translation>Schotelblad</translation>
    </message>
    <message>
        <source>Satellite</source>
        <translation>Satelliet</translation>
    </message>
    <message>
        <source>Position</source>
        <translation>Positie</translation>
    </message>
    <message>
        <source>LNB
low</source>
        <translation>LNB
laag</translation>
    </message>
    <message>
        <source>LNB
high</source>
        <translation>LNB
hoog</translation>
    </message>
    <message>
        <source>22 kHz</source>
        <translation>22 kHz</translation>
    </message>
    <message>
        <source>DiSEqC
mode</source>
        <translation>DiSEqC-
modus</translation>
    </message>
    <message>
        <source>Band
type</source>
        <translation>Band-
type</translation>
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
        <translation>Gebruikers-
band</translation>
    </message>
    <message>
        <source>Centre
MHz</source>
        <translation>Midden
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
        <translation>Band</translation>
    </message>
    <message>
        <source>Azimuth
true</source>
        <translation>Azimut
waar</translation>
    </message>
    <message>
        <source>Azimuth
magnetic</source>
        <translation>Azimut
magnetisch</translation>
    </message>
    <message>
        <source>Elevation</source>
        <translation>Elevatie</translation>
    </message>
    <message>
        <source>LNB
skew</source>
        <translation>LNB-
skew</translation>
    </message>
    <message>
        <source>below the horizon</source>
        <translation>onder de horizon</translation>
    </message>
    <message>
        <source>DiSEqC 1.0 port %1</source>
        <translation>DiSEqC 1.0 poort %1</translation>
    </message>
    <message>
        <source>DiSEqC 1.1 port %1</source>
        <translation>DiSEqC 1.1 poort %1</translation>
    </message>
    <message>
        <source>DiSEqC 1.1 port %1, 1.0 port %2</source>
        <translation>DiSEqC 1.1 poort %1, 1.0 poort %2</translation>
    </message>
    <message>
        <source>! %1 is used for satellites at different positions: one LNB sees one position, so check the wiring</source>
        <translation>! %1 wordt gebruikt voor satellieten op verschillende posities: een LNB ziet één positie, controleer dus de bekabeling</translation>
    </message>
    <message>
        <source>Frequency MHz</source>
        <translation>Frequentie MHz</translation>
    </message>
    <message>
        <source>Polarity</source>
        <translation>Polarisatie</translation>
    </message>
    <message>
        <source>Symbol rate kS/s</source>
        <translation>Symboolrate kS/s</translation>
    </message>
    <message>
        <source>IF MHz</source>
        <translation>MF MHz</translation>
    </message>
    <message>
        <source>The sheet could not be printed: the printer did not start</source>
        <translation>Het blad kon niet worden afgedrukt: de printer startte niet</translation>
    </message>
    <message>
        <source>The sheet could not be printed: the printer took no new page</source>
        <translation>Het blad kon niet worden afgedrukt: de printer nam geen nieuwe pagina aan</translation>
    </message>
    <message>
        <source>The sheet could not be printed: the printer did not finish</source>
        <translation>Het blad kon niet worden afgedrukt: de printer rondde niet af</translation>
    </message>
</context>
<context>
    <name>FileQuestions</name>
    <message>
        <source>%1 was changed by another program since it was opened. Replace it with this list?</source>
        <extracomment>%1 is the list file&apos;s path</extracomment>
        <translation>%1 is sinds het openen door een ander programma gewijzigd. Vervangen door deze lijst?</translation>
    </message>
    <message>
        <source>%1 already exists.
Do you want to replace it?</source>
        <extracomment>%1 is the file&apos;s path</extracomment>
        <translation>%1 bestaat al.
Wilt u het bestand vervangen?</translation>
    </message>
    <message>
        <source>%1 was changed by another program since it was opened. Convert the list as this window shows it?</source>
        <extracomment>%1 is the list file&apos;s path</extracomment>
        <translation>%1 is sinds het openen door een ander programma gewijzigd. De lijst converteren zoals dit venster die toont?</translation>
    </message>
</context>
<context>
    <name>FormAccessibility</name>
    <message>
        <source>Satellites and transponders</source>
        <translation>Satellieten en transponders</translation>
    </message>
    <message>
        <source>Longitude east or west</source>
        <translation>Lengtegraad oost of west</translation>
    </message>
    <message>
        <source>Receiver model</source>
        <translation>Ontvangermodel</translation>
    </message>
    <message>
        <source>Convert for</source>
        <translation>Converteren voor</translation>
    </message>
    <message>
        <source>How the receiver reaches this satellite&apos;s LNB: DiSEqC 1.0 and 1.1 switches, or Unicable A or B. Lists of the RX2135S and the RX4357S have it; lists of the RX5173K have Band Type in its place</source>
        <translation>Hoe de ontvanger de LNB van deze satelliet bereikt: DiSEqC 1.0- en 1.1-schakelaars, of Unicable A of B. Lijsten van de RX2135S en de RX4357S hebben dit veld; lijsten van de RX5173K hebben op die plaats &quot;Bandtype&quot;</translation>
    </message>
    <message>
        <source>The satellite&apos;s band, C or Ku. Lists of the RX5173K have it in place of DisEqC Mode</source>
        <translation>De band van de satelliet, C of Ku. Lijsten van de RX5173K hebben dit veld in plaats van &quot;DisEqC-modus&quot;</translation>
    </message>
    <message>
        <source>The input of a DiSEqC 1.0 switch the LNB is on, 1 to 4, or OFF without such a switch</source>
        <translation>De ingang van een DiSEqC 1.0-schakelaar waarop de LNB zit, 1 tot en met 4, of Uit zonder zo&apos;n schakelaar</translation>
    </message>
    <message>
        <source>The input of a DiSEqC 1.1 switch the LNB is on, 1 to 16, or OFF without such a switch</source>
        <translation>De ingang van een DiSEqC 1.1-schakelaar waarop de LNB zit, 1 tot en met 16, of Uit zonder zo&apos;n schakelaar</translation>
    </message>
    <message>
        <source>The Unicable IF channel the receiver uses for this satellite, at most 2 characters; only with DisEqC Mode Unicable A or B</source>
        <translation>Het Unicable-IF-kanaal dat de ontvanger voor deze satelliet gebruikt, hoogstens 2 tekens; alleen met &quot;DisEqC-modus&quot; Unicable A of B</translation>
    </message>
    <message>
        <source>The centre frequency of that Unicable IF channel, at most 5 characters; only with DisEqC Mode Unicable A or B</source>
        <translation>De middenfrequentie van dat Unicable-IF-kanaal, hoogstens 5 tekens; alleen met &quot;DisEqC-modus&quot; Unicable A of B</translation>
    </message>
    <message>
        <source>Puts the values of Sat Info into the selected satellite</source>
        <translation>Zet de waarden van &quot;Satellietgegevens&quot; in de geselecteerde satelliet</translation>
    </message>
    <message>
        <source>Puts the values of TP Info into the selected transponder</source>
        <translation>Zet de waarden van &quot;TP-gegevens&quot; in de geselecteerde transponder</translation>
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

Bewerkt de satellietlijst van uw ontvanger en zet die om naar het image dat de ontvanger van een USB-stick laadt.

De satellieten en transponders komen uit uw eigen lijsten en uit de scantabellen en satellites.xml-bestanden die u importeert.

Vrije software onder de MIT-licentie. Copyright (c) 2026 De Orbilog-ontwikkelaars.</translation>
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
        <translation>Lijsten en images(*.obw;*.obd;*.bin;*.BIN)|*.obw;*.obd;*.bin;*.BIN</translation>
    </message>
    <message>
        <source>satellites.xml for Enigma2(*.xml)|*.xml|CSV for spreadsheets(*.csv)|*.csv</source>
        <extracomment>The file dialog&apos;s filter: keep &quot;satellites.xml&quot;, the &quot;|&quot;s and the patterns</extracomment>
        <translation>satellites.xml voor Enigma2(*.xml)|*.xml|CSV voor spreadsheets(*.csv)|*.csv</translation>
    </message>
    <message>
        <source>The other list is for the %1, whose values may mean other things; Take Over takes them as they are.</source>
        <extracomment>%1 is the other list&apos;s receiver model, such as RX5173K</extracomment>
        <translation>De andere lijst is voor de ontvanger %1 en de waarden ervan kunnen iets anders betekenen; &quot;Overnemen&quot; neemt ze ongewijzigd over.</translation>
    </message>
    <message>
        <source>Cannot export to &quot;%1&quot;: it is the open list itself, which it would replace</source>
        <extracomment>%1 is the file&apos;s path</extracomment>
        <translation>Kan niet exporteren naar &quot;%1&quot;: het is de geopende lijst zelf, die dan zou worden vervangen</translation>
    </message>
    <message>
        <source>Compare With</source>
        <extracomment>The title of Compare With&apos;s file dialog</extracomment>
        <translation>Vergelijken met</translation>
    </message>
    <message>
        <source>Exported the list to %1.</source>
        <extracomment>%1 is the file written</extracomment>
        <translation>De lijst is geëxporteerd naar %1.</translation>
    </message>
</context>
<context>
    <name>ListLines</name>
    <message>
        <source>The text holds a character that a list cannot hold</source>
        <translation>De tekst bevat een teken dat niet in een lijst mag staan</translation>
    </message>
</context>
<context>
    <name>ListMarks</name>
    <message>
        <source>Some of its transponders have findings</source>
        <translation>Sommige transponders ervan hebben bevindingen</translation>
    </message>
</context>
<context>
    <name>ListTools</name>
    <message>
        <source>Not found</source>
        <translation>Niet gevonden</translation>
    </message>
    <message>
        <source>Passed the end; went on from the top</source>
        <translation>Einde bereikt; verder gezocht vanaf het begin</translation>
    </message>
    <message>
        <source>Passed the top; went on from the end</source>
        <translation>Begin bereikt; verder gezocht vanaf het einde</translation>
    </message>
</context>
<context>
    <name>OrbitWindow</name>
    <message>
        <source>azimuth %1°, elevation %2°, skew %3°</source>
        <extracomment>The dish&apos;s look angles to a satellite, in degrees</extracomment>
        <translation>azimut %1°, elevatie %2°, skew %3°</translation>
    </message>
    <message>
        <source>%1: below the horizon</source>
        <extracomment>%1 is the look angles</extracomment>
        <translation>%1: onder de horizon</translation>
    </message>
    <message>
        <source>%1: above the horizon</source>
        <extracomment>%1 is the look angles</extracomment>
        <translation>%1: boven de horizon</translation>
    </message>
</context>
<context>
    <name>PrintSheet</name>
    <message>
        <source>Untitled</source>
        <extracomment>The name of a list that was never saved, as the sheet shows it</extracomment>
        <translation>Naamloos</translation>
    </message>
    <message>
        <source>Cannot save the sheet to &quot;%1&quot;: it is the open list itself, which it would replace</source>
        <extracomment>%1 is the file&apos;s path</extracomment>
        <translation>Kan het blad niet opslaan als &quot;%1&quot;: het is de geopende lijst zelf, die erdoor vervangen zou worden</translation>
    </message>
</context>
<context>
    <name>Prompts</name>
    <message>
        <source>New List</source>
        <translation>Nieuwe lijst</translation>
    </message>
    <message>
        <source>Receiver model:</source>
        <translation>Ontvangermodel:</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <extracomment>The buttons of the question about unsaved changes: &amp; marks each one&apos;s key</extracomment>
        <translation>&amp;Opslaan</translation>
    </message>
    <message>
        <source>&amp;Discard</source>
        <translation>&amp;Verwerpen</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Annuleren</translation>
    </message>
    <message>
        <source>Export</source>
        <extracomment>The title of Export&apos;s file dialog</extracomment>
        <translation>Exporteren</translation>
    </message>
    <message>
        <source>Read the scan tables that come with Orbilog?</source>
        <translation>De scantabellen lezen die met Orbilog worden meegeleverd?</translation>
    </message>
    <message>
        <source>&amp;Read Them</source>
        <extracomment>A button of the question whether to read the scan tables that come with Orbilog</extracomment>
        <translation>&amp;Lezen</translation>
    </message>
    <message>
        <source>Choose &amp;Files...</source>
        <extracomment>A button of the question whether to read the scan tables that come with Orbilog</extracomment>
        <translation>&amp;Bestanden kiezen...</translation>
    </message>
    <message>
        <source>Download current data from the list of addresses, or choose files?</source>
        <translation>Actuele gegevens downloaden van de adressenlijst, of bestanden kiezen?</translation>
    </message>
    <message>
        <source>Download Current Data</source>
        <extracomment>A button of the question where to read scan tables: download today&apos;s satellites.xml</extracomment>
        <translation>Actuele gegevens downloaden</translation>
    </message>
    <message>
        <source>Save Sheet as PDF</source>
        <extracomment>The title of the file dialog of Save Sheet as PDF</extracomment>
        <translation>Blad opslaan als PDF</translation>
    </message>
    <message>
        <source>PDF documents|*.pdf</source>
        <extracomment>The file dialog&apos;s filter: keep the &quot;|&quot; and the pattern</extracomment>
        <translation>PDF-documenten|*.pdf</translation>
    </message>
</context>
<context>
    <name>ScanCommands</name>
    <message>
        <source>Scan tables and satellites.xml(*)|*</source>
        <extracomment>The file dialog&apos;s filter: keep &quot;satellites.xml&quot;, &quot;|&quot; and the pattern</extracomment>
        <translation>Scantabellen en satellites.xml(*)|*</translation>
    </message>
    <message>
        <source>Reading scan tables...</source>
        <translation>Scantabellen lezen...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
    <message>
        <source>The files hold no satellite with DVB-S transponders.</source>
        <translation>De bestanden bevatten geen satelliet met DVB-S-transponders.</translation>
    </message>
    <message>
        <source>Import Satellites</source>
        <translation>Satellieten importeren</translation>
    </message>
    <message>
        <source>Update Transponders</source>
        <translation>Transponders bijwerken</translation>
    </message>
    <message>
        <source>Dated %1</source>
        <extracomment>%1 is the date (2024-03-01) of the newest scan table that comes with Orbilog</extracomment>
        <translation>Van %1</translation>
    </message>
    <message>
        <source>Version %1</source>
        <extracomment>%1 is the version of the scan tables that come with Orbilog</extracomment>
        <translation>Versie %1</translation>
    </message>
    <message>
        <source>Downloading...</source>
        <translation>Bezig met downloaden...</translation>
    </message>
    <message>
        <source>%1 bytes received</source>
        <extracomment>%1 is a number of bytes, such as 1,234,567</extracomment>
        <translation>%1 bytes ontvangen</translation>
    </message>
</context>
<context>
    <name>TForm1</name>
    <message>
        <source>Open/Save Path:</source>
        <translation>Lijstpad:</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Openen</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Opslaan</translation>
    </message>
    <message>
        <source>Add Sat</source>
        <extracomment>Sat: satellite</extracomment>
        <translation>Nieuwe Sat</translation>
    </message>
    <message>
        <source>Add TP</source>
        <extracomment>TP: transponder</extracomment>
        <translation>Nieuwe TP</translation>
    </message>
    <message>
        <source>Del Sat</source>
        <extracomment>Sat: satellite</extracomment>
        <translation>Sat wissen</translation>
    </message>
    <message>
        <source>Del TP</source>
        <extracomment>TP: transponder</extracomment>
        <translation>TP wissen</translation>
    </message>
    <message>
        <source>Convert</source>
        <extracomment>Converts the list into the receiver&apos;s image file</extracomment>
        <translation>Converteren</translation>
    </message>
    <message>
        <source>Programmer</source>
        <translation>Programmer</translation>
    </message>
    <message>
        <source>USB Disk</source>
        <translation>USB-stick</translation>
    </message>
    <message>
        <source>Convert Path:</source>
        <translation>Conversiepad:</translation>
    </message>
    <message>
        <source>Sat Info</source>
        <extracomment>The panel of the satellite&apos;s values</extracomment>
        <translation>Satellietgegevens</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Naam</translation>
    </message>
    <message>
        <source>LNB Low</source>
        <extracomment>The LNB local oscillator frequency for the low band, in MHz (a term of the trade)</extracomment>
        <translation>LNB laag</translation>
    </message>
    <message>
        <source>LNB High</source>
        <extracomment>The LNB local oscillator frequency for the high band, in MHz (a term of the trade)</extracomment>
        <translation>LNB hoog</translation>
    </message>
    <message>
        <source>Longitude</source>
        <extracomment>The orbital position of the satellite, in degrees</extracomment>
        <translation>Lengtegraad</translation>
    </message>
    <message>
        <source>22K</source>
        <extracomment>The 22 kHz tone that switches the LNB to its high band (a term of the trade)</extracomment>
        <translation>22K</translation>
    </message>
    <message>
        <source>OFF</source>
        <extracomment>Off, as the receiver shows it</extracomment>
        <translation>Uit</translation>
    </message>
    <message>
        <source>ON</source>
        <extracomment>On, as the receiver shows it</extracomment>
        <translation>Aan</translation>
    </message>
    <message>
        <source>DisEqC Mode</source>
        <extracomment>DiSEqC: the switch protocol of satellite dishes, spelled so by the original program</extracomment>
        <translation>DisEqC-modus</translation>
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
        <translation>Bandtype</translation>
    </message>
    <message>
        <source>DisEqC 1.0 Port</source>
        <extracomment>DiSEqC 1.0 switch port (a term of the trade, spelled so by the original program)</extracomment>
        <translation>DisEqC 1.0-port</translation>
    </message>
    <message>
        <source>DisEqC 1.1 Port</source>
        <extracomment>DiSEqC 1.1 switch port (a term of the trade, spelled so by the original program)</extracomment>
        <translation>DisEqC 1.1-port</translation>
    </message>
    <message>
        <source>IF Chanel</source>
        <extracomment>The Unicable user band (intermediate frequency channel); the spelling is the original program&apos;s</extracomment>
        <translation>IF-kanaal</translation>
    </message>
    <message>
        <source>Center Freq</source>
        <extracomment>The centre frequency of the Unicable user band, in MHz</extracomment>
        <translation>Middenfreq.</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Toepassen</translation>
    </message>
    <message>
        <source>TP Info</source>
        <extracomment>The panel of the transponder&apos;s (TP) values</extracomment>
        <translation>TP-gegevens</translation>
    </message>
    <message>
        <source>Freq</source>
        <extracomment>The transponder&apos;s frequency, in MHz</extracomment>
        <translation>Frequentie</translation>
    </message>
    <message>
        <source>symbol rate</source>
        <extracomment>The transponder&apos;s symbol rate, in kS/s (a term of the trade)</extracomment>
        <translation>Symboolrate</translation>
    </message>
    <message>
        <source>polary</source>
        <extracomment>The transponder&apos;s polarisation, V or H; the spelling is the original program&apos;s</extracomment>
        <translation>Polarisatie</translation>
    </message>
</context>
<context>
    <name>ToolWindow</name>
    <message>
        <source>Close</source>
        <translation>Sluiten</translation>
    </message>
</context>
<context>
    <name>TypedValues</name>
    <message>
        <source>&apos;%1&apos; is not a valid integer value</source>
        <extracomment>A message of the original program; %1 is the value typed, keep the quotes around it</extracomment>
        <translation>&apos;%1&apos; is geen geldige gehele waarde</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a valid floating point value</source>
        <extracomment>A message of the original program; %1 is the value typed, keep the quotes around it</extracomment>
        <translation>&apos;%1&apos; is geen geldige drijvendekommawaarde</translation>
    </message>
    <message>
        <source>Field: %1. The list takes a decimal point (%2).</source>
        <extracomment>%1 is the label of the field, such as Longitude; %2 the number typed, with a decimal point in place of the comma, such as 19.3</extracomment>
        <translation>Veld: %1. De lijst verwacht een decimale punt (%2).</translation>
    </message>
    <message>
        <source>Field: %1.</source>
        <extracomment>%1 is the label of the field the value was typed in, such as LNB Low</extracomment>
        <translation>Veld: %1.</translation>
    </message>
</context>
<context>
    <name>WindowRules</name>
    <message>
        <source>Line %1: %2.
Saving the list leaves that out.</source>
        <extracomment>%1 is a line of the list file, %2 what a NUL byte there ended</extracomment>
        <translation>Regel %1: %2.
Bij het opslaan van de lijst wordt dat deel weggelaten.</translation>
    </message>
    <message>
        <source>%1 and %2 more</source>
        <extracomment>%1 the first few line numbers, %2 how many more lines there are</extracomment>
        <translation>%1 en nog %2</translation>
    </message>
    <message>
        <source>1 line of this list was skipped because it holds neither 10 nor 3 fields: line %1.
Saving the list leaves it out.</source>
        <extracomment>%1 is the line&apos;s number</extracomment>
        <translation>1 regel van deze lijst is overgeslagen omdat die noch 10 noch 3 velden bevat: regel %1.
Bij het opslaan van de lijst wordt die weggelaten.</translation>
    </message>
    <message>
        <source>%1 lines of this list were skipped because they hold neither 10 nor 3 fields: lines %2.
Saving the list leaves them out.</source>
        <extracomment>%1 is a count of lines, more than 1; %2 their numbers</extracomment>
        <translation>%1 regels van deze lijst zijn overgeslagen omdat ze noch 10 noch 3 velden bevatten: regels %2.
Bij het opslaan van de lijst worden ze weggelaten.</translation>
    </message>
    <message>
        <source>Line %1: its 1 transponder is left out too, with no satellite above it.</source>
        <translation>Regel %1: ook de bijbehorende transponder wordt weggelaten, omdat er geen satelliet boven staat.</translation>
    </message>
    <message>
        <source>Line %1: its %2 transponders are left out too, with no satellite above them.</source>
        <translation>Regel %1: ook de %2 bijbehorende transponders worden weggelaten, omdat er geen satelliet boven staat.</translation>
    </message>
    <message>
        <source>Line %1: its 1 transponder is now under %2.</source>
        <translation>Regel %1: de bijbehorende transponder staat nu onder %2.</translation>
    </message>
    <message>
        <source>Line %1: its %2 transponders are now under %3.</source>
        <translation>Regel %1: de %2 bijbehorende transponders staan nu onder %3.</translation>
    </message>
    <message>
        <source>And so for 1 more line.</source>
        <translation>Zo ook voor nog 1 regel.</translation>
    </message>
    <message>
        <source>And so for %1 more lines.</source>
        <translation>Zo ook voor nog %1 regels.</translation>
    </message>
</context>
<context>
    <name>orbilog::ChartView</name>
    <message>
        <source>%1 MHz wide</source>
        <extracomment>%1 is the width the transponder takes on the band, in MHz</extracomment>
        <translation>%1 MHz breed</translation>
    </message>
    <message>
        <source>%1 band</source>
        <extracomment>%1 is the band&apos;s name: C, Ku or Ka</extracomment>
        <translation>%1-band</translation>
    </message>
    <message>
        <source>%1 band, low band</source>
        <extracomment>%1 is the band&apos;s name: C, Ku or Ka</extracomment>
        <translation>%1-band, lage band</translation>
    </message>
    <message>
        <source>%1 band, high band</source>
        <extracomment>%1 is the band&apos;s name: C, Ku or Ka</extracomment>
        <translation>%1-band, hoge band</translation>
    </message>
    <message>
        <source>outside what the LNB brings into the tuner</source>
        <translation>buiten wat de LNB naar de tuner brengt</translation>
    </message>
    <message>
        <source>horizontal</source>
        <translation>horizontaal</translation>
    </message>
    <message>
        <source>vertical</source>
        <translation>verticaal</translation>
    </message>
</context>
<context>
    <name>orbilog::ChartWindow</name>
    <message>
        <source>Transponder Chart</source>
        <translation>Transponderdiagram</translation>
    </message>
    <message>
        <source>Save Picture...</source>
        <translation>Afbeelding opslaan...</translation>
    </message>
</context>
<context>
    <name>orbilog::CheckListWindow</name>
    <message>
        <source>Check List</source>
        <translation>Lijstcontrole</translation>
    </message>
    <message>
        <source>Satellite</source>
        <translation>Satelliet</translation>
    </message>
    <message>
        <source>Transponder</source>
        <translation>Transponder</translation>
    </message>
    <message>
        <source>Finding</source>
        <translation>Bevinding</translation>
    </message>
    <message>
        <source>No findings: the list fits the receiver and the tuner.</source>
        <translation>Geen bevindingen: de lijst past bij de ontvanger en de tuner.</translation>
    </message>
    <message>
        <source>1 finding</source>
        <translation>1 bevinding</translation>
    </message>
    <message>
        <source>%1 findings</source>
        <translation>%1 bevindingen</translation>
    </message>
    <message>
        <source>Findings of the checks</source>
        <translation>Bevindingen van de controles</translation>
    </message>
</context>
<context>
    <name>orbilog::CompareWindow</name>
    <message>
        <source>Compare With %1</source>
        <translation>Vergelijking met %1</translation>
    </message>
    <message>
        <source>Difference</source>
        <translation>Verschil</translation>
    </message>
    <message>
        <source>This list</source>
        <translation>Deze lijst</translation>
    </message>
    <message>
        <source>The other list</source>
        <translation>De andere lijst</translation>
    </message>
    <message>
        <source>Take Over</source>
        <translation>Overnemen</translation>
    </message>
    <message>
        <source>Make this list as the other one in the chosen differences</source>
        <translation>Deze lijst bij de geselecteerde verschillen gelijkmaken aan de andere</translation>
    </message>
    <message>
        <source>The lists are the same.</source>
        <extracomment>The counts of a comparison of two lists</extracomment>
        <translation>De lijsten zijn gelijk.</translation>
    </message>
    <message>
        <source>Satellites: %1 added, %2 removed, %3 changed. Transponders: %4 added, %5 removed, %6 changed.</source>
        <translation>Satellieten: %1 toegevoegd, %2 verwijderd, %3 gewijzigd. Transponders: %4 toegevoegd, %5 verwijderd, %6 gewijzigd.</translation>
    </message>
    <message>
        <source>The satellites stand in another order; Take Over leaves the order.</source>
        <translation>De satellieten staan in een andere volgorde; &quot;Overnemen&quot; wijzigt de volgorde niet.</translation>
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
        <translation>De transponders staan in een andere volgorde</translation>
    </message>
    <message>
        <source>Differences</source>
        <translation>Verschillen</translation>
    </message>
</context>
<context>
    <name>orbilog::FindBox</name>
    <message>
        <source>Find</source>
        <translation>Zoeken</translation>
    </message>
    <message>
        <source>Name, transponder or position (19.2E)</source>
        <translation>Naam, transponder of positie (19.2E)</translation>
    </message>
    <message>
        <source>Find Next</source>
        <translation>Volgende zoeken</translation>
    </message>
    <message>
        <source>Text to find</source>
        <translation>Te zoeken tekst</translation>
    </message>
</context>
<context>
    <name>orbilog::OrbitWindow</name>
    <message>
        <source>Orbit</source>
        <translation>Omloopbaan</translation>
    </message>
    <message>
        <source>longitude</source>
        <translation>lengtegraad</translation>
    </message>
    <message>
        <source>Save Picture...</source>
        <translation>Afbeelding opslaan...</translation>
    </message>
    <message>
        <source>Dish latitude</source>
        <translation>Breedtegraad schotel</translation>
    </message>
    <message>
        <source>a place such as 52.52N and 13.40E</source>
        <translation>een plaats zoals 52.52N en 13.40E</translation>
    </message>
</context>
<context>
    <name>orbilog::SatelliteChooser</name>
    <message>
        <source>Import Satellites</source>
        <translation>Satellieten importeren</translation>
    </message>
    <message>
        <source>Filter by name or position</source>
        <translation>Filteren op naam of positie</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Alles selecteren</translation>
    </message>
    <message>
        <source>Select None</source>
        <translation>Niets selecteren</translation>
    </message>
    <message>
        <source>One satellite per position and band</source>
        <translation>Eén satelliet per positie en band</translation>
    </message>
    <message>
        <source>Position</source>
        <translation>Positie</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Naam</translation>
    </message>
    <message>
        <source>Band</source>
        <translation>Band</translation>
    </message>
    <message>
        <source>Transponders</source>
        <translation>Transponders</translation>
    </message>
    <message>
        <source>Details</source>
        <translation>Details</translation>
    </message>
    <message>
        <source>Filter</source>
        <translation>Filter</translation>
    </message>
    <message>
        <source>Satellites found</source>
        <translation>Gevonden satellieten</translation>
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
        <translation>satelliet %1, 1 transponder</translation>
    </message>
    <message numerus="yes">
        <source>satellite %1, %n transponders</source>
        <extracomment>A satellite in the tree as a screen reader says it; %1 is what the tree shows, %n how many transponders it has (none, or more than one)</extracomment>
        <translation>
            <numerusform>satelliet %1, %n transponder</numerusform>
            <numerusform>satelliet %1, %n transponders</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>orbilog::SheetOptions</name>
    <message>
        <source>Dish Sheet</source>
        <translation>Schotelblad</translation>
    </message>
    <message>
        <source>Transponders of each satellite</source>
        <translation>Transponders van elke satelliet</translation>
    </message>
    <message>
        <source>Dish latitude</source>
        <translation>Breedtegraad schotel</translation>
    </message>
    <message>
        <source>Name of the place</source>
        <translation>Naam van de plaats</translation>
    </message>
    <message>
        <source>a place such as 52.52N and 13.40E</source>
        <translation>een plaats zoals 52.52N en 13.40E</translation>
    </message>
    <message>
        <source>Dish longitude</source>
        <translation>Lengtegraad schotel</translation>
    </message>
</context>
<context>
    <name>orbilog::TForm1</name>
    <message>
        <source>%1 cannot be written in a list name</source>
        <extracomment>%1 is the character typed, such as Я</extracomment>
        <translation>%1 kan niet in een naam in de lijst worden gebruikt</translation>
    </message>
    <message>
        <source>Out of memory while expanding memory stream</source>
        <extracomment>A message of the original program</extracomment>
        <translation>Onvoldoende geheugen bij het uitbreiden van de geheugenstroom</translation>
    </message>
    <message>
        <source>Unexpected error</source>
        <translation>Onverwachte fout</translation>
    </message>
    <message>
        <source>Changes not saved! Save them?</source>
        <translation>Wijzigingen niet opgeslagen! Nu opslaan?</translation>
    </message>
    <message>
        <source>Cut %1</source>
        <extracomment>The undo step; %1 is a satellite&apos;s name or a transponder</extracomment>
        <translation>%1 knippen</translation>
    </message>
    <message>
        <source>Cannot paste: line %1: %2</source>
        <extracomment>%1 is the line of the pasted text, %2 why it cannot be read</extracomment>
        <translation>Kan niet plakken: regel %1: %2</translation>
    </message>
    <message>
        <source>No select any Sat!</source>
        <extracomment>A message of the original program, in its own English</extracomment>
        <translation>Geen satelliet geselecteerd!</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Plakken</translation>
    </message>
    <message>
        <source>Cannot drop: line %1: %2</source>
        <extracomment>%1 is the line of the dropped text, %2 why it cannot be read</extracomment>
        <translation>Kan niet neerzetten: regel %1: %2</translation>
    </message>
    <message>
        <source>Drop</source>
        <translation>Neerzetten</translation>
    </message>
    <message>
        <source>Undo</source>
        <extracomment>%1 is the step it takes back, such as &quot;Add Sat&quot;</extracomment>
        <translation>Ongedaan maken</translation>
    </message>
    <message>
        <source>Undo %1</source>
        <translation>Ongedaan maken: %1</translation>
    </message>
    <message>
        <source>Redo</source>
        <extracomment>%1 is the step it does again, such as &quot;Add Sat&quot;</extracomment>
        <translation>Opnieuw</translation>
    </message>
    <message>
        <source>Redo %1</source>
        <translation>Opnieuw: %1</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Knippen</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopiëren</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Verwijderen</translation>
    </message>
    <message>
        <source>Add Satellite</source>
        <translation>Satelliet toevoegen</translation>
    </message>
    <message>
        <source>Add Transponder</source>
        <translation>Transponder toevoegen</translation>
    </message>
    <message>
        <source>Move Up</source>
        <translation>Omhoog</translation>
    </message>
    <message>
        <source>Move Down</source>
        <translation>Omlaag</translation>
    </message>
    <message>
        <source>Sort Transponders</source>
        <translation>Transponders sorteren</translation>
    </message>
    <message>
        <source>Sort Satellites by Position</source>
        <translation>Satellieten sorteren op positie</translation>
    </message>
    <message>
        <source>Remove Duplicate Transponders</source>
        <translation>Dubbele transponders verwijderen</translation>
    </message>
    <message>
        <source>Remove Duplicate Transponders from All Satellites</source>
        <translation>Dubbele transponders bij alle satellieten verwijderen</translation>
    </message>
    <message>
        <source>Find...</source>
        <translation>Zoeken...</translation>
    </message>
    <message>
        <source>Check List...</source>
        <translation>Lijst controleren...</translation>
    </message>
    <message>
        <source>Show Chart</source>
        <translation>Diagram tonen</translation>
    </message>
    <message>
        <source>Show Orbit</source>
        <translation>Omloopbaan tonen</translation>
    </message>
    <message>
        <source>Import Satellites...</source>
        <translation>Satellieten importeren...</translation>
    </message>
    <message>
        <source>Update Transponders...</source>
        <translation>Transponders bijwerken...</translation>
    </message>
    <message>
        <source>New List...</source>
        <translation>Nieuwe lijst...</translation>
    </message>
    <message>
        <source>Keyboard Shortcuts</source>
        <translation>Sneltoetsen</translation>
    </message>
    <message>
        <source>About Orbilog</source>
        <translation>Over Orbilog</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Openen</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Opslaan</translation>
    </message>
    <message>
        <source>Save As...</source>
        <translation>Opslaan als...</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Sluiten</translation>
    </message>
    <message>
        <source>Menu</source>
        <translation>Menu</translation>
    </message>
    <message>
        <source>Move %1</source>
        <translation>%1 verplaatsen</translation>
    </message>
    <message>
        <source>Sort Transponders of %1</source>
        <translation>Transponders van %1 sorteren</translation>
    </message>
    <message>
        <source>1 duplicate transponder was removed.</source>
        <translation>1 dubbele transponder is verwijderd.</translation>
    </message>
    <message>
        <source>%1 duplicate transponders were removed.</source>
        <translation>%1 dubbele transponders zijn verwijderd.</translation>
    </message>
    <message>
        <source>Name is empty!</source>
        <translation>Naam is leeg!</translation>
    </message>
    <message>
        <source>Name has a TAB!</source>
        <extracomment>A message of the original program</extracomment>
        <translation>Naam bevat een tab!</translation>
    </message>
    <message>
        <source>Name has a quote without its partner! Use ` or ’ instead.</source>
        <extracomment>` and ’ are the characters to type instead of the quote</extracomment>
        <translation>Naam bevat een aanhalingsteken zonder tegenhanger! Gebruik in plaats daarvan ` of ’.</translation>
    </message>
    <message>
        <source>No select anything!</source>
        <extracomment>A message of the original program, in its own English</extracomment>
        <translation>Niets geselecteerd!</translation>
    </message>
    <message>
        <source>Update %1</source>
        <extracomment>The undo step; %1 is a satellite&apos;s name
----------
The undo step; %1 is a transponder, such as 11362 H 22000</extracomment>
        <translation>%1 wijzigen</translation>
    </message>
    <message>
        <source>Add Sat</source>
        <translation>Sat toevoegen</translation>
    </message>
    <message>
        <source>Add TP</source>
        <translation>TP toevoegen</translation>
    </message>
    <message>
        <source>del Sat [ %1 ]</source>
        <extracomment>A question of the original program; %1 is the satellite&apos;s name</extracomment>
        <translation>Satelliet verwijderen [ %1 ]?</translation>
    </message>
    <message>
        <source>Del Sat %1</source>
        <translation>Sat %1 verwijderen</translation>
    </message>
    <message>
        <source>No Select Any TP</source>
        <extracomment>A message of the original program, in its own English</extracomment>
        <translation>Geen transponder geselecteerd</translation>
    </message>
    <message>
        <source>del TP [ %1 ]</source>
        <extracomment>A question of the original program; %1 is the transponder, such as 11362 H 22000</extracomment>
        <translation>Transponder verwijderen [ %1 ]?</translation>
    </message>
    <message>
        <source>Del TP %1</source>
        <translation>TP %1 verwijderen</translation>
    </message>
    <message>
        <source>line %1</source>
        <extracomment>Where a value of a list file failed: %1 is its line</extracomment>
        <translation>regel %1</translation>
    </message>
    <message>
        <source>line %1, %2</source>
        <extracomment>%1 is the line of a list file, %2 the panel field&apos;s label, such as LNB Low</extracomment>
        <translation>regel %1, %2</translation>
    </message>
    <message>
        <source>Support File(*.obd;*.obw)|*.obd;*.obw</source>
        <extracomment>The file dialog&apos;s filter: keep &quot;|&quot; and the patterns</extracomment>
        <translation>Ondersteunde bestanden(*.obd;*.obw)|*.obd;*.obw</translation>
    </message>
    <message>
        <source>%1 is no longer there; it is taken off the recent lists.</source>
        <translation>%1 bestaat niet meer en wordt uit de lijst met recente bestanden verwijderd.</translation>
    </message>
    <message>
        <source>Cannot open file &quot;%1&quot;. It is a folder, a pipe or a device, not a list file</source>
        <extracomment>%1 is the file&apos;s path</extracomment>
        <translation>Kan bestand &quot;%1&quot; niet openen. Het is een map, een pipe of een apparaat, geen lijstbestand</translation>
    </message>
    <message>
        <source>Unkown Device Type!</source>
        <extracomment>A message of the original program, in its own English</extracomment>
        <translation>Onbekend apparaattype!</translation>
    </message>
    <message>
        <source>Save File(*.obw)|*.obw</source>
        <extracomment>The file dialog&apos;s filter: keep &quot;|&quot; and the pattern</extracomment>
        <translation>Lijstbestand(*.obw)|*.obw</translation>
    </message>
    <message>
        <source>Cannot save &quot;%1&quot;. %2</source>
        <extracomment>%1 is the file&apos;s path, %2 the system&apos;s reason</extracomment>
        <translation>Kan &quot;%1&quot; niet opslaan. %2</translation>
    </message>
    <message>
        <source>No Data to Convert!</source>
        <translation>Geen gegevens om te converteren!</translation>
    </message>
    <message>
        <source>Save the new list first: its image is written into the list&apos;s folder.</source>
        <translation>Sla eerst de nieuwe lijst op: het image wordt in de map van de lijst geschreven.</translation>
    </message>
    <message>
        <source>Cannot write the image &quot;%1&quot;: it is the open list itself, which it would replace. Save the list under another name first</source>
        <extracomment>%1 is the image file&apos;s path</extracomment>
        <translation>Kan het image &quot;%1&quot; niet schrijven: het is de geopende lijst zelf, die dan zou worden vervangen. Sla de lijst eerst onder een andere naam op</translation>
    </message>
    <message>
        <source>Conversion Completed!</source>
        <translation>Conversie voltooid!</translation>
    </message>
    <message>
        <source>Error in data format!</source>
        <extracomment>A message of the original program</extracomment>
        <translation>Fout in gegevensindeling!</translation>
    </message>
    <message>
        <source>Writing %1 failed: %2</source>
        <extracomment>%1 is the image file, %2 the system&apos;s reason</extracomment>
        <translation>Schrijven van %1 mislukt: %2</translation>
    </message>
    <message>
        <source>Open Recent</source>
        <translation>Recent geopend</translation>
    </message>
    <message>
        <source>a new list</source>
        <translation>een nieuwe lijst</translation>
    </message>
    <message>
        <source>Orbilog was closed with unsaved changes to %1. Open them?</source>
        <extracomment>%1 is the list&apos;s path, or &quot;a new list&quot;</extracomment>
        <translation>Orbilog is afgesloten met niet-opgeslagen wijzigingen in %1. De lijst met die wijzigingen openen?</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Taal</translation>
    </message>
    <message>
        <source>System</source>
        <extracomment>The entry that follows the system&apos;s language</extracomment>
        <translation>Systeem</translation>
    </message>
    <message>
        <source>Compare With...</source>
        <translation>Vergelijken met...</translation>
    </message>
    <message>
        <source>Export...</source>
        <translation>Exporteren...</translation>
    </message>
    <message>
        <source>No copy of the unsaved changes can be kept in %1, so a crash would lose them. %2</source>
        <extracomment>%1 is the folder of the copies, %2 the system&apos;s reason</extracomment>
        <translation>In %1 kan geen kopie van de niet-opgeslagen wijzigingen worden bewaard, dus bij een crash gaan ze verloren. %2</translation>
    </message>
    <message>
        <source>%1 is saved without a backup: its name is too long for the name of a backup beside it.</source>
        <extracomment>%1 is the list&apos;s path</extracomment>
        <translation>%1 is opgeslagen zonder reservekopie: de naam is te lang voor de naam van een reservekopie ernaast.</translation>
    </message>
    <message>
        <source>Download Addresses...</source>
        <translation>Downloadadressen...</translation>
    </message>
    <message>
        <source>Print...</source>
        <translation>Afdrukken...</translation>
    </message>
    <message>
        <source>Save Sheet as PDF...</source>
        <translation>Blad opslaan als PDF...</translation>
    </message>
</context>
<context>
    <name>orbilog::UpdateChooser</name>
    <message>
        <source>Update Transponders</source>
        <translation>Transponders bijwerken</translation>
    </message>
    <message>
        <source>The selected satellite</source>
        <translation>De geselecteerde satelliet</translation>
    </message>
    <message>
        <source>All satellites</source>
        <translation>Alle satellieten</translation>
    </message>
    <message>
        <source>Keep transponders that the sources do not have</source>
        <translation>Transponders behouden die de bronnen niet hebben</translation>
    </message>
    <message>
        <source>Add satellites that only the sources have</source>
        <translation>Satellieten toevoegen die alleen de bronnen hebben</translation>
    </message>
</context>
<context>
    <name>orbilog::UpdateReviewWindow</name>
    <message>
        <source>Summary of the update</source>
        <translation>Samenvatting van de update</translation>
    </message>
    <message>
        <source>Changes of the update</source>
        <translation>Wijzigingen van de update</translation>
    </message>
    <message>
        <source>Apply the chosen changes to this list</source>
        <translation>De gekozen wijzigingen op deze lijst toepassen</translation>
    </message>
    <message>
        <source>Not in the sources: left as it is</source>
        <translation>Niet in de bronnen: blijft zoals hij is</translation>
    </message>
    <message>
        <source>After the update</source>
        <translation>Na de update</translation>
    </message>
</context>
<context>
    <name>orbilog::WebSourcesEditor</name>
    <message>
        <source>Download Addresses</source>
        <translation>Downloadadressen</translation>
    </message>
    <message>
        <source>The satellites.xml files and scan tables to download, one a line: a name and its address, or the address alone. Lines that begin with # are passed over.</source>
        <translation>De satellites.xml-bestanden en scantabellen om te downloaden, één per regel: een naam en het adres, of alleen het adres. Regels die met # beginnen worden overgeslagen.</translation>
    </message>
    <message>
        <source>Addresses</source>
        <translation>Adressen</translation>
    </message>
</context>
</TS>
