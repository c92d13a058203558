<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fa_IR">
<context>
    <name>Caption</name>
    <message>
        <source>WARNING</source>
        <extracomment>The caption of a box of the original program</extracomment>
        <translation>هشدار</translation>
    </message>
    <message>
        <source>ERROR</source>
        <extracomment>The caption of a box of the original program</extracomment>
        <translation>خطا</translation>
    </message>
    <message>
        <source>INFO</source>
        <extracomment>The caption of a box of the original program</extracomment>
        <translation>اطلاعات</translation>
    </message>
    <message>
        <source>PROMPT</source>
        <extracomment>The caption of a box of the original program</extracomment>
        <translation>توجه</translation>
    </message>
    <message>
        <source>WARRING</source>
        <extracomment>The caption of a box of the original program, misspelt there for WARNING</extracomment>
        <translation>هشدار</translation>
    </message>
</context>
<context>
    <name>DishSheet</name>
    <message>
        <source>Dish: %1</source>
        <translation>دیش: %1</translation>
    </message>
    <message>
        <source>Magnetic declination: not known on %1, which the World Magnetic Model 2025 does not cover (2025 to 2029); the magnetic azimuths are left out</source>
        <translation>انحراف مغناطیسی: در %1 معلوم نیست، زیرا World Magnetic Model 2025 آن را پوشش نمی‌دهد (2025 تا 2029)؛ آزیموت‌های مغناطیسی حذف شده‌اند</translation>
    </message>
    <message>
        <source>Magnetic declination: %1° %2 (World Magnetic Model 2025); magnetic azimuth = true azimuth − declination</source>
        <translation>انحراف مغناطیسی: %1° %2 (World Magnetic Model 2025)؛ آزیموت مغناطیسی = آزیموت حقیقی − انحراف</translation>
    </message>
    <message>
        <source>west</source>
        <translation>غربی</translation>
    </message>
    <message>
        <source>east</source>
        <translation>شرقی</translation>
    </message>
    <message>
        <source>List: %1    Receiver: %2    Date: %3</source>
        <translation>فهرست: %1    گیرنده: %2    تاریخ: %3</translation>
    </message>
    <message>
        <source>Switch ports</source>
        <translation>درگاه‌های سوئیچ</translation>
    </message>
    <message>
        <source>No satellite is on a DiSEqC switch port.</source>
        <translation>هیچ ماهواره‌ای روی درگاه سوئیچ DiSEqC نیست.</translation>
    </message>
    <message>
        <source>The orbit from the dish</source>
        <translation>مدار از دید دیش</translation>
    </message>
    <message>
        <source>Transponders of %1</source>
        <translation>ترانسپوندرهای %1</translation>
    </message>
    <message>
        <source>Page %1 of %2</source>
        <translation>صفحه %1 از %2</translation>
    </message>
    <message>
        <source>Dish Sheet</source>
        <translation>برگه دیش</translation>
    </message>
    <message>
        <source>Satellite</source>
        <translation>ماهواره</translation>
    </message>
    <message>
        <source>Position</source>
        <translation>موقعیت</translation>
    </message>
    <message>
        <source>LNB
low</source>
        <translation>LNB
پایین</translation>
    </message>
    <message>
        <source>LNB
high</source>
        <translation>LNB
بالا</translation>
    </message>
    <message>
        <source>22 kHz</source>
        <translation>22 kHz</translation>
    </message>
    <message>
        <source>DiSEqC
mode</source>
        <translation>حالت
DiSEqC</translation>
    </message>
    <message>
        <source>Band
type</source>
        <translation>نوع
باند</translation>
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
        <translation>باند
کاربر</translation>
    </message>
    <message>
        <source>Centre
MHz</source>
        <translation>مرکز
MHz</translation>
    </message>
    <message>
        <source>Trans-
ponders</source>
        <translation>تعداد
ترانسپوندر</translation>
    </message>
    <message>
        <source>Band</source>
        <translation>باند</translation>
    </message>
    <message>
        <source>Azimuth
true</source>
        <translation>آزیموت
حقیقی</translation>
    </message>
    <message>
        <source>Azimuth
magnetic</source>
        <translation>آزیموت
مغناطیسی</translation>
    </message>
    <message>
        <source>Elevation</source>
        <translation>ارتفاع</translation>
    </message>
    <message>
        <source>LNB
skew</source>
        <translation>اسکیو
LNB</translation>
    </message>
    <message>
        <source>below the horizon</source>
        <translation>زیر افق</translation>
    </message>
    <message>
        <source>DiSEqC 1.0 port %1</source>
        <translation>درگاه %1 در DiSEqC 1.0</translation>
    </message>
    <message>
        <source>DiSEqC 1.1 port %1</source>
        <translation>درگاه %1 در DiSEqC 1.1</translation>
    </message>
    <message>
        <source>DiSEqC 1.1 port %1, 1.0 port %2</source>
        <translation>درگاه %1 در DiSEqC 1.1، درگاه %2 در 1.0</translation>
    </message>
    <message>
        <source>! %1 is used for satellites at different positions: one LNB sees one position, so check the wiring</source>
        <translation>! %1 برای ماهواره‌هایی در موقعیت‌های مختلف به کار رفته است: هر LNB یک موقعیت را می‌بیند، پس سیم‌کشی را بررسی کنید</translation>
    </message>
    <message>
        <source>Frequency MHz</source>
        <translation>فرکانس MHz</translation>
    </message>
    <message>
        <source>Polarity</source>
        <translation>قطبش</translation>
    </message>
    <message>
        <source>Symbol rate kS/s</source>
        <translation>سیمبل ریت kS/s</translation>
    </message>
    <message>
        <source>IF MHz</source>
        <translation>فرکانس میانی MHz</translation>
    </message>
    <message>
        <source>The sheet could not be printed: the printer did not start</source>
        <translation>برگه چاپ نشد: چاپگر شروع نشد</translation>
    </message>
    <message>
        <source>The sheet could not be printed: the printer took no new page</source>
        <translation>برگه چاپ نشد: چاپگر صفحهٔ تازه‌ای نپذیرفت</translation>
    </message>
    <message>
        <source>The sheet could not be printed: the printer did not finish</source>
        <translation>برگه چاپ نشد: چاپگر کار را تمام نکرد</translation>
    </message>
