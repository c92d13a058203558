<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="uk_UA">
<context>
    <name>Caption</name>
    <message>
        <source>WARNING</source>
        <extracomment>The caption of a box of the original program</extracomment>
        <translation>ПОПЕРЕДЖЕННЯ</translation>
    </message>
    <message>
        <source>ERROR</source>
        <extracomment>The caption of a box of the original program</extracomment>
        <translation>ПОМИЛКА</translation>
    </message>
    <message>
        <source>INFO</source>
        <extracomment>The caption of a box of the original program</extracomment>
        <translation>ІНФОРМАЦІЯ</translation>
    </message>
    <message>
        <source>PROMPT</source>
        <extracomment>The caption of a box of the original program</extracomment>
        <translation>ПОВІДОМЛЕННЯ</translation>
    </message>
    <message>
        <source>WARRING</source>
        <extracomment>The caption of a box of the original program, misspelt there for WARNING</extracomment>
        <translation>ПОПЕРЕДЖЕННЯ</translation>
    </message>
</context>
<context>
    <name>DishSheet</name>
    <message>
        <source>Dish: %1</source>
        <translation>Антена: %1</translation>
    </message>
    <message>
        <source>Magnetic declination: not known on %1, which the World Magnetic Model 2025 does not cover (2025 to 2029); the magnetic azimuths are left out</source>
        <translation>Магнітне схилення: невідоме на %1 — ця дата не входить до World Magnetic Model 2025 (2025–2029); магнітні азимути не вказано</translation>
    </message>
    <message>
        <source>Magnetic declination: %1° %2 (World Magnetic Model 2025); magnetic azimuth = true azimuth − declination</source>
        <translation>Магнітне схилення: %1° %2 (World Magnetic Model 2025); магнітний азимут = істинний азимут − схилення</translation>
    </message>
    <message>
        <source>west</source>
        <translation>західне</translation>
    </message>
    <message>
        <source>east</source>
        <translation>східне</translation>
    </message>
    <message>
        <source>List: %1    Receiver: %2    Date: %3</source>
        <translation>Список: %1    Ресивер: %2    Дата: %3</translation>
    </message>
    <message>
        <source>Switch ports</source>
        <translation>Порти перемикача</translation>
    </message>
    <message>
        <source>No satellite is on a DiSEqC switch port.</source>
        <translation>Жоден супутник не підключено до порту перемикача DiSEqC.</translation>
    </message>
    <message>
        <source>The orbit from the dish</source>
        <translation>Орбіта, видима з антени</translation>
    </message>
    <message>
        <source>Transponders of %1</source>
        <translation>Транспондери: %1</translation>
    </message>
    <message>
        <source>Page %1 of %2</source>
        <translation>Сторінка %1 з %2</translation>
    </message>
    <message>
        <source>Dish Sheet</source>
        <translation>Аркуш антени</translation>
    </message>
    <message>
        <source>Satellite</source>
        <translation>Супутник</translation>
    </message>
    <message>
        <source>Position</source>
        <translation>Позиція</translation>
    </message>
    <message>
        <source>LNB
low</source>
        <translation>LNB
нижній</translation>
    </message>
    <message>
        <source>LNB
high</source>
        <translation>LNB
верхній</translation>
    </message>
    <message>
        <source>22 kHz</source>
        <translation>22 кГц</translation>
    </message>
    <message>
        <source>DiSEqC
mode</source>
        <translation>Режим
DiSEqC</translation>
    </message>
    <message>
        <source>Band
type</source>
        <translation>Тип
діапазону</translation>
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
        <translation>Корист.
канал</translation>
    </message>
    <message>
        <source>Centre
MHz</source>
        <translation>Центр
МГц</translation>
    </message>
    <message>
        <source>Trans-
ponders</source>
        <translation>Транс-
пондери</translation>
    </message>
    <message>
        <source>Band</source>
        <translation>Діапазон</translation>
    </message>
    <message>
        <source>Azimuth
true</source>
        <translation>Азимут
істинний</translation>
    </message>
    <message>
        <source>Azimuth
magnetic</source>
        <translation>Азимут
магнітний</translation>
    </message>
    <message>
        <source>Elevation</source>
        <translation>Кут місця</translation>
    </message>
    <message>
        <source>LNB
skew</source>
        <translation>Нахил
LNB</translation>
    </message>
    <message>
        <source>below the horizon</source>
        <translation>нижче горизонту</translation>
    </message>
    <message>
        <source>DiSEqC 1.0 port %1</source>
        <translation>DiSEqC 1.0, порт %1</translation>
    </message>
    <message>
        <source>DiSEqC 1.1 port %1</source>
        <translation>DiSEqC 1.1, порт %1</translation>
    </message>
    <message>
        <source>DiSEqC 1.1 port %1, 1.0 port %2</source>
        <translation>DiSEqC 1.1, порт %1, 1.0, порт %2</translation>
    </message>
    <message>
        <source>! %1 is used for satellites at different positions: one LNB sees one position, so check the wiring</source>
        <translation>! %1 використовується для супутників на різних позиціях: один LNB бачить одну позицію, перевірте підключення</translation>
    </message>
    <message>
        <source>Frequency MHz</source>
        <translation>Частота, МГц</translation>
    </message>
    <message>
        <source>Polarity</source>
        <translation>Поляризація</translation>
    </message>
    <message>
        <source>Symbol rate kS/s</source>
        <translation>Символьна швидкість, кС/с</translation>
    </message>
    <message>
        <source>IF MHz</source>
        <translation>ПЧ, МГц</translation>
    </message>
    <message>
        <source>The sheet could not be printed: the printer did not start</source>
        <translation>Не вдалося надрукувати аркуш: принтер не запустився</translation>
    </message>
    <message>
        <source>The sheet could not be printed: the printer took no new page</source>
        <translation>Не вдалося надрукувати аркуш: принтер не прийняв нову сторінку</translation>
    </message>
    <message>
        <source>The sheet could not be printed: the printer did not finish</source>
        <translation>Не вдалося надрукувати аркуш: принтер не завершив роботу</translation>
    </message>
