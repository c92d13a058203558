<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl_PL">
<context>
    <name>Caption</name>
    <message>
        <source>WARNING</source>
        <extracomment>The caption of a box of the original program</extracomment>
        <translation>OSTRZEŻENIE</translation>
    </message>
    <message>
        <source>ERROR</source>
        <extracomment>The caption of a box of the original program</extracomment>
        <translation>BŁĄD</translation>
    </message>
    <message>
        <source>INFO</source>
        <extracomment>The caption of a box of the original program</extracomment>
        <translation>INFORMACJA</translation>
    </message>
    <message>
        <source>PROMPT</source>
        <extracomment>The caption of a box of the original program</extracomment>
        <translation>UWAGA</translation>
    </message>
    <message>
        <source>WARRING</source>
        <extracomment>The caption of a box of the original program, misspelt there for WARNING</extracomment>
        <translation>OSTRZEŻENIE</translation>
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
        <translation>Deklinacja magnetyczna: nieznana w dniu %1, którego World Magnetic Model 2025 nie obejmuje (2025–2029); azymuty magnetyczne pominięto</translation>
    </message>
    <message>
        <source>Magnetic declination: %1° %2 (World Magnetic Model 2025); magnetic azimuth = true azimuth − declination</source>
        <translation>Deklinacja magnetyczna: %1° %2 (World Magnetic Model 2025); azymut magnetyczny = azymut rzeczywisty − deklinacja</translation>
    </message>
    <message>
        <source>west</source>
        <translation>zachodnia</translation>
    </message>
    <message>
        <source>east</source>
        <translation>wschodnia</translation>
    </message>
    <message>
        <source>List: %1    Receiver: %2    Date: %3</source>
        <translation>Lista: %1    Odbiornik: %2    Data: %3</translation>
    </message>
    <message>
        <source>Switch ports</source>
        <translation>Porty przełącznika</translation>
    </message>
    <message>
        <source>No satellite is on a DiSEqC switch port.</source>
        <translation>Żaden satelita nie jest na porcie przełącznika DiSEqC.</translation>
    </message>
    <message>
        <source>The orbit from the dish</source>
        <translation>Orbita widziana z anteny</translation>
    </message>
    <message>
        <source>Transponders of %1</source>
        <translation>Transpondery: %1</translation>
    </message>
    <message>
        <source>Page %1 of %2</source>
        <translation>Strona %1 z %2</translation>
    </message>
    <message>
        <source>Dish Sheet</source>
        <translation>Karta anteny</translation>
    </message>
    <message>
        <source>Satellite</source>
        <translation>Satelita</translation>
    </message>
    <message>
        <source>Position</source>
        <translation>Pozycja</translation>
    </message>
    <message>
        <source>LNB
low</source>
        <translation>LNB
niskie</translation>
    </message>
    <message>
        <source>LNB
high</source>
        <translation>LNB
wysokie</translation>
    </message>
    <message>
        <source>22 kHz</source>
        <translation>22 kHz</translation>
    </message>
    <message>
        <source>DiSEqC
mode</source>
        <translation>Tryb
DiSEqC</translation>
    </message>
    <message>
        <source>Band
type</source>
        <translation>Typ
pasma</translation>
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
        <translation>Pasmo
użytkownika</translation>
    </message>
    <message>
        <source>Centre
MHz</source>
        <translation>Środek
MHz</translation>
    </message>
    <message>
        <source>Trans-
ponders</source>
        <translation>Trans-
pondery</translation>
    </message>
    <message>
        <source>Band</source>
        <translation>Pasmo</translation>
    </message>
    <message>
        <source>Azimuth
true</source>
        <translation>Azymut
rzeczywisty</translation>
    </message>
    <message>
        <source>Azimuth
magnetic</source>
        <translation>Azymut
magnetyczny</translation>
    </message>
    <message>
        <source>Elevation</source>
        <translation>Elewacja</translation>
    </message>
    <message>
        <source>LNB
skew</source>
        <translation>Skręt
LNB</translation>
    </message>
    <message>
        <source>below the horizon</source>
        <translation>pod horyzontem</translation>
    </message>
    <message>
        <source>DiSEqC 1.0 port %1</source>
        <translation>DiSEqC 1.0 port %1</translation>
    </message>
    <message>
        <source>DiSEqC 1.1 port %1</source>
        <translation>DiSEqC 1.1 port %1</translation>
    </message>
    <message>
        <source>DiSEqC 1.1 port %1, 1.0 port %2</source>
        <translation>DiSEqC 1.1 port %1, 1.0 port %2</translation>
    </message>
    <message>
        <source>! %1 is used for satellites at different positions: one LNB sees one position, so check the wiring</source>
        <translation>! %1 służy satelitom na różnych pozycjach: jeden LNB widzi jedną pozycję, więc sprawdź okablowanie</translation>
    </message>
    <message>
        <source>Frequency MHz</source>
        <translation>Częstotliwość MHz</translation>
    </message>
    <message>
        <source>Polarity</source>
        <translation>Polaryzacja</translation>
    </message>
    <message>
        <source>Symbol rate kS/s</source>
        <translation>Szybkość symboli kS/s</translation>
    </message>
    <message>
        <source>IF MHz</source>
        <translation>Częst. pośr. MHz</translation>
    </message>
    <message>
        <source>The sheet could not be printed: the printer did not start</source>
        <translation>Nie można wydrukować arkusza: drukarka nie uruchomiła się</translation>
    </message>
    <message>
        <source>The sheet could not be printed: the printer took no new page</source>
        <translation>Nie można wydrukować arkusza: drukarka nie przyjęła nowej strony</translation>
    </message>
    <message>
        <source>The sheet could not be printed: the printer did not finish</source>
        <translation>Nie można wydrukować arkusza: drukarka nie zakończyła pracy</translation>
    </message>
