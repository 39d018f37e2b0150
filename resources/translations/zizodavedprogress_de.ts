<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>ClassExport</name>
    <message>
        <source>no new fluent facts in two weeks</source>
        <translation>keine neuen sicheren Aufgaben seit zwei Wochen</translation>
    </message>
    <message>
        <source>fewer right answers than the week before</source>
        <translation>weniger richtig als in der Woche davor</translation>
    </message>
    <message>
        <source>Bexo&apos;s Math: class %1</source>
        <translation>Bexo&apos;s Math: Klasse %1</translation>
    </message>
    <message>
        <source>Fact grids: %1</source>
        <translation>Aufgabentabellen: %1</translation>
    </message>
    <message>
        <source>Children</source>
        <translation>Kinder</translation>
    </message>
    <message>
        <source>Child</source>
        <translation>Kind</translation>
    </message>
    <message>
        <source>Tests this week</source>
        <translation>Tests diese Woche</translation>
    </message>
    <message>
        <source>Right this week</source>
        <translation>Richtig diese Woche</translation>
    </message>
    <message>
        <source>Right the week before</source>
        <translation>Richtig in der Vorwoche</translation>
    </message>
    <message>
        <source>Fluent facts</source>
        <translation>Sichere Aufgaben</translation>
    </message>
    <message>
        <source>Two weeks earlier</source>
        <translation>Vor zwei Wochen</translation>
    </message>
    <message>
        <source>Needs help</source>
        <translation>Braucht Hilfe</translation>
    </message>
    <message>
        <source>Facts</source>
        <translation>Aufgaben</translation>
    </message>
    <message>
        <source>Each cell: the percentage of the children who practised the mode that are fluent in the fact.</source>
        <translation>Jedes Feld: der Anteil der Kinder, die diese Rechenart geübt haben und die Aufgabe sicher können, in Prozent.</translation>
    </message>
    <message>
        <source>Rows: %1. Columns: %2. Children: %3.</source>
        <translation>Zeilen: %1. Spalten: %2. Kinder: %3.</translation>
    </message>
</context>
<context>
    <name>ClassFactGridModel</name>
    <message>
        <source>%1: %2 of %3 children fluent (%4 tried it)</source>
        <translation>%1: %2 von %3 Kindern sicher (%4 haben sie geübt)</translation>
    </message>
</context>
<context>
    <name>ClassLoginDialog</name>
    <message>
        <source>Open a Class</source>
        <translation>Klasse öffnen</translation>
    </message>
    <message>
        <source>The class server your school&apos;s administrator set up, and your teacher&apos;s role on it.</source>
        <translation>Der Klassenserver, den die Verwaltung Ihrer Schule eingerichtet hat, und Ihre Lehrerrolle darauf.</translation>
    </message>
    <message>
        <source>&amp;Server:</source>
        <translation>&amp;Server:</translation>
    </message>
    <message>
        <source>P&amp;ort:</source>
        <translation>P&amp;ort:</translation>
    </message>
    <message>
        <source>&amp;Database:</source>
        <translation>&amp;Datenbank:</translation>
    </message>
    <message>
        <source>&amp;Teacher&apos;s role:</source>
        <translation>&amp;Lehrerrolle:</translation>
    </message>
    <message>
        <source>&amp;Certificate authority file:</source>
        <translation>&amp;Zertifizierungsstelle (Datei):</translation>
    </message>
    <message>
        <source>none: the connection is not checked</source>
        <translation>keine: die Verbindung wird nicht geprüft</translation>
    </message>
    <message>
        <source>Password &amp;file:</source>
        <translation>Passwort&amp;datei:</translation>
    </message>
    <message>
        <source>none: type the password below</source>
        <translation>keine: Passwort unten eingeben</translation>
    </message>
    <message>
        <source>&amp;Password:</source>
        <translation>&amp;Passwort:</translation>
    </message>
    <message>
        <source>Connect</source>
        <translation>Verbinden</translation>
    </message>
    <message>
        <source>Type the password, or name a file that holds it.</source>
        <translation>Geben Sie das Passwort ein oder nennen Sie eine Datei, die es enthält.</translation>
    </message>
