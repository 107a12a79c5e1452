<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de" sourcelanguage="en">
<context>
    <name>AboutDialog</name>
    <message>
        <source>About Reefwick</source>
        <translation>Über Reefwick</translation>
    </message>
    <message>
        <source>Copyright © 2026 Marrowdale Software. Free software under the MIT licence.</source>
        <translation>Copyright © 2026 Marrowdale Software. Freie Software unter der MIT-Lizenz.</translation>
    </message>
    <message>
        <source>We would be glad to hear your questions, comments and suggestions, and to learn of any problem you meet while using Reefwick.

E-mail: reefwick@marrowdale.example
Web: https://marrowdale.example/reefwick/</source>
        <translation>Wir freuen uns über Ihre Fragen, Anmerkungen und Vorschläge und über jeden Hinweis auf ein Problem, auf das Sie bei der Arbeit mit Reefwick stoßen.

E-Mail: reefwick@marrowdale.example
Web: https://marrowdale.example/reefwick/</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Reefwick Version 2.0</source>
        <translation>Reefwick Version 2.0</translation>
    </message>
</context>
<context>
    <name>DecimalSpinBox</name>
    <message>
        <source>(between %1 and %2)</source>
        <translation>(zwischen %1 und %2)</translation>
    </message>
</context>
<context>
    <name>DiskChangeGuard</name>
    <message>
        <source>%1 has been changed on disk since it was opened or saved, perhaps by another copy of Reefwick.

Overwrite it with this tank?</source>
        <translation>%1 wurde seit dem Öffnen oder Speichern auf dem Datenträger geändert, vielleicht von einer anderen Kopie von Reefwick.

Mit diesem Becken überschreiben?</translation>
    </message>
</context>
<context>
    <name>FieldReader</name>
    <message>
        <source>Please enter a number between %1 and %2.</source>
        <translation>Bitte geben Sie eine Zahl zwischen %1 und %2 ein.</translation>
    </message>
    <message>
        <source>Please enter a number.</source>
        <translation>Bitte geben Sie eine Zahl ein.</translation>
    </message>
</context>
<context>
    <name>FloorLoadDialog</name>
    <message>
        <source>Floor Load</source>
        <translation>Bodenlast</translation>
    </message>
    <message>
        <source>The tank with its water and substrate, as the report weighs it: %1 %2.</source>
        <translation>Das Becken mit Wasser und Bodengrund, wie der Bericht es wiegt: %1 %2.</translation>
    </message>
    <message>
        <source>Stand</source>
        <translation>Unterschrank</translation>
    </message>
    <message>
        <source>Length of the footprint</source>
        <translation>Länge der Standfläche</translation>
    </message>
    <message>
        <source>Width of the footprint</source>
        <translation>Breite der Standfläche</translation>
    </message>
    <message>
        <source>Legs</source>
        <translation>Füße</translation>
    </message>
    <message>
        <source>none, on its whole base</source>
        <translation>keine, liegt ganz auf</translation>
    </message>
    <message>
        <source>Mass of the stand</source>
        <translation>Masse des Unterschranks</translation>
    </message>
    <message>
        <source>Mass of rock, sump and equipment</source>
        <translation>Masse von Gestein, Technikbecken und Technik</translation>
    </message>
    <message>
        <source>&amp;Length of the footprint:</source>
        <translation>&amp;Länge der Standfläche:</translation>
    </message>
    <message>
        <source>&amp;Width of the footprint:</source>
        <translation>&amp;Breite der Standfläche:</translation>
    </message>
    <message>
        <source>Le&amp;gs:</source>
        <translation>&amp;Zahl der Füße:</translation>
    </message>
    <message>
        <source>Stand&apos;s own &amp;mass:</source>
        <translation>&amp;Masse des Unterschranks:</translation>
    </message>
    <message>
        <source>&amp;Rock, sump, equipment:</source>
        <translation>&amp;Gestein, Technikbecken, Technik:</translation>
    </message>
    <message>
        <source>On the floor</source>
        <translation>Auf dem Boden</translation>
    </message>
    <message>
        <source>Whole load:</source>
        <translation>Ganze Last:</translation>
    </message>
    <message>
        <source>Pressure on the footprint:</source>
        <translation>Druck auf die Standfläche:</translation>
    </message>
    <message>
        <source>Load on each leg:</source>
        <translation>Last auf jedem Fuß:</translation>
    </message>
    <message>
        <source>More than three legs share a load in a way no calculator can know: one may carry far more.</source>
        <translation>Mehr als drei Füße teilen eine Last auf eine Weise, die kein Rechner wissen kann: Einer kann weit mehr tragen.</translation>
    </message>
    <message>
        <source>Homes are designed for a load spread over the whole floor: 1.92 kPa (40 psf) in living rooms and 1.44 kPa (30 psf) in bedrooms (IRC R301.5; Eurocode countries set theirs in the national annex to EN 1991-1-1, the UK 1.5 kPa). A tank on a small footprint far exceeds that without the floor failing. What matters is the span of the floor, which way its joists run and a bearing wall nearby, and for a large tank a structural engineer.</source>
        <translation>Wohnungen werden für eine über den ganzen Boden verteilte Last ausgelegt: 1,92 kPa (40 psf) in Wohnräumen und 1,44 kPa (30 psf) in Schlafzimmern (IRC R301.5; die Länder der Eurocodes legen ihre im Nationalen Anhang zu EN 1991-1-1 fest, das Vereinigte Königreich 1,5 kPa). Ein Becken auf kleiner Standfläche übersteigt das weit, ohne dass der Boden versagt. Es kommt auf die Spannweite des Bodens an, auf die Richtung seiner Balken und auf eine tragende Wand in der Nähe, und bei einem großen Becken auf einen Tragwerksplaner.</translation>
    </message>
    <message>
        <source>Please enter a footprint larger than 0.</source>
        <translation>Bitte geben Sie eine Standfläche größer als 0 ein.</translation>
    </message>
    <message>
        <source>Please enter a mass of 0 or more.</source>
        <translation>Bitte geben Sie eine Masse von 0 oder mehr ein.</translation>
    </message>
    <message>
        <source>(enter the stand above)</source>
        <translation>(oben den Unterschrank eingeben)</translation>
    </message>
    <message>
        <source>%1 %2, if the stand shares it equally</source>
        <translation>%1 %2, wenn der Unterschrank sie gleichmäßig verteilt</translation>
    </message>
</context>
<context>
    <name>GeometryPage</name>
    <message>
        <source>L&amp;ength:</source>
        <translation>&amp;Länge:</translation>
    </message>
    <message>
        <source>Wi&amp;dth:</source>
        <translation>&amp;Breite:</translation>
    </message>
    <message>
        <source>Rectangular Tank: Length is the long dimension, left to right, width is from front to back, and height is from top to bottom. Measure on the inside of the tank!</source>
        <translation>Rechteckiges Becken: Die Länge ist die lange Seite von links nach rechts, die Breite geht von vorn nach hinten und die Höhe von oben nach unten. Messen Sie innen im Becken!</translation>
    </message>
    <message>
        <source>Diam&amp;eter:</source>
        <translation>Dur&amp;chmesser:</translation>
    </message>
    <message>
        <source>Unused:</source>
        <translation>Nicht benötigt:</translation>
    </message>
    <message>
        <source>Hexagonal Tank: Diameter is the distance between two corners across from each other. All six sides of the tank must be equal. Measure on the inside of the tank!</source>
        <translation>Sechseckiges Becken: Der Durchmesser ist der Abstand zwischen zwei gegenüberliegenden Ecken. Alle sechs Seiten des Beckens müssen gleich lang sein. Messen Sie innen im Becken!</translation>
    </message>
    <message>
        <source>Circular Tank: Diameter is across the top. Height is from top to bottom. Measure on the inside of the tank!</source>
        <translation>Rundes Becken: Der Durchmesser wird über die Oberkante gemessen, die Höhe von oben nach unten. Messen Sie innen im Becken!</translation>
    </message>
    <message>
        <source>2. Geometry</source>
        <translation>2. Geometrie</translation>
    </message>
    <message>
        <source>Quick Pick</source>
        <translation>Schnellauswahl</translation>
    </message>
    <message>
        <source>Shape:</source>
        <translation>Form:</translation>
    </message>
    <message>
        <source>&amp;Rectangular</source>
        <translation>&amp;Rechteckig</translation>
    </message>
    <message>
        <source>He&amp;xagonal</source>
        <translation>&amp;Sechseckig</translation>
    </message>
    <message>
        <source>&amp;Circular</source>
        <translation>R&amp;und</translation>
    </message>
    <message>
        <source>D&amp;imensions Required:</source>
        <translation>Benötigte &amp;Maße:</translation>
    </message>
    <message>
        <source>inches</source>
        <translation>Zoll</translation>
    </message>
    <message>
        <source>Hei&amp;ght:</source>
        <translation>H&amp;öhe:</translation>
    </message>
    <message>
        <source>Wall &amp;Thickness:</source>
        <translation>W&amp;andstärke:</translation>
    </message>
    <message>
        <source>Rectangular Tank: Length is the long dimension, left to right, width is from front to back, and height is from top to bottom. Measure on the outside of the tank: the walls are taken off for you.</source>
        <translation>Rechteckiges Becken: Die Länge ist die lange Seite von links nach rechts, die Breite geht von vorn nach hinten und die Höhe von oben nach unten. Messen Sie außen am Becken: Die Scheiben werden für Sie abgezogen.</translation>
    </message>
    <message>
        <source>Hexagonal Tank: Diameter is the distance between two outside corners across from each other. All six sides of the tank must be equal. Measure on the outside of the tank: the walls are taken off for you.</source>
        <translation>Sechseckiges Becken: Der Durchmesser ist der Abstand zwischen zwei gegenüberliegenden äußeren Ecken. Alle sechs Seiten des Beckens müssen gleich lang sein. Messen Sie außen am Becken: Die Scheiben werden für Sie abgezogen.</translation>
    </message>
    <message>
        <source>Circular Tank: Diameter is across the top, outside. Height is from top to bottom. Measure on the outside of the tank: the walls are taken off for you.</source>
        <translation>Rundes Becken: Der Durchmesser wird außen über die Oberkante gemessen, die Höhe von oben nach unten. Messen Sie außen am Becken: Die Scheiben werden für Sie abgezogen.</translation>
    </message>
    <message>
        <source>These outside measures leave nothing inside the walls.</source>
        <translation>Diese Außenmaße lassen innerhalb der Scheiben nichts übrig.</translation>
    </message>
    <message>
        <source>The water must stand less than the height below the top.</source>
        <translation>Das Wasser muss weniger als die Höhe unter der Oberkante stehen.</translation>
    </message>
    <message>
        <source>Water &amp;below the top:</source>
        <translation>Wasser unter der &amp;Oberkante:</translation>
    </message>
    <message>
        <source>Meas&amp;ured:</source>
        <translation>Gemessen &amp;von:</translation>
    </message>
    <message>
        <source>inside</source>
        <translation>innen</translation>
    </message>
    <message>
        <source>outside</source>
        <translation>außen</translation>
    </message>
    <message>
        <source>Inside: -</source>
        <translation>Innen: -</translation>
    </message>
    <message>
        <source>Inside: %1 × %2 × %3 %4</source>
        <translation>Innen: %1 × %2 × %3 %4</translation>
    </message>
    <message>
        <source>Inside: %1 × %2 %3</source>
        <translation>Innen: %1 × %2 %3</translation>
    </message>
