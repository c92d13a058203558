<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
<context>
    <name>Caption</name>
    <message>
        <source>WARNING</source>
        <extracomment>The caption of a box of the original program</extracomment>
        <translation>AVERTISSEMENT</translation>
    </message>
    <message>
        <source>ERROR</source>
        <extracomment>The caption of a box of the original program</extracomment>
        <translation>ERREUR</translation>
    </message>
    <message>
        <source>INFO</source>
        <extracomment>The caption of a box of the original program</extracomment>
        <translation>INFO</translation>
    </message>
    <message>
        <source>PROMPT</source>
        <extracomment>The caption of a box of the original program</extracomment>
        <translation>AVIS</translation>
    </message>
    <message>
        <source>WARRING</source>
        <extracomment>The caption of a box of the original program, misspelt there for WARNING</extracomment>
        <translation>AVERTISSEMENT</translation>
    </message>
</context>
<context>
    <name>DishSheet</name>
    <message>
        <source>Dish: %1</source>
        <translation>Parabole&#xa0;: %1</translation>
    </message>
    <message>
        <source>Magnetic declination: not known on %1, which the World Magnetic Model 2025 does not cover (2025 to 2029); the magnetic azimuths are left out</source>
        <translation>Déclinaison magnétique&#xa0;: inconnue le %1, que le World Magnetic Model 2025 ne couvre pas (2025 à 2029)&#xa0;; les azimuts magnétiques sont omis</translation>
    </message>
    <message>
        <source>Magnetic declination: %1° %2 (World Magnetic Model 2025); magnetic azimuth = true azimuth − declination</source>
        <translation>Déclinaison magnétique&#xa0;: %1° %2 (World Magnetic Model 2025)&#xa0;; azimut magnétique = azimut vrai − déclinaison</translation>
    </message>
    <message>
        <source>west</source>
        <translation>ouest</translation>
    </message>
    <message>
        <source>east</source>
        <translation>est</translation>
    </message>
    <message>
        <source>List: %1    Receiver: %2    Date: %3</source>
        <translation>Liste&#xa0;: %1    Récepteur&#xa0;: %2    Date&#xa0;: %3</translation>
    </message>
    <message>
        <source>Switch ports</source>
        <translation>Ports du commutateur</translation>
    </message>
    <message>
        <source>No satellite is on a DiSEqC switch port.</source>
        <translation>Aucun satellite n’est sur un port de commutateur DiSEqC.</translation>
    </message>
    <message>
        <source>The orbit from the dish</source>
        <translation>L’orbite vue de la parabole</translation>
    </message>
    <message>
        <source>Transponders of %1</source>
        <translation>Transpondeurs de %1</translation>
    </message>
    <message>
        <source>Page %1 of %2</source>
        <translation>Page %1 sur %2</translation>
    </message>
    <message>
        <source>Dish Sheet</source>
        <translation>Fiche de la parabole</translation>
    </message>
    <message>
        <source>Satellite</source>
        <translation>Satellite</translation>
    </message>
    <message>
        <source>Position</source>
        <translation>Position</translation>
    </message>
    <message>
        <source>LNB
low</source>
        <translation>LNB
bas</translation>
    </message>
    <message>
        <source>LNB
high</source>
        <translation>LNB
haut</translation>
    </message>
    <message>
        <source>22 kHz</source>
        <translation>22 kHz</translation>
    </message>
    <message>
        <source>DiSEqC
mode</source>
        <translation>Mode
DiSEqC</translation>
    </message>
    <message>
        <source>Band
type</source>
        <translation>Type de
bande</translation>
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
        <translation>Bande
utilisateur</translation>
    </message>
    <message>
        <source>Centre
MHz</source>
        <translation>Centre
MHz</translation>
    </message>
    <message>
        <source>Trans-
ponders</source>
        <translation>Transpon-
deurs</translation>
    </message>
    <message>
        <source>Band</source>
        <translation>Bande</translation>
    </message>
    <message>
        <source>Azimuth
true</source>
        <translation>Azimut
vrai</translation>
    </message>
    <message>
        <source>Azimuth
magnetic</source>
        <translation>Azimut
magnétique</translation>
    </message>
    <message>
        <source>Elevation</source>
        <translation>Élévation</translation>
    </message>
    <message>
        <source>LNB
skew</source>
        <translation>Rotation
du LNB</translation>
    </message>
    <message>
        <source>below the horizon</source>
        <translation>sous l’horizon</translation>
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
        <translation>! %1 sert à des satellites à des positions différentes&#xa0;: un LNB voit une seule position, vérifiez donc le câblage</translation>
    </message>
    <message>
        <source>Frequency MHz</source>
        <translation>Fréquence MHz</translation>
    </message>
    <message>
        <source>Polarity</source>
        <translation>Polarité</translation>
    </message>
    <message>
        <source>Symbol rate kS/s</source>
        <translation>Débit symbole kS/s</translation>
    </message>
    <message>
        <source>IF MHz</source>
        <translation>FI MHz</translation>
    </message>
    <message>
        <source>The sheet could not be printed: the printer did not start</source>
        <translation>La fiche n&apos;a pas pu être imprimée : l&apos;imprimante n&apos;a pas démarré</translation>
    </message>
    <message>
        <source>The sheet could not be printed: the printer took no new page</source>
        <translation>La fiche n&apos;a pas pu être imprimée : l&apos;imprimante n&apos;a pas pris de nouvelle page</translation>
    </message>
    <message>
        <source>The sheet could not be printed: the printer did not finish</source>
        <translation>La fiche n&apos;a pas pu être imprimée : l&apos;imprimante n&apos;a pas terminé</translation>
    </message>
</context>
<context>
    <name>FileQuestions</name>
    <message>
        <source>%1 was changed by another program since it was opened. Replace it with this list?</source>
        <extracomment>%1 is the list file&apos;s path</extracomment>
        <translation>%1 a été modifié par un autre programme depuis son ouverture. Le remplacer par cette liste&#xa0;?</translation>
    </message>
    <message>
        <source>%1 already exists.