</context>
<context>
    <name>FileQuestions</name>
    <message>
        <source>%1 was changed by another program since it was opened. Replace it with this list?</source>
        <extracomment>%1 is the list file&apos;s path</extracomment>
        <translation>فایل %1 پس از باز شدن، با برنامهٔ دیگری تغییر کرده است. آیا آن را با این فهرست جایگزین می‌کنید؟</translation>
    </message>
    <message>
        <source>%1 already exists.
Do you want to replace it?</source>
        <extracomment>%1 is the file&apos;s path</extracomment>
        <translation>فایل %1 از قبل وجود دارد.
آیا می‌خواهید آن را جایگزین کنید؟</translation>
    </message>
    <message>
        <source>%1 was changed by another program since it was opened. Convert the list as this window shows it?</source>
        <extracomment>%1 is the list file&apos;s path</extracomment>
        <translation>فایل %1 پس از باز شدن، با برنامهٔ دیگری تغییر کرده است. آیا فهرست به همان صورتی که در این پنجره دیده می‌شود تبدیل شود؟</translation>
    </message>
</context>
<context>
    <name>FormAccessibility</name>
    <message>
        <source>Satellites and transponders</source>
        <translation>ماهواره‌ها و ترانسپوندرها</translation>
    </message>
    <message>
        <source>Longitude east or west</source>
        <translation>طول جغرافیایی شرقی یا غربی</translation>
    </message>
    <message>
        <source>Receiver model</source>
        <translation>مدل گیرنده</translation>
    </message>
    <message>
        <source>Convert for</source>
        <translation>تبدیل برای</translation>
    </message>
    <message>
        <source>How the receiver reaches this satellite&apos;s LNB: DiSEqC 1.0 and 1.1 switches, or Unicable A or B. Lists of the RX2135S and the RX4357S have it; lists of the RX5173K have Band Type in its place</source>
        <translation>اینکه گیرنده چگونه به LNB این ماهواره می‌رسد: سوئیچ‌های DiSEqC 1.0 و 1.1، یا Unicable A یا B. فهرست‌های RX2135S و RX4357S این فیلد را دارند؛ فهرست‌های RX5173K به جای آن «نوع باند» دارند</translation>
    </message>
    <message>
        <source>The satellite&apos;s band, C or Ku. Lists of the RX5173K have it in place of DisEqC Mode</source>
        <translation>باند ماهواره، C یا Ku. فهرست‌های RX5173K این فیلد را به جای «حالت DisEqC» دارند</translation>
    </message>
    <message>
        <source>The input of a DiSEqC 1.0 switch the LNB is on, 1 to 4, or OFF without such a switch</source>
        <translation>ورودی سوئیچ DiSEqC 1.0 که LNB به آن وصل است، 1 تا 4، یا «قطع» بدون چنین سوئیچی</translation>
    </message>
    <message>
        <source>The input of a DiSEqC 1.1 switch the LNB is on, 1 to 16, or OFF without such a switch</source>
        <translation>ورودی سوئیچ DiSEqC 1.1 که LNB به آن وصل است، 1 تا 16، یا «قطع» بدون چنین سوئیچی</translation>
    </message>
    <message>
        <source>The Unicable IF channel the receiver uses for this satellite, at most 2 characters; only with DisEqC Mode Unicable A or B</source>
        <translation>کانال IF در Unicable که گیرنده برای این ماهواره به کار می‌برد، حداکثر 2 نویسه؛ فقط با «حالت DisEqC» روی Unicable A یا B</translation>
    </message>
    <message>
        <source>The centre frequency of that Unicable IF channel, at most 5 characters; only with DisEqC Mode Unicable A or B</source>
        <translation>فرکانس مرکزی آن کانال IF در Unicable، حداکثر 5 نویسه؛ فقط با «حالت DisEqC» روی Unicable A یا B</translation>
    </message>
    <message>
        <source>Puts the values of Sat Info into the selected satellite</source>
        <translation>مقادیر «اطلاعات ماهواره» را در ماهوارهٔ انتخاب‌شده می‌گذارد</translation>
    </message>
    <message>
        <source>Puts the values of TP Info into the selected transponder</source>
        <translation>مقادیر «اطلاعات ترانسپوندر» را در ترانسپوندر انتخاب‌شده می‌گذارد</translation>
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

فهرست ماهواره‌های گیرندهٔ شما را ویرایش می‌کند و آن را به فایل ایمیجی تبدیل می‌کند که گیرنده از دیسک USB بارگذاری می‌کند.

ماهواره‌ها و ترانسپوندرها همان‌هایی هستند که در فهرست‌های خود شما و در جدول‌های اسکن و فایل‌های satellites.xml واردشده وجود دارند.

نرم‌افزار آزاد تحت مجوز MIT. حق نشر (c) 2026 توسعه‌دهندگان Orbilog.</translation>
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
        <translation>فهرست‌ها و ایمیج‌ها(*.obw;*.obd;*.bin;*.BIN)|*.obw;*.obd;*.bin;*.BIN</translation>
    </message>
    <message>
        <source>satellites.xml for Enigma2(*.xml)|*.xml|CSV for spreadsheets(*.csv)|*.csv</source>
        <extracomment>The file dialog&apos;s filter: keep &quot;satellites.xml&quot;, the &quot;|&quot;s and the patterns</extracomment>
        <translation>فایل satellites.xml برای Enigma2(*.xml)|*.xml|فایل CSV برای صفحه‌گسترده‌ها(*.csv)|*.csv</translation>
    </message>
    <message>
        <source>The other list is for the %1, whose values may mean other things; Take Over takes them as they are.</source>
        <extracomment>%1 is the other list&apos;s receiver model, such as RX5173K</extracomment>
        <translation>فهرست دیگر برای گیرندهٔ %1 است و مقدارهای آن ممکن است در آن معنای دیگری داشته باشند؛ «پذیرفتن» آن‌ها را همان‌طور که هستند برمی‌دارد.</translation>
    </message>
    <message>
        <source>Cannot export to &quot;%1&quot;: it is the open list itself, which it would replace</source>
        <extracomment>%1 is the file&apos;s path</extracomment>
        <translation>صادر کردن به &quot;%1&quot; ممکن نیست: این همان فهرست باز است و فایل صادرشده جایگزین آن می‌شد</translation>
    </message>
    <message>
        <source>Compare With</source>
        <extracomment>The title of Compare With&apos;s file dialog</extracomment>
        <translation>مقایسه با</translation>
    </message>
    <message>
        <source>Exported the list to %1.</source>
        <extracomment>%1 is the file written</extracomment>
        <translation>فهرست به %1 صادر شد.</translation>
    </message>
