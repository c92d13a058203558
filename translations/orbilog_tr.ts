<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="tr_TR">
<context>
    <name>Caption</name>
    <message>
        <source>WARNING</source>
        <extracomment>The caption of a box of the original program</extracomment>
        <translation>UYARI</translation>
    </message>
    <message>
        <source>ERROR</source>
        <extracomment>The caption of a box of the original program</extracomment>
        <translation>HATA</translation>
    </message>
    <message>
        <source>INFO</source>
        <extracomment>The caption of a box of the original program</extracomment>
        <translation>BİLGİ</translation>
    </message>
    <message>
        <source>PROMPT</source>
        <extracomment>The caption of a box of the original program</extracomment>
        <translation>BİLDİRİM</translation>
    </message>
    <message>
        <source>WARRING</source>
        <extracomment>The caption of a box of the original program, misspelt there for WARNING</extracomment>
        <translation>UYARI</translation>
    </message>
</context>
<context>
    <name>DishSheet</name>
    <message>
        <source>Dish: %1</source>
        <translation>Çanak: %1</translation>
    </message>
    <message>
        <source>Magnetic declination: not known on %1, which the World Magnetic Model 2025 does not cover (2025 to 2029); the magnetic azimuths are left out</source>
        <translation>Manyetik sapma: %1 için bilinmiyor; World Magnetic Model 2025 bu tarihi kapsamıyor (2025–2029); manyetik azimutlar verilmedi</translation>
    </message>
    <message>
        <source>Magnetic declination: %1° %2 (World Magnetic Model 2025); magnetic azimuth = true azimuth − declination</source>
        <translation>Manyetik sapma: %1° %2 (World Magnetic Model 2025); manyetik azimut = gerçek azimut − sapma</translation>
    </message>
    <message>
        <source>west</source>
        <translation>batı</translation>
    </message>
    <message>
        <source>east</source>
        <translation>doğu</translation>
    </message>
    <message>
        <source>List: %1    Receiver: %2    Date: %3</source>
        <translation>Liste: %1    Alıcı: %2    Tarih: %3</translation>
    </message>
    <message>
        <source>Switch ports</source>
        <translation>Anahtar portları</translation>
    </message>
    <message>
        <source>No satellite is on a DiSEqC switch port.</source>
        <translation>Hiçbir uydu bir DiSEqC anahtarının portunda değil.</translation>
    </message>
    <message>
        <source>The orbit from the dish</source>
        <translation>Çanaktan görülen yörünge</translation>
    </message>
    <message>
        <source>Transponders of %1</source>
        <translation>Transponderler: %1</translation>
    </message>
    <message>
        <source>Page %1 of %2</source>
        <translation>Sayfa %1 / %2</translation>
    </message>
    <message>
        <source>Dish Sheet</source>
        <translation>Çanak Sayfası</translation>
    </message>
    <message>
        <source>Satellite</source>
        <translation>Uydu</translation>
    </message>
    <message>
        <source>Position</source>
        <translation>Konum</translation>
    </message>
    <message>
        <source>LNB
low</source>
        <translation>LNB
düşük</translation>
    </message>
    <message>
        <source>LNB
high</source>
        <translation>LNB
yüksek</translation>
    </message>
    <message>
        <source>22 kHz</source>
        <translation>22 kHz</translation>
    </message>
    <message>
        <source>DiSEqC
mode</source>
        <translation>DiSEqC
modu</translation>
    </message>
    <message>
        <source>Band
type</source>
        <translation>Bant
türü</translation>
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
        <translation>Kullanıcı
bandı</translation>
    </message>
    <message>
        <source>Centre
MHz</source>
        <translation>Merkez
MHz</translation>
    </message>
    <message>
        <source>Trans-
ponders</source>
        <translation>Trans-
ponderler</translation>
    </message>
    <message>
        <source>Band</source>
        <translation>Bant</translation>
    </message>
    <message>
        <source>Azimuth
true</source>
        <translation>Azimut
gerçek</translation>
    </message>
    <message>
        <source>Azimuth
magnetic</source>
        <translation>Azimut
manyetik</translation>
    </message>
    <message>
        <source>Elevation</source>
        <translation>Elevasyon</translation>
    </message>
    <message>
        <source>LNB
skew</source>
        <translation>LNB
açısı</translation>
    </message>
    <message>
        <source>below the horizon</source>
        <translation>ufkun altında</translation>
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
        <translation>! %1 farklı konumlardaki uydular için kullanılıyor: bir LNB tek bir konumu görür, kablolamayı kontrol edin</translation>
    </message>
    <message>
        <source>Frequency MHz</source>
        <translation>Frekans MHz</translation>
    </message>
    <message>
        <source>Polarity</source>
        <translation>Polarite</translation>
    </message>
    <message>
        <source>Symbol rate kS/s</source>
        <translation>Sembol oranı kS/s</translation>
    </message>
    <message>
        <source>IF MHz</source>
        <translation>Ara frekans MHz</translation>
    </message>
    <message>
        <source>The sheet could not be printed: the printer did not start</source>
        <translation>Sayfa yazdırılamadı: yazıcı başlamadı</translation>
    </message>
    <message>
        <source>The sheet could not be printed: the printer took no new page</source>
        <translation>Sayfa yazdırılamadı: yazıcı yeni sayfa almadı</translation>
    </message>
    <message>
        <source>The sheet could not be printed: the printer did not finish</source>
        <translation>Sayfa yazdırılamadı: yazıcı işi bitirmedi</translation>
    </message>
</context>
<context>
    <name>FileQuestions</name>
    <message>
        <source>%1 was changed by another program since it was opened. Replace it with this list?</source>
        <extracomment>%1 is the list file&apos;s path</extracomment>
        <translation>%1, açıldığından bu yana başka bir program tarafından değiştirildi. Üzerine bu liste yazılsın mı?</translation>
    </message>
    <message>
        <source>%1 already exists.