Do you want to replace it?</source>
        <extracomment>%1 is the file&apos;s path</extracomment>
        <translation>%1 existe déjà.
Voulez-vous le remplacer&#xa0;?</translation>
    </message>
    <message>
        <source>%1 was changed by another program since it was opened. Convert the list as this window shows it?</source>
        <extracomment>%1 is the list file&apos;s path</extracomment>
        <translation>%1 a été modifié par un autre programme depuis son ouverture. Convertir la liste telle que cette fenêtre l’affiche&#xa0;?</translation>
    </message>
</context>
<context>
    <name>FormAccessibility</name>
    <message>
        <source>Satellites and transponders</source>
        <translation>Satellites et transpondeurs</translation>
    </message>
    <message>
        <source>Longitude east or west</source>
        <translation>Longitude est ou ouest</translation>
    </message>
    <message>
        <source>Receiver model</source>
        <translation>Modèle de récepteur</translation>
    </message>
    <message>
        <source>Convert for</source>
        <translation>Convertir pour</translation>
    </message>
    <message>
        <source>How the receiver reaches this satellite&apos;s LNB: DiSEqC 1.0 and 1.1 switches, or Unicable A or B. Lists of the RX2135S and the RX4357S have it; lists of the RX5173K have Band Type in its place</source>
        <translation>Comment le récepteur atteint le LNB de ce satellite&#xa0;: commutateurs DiSEqC 1.0 et 1.1, ou Unicable A ou B. Les listes du RX2135S et du RX4357S ont ce champ&#xa0;; celles du RX5173K ont «&#xa0;Type de bande&#xa0;» à sa place</translation>
    </message>
    <message>
        <source>The satellite&apos;s band, C or Ku. Lists of the RX5173K have it in place of DisEqC Mode</source>
        <translation>La bande du satellite, C ou Ku. Les listes du RX5173K ont ce champ à la place de «&#xa0;Mode DisEqC&#xa0;»</translation>
    </message>
    <message>
        <source>The input of a DiSEqC 1.0 switch the LNB is on, 1 to 4, or OFF without such a switch</source>
        <translation>L’entrée du commutateur DiSEqC 1.0 sur laquelle se trouve le LNB, de 1 à 4, ou ARRÊT sans un tel commutateur</translation>
    </message>
    <message>
        <source>The input of a DiSEqC 1.1 switch the LNB is on, 1 to 16, or OFF without such a switch</source>
        <translation>L’entrée du commutateur DiSEqC 1.1 sur laquelle se trouve le LNB, de 1 à 16, ou ARRÊT sans un tel commutateur</translation>
    </message>
    <message>
        <source>The Unicable IF channel the receiver uses for this satellite, at most 2 characters; only with DisEqC Mode Unicable A or B</source>
        <translation>Le canal FI Unicable que le récepteur utilise pour ce satellite, 2 caractères au plus&#xa0;; seulement avec le «&#xa0;Mode DisEqC&#xa0;» Unicable A ou B</translation>
    </message>
    <message>
        <source>The centre frequency of that Unicable IF channel, at most 5 characters; only with DisEqC Mode Unicable A or B</source>
        <translation>La fréquence centrale de ce canal FI Unicable, 5 caractères au plus&#xa0;; seulement avec le «&#xa0;Mode DisEqC&#xa0;» Unicable A ou B</translation>
    </message>
    <message>
        <source>Puts the values of Sat Info into the selected satellite</source>
        <translation>Met les valeurs de «&#xa0;Infos satellite&#xa0;» dans le satellite sélectionné</translation>
    </message>
    <message>
        <source>Puts the values of TP Info into the selected transponder</source>
        <translation>Met les valeurs de «&#xa0;Infos transpondeur&#xa0;» dans le transpondeur sélectionné</translation>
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

Modifie la liste des satellites de votre récepteur et la convertit en l’image que le récepteur charge depuis un disque USB.

Les satellites et les transpondeurs sont ceux de vos propres listes, ainsi que des tables de scan et des fichiers satellites.xml que vous importez.

Logiciel libre sous licence MIT. Copyright (c) 2026 les développeurs d’Orbilog.</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <extracomment>A command and its keys, such as &quot;Undo: Ctrl+Z&quot;</extracomment>
        <translation>%1&#xa0;: %2</translation>
    </message>
</context>
<context>
    <name>ListExchange</name>
    <message>
        <source>Lists and images(*.obw;*.obd;*.bin;*.BIN)|*.obw;*.obd;*.bin;*.BIN</source>
        <extracomment>The file dialog&apos;s filter: keep &quot;|&quot; and the patterns</extracomment>
        <translation>Listes et images(*.obw;*.obd;*.bin;*.BIN)|*.obw;*.obd;*.bin;*.BIN</translation>
    </message>
    <message>
        <source>satellites.xml for Enigma2(*.xml)|*.xml|CSV for spreadsheets(*.csv)|*.csv</source>
        <extracomment>The file dialog&apos;s filter: keep &quot;satellites.xml&quot;, the &quot;|&quot;s and the patterns</extracomment>
        <translation>satellites.xml pour Enigma2(*.xml)|*.xml|CSV pour tableurs(*.csv)|*.csv</translation>
    </message>
    <message>
        <source>The other list is for the %1, whose values may mean other things; Take Over takes them as they are.</source>
        <extracomment>%1 is the other list&apos;s receiver model, such as RX5173K</extracomment>
        <translation>L’autre liste est destinée au récepteur %1, sur lequel ses valeurs peuvent avoir un autre sens&#xa0;; «&#xa0;Adopter&#xa0;» les reprend telles quelles.</translation>
    </message>
    <message>
        <source>Cannot export to &quot;%1&quot;: it is the open list itself, which it would replace</source>
        <extracomment>%1 is the file&apos;s path</extracomment>
        <translation>Impossible d’exporter vers «&#xa0;%1&#xa0;»&#xa0;: c’est la liste ouverte elle-même, qui serait remplacée</translation>
    </message>
    <message>
        <source>Compare With</source>
        <extracomment>The title of Compare With&apos;s file dialog</extracomment>
        <translation>Comparer avec</translation>
    </message>
    <message>
        <source>Exported the list to %1.</source>
        <extracomment>%1 is the file written</extracomment>
        <translation>La liste a été exportée vers %1.</translation>
    </message>