</context>
<context>
    <name>ListLines</name>
    <message>
        <source>The text holds a character that a list cannot hold</source>
        <translation>متن نویسه‌ای دارد که در فهرست نمی‌تواند باشد</translation>
    </message>
</context>
<context>
    <name>ListMarks</name>
    <message>
        <source>Some of its transponders have findings</source>
        <translation>برخی از ترانسپوندرهای آن یافته دارند</translation>
    </message>
</context>
<context>
    <name>ListTools</name>
    <message>
        <source>Not found</source>
        <translation>یافت نشد</translation>
    </message>
    <message>
        <source>Passed the end; went on from the top</source>
        <translation>به انتها رسید؛ جستجو از ابتدا ادامه یافت</translation>
    </message>
    <message>
        <source>Passed the top; went on from the end</source>
        <translation>به ابتدا رسید؛ جستجو از انتها ادامه یافت</translation>
    </message>
</context>
<context>
    <name>OrbitWindow</name>
    <message>
        <source>azimuth %1°, elevation %2°, skew %3°</source>
        <extracomment>The dish&apos;s look angles to a satellite, in degrees</extracomment>
        <translation>آزیموت %1°، ارتفاع %2°، اسکیو %3°</translation>
    </message>
    <message>
        <source>%1: below the horizon</source>
        <extracomment>%1 is the look angles</extracomment>
        <translation>%1: زیر افق</translation>
    </message>
    <message>
        <source>%1: above the horizon</source>
        <extracomment>%1 is the look angles</extracomment>
        <translation>%1: بالای افق</translation>
    </message>
</context>
<context>
    <name>PrintSheet</name>
    <message>
        <source>Untitled</source>
        <extracomment>The name of a list that was never saved, as the sheet shows it</extracomment>
        <translation>بی‌نام</translation>
    </message>
    <message>
        <source>Cannot save the sheet to &quot;%1&quot;: it is the open list itself, which it would replace</source>
        <extracomment>%1 is the file&apos;s path</extracomment>
        <translation>نمی‌توان برگه را در &quot;%1&quot; ذخیره کرد: این خود فهرست باز است که جایگزین می‌شد</translation>
    </message>
</context>
<context>
    <name>Prompts</name>
    <message>
        <source>New List</source>
        <translation>فهرست جدید</translation>
    </message>
    <message>
        <source>Receiver model:</source>
        <translation>مدل گیرنده:</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <extracomment>The buttons of the question about unsaved changes: &amp; marks each one&apos;s key</extracomment>
        <translation>&amp;ذخیره</translation>
    </message>
    <message>
        <source>&amp;Discard</source>
        <translation>&amp;دور ریختن</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;لغو</translation>
    </message>
    <message>
        <source>Export</source>
        <extracomment>The title of Export&apos;s file dialog</extracomment>
        <translation>صادر کردن</translation>
    </message>
    <message>
        <source>Read the scan tables that come with Orbilog?</source>
        <translation>جدول‌های اسکنی که همراه Orbilog آمده‌اند خوانده شوند؟</translation>
    </message>
    <message>
        <source>&amp;Read Them</source>
        <extracomment>A button of the question whether to read the scan tables that come with Orbilog</extracomment>
        <translation>&amp;خواندن</translation>
    </message>
    <message>
        <source>Choose &amp;Files...</source>
        <extracomment>A button of the question whether to read the scan tables that come with Orbilog</extracomment>
        <translation>انتخاب &amp;فایل‌ها...</translation>
    </message>
    <message>
        <source>Download current data from the list of addresses, or choose files?</source>
        <translation>داده‌های کنونی از فهرست نشانی‌ها بارگیری شود یا پرونده‌ها را برمی‌گزینید؟</translation>
    </message>
    <message>
        <source>Download Current Data</source>
        <extracomment>A button of the question where to read scan tables: download today&apos;s satellites.xml</extracomment>
        <translation>بارگیری داده‌های کنونی</translation>
    </message>
    <message>
        <source>Save Sheet as PDF</source>
        <extracomment>The title of the file dialog of Save Sheet as PDF</extracomment>
        <translation>ذخیره برگه به صورت PDF</translation>
    </message>
    <message>
        <source>PDF documents|*.pdf</source>
        <extracomment>The file dialog&apos;s filter: keep the &quot;|&quot; and the pattern</extracomment>
        <translation>سندهای PDF|*.pdf</translation>
    </message>
</context>
<context>
    <name>ScanCommands</name>
    <message>
        <source>Scan tables and satellites.xml(*)|*</source>
        <extracomment>The file dialog&apos;s filter: keep &quot;satellites.xml&quot;, &quot;|&quot; and the pattern</extracomment>
        <translation>جدول‌های اسکن و فایل‌های satellites.xml(*)|*</translation>
    </message>
    <message>
        <source>Reading scan tables...</source>
        <translation>در حال خواندن جدول‌های اسکن...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>لغو</translation>
    </message>
    <message>
        <source>The files hold no satellite with DVB-S transponders.</source>
        <translation>این فایل‌ها هیچ ماهواره‌ای با ترانسپوندر DVB-S ندارند.</translation>
    </message>
    <message>
        <source>Import Satellites</source>
        <translation>وارد کردن ماهواره‌ها</translation>
    </message>
    <message>
        <source>Update Transponders</source>
        <translation>به‌روزرسانی ترانسپوندرها</translation>
    </message>
    <message>
        <source>Dated %1</source>
        <extracomment>%1 is the date (2024-03-01) of the newest scan table that comes with Orbilog</extracomment>
        <translation>تاریخ %1</translation>
    </message>
    <message>
        <source>Version %1</source>
        <extracomment>%1 is the version of the scan tables that come with Orbilog</extracomment>
        <translation>نسخه %1</translation>
    </message>
    <message>
        <source>Downloading...</source>
        <translation>در حال بارگیری...</translation>
    </message>
    <message>
        <source>%1 bytes received</source>
        <extracomment>%1 is a number of bytes, such as 1,234,567</extracomment>
        <translation>%1 بایت دریافت شد</translation>
    </message>