Do you want to replace it?</source>
        <extracomment>%1 is the file&apos;s path</extracomment>
        <translation>%1 zaten var.
Üzerine yazmak istiyor musunuz?</translation>
    </message>
    <message>
        <source>%1 was changed by another program since it was opened. Convert the list as this window shows it?</source>
        <extracomment>%1 is the list file&apos;s path</extracomment>
        <translation>%1, açıldığından bu yana başka bir program tarafından değiştirildi. Liste bu pencerede göründüğü haliyle dönüştürülsün mü?</translation>
    </message>
</context>
<context>
    <name>FormAccessibility</name>
    <message>
        <source>Satellites and transponders</source>
        <translation>Uydular ve transponderler</translation>
    </message>
    <message>
        <source>Longitude east or west</source>
        <translation>Boylam doğu veya batı</translation>
    </message>
    <message>
        <source>Receiver model</source>
        <translation>Alıcı modeli</translation>
    </message>
    <message>
        <source>Convert for</source>
        <translation>Dönüştürme hedefi</translation>
    </message>
    <message>
        <source>How the receiver reaches this satellite&apos;s LNB: DiSEqC 1.0 and 1.1 switches, or Unicable A or B. Lists of the RX2135S and the RX4357S have it; lists of the RX5173K have Band Type in its place</source>
        <translation>Alıcının bu uydunun LNB&apos;sine nasıl ulaştığı: DiSEqC 1.0 ve 1.1 anahtarları ya da Unicable A veya B. Bu alan RX2135S ve RX4357S listelerinde bulunur; RX5173K listelerinde yerinde &quot;Bant Tipi&quot; vardır</translation>
    </message>
    <message>
        <source>The satellite&apos;s band, C or Ku. Lists of the RX5173K have it in place of DisEqC Mode</source>
        <translation>Uydunun bandı, C veya Ku. Bu alan RX5173K listelerinde &quot;DisEqC Modu&quot; yerine bulunur</translation>
    </message>
    <message>
        <source>The input of a DiSEqC 1.0 switch the LNB is on, 1 to 4, or OFF without such a switch</source>
        <translation>LNB&apos;nin bağlı olduğu DiSEqC 1.0 anahtarının girişi, 1 ile 4 arası, ya da böyle bir anahtar yoksa KAPALI</translation>
    </message>
    <message>
        <source>The input of a DiSEqC 1.1 switch the LNB is on, 1 to 16, or OFF without such a switch</source>
        <translation>LNB&apos;nin bağlı olduğu DiSEqC 1.1 anahtarının girişi, 1 ile 16 arası, ya da böyle bir anahtar yoksa KAPALI</translation>
    </message>
    <message>
        <source>The Unicable IF channel the receiver uses for this satellite, at most 2 characters; only with DisEqC Mode Unicable A or B</source>
        <translation>Alıcının bu uydu için kullandığı Unicable IF kanalı, en fazla 2 karakter; yalnızca &quot;DisEqC Modu&quot; Unicable A veya B iken</translation>
    </message>
    <message>
        <source>The centre frequency of that Unicable IF channel, at most 5 characters; only with DisEqC Mode Unicable A or B</source>
        <translation>Bu Unicable IF kanalının merkez frekansı, en fazla 5 karakter; yalnızca &quot;DisEqC Modu&quot; Unicable A veya B iken</translation>
    </message>
    <message>
        <source>Puts the values of Sat Info into the selected satellite</source>
        <translation>&quot;Uydu Bilgisi&quot; değerlerini seçili uyduya yazar</translation>
    </message>
    <message>
        <source>Puts the values of TP Info into the selected transponder</source>
        <translation>&quot;TP Bilgisi&quot; değerlerini seçili transpondere yazar</translation>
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

Alıcınızın uydu listesini düzenler ve alıcının USB diskten yüklediği imaj dosyasına dönüştürür.

Uydular ve transponderler, kendi listelerinizden ve içe aktardığınız tarama tablolarından ve satellites.xml dosyalarından gelir.

MIT lisansı altında özgür yazılım. Copyright (c) 2026 The Orbilog developers.</translation>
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
        <translation>Listeler ve imajlar(*.obw;*.obd;*.bin;*.BIN)|*.obw;*.obd;*.bin;*.BIN</translation>
    </message>
    <message>
        <source>satellites.xml for Enigma2(*.xml)|*.xml|CSV for spreadsheets(*.csv)|*.csv</source>
        <extracomment>The file dialog&apos;s filter: keep &quot;satellites.xml&quot;, the &quot;|&quot;s and the patterns</extracomment>
        <translation>Enigma2 için satellites.xml(*.xml)|*.xml|Hesap tabloları için CSV(*.csv)|*.csv</translation>
    </message>
    <message>
        <source>The other list is for the %1, whose values may mean other things; Take Over takes them as they are.</source>
        <extracomment>%1 is the other list&apos;s receiver model, such as RX5173K</extracomment>
        <translation>Diğer liste %1 alıcısı içindir ve değerleri başka anlamlara gelebilir; &quot;Aktar&quot; bunları olduğu gibi alır.</translation>
    </message>
    <message>
        <source>Cannot export to &quot;%1&quot;: it is the open list itself, which it would replace</source>
        <extracomment>%1 is the file&apos;s path</extracomment>
        <translation>&quot;%1&quot; dosyasına dışa aktarılamıyor: bu dosya açık listenin kendisi; üzerine yazılırdı</translation>
    </message>
    <message>
        <source>Compare With</source>
        <extracomment>The title of Compare With&apos;s file dialog</extracomment>
        <translation>Karşılaştır</translation>
    </message>
    <message>
        <source>Exported the list to %1.</source>
        <extracomment>%1 is the file written</extracomment>
        <translation>Liste %1 dosyasına aktarıldı.</translation>
    </message>