</context>
<context>
    <name>ListLines</name>
    <message>
        <source>The text holds a character that a list cannot hold</source>
        <translation>Le texte contient un caractère qu’une liste ne peut pas contenir</translation>
    </message>
</context>
<context>
    <name>ListMarks</name>
    <message>
        <source>Some of its transponders have findings</source>
        <translation>Certains de ses transpondeurs présentent des anomalies</translation>
    </message>
</context>
<context>
    <name>ListTools</name>
    <message>
        <source>Not found</source>
        <translation>Introuvable</translation>
    </message>
    <message>
        <source>Passed the end; went on from the top</source>
        <translation>Fin atteinte&#xa0;; reprise depuis le début</translation>
    </message>
    <message>
        <source>Passed the top; went on from the end</source>
        <translation>Début atteint&#xa0;; reprise depuis la fin</translation>
    </message>
</context>
<context>
    <name>OrbitWindow</name>
    <message>
        <source>azimuth %1°, elevation %2°, skew %3°</source>
        <extracomment>The dish&apos;s look angles to a satellite, in degrees</extracomment>
        <translation>azimut %1°, élévation %2°, rotation du LNB %3°</translation>
    </message>
    <message>
        <source>%1: below the horizon</source>
        <extracomment>%1 is the look angles</extracomment>
        <translation>%1&#xa0;: sous l’horizon</translation>
    </message>
    <message>
        <source>%1: above the horizon</source>
        <extracomment>%1 is the look angles</extracomment>
        <translation>%1&#xa0;: au-dessus de l’horizon</translation>
    </message>
</context>
<context>
    <name>PrintSheet</name>
    <message>
        <source>Untitled</source>
        <extracomment>The name of a list that was never saved, as the sheet shows it</extracomment>
        <translation>Sans titre</translation>
    </message>
    <message>
        <source>Cannot save the sheet to &quot;%1&quot;: it is the open list itself, which it would replace</source>
        <extracomment>%1 is the file&apos;s path</extracomment>
        <translation>Impossible d’enregistrer la fiche sous «&#xa0;%1&#xa0;»&#xa0;: c’est la liste ouverte elle-même, qui serait remplacée</translation>
    </message>
</context>
<context>
    <name>Prompts</name>
    <message>
        <source>New List</source>
        <translation>Nouvelle liste</translation>
    </message>
    <message>
        <source>Receiver model:</source>
        <translation>Modèle de récepteur&#xa0;:</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <extracomment>The buttons of the question about unsaved changes: &amp; marks each one&apos;s key</extracomment>
        <translation>&amp;Enregistrer</translation>
    </message>
    <message>
        <source>&amp;Discard</source>
        <translation>&amp;Ignorer</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Annuler</translation>
    </message>
    <message>
        <source>Export</source>
        <extracomment>The title of Export&apos;s file dialog</extracomment>
        <translation>Exporter</translation>
    </message>
    <message>
        <source>Read the scan tables that come with Orbilog?</source>
        <translation>Lire les tables de scan fournies avec Orbilog ?</translation>
    </message>
    <message>
        <source>&amp;Read Them</source>
        <extracomment>A button of the question whether to read the scan tables that come with Orbilog</extracomment>
        <translation>&amp;Les lire</translation>
    </message>
    <message>
        <source>Choose &amp;Files...</source>
        <extracomment>A button of the question whether to read the scan tables that come with Orbilog</extracomment>
        <translation>Choisir des &amp;fichiers...</translation>
    </message>
    <message>
        <source>Download current data from the list of addresses, or choose files?</source>
        <translation>Télécharger les données actuelles depuis la liste d’adresses, ou choisir des fichiers ?</translation>
    </message>
    <message>
        <source>Download Current Data</source>
        <extracomment>A button of the question where to read scan tables: download today&apos;s satellites.xml</extracomment>
        <translation>Télécharger les données actuelles</translation>
    </message>
    <message>
        <source>Save Sheet as PDF</source>
        <extracomment>The title of the file dialog of Save Sheet as PDF</extracomment>
        <translation>Enregistrer la fiche en PDF</translation>
    </message>
    <message>
        <source>PDF documents|*.pdf</source>
        <extracomment>The file dialog&apos;s filter: keep the &quot;|&quot; and the pattern</extracomment>
        <translation>Documents PDF|*.pdf</translation>
    </message>
</context>
<context>
    <name>ScanCommands</name>
    <message>
        <source>Scan tables and satellites.xml(*)|*</source>
        <extracomment>The file dialog&apos;s filter: keep &quot;satellites.xml&quot;, &quot;|&quot; and the pattern</extracomment>
        <translation>Tables de scan et satellites.xml(*)|*</translation>
    </message>
    <message>
        <source>Reading scan tables...</source>
        <translation>Lecture des tables de scan...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>The files hold no satellite with DVB-S transponders.</source>
        <translation>Les fichiers ne contiennent aucun satellite avec des transpondeurs DVB-S.</translation>
    </message>
    <message>
        <source>Import Satellites</source>
        <translation>Importer des satellites</translation>
    </message>
    <message>
        <source>Update Transponders</source>
        <translation>Mettre à jour les transpondeurs</translation>
    </message>
    <message>
        <source>Dated %1</source>
        <extracomment>%1 is the date (2024-03-01) of the newest scan table that comes with Orbilog</extracomment>
        <translation>Du %1</translation>
    </message>
    <message>
        <source>Version %1</source>
        <extracomment>%1 is the version of the scan tables that come with Orbilog</extracomment>
        <translation>Version %1</translation>
    </message>
    <message>
        <source>Downloading...</source>
        <translation>Téléchargement...</translation>
    </message>
    <message>
        <source>%1 bytes received</source>
        <extracomment>%1 is a number of bytes, such as 1,234,567</extracomment>
        <translation>%1 octets reçus</translation>
    </message>