</context>
<context>
    <name>FileQuestions</name>
    <message>
        <source>%1 was changed by another program since it was opened. Replace it with this list?</source>
        <extracomment>%1 is the list file&apos;s path</extracomment>
        <translation>Файл %1 було змінено іншою програмою після відкриття. Замінити його цим списком?</translation>
    </message>
    <message>
        <source>%1 already exists.
Do you want to replace it?</source>
        <extracomment>%1 is the file&apos;s path</extracomment>
        <translation>%1 вже існує.
Замінити його?</translation>
    </message>
    <message>
        <source>%1 was changed by another program since it was opened. Convert the list as this window shows it?</source>
        <extracomment>%1 is the list file&apos;s path</extracomment>
        <translation>Файл %1 було змінено іншою програмою після відкриття. Перетворити список у тому вигляді, у якому його показано в цьому вікні?</translation>
    </message>
</context>
<context>
    <name>FormAccessibility</name>
    <message>
        <source>Satellites and transponders</source>
        <translation>Супутники й транспондери</translation>
    </message>
    <message>
        <source>Longitude east or west</source>
        <translation>Довгота: схід або захід</translation>
    </message>
    <message>
        <source>Receiver model</source>
        <translation>Модель ресивера</translation>
    </message>
    <message>
        <source>Convert for</source>
        <translation>Перетворити для</translation>
    </message>
    <message>
        <source>How the receiver reaches this satellite&apos;s LNB: DiSEqC 1.0 and 1.1 switches, or Unicable A or B. Lists of the RX2135S and the RX4357S have it; lists of the RX5173K have Band Type in its place</source>
        <translation>Як ресивер звертається до LNB цього супутника: перемикачі DiSEqC 1.0 і 1.1 або Unicable A чи B. Це поле є у списках RX2135S і RX4357S; у списках RX5173K на його місці «Діапазон»</translation>
    </message>
    <message>
        <source>The satellite&apos;s band, C or Ku. Lists of the RX5173K have it in place of DisEqC Mode</source>
        <translation>Діапазон супутника, C або Ku. Це поле є у списках RX5173K замість «Режим DisEqC»</translation>
    </message>
    <message>
        <source>The input of a DiSEqC 1.0 switch the LNB is on, 1 to 4, or OFF without such a switch</source>
        <translation>Вхід перемикача DiSEqC 1.0, до якого підключено LNB, від 1 до 4, або «Вимк.» без такого перемикача</translation>
    </message>
    <message>
        <source>The input of a DiSEqC 1.1 switch the LNB is on, 1 to 16, or OFF without such a switch</source>
        <translation>Вхід перемикача DiSEqC 1.1, до якого підключено LNB, від 1 до 16, або «Вимк.» без такого перемикача</translation>
    </message>
    <message>
        <source>The Unicable IF channel the receiver uses for this satellite, at most 2 characters; only with DisEqC Mode Unicable A or B</source>
        <translation>Канал ПЧ Unicable, який ресивер використовує для цього супутника, не більше 2 символів; лише з «Режим DisEqC» Unicable A або B</translation>
    </message>
    <message>
        <source>The centre frequency of that Unicable IF channel, at most 5 characters; only with DisEqC Mode Unicable A or B</source>
        <translation>Центральна частота цього каналу ПЧ Unicable, не більше 5 символів; лише з «Режим DisEqC» Unicable A або B</translation>
    </message>
    <message>
        <source>Puts the values of Sat Info into the selected satellite</source>
        <translation>Заносить значення з «Дані супутника» у вибраний супутник</translation>
    </message>
    <message>
        <source>Puts the values of TP Info into the selected transponder</source>
        <translation>Заносить значення з «Дані транспондера» у вибраний транспондер</translation>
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

Редагує список супутників вашого ресивера та перетворює його на образ, який ресивер завантажує з USB-диска.

Супутники й транспондери беруться з ваших власних списків, а також з імпортованих таблиць сканування та файлів satellites.xml.

Вільна програма за ліцензією MIT. Copyright (c) 2026 Розробники Orbilog.</translation>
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
        <translation>Списки та образи(*.obw;*.obd;*.bin;*.BIN)|*.obw;*.obd;*.bin;*.BIN</translation>
    </message>
    <message>
        <source>satellites.xml for Enigma2(*.xml)|*.xml|CSV for spreadsheets(*.csv)|*.csv</source>
        <extracomment>The file dialog&apos;s filter: keep &quot;satellites.xml&quot;, the &quot;|&quot;s and the patterns</extracomment>
        <translation>satellites.xml для Enigma2(*.xml)|*.xml|CSV для електронних таблиць(*.csv)|*.csv</translation>
    </message>
    <message>
        <source>The other list is for the %1, whose values may mean other things; Take Over takes them as they are.</source>
        <extracomment>%1 is the other list&apos;s receiver model, such as RX5173K</extracomment>
        <translation>Інший список призначено для ресивера %1, де його значення можуть означати інше; «Прийняти» переносить їх як є.</translation>
    </message>
    <message>
        <source>Cannot export to &quot;%1&quot;: it is the open list itself, which it would replace</source>
        <extracomment>%1 is the file&apos;s path</extracomment>
        <translation>Неможливо експортувати в «%1»: це сам відкритий список, і експорт замінив би його</translation>
    </message>
    <message>
        <source>Compare With</source>
        <extracomment>The title of Compare With&apos;s file dialog</extracomment>
        <translation>Порівняти з</translation>
    </message>
    <message>
        <source>Exported the list to %1.</source>
        <extracomment>%1 is the file written</extracomment>
        <translation>Список експортовано до %1.</translation>
    </message>
