<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>Caption</name>
    <message>
        <source>WARNING</source>
        <extracomment>The caption of a box of the original program</extracomment>
        <translation>WARNUNG</translation>
    </message>
    <message>
        <source>ERROR</source>
        <extracomment>The caption of a box of the original program</extracomment>
        <translation>FEHLER</translation>
    </message>
    <message>
        <source>INFO</source>
        <extracomment>The caption of a box of the original program</extracomment>
        <translation>INFO</translation>
    </message>
    <message>
        <source>PROMPT</source>
        <extracomment>The caption of a box of the original program</extracomment>
        <translation>HINWEIS</translation>
    </message>
    <message>
        <source>WARRING</source>
        <extracomment>The caption of a box of the original program, misspelt there for WARNING</extracomment>
        <translation>WARNUNG</translation>
    </message>
</context>
<context>
    <name>DishSheet</name>
    <message>
        <source>Dish: %1</source>
        <translation>Antenne: %1</translation>
    </message>
    <message>
        <source>Magnetic declination: not known on %1, which the World Magnetic Model 2025 does not cover (2025 to 2029); the magnetic azimuths are left out</source>
        <translation>Magnetische Deklination: am %1 nicht bekannt, den das World Magnetic Model 2025 nicht abdeckt (2025 bis 2029); die magnetischen Azimute fehlen</translation>
    </message>
    <message>
        <source>Magnetic declination: %1° %2 (World Magnetic Model 2025); magnetic azimuth = true azimuth − declination</source>
        <translation>Magnetische Deklination: %1° %2 (World Magnetic Model 2025); magnetischer Azimut = wahrer Azimut − Deklination</translation>
    </message>
    <message>
        <source>west</source>
        <translation>West</translation>
    </message>
    <message>
        <source>east</source>
        <translation>Ost</translation>
    </message>
    <message>
        <source>List: %1    Receiver: %2    Date: %3</source>
        <translation>Liste: %1    Receiver: %2    Datum: %3</translation>
    </message>
    <message>
        <source>Switch ports</source>
        <translation>Schalter-Ports</translation>
    </message>
    <message>
        <source>No satellite is on a DiSEqC switch port.</source>
        <translation>Kein Satellit liegt an einem Port eines DiSEqC-Schalters.</translation>
    </message>
    <message>
        <source>The orbit from the dish</source>
        <translation>Der Orbit von der Antenne aus</translation>
    </message>
    <message>
        <source>Transponders of %1</source>
        <translation>Transponder von %1</translation>
    </message>
    <message>
        <source>Page %1 of %2</source>
        <translation>Seite %1 von %2</translation>
    </message>
    <message>
        <source>Dish Sheet</source>
        <translation>Antennen-Datenblatt</translation>
    </message>
    <message>
        <source>Satellite</source>
        <translation>Satellit</translation>
    </message>
    <message>
        <source>Position</source>
        <translation>Position</translation>
    </message>
    <message>
        <source>LNB
low</source>
        <translation>LNB
niedrig</translation>
    </message>
    <message>
        <source>LNB
high</source>
        <translation>LNB
hoch</translation>
    </message>
    <message>
        <source>22 kHz</source>
        <translation>22 kHz</translation>
    </message>
    <message>
        <source>DiSEqC
mode</source>
        <translation>DiSEqC-
Modus</translation>
    </message>
    <message>
        <source>Band
type</source>
        <translation>Band-
typ</translation>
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
        <translation>User-
band</translation>
    </message>
    <message>
        <source>Centre
MHz</source>
        <translation>Mitte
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
        <translation>Band</translation>
    </message>
    <message>
        <source>Azimuth
true</source>
        <translation>Azimut
wahr</translation>
    </message>
    <message>
        <source>Azimuth
magnetic</source>
        <translation>Azimut
magnetisch</translation>
    </message>
    <message>
        <source>Elevation</source>
        <translation>Elevation</translation>
    </message>
    <message>
        <source>LNB
skew</source>
        <translation>LNB-
Skew</translation>
    </message>
    <message>
        <source>below the horizon</source>
        <translation>unter dem Horizont</translation>
    </message>
    <message>
        <source>DiSEqC 1.0 port %1</source>
        <translation>DiSEqC 1.0 Port %1</translation>
    </message>
    <message>
        <source>DiSEqC 1.1 port %1</source>
        <translation>DiSEqC 1.1 Port %1</translation>
    </message>
    <message>
        <source>DiSEqC 1.1 port %1, 1.0 port %2</source>
        <translation>DiSEqC 1.1 Port %1, 1.0 Port %2</translation>
    </message>
    <message>
        <source>! %1 is used for satellites at different positions: one LNB sees one position, so check the wiring</source>
        <translation>! %1 wird für Satelliten an verschiedenen Positionen verwendet: Ein LNB sieht eine Position, also die Verkabelung prüfen</translation>
    </message>
    <message>
        <source>Frequency MHz</source>
        <translation>Frequenz MHz</translation>
    </message>
    <message>
        <source>Polarity</source>
        <translation>Polarisation</translation>
    </message>
    <message>
        <source>Symbol rate kS/s</source>
        <translation>Symbolrate kS/s</translation>
    </message>
    <message>
        <source>IF MHz</source>
        <translation>ZF MHz</translation>
    </message>
    <message>
        <source>The sheet could not be printed: the printer did not start</source>
        <translation>Das Datenblatt konnte nicht gedruckt werden: der Drucker ist nicht gestartet</translation>
    </message>
    <message>
        <source>The sheet could not be printed: the printer took no new page</source>
        <translation>Das Datenblatt konnte nicht gedruckt werden: der Drucker hat keine neue Seite angenommen</translation>
    </message>
    <message>
        <source>The sheet could not be printed: the printer did not finish</source>
        <translation>Das Datenblatt konnte nicht gedruckt werden: der Drucker hat nicht abgeschlossen</translation>
    </message>