</context>
<context>
    <name>FileQuestions</name>
    <message>
        <source>%1 was changed by another program since it was opened. Replace it with this list?</source>
        <extracomment>%1 is the list file&apos;s path</extracomment>
        <translation>Plik %1 został zmieniony przez inny program od czasu jego otwarcia. Zastąpić go tą listą?</translation>
    </message>
    <message>
        <source>%1 already exists.
Do you want to replace it?</source>
        <extracomment>%1 is the file&apos;s path</extracomment>
        <translation>Plik %1 już istnieje.
Czy chcesz go zastąpić?</translation>
    </message>
    <message>
        <source>%1 was changed by another program since it was opened. Convert the list as this window shows it?</source>
        <extracomment>%1 is the list file&apos;s path</extracomment>
        <translation>Plik %1 został zmieniony przez inny program od czasu jego otwarcia. Przekonwertować listę w postaci widocznej w tym oknie?</translation>
    </message>
</context>
<context>
    <name>FormAccessibility</name>
    <message>
        <source>Satellites and transponders</source>
        <translation>Satelity i transpondery</translation>
    </message>
    <message>
        <source>Longitude east or west</source>
        <translation>Długość geograficzna wschodnia lub zachodnia</translation>
    </message>
    <message>
        <source>Receiver model</source>
        <translation>Model odbiornika</translation>
    </message>
    <message>
        <source>Convert for</source>
        <translation>Konwertuj dla</translation>
    </message>
    <message>
        <source>How the receiver reaches this satellite&apos;s LNB: DiSEqC 1.0 and 1.1 switches, or Unicable A or B. Lists of the RX2135S and the RX4357S have it; lists of the RX5173K have Band Type in its place</source>
        <translation>Jak odbiornik dociera do LNB tego satelity: przełączniki DiSEqC 1.0 i 1.1 albo Unicable A lub B. To pole mają listy RX2135S i RX4357S; listy RX5173K mają w tym miejscu „Typ pasma”</translation>
    </message>
    <message>
        <source>The satellite&apos;s band, C or Ku. Lists of the RX5173K have it in place of DisEqC Mode</source>
        <translation>Pasmo satelity, C lub Ku. Listy RX5173K mają to pole zamiast „Tryb DisEqC”</translation>
    </message>
    <message>
        <source>The input of a DiSEqC 1.0 switch the LNB is on, 1 to 4, or OFF without such a switch</source>
        <translation>Wejście przełącznika DiSEqC 1.0, do którego podłączone jest LNB, od 1 do 4, albo WYŁ bez takiego przełącznika</translation>
    </message>
    <message>
        <source>The input of a DiSEqC 1.1 switch the LNB is on, 1 to 16, or OFF without such a switch</source>
        <translation>Wejście przełącznika DiSEqC 1.1, do którego podłączone jest LNB, od 1 do 16, albo WYŁ bez takiego przełącznika</translation>
    </message>
    <message>
        <source>The Unicable IF channel the receiver uses for this satellite, at most 2 characters; only with DisEqC Mode Unicable A or B</source>
        <translation>Kanał IF Unicable, którego odbiornik używa dla tego satelity, najwyżej 2 znaki; tylko przy „Tryb DisEqC” Unicable A lub B</translation>
    </message>
    <message>
        <source>The centre frequency of that Unicable IF channel, at most 5 characters; only with DisEqC Mode Unicable A or B</source>
        <translation>Częstotliwość środkowa tego kanału IF Unicable, najwyżej 5 znaków; tylko przy „Tryb DisEqC” Unicable A lub B</translation>
    </message>
    <message>
        <source>Puts the values of Sat Info into the selected satellite</source>
        <translation>Wpisuje wartości z „Dane satelity” do zaznaczonego satelity</translation>
    </message>
    <message>
        <source>Puts the values of TP Info into the selected transponder</source>
        <translation>Wpisuje wartości z „Dane TP” do zaznaczonego transpondera</translation>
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

Edytuje listę satelitów odbiornika i konwertuje ją na obraz, który odbiornik wczytuje z dysku USB.

Satelity i transpondery pochodzą z Twoich własnych list oraz z importowanych tabel skanowania i plików satellites.xml.

Wolne oprogramowanie na licencji MIT. Copyright (c) 2026 The Orbilog developers.</translation>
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
        <translation>Listy i obrazy(*.obw;*.obd;*.bin;*.BIN)|*.obw;*.obd;*.bin;*.BIN</translation>
    </message>
    <message>
        <source>satellites.xml for Enigma2(*.xml)|*.xml|CSV for spreadsheets(*.csv)|*.csv</source>
        <extracomment>The file dialog&apos;s filter: keep &quot;satellites.xml&quot;, the &quot;|&quot;s and the patterns</extracomment>
        <translation>satellites.xml dla Enigma2(*.xml)|*.xml|CSV dla arkuszy kalkulacyjnych(*.csv)|*.csv</translation>
    </message>
    <message>
        <source>The other list is for the %1, whose values may mean other things; Take Over takes them as they are.</source>
        <extracomment>%1 is the other list&apos;s receiver model, such as RX5173K</extracomment>
        <translation>Druga lista jest przeznaczona dla odbiornika %1, w którym jej wartości mogą oznaczać coś innego; polecenie &quot;Przejmij&quot; przejmuje je bez zmian.</translation>
    </message>
    <message>
        <source>Cannot export to &quot;%1&quot;: it is the open list itself, which it would replace</source>
        <extracomment>%1 is the file&apos;s path</extracomment>
        <translation>Nie można wyeksportować do pliku &quot;%1&quot;: jest to plik otwartej listy, który zostałby zastąpiony</translation>
    </message>
    <message>
        <source>Compare With</source>
        <extracomment>The title of Compare With&apos;s file dialog</extracomment>
        <translation>Porównaj z</translation>
    </message>
    <message>
        <source>Exported the list to %1.</source>
        <extracomment>%1 is the file written</extracomment>
        <translation>Lista została wyeksportowana do %1.</translation>
    </message>