</context>
<context>
    <name>ClassReader</name>
    <message>
        <source>This computer cannot talk to PostgreSQL servers: Qt&apos;s PostgreSQL driver (package libqt6sql6-psql) is not installed.</source>
        <translation>Dieser Computer kann nicht mit PostgreSQL-Servern sprechen: Qts PostgreSQL-Treiber (Paket libqt6sql6-psql) ist nicht installiert.</translation>
    </message>
    <message>
        <source>The class server %1 refused the role %2 with this password. Check the role and the password.</source>
        <translation>Der Klassenserver %1 hat die Rolle %2 mit diesem Passwort abgelehnt. Prüfen Sie Rolle und Passwort.</translation>
    </message>
    <message>
        <source>The class server %1 cannot be found. Check the server&apos;s name.</source>
        <translation>Der Klassenserver %1 wurde nicht gefunden. Prüfen Sie den Namen des Servers.</translation>
    </message>
    <message>
        <source>The class server %1 has no database %2.</source>
        <translation>Der Klassenserver %1 hat keine Datenbank %2.</translation>
    </message>
    <message>
        <source>The class server %1 does not let this computer in as %2 (its administrator decides which computers may connect).</source>
        <translation>Der Klassenserver %1 lässt diesen Computer nicht als %2 herein (welche Computer sich verbinden dürfen, bestimmt seine Verwaltung).</translation>
    </message>
    <message>
        <source>The class server %1 does not answer. Check the server&apos;s name and port, or try again later.</source>
        <translation>Der Klassenserver %1 antwortet nicht. Prüfen Sie Name und Port des Servers oder versuchen Sie es später noch einmal.</translation>
    </message>
    <message>
        <source>The class server %1 could not be reached: %2</source>
        <translation>Der Klassenserver %1 ist nicht erreichbar: %2</translation>
    </message>
    <message>
        <source>%1 could not be read from the class server: %2</source>
        <translation>%1 konnte nicht vom Klassenserver gelesen werden: %2</translation>
    </message>
    <message>
        <source>The classes</source>
        <translation>Die Klassen</translation>
    </message>
    <message>
        <source>The role %1 may not read classes on this server: it is not one of its teachers.</source>
        <translation>Die Rolle %1 darf auf diesem Server keine Klassen lesen: Sie gehört keiner Lehrkraft.</translation>
    </message>
    <message>
        <source>The class %1</source>
        <translation>Die Klasse %1</translation>
    </message>
    <message>
        <source>The tests of %1</source>
        <translation>Die Tests von %1</translation>
    </message>
    <message>
        <source>The class server %1 could not be trusted: its certificate is made out for another name than %2. Check the server&apos;s name.</source>
        <translation>Dem Klassenserver %1 kann nicht vertraut werden: Sein Zertifikat ist auf einen anderen Namen als %2 ausgestellt. Prüfen Sie den Namen des Servers.</translation>
    </message>
    <message>
        <source>The class server %1 could not be trusted: its certificate has expired or was not signed by the certificate authority %2.</source>
        <translation>Dem Klassenserver %1 kann nicht vertraut werden: Sein Zertifikat ist abgelaufen oder wurde nicht von der Zertifizierungsstelle %2 unterschrieben.</translation>
    </message>
    <message>
        <source>The class server %1 could not set up a secure connection: %2</source>
        <translation>Der Klassenserver %1 konnte keine sichere Verbindung aufbauen: %2</translation>
    </message>