</context>
<context>
    <name>FileQuestions</name>
    <message>
        <source>%1 was changed by another program since it was opened. Replace it with this list?</source>
        <extracomment>%1 is the list file&apos;s path</extracomment>
        <translation>%1 wurde seit dem Öffnen von einem anderen Programm geändert. Durch diese Liste ersetzen?</translation>
    </message>
    <message>
        <source>%1 already exists.
Do you want to replace it?</source>
        <extracomment>%1 is the file&apos;s path</extracomment>
        <translation>%1 ist bereits vorhanden.
Möchten Sie die Datei ersetzen?</translation>
    </message>
    <message>
        <source>%1 was changed by another program since it was opened. Convert the list as this window shows it?</source>
        <extracomment>%1 is the list file&apos;s path</extracomment>
        <translation>%1 wurde seit dem Öffnen von einem anderen Programm geändert. Die Liste so umwandeln, wie dieses Fenster sie zeigt?</translation>
    </message>
</context>
<context>
    <name>FormAccessibility</name>
    <message>
        <source>Satellites and transponders</source>
        <translation>Satelliten und Transponder</translation>
    </message>
    <message>
        <source>Longitude east or west</source>
        <translation>Längengrad Ost oder West</translation>
    </message>
    <message>
        <source>Receiver model</source>
        <translation>Receiver-Modell</translation>
    </message>
    <message>
        <source>Convert for</source>
        <translation>Umwandeln für</translation>
    </message>
    <message>
        <source>How the receiver reaches this satellite&apos;s LNB: DiSEqC 1.0 and 1.1 switches, or Unicable A or B. Lists of the RX2135S and the RX4357S have it; lists of the RX5173K have Band Type in its place</source>
        <translation>Wie der Receiver das LNB dieses Satelliten erreicht: über DiSEqC-1.0- und -1.1-Schalter oder Unicable A oder B. Listen des RX2135S und des RX4357S haben dieses Feld; Listen des RX5173K haben an seiner Stelle „Bandtyp“</translation>
    </message>
    <message>
        <source>The satellite&apos;s band, C or Ku. Lists of the RX5173K have it in place of DisEqC Mode</source>
        <translation>Das Band des Satelliten, C oder Ku. Listen des RX5173K haben dieses Feld anstelle von „DisEqC-Modus“</translation>
    </message>
    <message>
        <source>The input of a DiSEqC 1.0 switch the LNB is on, 1 to 4, or OFF without such a switch</source>
        <translation>Der Eingang eines DiSEqC-1.0-Schalters, an dem das LNB hängt, 1 bis 4, oder „Aus“ ohne einen solchen Schalter</translation>
    </message>
    <message>
        <source>The input of a DiSEqC 1.1 switch the LNB is on, 1 to 16, or OFF without such a switch</source>
        <translation>Der Eingang eines DiSEqC-1.1-Schalters, an dem das LNB hängt, 1 bis 16, oder „Aus“ ohne einen solchen Schalter</translation>
    </message>
    <message>
        <source>The Unicable IF channel the receiver uses for this satellite, at most 2 characters; only with DisEqC Mode Unicable A or B</source>
        <translation>Der Unicable-ZF-Kanal, den der Receiver für diesen Satelliten nutzt, höchstens 2 Zeichen; nur mit „DisEqC-Modus“ Unicable A oder B</translation>
    </message>
    <message>
        <source>The centre frequency of that Unicable IF channel, at most 5 characters; only with DisEqC Mode Unicable A or B</source>
        <translation>Die Mittenfrequenz dieses Unicable-ZF-Kanals, höchstens 5 Zeichen; nur mit „DisEqC-Modus“ Unicable A oder B</translation>
    </message>
    <message>
        <source>Puts the values of Sat Info into the selected satellite</source>
        <translation>Übernimmt die Werte aus „Satellitendaten“ in den ausgewählten Satelliten</translation>
    </message>
    <message>
        <source>Puts the values of TP Info into the selected transponder</source>
        <translation>Übernimmt die Werte aus „Transponderdaten“ in den ausgewählten Transponder</translation>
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

Bearbeitet die Satellitenliste Ihres Receivers und wandelt sie in das Image um, das der Receiver von einem USB-Stick lädt.

Die Satelliten und Transponder stammen aus Ihren eigenen Listen sowie aus den Suchlauftabellen und satellites.xml-Dateien, die Sie importieren.

Freie Software unter der MIT-Lizenz. Copyright (c) 2026 Die Orbilog-Entwickler.</translation>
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
        <translation>Listen und Images(*.obw;*.obd;*.bin;*.BIN)|*.obw;*.obd;*.bin;*.BIN</translation>
    </message>
    <message>
        <source>satellites.xml for Enigma2(*.xml)|*.xml|CSV for spreadsheets(*.csv)|*.csv</source>
        <extracomment>The file dialog&apos;s filter: keep &quot;satellites.xml&quot;, the &quot;|&quot;s and the patterns</extracomment>
        <translation>satellites.xml für Enigma2(*.xml)|*.xml|CSV für Tabellenkalkulationen(*.csv)|*.csv</translation>
    </message>
    <message>
        <source>The other list is for the %1, whose values may mean other things; Take Over takes them as they are.</source>
        <extracomment>%1 is the other list&apos;s receiver model, such as RX5173K</extracomment>
        <translation>Die andere Liste ist für den Receiver %1, ihre Werte können dort etwas anderes bedeuten; „Übernehmen“ übernimmt sie unverändert.</translation>
    </message>
    <message>
        <source>Cannot export to &quot;%1&quot;: it is the open list itself, which it would replace</source>
        <extracomment>%1 is the file&apos;s path</extracomment>
        <translation>Nach „%1“ kann nicht exportiert werden: Es ist die geöffnete Liste selbst, die dabei ersetzt würde</translation>
    </message>
    <message>
        <source>Compare With</source>
        <extracomment>The title of Compare With&apos;s file dialog</extracomment>
        <translation>Vergleichen mit</translation>
    </message>
    <message>
        <source>Exported the list to %1.</source>
        <extracomment>%1 is the file written</extracomment>
        <translation>Die Liste wurde nach %1 exportiert.</translation>
    </message>