</context>
<context>
    <name>ListLines</name>
    <message>
        <source>The text holds a character that a list cannot hold</source>
        <translation>Metin, bir listede bulunamayacak bir karakter içeriyor</translation>
    </message>
</context>
<context>
    <name>ListMarks</name>
    <message>
        <source>Some of its transponders have findings</source>
        <translation>Bazı transponderleri için bulgular var</translation>
    </message>
</context>
<context>
    <name>ListTools</name>
    <message>
        <source>Not found</source>
        <translation>Bulunamadı</translation>
    </message>
    <message>
        <source>Passed the end; went on from the top</source>
        <translation>Sona ulaşıldı; baştan devam edildi</translation>
    </message>
    <message>
        <source>Passed the top; went on from the end</source>
        <translation>Başa ulaşıldı; sondan devam edildi</translation>
    </message>
</context>
<context>
    <name>OrbitWindow</name>
    <message>
        <source>azimuth %1°, elevation %2°, skew %3°</source>
        <extracomment>The dish&apos;s look angles to a satellite, in degrees</extracomment>
        <translation>azimut %1°, elevasyon %2°, LNB açısı %3°</translation>
    </message>
    <message>
        <source>%1: below the horizon</source>
        <extracomment>%1 is the look angles</extracomment>
        <translation>%1: ufkun altında</translation>
    </message>
    <message>
        <source>%1: above the horizon</source>
        <extracomment>%1 is the look angles</extracomment>
        <translation>%1: ufkun üstünde</translation>
    </message>
</context>
<context>
    <name>PrintSheet</name>
    <message>
        <source>Untitled</source>
        <extracomment>The name of a list that was never saved, as the sheet shows it</extracomment>
        <translation>Adsız</translation>
    </message>
    <message>
        <source>Cannot save the sheet to &quot;%1&quot;: it is the open list itself, which it would replace</source>
        <extracomment>%1 is the file&apos;s path</extracomment>
        <translation>Sayfa &quot;%1&quot; olarak kaydedilemiyor: bu, açık listenin kendisi ve onun yerine geçerdi</translation>
    </message>
</context>
<context>
    <name>Prompts</name>
    <message>
        <source>New List</source>
        <translation>Yeni Liste</translation>
    </message>
    <message>
        <source>Receiver model:</source>
        <translation>Alıcı modeli:</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <extracomment>The buttons of the question about unsaved changes: &amp; marks each one&apos;s key</extracomment>
        <translation>&amp;Kaydet</translation>
    </message>
    <message>
        <source>&amp;Discard</source>
        <translation>&amp;Yoksay</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;İptal</translation>
    </message>
    <message>
        <source>Export</source>
        <extracomment>The title of Export&apos;s file dialog</extracomment>
        <translation>Dışa Aktar</translation>
    </message>
    <message>
        <source>Read the scan tables that come with Orbilog?</source>
        <translation>Orbilog ile gelen tarama tabloları okunsun mu?</translation>
    </message>
    <message>
        <source>&amp;Read Them</source>
        <extracomment>A button of the question whether to read the scan tables that come with Orbilog</extracomment>
        <translation>&amp;Oku</translation>
    </message>
    <message>
        <source>Choose &amp;Files...</source>
        <extracomment>A button of the question whether to read the scan tables that come with Orbilog</extracomment>
        <translation>&amp;Dosya seç...</translation>
    </message>
    <message>
        <source>Download current data from the list of addresses, or choose files?</source>
        <translation>Güncel veriler adres listesinden indirilsin mi, yoksa dosya mı seçilsin?</translation>
    </message>
    <message>
        <source>Download Current Data</source>
        <extracomment>A button of the question where to read scan tables: download today&apos;s satellites.xml</extracomment>
        <translation>Güncel Verileri İndir</translation>
    </message>
    <message>
        <source>Save Sheet as PDF</source>
        <extracomment>The title of the file dialog of Save Sheet as PDF</extracomment>
        <translation>Sayfayı PDF olarak kaydet</translation>
    </message>
    <message>
        <source>PDF documents|*.pdf</source>
        <extracomment>The file dialog&apos;s filter: keep the &quot;|&quot; and the pattern</extracomment>
        <translation>PDF belgeleri|*.pdf</translation>
    </message>
</context>
<context>
    <name>ScanCommands</name>
    <message>
        <source>Scan tables and satellites.xml(*)|*</source>
        <extracomment>The file dialog&apos;s filter: keep &quot;satellites.xml&quot;, &quot;|&quot; and the pattern</extracomment>
        <translation>Tarama tabloları ve satellites.xml(*)|*</translation>
    </message>
    <message>
        <source>Reading scan tables...</source>
        <translation>Tarama tabloları okunuyor...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>İptal</translation>
    </message>
    <message>
        <source>The files hold no satellite with DVB-S transponders.</source>
        <translation>Dosyalarda DVB-S transponderi olan hiçbir uydu yok.</translation>
    </message>
    <message>
        <source>Import Satellites</source>
        <translation>Uyduları İçe Aktar</translation>
    </message>
    <message>
        <source>Update Transponders</source>
        <translation>Transponderleri Güncelle</translation>
    </message>
    <message>
        <source>Dated %1</source>
        <extracomment>%1 is the date (2024-03-01) of the newest scan table that comes with Orbilog</extracomment>
        <translation>%1 tarihli</translation>
    </message>
    <message>
        <source>Version %1</source>
        <extracomment>%1 is the version of the scan tables that come with Orbilog</extracomment>
        <translation>Sürüm %1</translation>
    </message>
    <message>
        <source>Downloading...</source>
        <translation>İndiriliyor...</translation>
    </message>
    <message>
        <source>%1 bytes received</source>
        <extracomment>%1 is a number of bytes, such as 1,234,567</extracomment>
        <translation>%1 bayt alındı</translation>
    </message>