</context>
<context>
    <name>HelpWindow</name>
    <message>
        <source>&amp;Contents</source>
        <translation>&amp;Inhalt</translation>
    </message>
    <message>
        <source>&amp;Back</source>
        <translation>&amp;Zurück</translation>
    </message>
    <message>
        <source>&amp;Forward</source>
        <translation>&amp;Vorwärts</translation>
    </message>
    <message>
        <source>This help topic is not available.</source>
        <translation>Dieses Hilfethema ist nicht vorhanden.</translation>
    </message>
    <message>
        <source>Reefwick Help</source>
        <translation>Reefwick-Hilfe</translation>
    </message>
</context>
<context>
    <name>LogChart</name>
    <message>
        <source>Chart</source>
        <translation>Diagramm</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>%1: %2 %3</source>
        <translation>%1: %2 %3</translation>
    </message>
    <message>
        <source>No readings of this quantity yet.</source>
        <translation>Noch keine Messwerte dieser Größe.</translation>
    </message>
</context>
<context>
    <name>LogEntryDialog</name>
    <message>
        <source>Edit Entry</source>
        <translation>Eintrag bearbeiten</translation>
    </message>
    <message>
        <source>Add Entry</source>
        <translation>Eintrag hinzufügen</translation>
    </message>
    <message>
        <source>&amp;Entry:</source>
        <translation>Ein&amp;trag:</translation>
    </message>
    <message>
        <source>W&amp;hen:</source>
        <translation>&amp;Wann:</translation>
    </message>
    <message>
        <source>&amp;Quantity:</source>
        <translation>&amp;Messgröße:</translation>
    </message>
    <message>
        <source>Unit</source>
        <translation>Einheit</translation>
    </message>
    <message>
        <source>&amp;Value:</source>
        <translation>We&amp;rt:</translation>
    </message>
    <message>
        <source>&amp;Chemical:</source>
        <translation>&amp;Chemikalie:</translation>
    </message>
    <message>
        <source>&amp;Grams:</source>
        <translation>&amp;Gramm:</translation>
    </message>
    <message>
        <source>&amp;Percent</source>
        <translation>&amp;Prozent</translation>
    </message>
    <message>
        <source>Vol&amp;ume (%1)</source>
        <translation>&amp;Volumen (%1)</translation>
    </message>
    <message>
        <source>Given as:</source>
        <translation>Angegeben als:</translation>
    </message>
    <message>
        <source>&amp;Amount:</source>
        <translation>&amp;Umfang:</translation>
    </message>
    <message>
        <source>New water&apos;s &amp;salinity (ppt):</source>
        <translation>&amp;Salzgehalt des neuen Wassers (ppt):</translation>
    </message>
    <message>
        <source>New water&apos;s a&amp;lkalinity (dKH):</source>
        <translation>&amp;Karbonathärte des neuen Wassers (dKH):</translation>
    </message>
    <message>
        <source>New water&apos;s &amp;magnesium (mg/L):</source>
        <translation>Magnes&amp;ium des neuen Wassers (mg/L):</translation>
    </message>
    <message>
        <source>Fresh water (%1):</source>
        <translation>Süßwasser (%1):</translation>
    </message>
    <message>
        <source>&amp;Note:</source>
        <translation>&amp;Notiz:</translation>
    </message>
    <message>
        <source>The time lies in the future. Enter when it was measured or done.</source>
        <translation>Die Zeit liegt in der Zukunft. Geben Sie ein, wann gemessen oder gehandelt wurde.</translation>
    </message>
    <message>
        <source>Enter a number from %1 to %2, or leave the field empty.</source>
        <translation>Geben Sie eine Zahl von %1 bis %2 ein oder lassen Sie das Feld leer.</translation>
    </message>
    <message>
        <source>Enter the note.</source>
        <translation>Geben Sie die Notiz ein.</translation>
    </message>
    <message>
        <source>Enter a value from %1 to %2 %3.</source>
        <translation>Geben Sie einen Wert von %1 bis %2 %3 ein.</translation>
    </message>
    <message>
        <source>Enter a value that this unit can hold.</source>
        <translation>Geben Sie einen Wert ein, den diese Einheit fassen kann.</translation>
    </message>
    <message>
        <source>Enter the grams, more than 0 and at most %1.</source>
        <translation>Geben Sie die Gramm ein, mehr als 0 und höchstens %1.</translation>
    </message>
    <message>
        <source>Enter the percentage, more than 0 and at most 100.</source>
        <translation>Geben Sie den Prozentsatz ein, mehr als 0 und höchstens 100.</translation>
    </message>
    <message>
        <source>Enter the volume, more than 0.</source>
        <translation>Geben Sie das Volumen ein, mehr als 0.</translation>
    </message>
    <message>
        <source>New water&apos;s calc&amp;ium (mg/L):</source>
        <translation>Ca&amp;lcium des neuen Wassers (mg/L):</translation>
    </message>
</context>
<context>
    <name>LogFiles</name>
    <message>
        <source>The log did not go along: %1 is there already.</source>
        <translation>Das Protokoll wurde nicht mitgenommen: %1 gibt es schon.</translation>
    </message>
    <message>
        <source>The log did not go along: %1</source>
        <translation>Das Protokoll wurde nicht mitgenommen: %1</translation>
    </message>
    <message>
        <source>The log went along to %1.</source>
        <translation>Das Protokoll wurde nach %1 mitgenommen.</translation>
    </message>
</context>
<context>
    <name>LogStore</name>
    <message>
        <source>%1 could not be read (%2).</source>
        <translation>%1 konnte nicht gelesen werden (%2).</translation>
    </message>
    <message>
        <source>%1 is not a log of Reefwick. It was left as it is.</source>
        <translation>%1 ist kein Protokoll von Reefwick. Die Datei blieb, wie sie ist.</translation>
    </message>
    <message>
        <source>%1 was written by a newer version of Reefwick. It was left as it is.</source>
        <translation>%1 wurde von einer neueren Version von Reefwick geschrieben. Die Datei blieb, wie sie ist.</translation>
    </message>
    <message>
        <source>%1 is damaged (%2). It was left as it is.</source>
        <translation>%1 ist beschädigt (%2). Die Datei blieb, wie sie ist.</translation>
    </message>
    <message>
        <source>the SQLite driver of Qt is not installed</source>
        <translation>der SQLite-Treiber von Qt ist nicht installiert</translation>
    </message>
    <message>
        <source>%1 could not be opened (%2).</source>
        <translation>%1 konnte nicht geöffnet werden (%2).</translation>
    </message>
    <message>
        <source>entry %1 cannot be read</source>
        <translation>Eintrag %1 ist nicht lesbar</translation>
    </message>
    <message>
        <source>The disk that holds %1 is full: %2 was not saved.</source>
        <translation>Der Datenträger mit %1 ist voll: %2 wurde nicht gespeichert.</translation>
    </message>
    <message>
        <source>%1 cannot be written: %2 was not saved.</source>
        <translation>%1 kann nicht geschrieben werden: %2 wurde nicht gespeichert.</translation>
    </message>
    <message>
        <source>%1 is in use by another copy of Reefwick: %2 was not saved. Try again.</source>
        <translation>%1 wird von einer anderen Reefwick-Instanz benutzt: %2 wurde nicht gespeichert. Versuchen Sie es noch einmal.</translation>
    </message>
    <message>
        <source>%1 could not be written (%2): %3 was not saved.</source>
        <translation>%1 konnte nicht geschrieben werden (%2): %3 wurde nicht gespeichert.</translation>
    </message>
    <message>
        <source>the entries</source>
        <translation>die Einträge</translation>
    </message>
    <message>
        <source>the change</source>
        <translation>die Änderung</translation>
    </message>
    <message>
        <source>%1 could not be copied (%2).</source>
        <translation>%1 konnte nicht kopiert werden (%2).</translation>
    </message>
    <message>
        <source>%1 could not be copied to %2 (%3).</source>
        <translation>%1 konnte nicht nach %2 kopiert werden (%3).</translation>
    </message>