</context>
<context>
    <name>ListLines</name>
    <message>
        <source>The text holds a character that a list cannot hold</source>
        <translation>Tekst zawiera znak, którego lista nie może zawierać</translation>
    </message>
</context>
<context>
    <name>ListMarks</name>
    <message>
        <source>Some of its transponders have findings</source>
        <translation>Część jego transponderów ma uwagi</translation>
    </message>
</context>
<context>
    <name>ListTools</name>
    <message>
        <source>Not found</source>
        <translation>Nie znaleziono</translation>
    </message>
    <message>
        <source>Passed the end; went on from the top</source>
        <translation>Osiągnięto koniec; kontynuowano od początku</translation>
    </message>
    <message>
        <source>Passed the top; went on from the end</source>
        <translation>Osiągnięto początek; kontynuowano od końca</translation>
    </message>
</context>
<context>
    <name>OrbitWindow</name>
    <message>
        <source>azimuth %1°, elevation %2°, skew %3°</source>
        <extracomment>The dish&apos;s look angles to a satellite, in degrees</extracomment>
        <translation>azymut %1°, elewacja %2°, skręt LNB %3°</translation>
    </message>
    <message>
        <source>%1: below the horizon</source>
        <extracomment>%1 is the look angles</extracomment>
        <translation>%1: poniżej horyzontu</translation>
    </message>
    <message>
        <source>%1: above the horizon</source>
        <extracomment>%1 is the look angles</extracomment>
        <translation>%1: powyżej horyzontu</translation>
    </message>
</context>
<context>
    <name>PrintSheet</name>
    <message>
        <source>Untitled</source>
        <extracomment>The name of a list that was never saved, as the sheet shows it</extracomment>
        <translation>Bez nazwy</translation>
    </message>
    <message>
        <source>Cannot save the sheet to &quot;%1&quot;: it is the open list itself, which it would replace</source>
        <extracomment>%1 is the file&apos;s path</extracomment>
        <translation>Nie można zapisać karty jako „%1”: to sama otwarta lista, którą by zastąpiła</translation>
    </message>
</context>
<context>
    <name>Prompts</name>
    <message>
        <source>New List</source>
        <translation>Nowa lista</translation>
    </message>
    <message>
        <source>Receiver model:</source>
        <translation>Model odbiornika:</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <extracomment>The buttons of the question about unsaved changes: &amp; marks each one&apos;s key</extracomment>
        <translation>&amp;Zapisz</translation>
    </message>
    <message>
        <source>&amp;Discard</source>
        <translation>&amp;Odrzuć</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Anuluj</translation>
    </message>
    <message>
        <source>Export</source>
        <extracomment>The title of Export&apos;s file dialog</extracomment>
        <translation>Eksportuj</translation>
    </message>
    <message>
        <source>Read the scan tables that come with Orbilog?</source>
        <translation>Wczytać tabele skanowania dołączone do Orbilog?</translation>
    </message>
    <message>
        <source>&amp;Read Them</source>
        <extracomment>A button of the question whether to read the scan tables that come with Orbilog</extracomment>
        <translation>&amp;Wczytaj je</translation>
    </message>
    <message>
        <source>Choose &amp;Files...</source>
        <extracomment>A button of the question whether to read the scan tables that come with Orbilog</extracomment>
        <translation>Wybierz &amp;pliki...</translation>
    </message>
    <message>
        <source>Download current data from the list of addresses, or choose files?</source>
        <translation>Pobrać aktualne dane z listy adresów czy wybrać pliki?</translation>
    </message>
    <message>
        <source>Download Current Data</source>
        <extracomment>A button of the question where to read scan tables: download today&apos;s satellites.xml</extracomment>
        <translation>Pobierz aktualne dane</translation>
    </message>
    <message>
        <source>Save Sheet as PDF</source>
        <extracomment>The title of the file dialog of Save Sheet as PDF</extracomment>
        <translation>Zapisz kartę jako PDF</translation>
    </message>
    <message>
        <source>PDF documents|*.pdf</source>
        <extracomment>The file dialog&apos;s filter: keep the &quot;|&quot; and the pattern</extracomment>
        <translation>Dokumenty PDF|*.pdf</translation>
    </message>
</context>
<context>
    <name>ScanCommands</name>
    <message>
        <source>Scan tables and satellites.xml(*)|*</source>
        <extracomment>The file dialog&apos;s filter: keep &quot;satellites.xml&quot;, &quot;|&quot; and the pattern</extracomment>
        <translation>Tabele skanowania i satellites.xml(*)|*</translation>
    </message>
    <message>
        <source>Reading scan tables...</source>
        <translation>Wczytywanie tabel skanowania...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>The files hold no satellite with DVB-S transponders.</source>
        <translation>Pliki nie zawierają żadnego satelity z transponderami DVB-S.</translation>
    </message>
    <message>
        <source>Import Satellites</source>
        <translation>Importuj satelity</translation>
    </message>
    <message>
        <source>Update Transponders</source>
        <translation>Aktualizuj transpondery</translation>
    </message>
    <message>
        <source>Dated %1</source>
        <extracomment>%1 is the date (2024-03-01) of the newest scan table that comes with Orbilog</extracomment>
        <translation>Z dnia %1</translation>
    </message>
    <message>
        <source>Version %1</source>
        <extracomment>%1 is the version of the scan tables that come with Orbilog</extracomment>
        <translation>Wersja %1</translation>
    </message>
    <message>
        <source>Downloading...</source>
        <translation>Pobieranie...</translation>
    </message>
    <message>
        <source>%1 bytes received</source>
        <extracomment>%1 is a number of bytes, such as 1,234,567</extracomment>
        <translation>Odebrano bajtów: %1</translation>
    </message>
