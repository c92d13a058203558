<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ar_EG">
<context>
    <name>Caption</name>
    <message>
        <source>WARNING</source>
        <extracomment>The caption of a box of the original program</extracomment>
        <translation>تحذير</translation>
    </message>
    <message>
        <source>ERROR</source>
        <extracomment>The caption of a box of the original program</extracomment>
        <translation>خطأ</translation>
    </message>
    <message>
        <source>INFO</source>
        <extracomment>The caption of a box of the original program</extracomment>
        <translation>معلومات</translation>
    </message>
    <message>
        <source>PROMPT</source>
        <extracomment>The caption of a box of the original program</extracomment>
        <translation>ملاحظة</translation>
    </message>
    <message>
        <source>WARRING</source>
        <extracomment>The caption of a box of the original program, misspelt there for WARNING</extracomment>
        <translation>تحذير</translation>
    </message>
</context>
<context>
    <name>DishSheet</name>
    <message>
        <source>Dish: %1</source>
        <translation>الطبق: %1</translation>
    </message>
    <message>
        <source>Magnetic declination: not known on %1, which the World Magnetic Model 2025 does not cover (2025 to 2029); the magnetic azimuths are left out</source>
        <translation>الانحراف المغناطيسي: غير معروف في %1، إذ لا يغطيه World Magnetic Model 2025 (من 2025 إلى 2029)؛ أُغفلت السموت المغناطيسية</translation>
    </message>
    <message>
        <source>Magnetic declination: %1° %2 (World Magnetic Model 2025); magnetic azimuth = true azimuth − declination</source>
        <translation>الانحراف المغناطيسي: %1° %2 (World Magnetic Model 2025)؛ السمت المغناطيسي = السمت الحقيقي − الانحراف</translation>
    </message>
    <message>
        <source>west</source>
        <translation>غربًا</translation>
    </message>
    <message>
        <source>east</source>
        <translation>شرقًا</translation>
    </message>
    <message>
        <source>List: %1    Receiver: %2    Date: %3</source>
        <translation>القائمة: %1    جهاز الاستقبال: %2    التاريخ: %3</translation>
    </message>
    <message>
        <source>Switch ports</source>
        <translation>منافذ المبدّل</translation>
    </message>
    <message>
        <source>No satellite is on a DiSEqC switch port.</source>
        <translation>لا يوجد قمر صناعي على منفذ مبدّل DiSEqC.</translation>
    </message>
    <message>
        <source>The orbit from the dish</source>
        <translation>المدار كما يُرى من الطبق</translation>
    </message>
    <message>
        <source>Transponders of %1</source>
        <translation>ترددات %1</translation>
    </message>
    <message>
        <source>Page %1 of %2</source>
        <translation>الصفحة %1 من %2</translation>
    </message>
    <message>
        <source>Dish Sheet</source>
        <translation>ورقة الطبق</translation>
    </message>
    <message>
        <source>Satellite</source>
        <translation>القمر الصناعي</translation>
    </message>
    <message>
        <source>Position</source>
        <translation>الموقع</translation>
    </message>
    <message>
        <source>LNB
low</source>
        <translation>LNB
منخفض</translation>
    </message>
    <message>
        <source>LNB
high</source>
        <translation>LNB
مرتفع</translation>
    </message>
    <message>
        <source>22 kHz</source>
        <translation>22 kHz</translation>
    </message>
    <message>
        <source>DiSEqC
mode</source>
        <translation>وضع
DiSEqC</translation>
    </message>
    <message>
        <source>Band
type</source>
        <translation>نوع
النطاق</translation>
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
        <translation>نطاق
المستخدم</translation>
    </message>
    <message>
        <source>Centre
MHz</source>
        <translation>المركز
MHz</translation>
    </message>
    <message>
        <source>Trans-
ponders</source>
        <translation>عدد
الترددات</translation>
    </message>
    <message>
        <source>Band</source>
        <translation>النطاق</translation>
    </message>
    <message>
        <source>Azimuth
true</source>
        <translation>السمت
الحقيقي</translation>
    </message>
    <message>
        <source>Azimuth
magnetic</source>
        <translation>السمت
المغناطيسي</translation>
    </message>
    <message>
        <source>Elevation</source>
        <translation>الارتفاع</translation>
    </message>
    <message>
        <source>LNB
skew</source>
        <translation>ميل
LNB</translation>
    </message>
    <message>
        <source>below the horizon</source>
        <translation>تحت الأفق</translation>
    </message>
    <message>
        <source>DiSEqC 1.0 port %1</source>
        <translation>المنفذ %1 في DiSEqC 1.0</translation>
    </message>
    <message>
        <source>DiSEqC 1.1 port %1</source>
        <translation>المنفذ %1 في DiSEqC 1.1</translation>
    </message>
    <message>
        <source>DiSEqC 1.1 port %1, 1.0 port %2</source>
        <translation>المنفذ %1 في DiSEqC 1.1، والمنفذ %2 في 1.0</translation>
    </message>
    <message>
        <source>! %1 is used for satellites at different positions: one LNB sees one position, so check the wiring</source>
        <translation>! يُستخدم %1 لأقمار في مواقع مختلفة: يرى LNB واحد موقعًا واحدًا، فافحص التوصيلات</translation>
    </message>
    <message>
        <source>Frequency MHz</source>
        <translation>التردد MHz</translation>
    </message>
    <message>
        <source>Polarity</source>
        <translation>الاستقطاب</translation>
    </message>
    <message>
        <source>Symbol rate kS/s</source>
        <translation>معدل الترميز kS/s</translation>
    </message>
    <message>
        <source>IF MHz</source>
        <translation>التردد الوسيط MHz</translation>
    </message>
    <message>
        <source>The sheet could not be printed: the printer did not start</source>
        <translation>تعذّرت طباعة الورقة: لم تبدأ الطابعة</translation>
    </message>
    <message>
        <source>The sheet could not be printed: the printer took no new page</source>
        <translation>تعذّرت طباعة الورقة: لم تقبل الطابعة صفحة جديدة</translation>
    </message>
    <message>
        <source>The sheet could not be printed: the printer did not finish</source>
        <translation>تعذّرت طباعة الورقة: لم تُنهِ الطابعة العمل</translation>
    </message>