</context>
<context>
    <name>TForm1</name>
    <message>
        <source>Open/Save Path:</source>
        <translation>Aç/Kaydet yolu:</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Aç</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Kaydet</translation>
    </message>
    <message>
        <source>Add Sat</source>
        <extracomment>Sat: satellite</extracomment>
        <translation>Sat Ekle</translation>
    </message>
    <message>
        <source>Add TP</source>
        <extracomment>TP: transponder</extracomment>
        <translation>TP Ekle</translation>
    </message>
    <message>
        <source>Del Sat</source>
        <extracomment>Sat: satellite</extracomment>
        <translation>Sat Sil</translation>
    </message>
    <message>
        <source>Del TP</source>
        <extracomment>TP: transponder</extracomment>
        <translation>TP Sil</translation>
    </message>
    <message>
        <source>Convert</source>
        <extracomment>Converts the list into the receiver&apos;s image file</extracomment>
        <translation>Dönüştür</translation>
    </message>
    <message>
        <source>Programmer</source>
        <translation>Programlayıcı</translation>
    </message>
    <message>
        <source>USB Disk</source>
        <translation>USB Disk</translation>
    </message>
    <message>
        <source>Convert Path:</source>
        <translation>Dönüşüm yolu:</translation>
    </message>
    <message>
        <source>Sat Info</source>
        <extracomment>The panel of the satellite&apos;s values</extracomment>
        <translation>Uydu Bilgisi</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Ad</translation>
    </message>
    <message>
        <source>LNB Low</source>
        <extracomment>The LNB local oscillator frequency for the low band, in MHz (a term of the trade)</extracomment>
        <translation>LNB Düşük</translation>
    </message>
    <message>
        <source>LNB High</source>
        <extracomment>The LNB local oscillator frequency for the high band, in MHz (a term of the trade)</extracomment>
        <translation>LNB Yüksek</translation>
    </message>
    <message>
        <source>Longitude</source>
        <extracomment>The orbital position of the satellite, in degrees</extracomment>
        <translation>Boylam</translation>
    </message>
    <message>
        <source>22K</source>
        <extracomment>The 22 kHz tone that switches the LNB to its high band (a term of the trade)</extracomment>
        <translation>22K</translation>
    </message>
    <message>
        <source>OFF</source>
        <extracomment>Off, as the receiver shows it</extracomment>
        <translation>KAPALI</translation>
    </message>
    <message>
        <source>ON</source>
        <extracomment>On, as the receiver shows it</extracomment>
        <translation>AÇIK</translation>
    </message>
    <message>
        <source>DisEqC Mode</source>
        <extracomment>DiSEqC: the switch protocol of satellite dishes, spelled so by the original program</extracomment>
        <translation>DisEqC Modu</translation>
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
        <translation>Bant Tipi</translation>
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
        <translation>IF Kanalı</translation>
    </message>
    <message>
        <source>Center Freq</source>
        <extracomment>The centre frequency of the Unicable user band, in MHz</extracomment>
        <translation>Merkez Frek.</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Güncelle</translation>
    </message>
    <message>
        <source>TP Info</source>
        <extracomment>The panel of the transponder&apos;s (TP) values</extracomment>
        <translation>TP Bilgisi</translation>
    </message>
    <message>
        <source>Freq</source>
        <extracomment>The transponder&apos;s frequency, in MHz</extracomment>
        <translation>Frekans</translation>
    </message>
    <message>
        <source>symbol rate</source>
        <extracomment>The transponder&apos;s symbol rate, in kS/s (a term of the trade)</extracomment>
        <translation>Sembol Oranı</translation>
    </message>
    <message>
        <source>polary</source>
        <extracomment>The transponder&apos;s polarisation, V or H; the spelling is the original program&apos;s</extracomment>
        <translation>Polarizasyon</translation>
    </message>
</context>
<context>
    <name>ToolWindow</name>
    <message>
        <source>Close</source>
        <translation>Kapat</translation>
    </message>
</context>
<context>
    <name>TypedValues</name>
    <message>
        <source>&apos;%1&apos; is not a valid integer value</source>
        <extracomment>A message of the original program; %1 is the value typed, keep the quotes around it</extracomment>
        <translation>&apos;%1&apos; geçerli bir tamsayı değeri değil</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a valid floating point value</source>
        <extracomment>A message of the original program; %1 is the value typed, keep the quotes around it</extracomment>
        <translation>&apos;%1&apos; geçerli bir kayan noktalı değer değil</translation>
    </message>
    <message>
        <source>Field: %1. The list takes a decimal point (%2).</source>
        <extracomment>%1 is the label of the field, such as Longitude; %2 the number typed, with a decimal point in place of the comma, such as 19.3</extracomment>
        <translation>Alan: %1. Liste ondalık ayırıcı olarak nokta alır (%2).</translation>
    </message>
    <message>
        <source>Field: %1.</source>
        <extracomment>%1 is the label of the field the value was typed in, such as LNB Low</extracomment>
        <translation>Alan: %1.</translation>
    </message>
</context>
<context>
    <name>WindowRules</name>
    <message>
        <source>Line %1: %2.
Saving the list leaves that out.</source>
        <extracomment>%1 is a line of the list file, %2 what a NUL byte there ended</extracomment>
        <translation>Satır %1: %2.
Liste kaydedilirken bu kısım dışarıda bırakılır.</translation>
    </message>
    <message>
        <source>%1 and %2 more</source>
        <extracomment>%1 the first few line numbers, %2 how many more lines there are</extracomment>
        <translation>%1 ve %2 satır daha</translation>
    </message>
    <message>
        <source>1 line of this list was skipped because it holds neither 10 nor 3 fields: line %1.
Saving the list leaves it out.</source>
        <extracomment>%1 is the line&apos;s number</extracomment>
        <translation>Bu listenin 1 satırı, 10 ya da 3 alan içermediği için atlandı: satır %1.