</context>
<context>
    <name>TForm1</name>
    <message>
        <source>Open/Save Path:</source>
        <translation>Chemin liste&#xa0;:</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Ouvrir</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <source>Add Sat</source>
        <extracomment>Sat: satellite</extracomment>
        <translation>Ajouter Sat</translation>
    </message>
    <message>
        <source>Add TP</source>
        <extracomment>TP: transponder</extracomment>
        <translation>Ajouter TP</translation>
    </message>
    <message>
        <source>Del Sat</source>
        <extracomment>Sat: satellite</extracomment>
        <translation>Suppr. Sat</translation>
    </message>
    <message>
        <source>Del TP</source>
        <extracomment>TP: transponder</extracomment>
        <translation>Suppr. TP</translation>
    </message>
    <message>
        <source>Convert</source>
        <extracomment>Converts the list into the receiver&apos;s image file</extracomment>
        <translation>Convertir</translation>
    </message>
    <message>
        <source>Programmer</source>
        <translation>Programm.</translation>
    </message>
    <message>
        <source>USB Disk</source>
        <translation>Disque USB</translation>
    </message>
    <message>
        <source>Convert Path:</source>
        <translation>Chemin image&#xa0;:</translation>
    </message>
    <message>
        <source>Sat Info</source>
        <extracomment>The panel of the satellite&apos;s values</extracomment>
        <translation>Infos satellite</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nom</translation>
    </message>
    <message>
        <source>LNB Low</source>
        <extracomment>The LNB local oscillator frequency for the low band, in MHz (a term of the trade)</extracomment>
        <translation>LNB bas</translation>
    </message>
    <message>
        <source>LNB High</source>
        <extracomment>The LNB local oscillator frequency for the high band, in MHz (a term of the trade)</extracomment>
        <translation>LNB haut</translation>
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
        <translation>ARRÊT</translation>
    </message>
    <message>
        <source>ON</source>
        <extracomment>On, as the receiver shows it</extracomment>
        <translation>MARCHE</translation>
    </message>
    <message>
        <source>DisEqC Mode</source>
        <extracomment>DiSEqC: the switch protocol of satellite dishes, spelled so by the original program</extracomment>
        <translation>Mode DisEqC</translation>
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
        <translation>Type de bande</translation>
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
        <translation>Canal FI</translation>
    </message>
    <message>
        <source>Center Freq</source>
        <extracomment>The centre frequency of the Unicable user band, in MHz</extracomment>
        <translation>Fréq. centrale</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Appliquer</translation>
    </message>
    <message>
        <source>TP Info</source>
        <extracomment>The panel of the transponder&apos;s (TP) values</extracomment>
        <translation>Infos transpondeur</translation>
    </message>
    <message>
        <source>Freq</source>
        <extracomment>The transponder&apos;s frequency, in MHz</extracomment>
        <translation>Fréq.</translation>
    </message>
    <message>
        <source>symbol rate</source>
        <extracomment>The transponder&apos;s symbol rate, in kS/s (a term of the trade)</extracomment>
        <translation>Débit symbole</translation>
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
        <translation>Fermer</translation>
    </message>
</context>
<context>
    <name>TypedValues</name>
    <message>
        <source>&apos;%1&apos; is not a valid integer value</source>
        <extracomment>A message of the original program; %1 is the value typed, keep the quotes around it</extracomment>
        <translation>&apos;%1&apos; n&apos;est pas une valeur entière valide</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a valid floating point value</source>
        <extracomment>A message of the original program; %1 is the value typed, keep the quotes around it</extracomment>
        <translation>&apos;%1&apos; n&apos;est pas une valeur à virgule flottante valide</translation>
    </message>
    <message>
        <source>Field: %1. The list takes a decimal point (%2).</source>
        <extracomment>%1 is the label of the field, such as Longitude; %2 the number typed, with a decimal point in place of the comma, such as 19.3</extracomment>
        <translation>Champ : %1. La liste attend un point décimal (%2).</translation>
    </message>
    <message>
        <source>Field: %1.</source>
        <extracomment>%1 is the label of the field the value was typed in, such as LNB Low</extracomment>
        <translation>Champ : %1.</translation>
    </message>
</context>
<context>
    <name>WindowRules</name>
    <message>
        <source>Line %1: %2.
Saving the list leaves that out.</source>
        <extracomment>%1 is a line of the list file, %2 what a NUL byte there ended</extracomment>
        <translation>Ligne %1&#xa0;: %2.
Cette partie ne sera pas enregistrée avec la liste.</translation>
    </message>
    <message>
        <source>%1 and %2 more</source>
        <extracomment>%1 the first few line numbers, %2 how many more lines there are</extracomment>
        <translation>%1 et %2 autres</translation>
    </message>
    <message>
        <source>1 line of this list was skipped because it holds neither 10 nor 3 fields: line %1.
Saving the list leaves it out.</source>
        <extracomment>%1 is the line&apos;s number</extracomment>
        <translation>1 ligne de cette liste a été ignorée car elle ne contient ni 10 ni 3 champs&#xa0;: ligne %1.
Elle ne sera pas enregistrée avec la liste.</translation>
    </message>
    <message>
        <source>%1 lines of this list were skipped because they hold neither 10 nor 3 fields: lines %2.