</context>
<context>
    <name>FileQuestions</name>
    <message>
        <source>%1 was changed by another program since it was opened. Replace it with this list?</source>
        <extracomment>%1 is the list file&apos;s path</extracomment>
        <translation>عدّل برنامج آخر الملف %1 منذ أن فُتح. هل تريد استبداله بهذه القائمة؟</translation>
    </message>
    <message>
        <source>%1 already exists.
Do you want to replace it?</source>
        <extracomment>%1 is the file&apos;s path</extracomment>
        <translation>الملف %1 موجود بالفعل.
هل تريد استبداله؟</translation>
    </message>
    <message>
        <source>%1 was changed by another program since it was opened. Convert the list as this window shows it?</source>
        <extracomment>%1 is the list file&apos;s path</extracomment>
        <translation>عدّل برنامج آخر الملف %1 منذ أن فُتح. هل تريد تحويل القائمة كما تظهر في هذه النافذة؟</translation>
    </message>
</context>
<context>
    <name>FormAccessibility</name>
    <message>
        <source>Satellites and transponders</source>
        <translation>الأقمار الصناعية والترددات</translation>
    </message>
    <message>
        <source>Longitude east or west</source>
        <translation>خط الطول شرقًا أو غربًا</translation>
    </message>
    <message>
        <source>Receiver model</source>
        <translation>طراز جهاز الاستقبال</translation>
    </message>
    <message>
        <source>Convert for</source>
        <translation>التحويل من أجل</translation>
    </message>
    <message>
        <source>How the receiver reaches this satellite&apos;s LNB: DiSEqC 1.0 and 1.1 switches, or Unicable A or B. Lists of the RX2135S and the RX4357S have it; lists of the RX5173K have Band Type in its place</source>
        <translation>كيف يصل جهاز الاستقبال إلى LNB هذا القمر الصناعي: مبدّلات DiSEqC 1.0 و1.1، أو Unicable A أو B. يوجد هذا الحقل في قوائم RX2135S وRX4357S؛ وفي قوائم RX5173K يحل محله «نوع النطاق»</translation>
    </message>
    <message>
        <source>The satellite&apos;s band, C or Ku. Lists of the RX5173K have it in place of DisEqC Mode</source>
        <translation>نطاق القمر الصناعي، C أو Ku. يوجد هذا الحقل في قوائم RX5173K بدلًا من «وضع DisEqC»</translation>
    </message>
    <message>
        <source>The input of a DiSEqC 1.0 switch the LNB is on, 1 to 4, or OFF without such a switch</source>
        <translation>مدخل مبدّل DiSEqC 1.0 الموصول به LNB، من 1 إلى 4، أو «إيقاف» بدون مبدّل كهذا</translation>
    </message>
    <message>
        <source>The input of a DiSEqC 1.1 switch the LNB is on, 1 to 16, or OFF without such a switch</source>
        <translation>مدخل مبدّل DiSEqC 1.1 الموصول به LNB، من 1 إلى 16، أو «إيقاف» بدون مبدّل كهذا</translation>
    </message>
    <message>
        <source>The Unicable IF channel the receiver uses for this satellite, at most 2 characters; only with DisEqC Mode Unicable A or B</source>
        <translation>قناة IF في Unicable التي يستخدمها جهاز الاستقبال لهذا القمر الصناعي، حرفان على الأكثر؛ فقط مع «وضع DisEqC» على Unicable A أو B</translation>
    </message>
    <message>
        <source>The centre frequency of that Unicable IF channel, at most 5 characters; only with DisEqC Mode Unicable A or B</source>
        <translation>التردد المركزي لقناة IF تلك في Unicable، 5 أحرف على الأكثر؛ فقط مع «وضع DisEqC» على Unicable A أو B</translation>
    </message>
    <message>
        <source>Puts the values of Sat Info into the selected satellite</source>
        <translation>يضع قيم «معلومات القمر» في القمر الصناعي المحدد</translation>
    </message>
    <message>
        <source>Puts the values of TP Info into the selected transponder</source>
        <translation>يضع قيم «معلومات التردد» في التردد المحدد</translation>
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

يحرّر قائمة الأقمار الصناعية في جهاز الاستقبال لديك ويحوّلها إلى ملف الصورة الذي يحمّله الجهاز من قرص USB.

الأقمار الصناعية والترددات هي تلك الموجودة في قوائمك الخاصة، وفي جداول المسح وملفات satellites.xml التي تستوردها.

برنامج حر مرخّص بموجب رخصة MIT. حقوق النشر (c) 2026 مطوّرو Orbilog.</translation>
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
        <translation>القوائم وملفات الصور(*.obw;*.obd;*.bin;*.BIN)|*.obw;*.obd;*.bin;*.BIN</translation>
    </message>
    <message>
        <source>satellites.xml for Enigma2(*.xml)|*.xml|CSV for spreadsheets(*.csv)|*.csv</source>
        <extracomment>The file dialog&apos;s filter: keep &quot;satellites.xml&quot;, the &quot;|&quot;s and the patterns</extracomment>
        <translation>ملف satellites.xml لأجهزة Enigma2(*.xml)|*.xml|ملف CSV لجداول البيانات(*.csv)|*.csv</translation>
    </message>
    <message>
        <source>The other list is for the %1, whose values may mean other things; Take Over takes them as they are.</source>
        <extracomment>%1 is the other list&apos;s receiver model, such as RX5173K</extracomment>
        <translation>القائمة الأخرى مخصّصة لجهاز الاستقبال %1، وقد تعني قيمها فيه أشياء أخرى؛ يأخذها «قبول» كما هي.</translation>
    </message>
    <message>
        <source>Cannot export to &quot;%1&quot;: it is the open list itself, which it would replace</source>
        <extracomment>%1 is the file&apos;s path</extracomment>
        <translation>تعذّر التصدير إلى &quot;%1&quot;: إنه القائمة المفتوحة نفسها، وكان الملف المُصدَّر سيحلّ محلها</translation>
    </message>
    <message>
        <source>Compare With</source>
        <extracomment>The title of Compare With&apos;s file dialog</extracomment>
        <translation>مقارنة مع</translation>
    </message>
    <message>
        <source>Exported the list to %1.</source>
        <extracomment>%1 is the file written</extracomment>
        <translation>صُدِّرت القائمة إلى %1.</translation>
    </message>