</context>
<context>
    <name>LogTableModel</name>
    <message>
        <source>When</source>
        <translation>Wann</translation>
    </message>
    <message>
        <source>Entry</source>
        <translation>Eintrag</translation>
    </message>
    <message>
        <source>What</source>
        <translation>Was</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Wert</translation>
    </message>
    <message>
        <source>Note</source>
        <translation>Notiz</translation>
    </message>
</context>
<context>
    <name>LogText</name>
    <message>
        <source>Reading</source>
        <translation>Messwert</translation>
    </message>
    <message>
        <source>Dose</source>
        <translation>Dosis</translation>
    </message>
    <message>
        <source>Water change</source>
        <translation>Wasserwechsel</translation>
    </message>
    <message>
        <source>Top-off</source>
        <translation>Nachfüllen</translation>
    </message>
    <message>
        <source>Salinity</source>
        <translation>Salzgehalt</translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation>Temperatur</translation>
    </message>
    <message>
        <source>pH</source>
        <translation>pH-Wert</translation>
    </message>
    <message>
        <source>Alkalinity</source>
        <translation>Karbonathärte</translation>
    </message>
    <message>
        <source>Calcium</source>
        <translation>Calcium</translation>
    </message>
    <message>
        <source>Magnesium</source>
        <translation>Magnesium</translation>
    </message>
    <message>
        <source>Nitrate</source>
        <translation>Nitrat</translation>
    </message>
    <message>
        <source>Phosphate</source>
        <translation>Phosphat</translation>
    </message>
    <message>
        <source>Note</source>
        <translation>Notiz</translation>
    </message>
    <message>
        <source>sodium bicarbonate</source>
        <translation>Natriumhydrogencarbonat</translation>
    </message>
    <message>
        <source>sodium carbonate</source>
        <translation>Natriumcarbonat</translation>
    </message>
    <message>
        <source>calcium chloride dihydrate</source>
        <translation>Calciumchlorid-Dihydrat</translation>
    </message>
    <message>
        <source>anhydrous calcium chloride</source>
        <translation>wasserfreies Calciumchlorid</translation>
    </message>
    <message>
        <source>magnesium chloride hexahydrate</source>
        <translation>Magnesiumchlorid-Hexahydrat</translation>
    </message>
    <message>
        <source>magnesium sulfate heptahydrate</source>
        <translation>Magnesiumsulfat-Heptahydrat</translation>
    </message>
    <message>
        <source>Ca %1 mg/L</source>
        <translation>Ca %1 mg/L</translation>
    </message>
    <message>
        <source>Mg %1 mg/L</source>
        <translation>Mg %1 mg/L</translation>
    </message>
    <message>
        <source>new water: %1</source>
        <translation>neues Wasser: %1</translation>
    </message>
    <message>
        <source>%1: too few readings in the last %2 days (at least two, at least two days apart)</source>
        <translation>%1: zu wenige Messwerte in den letzten %2 Tagen (mindestens zwei, mindestens zwei Tage auseinander)</translation>
    </message>
    <message>
        <source>%1: not measurable yet (%2 days, %3 readings; a use within the test kit&apos;s uncertainty of %4 %5)</source>
        <translation>%1: noch nicht messbar (%2 Tage, %3 Messwerte; ein Verbrauch innerhalb der Unsicherheit des Tests von %4 %5)</translation>
    </message>
    <message>
        <source>%1: the tank gains %2 %3 a day (%4 days, %5 readings); nothing to dose to hold it</source>
        <translation>%1: das Becken gewinnt %2 %3 am Tag (%4 Tage, %5 Messwerte); zum Halten ist nichts zu dosieren</translation>
    </message>
    <message>
        <source>%1: the tank uses %2 %3 a day (%4 days, %5 readings); to hold it, %6 g %7 a day in %8</source>
        <translation>%1: das Becken verbraucht %2 %3 am Tag (%4 Tage, %5 Messwerte); zum Halten %6 g %7 am Tag in %8</translation>
    </message>
    <message>
        <source>%1: to bring %2 %3 up to %4 %3, %5 g %6 a day for %7 days in %8 (at most %9 %3 a day)</source>
        <translation>%1: um %2 %3 auf %4 %3 zu bringen, %5 g %6 am Tag für %7 Tage in %8 (höchstens %9 %3 am Tag)</translation>
    </message>
    <message>
        <source>the file is empty</source>
        <translation>die Datei ist leer</translation>
    </message>
    <message>
        <source>the columns are not those of a tank&apos;s log</source>
        <translation>die Spalten sind nicht die eines Beckenprotokolls</translation>
    </message>
    <message>
        <source>%1 fields, not %2</source>
        <translation>%1 Felder statt %2</translation>
    </message>
    <message>
        <source>longer than %1 bytes</source>
        <translation>länger als %1 Bytes</translation>
    </message>
    <message>
        <source>a quoted field does not end</source>
        <translation>ein Feld in Anführungszeichen endet nicht</translation>
    </message>
    <message>
        <source>not UTF-8 text</source>
        <translation>kein UTF-8-Text</translation>
    </message>
    <message>
        <source>%1 &quot;%2&quot; is not an ISO 8601 time</source>
        <translation>%1 „%2“ ist keine Zeit nach ISO 8601</translation>
    </message>
    <message>
        <source>%1 &quot;%2&quot; is in the future</source>
        <translation>%1 „%2“ liegt in der Zukunft</translation>
    </message>
    <message>
        <source>%1 &quot;%2&quot; is not reading, dose, water-change or top-off</source>
        <translation>%1 „%2“ ist weder reading noch dose, water-change oder top-off</translation>
    </message>
    <message>
        <source>%1 &quot;%2&quot; is not a quantity of the log</source>
        <translation>%1 „%2“ ist keine Messgröße des Protokolls</translation>
    </message>
    <message>
        <source>%1 &quot;%2&quot; is not a unit of the quantity</source>
        <translation>%1 „%2“ ist keine Einheit der Messgröße</translation>
    </message>
    <message>
        <source>%1 &quot;%2&quot; is not a chemical of the log</source>
        <translation>%1 „%2“ ist keine Chemikalie des Protokolls</translation>
    </message>
    <message>
        <source>%1 &quot;%2&quot; is not a number</source>
        <translation>%1 „%2“ ist keine Zahl</translation>
    </message>
    <message>
        <source>%1 &quot;%2&quot; has a decimal comma; write it with a point</source>
        <translation>%1 „%2“ hat ein Dezimalkomma; schreiben Sie einen Punkt</translation>
    </message>
    <message>
        <source>%1 &quot;%2&quot; is out of range</source>
        <translation>%1 „%2“ liegt außerhalb des Bereichs</translation>
    </message>
    <message>
        <source>%1 is missing</source>
        <translation>%1 fehlt</translation>
    </message>
    <message>
        <source>and more lines that could not be read</source>
        <translation>und weitere Zeilen, die nicht lesbar sind</translation>
    </message>
    <message>
        <source>line %1: %2</source>
        <translation>Zeile %1: %2</translation>
    </message>
</context>
<context>
    <name>LogWindow</name>
    <message>
        <source>Log - %1</source>
        <translation>Protokoll - %1</translation>
    </message>
    <message>
        <source>&amp;Chart:</source>
        <translation>Dia&amp;gramm:</translation>
    </message>
    <message>
        <source>Tar&amp;get range:</source>
        <translation>&amp;Zielbereich:</translation>
    </message>
    <message>
        <source>Target range from</source>
        <translation>Zielbereich von</translation>
    </message>
    <message>
        <source>Target range to</source>
        <translation>Zielbereich bis</translation>
    </message>
    <message>
        <source>to</source>
        <translation>bis</translation>
    </message>
    <message>
        <source>Entries</source>
        <translation>Einträge</translation>
    </message>
    <message>
        <source>&amp;Add...</source>
        <translation>H&amp;inzufügen...</translation>
    </message>
    <message>
        <source>&amp;Edit...</source>
        <translation>&amp;Bearbeiten...</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Löschen</translation>
    </message>
    <message>
        <source>&amp;Undo Delete</source>
        <translation>Löschen &amp;rückgängig</translation>
    </message>
    <message>
        <source>&amp;Import CSV...</source>
        <translation>CSV i&amp;mportieren...</translation>
    </message>
    <message>
        <source>E&amp;xport CSV...</source>
        <translation>CSV ex&amp;portieren...</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>Hil&amp;fe</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>What the tank uses</source>
        <translation>Was das Becken verbraucht</translation>
    </message>
    <message>
        <source>O&amp;ver the last</source>
        <translation>Über die le&amp;tzten</translation>
    </message>
    <message>
        <source> days</source>
        <translation> Tage</translation>
    </message>
    <message>
        <source>&amp;Kit uncertainty:</source>
        <translation>Test&amp;unsicherheit:</translation>
    </message>
    <message>
        <source>Kit uncertainty of %1</source>
        <translation>Testunsicherheit für %1</translation>
    </message>
    <message>
        <source>%1 is too large to be a tank&apos;s log.</source>
        <translation>%1 ist zu groß für das Protokoll eines Beckens.</translation>
    </message>
    <message>
        <source>%1 could not be read (%2).</source>
        <translation>%1 konnte nicht gelesen werden (%2).</translation>
    </message>
    <message>
        <source>Nothing was imported from %1. These lines could not be read:
%2</source>
        <translation>Aus %1 wurde nichts übernommen. Diese Zeilen konnten nicht gelesen werden:
%2</translation>
    </message>
    <message>
        <source>%1 could not be written (%2).</source>
        <translation>%1 konnte nicht geschrieben werden (%2).</translation>
    </message>
    <message>
        <source>Entries imported from %1: %2.</source>
        <translation>Aus %1 übernommene Einträge: %2.</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Datei</translation>
    </message>
    <message>
        <source>&amp;Settings</source>
        <translation>&amp;Einstellungen</translation>
    </message>
    <message>
        <source>&amp;Units...</source>
        <translation>&amp;Einheiten...</translation>
    </message>
    <message>
        <source>Output &amp;Font...</source>
        <translation>Ausgabe&amp;schrift...</translation>
    </message>
    <message>
        <source>&amp;Floating Output Window</source>
        <translation>Ausgabe im eigenen &amp;Fenster</translation>
    </message>
    <message>
        <source>&amp;Tools</source>
        <translation>E&amp;xtras</translation>
    </message>
    <message>
        <source>&amp;Wall Strength...</source>
        <translation>&amp;Wandstärke prüfen...</translation>
    </message>
    <message>
        <source>Checks whether the walls are thick enough.</source>
        <translation>Prüft, ob die Scheiben stark genug sind.</translation>
    </message>
    <message>
        <source>&amp;Help Topics</source>
        <translation>&amp;Hilfethemen</translation>
    </message>
    <message>
        <source>Marrowdale on the &amp;Web</source>
        <translation>Marrowdale im &amp;Web</translation>
    </message>
    <message>
        <source>&amp;Reefwick Home Page</source>
        <translation>&amp;Reefwick-Homepage</translation>
    </message>
    <message>
        <source>&amp;Marrowdale Software</source>
        <translation>&amp;Marrowdale Software</translation>
    </message>
    <message>
        <source>&amp;About Reefwick...</source>
        <translation>Ü&amp;ber Reefwick...</translation>
    </message>
    <message>
        <source>What&apos;s This?</source>
        <translation>Direkthilfe</translation>
    </message>
    <message>
        <source>W&amp;ater...</source>
        <translation>W&amp;asser...</translation>
    </message>
    <message>
        <source>Salinity, dosing and water changes for this tank.</source>
        <translation>Salzgehalt, Dosierung und Wasserwechsel für dieses Becken.</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>Ti&amp;p of the Day...</source>
        <translation>&amp;Tipp des Tages...</translation>
    </message>
    <message>
        <source>&amp;Floor Load...</source>
        <translation>&amp;Bodenlast...</translation>
    </message>
    <message>
        <source>&amp;Log...</source>
        <translation>&amp;Protokoll...</translation>
    </message>
    <message>
        <source>Readings, doses and water changes of this tank over time.</source>
        <translation>Messwerte, Dosierungen und Wasserwechsel dieses Beckens im Lauf der Zeit.</translation>
    </message>
    <message>
        <source>What the tank puts on the floor.</source>
        <translation>Was das Becken auf den Boden bringt.</translation>
    </message>
</context>
<context>
    <name>OutputWindow</name>
    <message>
        <source>Reefwick Output Window</source>
        <translation>Reefwick-Ausgabefenster</translation>
    </message>
</context>
<context>
    <name>QtDesktop</name>
    <message>
        <source>%1
This folder does not exist. Check the name and try again.</source>
        <translation>%1
Dieser Ordner existiert nicht. Prüfen Sie den Namen und versuchen Sie es erneut.</translation>
    </message>
    <message>
        <source>%1
This file is read-only. Choose another name.</source>
        <translation>%1
Diese Datei ist schreibgeschützt. Wählen Sie einen anderen Namen.</translation>
    </message>
    <message>
        <source>Reefwick Files (*.rwk)</source>
        <translation>Reefwick-Dateien (*.rwk)</translation>
    </message>
    <message>
        <source>CSV Files (*.csv)</source>
        <translation>CSV-Dateien (*.csv)</translation>
    </message>
</context>
<context>
    <name>ReefwickApp</name>
    <message>
        <source>The only supported command line is:
REEFWICK.EXE [filename.rwk]</source>
        <translation>Als Befehlszeile wird nur diese unterstützt:
REEFWICK.EXE [Dateiname.rwk]</translation>
    </message>
    <message>
        <source>Unable to open QUICKPICK.CSV. Quick Picks will not be available.</source>
        <translation>QUICKPICK.CSV kann nicht geöffnet werden. Die Schnellauswahl steht nicht zur Verfügung.</translation>
    </message>
    <message>
        <source>QUICKPICK.CSV is too large. Only the Quick Picks at its start are available; the rest was skipped.</source>
        <translation>QUICKPICK.CSV ist zu groß. Nur die Einträge vom Anfang der Datei stehen in der Schnellauswahl zur Verfügung; der Rest wurde übergangen.</translation>
    </message>
    <message>
        <source>Another program keeps the settings file locked, so Reefwick cannot save its settings. Changes to them are not kept until Reefwick is started again.</source>
        <translation>Ein anderes Programm hält die Einstellungsdatei gesperrt, daher kann Reefwick seine Einstellungen nicht speichern. Änderungen daran werden erst nach einem Neustart von Reefwick wieder gespeichert.</translation>
    </message>
</context>
<context>
    <name>ReportPrinter</name>
    <message>
        <source>Reefwick Calculations</source>
        <translation>Reefwick-Berechnungen</translation>
    </message>
    <message>
        <source>Error creating DC for Printer.</source>
        <translation>Fehler beim Ansprechen des Druckers.</translation>
    </message>
    <message>
        <source>The print job could not be started. Please check the printer and try again.</source>
        <translation>Der Druckauftrag konnte nicht gestartet werden. Bitte prüfen Sie den Drucker und versuchen Sie es erneut.</translation>
    </message>
</context>
<context>
    <name>ReportTool</name>
    <message>
        <source>Try &apos;reefwick-report --help&apos; for more information.</source>
        <translation>Weitere Informationen mit „reefwick-report --help“.</translation>
    </message>
    <message>
        <source>length unit %1 is not one of %2</source>
        <translation>Längeneinheit %1 ist keiner der Codes %2</translation>
    </message>
    <message>
        <source>volume unit %1 is not one of %2</source>
        <translation>Volumeneinheit %1 ist keiner der Codes %2</translation>
    </message>
    <message>
        <source>mass unit %1 is not one of %2</source>
        <translation>Masseneinheit %1 ist keiner der Codes %2</translation>
    </message>
    <message>
        <source>weight unit %1 is not one of %2</source>
        <translation>Gewichtseinheit %1 ist keiner der Codes %2</translation>
    </message>
    <message>
        <source>heat power unit %1 is not one of %2</source>
        <translation>Heizleistungseinheit %1 ist keiner der Codes %2</translation>
    </message>
    <message>
        <source>temperature unit %1 is not one of %2</source>
        <translation>Temperatureinheit %1 ist keiner der Codes %2</translation>
    </message>
    <message>
        <source>--units needs six codes, as in --units 2,5,2,2,1,1</source>
        <translation>--units braucht sechs Codes, wie in --units 2,5,2,2,1,1</translation>
    </message>
    <message>
        <source>--safety needs a number, as in --safety 3.8</source>
        <translation>--safety braucht eine Zahl, wie in --safety 3.8</translation>
    </message>
    <message>
        <source>--salinity needs a number, as in --salinity 35, --sg 1.0264 or --conductivity 53.07</source>
        <translation>--salinity braucht eine Zahl, wie in --salinity 35, --sg 1.0264 oder --conductivity 53.07</translation>
    </message>
    <message>
        <source>--sg needs a number, as in --salinity 35, --sg 1.0264 or --conductivity 53.07</source>
        <translation>--sg braucht eine Zahl, wie in --salinity 35, --sg 1.0264 oder --conductivity 53.07</translation>
    </message>
    <message>
        <source>--conductivity needs a number, as in --salinity 35, --sg 1.0264 or --conductivity 53.07</source>
        <translation>--conductivity braucht eine Zahl, wie in --salinity 35, --sg 1.0264 oder --conductivity 53.07</translation>
    </message>
    <message>
        <source>--measured needs a salinity in ppt, as in --measured 36</source>
        <translation>--measured braucht einen Salzgehalt in ppt, wie in --measured 36</translation>
    </message>
    <message>
        <source>--dose needs three numbers of 0 or more, as in --dose 1.5,20,50</source>
        <translation>--dose braucht drei Zahlen von 0 oder mehr, wie in --dose 1.5,20,50</translation>
    </message>
    <message>
        <source>--change needs a percentage, as in --change 10</source>
        <translation>--change braucht einen Prozentwert, wie in --change 10</translation>
    </message>
    <message>
        <source>unknown option %1</source>
        <translation>unbekannte Option %1</translation>
    </message>
    <message>
        <source>--%1 takes no value</source>
        <translation>--%1 nimmt keinen Wert</translation>
    </message>
    <message>
        <source>malformed --safety &quot;%1&quot;: a positive number is needed, as in --safety 3.8</source>
        <translation>ungültiges --safety „%1“: nötig ist eine positive Zahl, wie in --safety 3.8</translation>
    </message>
    <message>
        <source>%1 after %2: give the salinity once</source>
        <translation>%1 nach %2: den Salzgehalt nur einmal angeben</translation>
    </message>
    <message>
        <source>%1 %2 is out of range: %3 to %4</source>
        <translation>%1 %2 liegt außerhalb des Bereichs: %3 bis %4</translation>
    </message>
    <message>
        <source>--measured %1 is out of range: 0 to 42</source>
        <translation>--measured %1 liegt außerhalb des Bereichs: 0 bis 42</translation>
    </message>
    <message>
        <source>malformed --units &quot;%1&quot;: six integer codes separated by commas are needed</source>
        <translation>ungültiges --units „%1“: nötig sind sechs ganzzahlige Codes, durch Kommas getrennt</translation>
    </message>
    <message>
        <source>no tank file given</source>
        <translation>keine Beckendatei angegeben</translation>
    </message>
    <message>
        <source>--safety applies only with --strength</source>
        <translation>--safety gilt nur mit --strength</translation>
    </message>
    <message>
        <source>--measured applies only with --salinity, --sg or --conductivity</source>
        <translation>--measured gilt nur mit --salinity, --sg oder --conductivity</translation>
    </message>
    <message>
        <source>--floor needs a stand&apos;s footprint, as in --floor 48.8,13.8,4,60,80</source>
        <translation>--floor braucht die Standfläche eines Unterschranks, wie in --floor 48.8,13.8,4,60,80</translation>
    </message>
    <message>
        <source>malformed --floor &quot;%1&quot;: a footprint L,W above 0, then 0 to 12 legs and masses of 0 or more, as in --floor 48.8,13.8,4,60,80</source>
        <translation>ungültiges --floor „%1“: nötig ist eine Standfläche L,B über 0, dann 0 bis 12 Füße und Massen von 0 oder mehr, wie in --floor 48.8,13.8,4,60,80</translation>
    </message>
    <message>
        <source>--dose %1 is out of range: alkalinity 0 to %2 dKH, calcium and magnesium 0 to %3 mg/L</source>
        <translation>--dose %1 liegt außerhalb des Bereichs: Karbonathärte 0 bis %2 dKH, Calcium und Magnesium 0 bis %3 mg/L</translation>
    </message>
    <message>
        <source>--files-from needs a file of names, as in --files-from list.txt</source>
        <translation>--files-from braucht eine Datei mit Namen, wie in --files-from liste.txt</translation>
    </message>
    <message>
        <source>--files-from - and a FILE of - would both read standard input</source>
        <translation>--files-from - und eine DATEI - würden beide die Standardeingabe lesen</translation>
    </message>
    <message>
        <source>--change %1 is out of range: %2 to %3</source>
        <translation>--change %1 liegt außerhalb des Bereichs: %2 bis %3</translation>
    </message>
    <message>
        <source>Usage: reefwick-report [--units L,V,M,W,H,T] [--strength [--safety S]]
                       [--salinity S | --sg G | --conductivity C [--measured S]]
                       [--dose ALK,CA,MG] [--change P]
                       [--floor L,W[,LEGS[,STAND[,EXTRA]]]]
                       [--consumption DAYS] [--raw]
                       FILE... | --files-from LIST [FILE...]