</context>
<context>
    <name>ListLines</name>
    <message>
        <source>The text holds a character that a list cannot hold</source>
        <translation>Текст містить символ, який не можна записати до списку</translation>
    </message>
</context>
<context>
    <name>ListMarks</name>
    <message>
        <source>Some of its transponders have findings</source>
        <translation>Деякі його транспондери мають зауваження</translation>
    </message>
</context>
<context>
    <name>ListTools</name>
    <message>
        <source>Not found</source>
        <translation>Не знайдено</translation>
    </message>
    <message>
        <source>Passed the end; went on from the top</source>
        <translation>Досягнуто кінця; пошук продовжено з початку</translation>
    </message>
    <message>
        <source>Passed the top; went on from the end</source>
        <translation>Досягнуто початку; пошук продовжено з кінця</translation>
    </message>
</context>
<context>
    <name>OrbitWindow</name>
    <message>
        <source>azimuth %1°, elevation %2°, skew %3°</source>
        <extracomment>The dish&apos;s look angles to a satellite, in degrees</extracomment>
        <translation>азимут %1°, кут місця %2°, нахил %3°</translation>
    </message>
    <message>
        <source>%1: below the horizon</source>
        <extracomment>%1 is the look angles</extracomment>
        <translation>%1: нижче горизонту</translation>
    </message>
    <message>
        <source>%1: above the horizon</source>
        <extracomment>%1 is the look angles</extracomment>
        <translation>%1: вище горизонту</translation>
    </message>
</context>
<context>
    <name>PrintSheet</name>
    <message>
        <source>Untitled</source>
        <extracomment>The name of a list that was never saved, as the sheet shows it</extracomment>
        <translation>Без назви</translation>
    </message>
    <message>
        <source>Cannot save the sheet to &quot;%1&quot;: it is the open list itself, which it would replace</source>
        <extracomment>%1 is the file&apos;s path</extracomment>
        <translation>Неможливо зберегти аркуш у «%1»: це сам відкритий список, який було б замінено</translation>
    </message>
</context>
<context>
    <name>Prompts</name>
    <message>
        <source>New List</source>
        <translation>Новий список</translation>
    </message>
    <message>
        <source>Receiver model:</source>
        <translation>Модель ресивера:</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <extracomment>The buttons of the question about unsaved changes: &amp; marks each one&apos;s key</extracomment>
        <translation>&amp;Зберегти</translation>
    </message>
    <message>
        <source>&amp;Discard</source>
        <translation>&amp;Не зберігати</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Скасувати</translation>
    </message>
    <message>
        <source>Export</source>
        <extracomment>The title of Export&apos;s file dialog</extracomment>
        <translation>Експорт</translation>
    </message>
    <message>
        <source>Read the scan tables that come with Orbilog?</source>
        <translation>Прочитати таблиці сканування, що постачаються з Orbilog?</translation>
    </message>
    <message>
        <source>&amp;Read Them</source>
        <extracomment>A button of the question whether to read the scan tables that come with Orbilog</extracomment>
        <translation>&amp;Прочитати</translation>
    </message>
    <message>
        <source>Choose &amp;Files...</source>
        <extracomment>A button of the question whether to read the scan tables that come with Orbilog</extracomment>
        <translation>Вибрати &amp;файли...</translation>
    </message>
    <message>
        <source>Download current data from the list of addresses, or choose files?</source>
        <translation>Завантажити поточні дані зі списку адрес чи вибрати файли?</translation>
    </message>
    <message>
        <source>Download Current Data</source>
        <extracomment>A button of the question where to read scan tables: download today&apos;s satellites.xml</extracomment>
        <translation>Завантажити поточні дані</translation>
    </message>
    <message>
        <source>Save Sheet as PDF</source>
        <extracomment>The title of the file dialog of Save Sheet as PDF</extracomment>
        <translation>Зберегти аркуш як PDF</translation>
    </message>
    <message>
        <source>PDF documents|*.pdf</source>
        <extracomment>The file dialog&apos;s filter: keep the &quot;|&quot; and the pattern</extracomment>
        <translation>Документи PDF|*.pdf</translation>
    </message>
</context>
<context>
    <name>ScanCommands</name>
    <message>
        <source>Scan tables and satellites.xml(*)|*</source>
        <extracomment>The file dialog&apos;s filter: keep &quot;satellites.xml&quot;, &quot;|&quot; and the pattern</extracomment>
        <translation>Таблиці сканування та satellites.xml(*)|*</translation>
    </message>
    <message>
        <source>Reading scan tables...</source>
        <translation>Читання таблиць сканування...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Скасувати</translation>
    </message>
    <message>
        <source>The files hold no satellite with DVB-S transponders.</source>
        <translation>У файлах немає жодного супутника з транспондерами DVB-S.</translation>
    </message>
    <message>
        <source>Import Satellites</source>
        <translation>Імпорт супутників</translation>
    </message>
    <message>
        <source>Update Transponders</source>
        <translation>Оновлення транспондерів</translation>
    </message>
    <message>
        <source>Dated %1</source>
        <extracomment>%1 is the date (2024-03-01) of the newest scan table that comes with Orbilog</extracomment>
        <translation>Від %1</translation>
    </message>
    <message>
        <source>Version %1</source>
        <extracomment>%1 is the version of the scan tables that come with Orbilog</extracomment>
        <translation>Версія %1</translation>
    </message>
    <message>
        <source>Downloading...</source>
        <translation>Завантаження...</translation>
    </message>
    <message>
        <source>%1 bytes received</source>
        <extracomment>%1 is a number of bytes, such as 1,234,567</extracomment>
        <translation>Отримано байтів: %1</translation>
    </message>