Saving the list leaves them out.</source>
        <extracomment>%1 is a count of lines, more than 1; %2 their numbers</extracomment>
        <translation>%1 lignes de cette liste ont été ignorées car elles ne contiennent ni 10 ni 3 champs&#xa0;: lignes %2.
Elles ne seront pas enregistrées avec la liste.</translation>
    </message>
    <message>
        <source>Line %1: its 1 transponder is left out too, with no satellite above it.</source>
        <translation>Ligne %1&#xa0;: son transpondeur est également omis, car aucun satellite ne le précède.</translation>
    </message>
    <message>
        <source>Line %1: its %2 transponders are left out too, with no satellite above them.</source>
        <translation>Ligne %1&#xa0;: ses %2 transpondeurs sont également omis, car aucun satellite ne les précède.</translation>
    </message>
    <message>
        <source>Line %1: its 1 transponder is now under %2.</source>
        <translation>Ligne %1&#xa0;: son transpondeur est désormais rattaché à %2.</translation>
    </message>
    <message>
        <source>Line %1: its %2 transponders are now under %3.</source>
        <translation>Ligne %1&#xa0;: ses %2 transpondeurs sont désormais rattachés à %3.</translation>
    </message>
    <message>
        <source>And so for 1 more line.</source>
        <translation>Idem pour 1 autre ligne.</translation>
    </message>
    <message>
        <source>And so for %1 more lines.</source>
        <translation>Idem pour %1 autres lignes.</translation>
    </message>
</context>
<context>
    <name>orbilog::ChartView</name>
    <message>
        <source>%1 MHz wide</source>
        <extracomment>%1 is the width the transponder takes on the band, in MHz</extracomment>
        <translation>%1 MHz de large</translation>
    </message>
    <message>
        <source>%1 band</source>
        <extracomment>%1 is the band&apos;s name: C, Ku or Ka</extracomment>
        <translation>bande %1</translation>
    </message>
    <message>
        <source>%1 band, low band</source>
        <extracomment>%1 is the band&apos;s name: C, Ku or Ka</extracomment>
        <translation>bande %1, bande basse</translation>
    </message>
    <message>
        <source>%1 band, high band</source>
        <extracomment>%1 is the band&apos;s name: C, Ku or Ka</extracomment>
        <translation>bande %1, bande haute</translation>
    </message>
    <message>
        <source>outside what the LNB brings into the tuner</source>
        <translation>hors de ce que le LNB amène au tuner</translation>
    </message>
    <message>
        <source>horizontal</source>
        <translation>horizontale</translation>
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
        <translation>Graphique des transpondeurs</translation>
    </message>
    <message>
        <source>Save Picture...</source>
        <translation>Enregistrer l’image...</translation>
    </message>
</context>
<context>
    <name>orbilog::CheckListWindow</name>
    <message>
        <source>Check List</source>
        <translation>Vérification de la liste</translation>
    </message>
    <message>
        <source>Satellite</source>
        <translation>Satellite</translation>
    </message>
    <message>
        <source>Transponder</source>
        <translation>Transpondeur</translation>
    </message>
    <message>
        <source>Finding</source>
        <translation>Anomalie</translation>
    </message>
    <message>
        <source>No findings: the list fits the receiver and the tuner.</source>
        <translation>Aucune anomalie&#xa0;: la liste convient au récepteur et au tuner.</translation>
    </message>
    <message>
        <source>1 finding</source>
        <translation>1 anomalie</translation>
    </message>
    <message>
        <source>%1 findings</source>
        <translation>%1 anomalies</translation>
    </message>
    <message>
        <source>Findings of the checks</source>
        <translation>Anomalies des vérifications</translation>
    </message>
</context>
<context>
    <name>orbilog::CompareWindow</name>
    <message>
        <source>Compare With %1</source>
        <translation>Comparaison avec %1</translation>
    </message>
    <message>
        <source>Difference</source>
        <translation>Différence</translation>
    </message>
    <message>
        <source>This list</source>
        <translation>Cette liste</translation>
    </message>
    <message>
        <source>The other list</source>
        <translation>L’autre liste</translation>
    </message>
    <message>
        <source>Take Over</source>
        <translation>Adopter</translation>
    </message>
    <message>
        <source>Make this list as the other one in the chosen differences</source>
        <translation>Rendre cette liste identique à l’autre pour les différences sélectionnées</translation>
    </message>
    <message>
        <source>The lists are the same.</source>
        <extracomment>The counts of a comparison of two lists</extracomment>
        <translation>Les listes sont identiques.</translation>
    </message>
    <message>
        <source>Satellites: %1 added, %2 removed, %3 changed. Transponders: %4 added, %5 removed, %6 changed.</source>
        <translation>Satellites&#xa0;: %1 ajoutés, %2 supprimés, %3 modifiés. Transpondeurs&#xa0;: %4 ajoutés, %5 supprimés, %6 modifiés.</translation>
    </message>
    <message>
        <source>The satellites stand in another order; Take Over leaves the order.</source>
        <translation>Les satellites sont dans un autre ordre&#xa0;; «&#xa0;Adopter&#xa0;» ne modifie pas l’ordre.</translation>
    </message>
    <message>
        <source>1 transponder</source>
        <translation>1 transpondeur</translation>
    </message>
    <message>
        <source>%1 transponders</source>
        <translation>%1 transpondeurs</translation>
    </message>
    <message>
        <source>Transponder</source>
        <translation>Transpondeur</translation>
    </message>
    <message>
        <source>The transponders stand in another order</source>
        <translation>Les transpondeurs sont dans un autre ordre</translation>
    </message>
    <message>
        <source>Differences</source>
        <translation>Différences</translation>
    </message>
</context>
<context>
    <name>orbilog::FindBox</name>
    <message>
        <source>Find</source>
        <translation>Rechercher</translation>
    </message>
    <message>
        <source>Name, transponder or position (19.2E)</source>
        <translation>Nom, transpondeur ou position (19.2E)</translation>
    </message>
    <message>
        <source>Find Next</source>
        <translation>Rechercher le suivant</translation>
    </message>
    <message>
        <source>Text to find</source>
        <translation>Texte à rechercher</translation>
    </message>