</context>
<context>
    <name>TForm1</name>
    <message>
        <source>Open/Save Path:</source>
        <translation>Ścieżka listy:</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Otwórz</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Zapisz</translation>
    </message>
    <message>
        <source>Add Sat</source>
        <extracomment>Sat: satellite</extracomment>
        <translation>Dodaj Sat</translation>
    </message>
    <message>
        <source>Add TP</source>
        <extracomment>TP: transponder</extracomment>
        <translation>Dodaj TP</translation>
    </message>
    <message>
        <source>Del Sat</source>
        <extracomment>Sat: satellite</extracomment>
        <translation>Usuń Sat</translation>
    </message>
    <message>
        <source>Del TP</source>
        <extracomment>TP: transponder</extracomment>
        <translation>Usuń TP</translation>
    </message>
    <message>
        <source>Convert</source>
        <extracomment>Converts the list into the receiver&apos;s image file</extracomment>
        <translation>Konwertuj</translation>
    </message>
    <message>
        <source>Programmer</source>
        <translation>Programator</translation>
    </message>
    <message>
        <source>USB Disk</source>
        <translation>Dysk USB</translation>
    </message>
    <message>
        <source>Convert Path:</source>
        <translation>Ścieżka konw.:</translation>
    </message>
    <message>
        <source>Sat Info</source>
        <extracomment>The panel of the satellite&apos;s values</extracomment>
        <translation>Dane satelity</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nazwa</translation>
    </message>
    <message>
        <source>LNB Low</source>
        <extracomment>The LNB local oscillator frequency for the low band, in MHz (a term of the trade)</extracomment>
        <translation>LNB dolne</translation>
    </message>
    <message>
        <source>LNB High</source>
        <extracomment>The LNB local oscillator frequency for the high band, in MHz (a term of the trade)</extracomment>
        <translation>LNB górne</translation>
    </message>
    <message>
        <source>Longitude</source>
        <extracomment>The orbital position of the satellite, in degrees</extracomment>
        <translation>Długość geogr.</translation>
    </message>
    <message>
        <source>22K</source>
        <extracomment>The 22 kHz tone that switches the LNB to its high band (a term of the trade)</extracomment>
        <translation>22K</translation>
    </message>
    <message>
        <source>OFF</source>
        <extracomment>Off, as the receiver shows it</extracomment>
        <translation>WYŁ</translation>
    </message>
    <message>
        <source>ON</source>
        <extracomment>On, as the receiver shows it</extracomment>
        <translation>WŁ</translation>
    </message>
    <message>
        <source>DisEqC Mode</source>
        <extracomment>DiSEqC: the switch protocol of satellite dishes, spelled so by the original program</extracomment>
        <translation>Tryb DisEqC</translation>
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
        <translation>Typ pasma</translation>
    </message>
    <message>
        <source>DisEqC 1.0 Port</source>
        <extracomment>DiSEqC 1.0 switch port (a term of the trade, spelled so by the original program)</extracomment>
        <translation>Port DisEqC 1.0</translation>
    </message>
    <message>
        <source>DisEqC 1.1 Port</source>
        <extracomment>DiSEqC 1.1 switch port (a term of the trade, spelled so by the original program)</extracomment>
        <translation>Port DisEqC 1.1</translation>
    </message>
    <message>
        <source>IF Chanel</source>
        <extracomment>The Unicable user band (intermediate frequency channel); the spelling is the original program&apos;s</extracomment>
        <translation>Kanał IF</translation>
    </message>
    <message>
        <source>Center Freq</source>
        <extracomment>The centre frequency of the Unicable user band, in MHz</extracomment>
        <translation>Częst. środk.</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Aktualizuj</translation>
    </message>
    <message>
        <source>TP Info</source>
        <extracomment>The panel of the transponder&apos;s (TP) values</extracomment>
        <translation>Dane TP</translation>
    </message>
    <message>
        <source>Freq</source>
        <extracomment>The transponder&apos;s frequency, in MHz</extracomment>
        <translation>Częstotliwość</translation>
    </message>
    <message>
        <source>symbol rate</source>
        <extracomment>The transponder&apos;s symbol rate, in kS/s (a term of the trade)</extracomment>
        <translation>Szybk. symboli</translation>
    </message>
    <message>
        <source>polary</source>
        <extracomment>The transponder&apos;s polarisation, V or H; the spelling is the original program&apos;s</extracomment>
        <translation>Polaryzacja</translation>
    </message>
</context>
<context>
    <name>ToolWindow</name>
    <message>
        <source>Close</source>
        <translation>Zamknij</translation>
    </message>
</context>
<context>
    <name>TypedValues</name>
    <message>
        <source>&apos;%1&apos; is not a valid integer value</source>
        <extracomment>A message of the original program; %1 is the value typed, keep the quotes around it</extracomment>
        <translation>&apos;%1&apos; nie jest prawidłową wartością całkowitą</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a valid floating point value</source>
        <extracomment>A message of the original program; %1 is the value typed, keep the quotes around it</extracomment>
        <translation>&apos;%1&apos; nie jest prawidłową wartością zmiennoprzecinkową</translation>
    </message>
    <message>
        <source>Field: %1. The list takes a decimal point (%2).</source>
        <extracomment>%1 is the label of the field, such as Longitude; %2 the number typed, with a decimal point in place of the comma, such as 19.3</extracomment>
        <translation>Pole: %1. Lista wymaga kropki dziesiętnej (%2).</translation>
    </message>
    <message>
        <source>Field: %1.</source>
        <extracomment>%1 is the label of the field the value was typed in, such as LNB Low</extracomment>
        <translation>Pole: %1.</translation>
    </message>
</context>
<context>
    <name>WindowRules</name>
    <message>
        <source>Line %1: %2.
Saving the list leaves that out.</source>
        <extracomment>%1 is a line of the list file, %2 what a NUL byte there ended</extracomment>
        <translation>Wiersz %1: %2.
Zapisana lista nie będzie zawierać tej części.</translation>
    </message>
    <message>
        <source>%1 and %2 more</source>
        <extracomment>%1 the first few line numbers, %2 how many more lines there are</extracomment>
        <translation>%1 i jeszcze %2</translation>
    </message>
    <message>
        <source>1 line of this list was skipped because it holds neither 10 nor 3 fields: line %1.