</context>
<context>
    <name>TForm1</name>
    <message>
        <source>Open/Save Path:</source>
        <translation>Шлях списку:</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Відкрити</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Зберегти</translation>
    </message>
    <message>
        <source>Add Sat</source>
        <extracomment>Sat: satellite</extracomment>
        <translation>Дод. супутн.</translation>
    </message>
    <message>
        <source>Add TP</source>
        <extracomment>TP: transponder</extracomment>
        <translation>Дод. TP</translation>
    </message>
    <message>
        <source>Del Sat</source>
        <extracomment>Sat: satellite</extracomment>
        <translation>Вид. супутн.</translation>
    </message>
    <message>
        <source>Del TP</source>
        <extracomment>TP: transponder</extracomment>
        <translation>Вид. TP</translation>
    </message>
    <message>
        <source>Convert</source>
        <extracomment>Converts the list into the receiver&apos;s image file</extracomment>
        <translation>Перетворити</translation>
    </message>
    <message>
        <source>Programmer</source>
        <translation>Програматор</translation>
    </message>
    <message>
        <source>USB Disk</source>
        <translation>USB-диск</translation>
    </message>
    <message>
        <source>Convert Path:</source>
        <translation>Шлях образу:</translation>
    </message>
    <message>
        <source>Sat Info</source>
        <extracomment>The panel of the satellite&apos;s values</extracomment>
        <translation>Дані супутника</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Назва</translation>
    </message>
    <message>
        <source>LNB Low</source>
        <extracomment>The LNB local oscillator frequency for the low band, in MHz (a term of the trade)</extracomment>
        <translation>LNB нижн.</translation>
    </message>
    <message>
        <source>LNB High</source>
        <extracomment>The LNB local oscillator frequency for the high band, in MHz (a term of the trade)</extracomment>
        <translation>LNB верхн.</translation>
    </message>
    <message>
        <source>Longitude</source>
        <extracomment>The orbital position of the satellite, in degrees</extracomment>
        <translation>Довгота</translation>
    </message>
    <message>
        <source>22K</source>
        <extracomment>The 22 kHz tone that switches the LNB to its high band (a term of the trade)</extracomment>
        <translation>22K</translation>
    </message>
    <message>
        <source>OFF</source>
        <extracomment>Off, as the receiver shows it</extracomment>
        <translation>Вимк.</translation>
    </message>
    <message>
        <source>ON</source>
        <extracomment>On, as the receiver shows it</extracomment>
        <translation>Увімк.</translation>
    </message>
    <message>
        <source>DisEqC Mode</source>
        <extracomment>DiSEqC: the switch protocol of satellite dishes, spelled so by the original program</extracomment>
        <translation>Режим DisEqC</translation>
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
        <translation>Діапазон</translation>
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
        <translation>Канал ПЧ</translation>
    </message>
    <message>
        <source>Center Freq</source>
        <extracomment>The centre frequency of the Unicable user band, in MHz</extracomment>
        <translation>Центр. част.</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Оновити</translation>
    </message>
    <message>
        <source>TP Info</source>
        <extracomment>The panel of the transponder&apos;s (TP) values</extracomment>
        <translation>Дані транспондера</translation>
    </message>
    <message>
        <source>Freq</source>
        <extracomment>The transponder&apos;s frequency, in MHz</extracomment>
        <translation>Частота</translation>
    </message>
    <message>
        <source>symbol rate</source>
        <extracomment>The transponder&apos;s symbol rate, in kS/s (a term of the trade)</extracomment>
        <translation>Симв. швидк.</translation>
    </message>
    <message>
        <source>polary</source>
        <extracomment>The transponder&apos;s polarisation, V or H; the spelling is the original program&apos;s</extracomment>
        <translation>Поляризація</translation>
    </message>
</context>
<context>
    <name>ToolWindow</name>
    <message>
        <source>Close</source>
        <translation>Закрити</translation>
    </message>
</context>
<context>
    <name>TypedValues</name>
    <message>
        <source>&apos;%1&apos; is not a valid integer value</source>
        <extracomment>A message of the original program; %1 is the value typed, keep the quotes around it</extracomment>
        <translation>&apos;%1&apos; не є допустимим цілим значенням</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a valid floating point value</source>
        <extracomment>A message of the original program; %1 is the value typed, keep the quotes around it</extracomment>
        <translation>&apos;%1&apos; не є допустимим значенням з рухомою комою</translation>
    </message>
    <message>
        <source>Field: %1. The list takes a decimal point (%2).</source>
        <extracomment>%1 is the label of the field, such as Longitude; %2 the number typed, with a decimal point in place of the comma, such as 19.3</extracomment>
        <translation>Поле: %1. Список приймає десяткову крапку (%2).</translation>
    </message>
    <message>
        <source>Field: %1.</source>
        <extracomment>%1 is the label of the field the value was typed in, such as LNB Low</extracomment>
        <translation>Поле: %1.</translation>
    </message>
</context>
<context>
    <name>WindowRules</name>
    <message>
        <source>Line %1: %2.
Saving the list leaves that out.</source>
        <extracomment>%1 is a line of the list file, %2 what a NUL byte there ended</extracomment>
        <translation>Рядок %1: %2.
Під час збереження списку цю частину не буде записано.</translation>
    </message>
    <message>
        <source>%1 and %2 more</source>
        <extracomment>%1 the first few line numbers, %2 how many more lines there are</extracomment>
        <translation>%1 і ще %2</translation>
    </message>
    <message>
        <source>1 line of this list was skipped because it holds neither 10 nor 3 fields: line %1.
Saving the list leaves it out.</source>
        <extracomment>%1 is the line&apos;s number</extracomment>
        <translation>Пропущено 1 рядок цього списку: у ньому не 10 і не 3 поля. Рядок %1.
Під час збереження списку його не буде записано.</translation>
    </message>
    <message>
        <source>%1 lines of this list were skipped because they hold neither 10 nor 3 fields: lines %2.
