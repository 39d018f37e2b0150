<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>DisplayText</name>
    <message>
        <source>(no name)</source>
        <translation>(ohne Namen)</translation>
    </message>
    <message>
        <source>Addition</source>
        <translation>Addition</translation>
    </message>
    <message>
        <source>Subtraction</source>
        <translation>Subtraktion</translation>
    </message>
    <message>
        <source>Multiplication</source>
        <translation>Multiplikation</translation>
    </message>
    <message>
        <source>Division</source>
        <translation>Division</translation>
    </message>
    <message>
        <source>(no mode)</source>
        <translation>(ohne Rechenart)</translation>
    </message>
    <message>
        <source>%1 Minute(s) and %2 Second(s).</source>
        <translation>%1 Minute(n) und %2 Sekunde(n).</translation>
    </message>
    <message>
        <source>%1 Second(s).</source>
        <translation>%1 Sekunde(n).</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation>%1 von %2</translation>
    </message>
    <message>
        <source>not finished</source>
        <translation>nicht beendet</translation>
    </message>
    <message>
        <source>Date and time</source>
        <translation>Datum und Uhrzeit</translation>
    </message>
    <message>
        <source>Mode</source>
        <translation>Rechenart</translation>
    </message>
    <message>
        <source>Problems</source>
        <translation>Aufgaben</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Richtig</translation>
    </message>
    <message>
        <source>Wrong</source>
        <translation>Falsch</translation>
    </message>
    <message>
        <source>Percentage</source>
        <translation>Prozent</translation>
    </message>
    <message>
        <source>Time taken</source>
        <translation>Dauer</translation>
    </message>
    <message>
        <source>Median seconds per answer</source>
        <translation>Median Sekunden pro Antwort</translation>
    </message>
    <message>
        <source>no answers</source>
        <translation>keine Antworten</translation>
    </message>
    <message>
        <source> (restarted)</source>
        <translation> (neu gestartet)</translation>
    </message>
    <message>
        <source>Practice</source>
        <translation>Üben</translation>
    </message>
    <message>
        <source>Weak facts first</source>
        <translation>Schwache Aufgaben zuerst</translation>
    </message>
</context>
<context>
    <name>FactGrid</name>
    <message>
        <source>right %1 s</source>
        <translation>richtig %1 s</translation>
    </message>
    <message>
        <source>wrong %1 s</source>
        <translation>falsch %1 s</translation>
    </message>
    <message>
        <source>first number</source>
        <translation>erste Zahl</translation>
    </message>
    <message>
        <source>number subtracted from</source>
        <translation>Zahl, von der abgezogen wird</translation>
    </message>
    <message>
        <source>divisor</source>
        <translation>Divisor</translation>
    </message>
    <message>
        <source>second number</source>
        <translation>zweite Zahl</translation>
    </message>
    <message>
        <source>number subtracted</source>
        <translation>abgezogene Zahl</translation>
    </message>
    <message>
        <source>quotient</source>
        <translation>Quotient</translation>
    </message>
    <message>
        <source>, last %1 try: </source>
        <translation>, %1 letzter Versuch: </translation>
    </message>
    <message>
        <source>, last %1 tries: </source>
        <translation>, letzte %1 Versuche: </translation>
    </message>
    <message>
        <source>%1 tries, the last %2:</source>
        <translation>%1 Versuche, die letzten %2:</translation>
    </message>
    <message>
        <source> (typed %1)</source>
        <translation> (getippt: %1)</translation>
    </message>
</context>
<context>
    <name>Fluency</name>
    <message>
        <source>fluent</source>
        <translation>sicher</translation>
    </message>
    <message>
        <source>learning</source>
        <translation>am Lernen</translation>
    </message>
    <message>
        <source>needs practice</source>
        <translation>noch üben</translation>
    </message>
    <message>
        <source>not yet met</source>
        <translation>noch nicht gesehen</translation>
    </message>
    <message>
        <source>Learning: right in the last try, not yet fluent</source>
        <translation>Am Lernen: im letzten Versuch richtig, noch nicht sicher</translation>
    </message>
    <message>
        <source>Needs practice: wrong in the last try</source>
        <translation>Noch üben: im letzten Versuch falsch</translation>
    </message>
    <message>
        <source>Not yet met</source>
        <translation>Noch nicht gesehen</translation>
    </message>
    <message>
        <source>Fluent: right within %1 seconds in at least %2 of the last %3 tries</source>
        <translation>Sicher: in mindestens %2 der letzten %3 Versuche in höchstens %1 Sekunden richtig</translation>
    </message>