</context>
<context>
    <name>TForm1</name>
    <message>
        <source>Open/Save Path:</source>
        <translation>مسیر باز/ذخیره:</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>باز کردن</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>ذخیره</translation>
    </message>
    <message>
        <source>Add Sat</source>
        <extracomment>Sat: satellite</extracomment>
        <translation>افزودن Sat</translation>
    </message>
    <message>
        <source>Add TP</source>
        <extracomment>TP: transponder</extracomment>
        <translation>افزودن TP</translation>
    </message>
    <message>
        <source>Del Sat</source>
        <extracomment>Sat: satellite</extracomment>
        <translation>حذف Sat</translation>
    </message>
    <message>
        <source>Del TP</source>
        <extracomment>TP: transponder</extracomment>
        <translation>حذف TP</translation>
    </message>
    <message>
        <source>Convert</source>
        <extracomment>Converts the list into the receiver&apos;s image file</extracomment>
        <translation>تبدیل</translation>
    </message>
    <message>
        <source>Programmer</source>
        <translation>پروگرامر</translation>
    </message>
    <message>
        <source>USB Disk</source>
        <translation>دیسک USB</translation>
    </message>
    <message>
        <source>Convert Path:</source>
        <translation>مسیر تبدیل:</translation>
    </message>
    <message>
        <source>Sat Info</source>
        <extracomment>The panel of the satellite&apos;s values</extracomment>
        <translation>اطلاعات ماهواره</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>نام</translation>
    </message>
    <message>
        <source>LNB Low</source>
        <extracomment>The LNB local oscillator frequency for the low band, in MHz (a term of the trade)</extracomment>
        <translation>LNB پایین</translation>
    </message>
    <message>
        <source>LNB High</source>
        <extracomment>The LNB local oscillator frequency for the high band, in MHz (a term of the trade)</extracomment>
        <translation>LNB بالا</translation>
    </message>
    <message>
        <source>Longitude</source>
        <extracomment>The orbital position of the satellite, in degrees</extracomment>
        <translation>طول جغرافیایی</translation>
    </message>
    <message>
        <source>22K</source>
        <extracomment>The 22 kHz tone that switches the LNB to its high band (a term of the trade)</extracomment>
        <translation>22K</translation>
    </message>
    <message>
        <source>OFF</source>
        <extracomment>Off, as the receiver shows it</extracomment>
        <translation>قطع</translation>
    </message>
    <message>
        <source>ON</source>
        <extracomment>On, as the receiver shows it</extracomment>
        <translation>وصل</translation>
    </message>
    <message>
        <source>DisEqC Mode</source>
        <extracomment>DiSEqC: the switch protocol of satellite dishes, spelled so by the original program</extracomment>
        <translation>حالت DisEqC</translation>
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
        <translation>نوع باند</translation>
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
        <translation>کانال IF</translation>
    </message>
    <message>
        <source>Center Freq</source>
        <extracomment>The centre frequency of the Unicable user band, in MHz</extracomment>
        <translation>فرکانس مرکزی</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>به‌روزرسانی</translation>
    </message>
    <message>
        <source>TP Info</source>
        <extracomment>The panel of the transponder&apos;s (TP) values</extracomment>
        <translation>اطلاعات ترانسپوندر</translation>
    </message>
    <message>
        <source>Freq</source>
        <extracomment>The transponder&apos;s frequency, in MHz</extracomment>
        <translation>فرکانس</translation>
    </message>
    <message>
        <source>symbol rate</source>
        <extracomment>The transponder&apos;s symbol rate, in kS/s (a term of the trade)</extracomment>
        <translation>سیمبل ریت</translation>
    </message>
    <message>
        <source>polary</source>
        <extracomment>The transponder&apos;s polarisation, V or H; the spelling is the original program&apos;s</extracomment>
        <translation>پلاریزاسیون</translation>
    </message>
</context>
<context>
    <name>ToolWindow</name>
    <message>
        <source>Close</source>
        <translation>بستن</translation>
    </message>
</context>
<context>
    <name>TypedValues</name>
    <message>
        <source>&apos;%1&apos; is not a valid integer value</source>
        <extracomment>A message of the original program; %1 is the value typed, keep the quotes around it</extracomment>
        <translation>&apos;%1&apos; یک مقدار صحیح معتبر نیست</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a valid floating point value</source>
        <extracomment>A message of the original program; %1 is the value typed, keep the quotes around it</extracomment>
        <translation>&apos;%1&apos; یک مقدار اعشاری معتبر نیست</translation>
    </message>
    <message>
        <source>Field: %1. The list takes a decimal point (%2).</source>
        <extracomment>%1 is the label of the field, such as Longitude; %2 the number typed, with a decimal point in place of the comma, such as 19.3</extracomment>
        <translation>فیلد: %1. فهرست نقطهٔ اعشار می‌پذیرد (%2).</translation>
    </message>
    <message>
        <source>Field: %1.</source>
        <extracomment>%1 is the label of the field the value was typed in, such as LNB Low</extracomment>
        <translation>فیلد: %1.</translation>
    </message>
</context>
<context>
    <name>WindowRules</name>
    <message>
        <source>Line %1: %2.
Saving the list leaves that out.</source>
        <extracomment>%1 is a line of the list file, %2 what a NUL byte there ended</extracomment>
        <translation>خط %1: %2.
هنگام ذخیرهٔ فهرست، این بخش کنار گذاشته می‌شود.</translation>
    </message>
    <message>
        <source>%1 and %2 more</source>
        <extracomment>%1 the first few line numbers, %2 how many more lines there are</extracomment>
        <translation>%1 و %2 مورد دیگر</translation>
    </message>
    <message>
        <source>1 line of this list was skipped because it holds neither 10 nor 3 fields: line %1.
Saving the list leaves it out.</source>
        <extracomment>%1 is the line&apos;s number</extracomment>
        <translation>1 خط از این فهرست نادیده گرفته شد، زیرا نه 10 فیلد دارد و نه 3 فیلد: خط %1.
هنگام ذخیرهٔ فهرست، این خط کنار گذاشته می‌شود.</translation>
    </message>
    <message>
        <source>%1 lines of this list were skipped because they hold neither 10 nor 3 fields: lines %2.