Saving the list leaves them out.</source>
        <extracomment>%1 is a count of lines, more than 1; %2 their numbers</extracomment>
        <translation>Пропущено рядків цього списку: %1 — у них не 10 і не 3 поля. Рядки %2.
Під час збереження списку їх не буде записано.</translation>
    </message>
    <message>
        <source>Line %1: its 1 transponder is left out too, with no satellite above it.</source>
        <translation>Рядок %1: його єдиний транспондер теж відкинуто, бо над ним немає супутника.</translation>
    </message>
    <message>
        <source>Line %1: its %2 transponders are left out too, with no satellite above them.</source>
        <translation>Рядок %1: його транспондери (%2) теж відкинуто, бо над ними немає супутника.</translation>
    </message>
    <message>
        <source>Line %1: its 1 transponder is now under %2.</source>
        <translation>Рядок %1: його єдиний транспондер тепер належить до супутника %2.</translation>
    </message>
    <message>
        <source>Line %1: its %2 transponders are now under %3.</source>
        <translation>Рядок %1: його транспондери (%2) тепер належать до супутника %3.</translation>
    </message>
    <message>
        <source>And so for 1 more line.</source>
        <translation>І так само ще для 1 рядка.</translation>
    </message>
    <message>
        <source>And so for %1 more lines.</source>
        <translation>І так само ще для рядків: %1.</translation>
    </message>
</context>
<context>
    <name>orbilog::ChartView</name>
    <message>
        <source>%1 MHz wide</source>
        <extracomment>%1 is the width the transponder takes on the band, in MHz</extracomment>
        <translation>Ширина %1 MHz</translation>
    </message>
    <message>
        <source>%1 band</source>
        <extracomment>%1 is the band&apos;s name: C, Ku or Ka</extracomment>
        <translation>діапазон %1</translation>
    </message>
    <message>
        <source>%1 band, low band</source>
        <extracomment>%1 is the band&apos;s name: C, Ku or Ka</extracomment>
        <translation>діапазон %1, нижній піддіапазон</translation>
    </message>
    <message>
        <source>%1 band, high band</source>
        <extracomment>%1 is the band&apos;s name: C, Ku or Ka</extracomment>
        <translation>діапазон %1, верхній піддіапазон</translation>
    </message>
    <message>
        <source>outside what the LNB brings into the tuner</source>
        <translation>поза тим, що LNB подає на тюнер</translation>
    </message>
    <message>
        <source>horizontal</source>
        <translation>горизонтальна</translation>
    </message>
    <message>
        <source>vertical</source>
        <translation>вертикальна</translation>
    </message>
</context>
<context>
    <name>orbilog::ChartWindow</name>
    <message>
        <source>Transponder Chart</source>
        <translation>Діаграма транспондерів</translation>
    </message>
    <message>
        <source>Save Picture...</source>
        <translation>Зберегти зображення...</translation>
    </message>
</context>
<context>
    <name>orbilog::CheckListWindow</name>
    <message>
        <source>Check List</source>
        <translation>Перевірка списку</translation>
    </message>
    <message>
        <source>Satellite</source>
        <translation>Супутник</translation>
    </message>
    <message>
        <source>Transponder</source>
        <translation>Транспондер</translation>
    </message>
    <message>
        <source>Finding</source>
        <translation>Зауваження</translation>
    </message>
    <message>
        <source>No findings: the list fits the receiver and the tuner.</source>
        <translation>Зауважень немає: список підходить для ресивера й тюнера.</translation>
    </message>
    <message>
        <source>1 finding</source>
        <translation>1 зауваження</translation>
    </message>
    <message>
        <source>%1 findings</source>
        <translation>Зауважень: %1</translation>
    </message>
    <message>
        <source>Findings of the checks</source>
        <translation>Зауваження перевірок</translation>
    </message>
</context>
<context>
    <name>orbilog::CompareWindow</name>
    <message>
        <source>Compare With %1</source>
        <translation>Порівняння з %1</translation>
    </message>
    <message>
        <source>Difference</source>
        <translation>Відмінність</translation>
    </message>
    <message>
        <source>This list</source>
        <translation>Цей список</translation>
    </message>
    <message>
        <source>The other list</source>
        <translation>Інший список</translation>
    </message>
    <message>
        <source>Take Over</source>
        <translation>Прийняти</translation>
    </message>
    <message>
        <source>Make this list as the other one in the chosen differences</source>
        <translation>Зробити цей список таким самим, як інший, у вибраних відмінностях</translation>
    </message>
    <message>
        <source>The lists are the same.</source>
        <extracomment>The counts of a comparison of two lists</extracomment>
        <translation>Списки збігаються.</translation>
    </message>
    <message>
        <source>Satellites: %1 added, %2 removed, %3 changed. Transponders: %4 added, %5 removed, %6 changed.</source>
        <translation>Супутники: додано %1, видалено %2, змінено %3. Транспондери: додано %4, видалено %5, змінено %6.</translation>
    </message>
    <message>
        <source>The satellites stand in another order; Take Over leaves the order.</source>
        <translation>Супутники розташовано в іншому порядку; «Прийняти» не змінює порядку.</translation>
    </message>
    <message>
        <source>1 transponder</source>
        <translation>1 транспондер</translation>
    </message>
    <message>
        <source>%1 transponders</source>
        <translation>Транспондерів: %1</translation>
    </message>
    <message>
        <source>Transponder</source>
        <translation>Транспондер</translation>
    </message>
    <message>
        <source>The transponders stand in another order</source>
        <translation>Транспондери розташовано в іншому порядку</translation>
    </message>
    <message>
        <source>Differences</source>
        <translation>Відмінності</translation>
    </message>