</context>
<context>
    <name>HistoryReader</name>
    <message>
        <source>No answers recorded yet.</source>
        <translation>Noch keine Antworten aufgezeichnet.</translation>
    </message>
    <message>
        <source>it is a folder</source>
        <translation>es ist ein Ordner</translation>
    </message>
    <message>
        <source>permission denied</source>
        <translation>Zugriff verweigert</translation>
    </message>
    <message>
        <source>it was written by a newer version of Bexo&apos;s Math (history version %1; this program reads version %2)</source>
        <translation>er wurde von einer neueren Version von Bexo&apos;s Math geschrieben (Verlaufsversion %1; dieses Programm liest Version %2)</translation>
    </message>
    <message>
        <source>The answer history %1 cannot be read: %2.</source>
        <translation>Der Antwortverlauf %1 kann nicht gelesen werden: %2.</translation>
    </message>
</context>
<context>
    <name>Periods</name>
    <message>
        <source>Last 7 days</source>
        <translation>Letzte 7 Tage</translation>
    </message>
    <message>
        <source>Last 30 days</source>
        <translation>Letzte 30 Tage</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Alles</translation>
    </message>
</context>
<context>
    <name>ProgressExport</name>
    <message>
        <source>Bexo&apos;s Math Progress: %1</source>
        <translation>Fortschritt in Bexo&apos;s Math: %1</translation>
    </message>
    <message>
        <source>Period: %1</source>
        <translation>Zeitraum: %1</translation>
    </message>
    <message>
        <source>Summary</source>
        <translation>Übersicht</translation>
    </message>
    <message>
        <source>No tests in this period.</source>
        <translation>Keine Tests in diesem Zeitraum.</translation>
    </message>
    <message>
        <source>Mode</source>
        <translation>Rechenart</translation>
    </message>
    <message>
        <source>Tests</source>
        <translation>Tests</translation>
    </message>
    <message>
        <source>Answers</source>
        <translation>Antworten</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Richtig</translation>
    </message>
    <message>
        <source>Percentage right</source>
        <translation>Prozent richtig</translation>
    </message>
    <message>
        <source>Median seconds per answer</source>
        <translation>Median Sekunden pro Antwort</translation>
    </message>
    <message>
        <source>Fluent</source>
        <translation>Sicher</translation>
    </message>
    <message>
        <source>Learning</source>
        <translation>Am Lernen</translation>
    </message>
    <message>
        <source>Needs practice</source>
        <translation>Noch üben</translation>
    </message>
    <message>
        <source>Facts</source>
        <translation>Aufgaben</translation>
    </message>
    <message>
        <source>Rows: %1. Columns: %2.</source>
        <translation>Zeilen: %1. Spalten: %2.</translation>
    </message>
</context>
<context>
    <name>ProgressWindow</name>
    <message>
        <source>Bexo&apos;s Math Progress</source>
        <translation>Fortschritt in Bexo&apos;s Math</translation>
    </message>
    <message>
        <source>No answers recorded yet.</source>
        <translation>Noch keine Antworten aufgezeichnet.</translation>
    </message>
    <message>
        <source>&amp;Child:</source>
        <translation>&amp;Kind:</translation>
    </message>
    <message>
        <source>Child</source>
        <translation>Kind</translation>
    </message>
    <message>
        <source>&amp;Period:</source>
        <translation>&amp;Zeitraum:</translation>
    </message>
    <message>
        <source>Period</source>
        <translation>Zeitraum</translation>
    </message>
    <message>
        <source>&amp;Tests</source>
        <translation>&amp;Tests</translation>
    </message>
    <message>
        <source>No tests in this period.</source>
        <translation>Keine Tests in diesem Zeitraum.</translation>
    </message>
    <message>
        <source>Tests</source>
        <translation>Tests</translation>
    </message>
    <message>
        <source>T&amp;rends</source>
        <translation>&amp;Verlauf</translation>
    </message>
    <message>
        <source>Trends</source>
        <translation>Verlauf</translation>
    </message>
    <message>
        <source>F&amp;acts</source>
        <translation>&amp;Aufgaben</translation>
    </message>
    <message>
        <source>&amp;Mode:</source>
        <translation>&amp;Rechenart:</translation>
    </message>
    <message>
        <source>Mode of the fact grid</source>
        <translation>Rechenart der Aufgabentabelle</translation>
    </message>
    <message>
        <source>No facts met in this period.</source>
        <translation>Keine Aufgaben in diesem Zeitraum.</translation>
    </message>
    <message>
        <source>Fact grid</source>
        <translation>Aufgabentabelle</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Datei</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>A&amp;nsicht</translation>
    </message>
    <message>
        <source>Export &amp;Tests as CSV...</source>
        <translation>&amp;Tests als CSV exportieren...</translation>
    </message>
    <message>
        <source>Export &amp;Answers as CSV...</source>
        <translation>&amp;Antworten als CSV exportieren...</translation>
    </message>
    <message>
        <source>Export Report as P&amp;DF...</source>
        <translation>Bericht als P&amp;DF exportieren...</translation>
    </message>
    <message>
        <source>&amp;Print Report...</source>
        <translation>Bericht dr&amp;ucken...</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <source>&amp;Facts</source>
        <translation>&amp;Aufgaben</translation>
    </message>
    <message>
        <source>&amp;Refresh</source>
        <translation>&amp;Neu laden</translation>
    </message>
    <message>
        <source>