</context>
<context>
    <name>ListLines</name>
    <message>
        <source>The text holds a character that a list cannot hold</source>
        <translation>يحتوي النص على حرف لا يمكن أن تحتويه القائمة</translation>
    </message>
</context>
<context>
    <name>ListMarks</name>
    <message>
        <source>Some of its transponders have findings</source>
        <translation>توجد ملاحظات على بعض تردداته</translation>
    </message>
</context>
<context>
    <name>ListTools</name>
    <message>
        <source>Not found</source>
        <translation>لم يُعثر على نتيجة</translation>
    </message>
    <message>
        <source>Passed the end; went on from the top</source>
        <translation>تم بلوغ النهاية؛ استمر البحث من البداية</translation>
    </message>
    <message>
        <source>Passed the top; went on from the end</source>
        <translation>تم بلوغ البداية؛ استمر البحث من النهاية</translation>
    </message>
</context>
<context>
    <name>OrbitWindow</name>
    <message>
        <source>azimuth %1°, elevation %2°, skew %3°</source>
        <extracomment>The dish&apos;s look angles to a satellite, in degrees</extracomment>
        <translation>السمت %1°، الارتفاع %2°، الميل %3°</translation>
    </message>
    <message>
        <source>%1: below the horizon</source>
        <extracomment>%1 is the look angles</extracomment>
        <translation>%1: تحت الأفق</translation>
    </message>
    <message>
        <source>%1: above the horizon</source>
        <extracomment>%1 is the look angles</extracomment>
        <translation>%1: فوق الأفق</translation>
    </message>
</context>
<context>
    <name>PrintSheet</name>
    <message>
        <source>Untitled</source>
        <extracomment>The name of a list that was never saved, as the sheet shows it</extracomment>
        <translation>بلا عنوان</translation>
    </message>
    <message>
        <source>Cannot save the sheet to &quot;%1&quot;: it is the open list itself, which it would replace</source>
        <extracomment>%1 is the file&apos;s path</extracomment>
        <translation>تعذّر حفظ الورقة في &quot;%1&quot;: إنه القائمة المفتوحة نفسها، وكانت الورقة ستحلّ محلها</translation>
    </message>
</context>
<context>
    <name>Prompts</name>
    <message>
        <source>New List</source>
        <translation>قائمة جديدة</translation>
    </message>
    <message>
        <source>Receiver model:</source>
        <translation>طراز جهاز الاستقبال:</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <extracomment>The buttons of the question about unsaved changes: &amp; marks each one&apos;s key</extracomment>
        <translation>&amp;حفظ</translation>
    </message>
    <message>
        <source>&amp;Discard</source>
        <translation>&amp;تجاهل</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>إ&amp;لغاء</translation>
    </message>
    <message>
        <source>Export</source>
        <extracomment>The title of Export&apos;s file dialog</extracomment>
        <translation>تصدير</translation>
    </message>
    <message>
        <source>Read the scan tables that come with Orbilog?</source>
        <translation>هل تُقرأ جداول المسح المرفقة مع Orbilog؟</translation>
    </message>
    <message>
        <source>&amp;Read Them</source>
        <extracomment>A button of the question whether to read the scan tables that come with Orbilog</extracomment>
        <translation>&amp;اقرأها</translation>
    </message>
    <message>
        <source>Choose &amp;Files...</source>
        <extracomment>A button of the question whether to read the scan tables that come with Orbilog</extracomment>
        <translation>اختر &amp;ملفات...</translation>
    </message>
    <message>
        <source>Download current data from the list of addresses, or choose files?</source>
        <translation>أتنزيل البيانات الحالية من قائمة العناوين، أم اختيار ملفات؟</translation>
    </message>
    <message>
        <source>Download Current Data</source>
        <extracomment>A button of the question where to read scan tables: download today&apos;s satellites.xml</extracomment>
        <translation>تنزيل البيانات الحالية</translation>
    </message>
    <message>
        <source>Save Sheet as PDF</source>
        <extracomment>The title of the file dialog of Save Sheet as PDF</extracomment>
        <translation>حفظ الورقة بصيغة PDF</translation>
    </message>
    <message>
        <source>PDF documents|*.pdf</source>
        <extracomment>The file dialog&apos;s filter: keep the &quot;|&quot; and the pattern</extracomment>
        <translation>مستندات PDF|*.pdf</translation>
    </message>
</context>
<context>
    <name>ScanCommands</name>
    <message>
        <source>Scan tables and satellites.xml(*)|*</source>
        <extracomment>The file dialog&apos;s filter: keep &quot;satellites.xml&quot;, &quot;|&quot; and the pattern</extracomment>
        <translation>جداول المسح وملفات satellites.xml(*)|*</translation>
    </message>
    <message>
        <source>Reading scan tables...</source>
        <translation>جارٍ قراءة جداول المسح...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>إلغاء</translation>
    </message>
    <message>
        <source>The files hold no satellite with DVB-S transponders.</source>
        <translation>لا تحتوي الملفات على أي قمر صناعي له ترددات DVB-S.</translation>
    </message>
    <message>
        <source>Import Satellites</source>
        <translation>استيراد الأقمار الصناعية</translation>
    </message>
    <message>
        <source>Update Transponders</source>
        <translation>تحديث الترددات</translation>
    </message>
    <message>
        <source>Dated %1</source>
        <extracomment>%1 is the date (2024-03-01) of the newest scan table that comes with Orbilog</extracomment>
        <translation>بتاريخ %1</translation>
    </message>
    <message>
        <source>Version %1</source>
        <extracomment>%1 is the version of the scan tables that come with Orbilog</extracomment>
        <translation>الإصدار %1</translation>
    </message>
    <message>
        <source>Downloading...</source>
        <translation>جارٍ التنزيل...</translation>
    </message>
    <message>
        <source>%1 bytes received</source>
        <extracomment>%1 is a number of bytes, such as 1,234,567</extracomment>
        <translation>تم استلام %1 بايت</translation>
    </message>