Saving the list leaves it out.</source>
        <extracomment>%1 is the line&apos;s number</extracomment>
        <translation>Pominięto 1 wiersz tej listy, ponieważ nie zawiera ani 10, ani 3 pól: wiersz %1.
Zapisana lista nie będzie go zawierać.</translation>
    </message>
    <message>
        <source>%1 lines of this list were skipped because they hold neither 10 nor 3 fields: lines %2.
Saving the list leaves them out.</source>
        <extracomment>%1 is a count of lines, more than 1; %2 their numbers</extracomment>
        <translation>Pominięto wiersze tej listy (liczba: %1), ponieważ nie zawierają ani 10, ani 3 pól: wiersze %2.
Zapisana lista nie będzie ich zawierać.</translation>
    </message>
    <message>
        <source>Line %1: its 1 transponder is left out too, with no satellite above it.</source>
        <translation>Wiersz %1: jego 1 transponder również został pominięty, ponieważ nie ma nad nim satelity.</translation>
    </message>
    <message>
        <source>Line %1: its %2 transponders are left out too, with no satellite above them.</source>
        <translation>Wiersz %1: jego transpondery (%2) również zostały pominięte, ponieważ nie ma nad nimi satelity.</translation>
    </message>
    <message>
        <source>Line %1: its 1 transponder is now under %2.</source>
        <translation>Wiersz %1: jego 1 transponder znajduje się teraz pod satelitą %2.</translation>
    </message>
    <message>
        <source>Line %1: its %2 transponders are now under %3.</source>
        <translation>Wiersz %1: jego transpondery (%2) znajdują się teraz pod satelitą %3.</translation>
    </message>
    <message>
        <source>And so for 1 more line.</source>
        <translation>Tak samo w przypadku jeszcze 1 wiersza.</translation>
    </message>
    <message>
        <source>And so for %1 more lines.</source>
        <translation>Tak samo w przypadku kolejnych wierszy: %1.</translation>
    </message>
</context>
<context>
    <name>orbilog::ChartView</name>
    <message>
        <source>%1 MHz wide</source>
        <extracomment>%1 is the width the transponder takes on the band, in MHz</extracomment>
        <translation>szerokość %1 MHz</translation>
    </message>
    <message>
        <source>%1 band</source>
        <extracomment>%1 is the band&apos;s name: C, Ku or Ka</extracomment>
        <translation>pasmo %1</translation>
    </message>
    <message>
        <source>%1 band, low band</source>
        <extracomment>%1 is the band&apos;s name: C, Ku or Ka</extracomment>
        <translation>pasmo %1, dolne pasmo</translation>
    </message>
    <message>
        <source>%1 band, high band</source>
        <extracomment>%1 is the band&apos;s name: C, Ku or Ka</extracomment>
        <translation>pasmo %1, górne pasmo</translation>
    </message>
    <message>
        <source>outside what the LNB brings into the tuner</source>
        <translation>poza tym, co LNB dostarcza do tunera</translation>
    </message>
    <message>
        <source>horizontal</source>
        <translation>pozioma</translation>
    </message>
    <message>
        <source>vertical</source>
        <translation>pionowa</translation>
    </message>
</context>
<context>
    <name>orbilog::ChartWindow</name>
    <message>
        <source>Transponder Chart</source>
        <translation>Wykres transponderów</translation>
    </message>
    <message>
        <source>Save Picture...</source>
        <translation>Zapisz rysunek...</translation>
    </message>
</context>
<context>
    <name>orbilog::CheckListWindow</name>
    <message>
        <source>Check List</source>
        <translation>Sprawdzanie listy</translation>
    </message>
    <message>
        <source>Satellite</source>
        <translation>Satelita</translation>
    </message>
    <message>
        <source>Transponder</source>
        <translation>Transponder</translation>
    </message>
    <message>
        <source>Finding</source>
        <translation>Uwaga</translation>
    </message>
    <message>
        <source>No findings: the list fits the receiver and the tuner.</source>
        <translation>Brak uwag: lista pasuje do odbiornika i tunera.</translation>
    </message>
    <message>
        <source>1 finding</source>
        <translation>1 uwaga</translation>
    </message>
    <message>
        <source>%1 findings</source>
        <translation>Liczba uwag: %1</translation>
    </message>
    <message>
        <source>Findings of the checks</source>
        <translation>Uwagi z kontroli</translation>
    </message>
</context>
<context>
    <name>orbilog::CompareWindow</name>
    <message>
        <source>Compare With %1</source>
        <translation>Porównanie z plikiem %1</translation>
    </message>
    <message>
        <source>Difference</source>
        <translation>Różnica</translation>
    </message>
    <message>
        <source>This list</source>
        <translation>Ta lista</translation>
    </message>
    <message>
        <source>The other list</source>
        <translation>Druga lista</translation>
    </message>
    <message>
        <source>Take Over</source>
        <translation>Przejmij</translation>
    </message>
    <message>
        <source>Make this list as the other one in the chosen differences</source>
        <translation>Dostosuj tę listę do drugiej w zakresie wybranych różnic</translation>
    </message>
    <message>
        <source>The lists are the same.</source>
        <extracomment>The counts of a comparison of two lists</extracomment>
        <translation>Listy są identyczne.</translation>
    </message>
    <message>
        <source>Satellites: %1 added, %2 removed, %3 changed. Transponders: %4 added, %5 removed, %6 changed.</source>
        <translation>Satelity: dodane %1, usunięte %2, zmienione %3. Transpondery: dodane %4, usunięte %5, zmienione %6.</translation>
    </message>
    <message>
        <source>The satellites stand in another order; Take Over leaves the order.</source>
        <translation>Satelity są w innej kolejności; polecenie &quot;Przejmij&quot; nie zmienia kolejności.</translation>
    </message>
    <message>
        <source>1 transponder</source>
        <translation>1 transponder</translation>
    </message>
    <message>
        <source>%1 transponders</source>
        <translation>Transpondery: %1</translation>
    </message>
    <message>
        <source>Transponder</source>
        <translation>Transponder</translation>
    </message>
    <message>
        <source>The transponders stand in another order</source>
        <translation>Transpondery są w innej kolejności</translation>
    </message>
    <message>
        <source>Differences</source>
        <translation>Różnice</translation>
    </message>