Liste kaydedilirken bu satır dışarıda bırakılır.</translation>
    </message>
    <message>
        <source>%1 lines of this list were skipped because they hold neither 10 nor 3 fields: lines %2.
Saving the list leaves them out.</source>
        <extracomment>%1 is a count of lines, more than 1; %2 their numbers</extracomment>
        <translation>Bu listenin %1 satırı, 10 ya da 3 alan içermediği için atlandı: satırlar %2.
Liste kaydedilirken bu satırlar dışarıda bırakılır.</translation>
    </message>
    <message>
        <source>Line %1: its 1 transponder is left out too, with no satellite above it.</source>
        <translation>Satır %1: üstünde uydu olmadığından 1 transponderi de dışarıda bırakıldı.</translation>
    </message>
    <message>
        <source>Line %1: its %2 transponders are left out too, with no satellite above them.</source>
        <translation>Satır %1: üstünde uydu olmadığından %2 transponderi de dışarıda bırakıldı.</translation>
    </message>
    <message>
        <source>Line %1: its 1 transponder is now under %2.</source>
        <translation>Satır %1: 1 transponderi artık %2 uydusunun altında.</translation>
    </message>
    <message>
        <source>Line %1: its %2 transponders are now under %3.</source>
        <translation>Satır %1: %2 transponderi artık %3 uydusunun altında.</translation>
    </message>
    <message>
        <source>And so for 1 more line.</source>
        <translation>Aynısı 1 satır daha için geçerli.</translation>
    </message>
    <message>
        <source>And so for %1 more lines.</source>
        <translation>Aynısı %1 satır daha için geçerli.</translation>
    </message>
</context>
<context>
    <name>orbilog::ChartView</name>
    <message>
        <source>%1 MHz wide</source>
        <extracomment>%1 is the width the transponder takes on the band, in MHz</extracomment>
        <translation>%1 MHz genişliğinde</translation>
    </message>
    <message>
        <source>%1 band</source>
        <extracomment>%1 is the band&apos;s name: C, Ku or Ka</extracomment>
        <translation>%1 bandı</translation>
    </message>
    <message>
        <source>%1 band, low band</source>
        <extracomment>%1 is the band&apos;s name: C, Ku or Ka</extracomment>
        <translation>%1 bandı, alt bant</translation>
    </message>
    <message>
        <source>%1 band, high band</source>
        <extracomment>%1 is the band&apos;s name: C, Ku or Ka</extracomment>
        <translation>%1 bandı, üst bant</translation>
    </message>
    <message>
        <source>outside what the LNB brings into the tuner</source>
        <translation>LNB&apos;nin tunere getirdiği aralığın dışında</translation>
    </message>
    <message>
        <source>horizontal</source>
        <translation>yatay</translation>
    </message>
    <message>
        <source>vertical</source>
        <translation>dikey</translation>
    </message>
</context>
<context>
    <name>orbilog::ChartWindow</name>
    <message>
        <source>Transponder Chart</source>
        <translation>Transponder Grafiği</translation>
    </message>
    <message>
        <source>Save Picture...</source>
        <translation>Resmi Kaydet...</translation>
    </message>
</context>
<context>
    <name>orbilog::CheckListWindow</name>
    <message>
        <source>Check List</source>
        <translation>Liste Denetimi</translation>
    </message>
    <message>
        <source>Satellite</source>
        <translation>Uydu</translation>
    </message>
    <message>
        <source>Transponder</source>
        <translation>Transponder</translation>
    </message>
    <message>
        <source>Finding</source>
        <translation>Bulgu</translation>
    </message>
    <message>
        <source>No findings: the list fits the receiver and the tuner.</source>
        <translation>Bulgu yok: liste alıcıya ve tunere uygun.</translation>
    </message>
    <message>
        <source>1 finding</source>
        <translation>1 bulgu</translation>
    </message>
    <message>
        <source>%1 findings</source>
        <translation>%1 bulgu</translation>
    </message>
    <message>
        <source>Findings of the checks</source>
        <translation>Denetimlerin bulguları</translation>
    </message>
</context>
<context>
    <name>orbilog::CompareWindow</name>
    <message>
        <source>Compare With %1</source>
        <translation>%1 ile Karşılaştırma</translation>
    </message>
    <message>
        <source>Difference</source>
        <translation>Fark</translation>
    </message>
    <message>
        <source>This list</source>
        <translation>Bu liste</translation>
    </message>
    <message>
        <source>The other list</source>
        <translation>Diğer liste</translation>
    </message>
    <message>
        <source>Take Over</source>
        <translation>Aktar</translation>
    </message>
    <message>
        <source>Make this list as the other one in the chosen differences</source>
        <translation>Bu listeyi seçili farklarda diğer listeyle aynı yapar</translation>
    </message>
    <message>
        <source>The lists are the same.</source>
        <extracomment>The counts of a comparison of two lists</extracomment>
        <translation>Listeler aynı.</translation>
    </message>
    <message>
        <source>Satellites: %1 added, %2 removed, %3 changed. Transponders: %4 added, %5 removed, %6 changed.</source>
        <translation>Uydular: %1 eklendi, %2 kaldırıldı, %3 değiştirildi. Transponderler: %4 eklendi, %5 kaldırıldı, %6 değiştirildi.</translation>
    </message>
    <message>
        <source>The satellites stand in another order; Take Over leaves the order.</source>
        <translation>Uydular farklı sırada; &quot;Aktar&quot; sırayı değiştirmez.</translation>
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
        <translation>Transponderler farklı sırada</translation>
    </message>
    <message>
        <source>Differences</source>
        <translation>Farklar</translation>
    </message>