</context>
<context>
    <name>ListLines</name>
    <message>
        <source>The text holds a character that a list cannot hold</source>
        <translation>Der Text enthält ein Zeichen, das in einer Liste nicht zulässig ist</translation>
    </message>
</context>
<context>
    <name>ListMarks</name>
    <message>
        <source>Some of its transponders have findings</source>
        <translation>Einige seiner Transponder weisen Befunde auf</translation>
    </message>
</context>
<context>
    <name>ListTools</name>
    <message>
        <source>Not found</source>
        <translation>Nicht gefunden</translation>
    </message>
    <message>
        <source>Passed the end; went on from the top</source>
        <translation>Ende erreicht; Suche am Anfang fortgesetzt</translation>
    </message>
    <message>
        <source>Passed the top; went on from the end</source>
        <translation>Anfang erreicht; Suche am Ende fortgesetzt</translation>
    </message>
</context>
<context>
    <name>OrbitWindow</name>
    <message>
        <source>azimuth %1°, elevation %2°, skew %3°</source>
        <extracomment>The dish&apos;s look angles to a satellite, in degrees</extracomment>
        <translation>Azimut %1°, Elevation %2°, Skew %3°</translation>
    </message>
    <message>
        <source>%1: below the horizon</source>
        <extracomment>%1 is the look angles</extracomment>
        <translation>%1: unter dem Horizont</translation>
    </message>
    <message>
        <source>%1: above the horizon</source>
        <extracomment>%1 is the look angles</extracomment>
        <translation>%1: über dem Horizont</translation>
    </message>
</context>
<context>
    <name>PrintSheet</name>
    <message>
        <source>Untitled</source>
        <extracomment>The name of a list that was never saved, as the sheet shows it</extracomment>
        <translation>Unbenannt</translation>
    </message>
    <message>
        <source>Cannot save the sheet to &quot;%1&quot;: it is the open list itself, which it would replace</source>
        <extracomment>%1 is the file&apos;s path</extracomment>
        <translation>Das Datenblatt kann nicht unter „%1“ gespeichert werden: Es ist die geöffnete Liste selbst, die dabei ersetzt würde</translation>
    </message>
</context>
<context>
    <name>Prompts</name>
    <message>
        <source>New List</source>
        <translation>Neue Liste</translation>
    </message>
    <message>
        <source>Receiver model:</source>
        <translation>Receiver-Modell:</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <extracomment>The buttons of the question about unsaved changes: &amp; marks each one&apos;s key</extracomment>
        <translation>&amp;Speichern</translation>
    </message>
    <message>
        <source>&amp;Discard</source>
        <translation>&amp;Verwerfen</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Abbrechen</translation>
    </message>
    <message>
        <source>Export</source>
        <extracomment>The title of Export&apos;s file dialog</extracomment>
        <translation>Exportieren</translation>
    </message>
    <message>
        <source>Read the scan tables that come with Orbilog?</source>
        <translation>Die mit Orbilog gelieferten Suchlauftabellen lesen?</translation>
    </message>
    <message>
        <source>&amp;Read Them</source>
        <extracomment>A button of the question whether to read the scan tables that come with Orbilog</extracomment>
        <translation>&amp;Lesen</translation>
    </message>
    <message>
        <source>Choose &amp;Files...</source>
        <extracomment>A button of the question whether to read the scan tables that come with Orbilog</extracomment>
        <translation>&amp;Dateien wählen...</translation>
    </message>
    <message>
        <source>Download current data from the list of addresses, or choose files?</source>
        <translation>Aktuelle Daten von der Adressliste herunterladen oder Dateien wählen?</translation>
    </message>
    <message>
        <source>Download Current Data</source>
        <extracomment>A button of the question where to read scan tables: download today&apos;s satellites.xml</extracomment>
        <translation>Aktuelle Daten herunterladen</translation>
    </message>
    <message>
        <source>Save Sheet as PDF</source>
        <extracomment>The title of the file dialog of Save Sheet as PDF</extracomment>
        <translation>Datenblatt als PDF speichern</translation>
    </message>
    <message>
        <source>PDF documents|*.pdf</source>
        <extracomment>The file dialog&apos;s filter: keep the &quot;|&quot; and the pattern</extracomment>
        <translation>PDF-Dokumente|*.pdf</translation>
    </message>
</context>
<context>
    <name>ScanCommands</name>
    <message>
        <source>Scan tables and satellites.xml(*)|*</source>
        <extracomment>The file dialog&apos;s filter: keep &quot;satellites.xml&quot;, &quot;|&quot; and the pattern</extracomment>
        <translation>Suchlauftabellen und satellites.xml(*)|*</translation>
    </message>
    <message>
        <source>Reading scan tables...</source>
        <translation>Suchlauftabellen werden gelesen...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>The files hold no satellite with DVB-S transponders.</source>
        <translation>Die Dateien enthalten keinen Satelliten mit DVB-S-Transpondern.</translation>
    </message>
    <message>
        <source>Import Satellites</source>
        <translation>Satelliten importieren</translation>
    </message>
    <message>
        <source>Update Transponders</source>
        <translation>Transponder aktualisieren</translation>
    </message>
    <message>
        <source>Dated %1</source>
        <extracomment>%1 is the date (2024-03-01) of the newest scan table that comes with Orbilog</extracomment>
        <translation>Stand %1</translation>
    </message>
    <message>
        <source>Version %1</source>
        <extracomment>%1 is the version of the scan tables that come with Orbilog</extracomment>
        <translation>Version %1</translation>
    </message>
    <message>
        <source>Downloading...</source>
        <translation>Wird heruntergeladen...</translation>
    </message>
    <message>
        <source>%1 bytes received</source>
        <extracomment>%1 is a number of bytes, such as 1,234,567</extracomment>
        <translation>%1 Bytes empfangen</translation>
    </message>
