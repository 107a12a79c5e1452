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
        <translation>&amp;Hilfe</translation>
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
        <translation>H&amp;eizleistung:</translation>
    </message>
    <message>
        <source>&amp;Temperature:</source>
        <translation>&amp;Temperatur:</translation>
    </message>
    <message>
        <source>These selections determine the output of Reefwick&apos;s calculations. When you click OK or Apply, the selections are saved to the registry. To revert to the original Reefwick settings, click on Defaults.</source>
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
        <translation> Nicht abgedeckt: runde Becken, der Boden eines sechseckigen Beckens, Becken ohne umlaufende Aussteifung, Einscheiben-Sicherheitsglas und Verbundglas.</translation>
    </message>
    <message>
        <source>&amp;Target safety factor (glass):</source>
        <translation>Angestrebter &amp;Sicherheitsfaktor (Glas):</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Kopieren</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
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
        <translation>nicht abgedeckt (%1)</translation>
    </message>
</context>
</TS>