</context>
<context>
    <name>TForm1</name>
    <message>
        <source>Open/Save Path:</source>
        <translation>مسار فتح/حفظ:</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>فتح</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>حفظ</translation>
    </message>
    <message>
        <source>Add Sat</source>
        <extracomment>Sat: satellite</extracomment>
        <translation>إضافة قمر</translation>
    </message>
    <message>
        <source>Add TP</source>
        <extracomment>TP: transponder</extracomment>
        <translation>إضافة تردد</translation>
    </message>
    <message>
        <source>Del Sat</source>
        <extracomment>Sat: satellite</extracomment>
        <translation>حذف قمر</translation>
    </message>
    <message>
        <source>Del TP</source>
        <extracomment>TP: transponder</extracomment>
        <translation>حذف تردد</translation>
    </message>
    <message>
        <source>Convert</source>
        <extracomment>Converts the list into the receiver&apos;s image file</extracomment>
        <translation>تحويل</translation>
    </message>
    <message>
        <source>Programmer</source>
        <translation>مبرمج</translation>
    </message>
    <message>
        <source>USB Disk</source>
        <translation>قرص USB</translation>
    </message>
    <message>
        <source>Convert Path:</source>
        <translation>مسار التحويل:</translation>
    </message>
    <message>
        <source>Sat Info</source>
        <extracomment>The panel of the satellite&apos;s values</extracomment>
        <translation>معلومات القمر</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>الاسم</translation>
    </message>
    <message>
        <source>LNB Low</source>
        <extracomment>The LNB local oscillator frequency for the low band, in MHz (a term of the trade)</extracomment>
        <translation>LNB منخفض</translation>
    </message>
    <message>
        <source>LNB High</source>
        <extracomment>The LNB local oscillator frequency for the high band, in MHz (a term of the trade)</extracomment>
        <translation>LNB مرتفع</translation>
    </message>
    <message>
        <source>Longitude</source>
        <extracomment>The orbital position of the satellite, in degrees</extracomment>
        <translation>خط الطول</translation>
    </message>
    <message>
        <source>22K</source>
        <extracomment>The 22 kHz tone that switches the LNB to its high band (a term of the trade)</extracomment>
        <translation>22K</translation>
    </message>
    <message>
        <source>OFF</source>
        <extracomment>Off, as the receiver shows it</extracomment>
        <translation>إيقاف</translation>
    </message>
    <message>
        <source>ON</source>
        <extracomment>On, as the receiver shows it</extracomment>
        <translation>تشغيل</translation>
    </message>
    <message>
        <source>DisEqC Mode</source>
        <extracomment>DiSEqC: the switch protocol of satellite dishes, spelled so by the original program</extracomment>
        <translation>وضع DisEqC</translation>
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
        <translation>نوع النطاق</translation>
    </message>
    <message>
        <source>DisEqC 1.0 Port</source>
        <extracomment>DiSEqC 1.0 switch port (a term of the trade, spelled so by the original program)</extracomment>
        <translation>منفذ DisEqC 1.0</translation>
    </message>
    <message>
        <source>DisEqC 1.1 Port</source>
        <extracomment>DiSEqC 1.1 switch port (a term of the trade, spelled so by the original program)</extracomment>
        <translation>منفذ DisEqC 1.1</translation>
    </message>
    <message>
        <source>IF Chanel</source>
        <extracomment>The Unicable user band (intermediate frequency channel); the spelling is the original program&apos;s</extracomment>
        <translation>قناة IF</translation>
    </message>
    <message>
        <source>Center Freq</source>
        <extracomment>The centre frequency of the Unicable user band, in MHz</extracomment>
        <translation>التردد المركزي</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>تحديث</translation>
    </message>
    <message>
        <source>TP Info</source>
        <extracomment>The panel of the transponder&apos;s (TP) values</extracomment>
        <translation>معلومات التردد</translation>
    </message>
    <message>
        <source>Freq</source>
        <extracomment>The transponder&apos;s frequency, in MHz</extracomment>
        <translation>التردد</translation>
    </message>
    <message>
        <source>symbol rate</source>
        <extracomment>The transponder&apos;s symbol rate, in kS/s (a term of the trade)</extracomment>
        <translation>معدل الترميز</translation>
    </message>
    <message>
        <source>polary</source>
        <extracomment>The transponder&apos;s polarisation, V or H; the spelling is the original program&apos;s</extracomment>
        <translation>الاستقطاب</translation>
    </message>
</context>
<context>
    <name>ToolWindow</name>
    <message>
        <source>Close</source>
        <translation>إغلاق</translation>
    </message>
</context>
<context>
    <name>TypedValues</name>
    <message>
        <source>&apos;%1&apos; is not a valid integer value</source>
        <extracomment>A message of the original program; %1 is the value typed, keep the quotes around it</extracomment>
        <translation>&apos;%1&apos; ليست قيمة عددية صحيحة صالحة</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a valid floating point value</source>
        <extracomment>A message of the original program; %1 is the value typed, keep the quotes around it</extracomment>
        <translation>&apos;%1&apos; ليست قيمة عشرية صالحة</translation>
    </message>
    <message>
        <source>Field: %1. The list takes a decimal point (%2).</source>
        <extracomment>%1 is the label of the field, such as Longitude; %2 the number typed, with a decimal point in place of the comma, such as 19.3</extracomment>
        <translation>الحقل: %1. تأخذ القائمة نقطة عشرية (%2).</translation>
    </message>
    <message>
        <source>Field: %1.</source>
        <extracomment>%1 is the label of the field the value was typed in, such as LNB Low</extracomment>
        <translation>الحقل: %1.</translation>
    </message>
</context>
<context>
    <name>WindowRules</name>
    <message>
        <source>Line %1: %2.
Saving the list leaves that out.</source>
        <extracomment>%1 is a line of the list file, %2 what a NUL byte there ended</extracomment>
        <translation>السطر %1: %2.
سيُستبعد ذلك عند حفظ القائمة.</translation>
    </message>
    <message>
        <source>%1 and %2 more</source>
        <extracomment>%1 the first few line numbers, %2 how many more lines there are</extracomment>
        <translation>%1 و%2 غيرها</translation>
    </message>
    <message>
        <source>1 line of this list was skipped because it holds neither 10 nor 3 fields: line %1.
Saving the list leaves it out.</source>
        <extracomment>%1 is the line&apos;s number</extracomment>
        <translation>تم تخطي سطر واحد من هذه القائمة لأنه لا يحتوي على 10 حقول ولا على 3 حقول: السطر %1.