</context>
<context>
    <name>orbilog::OrbitWindow</name>
    <message>
        <source>Orbit</source>
        <translation>Orbite</translation>
    </message>
    <message>
        <source>longitude</source>
        <translation>longitude</translation>
    </message>
    <message>
        <source>Save Picture...</source>
        <translation>Enregistrer l’image...</translation>
    </message>
    <message>
        <source>Dish latitude</source>
        <translation>Latitude de la parabole</translation>
    </message>
    <message>
        <source>a place such as 52.52N and 13.40E</source>
        <translation>un lieu, par exemple 52.52N et 13.40E</translation>
    </message>
</context>
<context>
    <name>orbilog::SatelliteChooser</name>
    <message>
        <source>Import Satellites</source>
        <translation>Importer des satellites</translation>
    </message>
    <message>
        <source>Filter by name or position</source>
        <translation>Filtrer par nom ou position</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Tout sélectionner</translation>
    </message>
    <message>
        <source>Select None</source>
        <translation>Tout désélectionner</translation>
    </message>
    <message>
        <source>One satellite per position and band</source>
        <translation>Un satellite par position et par bande</translation>
    </message>
    <message>
        <source>Position</source>
        <translation>Position</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nom</translation>
    </message>
    <message>
        <source>Band</source>
        <translation>Bande</translation>
    </message>
    <message>
        <source>Transponders</source>
        <translation>Transpondeurs</translation>
    </message>
    <message>
        <source>Details</source>
        <translation>Détails</translation>
    </message>
    <message>
        <source>Filter</source>
        <translation>Filtre</translation>
    </message>
    <message>
        <source>Satellites found</source>
        <translation>Satellites trouvés</translation>
    </message>
</context>
<context>
    <name>orbilog::SatelliteModel</name>
    <message>
        <source>transponder %1</source>
        <extracomment>A transponder in the tree as a screen reader says it; %1 is what the tree shows</extracomment>
        <translation>transpondeur %1</translation>
    </message>
    <message>
        <source>satellite %1, 1 transponder</source>
        <extracomment>A satellite in the tree as a screen reader says it; %1 is what the tree shows</extracomment>
        <translation>satellite %1, 1 transpondeur</translation>
    </message>
    <message numerus="yes">
        <source>satellite %1, %n transponders</source>
        <extracomment>A satellite in the tree as a screen reader says it; %1 is what the tree shows, %n how many transponders it has (none, or more than one)</extracomment>
        <translation>
            <numerusform>satellite %1, %n transpondeur</numerusform>
            <numerusform>satellite %1, %n transpondeurs</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>orbilog::SheetOptions</name>
    <message>
        <source>Dish Sheet</source>
        <translation>Fiche de la parabole</translation>
    </message>
    <message>
        <source>Transponders of each satellite</source>
        <translation>Transpondeurs de chaque satellite</translation>
    </message>
    <message>
        <source>Dish latitude</source>
        <translation>Latitude de la parabole</translation>
    </message>
    <message>
        <source>Name of the place</source>
        <translation>Nom du lieu</translation>
    </message>
    <message>
        <source>a place such as 52.52N and 13.40E</source>
        <translation>un lieu, par exemple 52.52N et 13.40E</translation>
    </message>
    <message>
        <source>Dish longitude</source>
        <translation>Longitude de la parabole</translation>
    </message>