Print the results report of each tank file (.rwk), in the order given.
A FILE of - is read from standard input.

  --units L,V,M,W,H,T  unit codes for length, volume, mass, weight, heat
                       power and temperature (default: the units saved by
                       Reefwick, or 2,5,2,2,1,1)
                         length:      0 cm, 1 ft, 2 in, 3 m, 4 mm
                         volume:      0 cm^3, 1 ft^3, 2 in^3, 3 m^3,
                                      4 gal (UK), 5 gal (US), 6 L
                         mass:        0 g, 1 kg, 2 mg, 3 lbm, 4 slug
                         weight:      0 kgf, 1 N, 2 lbf
                         heat power:  0 kW, 1 W
                         temperature: 0 Celsius, 1 Fahrenheit
  --strength           after each report, whether the walls are thick
                       enough: one line per panel (annealed glass or cast
                       acrylic, each panel held on all four edges, top
                       braced, water to the top, or loaded to the water&apos;s
                       depth when the tank&apos;s water stands below the top)
  --safety S           the target safety factor for glass (default: the one
                       saved by Reefwick, or 3.8)
  --salinity S         the salinity in ppt (0 to 42): its density at the
                       tank&apos;s water temperature, specific gravity,
                       conductivity and the dry salt for the tank
  --sg G               the same from a specific gravity (25/25 degrees C)
  --conductivity C     the same from a conductivity in mS/cm at 25 degrees C
  --measured S         a salinity measured now (ppt): the fresh water that
                       brings it down to the one given
  --dose ALK,CA,MG     rises of alkalinity (0 to 50 dKH), calcium and
                       magnesium (0 to 1000 mg/L): the grams of each
                       chemical for the tank
  --change P           a water change of P percent (0.1 to 100): its volume,
                       the level drop, what is left of a pollutant
  --floor L,W,...      what the tank puts on the floor, for a stand of
                       L,W[,LEGS[,STAND[,EXTRA]]]: L by W (more than 0, in
                       the length unit) on LEGS legs (0 to 12, 0 for a stand
                       on its whole base), weighing STAND with EXTRA more of
                       rock, sump and equipment (0 or more, in the mass
                       unit): the whole load, the pressure in kPa and psf,
                       the load on each leg
  --consumption DAYS   what the tank used of alkalinity, calcium and
                       magnesium a day over the last DAYS days (1 to 365)
                       and the daily dose that holds each, from the log
                       beside the tank file (Reef.rwk, Reef.rwlog)
  --files-from LIST    after the FILEs, each file named in LIST, one name a
                       line (a LIST of - is read from standard input)
  --raw                the report&apos;s exact bytes (Windows-1252, CR LF)
                       instead of UTF-8 with LF line ends
  --help               show this help and exit
  --version            show the version and exit

Exit status: 0 when every file was reported, 1 when a file could not be
read, 2 for a usage error.
</source>
        <translation>Aufruf: reefwick-report [--units L,V,M,W,H,T] [--strength [--safety S]]
                        [--salinity S | --sg G | --conductivity C
                        [--measured S]] [--dose ALK,CA,MG] [--change P]
                        [--floor L,B[,FÜSSE[,SCHRANK[,MEHR]]]]
                        [--consumption TAGE] [--raw] DATEI... | --files-from LISTE [DATEI...]
Gibt den Ergebnisbericht jeder Beckendatei (.rwk) aus, in der angegebenen
Reihenfolge. Eine DATEI - wird von der Standardeingabe gelesen.
Der Bericht selbst bleibt englisch, in jeder Sprache: sein festes Format lesen
andere Programme, die frühere Version und reefwick-report --raw. Zahlen auf
der Befehlszeile stehen mit Punkt, wie 3.8.

  --units L,V,M,W,H,T  Einheitencodes für Länge, Volumen, Masse, Gewicht,
                       Heizleistung und Temperatur (Vorgabe: die von
                       Reefwick gespeicherten Einheiten, sonst 2,5,2,2,1,1)
                         Länge:        0 cm, 1 ft, 2 in, 3 m, 4 mm
                         Volumen:      0 cm^3, 1 ft^3, 2 in^3, 3 m^3,
                                       4 gal (UK), 5 gal (US), 6 L
                         Masse:        0 g, 1 kg, 2 mg, 3 lbm, 4 slug
                         Gewicht:      0 kgf, 1 N, 2 lbf
                         Heizleistung: 0 kW, 1 W
                         Temperatur:   0 Celsius, 1 Fahrenheit
  --strength           nach jedem Bericht, ob die Scheiben dick genug sind:
                       eine Zeile je Scheibe (Floatglas oder gegossenes
                       Acrylglas, jede Scheibe an allen vier Rändern
                       gelagert, Oberkante ausgesteift, Wasser bis zur
                       Oberkante, oder bis zur Wassertiefe belastet, wenn
                       das Wasser des Beckens unter der Oberkante steht)
  --safety S           der angestrebte Sicherheitsfaktor für Glas (Vorgabe:
                       der von Reefwick gespeicherte, sonst 3.8)
  --salinity S         der Salzgehalt in ppt (0 bis 42): seine Dichte bei der
                       Wassertemperatur des Beckens, das spezifische Gewicht,
                       die Leitfähigkeit und das Trockensalz für das Becken
  --sg G               dasselbe aus einem spezifischen Gewicht (25/25 Grad C)
  --conductivity C     dasselbe aus einer Leitfähigkeit in mS/cm bei 25 Grad C
  --measured S         ein aktuell gemessener Salzgehalt (ppt): das Süßwasser,
                       das ihn auf den angegebenen senkt
  --dose ALK,CA,MG     Anstieg von Karbonathärte (0 bis 50 dKH), Calcium und
                       Magnesium (0 bis 1000 mg/L): die Gramm jeder
                       Chemikalie für das Becken
  --change P           ein Wasserwechsel von P Prozent (0.1 bis 100): sein
                       Volumen, das Absinken des Wasserstands und was von
                       einem Schadstoff bleibt
  --floor L,B,...      was das Becken auf den Boden bringt, auf einem
                       Unterschrank L,B[,FÜSSE[,SCHRANK[,MEHR]]]: L mal B
                       (mehr als 0, in der Längeneinheit) mit FÜSSE Füßen
                       (0 bis 12, 0 für einen Unterschrank, der ganz
                       aufliegt), der SCHRANK wiegt, mit MEHR für Gestein,
                       Technikbecken und Technik (0 oder mehr, in der
                       Masseneinheit): die ganze Last, der Druck in kPa und
                       psf, die Last auf jedem Fuß
  --consumption TAGE   was das Becken an Karbonathärte, Calcium und Magnesium
                       am Tag in den letzten TAGE Tagen (1 bis 365)
                       verbraucht hat, und die tägliche Dosis, die jedes
                       hält, aus dem Protokoll neben der Beckendatei
                       (Reef.rwk, Reef.rwlog)
  --files-from LISTE   nach den DATEIen jede in LISTE genannte Datei, ein
                       Name je Zeile (eine LISTE - wird von der
                       Standardeingabe gelesen)
  --raw                die genauen Bytes des Berichts (Windows-1252, CR LF)
                       statt UTF-8 mit LF als Zeilenende
  --help               diese Hilfe zeigen und beenden
  --version            die Version zeigen und beenden