سيُستبعد هذا السطر عند حفظ القائمة.</translation>
    </message>
    <message>
        <source>%1 lines of this list were skipped because they hold neither 10 nor 3 fields: lines %2.
Saving the list leaves them out.</source>
        <extracomment>%1 is a count of lines, more than 1; %2 their numbers</extracomment>
        <translation>تم تخطي %1 من أسطر هذه القائمة لأنها لا تحتوي على 10 حقول ولا على 3 حقول: الأسطر %2.
ستُستبعد هذه الأسطر عند حفظ القائمة.</translation>
    </message>
    <message>
        <source>Line %1: its 1 transponder is left out too, with no satellite above it.</source>
        <translation>السطر %1: يُستبعد أيضًا التردد الوحيد التابع له، إذ لا يوجد قمر صناعي فوقه.</translation>
    </message>
    <message>
        <source>Line %1: its %2 transponders are left out too, with no satellite above them.</source>
        <translation>السطر %1: تُستبعد أيضًا الترددات التابعة له وعددها %2، إذ لا يوجد قمر صناعي فوقها.</translation>
    </message>
    <message>
        <source>Line %1: its 1 transponder is now under %2.</source>
        <translation>السطر %1: أصبح التردد الوحيد التابع له الآن تحت %2.</translation>
    </message>
    <message>
        <source>Line %1: its %2 transponders are now under %3.</source>
        <translation>السطر %1: أصبحت الترددات التابعة له وعددها %2 الآن تحت %3.</translation>
    </message>
    <message>
        <source>And so for 1 more line.</source>
        <translation>والأمر نفسه لسطر واحد آخر.</translation>
    </message>
    <message>
        <source>And so for %1 more lines.</source>
        <translation>والأمر نفسه لعدد %1 من الأسطر الأخرى.</translation>
    </message>
</context>
<context>
    <name>orbilog::ChartView</name>
    <message>
        <source>%1 MHz wide</source>
        <extracomment>%1 is the width the transponder takes on the band, in MHz</extracomment>
        <translation>بعرض %1 MHz</translation>
    </message>
    <message>
        <source>%1 band</source>
        <extracomment>%1 is the band&apos;s name: C, Ku or Ka</extracomment>
        <translation>النطاق %1</translation>
    </message>
    <message>
        <source>%1 band, low band</source>
        <extracomment>%1 is the band&apos;s name: C, Ku or Ka</extracomment>
        <translation>النطاق %1، النطاق المنخفض</translation>
    </message>
    <message>
        <source>%1 band, high band</source>
        <extracomment>%1 is the band&apos;s name: C, Ku or Ka</extracomment>
        <translation>النطاق %1، النطاق المرتفع</translation>
    </message>
    <message>
        <source>outside what the LNB brings into the tuner</source>
        <translation>خارج ما يوصله LNB إلى الموالف</translation>
    </message>
    <message>
        <source>horizontal</source>
        <translation>أفقي</translation>
    </message>
    <message>
        <source>vertical</source>
        <translation>عمودي</translation>
    </message>
</context>
<context>
    <name>orbilog::ChartWindow</name>
    <message>
        <source>Transponder Chart</source>
        <translation>مخطط الترددات</translation>
    </message>
    <message>
        <source>Save Picture...</source>
        <translation>حفظ الصورة...</translation>
    </message>
</context>
<context>
    <name>orbilog::CheckListWindow</name>
    <message>
        <source>Check List</source>
        <translation>فحص القائمة</translation>
    </message>
    <message>
        <source>Satellite</source>
        <translation>القمر الصناعي</translation>
    </message>
    <message>
        <source>Transponder</source>
        <translation>التردد</translation>
    </message>
    <message>
        <source>Finding</source>
        <translation>الملاحظة</translation>
    </message>
    <message>
        <source>No findings: the list fits the receiver and the tuner.</source>
        <translation>لا توجد ملاحظات: القائمة تناسب جهاز الاستقبال والموالف.</translation>
    </message>
    <message>
        <source>1 finding</source>
        <translation>ملاحظة واحدة</translation>
    </message>
    <message>
        <source>%1 findings</source>
        <translation>عدد الملاحظات: %1</translation>
    </message>
    <message>
        <source>Findings of the checks</source>
        <translation>ملاحظات الفحوص</translation>
    </message>
</context>
<context>
    <name>orbilog::CompareWindow</name>
    <message>
        <source>Compare With %1</source>
        <translation>مقارنة مع %1</translation>
    </message>
    <message>
        <source>Difference</source>
        <translation>الاختلاف</translation>
    </message>
    <message>
        <source>This list</source>
        <translation>هذه القائمة</translation>
    </message>
    <message>
        <source>The other list</source>
        <translation>القائمة الأخرى</translation>
    </message>
    <message>
        <source>Take Over</source>
        <translation>قبول</translation>
    </message>
    <message>
        <source>Make this list as the other one in the chosen differences</source>
        <translation>جعل هذه القائمة مطابقة للقائمة الأخرى في الاختلافات المحددة</translation>
    </message>
    <message>
        <source>The lists are the same.</source>
        <extracomment>The counts of a comparison of two lists</extracomment>
        <translation>القائمتان متطابقتان.</translation>
    </message>
    <message>
        <source>Satellites: %1 added, %2 removed, %3 changed. Transponders: %4 added, %5 removed, %6 changed.</source>
        <translation>الأقمار الصناعية: المضافة %1، المحذوفة %2، المعدّلة %3. الترددات: المضافة %4، المحذوفة %5، المعدّلة %6.</translation>
    </message>
    <message>
        <source>The satellites stand in another order; Take Over leaves the order.</source>
        <translation>الأقمار الصناعية مرتبة بترتيب مختلف؛ لا يغيّر «قبول» الترتيب.</translation>
    </message>
    <message>
        <source>1 transponder</source>
        <translation>تردد واحد</translation>
    </message>
    <message>
        <source>%1 transponders</source>
        <translation>عدد الترددات: %1</translation>
    </message>
    <message>
        <source>Transponder</source>
        <translation>التردد</translation>
    </message>
    <message>
        <source>The transponders stand in another order</source>
        <translation>الترددات مرتبة بترتيب مختلف</translation>
    </message>
    <message>
        <source>Differences</source>
        <translation>الاختلافات</translation>
    </message>