</context>
<context>
    <name>orbilog::TForm1</name>
    <message>
        <source>%1 cannot be written in a list name</source>
        <extracomment>%1 is the character typed, such as Я</extracomment>
        <translation>%1 ne peut pas figurer dans un nom de la liste</translation>
    </message>
    <message>
        <source>Out of memory while expanding memory stream</source>
        <extracomment>A message of the original program</extracomment>
        <translation>Mémoire insuffisante lors de l’extension du flux mémoire</translation>
    </message>
    <message>
        <source>Unexpected error</source>
        <translation>Erreur inattendue</translation>
    </message>
    <message>
        <source>Changes not saved! Save them?</source>
        <translation>Modifications non enregistrées&#xa0;! Les enregistrer&#xa0;?</translation>
    </message>
    <message>
        <source>Cut %1</source>
        <extracomment>The undo step; %1 is a satellite&apos;s name or a transponder</extracomment>
        <translation>Couper %1</translation>
    </message>
    <message>
        <source>Cannot paste: line %1: %2</source>
        <extracomment>%1 is the line of the pasted text, %2 why it cannot be read</extracomment>
        <translation>Collage impossible&#xa0;: ligne %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>No select any Sat!</source>
        <extracomment>A message of the original program, in its own English</extracomment>
        <translation>Aucun satellite sélectionné&#xa0;!</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Coller</translation>
    </message>
    <message>
        <source>Cannot drop: line %1: %2</source>
        <extracomment>%1 is the line of the dropped text, %2 why it cannot be read</extracomment>
        <translation>Dépôt impossible&#xa0;: ligne %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>Drop</source>
        <translation>Glisser-déposer</translation>
    </message>
    <message>
        <source>Undo</source>
        <extracomment>%1 is the step it takes back, such as &quot;Add Sat&quot;</extracomment>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Undo %1</source>
        <translation>Annuler&#xa0;: %1</translation>
    </message>
    <message>
        <source>Redo</source>
        <extracomment>%1 is the step it does again, such as &quot;Add Sat&quot;</extracomment>
        <translation>Rétablir</translation>
    </message>
    <message>
        <source>Redo %1</source>
        <translation>Rétablir&#xa0;: %1</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Couper</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copier</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>Add Satellite</source>
        <translation>Ajouter un satellite</translation>
    </message>
    <message>
        <source>Add Transponder</source>
        <translation>Ajouter un transpondeur</translation>
    </message>
    <message>
        <source>Move Up</source>
        <translation>Déplacer vers le haut</translation>
    </message>
    <message>
        <source>Move Down</source>
        <translation>Déplacer vers le bas</translation>
    </message>
    <message>
        <source>Sort Transponders</source>
        <translation>Trier les transpondeurs</translation>
    </message>
    <message>
        <source>Sort Satellites by Position</source>
        <translation>Trier les satellites par position</translation>
    </message>
    <message>
        <source>Remove Duplicate Transponders</source>
        <translation>Supprimer les transpondeurs en double</translation>
    </message>
    <message>
        <source>Remove Duplicate Transponders from All Satellites</source>
        <translation>Supprimer les transpondeurs en double de tous les satellites</translation>
    </message>
    <message>
        <source>Find...</source>
        <translation>Rechercher...</translation>
    </message>
    <message>
        <source>Check List...</source>
        <translation>Vérifier la liste...</translation>
    </message>
    <message>
        <source>Show Chart</source>
        <translation>Afficher le graphique</translation>
    </message>
    <message>
        <source>Show Orbit</source>
        <translation>Afficher l’orbite</translation>
    </message>
    <message>
        <source>Import Satellites...</source>
        <translation>Importer des satellites...</translation>
    </message>
    <message>
        <source>Update Transponders...</source>
        <translation>Mettre à jour les transpondeurs...</translation>
    </message>
    <message>
        <source>New List...</source>
        <translation>Nouvelle liste...</translation>
    </message>
    <message>
        <source>Keyboard Shortcuts</source>
        <translation>Raccourcis clavier</translation>
    </message>
    <message>
        <source>About Orbilog</source>
        <translation>À propos d’Orbilog</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Ouvrir</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <source>Save As...</source>
        <translation>Enregistrer sous...</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Menu</source>
        <translation>Menu contextuel</translation>
    </message>
    <message>
        <source>Move %1</source>
        <translation>Déplacer %1</translation>
    </message>
    <message>
        <source>Sort Transponders of %1</source>
        <translation>Trier les transpondeurs de %1</translation>
    </message>
    <message>
        <source>1 duplicate transponder was removed.</source>
        <translation>1 transpondeur en double a été supprimé.</translation>
    </message>
    <message>
        <source>%1 duplicate transponders were removed.</source>
        <translation>%1 transpondeurs en double ont été supprimés.</translation>
    </message>
    <message>
        <source>Name is empty!</source>
        <translation>Le nom est vide&#xa0;!</translation>
    </message>
    <message>
        <source>Name has a TAB!</source>
        <extracomment>A message of the original program</extracomment>
        <translation>Le nom contient une tabulation&#xa0;!</translation>
    </message>
    <message>
        <source>Name has a quote without its partner! Use ` or ’ instead.</source>
        <extracomment>` and ’ are the characters to type instead of the quote</extracomment>
        <translation>Le nom contient un guillemet sans son pendant&#xa0;! Utilisez ` ou ’ à la place.</translation>
    </message>
    <message>
        <source>No select anything!</source>
        <extracomment>A message of the original program, in its own English</extracomment>
        <translation>Aucune sélection&#xa0;!</translation>
    </message>
    <message>
        <source>Update %1</source>
        <extracomment>The undo step; %1 is a satellite&apos;s name