</context>
<context>
    <name>ClassServerLogin</name>
    <message>
        <source>Name the class server.</source>
        <translation>Nennen Sie den Klassenserver.</translation>
    </message>
    <message>
        <source>Name the teacher&apos;s role on the class server.</source>
        <translation>Nennen Sie die Lehrerrolle auf dem Klassenserver.</translation>
    </message>
    <message>
        <source>Name the class server&apos;s database.</source>
        <translation>Nennen Sie die Datenbank des Klassenservers.</translation>
    </message>
    <message>
        <source>The port must be a number from 1 to 65535.</source>
        <translation>Der Port muss eine Zahl von 1 bis 65535 sein.</translation>
    </message>
    <message>
        <source>The certificate authority&apos;s file name must not hold a semicolon.</source>
        <translation>Der Dateiname der Zertifizierungsstelle darf kein Semikolon enthalten.</translation>
    </message>
    <message>
        <source>The certificate authority %1 cannot be read.</source>
        <translation>Die Zertifizierungsstelle %1 kann nicht gelesen werden.</translation>
    </message>
    <message>
        <source>The password file %1 does not exist.</source>
        <translation>Die Passwortdatei %1 gibt es nicht.</translation>
    </message>
    <message>
        <source>The password file %1 can be read by other users. Make it readable by you alone (chmod 600) or type the password instead.</source>
        <translation>Die Passwortdatei %1 können andere Benutzer lesen. Machen Sie sie nur für Sie lesbar (chmod 600) oder geben Sie das Passwort ein.</translation>
    </message>
    <message>
        <source>The password file %1 cannot be read: %2.</source>
        <translation>Die Passwortdatei %1 kann nicht gelesen werden: %2.</translation>
    </message>
    <message>
        <source>The password file %1 holds no password.</source>
        <translation>Die Passwortdatei %1 enthält kein Passwort.</translation>
    </message>