</context>
<context>
    <name>orbilog::FindBox</name>
    <message>
        <source>Find</source>
        <translation>بحث</translation>
    </message>
    <message>
        <source>Name, transponder or position (19.2E)</source>
        <translation>الاسم أو التردد أو الموقع (19.2E)</translation>
    </message>
    <message>
        <source>Find Next</source>
        <translation>البحث عن التالي</translation>
    </message>
    <message>
        <source>Text to find</source>
        <translation>النص المراد البحث عنه</translation>
    </message>
</context>
<context>
    <name>orbilog::OrbitWindow</name>
    <message>
        <source>Orbit</source>
        <translation>المدار</translation>
    </message>
    <message>
        <source>longitude</source>
        <translation>خط الطول</translation>
    </message>
    <message>
        <source>Save Picture...</source>
        <translation>حفظ الصورة...</translation>
    </message>
    <message>
        <source>Dish latitude</source>
        <translation>خط عرض الطبق</translation>
    </message>
    <message>
        <source>a place such as 52.52N and 13.40E</source>
        <translation>مكان مثل 52.52N و13.40E</translation>
    </message>
</context>
<context>
    <name>orbilog::SatelliteChooser</name>
    <message>
        <source>Import Satellites</source>
        <translation>استيراد الأقمار الصناعية</translation>
    </message>
    <message>
        <source>Filter by name or position</source>
        <translation>تصفية حسب الاسم أو الموقع</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>تحديد الكل</translation>
    </message>
    <message>
        <source>Select None</source>
        <translation>إلغاء تحديد الكل</translation>
    </message>
    <message>
        <source>One satellite per position and band</source>
        <translation>قمر صناعي واحد لكل موقع ونطاق</translation>
    </message>
    <message>
        <source>Position</source>
        <translation>الموقع</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>الاسم</translation>
    </message>
    <message>
        <source>Band</source>
        <translation>النطاق</translation>
    </message>
    <message>
        <source>Transponders</source>
        <translation>الترددات</translation>
    </message>
    <message>
        <source>Details</source>
        <translation>التفاصيل</translation>
    </message>
    <message>
        <source>Filter</source>
        <translation>تصفية</translation>
    </message>
    <message>
        <source>Satellites found</source>
        <translation>الأقمار الصناعية الموجودة</translation>
    </message>
</context>
<context>
    <name>orbilog::SatelliteModel</name>
    <message>
        <source>transponder %1</source>
        <extracomment>A transponder in the tree as a screen reader says it; %1 is what the tree shows</extracomment>
        <translation>التردد %1</translation>
    </message>
    <message>
        <source>satellite %1, 1 transponder</source>
        <extracomment>A satellite in the tree as a screen reader says it; %1 is what the tree shows</extracomment>
        <translation>القمر الصناعي %1، تردد واحد</translation>
    </message>
    <message numerus="yes">
        <source>satellite %1, %n transponders</source>
        <extracomment>A satellite in the tree as a screen reader says it; %1 is what the tree shows, %n how many transponders it has (none, or more than one)</extracomment>
        <translation>
            <numerusform>القمر الصناعي %1، %n تردد</numerusform>
            <numerusform>القمر الصناعي %1، %n تردد</numerusform>
            <numerusform>القمر الصناعي %1، %n ترددان</numerusform>
            <numerusform>القمر الصناعي %1، %n ترددات</numerusform>
            <numerusform>القمر الصناعي %1، %n ترددًا</numerusform>
            <numerusform>القمر الصناعي %1، %n تردد</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>orbilog::SheetOptions</name>
    <message>
        <source>Dish Sheet</source>
        <translation>ورقة الطبق</translation>
    </message>
    <message>
        <source>Transponders of each satellite</source>
        <translation>ترددات كل قمر صناعي</translation>
    </message>
    <message>
        <source>Dish latitude</source>
        <translation>خط عرض الطبق</translation>
    </message>
    <message>
        <source>Name of the place</source>
        <translation>اسم المكان</translation>
    </message>
    <message>
        <source>a place such as 52.52N and 13.40E</source>
        <translation>مكان مثل 52.52N و13.40E</translation>
    </message>
    <message>
        <source>Dish longitude</source>
        <translation>خط طول الطبق</translation>
    </message>