Bexo&apos;s Math keeps every answer in %1. This window fills in by itself once the first answer is checked.</source>
        <translation>

Bexo&apos;s Math speichert jede Antwort in %1. Dieses Fenster füllt sich von selbst, sobald die erste Antwort geprüft ist.</translation>
    </message>
    <message numerus="yes">
        <source>%1: %n test(s)</source>
        <translation>
            <numerusform>%1: %n Test</numerusform>
            <numerusform>%1: %n Tests</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>, %n answer(s)</source>
        <translation>
            <numerusform>, %n Antwort</numerusform>
            <numerusform>, %n Antworten</numerusform>
        </translation>
    </message>
    <message>
        <source>Rows: %1. Columns: %2.</source>
        <translation>Zeilen: %1. Spalten: %2.</translation>
    </message>
    <message>
        <source>all tests recorded</source>
        <translation>alle aufgezeichneten Tests</translation>
    </message>
    <message>
        <source>%1, %2 to %3</source>
        <translation>%1, %2 bis %3</translation>
    </message>
    <message>
        <source>Export Answers as CSV</source>
        <translation>Antworten als CSV exportieren</translation>
    </message>
    <message>
        <source>Export Tests as CSV</source>
        <translation>Tests als CSV exportieren</translation>
    </message>
    <message>
        <source>answers</source>
        <translation>Antworten</translation>
    </message>
    <message>
        <source>tests</source>
        <translation>Tests</translation>
    </message>
    <message>
        <source>CSV files (*.csv)</source>
        <translation>CSV-Dateien (*.csv)</translation>
    </message>
    <message>
        <source>The file %1 could not be saved: %2.</source>
        <translation>Die Datei %1 konnte nicht gespeichert werden: %2.</translation>
    </message>
    <message>
        <source>Saved %1</source>
        <translation>Gespeichert: %1</translation>
    </message>
    <message>
        <source>Export Report as PDF</source>
        <translation>Bericht als PDF exportieren</translation>
    </message>
    <message>
        <source>progress</source>
        <translation>Fortschritt</translation>
    </message>
    <message>
        <source>PDF files (*.pdf)</source>
        <translation>PDF-Dateien (*.pdf)</translation>
    </message>
    <message>
        <source>Bexo&apos;s Math Progress: %1</source>
        <translation>Fortschritt in Bexo&apos;s Math: %1</translation>
    </message>
    <message>
        <source>The report %1 could not be saved: %2.</source>
        <translation>Der Bericht %1 konnte nicht gespeichert werden: %2.</translation>
    </message>
    <message>
        <source>The report could not be printed.</source>
        <translation>Der Bericht konnte nicht gedruckt werden.</translation>
    </message>
    <message>
        <source>Sent the report to %1</source>
        <translation>Bericht an %1 gesendet</translation>
    </message>
    <message numerus="yes">
        <source>Left out: %n test(s)</source>
        <translation>
            <numerusform>Ausgelassen: %n Test</numerusform>
            <numerusform>Ausgelassen: %n Tests</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source> and %n answer(s) with impossible values (a damaged or hand-edited history).</source>
        <translation>
            <numerusform> und %n Antwort mit unmöglichen Werten (ein beschädigter oder von Hand bearbeiteter Verlauf).</numerusform>
            <numerusform> und %n Antworten mit unmöglichen Werten (ein beschädigter oder von Hand bearbeiteter Verlauf).</numerusform>
        </translation>
    </message>
    <message>
        <source>Read each problem a&amp;loud</source>
        <translation>Jede Aufgabe vor&amp;lesen</translation>
    </message>
    <message>
        <source>The practice program says each problem aloud as it appears, and the right answer after a wrong one.</source>
        <translation>Das Übungsprogramm liest jede Aufgabe vor, sobald sie erscheint, und nach einem Fehler die richtige Antwort.</translation>
    </message>
    <message>
        <source>The choice for %1 could not be saved. %2</source>
        <translation>Die Auswahl für %1 konnte nicht gespeichert werden. %2</translation>
    </message>
    <message>
        <source>Pract&amp;ice:</source>
        <translation>Ü&amp;ben:</translation>
    </message>
    <message>
        <source>Practice</source>
        <translation>Üben</translation>
    </message>
    <message>
        <source>Weak facts first: the practice program asks the facts this child needs to practise first, mixed with ones they know, and brings a missed fact back a few problems later. Setup&apos;s ranges still apply.</source>
        <translation>Schwache Aufgaben zuerst: Das Übungsprogramm stellt zuerst die Aufgaben, die dieses Kind noch üben muss, gemischt mit bekannten, und stellt eine falsch beantwortete Aufgabe einige Aufgaben später noch einmal. Die Bereiche aus den Optionen gelten weiter.</translation>
    </message>
    <message>
        <source>Every fact at random (as set in Setup)</source>
        <translation>Alle Aufgaben zufällig (wie in den Optionen)</translation>
    </message>
    <message>
        <source>Weak facts first</source>
        <translation>Schwache Aufgaben zuerst</translation>
    </message>