Rückgabewert: 0, wenn jede Datei berichtet wurde, 1, wenn eine Datei nicht
gelesen werden konnte, 2 bei einem Aufruffehler.
</translation>
    </message>
    <message>
        <source>--consumption %1 is out of range: %2 to %3</source>
        <translation>--consumption %1 liegt außerhalb des Bereichs: %2 bis %3</translation>
    </message>
    <message>
        <source>--consumption needs a number of days, as in --consumption 14</source>
        <translation>--consumption braucht eine Zahl von Tagen, etwa --consumption 14</translation>
    </message>
</context>
<context>
    <name>ResultsPage</name>
    <message>
        <source>5. Results</source>
        <translation>5. Ergebnisse</translation>
    </message>
    <message>
        <source>Results</source>
        <translation>Ergebnisse</translation>
    </message>
    <message>
        <source>&amp;Calculate</source>
        <translation>&amp;Berechnen</translation>
    </message>
    <message>
        <source>P&amp;rint...</source>
        <translation>Dr&amp;ucken...</translation>
    </message>
    <message>
        <source>Click on Calculate to compute aquarium results.</source>
        <translation>Klicken Sie auf Berechnen, um die Ergebnisse für das Aquarium zu erhalten.</translation>
    </message>
</context>
<context>
    <name>SessionEnd</name>
    <message>
        <source>Reefwick was ended before the changes to %1 were saved.

Restore them?</source>
        <translation>Reefwick wurde beendet, bevor die Änderungen an %1 gespeichert wurden.

Wiederherstellen?</translation>
    </message>
</context>
<context>
    <name>SubstratePage</name>
    <message>
        <source>This is a large grain gravel.</source>
        <translation>Das ist grober Kies.</translation>
    </message>
    <message>
        <source>This is a medium grain gravel.</source>
        <translation>Das ist mittelgrober Kies.</translation>
    </message>
    <message>
        <source>This is a fine grain gravel.</source>
        <translation>Das ist feiner Kies.</translation>
    </message>
    <message>
        <source>Sand is typically used in saltwater aquariums.</source>
        <translation>Sand wird meist im Meerwasseraquarium verwendet.</translation>
    </message>
    <message>
        <source>Crushed coral is typically used in saltwater aquariums.</source>
        <translation>Korallenbruch wird meist im Meerwasseraquarium verwendet.</translation>
    </message>
    <message>
        <source>This is the average depth of the substrate in your tank. This value will affect tank weight and the volume of water in the tank.</source>
        <translation>Die mittlere Höhe des Bodengrunds in Ihrem Becken. Sie beeinflusst das Gewicht des Beckens und die Wassermenge darin.</translation>
    </message>
    <message>
        <source>3. Substrate</source>
        <translation>3. Bodengrund</translation>
    </message>
    <message>
        <source>Su&amp;bstrate Type:</source>
        <translation>Art des &amp;Bodengrunds:</translation>
    </message>
    <message>
        <source>Lar&amp;ge Diameter Rock</source>
        <translation>&amp;Grober Kies</translation>
    </message>
    <message>
        <source>&amp;Medium Diameter Rock</source>
        <translation>M&amp;ittlerer Kies</translation>
    </message>
    <message>
        <source>Sma&amp;ll Diameter Rock</source>
        <translation>&amp;Feiner Kies</translation>
    </message>
    <message>
        <source>S&amp;and</source>
        <translation>&amp;Sand</translation>
    </message>
    <message>
        <source>&amp;Crushed Coral</source>
        <translation>&amp;Korallenbruch</translation>
    </message>
    <message>
        <source>Average Substrate &amp;Depth:</source>
        <translation>&amp;Mittlere Bodengrundhöhe:</translation>
    </message>
    <message>
        <source>inches</source>
        <translation>Zoll</translation>
    </message>
</context>
<context>
    <name>TankFileNames</name>
    <message>
        <source>Untitled</source>
        <translation>Unbenannt</translation>
    </message>
</context>
<context>
    <name>TankFormView</name>
    <message>
        <source>New Tank...</source>
        <translation>Neues Becken...</translation>
    </message>
    <message>
        <source>Begins a new tank description.</source>
        <translation>Beginnt die Beschreibung eines neuen Beckens.</translation>
    </message>
    <message>
        <source>Open Tank...</source>
        <translation>Becken öffnen...</translation>
    </message>
    <message>
        <source>Opens a tank saved in a .rwk file.</source>
        <translation>Öffnet ein Becken, das in einer .rwk-Datei gespeichert ist.</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Hilfe</translation>
    </message>
    <message>
        <source>Opens help on the page in front.</source>
        <translation>Öffnet die Hilfe zur angezeigten Seite.</translation>
    </message>
    <message>
        <source>About...</source>
        <translation>Über...</translation>
    </message>
    <message>
        <source>Shows the program&apos;s version.</source>
        <translation>Zeigt die Version des Programms.</translation>
    </message>
    <message>
        <source>&amp;New	Ctrl+N</source>
        <translation>&amp;Neu	Strg+N</translation>
    </message>
    <message>
        <source>&amp;Open...	Ctrl+O</source>
        <translation>Ö&amp;ffnen...	Strg+O</translation>
    </message>
    <message>
        <source>&amp;Save	Ctrl+S</source>
        <translation>&amp;Speichern	Strg+S</translation>
    </message>
    <message>
        <source>Save &amp;As...</source>
        <translation>Speichern &amp;unter...</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>S&amp;chließen</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <source>Save changes to %1?</source>
        <translation>Änderungen an %1 speichern?</translation>
    </message>
    <message>
        <source>Error opening file!</source>
        <translation>Fehler beim Öffnen der Datei!</translation>
    </message>
    <message>
        <source>Error saving file!</source>
        <translation>Fehler beim Speichern der Datei!</translation>
    </message>
</context>
<context>
    <name>TankPage</name>
    <message>
        <source>&amp;Next &gt;&gt;</source>
        <translation>&amp;Weiter &gt;&gt;</translation>
    </message>
    <message>
        <source>&lt;&lt; &amp;Prev</source>
        <translation>&lt;&lt; &amp;Zurück</translation>
    </message>
</context>
<context>
    <name>TemperaturePage</name>
    <message>
        <source>This is the temperature of the air outside the tank. It is wise to test for extremes to determine the maximum heating and cooling requirements of the tank.</source>
        <translation>Die Temperatur der Luft außerhalb des Beckens. Rechnen Sie am besten mit den Extremwerten, um die größte nötige Heiz- und Kühlleistung des Beckens zu ermitteln.</translation>
    </message>
    <message>
        <source>This is the desired temperature of the water in the tank.</source>
        <translation>Die gewünschte Temperatur des Wassers im Becken.</translation>
    </message>
    <message>
        <source>4. Temperature</source>
        <translation>4. Temperatur</translation>
    </message>
    <message>
        <source>&amp;Air Temp:</source>
        <translation>&amp;Lufttemperatur:</translation>
    </message>
    <message>
        <source>&amp;Water Temp:</source>
        <translation>Wa&amp;ssertemperatur:</translation>
    </message>
</context>
<context>
    <name>TipDialog</name>
    <message>
        <source>Tip of the Day</source>
        <translation>Tipp des Tages</translation>
    </message>
    <message>
        <source>&amp;Show Tips on StartUp</source>
        <translation>Tipps beim &amp;Start zeigen</translation>
    </message>
    <message>
        <source>&amp;Next Tip</source>
        <translation>&amp;Nächster Tipp</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>S&amp;chließen</translation>
    </message>
    <message>
        <source>Tips file does not exist in the prescribed directory</source>
        <translation>Die Tippdatei ist im vorgesehenen Ordner nicht vorhanden</translation>
    </message>
    <message>
        <source>Trouble reading the tips file</source>
        <translation>Fehler beim Lesen der Tippdatei</translation>
    </message>
    <message>
        <source>Reefwick Tips...</source>
        <translation>Reefwick-Tipps...</translation>
    </message>
    <message>
        <source>The tips file holds no tips.</source>
        <translation>Die Tippdatei enthält keine Tipps.</translation>
    </message>
</context>
<context>
    <name>ToolDialogButtons</name>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Kopieren</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>Hil&amp;fe</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
</context>
<context>
    <name>TypeMaterialPage</name>
    <message>
        <source>Freshwater is the most common type of water for an aquarium. Freshwater contains no salt. Reefwick uses a specific gravity of 1.000 for freshwater.</source>
        <translation>Süßwasser ist die häufigste Wasserart im Aquarium. Süßwasser enthält kein Salz. Reefwick rechnet für Süßwasser mit einem spezifischen Gewicht von 1,000.</translation>
    </message>
    <message>
        <source>Brackish water is found where the rivers meet the sea. It contains a mixture of fresh and salt water. Reefwick uses a specific gravity of 1.005 for brackish water.</source>
        <translation>Brackwasser findet sich dort, wo Flüsse ins Meer münden. Es ist eine Mischung aus Süß- und Salzwasser. Reefwick rechnet für Brackwasser mit einem spezifischen Gewicht von 1,005.</translation>
    </message>
    <message>
        <source>Saltwater tanks can be fish-only or reef tanks. They typically cost more and are kept by experienced aquarists. Reefwick uses a specific gravity of 1.021 for saltwater.</source>
        <translation>Meerwasserbecken können reine Fischbecken oder Riffaquarien sein. Sie kosten meist mehr und werden von erfahrenen Aquarianern gepflegt. Reefwick rechnet für Meerwasser mit einem spezifischen Gewicht von 1,021.</translation>
    </message>
    <message>
        <source>Glass is heavier than acrylic and has more distortion when viewing from an angle. However, it is cheaper and harder to scratch than acrylic.</source>
        <translation>Glas ist schwerer als Acrylglas und verzerrt stärker, wenn man schräg hindurchsieht. Dafür ist es günstiger und kratzfester als Acrylglas.</translation>
    </message>
    <message>
        <source>Acrylic is lighter than glass, and provides less distortion when viewing from an angle. However, it is more expensive and easier to scratch than glass.</source>
        <translation>Acrylglas ist leichter als Glas und verzerrt weniger, wenn man schräg hindurchsieht. Dafür ist es teurer und verkratzt leichter als Glas.</translation>
    </message>
    <message>
        <source>1. Type/Material</source>
        <translation>1. Typ/Material</translation>
    </message>
    <message>
        <source>&amp;Type of Aquarium:</source>
        <translation>&amp;Art des Aquariums:</translation>
    </message>
    <message>
        <source>F&amp;reshwater</source>
        <translation>&amp;Süßwasser</translation>
    </message>
    <message>
        <source>&amp;Brackish</source>
        <translation>&amp;Brackwasser</translation>
    </message>
    <message>
        <source>&amp;Sa&amp;ltwater</source>
        <translation>&amp;Meerwasser</translation>
    </message>
    <message>
        <source>Saltwater</source>
        <translation>Meerwasser</translation>
    </message>
    <message>
        <source>&amp;Aquarium Material:</source>
        <translation>Ma&amp;terial des Aquariums:</translation>
    </message>
    <message>
        <source>&amp;Glass</source>
        <translation>&amp;Glas</translation>
    </message>
    <message>
        <source>A&amp;crylic</source>
        <translation>Ac&amp;rylglas</translation>
    </message>