Saving the list leaves them out.</source>
        <extracomment>%1 is a count of lines, more than 1; %2 their numbers</extracomment>
        <translation>%1 خط از این فهرست نادیده گرفته شد، زیرا نه 10 فیلد دارند و نه 3 فیلد: خطوط %2.
هنگام ذخیرهٔ فهرست، این خطوط کنار گذاشته می‌شوند.</translation>
    </message>
    <message>
        <source>Line %1: its 1 transponder is left out too, with no satellite above it.</source>
        <translation>خط %1: تنها ترانسپوندر آن هم کنار گذاشته می‌شود، چون هیچ ماهواره‌ای بالای آن نیست.</translation>
    </message>
    <message>
        <source>Line %1: its %2 transponders are left out too, with no satellite above them.</source>
        <translation>خط %1: %2 ترانسپوندر آن هم کنار گذاشته می‌شوند، چون هیچ ماهواره‌ای بالای آن‌ها نیست.</translation>
    </message>
    <message>
        <source>Line %1: its 1 transponder is now under %2.</source>
        <translation>خط %1: تنها ترانسپوندر آن اکنون زیر %2 قرار دارد.</translation>
    </message>
    <message>
        <source>Line %1: its %2 transponders are now under %3.</source>
        <translation>خط %1: %2 ترانسپوندر آن اکنون زیر %3 قرار دارند.</translation>
    </message>
    <message>
        <source>And so for 1 more line.</source>
        <translation>همین‌طور برای 1 خط دیگر.</translation>
    </message>
    <message>
        <source>And so for %1 more lines.</source>
        <translation>همین‌طور برای %1 خط دیگر.</translation>
    </message>
</context>
<context>
    <name>orbilog::ChartView</name>
    <message>
        <source>%1 MHz wide</source>
        <extracomment>%1 is the width the transponder takes on the band, in MHz</extracomment>
        <translation>پهنای %1 MHz</translation>
    </message>
    <message>
        <source>%1 band</source>
        <extracomment>%1 is the band&apos;s name: C, Ku or Ka</extracomment>
        <translation>باند %1</translation>
    </message>
    <message>
        <source>%1 band, low band</source>
        <extracomment>%1 is the band&apos;s name: C, Ku or Ka</extracomment>
        <translation>باند %1، باند پایین</translation>
    </message>
    <message>
        <source>%1 band, high band</source>
        <extracomment>%1 is the band&apos;s name: C, Ku or Ka</extracomment>
        <translation>باند %1، باند بالا</translation>
    </message>
    <message>
        <source>outside what the LNB brings into the tuner</source>
        <translation>خارج از آنچه LNB به تیونر می‌رساند</translation>
    </message>
    <message>
        <source>horizontal</source>
        <translation>افقی</translation>
    </message>
    <message>
        <source>vertical</source>
        <translation>عمودی</translation>
    </message>
</context>
<context>
    <name>orbilog::ChartWindow</name>
    <message>
        <source>Transponder Chart</source>
        <translation>نمودار ترانسپوندرها</translation>
    </message>
    <message>
        <source>Save Picture...</source>
        <translation>ذخیرهٔ تصویر...</translation>
    </message>
</context>
<context>
    <name>orbilog::CheckListWindow</name>
    <message>
        <source>Check List</source>
        <translation>بررسی فهرست</translation>
    </message>
    <message>
        <source>Satellite</source>
        <translation>ماهواره</translation>
    </message>
    <message>
        <source>Transponder</source>
        <translation>ترانسپوندر</translation>
    </message>
    <message>
        <source>Finding</source>
        <translation>یافته</translation>
    </message>
    <message>
        <source>No findings: the list fits the receiver and the tuner.</source>
        <translation>هیچ یافته‌ای نیست: فهرست با گیرنده و تیونر سازگار است.</translation>
    </message>
    <message>
        <source>1 finding</source>
        <translation>1 یافته</translation>
    </message>
    <message>
        <source>%1 findings</source>
        <translation>%1 یافته</translation>
    </message>
    <message>
        <source>Findings of the checks</source>
        <translation>یافته‌های بررسی‌ها</translation>
    </message>
</context>
<context>
    <name>orbilog::CompareWindow</name>
    <message>
        <source>Compare With %1</source>
        <translation>مقایسه با %1</translation>
    </message>
    <message>
        <source>Difference</source>
        <translation>تفاوت</translation>
    </message>
    <message>
        <source>This list</source>
        <translation>این فهرست</translation>
    </message>
    <message>
        <source>The other list</source>
        <translation>فهرست دیگر</translation>
    </message>
    <message>
        <source>Take Over</source>
        <translation>پذیرفتن</translation>
    </message>
    <message>
        <source>Make this list as the other one in the chosen differences</source>
        <translation>یکسان کردن این فهرست با فهرست دیگر در تفاوت‌های انتخاب‌شده</translation>
    </message>
    <message>
        <source>The lists are the same.</source>
        <extracomment>The counts of a comparison of two lists</extracomment>
        <translation>دو فهرست یکسان‌اند.</translation>
    </message>
    <message>
        <source>Satellites: %1 added, %2 removed, %3 changed. Transponders: %4 added, %5 removed, %6 changed.</source>
        <translation>ماهواره‌ها: %1 افزوده‌شده، %2 حذف‌شده، %3 تغییریافته. ترانسپوندرها: %4 افزوده‌شده، %5 حذف‌شده، %6 تغییریافته.</translation>
    </message>
    <message>
        <source>The satellites stand in another order; Take Over leaves the order.</source>
        <translation>ماهواره‌ها ترتیب دیگری دارند؛ «پذیرفتن» ترتیب را تغییر نمی‌دهد.</translation>
    </message>
    <message>
        <source>1 transponder</source>
        <translation>1 ترانسپوندر</translation>
    </message>
    <message>
        <source>%1 transponders</source>
        <translation>%1 ترانسپوندر</translation>
    </message>
    <message>
        <source>Transponder</source>
        <translation>ترانسپوندر</translation>
    </message>
    <message>
        <source>The transponders stand in another order</source>
        <translation>ترانسپوندرها ترتیب دیگری دارند</translation>
    </message>
    <message>
        <source>Differences</source>
        <translation>تفاوت‌ها</translation>
    </message>