</context>
<context>
    <name>orbilog::FindBox</name>
    <message>
        <source>Find</source>
        <translation>Bul</translation>
    </message>
    <message>
        <source>Name, transponder or position (19.2E)</source>
        <translation>Ad, transponder veya konum (19.2E)</translation>
    </message>
    <message>
        <source>Find Next</source>
        <translation>Sonrakini Bul</translation>
    </message>
    <message>
        <source>Text to find</source>
        <translation>Aranacak metin</translation>
    </message>
</context>
<context>
    <name>orbilog::OrbitWindow</name>
    <message>
        <source>Orbit</source>
        <translation>Yörünge</translation>
    </message>
    <message>
        <source>longitude</source>
        <translation>boylam</translation>
    </message>
    <message>
        <source>Save Picture...</source>
        <translation>Resmi Kaydet...</translation>
    </message>
    <message>
        <source>Dish latitude</source>
        <translation>Çanak enlemi</translation>
    </message>
    <message>
        <source>a place such as 52.52N and 13.40E</source>
        <translation>52.52N ve 13.40E gibi bir konum</translation>
    </message>
</context>
<context>
    <name>orbilog::SatelliteChooser</name>
    <message>
        <source>Import Satellites</source>
        <translation>Uyduları İçe Aktar</translation>
    </message>
    <message>
        <source>Filter by name or position</source>
        <translation>Ada veya konuma göre filtrele</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Tümünü Seç</translation>
    </message>
    <message>
        <source>Select None</source>
        <translation>Hiçbirini Seçme</translation>
    </message>
    <message>
        <source>One satellite per position and band</source>
        <translation>Her konum ve bant için tek uydu</translation>
    </message>
    <message>
        <source>Position</source>
        <translation>Konum</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Ad</translation>
    </message>
    <message>
        <source>Band</source>
        <translation>Bant</translation>
    </message>
    <message>
        <source>Transponders</source>
        <translation>Transponderler</translation>
    </message>
    <message>
        <source>Details</source>
        <translation>Ayrıntılar</translation>
    </message>
    <message>
        <source>Filter</source>
        <translation>Filtre</translation>
    </message>
    <message>
        <source>Satellites found</source>
        <translation>Bulunan uydular</translation>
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
        <translation>uydu %1, 1 transponder</translation>
    </message>
    <message numerus="yes">
        <source>satellite %1, %n transponders</source>
        <extracomment>A satellite in the tree as a screen reader says it; %1 is what the tree shows, %n how many transponders it has (none, or more than one)</extracomment>
        <translation>
            <numerusform>uydu %1, %n transponder</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>orbilog::SheetOptions</name>
    <message>
        <source>Dish Sheet</source>
        <translation>Çanak Sayfası</translation>
    </message>
    <message>
        <source>Transponders of each satellite</source>
        <translation>Her uydunun transponderleri</translation>
    </message>
    <message>
        <source>Dish latitude</source>
        <translation>Çanak enlemi</translation>
    </message>
    <message>
        <source>Name of the place</source>
        <translation>Yerin adı</translation>
    </message>
    <message>
        <source>a place such as 52.52N and 13.40E</source>
        <translation>52.52N ve 13.40E gibi bir konum</translation>
    </message>
    <message>
        <source>Dish longitude</source>
        <translation>Çanak boylamı</translation>
    </message>