</context>
<context>
    <name>UnitsDialog</name>
    <message>
        <source>Select Units</source>
        <translation>Einheiten wählen</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>&amp;Apply</source>
        <translation>Ü&amp;bernehmen</translation>
    </message>
    <message>
        <source>&amp;Defaults</source>
        <translation>&amp;Standard</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>Hil&amp;fe</translation>
    </message>
    <message>
        <source>&amp;Length:</source>
        <translation>&amp;Länge:</translation>
    </message>
    <message>
        <source>&amp;Volume:</source>
        <translation>&amp;Volumen:</translation>
    </message>
    <message>
        <source>&amp;Mass:</source>
        <translation>&amp;Masse:</translation>
    </message>
    <message>
        <source>&amp;Weight:</source>
        <translation>&amp;Gewicht:</translation>
    </message>
    <message>
        <source>H&amp;eat Power:</source>
        <translation>He&amp;izleistung:</translation>
    </message>
    <message>
        <source>&amp;Temperature:</source>
        <translation>&amp;Temperatur:</translation>
    </message>
    <message>
        <source>These selections determine the output of Reefwick&apos;s calculations. When you click OK or Apply, the selections are saved. To revert to the original Reefwick settings, click on Defaults.</source>
        <translation>Diese Auswahl bestimmt, in welchen Einheiten Reefwick seine Ergebnisse angibt. Mit OK oder Übernehmen wird sie in den Einstellungen gespeichert. Zu den ursprünglichen Einstellungen von Reefwick kehren Sie mit Standard zurück.</translation>
    </message>
    <message>
        <source>Choose the unit in which Reefwick shows each quantity. OK or Apply saves the choice and converts the open tank&apos;s fields at once.</source>
        <translation>Wählen Sie, in welcher Einheit Reefwick jede Größe anzeigt. OK oder Übernehmen speichert die Auswahl und rechnet die Felder des geöffneten Beckens sofort um.</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>centimeters (cm)</source>
        <translation>Zentimeter (cm)</translation>
    </message>
    <message>
        <source>feet (ft)</source>
        <translation>Fuß (ft)</translation>
    </message>
    <message>
        <source>inches (in)</source>
        <translation>Zoll (in)</translation>
    </message>
    <message>
        <source>meters (m)</source>
        <translation>Meter (m)</translation>
    </message>
    <message>
        <source>millimeters (mm)</source>
        <translation>Millimeter (mm)</translation>
    </message>
    <message>
        <source>cubic centimeters (cm^3)</source>
        <translation>Kubikzentimeter (cm^3)</translation>
    </message>
    <message>
        <source>cubic feet (ft^3)</source>
        <translation>Kubikfuß (ft^3)</translation>
    </message>
    <message>
        <source>cubic inches (in^3)</source>
        <translation>Kubikzoll (in^3)</translation>
    </message>
    <message>
        <source>cubic meters (m^3)</source>
        <translation>Kubikmeter (m^3)</translation>
    </message>
    <message>
        <source>gallons UK (gal (UK))</source>
        <translation>Gallonen UK (gal (UK))</translation>
    </message>
    <message>
        <source>gallons US (gal (US))</source>
        <translation>Gallonen US (gal (US))</translation>
    </message>
    <message>
        <source>liters (L)</source>
        <translation>Liter (L)</translation>
    </message>
    <message>
        <source>grams (g)</source>
        <translation>Gramm (g)</translation>
    </message>
    <message>
        <source>kilograms (kg)</source>
        <translation>Kilogramm (kg)</translation>
    </message>
    <message>
        <source>milligrams (mg)</source>
        <translation>Milligramm (mg)</translation>
    </message>
    <message>
        <source>pounds mass (lbm)</source>
        <translation>Pfund Masse (lbm)</translation>
    </message>
    <message>
        <source>slugs (slug)</source>
        <translation>Slug (slug)</translation>
    </message>
    <message>
        <source>kilograms force (kgf)</source>
        <translation>Kilogramm-Kraft (kgf)</translation>
    </message>
    <message>
        <source>newtons (N)</source>
        <translation>Newton (N)</translation>
    </message>
    <message>
        <source>pounds force (lbf)</source>
        <translation>Pfund-Kraft (lbf)</translation>
    </message>
    <message>
        <source>kilowatts (kW)</source>
        <translation>Kilowatt (kW)</translation>
    </message>
    <message>
        <source>watts (W)</source>
        <translation>Watt (W)</translation>
    </message>
    <message>
        <source>Celsius (°C)</source>
        <translation>Celsius (°C)</translation>
    </message>
    <message>
        <source>Fahrenheit (°F)</source>
        <translation>Fahrenheit (°F)</translation>
    </message>
</context>
<context>
    <name>WallStrengthDialog</name>
    <message>
        <source>Wall Strength</source>
        <translation>Wandstärke prüfen</translation>
    </message>
    <message>
        <source>Wall strength of each panel</source>
        <translation>Wandstärke jeder Scheibe</translation>
    </message>
    <message>
        <source>Panel</source>
        <translation>Scheibe</translation>
    </message>
    <message>
        <source>Minimum (%1)</source>
        <translation>Mindeststärke (%1)</translation>
    </message>
    <message>
        <source>Deflection (%1)</source>
        <translation>Durchbiegung (%1)</translation>
    </message>
    <message>
        <source>Stress (N/mm²)</source>
        <translation>Spannung (N/mm²)</translation>
    </message>
    <message>
        <source>Safety factor</source>
        <translation>Sicherheitsfaktor</translation>
    </message>
    <message>
        <source>Verdict</source>
        <translation>Ergebnis</translation>
    </message>
    <message>
        <source> Not covered: circular tanks, the bottom of a hexagonal tank, rimless tanks, tempered or laminated glass.</source>
        <translation> Nicht berechnet: runde Becken, der Boden eines sechseckigen Beckens, Becken ohne umlaufende Aussteifung, Einscheiben-Sicherheitsglas und Verbundglas.</translation>
    </message>
    <message>
        <source>&amp;Target safety factor (glass):</source>
        <translation>Angestrebter &amp;Sicherheitsfaktor (Glas):</translation>
    </message>
    <message>
        <source>Annealed glass</source>
        <translation>Floatglas</translation>
    </message>
    <message>
        <source>Cast acrylic</source>
        <translation>Gegossenes Acrylglas</translation>
    </message>
    <message>
        <source> walls %1 %2 thick</source>
        <translation>, Wandstärke %1 %2</translation>
    </message>
    <message>
        <source>; allowed stress %1 N/mm² (%2 divided by the target)</source>
        <translation>; zulässige Spannung %1 N/mm² (%2 geteilt durch den Zielwert)</translation>
    </message>
    <message>
        <source>; allowed stress %1 N/mm²</source>
        <translation>; zulässige Spannung %1 N/mm²</translation>
    </message>
    <message>
        <source>thick enough</source>
        <translation>stark genug</translation>
    </message>
    <message>
        <source>too thin</source>
        <translation>zu dünn</translation>
    </message>
    <message>
        <source>not covered (%1)</source>
        <translation>nicht berechnet (%1)</translation>
    </message>
    <message>
        <source>Front and back</source>
        <translation>Front- und Rückscheibe</translation>
    </message>
    <message>
        <source>Ends</source>
        <translation>Seitenscheiben</translation>
    </message>
    <message>
        <source>Sides</source>
        <translation>Seitenscheiben</translation>
    </message>
    <message>
        <source>Bottom</source>
        <translation>Bodenscheibe</translation>
    </message>
    <message>
        <source>bottom of a hexagonal tank</source>
        <translation>Boden eines sechseckigen Beckens</translation>
    </message>
    <message>
        <source>circular tank</source>
        <translation>rundes Becken</translation>
    </message>
    <message>
        <source>unknown shape</source>
        <translation>unbekannte Form</translation>
    </message>
    <message>
        <source>no valid safety factor</source>
        <translation>kein gültiger Sicherheitsfaktor</translation>
    </message>
    <message>
        <source>unknown material</source>
        <translation>unbekanntes Material</translation>
    </message>
    <message>
        <source>unknown water type</source>
        <translation>unbekannte Wasserart</translation>
    </message>
    <message>
        <source>dimensions missing</source>
        <translation>Maße fehlen</translation>
    </message>
    <message>
        <source>Not covered: a circular tank. Its curved wall carries the water in hoop tension, not by bending, so the tables for flat panels do not apply.</source>
        <translation>Nicht berechnet: ein rundes Becken. Seine gewölbte Scheibe trägt das Wasser über Ringzug, nicht über Biegung; die Tafeln für ebene Scheiben gelten daher nicht.</translation>
    </message>
    <message>
        <source>Not covered: %1.</source>
        <translation>Nicht berechnet: %1.</translation>
    </message>
    <message>
        <source>Annealed float glass (or cast acrylic), each panel held on all four edges (top braced), water to the top, bottom supported at its edges.</source>
        <translation>Floatglas (oder gegossenes Acrylglas), jede Scheibe an allen vier Rändern gelagert (Oberkante ausgesteift), Wasser bis zur Oberkante, Boden an seinen Rändern unterstützt.</translation>
    </message>
    <message>
        <source>; water %1 %2 below the top</source>
        <translation>; Wasser %1 %2 unter der Oberkante</translation>
    </message>
    <message>
        <source>Annealed float glass (or cast acrylic), each panel held on all four edges (top braced), water %1 %2 below the top and the panels loaded to its depth, bottom supported at its edges.</source>
        <translation>Floatglas (oder gegossenes Acrylglas), jede Scheibe an allen vier Rändern gelagert (Oberkante ausgesteift), Wasser %1 %2 unter der Oberkante und die Scheiben bis zu seiner Tiefe belastet, Boden an seinen Rändern unterstützt.</translation>
    </message>