</context>
<context>
    <name>TForm1</name>
    <message>
        <source>Open/Save Path:</source>
        <translation>Listenpfad:</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Öffnen</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>Add Sat</source>
        <extracomment>Sat: satellite</extracomment>
        <translation>Sat anlegen</translation>
    </message>
    <message>
        <source>Add TP</source>
        <extracomment>TP: transponder</extracomment>
        <translation>TP anlegen</translation>
    </message>
    <message>
        <source>Del Sat</source>
        <extracomment>Sat: satellite</extracomment>
        <translation>Sat löschen</translation>
    </message>
    <message>
        <source>Del TP</source>
        <extracomment>TP: transponder</extracomment>
        <translation>TP löschen</translation>
    </message>
    <message>
        <source>Convert</source>
        <extracomment>Converts the list into the receiver&apos;s image file</extracomment>
        <translation>Umwandeln</translation>
    </message>
    <message>
        <source>Programmer</source>
        <translation>Programmer</translation>
    </message>
    <message>
        <source>USB Disk</source>
        <translation>USB-Stick</translation>
    </message>
    <message>
        <source>Convert Path:</source>
        <translation>Zielpfad:</translation>
    </message>
    <message>
        <source>Sat Info</source>
        <extracomment>The panel of the satellite&apos;s values</extracomment>
        <translation>Satellitendaten</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>LNB Low</source>
        <extracomment>The LNB local oscillator frequency for the low band, in MHz (a term of the trade)</extracomment>
        <translation>LNB-Tief</translation>
    </message>
    <message>
        <source>LNB High</source>
        <extracomment>The LNB local oscillator frequency for the high band, in MHz (a term of the trade)</extracomment>
        <translation>LNB-Hoch</translation>
    </message>
    <message>
        <source>Longitude</source>
        <extracomment>The orbital position of the satellite, in degrees</extracomment>
        <translation>Längengrad</translation>
    </message>
    <message>
        <source>22K</source>
        <extracomment>The 22 kHz tone that switches the LNB to its high band (a term of the trade)</extracomment>
        <translation>22K</translation>
    </message>
    <message>
        <source>OFF</source>
        <extracomment>Off, as the receiver shows it</extracomment>
        <translation>Aus</translation>
    </message>
    <message>
        <source>ON</source>
        <extracomment>On, as the receiver shows it</extracomment>
        <translation>Ein</translation>
    </message>
    <message>
        <source>DisEqC Mode</source>
        <extracomment>DiSEqC: the switch protocol of satellite dishes, spelled so by the original program</extracomment>
        <translation>DisEqC-Modus</translation>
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
        <translation>Bandtyp</translation>
    </message>
    <message>
        <source>DisEqC 1.0 Port</source>
        <extracomment>DiSEqC 1.0 switch port (a term of the trade, spelled so by the original program)</extracomment>
        <translation>DisEqC 1.0 Port</translation>
    </message>
    <message>
        <source>DisEqC 1.1 Port</source>
        <extracomment>DiSEqC 1.1 switch port (a term of the trade, spelled so by the original program)</extracomment>
        <translation>DisEqC 1.1 Port</translation>
    </message>
    <message>
        <source>IF Chanel</source>
        <extracomment>The Unicable user band (intermediate frequency channel); the spelling is the original program&apos;s</extracomment>
        <translation>ZF-Kanal</translation>
    </message>
    <message>
        <source>Center Freq</source>
        <extracomment>The centre frequency of the Unicable user band, in MHz</extracomment>
        <translation>Mittenfreq.</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Übernehmen</translation>
    </message>
    <message>
        <source>TP Info</source>
        <extracomment>The panel of the transponder&apos;s (TP) values</extracomment>
        <translation>Transponderdaten</translation>
    </message>
    <message>
        <source>Freq</source>
        <extracomment>The transponder&apos;s frequency, in MHz</extracomment>
        <translation>Frequenz</translation>
    </message>
    <message>
        <source>symbol rate</source>
        <extracomment>The transponder&apos;s symbol rate, in kS/s (a term of the trade)</extracomment>
        <translation>Symbolrate</translation>
    </message>
    <message>
        <source>polary</source>
        <extracomment>The transponder&apos;s polarisation, V or H; the spelling is the original program&apos;s</extracomment>
        <translation>Polarisation</translation>
    </message>
</context>
<context>
    <name>ToolWindow</name>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
</context>
<context>
    <name>TypedValues</name>
    <message>
        <source>&apos;%1&apos; is not a valid integer value</source>
        <extracomment>A message of the original program; %1 is the value typed, keep the quotes around it</extracomment>
        <translation>&apos;%1&apos; ist kein gültiger ganzzahliger Wert</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a valid floating point value</source>
        <extracomment>A message of the original program; %1 is the value typed, keep the quotes around it</extracomment>
        <translation>&apos;%1&apos; ist kein gültiger Gleitkommawert</translation>
    </message>
    <message>
        <source>Field: %1. The list takes a decimal point (%2).</source>
        <extracomment>%1 is the label of the field, such as Longitude; %2 the number typed, with a decimal point in place of the comma, such as 19.3</extracomment>
        <translation>Feld: %1. Die Liste erwartet einen Dezimalpunkt (%2).</translation>
    </message>
    <message>
        <source>Field: %1.</source>
        <extracomment>%1 is the label of the field the value was typed in, such as LNB Low</extracomment>
        <translation>Feld: %1.</translation>
    </message>
</context>
<context>
    <name>WindowRules</name>
    <message>
        <source>Line %1: %2.
Saving the list leaves that out.</source>
        <extracomment>%1 is a line of the list file, %2 what a NUL byte there ended</extracomment>
        <translation>Zeile %1: %2.
Beim Speichern der Liste wird dieser Teil weggelassen.</translation>
    </message>
    <message>
        <source>%1 and %2 more</source>
        <extracomment>%1 the first few line numbers, %2 how many more lines there are</extracomment>
        <translation>%1 und %2 weitere</translation>
    </message>
    <message>
        <source>1 line of this list was skipped because it holds neither 10 nor 3 fields: line %1.