</context>
<context>
    <name>orbilog::FindBox</name>
    <message>
        <source>Find</source>
        <translation>Znajdź</translation>
    </message>
    <message>
        <source>Name, transponder or position (19.2E)</source>
        <translation>Nazwa, transponder lub pozycja (19.2E)</translation>
    </message>
    <message>
        <source>Find Next</source>
        <translation>Znajdź następny</translation>
    </message>
    <message>
        <source>Text to find</source>
        <translation>Tekst do znalezienia</translation>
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
        <translation>długość geogr.</translation>
    </message>
    <message>
        <source>Save Picture...</source>
        <translation>Zapisz rysunek...</translation>
    </message>
    <message>
        <source>Dish latitude</source>
        <translation>Szerokość geogr. anteny</translation>
    </message>
    <message>
        <source>a place such as 52.52N and 13.40E</source>
        <translation>miejsce, np. 52.52N i 13.40E</translation>
    </message>
</context>
<context>
    <name>orbilog::SatelliteChooser</name>
    <message>
        <source>Import Satellites</source>
        <translation>Importuj satelity</translation>
    </message>
    <message>
        <source>Filter by name or position</source>
        <translation>Filtruj według nazwy lub pozycji</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Zaznacz wszystkie</translation>
    </message>
    <message>
        <source>Select None</source>
        <translation>Odznacz wszystkie</translation>
    </message>
    <message>
        <source>One satellite per position and band</source>
        <translation>Jeden satelita na pozycję i pasmo</translation>
    </message>
    <message>
        <source>Position</source>
        <translation>Pozycja</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nazwa</translation>
    </message>
    <message>
        <source>Band</source>
        <translation>Pasmo</translation>
    </message>
    <message>
        <source>Transponders</source>
        <translation>Transpondery</translation>
    </message>
    <message>
        <source>Details</source>
        <translation>Szczegóły</translation>
    </message>
    <message>
        <source>Filter</source>
        <translation>Filtr</translation>
    </message>
    <message>
        <source>Satellites found</source>
        <translation>Znalezione satelity</translation>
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
        <translation>satelita %1, 1 transponder</translation>
    </message>
    <message numerus="yes">
        <source>satellite %1, %n transponders</source>
        <extracomment>A satellite in the tree as a screen reader says it; %1 is what the tree shows, %n how many transponders it has (none, or more than one)</extracomment>
        <translation>
            <numerusform>satelita %1, %n transponder</numerusform>
            <numerusform>satelita %1, %n transpondery</numerusform>
            <numerusform>satelita %1, %n transponderów</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>orbilog::SheetOptions</name>
    <message>
        <source>Dish Sheet</source>
        <translation>Karta anteny</translation>
    </message>
    <message>
        <source>Transponders of each satellite</source>
        <translation>Transpondery każdego satelity</translation>
    </message>
    <message>
        <source>Dish latitude</source>
        <translation>Szerokość geogr. anteny</translation>
    </message>
    <message>
        <source>Name of the place</source>
        <translation>Nazwa miejsca</translation>
    </message>
    <message>
        <source>a place such as 52.52N and 13.40E</source>
        <translation>miejsce, np. 52.52N i 13.40E</translation>
    </message>
    <message>
        <source>Dish longitude</source>
        <translation>Długość geogr. anteny</translation>
    </message>