</context>
<context>
    <name>TestsTableModel</name>
    <message>
        <source>Not finished: %1 of %2 problems answered</source>
        <translation>Nicht beendet: %1 von %2 Aufgaben beantwortet</translation>
    </message>
    <message>
        <source>Restarted: the settings were saved during this test, and its problems were counted again from 1; the counts are of all its answers</source>
        <translation>Neu gestartet: Die Einstellungen wurden während dieses Tests gespeichert, und seine Aufgaben wurden wieder ab 1 gezählt; die Zahlen umfassen alle seine Antworten</translation>
    </message>
    <message>
        <source>Weak facts first: the problems put the facts this child needed to practise first, mixed with ones they knew</source>
        <translation>Schwache Aufgaben zuerst: Zuerst kamen die Aufgaben, die dieses Kind noch üben musste, gemischt mit bekannten</translation>
    </message>
</context>
<context>
    <name>TrendChart</name>
    <message>
        <source>Percentage right</source>
        <translation>Prozent richtig</translation>
    </message>
    <message>
        <source>Median seconds per answer</source>
        <translation>Median Sekunden pro Antwort</translation>
    </message>
    <message>
        <source>Test started</source>
        <translation>Teststart</translation>
    </message>
    <message>
        <source>% right</source>
        <translation>% richtig</translation>
    </message>
    <message>
        <source>seconds</source>
        <translation>Sekunden</translation>
    </message>
    <message>
        <source>%1 trend</source>
        <translation>Verlauf %1</translation>
    </message>
    <message numerus="yes">
        <source>Percentage right and median seconds per answer for %n test(s)</source>
        <translation>
            <numerusform>Prozent richtig und Median Sekunden pro Antwort für %n Test</numerusform>
            <numerusform>Prozent richtig und Median Sekunden pro Antwort für %n Tests</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>Shows how a child is getting on in Bexo&apos;s Math: the tests, the trends and which facts are fluent, from the answer history.</source>
        <translation>Zeigt, wie ein Kind in Bexo&apos;s Math vorankommt: die Tests, den Verlauf und welche Aufgaben sicher sitzen, aus dem Antwortverlauf.</translation>
    </message>
    <message>
        <source>Read the answer history in &lt;file&gt;.</source>
        <translation>Den Antwortverlauf aus &lt;Datei&gt; lesen.</translation>
    </message>
    <message>
        <source>file</source>
        <translation>Datei</translation>
    </message>
    <message>
        <source>The answer history to read (the same as --history); the user&apos;s own when left out.</source>
        <translation>Der zu lesende Antwortverlauf (wie --history); ohne Angabe der eigene des Benutzers.</translation>
    </message>
    <message>
        <source>[file]</source>
        <translation>[Datei]</translation>
    </message>
</context>
</TS>