</context>
<context>
    <name>orbilog::FindBox</name>
    <message>
        <source>Find</source>
        <translation>Пошук</translation>
    </message>
    <message>
        <source>Name, transponder or position (19.2E)</source>
        <translation>Назва, транспондер або позиція (19.2E)</translation>
    </message>
    <message>
        <source>Find Next</source>
        <translation>Знайти далі</translation>
    </message>
    <message>
        <source>Text to find</source>
        <translation>Текст для пошуку</translation>
    </message>
</context>
<context>
    <name>orbilog::OrbitWindow</name>
    <message>
        <source>Orbit</source>
        <translation>Орбіта</translation>
    </message>
    <message>
        <source>longitude</source>
        <translation>довгота</translation>
    </message>
    <message>
        <source>Save Picture...</source>
        <translation>Зберегти зображення...</translation>
    </message>
    <message>
        <source>Dish latitude</source>
        <translation>Широта антени</translation>
    </message>
    <message>
        <source>a place such as 52.52N and 13.40E</source>
        <translation>місце, наприклад 52.52N і 13.40E</translation>
    </message>
</context>
<context>
    <name>orbilog::SatelliteChooser</name>
    <message>
        <source>Import Satellites</source>
        <translation>Імпорт супутників</translation>
    </message>
    <message>
        <source>Filter by name or position</source>
        <translation>Фільтр за назвою або позицією</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Вибрати все</translation>
    </message>
    <message>
        <source>Select None</source>
        <translation>Зняти вибір</translation>
    </message>
    <message>
        <source>One satellite per position and band</source>
        <translation>Один супутник на позицію й діапазон</translation>
    </message>
    <message>
        <source>Position</source>
        <translation>Позиція</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Назва</translation>
    </message>
    <message>
        <source>Band</source>
        <translation>Діапазон</translation>
    </message>
    <message>
        <source>Transponders</source>
        <translation>Транспондери</translation>
    </message>
    <message>
        <source>Details</source>
        <translation>Докладніше</translation>
    </message>
    <message>
        <source>Filter</source>
        <translation>Фільтр</translation>
    </message>
    <message>
        <source>Satellites found</source>
        <translation>Знайдені супутники</translation>
    </message>
</context>
<context>
    <name>orbilog::SatelliteModel</name>
    <message>
        <source>transponder %1</source>
        <extracomment>A transponder in the tree as a screen reader says it; %1 is what the tree shows</extracomment>
        <translation>транспондер %1</translation>
    </message>
    <message>
        <source>satellite %1, 1 transponder</source>
        <extracomment>A satellite in the tree as a screen reader says it; %1 is what the tree shows</extracomment>
        <translation>супутник %1, 1 транспондер</translation>
    </message>
    <message numerus="yes">
        <source>satellite %1, %n transponders</source>
        <extracomment>A satellite in the tree as a screen reader says it; %1 is what the tree shows, %n how many transponders it has (none, or more than one)</extracomment>
        <translation>
            <numerusform>супутник %1, %n транспондер</numerusform>
            <numerusform>супутник %1, %n транспондери</numerusform>
            <numerusform>супутник %1, %n транспондерів</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>orbilog::SheetOptions</name>
    <message>
        <source>Dish Sheet</source>
        <translation>Аркуш антени</translation>
    </message>
    <message>
        <source>Transponders of each satellite</source>
        <translation>Транспондери кожного супутника</translation>
    </message>
    <message>
        <source>Dish latitude</source>
        <translation>Широта антени</translation>
    </message>
    <message>
        <source>Name of the place</source>
        <translation>Назва місця</translation>
    </message>
    <message>
        <source>a place such as 52.52N and 13.40E</source>
        <translation>місце, наприклад 52.52N і 13.40E</translation>
    </message>
    <message>
        <source>Dish longitude</source>
        <translation>Довгота антени</translation>
    </message>