</context>
<context>
    <name>orbilog::FindBox</name>
    <message>
        <source>Find</source>
        <translation>جستجو</translation>
    </message>
    <message>
        <source>Name, transponder or position (19.2E)</source>
        <translation>نام، ترانسپوندر یا موقعیت (19.2E)</translation>
    </message>
    <message>
        <source>Find Next</source>
        <translation>یافتن بعدی</translation>
    </message>
    <message>
        <source>Text to find</source>
        <translation>متن مورد جستجو</translation>
    </message>
</context>
<context>
    <name>orbilog::OrbitWindow</name>
    <message>
        <source>Orbit</source>
        <translation>مدار</translation>
    </message>
    <message>
        <source>longitude</source>
        <translation>طول جغرافیایی</translation>
    </message>
    <message>
        <source>Save Picture...</source>
        <translation>ذخیرهٔ تصویر...</translation>
    </message>
    <message>
        <source>Dish latitude</source>
        <translation>عرض جغرافیایی دیش</translation>
    </message>
    <message>
        <source>a place such as 52.52N and 13.40E</source>
        <translation>مکانی مانند 52.52N و 13.40E</translation>
    </message>
</context>
<context>
    <name>orbilog::SatelliteChooser</name>
    <message>
        <source>Import Satellites</source>
        <translation>وارد کردن ماهواره‌ها</translation>
    </message>
    <message>
        <source>Filter by name or position</source>
        <translation>فیلتر بر اساس نام یا موقعیت</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>انتخاب همه</translation>
    </message>
    <message>
        <source>Select None</source>
        <translation>لغو انتخاب همه</translation>
    </message>
    <message>
        <source>One satellite per position and band</source>
        <translation>یک ماهواره برای هر موقعیت و باند</translation>
    </message>
    <message>
        <source>Position</source>
        <translation>موقعیت</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>نام</translation>
    </message>
    <message>
        <source>Band</source>
        <translation>باند</translation>
    </message>
    <message>
        <source>Transponders</source>
        <translation>ترانسپوندرها</translation>
    </message>
    <message>
        <source>Details</source>
        <translation>جزئیات</translation>
    </message>
    <message>
        <source>Filter</source>
        <translation>فیلتر</translation>
    </message>
    <message>
        <source>Satellites found</source>
        <translation>ماهواره‌های یافته‌شده</translation>
    </message>
</context>
<context>
    <name>orbilog::SatelliteModel</name>
    <message>
        <source>transponder %1</source>
        <extracomment>A transponder in the tree as a screen reader says it; %1 is what the tree shows</extracomment>
        <translation>ترانسپوندر %1</translation>
    </message>
    <message>
        <source>satellite %1, 1 transponder</source>
        <extracomment>A satellite in the tree as a screen reader says it; %1 is what the tree shows</extracomment>
        <translation>ماهواره %1، 1 ترانسپوندر</translation>
    </message>
    <message numerus="yes">
        <source>satellite %1, %n transponders</source>
        <extracomment>A satellite in the tree as a screen reader says it; %1 is what the tree shows, %n how many transponders it has (none, or more than one)</extracomment>
        <translation>
            <numerusform>ماهواره %1، %n ترانسپوندر</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>orbilog::SheetOptions</name>
    <message>
        <source>Dish Sheet</source>
        <translation>برگه دیش</translation>
    </message>
    <message>
        <source>Transponders of each satellite</source>
        <translation>ترانسپوندرهای هر ماهواره</translation>
    </message>
    <message>
        <source>Dish latitude</source>
        <translation>عرض جغرافیایی دیش</translation>
    </message>
    <message>
        <source>Name of the place</source>
        <translation>نام مکان</translation>
    </message>
    <message>
        <source>a place such as 52.52N and 13.40E</source>
        <translation>مکانی مانند 52.52N و 13.40E</translation>
    </message>
    <message>
        <source>Dish longitude</source>
        <translation>طول جغرافیایی دیش</translation>
    </message>