</context>
<context>
    <name>orbilog::TForm1</name>
    <message>
        <source>%1 cannot be written in a list name</source>
        <extracomment>%1 is the character typed, such as Я</extracomment>
        <translation>لا يمكن كتابة %1 في اسم القائمة</translation>
    </message>
    <message>
        <source>Out of memory while expanding memory stream</source>
        <extracomment>A message of the original program</extracomment>
        <translation>نفدت الذاكرة أثناء توسيع دفق الذاكرة</translation>
    </message>
    <message>
        <source>Unexpected error</source>
        <translation>خطأ غير متوقع</translation>
    </message>
    <message>
        <source>Changes not saved! Save them?</source>
        <translation>لم تُحفظ التغييرات! هل تريد حفظها؟</translation>
    </message>
    <message>
        <source>Cut %1</source>
        <extracomment>The undo step; %1 is a satellite&apos;s name or a transponder</extracomment>
        <translation>قص %1</translation>
    </message>
    <message>
        <source>Cannot paste: line %1: %2</source>
        <extracomment>%1 is the line of the pasted text, %2 why it cannot be read</extracomment>
        <translation>تعذّر اللصق: السطر %1: %2</translation>
    </message>
    <message>
        <source>No select any Sat!</source>
        <extracomment>A message of the original program, in its own English</extracomment>
        <translation>لم يتم تحديد أي قمر صناعي!</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>لصق</translation>
    </message>
    <message>
        <source>Cannot drop: line %1: %2</source>
        <extracomment>%1 is the line of the dropped text, %2 why it cannot be read</extracomment>
        <translation>تعذّر الإفلات: السطر %1: %2</translation>
    </message>
    <message>
        <source>Drop</source>
        <translation>إفلات</translation>
    </message>
    <message>
        <source>Undo</source>
        <extracomment>%1 is the step it takes back, such as &quot;Add Sat&quot;</extracomment>
        <translation>تراجع</translation>
    </message>
    <message>
        <source>Undo %1</source>
        <translation>تراجع عن %1</translation>
    </message>
    <message>
        <source>Redo</source>
        <extracomment>%1 is the step it does again, such as &quot;Add Sat&quot;</extracomment>
        <translation>إعادة</translation>
    </message>
    <message>
        <source>Redo %1</source>
        <translation>إعادة %1</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>قص</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>نسخ</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>حذف</translation>
    </message>
    <message>
        <source>Add Satellite</source>
        <translation>إضافة قمر صناعي</translation>
    </message>
    <message>
        <source>Add Transponder</source>
        <translation>إضافة تردد</translation>
    </message>
    <message>
        <source>Move Up</source>
        <translation>نقل لأعلى</translation>
    </message>
    <message>
        <source>Move Down</source>
        <translation>نقل لأسفل</translation>
    </message>
    <message>
        <source>Sort Transponders</source>
        <translation>فرز الترددات</translation>
    </message>
    <message>
        <source>Sort Satellites by Position</source>
        <translation>فرز الأقمار الصناعية حسب الموقع</translation>
    </message>
    <message>
        <source>Remove Duplicate Transponders</source>
        <translation>إزالة الترددات المكررة</translation>
    </message>
    <message>
        <source>Remove Duplicate Transponders from All Satellites</source>
        <translation>إزالة الترددات المكررة من كل الأقمار الصناعية</translation>
    </message>
    <message>
        <source>Find...</source>
        <translation>بحث...</translation>
    </message>
    <message>
        <source>Check List...</source>
        <translation>فحص القائمة...</translation>
    </message>
    <message>
        <source>Show Chart</source>
        <translation>عرض المخطط</translation>
    </message>
    <message>
        <source>Show Orbit</source>
        <translation>عرض المدار</translation>
    </message>
    <message>
        <source>Import Satellites...</source>
        <translation>استيراد الأقمار الصناعية...</translation>
    </message>
    <message>
        <source>Update Transponders...</source>
        <translation>تحديث الترددات...</translation>
    </message>
    <message>
        <source>New List...</source>
        <translation>قائمة جديدة...</translation>
    </message>
    <message>
        <source>Keyboard Shortcuts</source>
        <translation>اختصارات لوحة المفاتيح</translation>
    </message>
    <message>
        <source>About Orbilog</source>
        <translation>حول Orbilog</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>فتح</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>حفظ</translation>
    </message>
    <message>
        <source>Save As...</source>
        <translation>حفظ باسم...</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>إغلاق</translation>
    </message>
    <message>
        <source>Menu</source>
        <translation>قائمة السياق</translation>
    </message>
    <message>
        <source>Move %1</source>
        <translation>نقل %1</translation>
    </message>
    <message>
        <source>Sort Transponders of %1</source>
        <translation>فرز ترددات %1</translation>
    </message>
    <message>
        <source>1 duplicate transponder was removed.</source>
        <translation>أُزيل تردد مكرر واحد.</translation>
    </message>
    <message>
        <source>%1 duplicate transponders were removed.</source>
        <translation>عدد الترددات المكررة التي أُزيلت: %1.</translation>
    </message>
    <message>
        <source>Name is empty!</source>
        <translation>الاسم فارغ!</translation>
    </message>
    <message>
        <source>Name has a TAB!</source>
        <extracomment>A message of the original program</extracomment>
        <translation>يحتوي الاسم على حرف TAB!</translation>
    </message>
    <message>
        <source>Name has a quote without its partner! Use ` or ’ instead.</source>
        <extracomment>` and ’ are the characters to type instead of the quote</extracomment>
        <translation>يحتوي الاسم على علامة اقتباس بلا علامة مقابلة! استخدم ` أو ’ بدلًا منها.</translation>
    </message>
    <message>
        <source>No select anything!</source>
        <extracomment>A message of the original program, in its own English</extracomment>
        <translation>لم يتم تحديد أي شيء!</translation>
    </message>
    <message>
        <source>Update %1</source>
        <extracomment>The undo step; %1 is a satellite&apos;s name
----------
The undo step; %1 is a transponder, such as 11362 H 22000</extracomment>
        <translation>تحديث %1</translation>
    </message>
    <message>
        <source>Add Sat</source>
        <translation>إضافة قمر صناعي</translation>
    </message>
    <message>
        <source>Add TP</source>
        <translation>إضافة تردد</translation>
    </message>
    <message>
        <source>del Sat [ %1 ]</source>
        <extracomment>A question of the original program; %1 is the satellite&apos;s name</extracomment>
        <translation>حذف القمر الصناعي [ %1 ]؟</translation>
    </message>
    <message>
        <source>Del Sat %1</source>
        <translation>حذف القمر الصناعي %1</translation>
    </message>
    <message>
        <source>No Select Any TP</source>
        <extracomment>A message of the original program, in its own English</extracomment>
        <translation>لم يتم تحديد أي تردد</translation>
    </message>
    <message>
        <source>del TP [ %1 ]</source>
        <extracomment>A question of the original program; %1 is the transponder, such as 11362 H 22000</extracomment>
        <translation>حذف التردد [ %1 ]؟</translation>
    </message>
    <message>
        <source>Del TP %1</source>
        <translation>حذف التردد %1</translation>
    </message>
    <message>
        <source>line %1</source>
        <extracomment>Where a value of a list file failed: %1 is its line</extracomment>
        <translation>السطر %1</translation>
    </message>
    <message>
        <source>line %1, %2</source>
        <extracomment>%1 is the line of a list file, %2 the panel field&apos;s label, such as LNB Low</extracomment>
        <translation>السطر %1، %2</translation>
    </message>
    <message>
        <source>Support File(*.obd;*.obw)|*.obd;*.obw</source>
        <extracomment>The file dialog&apos;s filter: keep &quot;|&quot; and the patterns</extracomment>
        <translation>الملفات المدعومة(*.obd;*.obw)|*.obd;*.obw</translation>
    </message>
    <message>
        <source>%1 is no longer there; it is taken off the recent lists.</source>
        <translation>لم يعد %1 موجودًا؛ أُزيل من قائمة الملفات الأخيرة.</translation>
    </message>
    <message>
        <source>Cannot open file &quot;%1&quot;. It is a folder, a pipe or a device, not a list file</source>
        <extracomment>%1 is the file&apos;s path</extracomment>
        <translation>تعذّر فتح الملف &quot;%1&quot;. إنه مجلد أو أنبوب أو جهاز، وليس ملف قائمة</translation>
    </message>
    <message>
        <source>Unkown Device Type!</source>
        <extracomment>A message of the original program, in its own English</extracomment>
        <translation>نوع الجهاز غير معروف!</translation>
    </message>
    <message>
        <source>Save File(*.obw)|*.obw</source>
        <extracomment>The file dialog&apos;s filter: keep &quot;|&quot; and the pattern</extracomment>
        <translation>ملف الحفظ(*.obw)|*.obw</translation>
    </message>
    <message>
        <source>Cannot save &quot;%1&quot;. %2</source>
        <extracomment>%1 is the file&apos;s path, %2 the system&apos;s reason</extracomment>
        <translation>تعذّر حفظ &quot;%1&quot;. %2</translation>
    </message>
    <message>
        <source>No Data to Convert!</source>
        <translation>لا توجد بيانات للتحويل!</translation>
    </message>
    <message>
        <source>Save the new list first: its image is written into the list&apos;s folder.</source>
        <translation>احفظ القائمة الجديدة أولًا: يُكتب ملف الصورة الخاص بها في مجلد القائمة.</translation>
    </message>
    <message>
        <source>Cannot write the image &quot;%1&quot;: it is the open list itself, which it would replace. Save the list under another name first</source>
        <extracomment>%1 is the image file&apos;s path</extracomment>
        <translation>تعذّرت كتابة ملف الصورة &quot;%1&quot;: إنه القائمة المفتوحة نفسها، وكان سيحلّ محلها. احفظ القائمة باسم آخر أولًا</translation>
    </message>
    <message>
        <source>Conversion Completed!</source>
        <translation>اكتمل التحويل!</translation>
    </message>
    <message>
        <source>Error in data format!</source>
        <extracomment>A message of the original program</extracomment>
        <translation>خطأ في تنسيق البيانات!</translation>
    </message>
    <message>
        <source>Writing %1 failed: %2</source>
        <extracomment>%1 is the image file, %2 the system&apos;s reason</extracomment>
        <translation>فشلت كتابة %1: %2</translation>
    </message>
    <message>
        <source>Open Recent</source>
        <translation>فتح ملف حديث</translation>
    </message>
    <message>
        <source>a new list</source>
        <translation>قائمة جديدة</translation>
    </message>
    <message>
        <source>Orbilog was closed with unsaved changes to %1. Open them?</source>
        <extracomment>%1 is the list&apos;s path, or &quot;a new list&quot;</extracomment>
        <translation>أُغلق Orbilog وفي %1 تغييرات غير محفوظة. هل تريد فتحها؟</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>اللغة</translation>
    </message>
    <message>
        <source>System</source>
        <extracomment>The entry that follows the system&apos;s language</extracomment>
        <translation>النظام</translation>
    </message>
    <message>
        <source>Compare With...</source>
        <translation>مقارنة مع...</translation>
    </message>
    <message>
        <source>Export...</source>
        <translation>تصدير...</translation>
    </message>
    <message>
        <source>No copy of the unsaved changes can be kept in %1, so a crash would lose them. %2</source>
        <extracomment>%1 is the folder of the copies, %2 the system&apos;s reason</extracomment>
        <translation>لا يمكن الاحتفاظ بنسخة من التغييرات غير المحفوظة في %1، لذا سيُفقدها أي انهيار. %2</translation>
    </message>
    <message>
        <source>%1 is saved without a backup: its name is too long for the name of a backup beside it.</source>
        <extracomment>%1 is the list&apos;s path</extracomment>
        <translation>حُفظت %1 دون نسخة احتياطية: اسمها أطول من أن يتسع لاسم نسخة احتياطية بجانبها.</translation>
    </message>
    <message>
        <source>Download Addresses...</source>
        <translation>عناوين التنزيل...</translation>
    </message>
    <message>
        <source>Print...</source>
        <translation>طباعة...</translation>
    </message>
    <message>
        <source>Save Sheet as PDF...</source>
        <translation>حفظ الورقة بصيغة PDF...</translation>
    </message>
</context>
<context>
    <name>orbilog::UpdateChooser</name>
    <message>
        <source>Update Transponders</source>
        <translation>تحديث الترددات</translation>
    </message>
    <message>
        <source>The selected satellite</source>
        <translation>القمر الصناعي المحدد</translation>
    </message>
    <message>
        <source>All satellites</source>
        <translation>كل الأقمار الصناعية</translation>
    </message>
    <message>
        <source>Keep transponders that the sources do not have</source>
        <translation>الإبقاء على الترددات غير الموجودة في المصادر</translation>
    </message>
    <message>
        <source>Add satellites that only the sources have</source>
        <translation>إضافة الأقمار الصناعية الموجودة في المصادر فقط</translation>
    </message>
</context>
<context>
    <name>orbilog::UpdateReviewWindow</name>
    <message>
        <source>Summary of the update</source>
        <translation>ملخص التحديث</translation>
    </message>
    <message>
        <source>Changes of the update</source>
        <translation>تغييرات التحديث</translation>
    </message>
    <message>
        <source>Apply the chosen changes to this list</source>
        <translation>طبّق التغييرات المختارة على هذه القائمة</translation>
    </message>
    <message>
        <source>Not in the sources: left as it is</source>
        <translation>غير موجود في المصادر: يُترك كما هو</translation>
    </message>
    <message>
        <source>After the update</source>
        <translation>بعد التحديث</translation>
    </message>
</context>
<context>
    <name>orbilog::WebSourcesEditor</name>
    <message>
        <source>Download Addresses</source>
        <translation>عناوين التنزيل</translation>
    </message>
    <message>
        <source>The satellites.xml files and scan tables to download, one a line: a name and its address, or the address alone. Lines that begin with # are passed over.</source>
        <translation>ملفات satellites.xml وجداول المسح المراد تنزيلها، واحد في كل سطر: اسم وعنوانه، أو العنوان وحده. تُتجاوز الأسطر التي تبدأ بـ #.</translation>
    </message>
    <message>
        <source>Addresses</source>
        <translation>العناوين</translation>
    </message>
</context>
</TS>