Saving the list leaves it out.</source>
        <extracomment>%1 is the line&apos;s number</extracomment>
        <translation>1 Zeile dieser Liste wurde übersprungen, da sie weder 10 noch 3 Felder enthält: Zeile %1.
Beim Speichern der Liste wird sie weggelassen.</translation>
    </message>
    <message>
        <source>%1 lines of this list were skipped because they hold neither 10 nor 3 fields: lines %2.
Saving the list leaves them out.</source>
        <extracomment>%1 is a count of lines, more than 1; %2 their numbers</extracomment>
        <translation>%1 Zeilen dieser Liste wurden übersprungen, da sie weder 10 noch 3 Felder enthalten: Zeilen %2.
Beim Speichern der Liste werden sie weggelassen.</translation>
    </message>
    <message>
        <source>Line %1: its 1 transponder is left out too, with no satellite above it.</source>
        <translation>Zeile %1: Auch der zugehörige Transponder wird weggelassen, da kein Satellit darüber steht.</translation>
    </message>
    <message>
        <source>Line %1: its %2 transponders are left out too, with no satellite above them.</source>
        <translation>Zeile %1: Auch die %2 zugehörigen Transponder werden weggelassen, da kein Satellit darüber steht.</translation>
    </message>
    <message>
        <source>Line %1: its 1 transponder is now under %2.</source>
        <translation>Zeile %1: Der zugehörige Transponder steht jetzt unter %2.</translation>
    </message>
    <message>
        <source>Line %1: its %2 transponders are now under %3.</source>
        <translation>Zeile %1: Die %2 zugehörigen Transponder stehen jetzt unter %3.</translation>
    </message>
    <message>
        <source>And so for 1 more line.</source>
        <translation>Ebenso bei 1 weiteren Zeile.</translation>
    </message>
    <message>
        <source>And so for %1 more lines.</source>
        <translation>Ebenso bei %1 weiteren Zeilen.</translation>
    </message>
</context>
<context>
    <name>orbilog::ChartView</name>
    <message>
        <source>%1 MHz wide</source>
        <extracomment>%1 is the width the transponder takes on the band, in MHz</extracomment>
        <translation>%1 MHz breit</translation>
    </message>
    <message>
        <source>%1 band</source>
        <extracomment>%1 is the band&apos;s name: C, Ku or Ka</extracomment>
        <translation>%1-Band</translation>
    </message>
    <message>
        <source>%1 band, low band</source>
        <extracomment>%1 is the band&apos;s name: C, Ku or Ka</extracomment>
        <translation>%1-Band, unteres Band</translation>
    </message>
    <message>
        <source>%1 band, high band</source>
        <extracomment>%1 is the band&apos;s name: C, Ku or Ka</extracomment>
        <translation>%1-Band, oberes Band</translation>
    </message>
    <message>
        <source>outside what the LNB brings into the tuner</source>
        <translation>außerhalb dessen, was das LNB an den Tuner liefert</translation>
    </message>
    <message>
        <source>horizontal</source>
        <translation>horizontal</translation>
    </message>
    <message>
        <source>vertical</source>
        <translation>vertikal</translation>
    </message>
</context>
<context>
    <name>orbilog::ChartWindow</name>
    <message>
        <source>Transponder Chart</source>
        <translation>Transponder-Diagramm</translation>
    </message>
    <message>
        <source>Save Picture...</source>
        <translation>Bild speichern...</translation>
    </message>
</context>
<context>
    <name>orbilog::CheckListWindow</name>
    <message>
        <source>Check List</source>
        <translation>Listenprüfung</translation>
    </message>
    <message>
        <source>Satellite</source>
        <translation>Satellit</translation>
    </message>
    <message>
        <source>Transponder</source>
        <translation>Transponder</translation>
    </message>
    <message>
        <source>Finding</source>
        <translation>Befund</translation>
    </message>
    <message>
        <source>No findings: the list fits the receiver and the tuner.</source>
        <translation>Keine Befunde: Die Liste passt zum Receiver und zum Tuner.</translation>
    </message>
    <message>
        <source>1 finding</source>
        <translation>1 Befund</translation>
    </message>
    <message>
        <source>%1 findings</source>
        <translation>%1 Befunde</translation>
    </message>
    <message>
        <source>Findings of the checks</source>
        <translation>Befunde der Prüfungen</translation>
    </message>
</context>
<context>
    <name>orbilog::CompareWindow</name>
    <message>
        <source>Compare With %1</source>
        <translation>Vergleich mit %1</translation>
    </message>
    <message>
        <source>Difference</source>
        <translation>Unterschied</translation>
    </message>
    <message>
        <source>This list</source>
        <translation>Diese Liste</translation>
    </message>
    <message>
        <source>The other list</source>
        <translation>Die andere Liste</translation>
    </message>
    <message>
        <source>Take Over</source>
        <translation>Übernehmen</translation>
    </message>
    <message>
        <source>Make this list as the other one in the chosen differences</source>
        <translation>Diese Liste bei den ausgewählten Unterschieden an die andere angleichen</translation>
    </message>
    <message>
        <source>The lists are the same.</source>
        <extracomment>The counts of a comparison of two lists</extracomment>
        <translation>Die Listen sind identisch.</translation>
    </message>
    <message>
        <source>Satellites: %1 added, %2 removed, %3 changed. Transponders: %4 added, %5 removed, %6 changed.</source>
        <translation>Satelliten: %1 hinzugefügt, %2 entfernt, %3 geändert. Transponder: %4 hinzugefügt, %5 entfernt, %6 geändert.</translation>
    </message>
    <message>
        <source>The satellites stand in another order; Take Over leaves the order.</source>
        <translation>Die Satelliten stehen in einer anderen Reihenfolge; „Übernehmen“ ändert die Reihenfolge nicht.</translation>
    </message>
    <message>
        <source>1 transponder</source>
        <translation>1 Transponder</translation>
    </message>
    <message>
        <source>%1 transponders</source>
        <translation>%1 Transponder</translation>
    </message>
    <message>
        <source>Transponder</source>
        <translation>Transponder</translation>
    </message>
    <message>
        <source>The transponders stand in another order</source>
        <translation>Die Transponder stehen in einer anderen Reihenfolge</translation>
    </message>
    <message>
        <source>Differences</source>
        <translation>Unterschiede</translation>
    </message>