</context>
<context>
    <name>orbilog::TForm1</name>
    <message>
        <source>%1 cannot be written in a list name</source>
        <extracomment>%1 is the character typed, such as Я</extracomment>
        <translation>%1 را نمی‌توان در نام فهرست نوشت</translation>
    </message>
    <message>
        <source>Out of memory while expanding memory stream</source>
        <extracomment>A message of the original program</extracomment>
        <translation>هنگام گسترش جریان حافظه، حافظه کم آمد</translation>
    </message>
    <message>
        <source>Unexpected error</source>
        <translation>خطای غیرمنتظره</translation>
    </message>
    <message>
        <source>Changes not saved! Save them?</source>
        <translation>تغییرات ذخیره نشده‌اند! ذخیره شوند؟</translation>
    </message>
    <message>
        <source>Cut %1</source>
        <extracomment>The undo step; %1 is a satellite&apos;s name or a transponder</extracomment>
        <translation>برش %1</translation>
    </message>
    <message>
        <source>Cannot paste: line %1: %2</source>
        <extracomment>%1 is the line of the pasted text, %2 why it cannot be read</extracomment>
        <translation>چسباندن ممکن نیست: خط %1: %2</translation>
    </message>
    <message>
        <source>No select any Sat!</source>
        <extracomment>A message of the original program, in its own English</extracomment>
        <translation>هیچ ماهواره‌ای انتخاب نشده است!</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>چسباندن</translation>
    </message>
    <message>
        <source>Cannot drop: line %1: %2</source>
        <extracomment>%1 is the line of the dropped text, %2 why it cannot be read</extracomment>
        <translation>رها کردن ممکن نیست: خط %1: %2</translation>
    </message>
    <message>
        <source>Drop</source>
        <translation>رها کردن</translation>
    </message>
    <message>
        <source>Undo</source>
        <extracomment>%1 is the step it takes back, such as &quot;Add Sat&quot;</extracomment>
        <translation>واگرد</translation>
    </message>
    <message>
        <source>Undo %1</source>
        <translation>واگرد %1</translation>
    </message>
    <message>
        <source>Redo</source>
        <extracomment>%1 is the step it does again, such as &quot;Add Sat&quot;</extracomment>
        <translation>انجام مجدد</translation>
    </message>
    <message>
        <source>Redo %1</source>
        <translation>انجام مجدد %1</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>برش</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>کپی</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>حذف</translation>
    </message>
    <message>
        <source>Add Satellite</source>
        <translation>افزودن ماهواره</translation>
    </message>
    <message>
        <source>Add Transponder</source>
        <translation>افزودن ترانسپوندر</translation>
    </message>
    <message>
        <source>Move Up</source>
        <translation>انتقال به بالا</translation>
    </message>
    <message>
        <source>Move Down</source>
        <translation>انتقال به پایین</translation>
    </message>
    <message>
        <source>Sort Transponders</source>
        <translation>مرتب‌سازی ترانسپوندرها</translation>
    </message>
    <message>
        <source>Sort Satellites by Position</source>
        <translation>مرتب‌سازی ماهواره‌ها بر اساس موقعیت</translation>
    </message>
    <message>
        <source>Remove Duplicate Transponders</source>
        <translation>حذف ترانسپوندرهای تکراری</translation>
    </message>
    <message>
        <source>Remove Duplicate Transponders from All Satellites</source>
        <translation>حذف ترانسپوندرهای تکراری از همهٔ ماهواره‌ها</translation>
    </message>
    <message>
        <source>Find...</source>
        <translation>جستجو...</translation>
    </message>
    <message>
        <source>Check List...</source>
        <translation>بررسی فهرست...</translation>
    </message>
    <message>
        <source>Show Chart</source>
        <translation>نمایش نمودار</translation>
    </message>
    <message>
        <source>Show Orbit</source>
        <translation>نمایش مدار</translation>
    </message>
    <message>
        <source>Import Satellites...</source>
        <translation>وارد کردن ماهواره‌ها...</translation>
    </message>
    <message>
        <source>Update Transponders...</source>
        <translation>به‌روزرسانی ترانسپوندرها...</translation>
    </message>
    <message>
        <source>New List...</source>
        <translation>فهرست جدید...</translation>
    </message>
    <message>
        <source>Keyboard Shortcuts</source>
        <translation>میان‌برهای صفحه‌کلید</translation>
    </message>
    <message>
        <source>About Orbilog</source>
        <translation>دربارهٔ Orbilog</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>باز کردن</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>ذخیره</translation>
    </message>
    <message>
        <source>Save As...</source>
        <translation>ذخیره با نام...</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>بستن</translation>
    </message>
    <message>
        <source>Menu</source>
        <translation>منو</translation>
    </message>
    <message>
        <source>Move %1</source>
        <translation>انتقال %1</translation>
    </message>
    <message>
        <source>Sort Transponders of %1</source>
        <translation>مرتب‌سازی ترانسپوندرهای %1</translation>
    </message>
    <message>
        <source>1 duplicate transponder was removed.</source>
        <translation>1 ترانسپوندر تکراری حذف شد.</translation>
    </message>
    <message>
        <source>%1 duplicate transponders were removed.</source>
        <translation>%1 ترانسپوندر تکراری حذف شد.</translation>
    </message>
    <message>
        <source>Name is empty!</source>
        <translation>نام خالی است!</translation>
    </message>
    <message>
        <source>Name has a TAB!</source>
        <extracomment>A message of the original program</extracomment>
        <translation>نام دارای نویسهٔ TAB است!</translation>
    </message>
    <message>
        <source>Name has a quote without its partner! Use ` or ’ instead.</source>
        <extracomment>` and ’ are the characters to type instead of the quote</extracomment>
        <translation>نام یک علامت نقل‌قول بدون جفت دارد! به‌جای آن از ` یا ’ استفاده کنید.</translation>
    </message>
    <message>
        <source>No select anything!</source>
        <extracomment>A message of the original program, in its own English</extracomment>
        <translation>چیزی انتخاب نشده است!</translation>
    </message>
    <message>
        <source>Update %1</source>
        <extracomment>The undo step; %1 is a satellite&apos;s name
----------
The undo step; %1 is a transponder, such as 11362 H 22000</extracomment>
        <translation>به‌روزرسانی %1</translation>
    </message>
    <message>
        <source>Add Sat</source>
        <translation>افزودن ماهواره</translation>
    </message>
    <message>
        <source>Add TP</source>
        <translation>افزودن ترانسپوندر</translation>
    </message>
    <message>
        <source>del Sat [ %1 ]</source>
        <extracomment>A question of the original program; %1 is the satellite&apos;s name</extracomment>
        <translation>حذف ماهواره [ %1 ]؟</translation>
    </message>
    <message>
        <source>Del Sat %1</source>
        <translation>حذف ماهوارهٔ %1</translation>
    </message>
    <message>
        <source>No Select Any TP</source>
        <extracomment>A message of the original program, in its own English</extracomment>
        <translation>هیچ ترانسپوندری انتخاب نشده است</translation>
    </message>
    <message>
        <source>del TP [ %1 ]</source>
        <extracomment>A question of the original program; %1 is the transponder, such as 11362 H 22000</extracomment>
        <translation>حذف ترانسپوندر [ %1 ]؟</translation>
    </message>
    <message>
        <source>Del TP %1</source>
        <translation>حذف ترانسپوندر %1</translation>
    </message>
    <message>
        <source>line %1</source>
        <extracomment>Where a value of a list file failed: %1 is its line</extracomment>
        <translation>خط %1</translation>
    </message>
    <message>
        <source>line %1, %2</source>
        <extracomment>%1 is the line of a list file, %2 the panel field&apos;s label, such as LNB Low</extracomment>
        <translation>خط %1، %2</translation>
    </message>
    <message>
        <source>Support File(*.obd;*.obw)|*.obd;*.obw</source>
        <extracomment>The file dialog&apos;s filter: keep &quot;|&quot; and the patterns</extracomment>
        <translation>فایل‌های پشتیبانی‌شده(*.obd;*.obw)|*.obd;*.obw</translation>
    </message>
    <message>
        <source>%1 is no longer there; it is taken off the recent lists.</source>
        <translation>%1 دیگر وجود ندارد؛ از فهرست فایل‌های اخیر حذف شد.</translation>
    </message>
    <message>
        <source>Cannot open file &quot;%1&quot;. It is a folder, a pipe or a device, not a list file</source>
        <extracomment>%1 is the file&apos;s path</extracomment>
        <translation>فایل &quot;%1&quot; باز نمی‌شود. این یک پوشه، پایپ یا دستگاه است، نه فایل فهرست</translation>
    </message>
    <message>
        <source>Unkown Device Type!</source>
        <extracomment>A message of the original program, in its own English</extracomment>
        <translation>نوع دستگاه ناشناخته است!</translation>
    </message>
    <message>
        <source>Save File(*.obw)|*.obw</source>
        <extracomment>The file dialog&apos;s filter: keep &quot;|&quot; and the pattern</extracomment>
        <translation>فایل ذخیره(*.obw)|*.obw</translation>
    </message>
    <message>
        <source>Cannot save &quot;%1&quot;. %2</source>
        <extracomment>%1 is the file&apos;s path, %2 the system&apos;s reason</extracomment>
        <translation>ذخیرهٔ &quot;%1&quot; ممکن نیست. %2</translation>
    </message>
    <message>
        <source>No Data to Convert!</source>
        <translation>داده‌ای برای تبدیل وجود ندارد!</translation>
    </message>
    <message>
        <source>Save the new list first: its image is written into the list&apos;s folder.</source>
        <translation>ابتدا فهرست جدید را ذخیره کنید: ایمیج آن در پوشهٔ فهرست نوشته می‌شود.</translation>
    </message>
    <message>
        <source>Cannot write the image &quot;%1&quot;: it is the open list itself, which it would replace. Save the list under another name first</source>
        <extracomment>%1 is the image file&apos;s path</extracomment>
        <translation>نوشتن ایمیج &quot;%1&quot; ممکن نیست: این همان فهرست باز است و ایمیج جایگزین آن می‌شد. ابتدا فهرست را با نام دیگری ذخیره کنید</translation>
    </message>
    <message>
        <source>Conversion Completed!</source>
        <translation>تبدیل انجام شد!</translation>
    </message>
    <message>
        <source>Error in data format!</source>
        <extracomment>A message of the original program</extracomment>
        <translation>خطا در قالب داده‌ها!</translation>
    </message>
    <message>
        <source>Writing %1 failed: %2</source>
        <extracomment>%1 is the image file, %2 the system&apos;s reason</extracomment>
        <translation>نوشتن %1 ناموفق بود: %2</translation>
    </message>
    <message>
        <source>Open Recent</source>
        <translation>باز کردن موارد اخیر</translation>
    </message>
    <message>
        <source>a new list</source>
        <translation>یک فهرست جدید</translation>
    </message>
    <message>
        <source>Orbilog was closed with unsaved changes to %1. Open them?</source>
        <extracomment>%1 is the list&apos;s path, or &quot;a new list&quot;</extracomment>
        <translation>Orbilog با تغییرات ذخیره‌نشده در %1 بسته شد. آیا این تغییرات باز شوند؟</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>زبان</translation>
    </message>
    <message>
        <source>System</source>
        <extracomment>The entry that follows the system&apos;s language</extracomment>
        <translation>سیستم</translation>
    </message>
    <message>
        <source>Compare With...</source>
        <translation>مقایسه با...</translation>
    </message>
    <message>
        <source>Export...</source>
        <translation>صادر کردن...</translation>
    </message>
    <message>
        <source>No copy of the unsaved changes can be kept in %1, so a crash would lose them. %2</source>
        <extracomment>%1 is the folder of the copies, %2 the system&apos;s reason</extracomment>
        <translation>هیچ نسخه‌ای از تغییرات ذخیره‌نشده را نمی‌توان در %1 نگه داشت، پس با یک خرابی از دست می‌روند. %2</translation>
    </message>
    <message>
        <source>%1 is saved without a backup: its name is too long for the name of a backup beside it.</source>
        <extracomment>%1 is the list&apos;s path</extracomment>
        <translation>%1 بدون نسخهٔ پشتیبان ذخیره شد: نامش برای نام یک نسخهٔ پشتیبان در کنارش بیش از حد بلند است.</translation>
    </message>
    <message>
        <source>Download Addresses...</source>
        <translation>نشانی‌های دانلود...</translation>
    </message>
    <message>
        <source>Print...</source>
        <translation>چاپ...</translation>
    </message>
    <message>
        <source>Save Sheet as PDF...</source>
        <translation>ذخیره برگه به صورت PDF...</translation>
    </message>
</context>
<context>
    <name>orbilog::UpdateChooser</name>
    <message>
        <source>Update Transponders</source>
        <translation>به‌روزرسانی ترانسپوندرها</translation>
    </message>
    <message>
        <source>The selected satellite</source>
        <translation>ماهوارهٔ انتخاب‌شده</translation>
    </message>
    <message>
        <source>All satellites</source>
        <translation>همهٔ ماهواره‌ها</translation>
    </message>
    <message>
        <source>Keep transponders that the sources do not have</source>
        <translation>حفظ ترانسپوندرهایی که در منابع نیستند</translation>
    </message>
    <message>
        <source>Add satellites that only the sources have</source>
        <translation>افزودن ماهواره‌هایی که فقط در منابع هستند</translation>
    </message>
</context>
<context>
    <name>orbilog::UpdateReviewWindow</name>
    <message>
        <source>Summary of the update</source>
        <translation>خلاصهٔ به‌روزرسانی</translation>
    </message>
    <message>
        <source>Changes of the update</source>
        <translation>تغییرات به‌روزرسانی</translation>
    </message>
    <message>
        <source>Apply the chosen changes to this list</source>
        <translation>اعمال تغییرات انتخاب‌شده بر این فهرست</translation>
    </message>
    <message>
        <source>Not in the sources: left as it is</source>
        <translation>در منابع نیست: همان‌طور که هست می‌ماند</translation>
    </message>
    <message>
        <source>After the update</source>
        <translation>پس از به‌روزرسانی</translation>
    </message>
</context>
<context>
    <name>orbilog::WebSourcesEditor</name>
    <message>
        <source>Download Addresses</source>
        <translation>نشانی‌های دانلود</translation>
    </message>
    <message>
        <source>The satellites.xml files and scan tables to download, one a line: a name and its address, or the address alone. Lines that begin with # are passed over.</source>
        <translation>فایل‌های satellites.xml و جدول‌های اسکن برای دانلود، هر کدام در یک خط: یک نام و نشانی آن، یا فقط نشانی. خط‌هایی که با # شروع می‌شوند نادیده گرفته می‌شوند.</translation>
    </message>
    <message>
        <source>Addresses</source>
        <translation>نشانی‌ها</translation>
    </message>
</context>
</TS>