</context>
<context>
    <name>orbilog::TForm1</name>
    <message>
        <source>%1 cannot be written in a list name</source>
        <extracomment>%1 is the character typed, such as Я</extracomment>
        <translation>Символ %1 неприпустимий у назвах списку</translation>
    </message>
    <message>
        <source>Out of memory while expanding memory stream</source>
        <extracomment>A message of the original program</extracomment>
        <translation>Недостатньо пам’яті під час розширення потоку в пам’яті</translation>
    </message>
    <message>
        <source>Unexpected error</source>
        <translation>Неочікувана помилка</translation>
    </message>
    <message>
        <source>Changes not saved! Save them?</source>
        <translation>Зміни не збережено! Зберегти їх?</translation>
    </message>
    <message>
        <source>Cut %1</source>
        <extracomment>The undo step; %1 is a satellite&apos;s name or a transponder</extracomment>
        <translation>Вирізати %1</translation>
    </message>
    <message>
        <source>Cannot paste: line %1: %2</source>
        <extracomment>%1 is the line of the pasted text, %2 why it cannot be read</extracomment>
        <translation>Неможливо вставити: рядок %1: %2</translation>
    </message>
    <message>
        <source>No select any Sat!</source>
        <extracomment>A message of the original program, in its own English</extracomment>
        <translation>Не вибрано жодного супутника!</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Вставити</translation>
    </message>
    <message>
        <source>Cannot drop: line %1: %2</source>
        <extracomment>%1 is the line of the dropped text, %2 why it cannot be read</extracomment>
        <translation>Неможливо вставити перетягуванням: рядок %1: %2</translation>
    </message>
    <message>
        <source>Drop</source>
        <translation>Перетягування</translation>
    </message>
    <message>
        <source>Undo</source>
        <extracomment>%1 is the step it takes back, such as &quot;Add Sat&quot;</extracomment>
        <translation>Скасувати</translation>
    </message>
    <message>
        <source>Undo %1</source>
        <translation>Скасувати: %1</translation>
    </message>
    <message>
        <source>Redo</source>
        <extracomment>%1 is the step it does again, such as &quot;Add Sat&quot;</extracomment>
        <translation>Повторити</translation>
    </message>
    <message>
        <source>Redo %1</source>
        <translation>Повторити: %1</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Вирізати</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Копіювати</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Видалити</translation>
    </message>
    <message>
        <source>Add Satellite</source>
        <translation>Додати супутник</translation>
    </message>
    <message>
        <source>Add Transponder</source>
        <translation>Додати транспондер</translation>
    </message>
    <message>
        <source>Move Up</source>
        <translation>Перемістити вгору</translation>
    </message>
    <message>
        <source>Move Down</source>
        <translation>Перемістити вниз</translation>
    </message>
    <message>
        <source>Sort Transponders</source>
        <translation>Сортувати транспондери</translation>
    </message>
    <message>
        <source>Sort Satellites by Position</source>
        <translation>Сортувати супутники за позицією</translation>
    </message>
    <message>
        <source>Remove Duplicate Transponders</source>
        <translation>Видалити дублікати транспондерів</translation>
    </message>
    <message>
        <source>Remove Duplicate Transponders from All Satellites</source>
        <translation>Видалити дублікати транспондерів з усіх супутників</translation>
    </message>
    <message>
        <source>Find...</source>
        <translation>Знайти...</translation>
    </message>
    <message>
        <source>Check List...</source>
        <translation>Перевірити список...</translation>
    </message>
    <message>
        <source>Show Chart</source>
        <translation>Показати діаграму</translation>
    </message>
    <message>
        <source>Show Orbit</source>
        <translation>Показати орбіту</translation>
    </message>
    <message>
        <source>Import Satellites...</source>
        <translation>Імпортувати супутники...</translation>
    </message>
    <message>
        <source>Update Transponders...</source>
        <translation>Оновити транспондери...</translation>
    </message>
    <message>
        <source>New List...</source>
        <translation>Новий список...</translation>
    </message>
    <message>
        <source>Keyboard Shortcuts</source>
        <translation>Комбінації клавіш</translation>
    </message>
    <message>
        <source>About Orbilog</source>
        <translation>Про Orbilog</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Відкрити</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Зберегти</translation>
    </message>
    <message>
        <source>Save As...</source>
        <translation>Зберегти як...</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Закрити</translation>
    </message>
    <message>
        <source>Menu</source>
        <translation>Меню</translation>
    </message>
    <message>
        <source>Move %1</source>
        <translation>Перемістити %1</translation>
    </message>
    <message>
        <source>Sort Transponders of %1</source>
        <translation>Сортувати транспондери супутника %1</translation>
    </message>
    <message>
        <source>1 duplicate transponder was removed.</source>
        <translation>Видалено 1 дублікат транспондера.</translation>
    </message>
    <message>
        <source>%1 duplicate transponders were removed.</source>
        <translation>Видалено дублікатів транспондерів: %1.</translation>
    </message>
    <message>
        <source>Name is empty!</source>
        <translation>Назву не вказано!</translation>
    </message>
    <message>
        <source>Name has a TAB!</source>
        <extracomment>A message of the original program</extracomment>
        <translation>Назва містить символ табуляції!</translation>
    </message>
    <message>
        <source>Name has a quote without its partner! Use ` or ’ instead.</source>
        <extracomment>` and ’ are the characters to type instead of the quote</extracomment>
        <translation>У назві є лапка без пари! Використовуйте замість неї ` або ’.</translation>
    </message>
    <message>
        <source>No select anything!</source>
        <extracomment>A message of the original program, in its own English</extracomment>
        <translation>Нічого не вибрано!</translation>
    </message>
    <message>
        <source>Update %1</source>
        <extracomment>The undo step; %1 is a satellite&apos;s name
----------
The undo step; %1 is a transponder, such as 11362 H 22000</extracomment>
        <translation>Оновити %1</translation>
    </message>
    <message>
        <source>Add Sat</source>
        <translation>Додати супутник</translation>
    </message>
    <message>
        <source>Add TP</source>
        <translation>Додати транспондер</translation>
    </message>
    <message>
        <source>del Sat [ %1 ]</source>
        <extracomment>A question of the original program; %1 is the satellite&apos;s name</extracomment>
        <translation>Видалити супутник [ %1 ]?</translation>
    </message>
    <message>
        <source>Del Sat %1</source>
        <translation>Видалити супутник %1</translation>
    </message>
    <message>
        <source>No Select Any TP</source>
        <extracomment>A message of the original program, in its own English</extracomment>
        <translation>Не вибрано жодного транспондера</translation>
    </message>
    <message>
        <source>del TP [ %1 ]</source>
        <extracomment>A question of the original program; %1 is the transponder, such as 11362 H 22000</extracomment>
        <translation>Видалити транспондер [ %1 ]?</translation>
    </message>
    <message>
        <source>Del TP %1</source>
        <translation>Видалити транспондер %1</translation>
    </message>
    <message>
        <source>line %1</source>
        <extracomment>Where a value of a list file failed: %1 is its line</extracomment>
        <translation>рядок %1</translation>
    </message>
    <message>
        <source>line %1, %2</source>
        <extracomment>%1 is the line of a list file, %2 the panel field&apos;s label, such as LNB Low</extracomment>
        <translation>рядок %1, %2</translation>
    </message>
    <message>
        <source>Support File(*.obd;*.obw)|*.obd;*.obw</source>
        <extracomment>The file dialog&apos;s filter: keep &quot;|&quot; and the patterns</extracomment>
        <translation>Підтримувані файли(*.obd;*.obw)|*.obd;*.obw</translation>
    </message>
    <message>
        <source>%1 is no longer there; it is taken off the recent lists.</source>
        <translation>Файлу %1 більше не існує, його вилучено зі списку недавніх.</translation>
    </message>
    <message>
        <source>Cannot open file &quot;%1&quot;. It is a folder, a pipe or a device, not a list file</source>
        <extracomment>%1 is the file&apos;s path</extracomment>
        <translation>Неможливо відкрити файл «%1». Це тека, канал або пристрій, а не файл списку</translation>
    </message>
    <message>
        <source>Unkown Device Type!</source>
        <extracomment>A message of the original program, in its own English</extracomment>
        <translation>Невідомий тип пристрою!</translation>
    </message>
    <message>
        <source>Save File(*.obw)|*.obw</source>
        <extracomment>The file dialog&apos;s filter: keep &quot;|&quot; and the pattern</extracomment>
        <translation>Файл списку(*.obw)|*.obw</translation>
    </message>
    <message>
        <source>Cannot save &quot;%1&quot;. %2</source>
        <extracomment>%1 is the file&apos;s path, %2 the system&apos;s reason</extracomment>
        <translation>Неможливо зберегти «%1». %2</translation>
    </message>
    <message>
        <source>No Data to Convert!</source>
        <translation>Немає даних для перетворення!</translation>
    </message>
    <message>
        <source>Save the new list first: its image is written into the list&apos;s folder.</source>
        <translation>Спершу збережіть новий список: його образ записується до теки списку.</translation>
    </message>
    <message>
        <source>Cannot write the image &quot;%1&quot;: it is the open list itself, which it would replace. Save the list under another name first</source>
        <extracomment>%1 is the image file&apos;s path</extracomment>
        <translation>Неможливо записати образ «%1»: це сам відкритий список, і образ замінив би його. Спершу збережіть список під іншою назвою</translation>
    </message>
    <message>
        <source>Conversion Completed!</source>
        <translation>Перетворення завершено!</translation>
    </message>
    <message>
        <source>Error in data format!</source>
        <extracomment>A message of the original program</extracomment>
        <translation>Помилка у форматі даних!</translation>
    </message>
    <message>
        <source>Writing %1 failed: %2</source>
        <extracomment>%1 is the image file, %2 the system&apos;s reason</extracomment>
        <translation>Не вдалося записати %1: %2</translation>
    </message>
    <message>
        <source>Open Recent</source>
        <translation>Відкрити недавні</translation>
    </message>
    <message>
        <source>a new list</source>
        <translation>новий список</translation>
    </message>
    <message>
        <source>Orbilog was closed with unsaved changes to %1. Open them?</source>
        <extracomment>%1 is the list&apos;s path, or &quot;a new list&quot;</extracomment>
        <translation>Orbilog було закрито з незбереженими змінами: %1. Відкрити їх?</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Мова</translation>
    </message>
    <message>
        <source>System</source>
        <extracomment>The entry that follows the system&apos;s language</extracomment>
        <translation>Системна</translation>
    </message>
    <message>
        <source>Compare With...</source>
        <translation>Порівняти з...</translation>
    </message>
    <message>
        <source>Export...</source>
        <translation>Експортувати...</translation>
    </message>
    <message>
        <source>No copy of the unsaved changes can be kept in %1, so a crash would lose them. %2</source>
        <extracomment>%1 is the folder of the copies, %2 the system&apos;s reason</extracomment>
        <translation>Не вдається зберегти копію незбережених змін у %1, тож у разі збою їх буде втрачено. %2</translation>
    </message>
    <message>
        <source>%1 is saved without a backup: its name is too long for the name of a backup beside it.</source>
        <extracomment>%1 is the list&apos;s path</extracomment>
        <translation>%1 збережено без резервної копії: назва задовга для назви резервної копії поруч.</translation>
    </message>
    <message>
        <source>Download Addresses...</source>
        <translation>Адреси завантаження...</translation>
    </message>
    <message>
        <source>Print...</source>
        <translation>Друк...</translation>
    </message>
    <message>
        <source>Save Sheet as PDF...</source>
        <translation>Зберегти аркуш як PDF...</translation>
    </message>
</context>
<context>
    <name>orbilog::UpdateChooser</name>
    <message>
        <source>Update Transponders</source>
        <translation>Оновлення транспондерів</translation>
    </message>
    <message>
        <source>The selected satellite</source>
        <translation>Вибраний супутник</translation>
    </message>
    <message>
        <source>All satellites</source>
        <translation>Усі супутники</translation>
    </message>
    <message>
        <source>Keep transponders that the sources do not have</source>
        <translation>Залишити транспондери, яких немає в джерелах</translation>
    </message>
    <message>
        <source>Add satellites that only the sources have</source>
        <translation>Додати супутники, які є лише в джерелах</translation>
    </message>
</context>
<context>
    <name>orbilog::UpdateReviewWindow</name>
    <message>
        <source>Summary of the update</source>
        <translation>Підсумок оновлення</translation>
    </message>
    <message>
        <source>Changes of the update</source>
        <translation>Зміни оновлення</translation>
    </message>
    <message>
        <source>Apply the chosen changes to this list</source>
        <translation>Застосувати вибрані зміни до цього списку</translation>
    </message>
    <message>
        <source>Not in the sources: left as it is</source>
        <translation>Немає в джерелах: залишається як є</translation>
    </message>
    <message>
        <source>After the update</source>
        <translation>Після оновлення</translation>
    </message>
</context>
<context>
    <name>orbilog::WebSourcesEditor</name>
    <message>
        <source>Download Addresses</source>
        <translation>Адреси завантаження</translation>
    </message>
    <message>
        <source>The satellites.xml files and scan tables to download, one a line: a name and its address, or the address alone. Lines that begin with # are passed over.</source>
        <translation>Файли satellites.xml і таблиці сканування для завантаження, по одному в рядку: назва та її адреса або лише адреса. Рядки, що починаються з #, пропускаються.</translation>
    </message>
    <message>
        <source>Addresses</source>
        <translation>Адреси</translation>
    </message>
</context>
</TS>