</context>
<context>
    <name>orbilog::FindBox</name>
    <message>
        <source>Find</source>
        <translation>Suchen</translation>
    </message>
    <message>
        <source>Name, transponder or position (19.2E)</source>
        <translation>Name, Transponder oder Position (19.2E)</translation>
    </message>
    <message>
        <source>Find Next</source>
        <translation>Weitersuchen</translation>
    </message>
    <message>
        <source>Text to find</source>
        <translation>Zu suchender Text</translation>
    </message>
</context>
<context>
    <name>orbilog::OrbitWindow</name>
    <message>
        <source>Orbit</source>
        <translation>Orbit</translation>
    </message>
    <message>
        <source>longitude</source>
        <translation>Längengrad</translation>
    </message>
    <message>
        <source>Save Picture...</source>
        <translation>Bild speichern...</translation>
    </message>
    <message>
        <source>Dish latitude</source>
        <translation>Breitengrad der Antenne</translation>
    </message>
    <message>
        <source>a place such as 52.52N and 13.40E</source>
        <translation>ein Ort wie 52.52N und 13.40E</translation>
    </message>
</context>
<context>
    <name>orbilog::SatelliteChooser</name>
    <message>
        <source>Import Satellites</source>
        <translation>Satelliten importieren</translation>
    </message>
    <message>
        <source>Filter by name or position</source>
        <translation>Nach Name oder Position filtern</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Alle auswählen</translation>
    </message>
    <message>
        <source>Select None</source>
        <translation>Keine auswählen</translation>
    </message>
    <message>
        <source>One satellite per position and band</source>
        <translation>Ein Satellit je Position und Band</translation>
    </message>
    <message>
        <source>Position</source>
        <translation>Position</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Band</source>
        <translation>Band</translation>
    </message>
    <message>
        <source>Transponders</source>
        <translation>Transponder</translation>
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
        <translation>Gefundene Satelliten</translation>
    </message>
</context>
<context>
    <name>orbilog::SatelliteModel</name>
    <message>
        <source>transponder %1</source>
        <extracomment>A transponder in the tree as a screen reader says it; %1 is what the tree shows</extracomment>
        <translation>Transponder %1</translation>
    </message>
    <message>
        <source>satellite %1, 1 transponder</source>
        <extracomment>A satellite in the tree as a screen reader says it; %1 is what the tree shows</extracomment>
        <translation>Satellit %1, 1 Transponder</translation>
    </message>
    <message numerus="yes">
        <source>satellite %1, %n transponders</source>
        <extracomment>A satellite in the tree as a screen reader says it; %1 is what the tree shows, %n how many transponders it has (none, or more than one)</extracomment>
        <translation>
            <numerusform>Satellit %1, %n Transponder</numerusform>
            <numerusform>Satellit %1, %n Transponder</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>orbilog::SheetOptions</name>
    <message>
        <source>Dish Sheet</source>
        <translation>Antennen-Datenblatt</translation>
    </message>
    <message>
        <source>Transponders of each satellite</source>
        <translation>Transponder jedes Satelliten</translation>
    </message>
    <message>
        <source>Dish latitude</source>
        <translation>Breitengrad der Antenne</translation>
    </message>
    <message>
        <source>Name of the place</source>
        <translation>Name des Ortes</translation>
    </message>
    <message>
        <source>a place such as 52.52N and 13.40E</source>
        <translation>ein Ort wie 52.52N und 13.40E</translation>
    </message>
    <message>
        <source>Dish longitude</source>
        <translation>Längengrad der Antenne</translation>
    </message>