----------
The undo step; %1 is a transponder, such as 11362 H 22000</extracomment>
        <translation>Modifier %1</translation>
    </message>
    <message>
        <source>Add Sat</source>
        <translation>Ajouter un satellite</translation>
    </message>
    <message>
        <source>Add TP</source>
        <translation>Ajouter un transpondeur</translation>
    </message>
    <message>
        <source>del Sat [ %1 ]</source>
        <extracomment>A question of the original program; %1 is the satellite&apos;s name</extracomment>
        <translation>Supprimer le satellite [ %1 ]&#xa0;?</translation>
    </message>
    <message>
        <source>Del Sat %1</source>
        <translation>Supprimer le satellite %1</translation>
    </message>
    <message>
        <source>No Select Any TP</source>
        <extracomment>A message of the original program, in its own English</extracomment>
        <translation>Aucun transpondeur sélectionné</translation>
    </message>
    <message>
        <source>del TP [ %1 ]</source>
        <extracomment>A question of the original program; %1 is the transponder, such as 11362 H 22000</extracomment>
        <translation>Supprimer le transpondeur [ %1 ]&#xa0;?</translation>
    </message>
    <message>
        <source>Del TP %1</source>
        <translation>Supprimer le transpondeur %1</translation>
    </message>
    <message>
        <source>line %1</source>
        <extracomment>Where a value of a list file failed: %1 is its line</extracomment>
        <translation>ligne %1</translation>
    </message>
    <message>
        <source>line %1, %2</source>
        <extracomment>%1 is the line of a list file, %2 the panel field&apos;s label, such as LNB Low</extracomment>
        <translation>ligne %1, %2</translation>
    </message>
    <message>
        <source>Support File(*.obd;*.obw)|*.obd;*.obw</source>
        <extracomment>The file dialog&apos;s filter: keep &quot;|&quot; and the patterns</extracomment>
        <translation>Fichiers pris en charge(*.obd;*.obw)|*.obd;*.obw</translation>
    </message>
    <message>
        <source>%1 is no longer there; it is taken off the recent lists.</source>
        <translation>%1 n’existe plus&#xa0;; il est retiré des listes récentes.</translation>
    </message>
    <message>
        <source>Cannot open file &quot;%1&quot;. It is a folder, a pipe or a device, not a list file</source>
        <extracomment>%1 is the file&apos;s path</extracomment>
        <translation>Impossible d’ouvrir le fichier «&#xa0;%1&#xa0;». C’est un dossier, un tube ou un périphérique, pas un fichier de liste</translation>
    </message>
    <message>
        <source>Unkown Device Type!</source>
        <extracomment>A message of the original program, in its own English</extracomment>
        <translation>Type d’appareil inconnu&#xa0;!</translation>
    </message>
    <message>
        <source>Save File(*.obw)|*.obw</source>
        <extracomment>The file dialog&apos;s filter: keep &quot;|&quot; and the pattern</extracomment>
        <translation>Fichier de liste(*.obw)|*.obw</translation>
    </message>
    <message>
        <source>Cannot save &quot;%1&quot;. %2</source>
        <extracomment>%1 is the file&apos;s path, %2 the system&apos;s reason</extracomment>
        <translation>Impossible d’enregistrer «&#xa0;%1&#xa0;». %2</translation>
    </message>
    <message>
        <source>No Data to Convert!</source>
        <translation>Aucune donnée à convertir&#xa0;!</translation>
    </message>
    <message>
        <source>Save the new list first: its image is written into the list&apos;s folder.</source>
        <translation>Enregistrez d’abord la nouvelle liste&#xa0;: son image est écrite dans le dossier de la liste.</translation>
    </message>
    <message>
        <source>Cannot write the image &quot;%1&quot;: it is the open list itself, which it would replace. Save the list under another name first</source>
        <extracomment>%1 is the image file&apos;s path</extracomment>
        <translation>Impossible d’écrire l’image «&#xa0;%1&#xa0;»&#xa0;: c’est la liste ouverte elle-même, qu’elle remplacerait. Enregistrez d’abord la liste sous un autre nom</translation>
    </message>
    <message>
        <source>Conversion Completed!</source>
        <translation>Conversion terminée&#xa0;!</translation>
    </message>
    <message>
        <source>Error in data format!</source>
        <extracomment>A message of the original program</extracomment>
        <translation>Erreur de format des données&#xa0;!</translation>
    </message>
    <message>
        <source>Writing %1 failed: %2</source>
        <extracomment>%1 is the image file, %2 the system&apos;s reason</extracomment>
        <translation>Échec de l’écriture de %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>Open Recent</source>
        <translation>Ouvrir une liste récente</translation>
    </message>
    <message>
        <source>a new list</source>
        <translation>une nouvelle liste</translation>
    </message>
    <message>
        <source>Orbilog was closed with unsaved changes to %1. Open them?</source>
        <extracomment>%1 is the list&apos;s path, or &quot;a new list&quot;</extracomment>
        <translation>Orbilog a été fermé alors que des modifications apportées à %1 n’étaient pas enregistrées. Les rouvrir&#xa0;?</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Langue</translation>
    </message>
    <message>
        <source>System</source>
        <extracomment>The entry that follows the system&apos;s language</extracomment>
        <translation>Système</translation>
    </message>
    <message>
        <source>Compare With...</source>
        <translation>Comparer avec...</translation>
    </message>
    <message>
        <source>Export...</source>
        <translation>Exporter...</translation>
    </message>
    <message>
        <source>No copy of the unsaved changes can be kept in %1, so a crash would lose them. %2</source>
        <extracomment>%1 is the folder of the copies, %2 the system&apos;s reason</extracomment>
        <translation>Aucune copie des modifications non enregistrées ne peut être conservée dans %1&#xa0;; un plantage les ferait perdre. %2</translation>
    </message>
    <message>
        <source>%1 is saved without a backup: its name is too long for the name of a backup beside it.</source>
        <extracomment>%1 is the list&apos;s path</extracomment>
        <translation>%1 est enregistrée sans copie de sauvegarde&#xa0;: son nom est trop long pour le nom d’une sauvegarde à côté d’elle.</translation>
    </message>
    <message>
        <source>Download Addresses...</source>
        <translation>Adresses de téléchargement...</translation>
    </message>
    <message>
        <source>Print...</source>
        <translation>Imprimer...</translation>
    </message>
    <message>
        <source>Save Sheet as PDF...</source>
        <translation>Enregistrer la fiche en PDF...</translation>
    </message>
</context>
<context>
    <name>orbilog::UpdateChooser</name>
    <message>
        <source>Update Transponders</source>
        <translation>Mettre à jour les transpondeurs</translation>
    </message>
    <message>
        <source>The selected satellite</source>
        <translation>Le satellite sélectionné</translation>
    </message>
    <message>
        <source>All satellites</source>
        <translation>Tous les satellites</translation>
    </message>
    <message>
        <source>Keep transponders that the sources do not have</source>
        <translation>Conserver les transpondeurs absents des sources</translation>
    </message>
    <message>
        <source>Add satellites that only the sources have</source>
        <translation>Ajouter les satellites présents uniquement dans les sources</translation>
    </message>
</context>
<context>
    <name>orbilog::UpdateReviewWindow</name>
    <message>
        <source>Summary of the update</source>
        <translation>Résumé de la mise à jour</translation>
    </message>
    <message>
        <source>Changes of the update</source>
        <translation>Modifications de la mise à jour</translation>
    </message>
    <message>
        <source>Apply the chosen changes to this list</source>
        <translation>Appliquer les modifications choisies à cette liste</translation>
    </message>
    <message>
        <source>Not in the sources: left as it is</source>
        <translation>Absent des sources : laissé tel quel</translation>
    </message>
    <message>
        <source>After the update</source>
        <translation>Après la mise à jour</translation>
    </message>
</context>
<context>
    <name>orbilog::WebSourcesEditor</name>
    <message>
        <source>Download Addresses</source>
        <translation>Adresses de téléchargement</translation>
    </message>
    <message>
        <source>The satellites.xml files and scan tables to download, one a line: a name and its address, or the address alone. Lines that begin with # are passed over.</source>
        <translation>Les fichiers satellites.xml et les tables de balayage à télécharger, un par ligne : un nom et son adresse, ou l’adresse seule. Les lignes qui commencent par # sont ignorées.</translation>
    </message>
    <message>
        <source>Addresses</source>
        <translation>Adresses</translation>
    </message>
</context>
</TS>