</context>
<context>
    <name>orbilog::TForm1</name>
    <message>
        <source>%1 cannot be written in a list name</source>
        <extracomment>%1 is the character typed, such as Я</extracomment>
        <translation>%1 karakteri listedeki bir ada yazılamaz</translation>
    </message>
    <message>
        <source>Out of memory while expanding memory stream</source>
        <extracomment>A message of the original program</extracomment>
        <translation>Bellek akışı genişletilirken bellek yetersiz kaldı</translation>
    </message>
    <message>
        <source>Unexpected error</source>
        <translation>Beklenmeyen hata</translation>
    </message>
    <message>
        <source>Changes not saved! Save them?</source>
        <translation>Değişiklikler kaydedilmedi! Kaydedilsin mi?</translation>
    </message>
    <message>
        <source>Cut %1</source>
        <extracomment>The undo step; %1 is a satellite&apos;s name or a transponder</extracomment>
        <translation>Kes (%1)</translation>
    </message>
    <message>
        <source>Cannot paste: line %1: %2</source>
        <extracomment>%1 is the line of the pasted text, %2 why it cannot be read</extracomment>
        <translation>Yapıştırılamıyor: satır %1: %2</translation>
    </message>
    <message>
        <source>No select any Sat!</source>
        <extracomment>A message of the original program, in its own English</extracomment>
        <translation>Hiçbir uydu seçilmedi!</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Yapıştır</translation>
    </message>
    <message>
        <source>Cannot drop: line %1: %2</source>
        <extracomment>%1 is the line of the dropped text, %2 why it cannot be read</extracomment>
        <translation>Bırakılamıyor: satır %1: %2</translation>
    </message>
    <message>
        <source>Drop</source>
        <translation>Bırak</translation>
    </message>
    <message>
        <source>Undo</source>
        <extracomment>%1 is the step it takes back, such as &quot;Add Sat&quot;</extracomment>
        <translation>Geri Al</translation>
    </message>
    <message>
        <source>Undo %1</source>
        <translation>Geri Al: %1</translation>
    </message>
    <message>
        <source>Redo</source>
        <extracomment>%1 is the step it does again, such as &quot;Add Sat&quot;</extracomment>
        <translation>Yinele</translation>
    </message>
    <message>
        <source>Redo %1</source>
        <translation>Yinele: %1</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Kes</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopyala</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Sil</translation>
    </message>
    <message>
        <source>Add Satellite</source>
        <translation>Uydu Ekle</translation>
    </message>
    <message>
        <source>Add Transponder</source>
        <translation>Transponder Ekle</translation>
    </message>
    <message>
        <source>Move Up</source>
        <translation>Yukarı Taşı</translation>
    </message>
    <message>
        <source>Move Down</source>
        <translation>Aşağı Taşı</translation>
    </message>
    <message>
        <source>Sort Transponders</source>
        <translation>Transponderleri Sırala</translation>
    </message>
    <message>
        <source>Sort Satellites by Position</source>
        <translation>Uyduları Konuma Göre Sırala</translation>
    </message>
    <message>
        <source>Remove Duplicate Transponders</source>
        <translation>Yinelenen Transponderleri Kaldır</translation>
    </message>
    <message>
        <source>Remove Duplicate Transponders from All Satellites</source>
        <translation>Tüm Uydulardan Yinelenen Transponderleri Kaldır</translation>
    </message>
    <message>
        <source>Find...</source>
        <translation>Bul...</translation>
    </message>
    <message>
        <source>Check List...</source>
        <translation>Listeyi Denetle...</translation>
    </message>
    <message>
        <source>Show Chart</source>
        <translation>Grafiği Göster</translation>
    </message>
    <message>
        <source>Show Orbit</source>
        <translation>Yörüngeyi Göster</translation>
    </message>
    <message>
        <source>Import Satellites...</source>
        <translation>Uyduları İçe Aktar...</translation>
    </message>
    <message>
        <source>Update Transponders...</source>
        <translation>Transponderleri Güncelle...</translation>
    </message>
    <message>
        <source>New List...</source>
        <translation>Yeni Liste...</translation>
    </message>
    <message>
        <source>Keyboard Shortcuts</source>
        <translation>Klavye Kısayolları</translation>
    </message>
    <message>
        <source>About Orbilog</source>
        <translation>Orbilog Hakkında</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Aç</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Kaydet</translation>
    </message>
    <message>
        <source>Save As...</source>
        <translation>Farklı Kaydet...</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Kapat</translation>
    </message>
    <message>
        <source>Menu</source>
        <translation>Menü</translation>
    </message>
    <message>
        <source>Move %1</source>
        <translation>Taşı (%1)</translation>
    </message>
    <message>
        <source>Sort Transponders of %1</source>
        <translation>Transponderleri Sırala (%1)</translation>
    </message>
    <message>
        <source>1 duplicate transponder was removed.</source>
        <translation>1 yinelenen transponder kaldırıldı.</translation>
    </message>
    <message>
        <source>%1 duplicate transponders were removed.</source>
        <translation>%1 yinelenen transponder kaldırıldı.</translation>
    </message>
    <message>
        <source>Name is empty!</source>
        <translation>Ad boş!</translation>
    </message>
    <message>
        <source>Name has a TAB!</source>
        <extracomment>A message of the original program</extracomment>
        <translation>Ad alanında TAB karakteri var!</translation>
    </message>
    <message>
        <source>Name has a quote without its partner! Use ` or ’ instead.</source>
        <extracomment>` and ’ are the characters to type instead of the quote</extracomment>
        <translation>Ad alanında eşi olmayan bir tırnak işareti var! Bunun yerine ` veya ’ kullanın.</translation>
    </message>
    <message>
        <source>No select anything!</source>
        <extracomment>A message of the original program, in its own English</extracomment>
        <translation>Hiçbir şey seçilmedi!</translation>
    </message>
    <message>
        <source>Update %1</source>
        <extracomment>The undo step; %1 is a satellite&apos;s name
----------
The undo step; %1 is a transponder, such as 11362 H 22000</extracomment>
        <translation>Güncelle (%1)</translation>
    </message>
    <message>
        <source>Add Sat</source>
        <translation>Sat Ekle</translation>
    </message>
    <message>
        <source>Add TP</source>
        <translation>TP Ekle</translation>
    </message>
    <message>
        <source>del Sat [ %1 ]</source>
        <extracomment>A question of the original program; %1 is the satellite&apos;s name</extracomment>
        <translation>Uydu silinsin mi? [ %1 ]</translation>
    </message>
    <message>
        <source>Del Sat %1</source>
        <translation>Sat Sil (%1)</translation>
    </message>
    <message>
        <source>No Select Any TP</source>
        <extracomment>A message of the original program, in its own English</extracomment>
        <translation>Hiçbir TP seçilmedi</translation>
    </message>
    <message>
        <source>del TP [ %1 ]</source>
        <extracomment>A question of the original program; %1 is the transponder, such as 11362 H 22000</extracomment>
        <translation>TP silinsin mi? [ %1 ]</translation>
    </message>
    <message>
        <source>Del TP %1</source>
        <translation>TP Sil (%1)</translation>
    </message>
    <message>
        <source>line %1</source>
        <extracomment>Where a value of a list file failed: %1 is its line</extracomment>
        <translation>satır %1</translation>
    </message>
    <message>
        <source>line %1, %2</source>
        <extracomment>%1 is the line of a list file, %2 the panel field&apos;s label, such as LNB Low</extracomment>
        <translation>satır %1, %2</translation>
    </message>
    <message>
        <source>Support File(*.obd;*.obw)|*.obd;*.obw</source>
        <extracomment>The file dialog&apos;s filter: keep &quot;|&quot; and the patterns</extracomment>
        <translation>Desteklenen Dosyalar(*.obd;*.obw)|*.obd;*.obw</translation>
    </message>
    <message>
        <source>%1 is no longer there; it is taken off the recent lists.</source>
        <translation>%1 artık yok; son kullanılanlar listesinden kaldırıldı.</translation>
    </message>
    <message>
        <source>Cannot open file &quot;%1&quot;. It is a folder, a pipe or a device, not a list file</source>
        <extracomment>%1 is the file&apos;s path</extracomment>
        <translation>&quot;%1&quot; dosyası açılamıyor. Bu bir liste dosyası değil; bir klasör, kanal (pipe) ya da aygıt</translation>
    </message>
    <message>
        <source>Unkown Device Type!</source>
        <extracomment>A message of the original program, in its own English</extracomment>
        <translation>Bilinmeyen cihaz türü!</translation>
    </message>
    <message>
        <source>Save File(*.obw)|*.obw</source>
        <extracomment>The file dialog&apos;s filter: keep &quot;|&quot; and the pattern</extracomment>
        <translation>Kayıt Dosyası(*.obw)|*.obw</translation>
    </message>
    <message>
        <source>Cannot save &quot;%1&quot;. %2</source>
        <extracomment>%1 is the file&apos;s path, %2 the system&apos;s reason</extracomment>
        <translation>&quot;%1&quot; kaydedilemiyor. %2</translation>
    </message>
    <message>
        <source>No Data to Convert!</source>
        <translation>Dönüştürülecek veri yok!</translation>
    </message>
    <message>
        <source>Save the new list first: its image is written into the list&apos;s folder.</source>
        <translation>Önce yeni listeyi kaydedin: imaj dosyası listenin klasörüne yazılır.</translation>
    </message>
    <message>
        <source>Cannot write the image &quot;%1&quot;: it is the open list itself, which it would replace. Save the list under another name first</source>
        <extracomment>%1 is the image file&apos;s path</extracomment>
        <translation>&quot;%1&quot; imajı yazılamıyor: bu dosya açık listenin kendisi; üzerine yazılırdı. Önce listeyi başka bir adla kaydedin</translation>
    </message>
    <message>
        <source>Conversion Completed!</source>
        <translation>Dönüştürme tamamlandı!</translation>
    </message>
    <message>
        <source>Error in data format!</source>
        <extracomment>A message of the original program</extracomment>
        <translation>Veri biçiminde hata!</translation>
    </message>
    <message>
        <source>Writing %1 failed: %2</source>
        <extracomment>%1 is the image file, %2 the system&apos;s reason</extracomment>
        <translation>%1 yazılamadı: %2</translation>
    </message>
    <message>
        <source>Open Recent</source>
        <translation>Son Kullanılanlar</translation>
    </message>
    <message>
        <source>a new list</source>
        <translation>yeni bir liste</translation>
    </message>
    <message>
        <source>Orbilog was closed with unsaved changes to %1. Open them?</source>
        <extracomment>%1 is the list&apos;s path, or &quot;a new list&quot;</extracomment>
        <translation>Orbilog, %1 için kaydedilmemiş değişiklikler varken kapandı. Bu değişiklikler açılsın mı?</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Dil</translation>
    </message>
    <message>
        <source>System</source>
        <extracomment>The entry that follows the system&apos;s language</extracomment>
        <translation>Sistem</translation>
    </message>
    <message>
        <source>Compare With...</source>
        <translation>Karşılaştır...</translation>
    </message>
    <message>
        <source>Export...</source>
        <translation>Dışa Aktar...</translation>
    </message>
    <message>
        <source>No copy of the unsaved changes can be kept in %1, so a crash would lose them. %2</source>
        <extracomment>%1 is the folder of the copies, %2 the system&apos;s reason</extracomment>
        <translation>Kaydedilmemiş değişikliklerin kopyası %1 içinde tutulamıyor; bir çökmede kaybolurlar. %2</translation>
    </message>
    <message>
        <source>%1 is saved without a backup: its name is too long for the name of a backup beside it.</source>
        <extracomment>%1 is the list&apos;s path</extracomment>
        <translation>%1 yedeksiz kaydedildi: adı, yanındaki bir yedeğin adı için fazla uzun.</translation>
    </message>
    <message>
        <source>Download Addresses...</source>
        <translation>İndirme Adresleri...</translation>
    </message>
    <message>
        <source>Print...</source>
        <translation>Yazdır...</translation>
    </message>
    <message>
        <source>Save Sheet as PDF...</source>
        <translation>Sayfayı PDF olarak kaydet...</translation>
    </message>
</context>
<context>
    <name>orbilog::UpdateChooser</name>
    <message>
        <source>Update Transponders</source>
        <translation>Transponderleri Güncelle</translation>
    </message>
    <message>
        <source>The selected satellite</source>
        <translation>Seçili uydu</translation>
    </message>
    <message>
        <source>All satellites</source>
        <translation>Tüm uydular</translation>
    </message>
    <message>
        <source>Keep transponders that the sources do not have</source>
        <translation>Kaynaklarda olmayan transponderleri koru</translation>
    </message>
    <message>
        <source>Add satellites that only the sources have</source>
        <translation>Yalnızca kaynaklarda olan uyduları ekle</translation>
    </message>
</context>
<context>
    <name>orbilog::UpdateReviewWindow</name>
    <message>
        <source>Summary of the update</source>
        <translation>Güncellemenin özeti</translation>
    </message>
    <message>
        <source>Changes of the update</source>
        <translation>Güncellemenin değişiklikleri</translation>
    </message>
    <message>
        <source>Apply the chosen changes to this list</source>
        <translation>Seçilen değişiklikleri bu listeye uygula</translation>
    </message>
    <message>
        <source>Not in the sources: left as it is</source>
        <translation>Kaynaklarda yok: olduğu gibi bırakılır</translation>
    </message>
    <message>
        <source>After the update</source>
        <translation>Güncellemeden sonra</translation>
    </message>
</context>
<context>
    <name>orbilog::WebSourcesEditor</name>
    <message>
        <source>Download Addresses</source>
        <translation>İndirme Adresleri</translation>
    </message>
    <message>
        <source>The satellites.xml files and scan tables to download, one a line: a name and its address, or the address alone. Lines that begin with # are passed over.</source>
        <translation>İndirilecek satellites.xml dosyaları ve tarama tabloları, her satırda bir tane: bir ad ve adresi ya da yalnızca adres. # ile başlayan satırlar atlanır.</translation>
    </message>
    <message>
        <source>Addresses</source>
        <translation>Adresler</translation>
    </message>
</context>
</TS>