</context>
<context>
    <name>orbilog::TForm1</name>
    <message>
        <source>%1 cannot be written in a list name</source>
        <extracomment>%1 is the character typed, such as Я</extracomment>
        <translation>%1 ist in einem Namen der Liste nicht zulässig</translation>
    </message>
    <message>
        <source>Out of memory while expanding memory stream</source>
        <extracomment>A message of the original program</extracomment>
        <translation>Nicht genügend Arbeitsspeicher beim Erweitern des Speicherstreams</translation>
    </message>
    <message>
        <source>Unexpected error</source>
        <translation>Unerwarteter Fehler</translation>
    </message>
    <message>
        <source>Changes not saved! Save them?</source>
        <translation>Änderungen nicht gespeichert! Jetzt speichern?</translation>
    </message>
    <message>
        <source>Cut %1</source>
        <extracomment>The undo step; %1 is a satellite&apos;s name or a transponder</extracomment>
        <translation>%1 ausschneiden</translation>
    </message>
    <message>
        <source>Cannot paste: line %1: %2</source>
        <extracomment>%1 is the line of the pasted text, %2 why it cannot be read</extracomment>
        <translation>Einfügen nicht möglich: Zeile %1: %2</translation>
    </message>
    <message>
        <source>No select any Sat!</source>
        <extracomment>A message of the original program, in its own English</extracomment>
        <translation>Kein Satellit ausgewählt!</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Einfügen</translation>
    </message>
    <message>
        <source>Cannot drop: line %1: %2</source>
        <extracomment>%1 is the line of the dropped text, %2 why it cannot be read</extracomment>
        <translation>Ablegen nicht möglich: Zeile %1: %2</translation>
    </message>
    <message>
        <source>Drop</source>
        <translation>Ablegen</translation>
    </message>
    <message>
        <source>Undo</source>
        <extracomment>%1 is the step it takes back, such as &quot;Add Sat&quot;</extracomment>
        <translation>Rückgängig</translation>
    </message>
    <message>
        <source>Undo %1</source>
        <translation>Rückgängig: %1</translation>
    </message>
    <message>
        <source>Redo</source>
        <extracomment>%1 is the step it does again, such as &quot;Add Sat&quot;</extracomment>
        <translation>Wiederholen</translation>
    </message>
    <message>
        <source>Redo %1</source>
        <translation>Wiederholen: %1</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Ausschneiden</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopieren</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>Add Satellite</source>
        <translation>Satellit hinzufügen</translation>
    </message>
    <message>
        <source>Add Transponder</source>
        <translation>Transponder hinzufügen</translation>
    </message>
    <message>
        <source>Move Up</source>
        <translation>Nach oben</translation>
    </message>
    <message>
        <source>Move Down</source>
        <translation>Nach unten</translation>
    </message>
    <message>
        <source>Sort Transponders</source>
        <translation>Transponder sortieren</translation>
    </message>
    <message>
        <source>Sort Satellites by Position</source>
        <translation>Satelliten nach Position sortieren</translation>
    </message>
    <message>
        <source>Remove Duplicate Transponders</source>
        <translation>Doppelte Transponder entfernen</translation>
    </message>
    <message>
        <source>Remove Duplicate Transponders from All Satellites</source>
        <translation>Doppelte Transponder bei allen Satelliten entfernen</translation>
    </message>
    <message>
        <source>Find...</source>
        <translation>Suchen...</translation>
    </message>
    <message>
        <source>Check List...</source>
        <translation>Liste prüfen...</translation>
    </message>
    <message>
        <source>Show Chart</source>
        <translation>Diagramm anzeigen</translation>
    </message>
    <message>
        <source>Show Orbit</source>
        <translation>Orbit anzeigen</translation>
    </message>
    <message>
        <source>Import Satellites...</source>
        <translation>Satelliten importieren...</translation>
    </message>
    <message>
        <source>Update Transponders...</source>
        <translation>Transponder aktualisieren...</translation>
    </message>
    <message>
        <source>New List...</source>
        <translation>Neue Liste...</translation>
    </message>
    <message>
        <source>Keyboard Shortcuts</source>
        <translation>Tastenkürzel</translation>
    </message>
    <message>
        <source>About Orbilog</source>
        <translation>Über Orbilog</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Öffnen</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>Save As...</source>
        <translation>Speichern unter...</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Menu</source>
        <translation>Menü</translation>
    </message>
    <message>
        <source>Move %1</source>
        <translation>%1 verschieben</translation>
    </message>
    <message>
        <source>Sort Transponders of %1</source>
        <translation>Transponder von %1 sortieren</translation>
    </message>
    <message>
        <source>1 duplicate transponder was removed.</source>
        <translation>1 doppelter Transponder wurde entfernt.</translation>
    </message>
    <message>
        <source>%1 duplicate transponders were removed.</source>
        <translation>%1 doppelte Transponder wurden entfernt.</translation>
    </message>
    <message>
        <source>Name is empty!</source>
        <translation>Name ist leer!</translation>
    </message>
    <message>
        <source>Name has a TAB!</source>
        <extracomment>A message of the original program</extracomment>
        <translation>Name enthält einen Tabulator!</translation>
    </message>
    <message>
        <source>Name has a quote without its partner! Use ` or ’ instead.</source>
        <extracomment>` and ’ are the characters to type instead of the quote</extracomment>
        <translation>Name enthält ein Anführungszeichen ohne Gegenstück! Verwenden Sie stattdessen ` oder ’.</translation>
    </message>
    <message>
        <source>No select anything!</source>
        <extracomment>A message of the original program, in its own English</extracomment>
        <translation>Nichts ausgewählt!</translation>
    </message>
    <message>
        <source>Update %1</source>
        <extracomment>The undo step; %1 is a satellite&apos;s name
----------
The undo step; %1 is a transponder, such as 11362 H 22000</extracomment>
        <translation>%1 ändern</translation>
    </message>
    <message>
        <source>Add Sat</source>
        <translation>Sat hinzufügen</translation>
    </message>
    <message>
        <source>Add TP</source>
        <translation>TP hinzufügen</translation>
    </message>
    <message>
        <source>del Sat [ %1 ]</source>
        <extracomment>A question of the original program; %1 is the satellite&apos;s name</extracomment>
        <translation>Satellit löschen [ %1 ]?</translation>
    </message>
    <message>
        <source>Del Sat %1</source>
        <translation>Sat %1 löschen</translation>
    </message>
    <message>
        <source>No Select Any TP</source>
        <extracomment>A message of the original program, in its own English</extracomment>
        <translation>Kein Transponder ausgewählt</translation>
    </message>
    <message>
        <source>del TP [ %1 ]</source>
        <extracomment>A question of the original program; %1 is the transponder, such as 11362 H 22000</extracomment>
        <translation>Transponder löschen [ %1 ]?</translation>
    </message>
    <message>
        <source>Del TP %1</source>
        <translation>TP %1 löschen</translation>
    </message>
    <message>
        <source>line %1</source>
        <extracomment>Where a value of a list file failed: %1 is its line</extracomment>
        <translation>Zeile %1</translation>
    </message>
    <message>
        <source>line %1, %2</source>
        <extracomment>%1 is the line of a list file, %2 the panel field&apos;s label, such as LNB Low</extracomment>
        <translation>Zeile %1, %2</translation>
    </message>
    <message>
        <source>Support File(*.obd;*.obw)|*.obd;*.obw</source>
        <extracomment>The file dialog&apos;s filter: keep &quot;|&quot; and the patterns</extracomment>
        <translation>Unterstützte Dateien(*.obd;*.obw)|*.obd;*.obw</translation>
    </message>
    <message>
        <source>%1 is no longer there; it is taken off the recent lists.</source>
        <translation>%1 ist nicht mehr vorhanden und wird aus der Liste der zuletzt geöffneten Dateien entfernt.</translation>
    </message>
    <message>
        <source>Cannot open file &quot;%1&quot;. It is a folder, a pipe or a device, not a list file</source>
        <extracomment>%1 is the file&apos;s path</extracomment>
        <translation>Die Datei „%1“ kann nicht geöffnet werden. Sie ist ein Ordner, eine Pipe oder ein Gerät, keine Listendatei</translation>
    </message>
    <message>
        <source>Unkown Device Type!</source>
        <extracomment>A message of the original program, in its own English</extracomment>
        <translation>Unbekannter Gerätetyp!</translation>
    </message>
    <message>
        <source>Save File(*.obw)|*.obw</source>
        <extracomment>The file dialog&apos;s filter: keep &quot;|&quot; and the pattern</extracomment>
        <translation>Listendatei(*.obw)|*.obw</translation>
    </message>
    <message>
        <source>Cannot save &quot;%1&quot;. %2</source>
        <extracomment>%1 is the file&apos;s path, %2 the system&apos;s reason</extracomment>
        <translation>„%1“ kann nicht gespeichert werden. %2</translation>
    </message>
    <message>
        <source>No Data to Convert!</source>
        <translation>Keine Daten zum Umwandeln!</translation>
    </message>
    <message>
        <source>Save the new list first: its image is written into the list&apos;s folder.</source>
        <translation>Speichern Sie zuerst die neue Liste: Das Image wird in den Ordner der Liste geschrieben.</translation>
    </message>
    <message>
        <source>Cannot write the image &quot;%1&quot;: it is the open list itself, which it would replace. Save the list under another name first</source>
        <extracomment>%1 is the image file&apos;s path</extracomment>
        <translation>Das Image „%1“ kann nicht geschrieben werden: Es ist die geöffnete Liste selbst, die dabei ersetzt würde. Speichern Sie die Liste zuerst unter einem anderen Namen</translation>
    </message>
    <message>
        <source>Conversion Completed!</source>
        <translation>Umwandlung abgeschlossen!</translation>
    </message>
    <message>
        <source>Error in data format!</source>
        <extracomment>A message of the original program</extracomment>
        <translation>Fehler im Datenformat!</translation>
    </message>
    <message>
        <source>Writing %1 failed: %2</source>
        <extracomment>%1 is the image file, %2 the system&apos;s reason</extracomment>
        <translation>Schreiben von %1 fehlgeschlagen: %2</translation>
    </message>
    <message>
        <source>Open Recent</source>
        <translation>Zuletzt geöffnet</translation>
    </message>
    <message>
        <source>a new list</source>
        <translation>eine neue Liste</translation>
    </message>
    <message>
        <source>Orbilog was closed with unsaved changes to %1. Open them?</source>
        <extracomment>%1 is the list&apos;s path, or &quot;a new list&quot;</extracomment>
        <translation>Orbilog wurde beendet, als %1 noch ungespeicherte Änderungen enthielt. Die Liste mit diesen Änderungen öffnen?</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Sprache</translation>
    </message>
    <message>
        <source>System</source>
        <extracomment>The entry that follows the system&apos;s language</extracomment>
        <translation>System</translation>
    </message>
    <message>
        <source>Compare With...</source>
        <translation>Vergleichen mit...</translation>
    </message>
    <message>
        <source>Export...</source>
        <translation>Exportieren...</translation>
    </message>
    <message>
        <source>No copy of the unsaved changes can be kept in %1, so a crash would lose them. %2</source>
        <extracomment>%1 is the folder of the copies, %2 the system&apos;s reason</extracomment>
        <translation>In %1 kann keine Kopie der ungespeicherten Änderungen angelegt werden; bei einem Absturz gingen sie verloren. %2</translation>
    </message>
    <message>
        <source>%1 is saved without a backup: its name is too long for the name of a backup beside it.</source>
        <extracomment>%1 is the list&apos;s path</extracomment>
        <translation>%1 ist ohne Sicherungskopie gespeichert: Der Name ist zu lang für den Namen einer Sicherungskopie daneben.</translation>
    </message>
    <message>
        <source>Download Addresses...</source>
        <translation>Download-Adressen...</translation>
    </message>
    <message>
        <source>Print...</source>
        <translation>Drucken...</translation>
    </message>
    <message>
        <source>Save Sheet as PDF...</source>
        <translation>Datenblatt als PDF speichern...</translation>
    </message>
</context>
<context>
    <name>orbilog::UpdateChooser</name>
    <message>
        <source>Update Transponders</source>
        <translation>Transponder aktualisieren</translation>
    </message>
    <message>
        <source>The selected satellite</source>
        <translation>Der ausgewählte Satellit</translation>
    </message>
    <message>
        <source>All satellites</source>
        <translation>Alle Satelliten</translation>
    </message>
    <message>
        <source>Keep transponders that the sources do not have</source>
        <translation>Transponder behalten, die in den Quellen fehlen</translation>
    </message>
    <message>
        <source>Add satellites that only the sources have</source>
        <translation>Satelliten hinzufügen, die nur in den Quellen vorkommen</translation>
    </message>
</context>
<context>
    <name>orbilog::UpdateReviewWindow</name>
    <message>
        <source>Summary of the update</source>
        <translation>Zusammenfassung der Aktualisierung</translation>
    </message>
    <message>
        <source>Changes of the update</source>
        <translation>Änderungen der Aktualisierung</translation>
    </message>
    <message>
        <source>Apply the chosen changes to this list</source>
        <translation>Die gewählten Änderungen in diese Liste übernehmen</translation>
    </message>
    <message>
        <source>Not in the sources: left as it is</source>
        <translation>Nicht in den Quellen: bleibt, wie er ist</translation>
    </message>
    <message>
        <source>After the update</source>
        <translation>Nach der Aktualisierung</translation>
    </message>
</context>
<context>
    <name>orbilog::WebSourcesEditor</name>
    <message>
        <source>Download Addresses</source>
        <translation>Download-Adressen</translation>
    </message>
    <message>
        <source>The satellites.xml files and scan tables to download, one a line: a name and its address, or the address alone. Lines that begin with # are passed over.</source>
        <translation>Die satellites.xml-Dateien und Scan-Tabellen zum Herunterladen, eine je Zeile: ein Name und seine Adresse oder nur die Adresse. Zeilen, die mit # beginnen, werden übergangen.</translation>
    </message>
    <message>
        <source>Addresses</source>
        <translation>Adressen</translation>
    </message>
</context>
</TS>