</context>
<context>
    <name>WaterChangeGroup</name>
    <message>
        <source>Water change</source>
        <translation>Wasserwechsel</translation>
    </message>
    <message>
        <source>Cha&amp;nge:</source>
        <translation>&amp;Wechsel:</translation>
    </message>
    <message>
        <source>Level down:</source>
        <translation>Wasserstand sinkt um:</translation>
    </message>
    <message>
        <source>A pollutant falls to:</source>
        <translation>Ein Schadstoff sinkt auf:</translation>
    </message>
    <message>
        <source>The change is more than the %1 of the water above the substrate.</source>
        <translation>Der Wechsel ist größer als das Wasser über dem Bodengrund (%1).</translation>
    </message>
    <message>
        <source>%1 (%2 per %3)</source>
        <translation>%1 (%2 je %3)</translation>
    </message>
    <message>
        <source>%1 (half after 1 change)</source>
        <translation>%1 (halbiert nach 1 Wechsel)</translation>
    </message>
    <message>
        <source>%1 (half after %2 changes)</source>
        <translation>%1 (halbiert nach %2 Wechseln)</translation>
    </message>
    <message>
        <source>%</source>
        <translation>%</translation>
    </message>
</context>
<context>
    <name>WaterDialog</name>
    <message>
        <source>Water</source>
        <translation>Wasser</translation>
    </message>
    <message>
        <source>Water in the tank, once the substrate is in: %1 at %2.</source>
        <translation>Wasser im Becken nach dem Einbringen des Bodengrunds: %1 bei %2.</translation>
    </message>
    <message>
        <source>No water figures: the tank as described holds no water</source>
        <translation>Keine Wasserwerte: Das beschriebene Becken fasst kein Wasser</translation>
    </message>
</context>
<context>
    <name>WaterDosingGroup</name>
    <message>
        <source>Dosing</source>
        <translation>Dosierung</translation>
    </message>
    <message>
        <source>&amp;Alkalinity:</source>
        <translation>Ka&amp;rbonathärte:</translation>
    </message>
    <message>
        <source>Alkalinity rise</source>
        <translation>Anstieg der Karbonathärte</translation>
    </message>
    <message>
        <source>Ca&amp;lcium:</source>
        <translation>Ca&amp;lcium:</translation>
    </message>
    <message>
        <source>Calcium rise</source>
        <translation>Anstieg des Calciums</translation>
    </message>
    <message>
        <source>Ma&amp;gnesium:</source>
        <translation>Ma&amp;gnesium:</translation>
    </message>
    <message>
        <source>Magnesium rise</source>
        <translation>Anstieg des Magnesiums</translation>
    </message>
    <message>
        <source>or %1</source>
        <translation>oder %1</translation>
    </message>
    <message>
        <source>sodium bicarbonate</source>
        <translation>Natriumhydrogencarbonat</translation>
    </message>
    <message>
        <source>sodium carbonate</source>
        <translation>Natriumcarbonat</translation>
    </message>
    <message>
        <source>calcium chloride dihydrate</source>
        <translation>Calciumchlorid-Dihydrat</translation>
    </message>
    <message>
        <source>anhydrous calcium chloride</source>
        <translation>wasserfreies Calciumchlorid</translation>
    </message>
    <message>
        <source>magnesium chloride hexahydrate</source>
        <translation>Magnesiumchlorid-Hexahydrat</translation>
    </message>
    <message>
        <source>magnesium sulfate heptahydrate</source>
        <translation>Magnesiumsulfat-Heptahydrat</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>Alkalinity entered as</source>
        <translation>Karbonathärte angegeben als</translation>
    </message>
    <message>
        <source>dKH</source>
        <translation>°dKH</translation>
    </message>
    <message>
        <source>meq/L</source>
        <translation>meq/L</translation>
    </message>
    <message>
        <source>ppm as CaCO₃</source>
        <translation>ppm als CaCO₃</translation>
    </message>
    <message>
        <source>Measured n&amp;ow:</source>
        <translation>Aktuell ge&amp;messen:</translation>
    </message>
    <message>
        <source>Alkalinity &amp;in:</source>
        <translation>Karbonathärte &amp;in:</translation>
    </message>
    <message>
        <source>mg/L</source>
        <translation>mg/L</translation>
    </message>
    <message>
        <source>Alkalinity target</source>
        <translation>Angestrebte Karbonathärte</translation>
    </message>
    <message>
        <source>Alkalinity measured now</source>
        <translation>Aktuell gemessene Karbonathärte</translation>
    </message>
    <message>
        <source>Calcium target</source>
        <translation>Angestrebtes Calcium</translation>
    </message>
    <message>
        <source>Calcium measured now</source>
        <translation>Aktuell gemessenes Calcium</translation>
    </message>
    <message>
        <source>Magnesium target</source>
        <translation>Angestrebtes Magnesium</translation>
    </message>
    <message>
        <source>Magnesium measured now</source>
        <translation>Aktuell gemessenes Magnesium</translation>
    </message>
    <message>
        <source>Target</source>
        <translation>Ziel</translation>
    </message>
    <message>
        <source>Rise</source>
        <translation>Anstieg</translation>
    </message>
    <message>
        <source>no dose needed</source>
        <translation>keine Dosierung nötig</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>%1: spread this dose over %2 days (at most %3 a day)</source>
        <translation>%1: diese Dosis auf %2 Tage verteilen (höchstens %3 am Tag)</translation>
    </message>
</context>
<context>
    <name>WaterSalinityGroup</name>
    <message>
        <source>Salinity</source>
        <translation>Salzgehalt</translation>
    </message>
    <message>
        <source>Salinity entered as</source>
        <translation>Salzgehalt angegeben als</translation>
    </message>
    <message>
        <source>Practical salinity (ppt)</source>
        <translation>Praktische Salinität (ppt)</translation>
    </message>
    <message>
        <source>Specific gravity (%1)</source>
        <translation>Spezifisches Gewicht (%1)</translation>
    </message>
    <message>
        <source>Conductivity (mS/cm at %1)</source>
        <translation>Leitfähigkeit (mS/cm bei %1)</translation>
    </message>
    <message>
        <source>&amp;Measured now:</source>
        <translation>Ak&amp;tuell gemessen:</translation>
    </message>
    <message>
        <source>Salinity measured now</source>
        <translation>Aktuell gemessener Salzgehalt</translation>
    </message>
    <message>
        <source>Commercial salt mixes carry water and weigh somewhat more.</source>
        <translation>Handelsübliche Meersalzmischungen enthalten etwas Wasser und wiegen daher etwas mehr.</translation>
    </message>
    <message>
        <source>&amp;Entered as:</source>
        <translation>Angegeben &amp;als:</translation>
    </message>
    <message>
        <source>&amp;Salinity:</source>
        <translation>&amp;Salzgehalt:</translation>
    </message>
    <message>
        <source>Practical salinity:</source>
        <translation>Praktische Salinität:</translation>
    </message>
    <message>
        <source>Specific gravity:</source>
        <translation>Spezifisches Gewicht:</translation>
    </message>
    <message>
        <source>Conductivity:</source>
        <translation>Leitfähigkeit:</translation>
    </message>
    <message>
        <source>Density at %1:</source>
        <translation>Dichte bei %1:</translation>
    </message>
    <message>
        <source>Dry salt for %1:</source>
        <translation>Trockensalz für %1:</translation>
    </message>
    <message>
        <source>To bring it down:</source>
        <translation>Salzgehalt senken:</translation>
    </message>
    <message>
        <source>Salinity: not covered at %1 (the equation of state holds from %2 to %3)</source>
        <translation>Salzgehalt: nicht berechnet bei %1 (die Zustandsgleichung gilt von %2 bis %3)</translation>
    </message>
    <message>
        <source>%1 at %2</source>
        <translation>%1 bei %2</translation>
    </message>
    <message>
        <source>no fresh water needed</source>
        <translation>kein Süßwasser nötig</translation>
    </message>
    <message>
        <source>replace %1 of tank water with fresh water</source>
        <translation>%1 Beckenwasser durch Süßwasser ersetzen</translation>
    </message>
    <message>
        <source>replace %1 of tank water with fresh water, or add %2 of fresh water</source>
        <translation>%1 Beckenwasser durch Süßwasser ersetzen oder %2 Süßwasser zugeben</translation>
    </message>
</context>
</TS>