</context>
<context>
    <name>orbilog::TForm1</name>
    <message>
        <source>%1 cannot be written in a list name</source>
        <extracomment>%1 is the character typed, such as Я</extracomment>
        <translation>Znaku %1 nie można użyć w nazwie na liście</translation>
    </message>
    <message>
        <source>Out of memory while expanding memory stream</source>
        <extracomment>A message of the original program</extracomment>
        <translation>Brak pamięci podczas powiększania strumienia pamięci</translation>
    </message>
    <message>
        <source>Unexpected error</source>
        <translation>Nieoczekiwany błąd</translation>
    </message>
    <message>
        <source>Changes not saved! Save them?</source>
        <translation>Zmiany nie zostały zapisane! Zapisać je?</translation>
    </message>
    <message>
        <source>Cut %1</source>
        <extracomment>The undo step; %1 is a satellite&apos;s name or a transponder</extracomment>
        <translation>Wytnij %1</translation>
    </message>
    <message>
        <source>Cannot paste: line %1: %2</source>
        <extracomment>%1 is the line of the pasted text, %2 why it cannot be read</extracomment>
        <translation>Nie można wkleić: wiersz %1: %2</translation>
    </message>
    <message>
        <source>No select any Sat!</source>
        <extracomment>A message of the original program, in its own English</extracomment>
        <translation>Nie wybrano żadnego satelity!</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Wklej</translation>
    </message>
    <message>
        <source>Cannot drop: line %1: %2</source>
        <extracomment>%1 is the line of the dropped text, %2 why it cannot be read</extracomment>
        <translation>Nie można upuścić: wiersz %1: %2</translation>
    </message>
    <message>
        <source>Drop</source>
        <translation>Upuść</translation>
    </message>
    <message>
        <source>Undo</source>
        <extracomment>%1 is the step it takes back, such as &quot;Add Sat&quot;</extracomment>
        <translation>Cofnij</translation>
    </message>
    <message>
        <source>Undo %1</source>
        <translation>Cofnij: %1</translation>
    </message>
    <message>
        <source>Redo</source>
        <extracomment>%1 is the step it does again, such as &quot;Add Sat&quot;</extracomment>
        <translation>Ponów</translation>
    </message>
    <message>
        <source>Redo %1</source>
        <translation>Ponów: %1</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Wytnij</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopiuj</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Usuń</translation>
    </message>
    <message>
        <source>Add Satellite</source>
        <translation>Dodaj satelitę</translation>
    </message>
    <message>
        <source>Add Transponder</source>
        <translation>Dodaj transponder</translation>
    </message>
    <message>
        <source>Move Up</source>
        <translation>Przesuń w górę</translation>
    </message>
    <message>
        <source>Move Down</source>
        <translation>Przesuń w dół</translation>
    </message>
    <message>
        <source>Sort Transponders</source>
        <translation>Sortuj transpondery</translation>
    </message>
    <message>
        <source>Sort Satellites by Position</source>
        <translation>Sortuj satelity według pozycji</translation>
    </message>
    <message>
        <source>Remove Duplicate Transponders</source>
        <translation>Usuń zduplikowane transpondery</translation>
    </message>
    <message>
        <source>Remove Duplicate Transponders from All Satellites</source>
        <translation>Usuń zduplikowane transpondery ze wszystkich satelitów</translation>
    </message>
    <message>
        <source>Find...</source>
        <translation>Znajdź...</translation>
    </message>
    <message>
        <source>Check List...</source>
        <translation>Sprawdź listę...</translation>
    </message>
    <message>
        <source>Show Chart</source>
        <translation>Pokaż wykres</translation>
    </message>
    <message>
        <source>Show Orbit</source>
        <translation>Pokaż orbitę</translation>
    </message>
    <message>
        <source>Import Satellites...</source>
        <translation>Importuj satelity...</translation>
    </message>
    <message>
        <source>Update Transponders...</source>
        <translation>Aktualizuj transpondery...</translation>
    </message>
    <message>
        <source>New List...</source>
        <translation>Nowa lista...</translation>
    </message>
    <message>
        <source>Keyboard Shortcuts</source>
        <translation>Skróty klawiszowe</translation>
    </message>
    <message>
        <source>About Orbilog</source>
        <translation>O programie Orbilog</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Otwórz</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Zapisz</translation>
    </message>
    <message>
        <source>Save As...</source>
        <translation>Zapisz jako...</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Zamknij</translation>
    </message>
    <message>
        <source>Menu</source>
        <translation>Menu</translation>
    </message>
    <message>
        <source>Move %1</source>
        <translation>Przenieś %1</translation>
    </message>
    <message>
        <source>Sort Transponders of %1</source>
        <translation>Sortuj transpondery satelity %1</translation>
    </message>
    <message>
        <source>1 duplicate transponder was removed.</source>
        <translation>Usunięto 1 zduplikowany transponder.</translation>
    </message>
    <message>
        <source>%1 duplicate transponders were removed.</source>
        <translation>Liczba usuniętych zduplikowanych transponderów: %1.</translation>
    </message>
    <message>
        <source>Name is empty!</source>
        <translation>Nazwa jest pusta!</translation>
    </message>
    <message>
        <source>Name has a TAB!</source>
        <extracomment>A message of the original program</extracomment>
        <translation>Nazwa zawiera znak TAB!</translation>
    </message>
    <message>
        <source>Name has a quote without its partner! Use ` or ’ instead.</source>
        <extracomment>` and ’ are the characters to type instead of the quote</extracomment>
        <translation>Nazwa zawiera cudzysłów bez pary! Zamiast niego użyj ` lub ’.</translation>
    </message>
    <message>
        <source>No select anything!</source>
        <extracomment>A message of the original program, in its own English</extracomment>
        <translation>Nic nie wybrano!</translation>
    </message>
    <message>
        <source>Update %1</source>
        <extracomment>The undo step; %1 is a satellite&apos;s name
----------
The undo step; %1 is a transponder, such as 11362 H 22000</extracomment>
        <translation>Aktualizuj %1</translation>
    </message>
    <message>
        <source>Add Sat</source>
        <translation>Dodaj Sat</translation>
    </message>
    <message>
        <source>Add TP</source>
        <translation>Dodaj TP</translation>
    </message>
    <message>
        <source>del Sat [ %1 ]</source>
        <extracomment>A question of the original program; %1 is the satellite&apos;s name</extracomment>
        <translation>Usunąć satelitę [ %1 ]?</translation>
    </message>
    <message>
        <source>Del Sat %1</source>
        <translation>Usuń Sat %1</translation>
    </message>
    <message>
        <source>No Select Any TP</source>
        <extracomment>A message of the original program, in its own English</extracomment>
        <translation>Nie wybrano żadnego TP</translation>
    </message>
    <message>
        <source>del TP [ %1 ]</source>
        <extracomment>A question of the original program; %1 is the transponder, such as 11362 H 22000</extracomment>
        <translation>Usunąć TP [ %1 ]?</translation>
    </message>
    <message>
        <source>Del TP %1</source>
        <translation>Usuń TP %1</translation>
    </message>
    <message>
        <source>line %1</source>
        <extracomment>Where a value of a list file failed: %1 is its line</extracomment>
        <translation>wiersz %1</translation>
    </message>
    <message>
        <source>line %1, %2</source>
        <extracomment>%1 is the line of a list file, %2 the panel field&apos;s label, such as LNB Low</extracomment>
        <translation>wiersz %1, %2</translation>
    </message>
    <message>
        <source>Support File(*.obd;*.obw)|*.obd;*.obw</source>
        <extracomment>The file dialog&apos;s filter: keep &quot;|&quot; and the patterns</extracomment>
        <translation>Obsługiwane pliki(*.obd;*.obw)|*.obd;*.obw</translation>
    </message>
    <message>
        <source>%1 is no longer there; it is taken off the recent lists.</source>
        <translation>Plik %1 już nie istnieje; usunięto go z listy ostatnio używanych.</translation>
    </message>
    <message>
        <source>Cannot open file &quot;%1&quot;. It is a folder, a pipe or a device, not a list file</source>
        <extracomment>%1 is the file&apos;s path</extracomment>
        <translation>Nie można otworzyć pliku &quot;%1&quot;. Jest to folder, potok lub urządzenie, a nie plik listy</translation>
    </message>
    <message>
        <source>Unkown Device Type!</source>
        <extracomment>A message of the original program, in its own English</extracomment>
        <translation>Nieznany typ urządzenia!</translation>
    </message>
    <message>
        <source>Save File(*.obw)|*.obw</source>
        <extracomment>The file dialog&apos;s filter: keep &quot;|&quot; and the pattern</extracomment>
        <translation>Plik listy(*.obw)|*.obw</translation>
    </message>
    <message>
        <source>Cannot save &quot;%1&quot;. %2</source>
        <extracomment>%1 is the file&apos;s path, %2 the system&apos;s reason</extracomment>
        <translation>Nie można zapisać pliku &quot;%1&quot;. %2</translation>
    </message>
    <message>
        <source>No Data to Convert!</source>
        <translation>Brak danych do konwersji!</translation>
    </message>
    <message>
        <source>Save the new list first: its image is written into the list&apos;s folder.</source>
        <translation>Najpierw zapisz nową listę: jej obraz zostanie zapisany w folderze listy.</translation>
    </message>
    <message>
        <source>Cannot write the image &quot;%1&quot;: it is the open list itself, which it would replace. Save the list under another name first</source>
        <extracomment>%1 is the image file&apos;s path</extracomment>
        <translation>Nie można zapisać obrazu &quot;%1&quot;: jest to plik otwartej listy, który zostałby zastąpiony. Najpierw zapisz listę pod inną nazwą</translation>
    </message>
    <message>
        <source>Conversion Completed!</source>
        <translation>Konwersja zakończona!</translation>
    </message>
    <message>
        <source>Error in data format!</source>
        <extracomment>A message of the original program</extracomment>
        <translation>Błąd formatu danych!</translation>
    </message>
    <message>
        <source>Writing %1 failed: %2</source>
        <extracomment>%1 is the image file, %2 the system&apos;s reason</extracomment>
        <translation>Nie udało się zapisać %1: %2</translation>
    </message>
    <message>
        <source>Open Recent</source>
        <translation>Otwórz ostatnie</translation>
    </message>
    <message>
        <source>a new list</source>
        <translation>nowa lista</translation>
    </message>
    <message>
        <source>Orbilog was closed with unsaved changes to %1. Open them?</source>
        <extracomment>%1 is the list&apos;s path, or &quot;a new list&quot;</extracomment>
        <translation>Orbilog został zamknięty z niezapisanymi zmianami (%1). Otworzyć je?</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Język</translation>
    </message>
    <message>
        <source>System</source>
        <extracomment>The entry that follows the system&apos;s language</extracomment>
        <translation>Systemowy</translation>
    </message>
    <message>
        <source>Compare With...</source>
        <translation>Porównaj z...</translation>
    </message>
    <message>
        <source>Export...</source>
        <translation>Eksportuj...</translation>
    </message>
    <message>
        <source>No copy of the unsaved changes can be kept in %1, so a crash would lose them. %2</source>
        <extracomment>%1 is the folder of the copies, %2 the system&apos;s reason</extracomment>
        <translation>W %1 nie można przechować kopii niezapisanych zmian, więc w razie awarii zostaną utracone. %2</translation>
    </message>
    <message>
        <source>%1 is saved without a backup: its name is too long for the name of a backup beside it.</source>
        <extracomment>%1 is the list&apos;s path</extracomment>
        <translation>%1 zapisano bez kopii zapasowej: nazwa jest za długa na nazwę kopii zapasowej obok.</translation>
    </message>
    <message>
        <source>Download Addresses...</source>
        <translation>Adresy pobierania...</translation>
    </message>
    <message>
        <source>Print...</source>
        <translation>Drukuj...</translation>
    </message>
    <message>
        <source>Save Sheet as PDF...</source>
        <translation>Zapisz kartę jako PDF...</translation>
    </message>
</context>
<context>
    <name>orbilog::UpdateChooser</name>
    <message>
        <source>Update Transponders</source>
        <translation>Aktualizuj transpondery</translation>
    </message>
    <message>
        <source>The selected satellite</source>
        <translation>Wybrany satelita</translation>
    </message>
    <message>
        <source>All satellites</source>
        <translation>Wszystkie satelity</translation>
    </message>
    <message>
        <source>Keep transponders that the sources do not have</source>
        <translation>Zachowaj transpondery, których nie ma w źródłach</translation>
    </message>
    <message>
        <source>Add satellites that only the sources have</source>
        <translation>Dodaj satelity, które są tylko w źródłach</translation>
    </message>
</context>
<context>
    <name>orbilog::UpdateReviewWindow</name>
    <message>
        <source>Summary of the update</source>
        <translation>Podsumowanie aktualizacji</translation>
    </message>
    <message>
        <source>Changes of the update</source>
        <translation>Zmiany aktualizacji</translation>
    </message>
    <message>
        <source>Apply the chosen changes to this list</source>
        <translation>Zastosuj wybrane zmiany do tej listy</translation>
    </message>
    <message>
        <source>Not in the sources: left as it is</source>
        <translation>Brak w źródłach: pozostaje bez zmian</translation>
    </message>
    <message>
        <source>After the update</source>
        <translation>Po aktualizacji</translation>
    </message>
</context>
<context>
    <name>orbilog::WebSourcesEditor</name>
    <message>
        <source>Download Addresses</source>
        <translation>Adresy pobierania</translation>
    </message>
    <message>
        <source>The satellites.xml files and scan tables to download, one a line: a name and its address, or the address alone. Lines that begin with # are passed over.</source>
        <translation>Pliki satellites.xml i tabele skanowania do pobrania, po jednym w wierszu: nazwa i jej adres albo sam adres. Wiersze zaczynające się od # są pomijane.</translation>
    </message>
    <message>
        <source>Addresses</source>
        <translation>Adresy</translation>
    </message>
</context>
</TS>