</context>
<context>
    <name>ClassWindow</name>
    <message>
        <source>Bexo&apos;s Math Progress: Class</source>
        <translation>Bexo&apos;s Math Fortschritt: Klasse</translation>
    </message>
    <message>
        <source>C&amp;lass:</source>
        <translation>K&amp;lasse:</translation>
    </message>
    <message>
        <source>&amp;Fact grids:</source>
        <translation>&amp;Aufgabentabellen:</translation>
    </message>
    <message>
        <source>C&amp;onnect...</source>
        <translation>&amp;Verbinden...</translation>
    </message>
    <message>
        <source>Children</source>
        <translation>Kinder</translation>
    </message>
    <message>
        <source>Children of the class</source>
        <translation>Kinder der Klasse</translation>
    </message>
    <message>
        <source>This week: today and the 6 days before. Fluent facts: in the tests of the fact grids&apos; period. Double-click a child to see the child&apos;s own views.</source>
        <translation>Diese Woche: heute und die 6 Tage davor. Sichere Aufgaben: in den Tests des Zeitraums der Aufgabentabellen. Doppelklicken Sie auf ein Kind, um seine eigenen Ansichten zu sehen.</translation>
    </message>
    <message>
        <source>Class facts</source>
        <translation>Aufgaben der Klasse</translation>
    </message>
    <message>
        <source>&amp;Mode:</source>
        <translation>&amp;Rechenart:</translation>
    </message>
    <message>
        <source>Class fact grid</source>
        <translation>Aufgabentabelle der Klasse</translation>
    </message>
    <message>
        <source>Who needs help</source>
        <translation>Wer Hilfe braucht</translation>
    </message>
    <message>
        <source>Children who need help</source>
        <translation>Kinder, die Hilfe brauchen</translation>
    </message>
    <message>
        <source>One child</source>
        <translation>Ein Kind</translation>
    </message>
    <message>
        <source>C&amp;hild:</source>
        <translation>&amp;Kind:</translation>
    </message>
    <message>
        <source>Tests</source>
        <translation>Tests</translation>
    </message>
    <message>
        <source>Trends</source>
        <translation>Verlauf</translation>
    </message>
    <message>
        <source>Facts</source>
        <translation>Aufgaben</translation>
    </message>
    <message>
        <source>Mode</source>
        <translation>Rechenart</translation>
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
        <translation>&amp;Ansicht</translation>
    </message>
    <message>
        <source>&amp;Connect to a Class Server...</source>
        <translation>Mit einem Klassenserver &amp;verbinden...</translation>
    </message>
    <message>
        <source>Export Class as &amp;CSV...</source>
        <translation>Klasse als &amp;CSV exportieren...</translation>
    </message>
    <message>
        <source>Export Class Report as &amp;PDF...</source>
        <translation>Klassenbericht als &amp;PDF exportieren...</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Schließen</translation>
    </message>
    <message>
        <source>&amp;Read Again</source>
        <translation>&amp;Neu lesen</translation>
    </message>
    <message>
        <source>%1 % or more of the children fluent</source>
        <translation>%1 % oder mehr der Kinder sicher</translation>
    </message>
    <message>
        <source>%1 % or more</source>
        <translation>%1 % oder mehr</translation>
    </message>
    <message>
        <source>fewer</source>
        <translation>weniger</translation>
    </message>
    <message>
        <source>no child tried it</source>
        <translation>kein Kind hat sie geübt</translation>
    </message>
    <message>
        <source>Each cell: the percentage of the children who practised the mode that are fluent in the fact.</source>
        <translation>Jedes Feld: der Anteil der Kinder, die diese Rechenart geübt haben und die Aufgabe sicher können, in Prozent.</translation>
    </message>
    <message>
        <source>A child needs help who has no more fluent facts than two weeks earlier (unless every fact met is fluent), or whose percentage right this week is %1 points or more below the week before&apos;s, with at least %2 answers in each week.</source>
        <translation>Hilfe braucht ein Kind, das nicht mehr sichere Aufgaben hat als vor zwei Wochen (außer es kann alle geübten Aufgaben sicher), oder dessen Anteil richtiger Antworten diese Woche %1 Punkte oder mehr unter dem der Vorwoche liegt, bei mindestens %2 Antworten in jeder Woche.</translation>
    </message>
    <message>
        <source>Reading from the class server</source>
        <translation>Lesen vom Klassenserver</translation>
    </message>
    <message>
        <source>The role %1 has no class on the class server %2.</source>
        <translation>Die Rolle %1 hat keine Klasse auf dem Klassenserver %2.</translation>
    </message>
    <message>
        <source>Connect to the class server to see a class.</source>
        <translation>Verbinden Sie sich mit dem Klassenserver, um eine Klasse zu sehen.</translation>
    </message>
    <message>
        <source>Connecting to the class server %1...</source>
        <translation>Verbindung mit dem Klassenserver %1...</translation>
    </message>
    <message>
        <source>Bexo&apos;s Math Progress: class %1</source>
        <translation>Bexo&apos;s Math Fortschritt: Klasse %1</translation>
    </message>
    <message>
        <source>Nobody: every child is getting on.</source>
        <translation>Niemand: Alle Kinder kommen voran.</translation>
    </message>
    <message>
        <source>No answers from the class %1 on the class server yet.</source>
        <translation>Noch keine Antworten der Klasse %1 auf dem Klassenserver.</translation>
    </message>
    <message numerus="yes">
        <source>Class %1: %n child(ren)</source>
        <translation>
            <numerusform>Klasse %1: %n Kind</numerusform>
            <numerusform>Klasse %1: %n Kinder</numerusform>
        </translation>
    </message>
    <message>
        <source>Rows: %1. Columns: %2. Children: %3.</source>
        <translation>Zeilen: %1. Spalten: %2. Kinder: %3.</translation>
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
        <source>Class %1</source>
        <translation>Klasse %1</translation>
    </message>
    <message>
        <source>Export Class as CSV</source>
        <translation>Klasse als CSV exportieren</translation>
    </message>
    <message>
        <source>children</source>
        <translation>Kinder</translation>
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
        <translation>%1 gespeichert</translation>
    </message>
    <message>
        <source>Export Class Report as PDF</source>
        <translation>Klassenbericht als PDF exportieren</translation>
    </message>
    <message>
        <source>report</source>
        <translation>Bericht</translation>
    </message>
    <message>
        <source>PDF files (*.pdf)</source>
        <translation>PDF-Dateien (*.pdf)</translation>
    </message>
    <message>
        <source>Bexo&apos;s Math: class %1</source>
        <translation>Bexo&apos;s Math: Klasse %1</translation>
    </message>
    <message>
        <source>The report %1 could not be saved: %2.</source>
        <translation>Der Bericht %1 konnte nicht gespeichert werden: %2.</translation>
    </message>
</context>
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
    <message>
        <source>Open a &amp;Class from a Class Server...</source>
        <translation>&amp;Klasse von einem Klassenserver öffnen...</translation>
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
